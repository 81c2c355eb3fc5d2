#include "testsupport/ProcessPerTest.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rbtest::ProcessPerTest {

namespace {

// Set in the processes that Run starts, so that they run their tests themselves.
constexpr const char* kStartedAlone = "RB_TEST_STARTED_ALONE";

bool& Requested()
{
    static bool requested = false;
    return requested;
}

// Runs this program again with the arguments, its standard output read into
// output when there is one. Its exit status, or -1 when it did not exit by
// itself or could not start.
int RunProgram(const std::vector<std::string>& arguments, std::string* output)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int ends[2] = {-1, -1};
    if (output != nullptr && pipe(ends) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output != nullptr) {
        close(ends[1]);
        char buffer[4096];
        for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
            if (count > 0)
                output->append(buffer, static_cast<std::size_t>(count));
            else if (errno != EINTR)
                break;
        }
        close(ends[0]);
    }
    if (spawned != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The full names in GoogleTest's listing: "Suite." lines, each followed by
// its tests indented by two spaces; either may end in a "  # ..." comment.
std::vector<std::string> ListedTests(const std::string& listing)
{
    std::vector<std::string> tests;
    std::string suite;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const bool isTest = line.starts_with("  ");
        const std::size_t from = isTest ? 2 : 0;
        const std::string name = line.substr(from, line.find("  #", from) - from);
        if (isTest)
            tests.push_back(suite + name);
        else if (!name.empty())
            suite = name;
    }
    return tests;
}

} // namespace

bool Ask()
{
    Requested() = true;
    return true;
}

bool Asked()
{
    return Requested() && std::getenv(kStartedAlone) == nullptr;
}

int Run(const std::vector<std::string>& arguments)
{
    setenv(kStartedAlone, "1", 1);
    std::vector<std::string> listing = arguments;
    listing.push_back("--gtest_list_tests");
    std::string listed;
    if (RunProgram(listing, &listed) != 0) {
        std::fprintf(stderr, "the tests could not be listed\n");
        return 1;
    }
    const std::vector<std::string> tests = ListedTests(listed);
    std::vector<std::string> failed;
    for (const auto& test : tests) {
        std::vector<std::string> one = arguments;
        one.push_back("--gtest_filter=" + test);
        if (RunProgram(one, nullptr) != 0)
            failed.push_back(test);
    }
    std::printf("[==========] %zu tests, each in a process of its own; %zu failed\n", tests.size(), failed.size());
    for (const auto& test : failed)
        std::printf("[  FAILED  ] %s\n", test.c_str());
    return failed.empty() ? 0 : 1;
}

} // namespace rbtest::ProcessPerTest
