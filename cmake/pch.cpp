// Compiled only so that the tests have a target to build their shared precompiled header with.
