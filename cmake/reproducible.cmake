# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the same commit give the same bytes, wherever the tree and the
# build folder are: no absolute path of either reaches the objects (debug
# information, __FILE__ in Qt's assertions), and every time stamp that lands in
# the program or the package comes from SOURCE_DATE_EPOCH, taken from the last
# commit when the environment does not set it.
# (When the build folder lies inside the tree, the later, longer map wins.)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    find_package(Git QUIET)
    if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE calimbra_commit_time
                        OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE git_result ERROR_QUIET)
        if(git_result EQUAL 0 AND calimbra_commit_time MATCHES "^[0-9]+$")
            set(ENV{SOURCE_DATE_EPOCH} ${calimbra_commit_time})
        endif()
    endif()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(CALIMBRA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH} CACHE INTERNAL
        "Time stamp of every file this build and its package write")
endif()

# Every custom command of the build (rcc among them) sees the same time.
if(DEFINED CALIMBRA_SOURCE_DATE_EPOCH)
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
                 "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${CALIMBRA_SOURCE_DATE_EPOCH}")
endif()
