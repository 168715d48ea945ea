# Helpers that give every target of the project the same shape.

# Sources of a folder tree: each subsystem drops its class pairs into its folder and they are built.
function(vrax_collect_sources out_var)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
        list(APPEND files ${found})
    endforeach()
    set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# The layers of the sources, from the bottom up: a layer's target sees its own folders and those of the layers
# below it, and nothing above. Its include folder, in the build tree, holds links to just those folders of the
# sources (and to the precompiled header's), so an include of a higher folder fails to compile. The folders are
# those the sources name in their includes ("desktop/widgets"), the include folder is handed on to the layers above.
function(vrax_layer_includes target)
    set(root ${CMAKE_BINARY_DIR}/layers/${target})
    foreach(folder IN LISTS ARGN ITEMS cmake)
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# GCC writes a different precompiled header on every build and in every folder, so ccache, which hashes it, would
# miss every source that uses it. The checksum file beside it (ccache's pch_external_checksum, set with
# every compiler call) names what the header really depends on: its text, Qt and the compiler.
function(vrax_pch_checksum target)
    file(SHA256 ${PROJECT_SOURCE_DIR}/cmake/pch.h pch_hash)
    set(sum "${pch_hash} Qt ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}\n")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
    file(WRITE ${dir}/cmake_pch.hxx.gch.sum "${sum}")
    file(WRITE ${dir}/cmake_pch.h.gch.sum "${sum}")
endfunction()

# The header is named as the sources include it, through the project's include folder: CMake would otherwise write
# its absolute path into the generated wrapper, and a clone in another folder would miss the cache for it.
# A shared library or plug-in links with every symbol it uses resolved, so that one missing fails the build and not the
# start. Not in the fuzz build: clang leaves the sanitizer's runtime to the executable, and a library keeps those
# symbols open until the program that loads it brings them.
function(vrax_resolve_all_symbols target)
    if(NOT VRAX_FUZZ)
        target_link_options(${target} PRIVATE "-Wl,--no-undefined")
    endif()
endfunction()

function(vrax_use_pch target)
    target_precompile_headers(${target} PRIVATE [["cmake/pch.h"]])
    vrax_pch_checksum(${target})
endfunction()

# CTest runs two tests per core (scripts/test-session.sh): most tests spend their time waiting for the client, the
# simulated server or a quiet span, and one test per core left the cores idle. A test that keeps a core busy by itself,
# or whose pace a crowded machine spoils (a screen reader's reading of the client, a benchmark's timing, the header
# check's compiles), takes one of the session's "cores" (its resource of one slot per core), so that no more of them
# run side by side than there are cores, while tests that wait fill the other slots. They start first, even in a new
# build folder with no times of earlier runs: together they take most of the suite's time. A test given a higher cost
# keeps it.
function(vrax_test_takes_a_core)
    foreach(test IN LISTS ARGN)
        get_test_property(${test} COST cost)
        if(NOT cost OR cost LESS 1000)
            set_tests_properties(${test} PROPERTIES COST 1000)
        endif()
    endforeach()
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS cores:1)
endfunction()

