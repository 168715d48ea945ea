/*
 * Picks one test from a table by the first command-line argument and calls it with an argument
 * list rebuilt as if it had been started alone. The test's return value becomes the result; a
 * missing or unknown name prints the table to stderr and gives 2.
 */
#include "TestGroup.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
void listTests(const GroupedTest *tests, std::size_t count, const char *program)
{
    std::fprintf(stderr, "usage: %s TEST [QtTest options]\ntests:\n", program);
    for (std::size_t i = 0; i < count; ++i)
        std::fprintf(stderr, "  %s\n", tests[i].name);
}

// The program's own folder with the test's name, as the test's separate program would have been called.
std::string programPath(const char *program, const char *test)
{
    const char *slash = std::strrchr(program, '/');
    const std::string folder = slash ? std::string(program, slash + 1) : std::string();
    return folder + test;
}
} // namespace

int runGroupedTest(const GroupedTest *tests, std::size_t count, int argc, char *argv[])
{
    if (argc < 2) {
        listTests(tests, count, argv[0]);
        return 2;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(tests[i].name, argv[1]) != 0)
            continue;
        std::string program = programPath(argv[0], tests[i].name);
        // For "group testA -v" the test gets testA's path, "-v" and a closing null, with a count
        // of 2: the null is not counted.
        std::vector<char *> arguments { program.data() };
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        arguments.push_back(nullptr);
        return tests[i].run(argc - 1, arguments.data());
    }
    std::fprintf(stderr, "%s: no test named %s\n", argv[0], argv[1]);
    listTests(tests, count, argv[0]);
    return 2;
}
