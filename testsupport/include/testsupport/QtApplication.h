#pragma once

namespace rbtest {

// The arguments the test's Qt application was made with, for RuntimeInit.
struct CommandLine {
    int argc;
    char** argv;
};

// Makes the test program's Qt application at the first call, and never
// destroys it: the framework's end (RuntimeExit) then leaves it for the next
// test.
CommandLine& StartQtApplication();

} // namespace rbtest
