/*
 * Creates one QApplication on the first call, from static arguments that outlive it, and returns
 * those arguments each time.
 */
#include "testsupport/QtApplication.h"

#include <QApplication>

namespace rbtest {

CommandLine& StartQtApplication()
{
    static char name[] = "nubrello-test";
    static char* argv[] = {name, nullptr};
    static CommandLine commandLine{1, argv};
    if (QApplication::instance() == nullptr)
        new QApplication(commandLine.argc, commandLine.argv);
    return commandLine;
}

} // namespace rbtest