# vrax_add_test(NAME tst_x SOURCES a.cpp [b.h...] LIBS lib... LABELS unit|service|gui|slow [ENVIRONMENT K=V...]
#               [TIMEOUT s] [OWN_FOLDER] [REAL_INPUT] [STANDALONE] [SIDE_BY_SIDE] [PROGRAM target]
#               [ARGS arguments to QtTest...])
# One QtTest test, registered with CTest. Every test runs offscreen in its own temporary HOME and XDG folders
# (tests/support), so no test ever touches the real user's files. OWN_FOLDER puts the program into a folder of its
# own, for tests that place files beside the program (portable mode). REAL_INPUT runs the test on a virtual X display
# of its own, where it drives the pointer and keyboard; so does every test that asks for the X platform.
#
# The tests of a folder share one program (tests/support/TestGroup.h), built at the end of the folder's list. A test
# gets a program of its own, named after it, when it asks for one (STANDALONE: the folder's list uses its target),
# needs a folder of its own, has more than one source file, or its source cannot sit inside a namespace (its own
# main or QtTest's, metatype declarations, specialisations of templates of other namespaces). PROGRAM runs the
# program of an earlier standalone test once more, with other arguments or surroundings, instead of building one.
# SIDE_BY_SIDE runs the program several times at once (tests/support/side-by-side.sh: ARGS names the runs).
function(vrax_add_test)
    cmake_parse_arguments(T "OWN_FOLDER;OWN_KEYRING;READER;REAL_INPUT;STANDALONE;SIDE_BY_SIDE" "NAME;TIMEOUT;PROGRAM" "SOURCES;LIBS;LABELS;ENVIRONMENT;ARGS"
        ${ARGN})
    set(cpp_sources ${T_SOURCES})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    set(standalone ${T_STANDALONE})
    if(T_PROGRAM)
        set(standalone ON)
    elseif(T_OWN_FOLDER OR NOT cpp_sources MATCHES "^[^;]+$")
        set(standalone ON)
    else()
        file(STRINGS ${cpp_sources} unwrappable REGEX "int main\\(|QTEST_[A-Z_]*MAIN\\(|Q_DECLARE_METATYPE|namespace QTest|template ?<>")
        if(unwrappable)
            set(standalone ON)
        endif()
    endif()

    # A test that clears an entry of the credential store and looks for it runs with a keyring of its own: the
    # other tests write the database key's entry into the suite's keyring whenever they first ask for the key.
    set(launcher)
    if(T_OWN_KEYRING)
        set(launcher ${PROJECT_SOURCE_DIR}/tests/support/own-keyring.sh)
    endif()
    # A test run beside a screen reader's reading: a keyring of its own too, an accessibility bus, and a second
    # process reading the program's whole accessible tree while it runs on the X display.
    if(T_READER)
        set(launcher ${PROJECT_SOURCE_DIR}/tests/desktop/windows/outside/with_reader.sh)
    elseif(T_REAL_INPUT OR T_ENVIRONMENT MATCHES "QT_QPA_PLATFORM=xcb")
        # A test on the X display gets a display of its own: windows of tests side by side on one display take the
        # activation and the keyboard from each other.
        list(PREPEND launcher ${PROJECT_SOURCE_DIR}/tests/support/own-display.sh)
    endif()
    if(T_SIDE_BY_SIDE)
        set(launcher ${PROJECT_SOURCE_DIR}/tests/support/side-by-side.sh)
    endif()

    if(T_PROGRAM)
        add_test(NAME ${T_NAME} COMMAND ${launcher} $<TARGET_FILE:${T_PROGRAM}> ${T_ARGS})
    elseif(standalone)
        vrax_add_test_program(${T_NAME} "${T_SOURCES}" "${T_LIBS}")
        if(T_OWN_FOLDER)
            set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${T_NAME}.dir)
        endif()
        add_test(NAME ${T_NAME} COMMAND ${launcher} $<TARGET_FILE:${T_NAME}> ${T_ARGS})
    else()
        vrax_test_group_name(group)
        set_property(DIRECTORY APPEND PROPERTY VRAX_GROUPED_TESTS ${T_NAME})
        set_property(DIRECTORY PROPERTY VRAX_GROUPED_SOURCE_${T_NAME} ${cpp_sources})
        set_property(DIRECTORY APPEND PROPERTY VRAX_GROUPED_SOURCES ${T_SOURCES})
        set_property(DIRECTORY APPEND PROPERTY VRAX_GROUPED_LIBS ${T_LIBS})
        get_property(deferred DIRECTORY PROPERTY VRAX_GROUP_DEFERRED)
        if(NOT deferred)
            set_property(DIRECTORY PROPERTY VRAX_GROUP_DEFERRED ON)
            cmake_language(DEFER CALL vrax_add_test_group)
        endif()
        add_test(NAME ${T_NAME} COMMAND ${launcher} $<TARGET_FILE:${group}> ${T_NAME} ${T_ARGS})
    endif()

    # Every test that runs the web engine turns the engine's sandbox off (it cannot run as root); the sanitizer
    # build keeps the engine's own reports out of the verdict of these tests (tests/sanitizer).
    if(T_ENVIRONMENT MATCHES "QTWEBENGINE_DISABLE_SANDBOX")
        set_property(GLOBAL APPEND PROPERTY VRAX_WEB_ENGINE_TESTS ${T_NAME})
    endif()

    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${VRAX_TIMEOUT_SCALE}")
    # QtTest's own limit of a test function (five minutes) grows the same way; a test that sets its own keeps it.
    math(EXPR function_timeout "300000 * ${VRAX_TIMEOUT_SCALE}")
    set_tests_properties(${T_NAME} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VRAX_BIN_DIR=${CMAKE_BINARY_DIR}/bin;VRAX_SOURCE_DIR=${PROJECT_SOURCE_DIR};QT_PLUGIN_PATH=${CMAKE_BINARY_DIR}/bin;QTEST_FUNCTION_TIMEOUT=${function_timeout};${T_ENVIRONMENT}")
    if(T_REAL_INPUT)
        set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=xcb)
    endif()
    if(T_READER OR "slow" IN_LIST T_LABELS)
        vrax_test_takes_a_core(${T_NAME})
    endif()
endfunction()

# The program of a folder's grouped tests: tests_<folder>.
function(vrax_test_group_name out_var)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "tests_${rel}" name)
    set(${out_var} ${name} PARENT_SCOPE)
endfunction()

function(vrax_add_test_program name sources libs)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE vraxtestsupport Qt6::Test ${libs})
    target_precompile_headers(${name} REUSE_FROM vraxtestpch)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # One moc job: the build already runs as many steps as there are cores.
    set_target_properties(${name} PROPERTIES AUTOGEN_PARALLEL 1)
    # A test's moc output is included by its own source, which leaves automoc's collective file (nearly) empty:
    # compiling it without the precompiled header saves loading that header once per program.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Files are rewritten only when their text changes, so a new configure run rebuilds nothing that did not change.
