# Run by every build (cmake -P): writes the About dialog's build year header from the year of this build. The header
# is left as it is while the year stays the same, so that only the first build of a new year compiles the dialog
# again; a build directory configured last year still builds this year's copyright.
string(TIMESTAMP VRAX_BUILD_YEAR "%Y" UTC)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
