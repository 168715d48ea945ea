#pragma once

#include <cstddef>

// Building every test as a program of its own costs a compile of the same headers, an automoc step and a link per
// test. The tests of one folder are therefore built into one program, several sources to a translation unit, each
// test's source wrapped in a namespace of its own so its file-local names never meet another's. CTest still runs
// each test on its own: the program's first argument names the test, the rest goes to QtTest.
struct GroupedTest
{
    const char *name;
    int (*run)(int argc, char *argv[]);
};

// Runs the test named by argv[1] as if it were its own program called by that name (so its application name, and
// with it its settings and data folders, stay those of a separate program). Unknown or missing names list the
// tests and fail.
int runGroupedTest(const GroupedTest *tests, std::size_t count, int argc, char *argv[]);
