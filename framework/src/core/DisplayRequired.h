#pragma once

#include <QApplication>

#include <memory>

namespace rb {

// The program's Qt application, on the display Qt finds. Where it finds none
// (DISPLAY unset, or naming no X server; no Wayland compositor where Wayland
// is asked for), the program ends there with status 1 and one line on
// standard error that says it needs a graphical desktop and what the
// variables Qt looked at hold, instead of Qt's abort and its core file.
std::unique_ptr<QApplication> NewQtApplication(int& argc, char** argv);

} // namespace rb
