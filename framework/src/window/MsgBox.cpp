#include "rb/MsgBox.h"

#include "window/QtText.h"
#include "window/WindowFocus.h"
#include "window/WindowFrame.h"
#include "window/WindowRegistry.h"
#include "window/WindowWidgets.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace rb {
namespace {

void ShowBox(const std::string& text)
{
    // A transient child of the window it is shown over, so that the window
    // manager keeps it above that window.
    const Ref<Window> owner = windows::FrontShown(nullptr);
    auto* box = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), ToQtText(text),
                                QMessageBox::Ok, owner ? WindowWidgets::Of(*owner).frame.data() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished,
                     [before = QPointer<QWidget>(QApplication::focusWidget())] { focus::GiveBack(before); });
    box->show();
}

} // namespace

void MsgBox(const std::string& text)
{
    // Windows made but not up yet (the start-up's, which appear at the end of
    // the event that opens them) would come up over it: it follows them.
    if (!windows::FrontShown(nullptr) && !windows::FrontToBack().empty())
        QTimer::singleShot(0, [text] { ShowBox(text); });
    else
        ShowBox(text);
}

} // namespace rb
