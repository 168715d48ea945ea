# Installs the independent SQLCipher reader (the npm package the engine comes from, built from the same verified
# tarball) into the build folder. Skipped when that tarball is already installed there.
# Inputs: TARBALL, READER_DIR.
set(addon ${READER_DIR}/node_modules/better-sqlite3-multiple-ciphers/build/Release/better_sqlite3.node)
set(stamp ${READER_DIR}/installed.sha256)
file(SHA256 ${TARBALL} tarball_sha256)
if(EXISTS ${addon} AND EXISTS ${stamp})
    file(READ ${stamp} installed_sha256)
    if(installed_sha256 STREQUAL tarball_sha256)
        return()
    endif()
endif()

find_program(NPM_PROGRAM npm REQUIRED)
file(REMOVE_RECURSE ${READER_DIR})
file(MAKE_DIRECTORY ${READER_DIR})
file(WRITE ${READER_DIR}/package.json "{ \"name\": \"sqlcipher-reader\", \"private\": true }\n")
# No prebuilt binary is fetched: the addon is compiled here, against the installed Node.js headers when present.
set(ENV{npm_config_build_from_source} true)
if(EXISTS /usr/include/node/node_api.h)
    set(ENV{npm_config_nodedir} /usr)
endif()
execute_process(COMMAND ${NPM_PROGRAM} install --no-save --no-audit --no-fund ${TARBALL}
                WORKING_DIRECTORY ${READER_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${addon})
    message(FATAL_ERROR "The SQLCipher reader could not be installed")
endif()
file(WRITE ${stamp} ${tarball_sha256})
