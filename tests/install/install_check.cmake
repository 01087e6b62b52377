# install_check.cmake: installs the build into a scratch staging directory, as a packager
# would (DESTDIR and a prefix), and checks that the binary, the man page and every bundled
# game are in place (with the author's tools and their man pages), that the installed binary
# starts the installed demonstration game, and that the installed checker passes it.
#
#     cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DSTAGE=... -P install_check.cmake

foreach(required BUILD_DIR SOURCE_DIR STAGE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "install_check: ${required} is not set")
  endif()
endforeach()

set(prefix /opt/narv-check)
set(root ${STAGE}${prefix})
file(REMOVE_RECURSE ${STAGE})

set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install_check: cmake --install failed (${status})")
endif()

set(expected bin/narv bin/narv-check bin/narv-test share/man/man1/narv.1 share/man/man1/narv-check.1
             share/man/man1/narv-test.1)
file(GLOB games RELATIVE ${SOURCE_DIR}/games ${SOURCE_DIR}/games/*.narv)
foreach(game IN LISTS games)
  list(APPEND expected share/narv/games/${game})
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "install_check: ${prefix}/${path} was not installed under ${STAGE}")
  endif()
endforeach()

# With no input the game ends at once with "END OF FILE" and status 0.
execute_process(COMMAND ${root}/bin/narv ${root}/share/narv/games/cloak.narv
                INPUT_FILE /dev/null
                WORKING_DIRECTORY ${STAGE}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "END OF FILE\n$" OR NOT errors STREQUAL "")
  message(FATAL_ERROR "install_check: the installed narv did not run the installed game "
                      "(status ${status}):\n${output}${errors}")
endif()

execute_process(COMMAND ${root}/bin/narv-check ${root}/share/narv/games/cloak.narv
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install_check: the installed narv-check did not pass the installed game "
                      "(status ${status}):\n${output}${errors}")
endif()

file(REMOVE_RECURSE ${STAGE})
message(STATUS "install_check: ${prefix} staged under ${STAGE}: ${expected}")
