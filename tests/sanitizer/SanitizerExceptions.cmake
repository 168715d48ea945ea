# What the sanitizer build (-DVRAX_SANITIZE=ON) keeps out of the verdict. ctest reads this file once every test is
# known (VRAX_ALL_TESTS). Any report of AddressSanitizer or UndefinedBehaviorSanitizer fails the test that caused
# it, except the ones switched off below, each for the reason beside it and, where the reason is code that is not
# ours, only for the tests that reach that code. The options are appended to the caller's ASAN_OPTIONS.

# Leaks are left to a pass of their own (scripts/sanitize.sh --leaks, which sets VRAX_LEAK_PASS): the ordinary pass
# is about memory errors and undefined behaviour. The leak pass leaves out, by LeakSuppressions*.txt, only what the
# libraries below us allocate once and keep to the end of the process.
if("$ENV{VRAX_LEAK_PASS}")
    # The suppressions name libraries anywhere in a leak's calls; Qt and the libraries below it keep no frame
    # pointers, so only the slow unwinder sees those calls.
    set(VRAX_ASAN_ALL detect_leaks=1 fast_unwind_on_malloc=0)
    # Mesa's llvmpipe registers the unwind tables of the code it compiles while that unwinder runs inside an
    # allocation, and the two then wait for each other on libgcc's lock for good (the X-platform tests that draw
    # Qt Quick with OpenGL hung so). Mesa's softpipe draws the same OpenGL without compiling code.
    set(VRAX_LEAK_PASS_ENVIRONMENT "GALLIUM_DRIVER=set:softpipe")
else()
    set(VRAX_ASAN_ALL detect_leaks=0)
endif()

# Qt WebEngine's Chromium frees some of its own objects with a sized delete whose size differs from the one they
# were made with (inside libQt6WebEngineCore, when a web page goes). It is kept out for every test that runs the
# engine (VRAX_WEB_ENGINE_TESTS, from the tests' own environment): a test left out of a list written by hand stops
# at the engine's report, before any report of ours that would follow.

# The crash handler's tests crash the client on purpose and read the dump that our own handler writes; the
# sanitizer's handlers for those signals would take them first. (Their stand-in library's deliberate write to
# address zero is also built without the null check, in tests/launcher/fixtures.)
set(VRAX_CRASH_HANDLER_TESTS tst_launcher)

foreach(test IN LISTS VRAX_ALL_TESTS)
    set(options ${VRAX_ASAN_ALL})
    set(suppressions ${VRAX_LEAK_SUPPRESSIONS})
    list(FIND VRAX_WEB_ENGINE_TESTS ${test} web_page)
    if(web_page GREATER -1)
        list(APPEND options new_delete_type_mismatch=0)
        set(suppressions ${VRAX_WEB_ENGINE_LEAK_SUPPRESSIONS})
    endif()
    list(FIND VRAX_CRASH_HANDLER_TESTS ${test} crash_handler)
    if(crash_handler GREATER -1)
        list(APPEND options handle_segv=0 handle_sigbus=0 handle_sigfpe=0)
    endif()
    list(JOIN options ":" options)
    set(modifications "ASAN_OPTIONS=string_append::${options}" "LSAN_OPTIONS=string_append::suppressions=${suppressions}"
        ${VRAX_LEAK_PASS_ENVIRONMENT})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${modifications}")
endforeach()
