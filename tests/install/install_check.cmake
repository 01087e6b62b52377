# install_check.cmake: installs the build into a scratch staging directory, as a packager
# would (DESTDIR, a prefix and --strip, as `make install` does), and checks that the binary,
# the author's tools, the man pages, the guides, README, LICENSE and every bundled game are
# in place; that the man pages are compressed with gzip -9n and name the installed games and
# guides under the prefix of the install; that
# the installed binary is stripped while the build tree's keeps its debug information; that
# it starts the installed demonstration game, and the installed checker passes it; and that
# uninstalling removes all of it again.
#
#     cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DSTAGE=... [-DREADELF=...] [-DBUILD_TYPE=...]
#           -P install_check.cmake

foreach(required BUILD_DIR SOURCE_DIR STAGE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "install_check: ${required} is not set")
  endif()
endforeach()

set(prefix /opt/narv-check)
set(root ${STAGE}${prefix})
file(REMOVE_RECURSE ${STAGE})

set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --strip
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install_check: cmake --install failed (${status})")
endif()

set(man_pages narv.1 narv-check.1 narv-test.1 narv-index.1 narv-lsp.1)
set(documents docs/playing.md docs/language.md README.md LICENSE)
set(expected bin/narv bin/narv-check bin/narv-test bin/narv-index share/doc/narv/tour-map.png
             bin/narv-lsp share/vim/vimfiles/syntax/narv.vim share/vim/vimfiles/ftdetect/narv.vim
             share/nvim/site/syntax/narv.vim share/nvim/site/ftdetect/narv.vim)
foreach(page IN LISTS man_pages)
  list(APPEND expected share/man/man1/${page}.gz)
endforeach()
foreach(document IN LISTS documents)
  get_filename_component(name ${document} NAME)
  list(APPEND expected share/doc/narv/${name})
endforeach()
file(GLOB games RELATIVE ${SOURCE_DIR}/games ${SOURCE_DIR}/games/*.narv)
foreach(game IN LISTS games)
  list(APPEND expected share/narv/games/${game})
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "install_check: ${prefix}/${path} was not installed under ${STAGE}")
  endif()
endforeach()
foreach(document IN LISTS documents)
  get_filename_component(name ${document} NAME)
  file(READ ${SOURCE_DIR}/${document} source_text)
  file(READ ${root}/share/doc/narv/${name} installed_text)
  if(NOT installed_text STREQUAL source_text)
    message(FATAL_ERROR "install_check: the installed ${name} differs from ${document}")
  endif()
endforeach()

# Each man page is one gzip member made at the highest compression (its header's extra flags
# are 2) with no file name and no time stamp (flags and time are 0), as gzip -9n writes it.
foreach(page IN LISTS man_pages)
  file(READ ${root}/share/man/man1/${page}.gz header LIMIT 10 HEX)
  if(NOT header MATCHES "^1f8b08000000000002")
    message(FATAL_ERROR "install_check: ${page}.gz is not compressed as gzip -9n does: ${header}")
  endif()
  execute_process(COMMAND gzip -dc ${root}/share/man/man1/${page}.gz
                  RESULT_VARIABLE status OUTPUT_VARIABLE page_text_${page})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "install_check: ${page}.gz does not decompress (${status})")
  endif()
endforeach()

# The man pages name this install's directories, and nothing is left to fill in.
set(man_page "${page_text_narv.1}")
foreach(named "${prefix}/share/narv/games/" "${prefix}/share/doc/narv/playing.md"
              "${prefix}/share/doc/narv/language.md")
  string(FIND "${man_page}" "${named}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "install_check: the installed man page does not name ${named}")
  endif()
endforeach()
foreach(page IN LISTS man_pages)
  foreach(stale "@NARV_" "/usr/local" "source tree")
    string(FIND "${page_text_${page}}" "${stale}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "install_check: the installed ${page} still says \"${stale}\"")
    endif()
  endforeach()
endforeach()

# --strip drops the symbols of the installed binary; the build tree's binary is untouched.
if(READELF)
  execute_process(COMMAND ${READELF} -S ${root}/bin/narv OUTPUT_VARIABLE installed_sections)
  if(installed_sections MATCHES "\\.symtab|\\.debug_info")
    message(FATAL_ERROR "install_check: the installed narv is not stripped")
  endif()
  if(BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
    execute_process(COMMAND ${READELF} -S ${BUILD_DIR}/narv OUTPUT_VARIABLE built_sections)
    if(NOT built_sections MATCHES "\\.debug_info")
      message(FATAL_ERROR "install_check: ${BUILD_DIR}/narv lost its debug information")
    endif()
  endif()
endif()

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

# Uninstalling, as `make uninstall` does, leaves no file and none of NARV's own directories.
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${BUILD_DIR}
                        -P ${SOURCE_DIR}/cmake/uninstall.cmake
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install_check: uninstall failed (${status})")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES false ${STAGE}/*)
if(left)
  message(FATAL_ERROR "install_check: uninstall left files behind: ${left}")
endif()
foreach(directory share/narv share/doc/narv)
  if(EXISTS ${root}/${directory})
    message(FATAL_ERROR "install_check: uninstall left ${prefix}/${directory}")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
message(STATUS "install_check: ${prefix} staged under ${STAGE} and removed again: ${expected}")
