// Every test program runs in a home of its own, on the offscreen Qt platform,
// so that tests run in parallel and never read or write the user's files.
#include "testsupport/ProcessPerTest.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    const rbtest::TemporaryFolder home;
    rbtest::UseHome(home.Folder());
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    if (rbtest::ProcessPerTest::Asked() && !GTEST_FLAG_GET(list_tests))
        return rbtest::ProcessPerTest::Run(arguments);
    return RUN_ALL_TESTS();
}
