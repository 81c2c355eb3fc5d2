#pragma once

#include <string>
#include <vector>

// For a test program whose code keeps state for the life of its process (the
// game's sounds are tried once per process): the tests' shared main runs each
// of its tests in a new process of the program, as the program itself runs.
namespace rbtest::ProcessPerTest {

// Asks for it; called from a static initialiser of the fixture's file, before
// main. Returns true.
bool Ask();
// Whether it was asked for and this is not one of the processes it starts.
bool Asked();
// Lists the tests that the program's arguments select, runs each alone with
// those arguments, and says which failed; 0 when none did.
int Run(const std::vector<std::string>& arguments);

} // namespace rbtest::ProcessPerTest
