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

# GCC writes a different precompiled header on every build and in every folder, so ccache, which hashes it, would
# miss every source that uses it. The checksum file beside it (ccache's pch_external_checksum, set by
# scripts/build.sh) names what the header really depends on: its text, Qt and the compiler.
function(vrax_pch_checksum target)
    file(SHA256 ${PROJECT_SOURCE_DIR}/cmake/pch.h pch_hash)
    set(sum "${pch_hash} Qt ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}\n")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
    file(WRITE ${dir}/cmake_pch.hxx.gch.sum "${sum}")
    file(WRITE ${dir}/cmake_pch.h.gch.sum "${sum}")
endfunction()

function(vrax_use_pch target)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
    vrax_pch_checksum(${target})
endfunction()

# vrax_add_test(NAME tst_x SOURCES a.cpp [b.cpp] LIBS lib... LABELS unit|service|gui|slow [ENVIRONMENT K=V...]
#               [OWN_FOLDER] [REAL_INPUT])
# One QtTest executable, registered with CTest. Every test runs offscreen in its own temporary HOME and XDG
# folders (tests/support), so no test ever touches the real user's files. OWN_FOLDER puts the program into a folder
# of its own, for tests that place files beside the program (portable mode). REAL_INPUT runs the test on the
# suite's virtual X display, where it drives the one pointer and keyboard there: such tests take turns.
function(vrax_add_test)
    cmake_parse_arguments(T "OWN_FOLDER;REAL_INPUT" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE vraxtestsupport Qt6::Test ${T_LIBS})
    target_precompile_headers(${T_NAME} REUSE_FROM vraxtestpch)
    # QtTest writes the build folder into every test's main (for QFINDTESTDATA, which no test uses): a fixed value
    # keeps the folder's path out of the object, so the compiler cache serves it from any folder.
    set_target_properties(${T_NAME} PROPERTIES QT_TESTCASE_BUILDDIR ".")
    # One moc job: a test has a source or two to moc, and the build already runs as many steps as there are cores.
    set_target_properties(${T_NAME} PROPERTIES AUTOGEN_PARALLEL 1)
    # A test's moc output is included by its own source, which leaves automoc's collective file empty: compiling it
    # without the precompiled header saves loading that header once per test.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${T_NAME} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if(T_OWN_FOLDER)
        set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${T_NAME}.dir)
    else()
        set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VRAX_BIN_DIR=${CMAKE_BINARY_DIR}/bin;VRAX_SOURCE_DIR=${PROJECT_SOURCE_DIR};QT_PLUGIN_PATH=${CMAKE_BINARY_DIR}/bin;${T_ENVIRONMENT}")
    if(T_REAL_INPUT)
        set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=xcb)
        set_property(TEST ${T_NAME} PROPERTY RESOURCE_LOCK display-input)
    endif()
endfunction()