function(vrax_write_if_changed path content)
    file(WRITE ${path}.new "${content}")
    configure_file(${path}.new ${path} COPYONLY)
    file(REMOVE ${path}.new)
endfunction()

# Called once at the end of a folder's list: its grouped tests become one program, VRAX_TEST_BATCH sources to a
# translation unit. Each source is included inside a namespace of its own; the headers it includes are included
# first, outside any namespace, so that inside it they are already seen and add nothing.
set(VRAX_TEST_BATCH 8 CACHE STRING "Test sources compiled together in one translation unit")
function(vrax_add_test_group)
    vrax_test_group_name(group)
    get_property(tests DIRECTORY PROPERTY VRAX_GROUPED_TESTS)
    get_property(sources DIRECTORY PROPERTY VRAX_GROUPED_SOURCES)
    get_property(libs DIRECTORY PROPERTY VRAX_GROUPED_LIBS)
    list(REMOVE_DUPLICATES sources)
    list(REMOVE_DUPLICATES libs)
    list(SORT tests)
    set(gen ${CMAKE_CURRENT_BINARY_DIR}/${group}_sources)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})

    set(declarations)
    set(entries)
    set(batch_files)
    set(batch)
    set(count 0)
    list(LENGTH tests total)
    foreach(test IN LISTS tests)
        list(APPEND batch ${test})
        math(EXPR count "${count} + 1")
        list(LENGTH batch size)
        if(size EQUAL VRAX_TEST_BATCH OR count EQUAL total)
            list(LENGTH batch_files index)
            set(file ${gen}/batch_${index}.cpp)
            vrax_test_batch_source(content "${batch}")
            vrax_write_if_changed(${file} "${content}")
            list(APPEND batch_files ${file})
            set(batch)
        endif()
        string(APPEND declarations "namespace grouped_${test} {\nint vraxTestMain(int argc, char *argv[]);\n}\n")
        string(APPEND entries "        {\"${test}\", &grouped_${test}::vraxTestMain},\n")
    endforeach()
    vrax_write_if_changed(${gen}/main.cpp "// The tests of tests/${rel}: the first argument names the test to run.
#include \"support/TestGroup.h\"

#include <iterator>

${declarations}
int main(int argc, char *argv[])
{
    static const GroupedTest tests[] = {
${entries}    };
    return runGroupedTest(tests, std::size(tests), argc, argv);
}
")

    # The test sources stay sources of the program, so automoc makes the "tst_x.moc" each includes, but they are
    # compiled only through the batches.
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
    vrax_add_test_program(${group} "${batch_files};${gen}/main.cpp;${sources}" "${libs}")
    target_compile_definitions(${group} PRIVATE VRAX_TEST_GROUPED)
    # An included source's types of an anonymous namespace inside its wrapping namespace are meant: one unit only.
    target_compile_options(${group} PRIVATE -Wno-subobject-linkage)
    target_include_directories(${group} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(${group} PROPERTIES UNITY_BUILD OFF)
endfunction()

# One translation unit of a group: the headers the batch's sources include, then each source in its namespace.
function(vrax_test_batch_source out_var tests)
    set(includes)
    set(bodies)
    foreach(test IN LISTS tests)
        get_property(source DIRECTORY PROPERTY VRAX_GROUPED_SOURCE_${test})
        get_filename_component(source ${source} ABSOLUTE)
        file(RELATIVE_PATH source_rel ${PROJECT_SOURCE_DIR}/tests ${source})
        # A new include in the source must reach the batch: the source's change configures again.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "\\.moc[\">]")
                string(STRIP "${line}" line)
                list(APPEND includes "${line}")
            endif()
        endforeach()
        string(APPEND bodies "namespace grouped_${test} {\n#include \"${source_rel}\"\n} // namespace grouped_${test}\n")
    endforeach()
    list(REMOVE_DUPLICATES includes)
    list(JOIN includes "\n" includes)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    set(${out_var} "// Generated from the test sources of tests/${rel}.\n${includes}\n\n${bodies}" PARENT_SCOPE)
endfunction()

# vrax_header_check(target...): lists each target's headers in build/headercheck/<target>.headers, where
# scripts/headers.sh compiles every header on its own with its target's compile line. The unity batches would hide a
# header that leans on what another one included before it.
function(vrax_header_check)
    # A target that is gone (a layer renamed or split) leaves no list behind for the script to trip over.
    file(GLOB listed ${CMAKE_BINARY_DIR}/headercheck/*.headers)
    foreach(list IN LISTS listed)
        get_filename_component(name ${list} NAME_WE)
        if(NOT name IN_LIST ARGN)
            file(REMOVE ${list})
        endif()
    endforeach()
    foreach(target IN LISTS ARGN)
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(headers)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.h$")
                get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
                list(APPEND headers ${source})
            endif()
        endforeach()
        list(JOIN headers "\n" headers)
        vrax_write_if_changed(${CMAKE_BINARY_DIR}/headercheck/${target}.headers "${headers}\n")
    endforeach()
endfunction()
