#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ and runs every test
# there as the test command does; arguments go to ctest. A report fails the test that caused it. At the end the
# reports found are printed, each under its test's name, and their count. With --leaks first, the pass looks for
# leaks as well (LeakSanitizer, at the end of each process), leaving out what the libraries listed in
# tests/sanitizer/LeakSuppressions*.txt keep until the process ends.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --leaks ]; then
    shift
    # Read by tests/sanitizer/SanitizerExceptions.cmake, which switches the leak check on for every test.
    export VRAX_LEAK_PASS=1
fi

bash scripts/setup.sh
bash scripts/build.sh sanitize

# An undefined-behaviour report names the calls that led to it, as an AddressSanitizer report does.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
# A report ends the output of the test it stops, and a helper program's report may sit anywhere in the output of a
# test that passed: the log keeps the end of long outputs, and more of the passed tests' output than by default.
bash scripts/test-session.sh build-sanitize --test-output-truncation head --test-output-size-passed 1000000 \
    --test-output-size-failed 10000000 "$@" || status=$?

awk '
    function begin(kind) {
        ++count
        print "--- " test
        print
        report = kind
    }
    /^[0-9]+\/[0-9]+ Test: / { test = $3; report = ""; next }
    # A report cut short (its process ended meanwhile) ends with the output of its test.
    /^<end of output>$/ { report = ""; next }
    report == "address" {
        print
        if (/^SUMMARY: AddressSanitizer/)
            report = ""
        next
    }
    report == "undefined" && (/^[ \t]/ || /^0x[0-9a-f]+: note: / || /^SUMMARY: UndefinedBehaviorSanitizer/) {
        print
        next
    }
    { report = "" }
    # A leak report (one per process, listing its leaks) ends with the same summary line.
    /==[0-9]+==ERROR: (AddressSanitizer|LeakSanitizer)/ { begin("address"); next }
    /: runtime error: / { begin("undefined"); next }
    END { print "sanitizer reports: " count + 0 }
' build-sanitize/Testing/Temporary/LastTest.log
exit $status
