# Installs the independent SQLCipher reader (the npm package the engine comes from, built from the same verified
# tarball) for the build folder. Compiling its engine takes minutes, so the installation is kept in CACHE_DIR (when
# given) per tarball and Node.js version, and READER_DIR links to it: every build folder and clone of the machine
# shares one. Skipped when that tarball is already installed for this Node.js.
# Inputs: TARBALL, READER_DIR, CACHE_DIR (optional).
find_program(NODE_PROGRAM node REQUIRED)
execute_process(COMMAND ${NODE_PROGRAM} -p "process.version + '-' + process.arch" OUTPUT_VARIABLE node_version
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(SHA256 ${TARBALL} tarball_sha256)
set(installed_key "${tarball_sha256}-${node_version}")
set(addon_path node_modules/better-sqlite3-multiple-ciphers/build/Release/better_sqlite3.node)

function(reader_installed dir out_var)
    set(${out_var} FALSE PARENT_SCOPE)
    if(EXISTS ${dir}/${addon_path} AND EXISTS ${dir}/installed.key)
        file(READ ${dir}/installed.key key)
        if(key STREQUAL installed_key)
            set(${out_var} TRUE PARENT_SCOPE)
        endif()
    endif()
endfunction()

function(install_reader dir)
    find_program(NPM_PROGRAM npm REQUIRED)
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    file(WRITE ${dir}/package.json "{ \"name\": \"sqlcipher-reader\", \"private\": true }\n")
    # No prebuilt binary is fetched: the addon is compiled here, against the installed Node.js headers when present.
    set(ENV{npm_config_build_from_source} true)
    if(EXISTS /usr/include/node/node_api.h)
        set(ENV{npm_config_nodedir} /usr)
    endif()
    execute_process(COMMAND ${NPM_PROGRAM} install --no-save --no-audit --no-fund ${TARBALL}
                    WORKING_DIRECTORY ${dir} RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT EXISTS ${dir}/${addon_path})
        message(FATAL_ERROR "The SQLCipher reader could not be installed")
    endif()
    file(WRITE ${dir}/installed.key ${installed_key})
endfunction()

reader_installed(${READER_DIR} ready)
if(ready)
    return()
endif()
if(NOT CACHE_DIR)
    install_reader(${READER_DIR})
    return()
endif()

set(cached ${CACHE_DIR}/${installed_key})
reader_installed(${cached} ready)
if(NOT ready)
    # Installed beside the entry and renamed into place, so that another build folder installing at the same time
    # never sees half an installation.
    string(RANDOM LENGTH 12 suffix)
    set(partial ${cached}.partial-${suffix})
    install_reader(${partial})
    reader_installed(${cached} ready)
    if(NOT ready)
        file(REMOVE_RECURSE ${cached})
        file(RENAME ${partial} ${cached} RESULT renamed)
    endif()
    file(REMOVE_RECURSE ${partial})
endif()
file(REMOVE_RECURSE ${READER_DIR})
get_filename_component(parent ${READER_DIR} DIRECTORY)
file(MAKE_DIRECTORY ${parent})
file(CREATE_LINK ${cached} ${READER_DIR} SYMBOLIC)
