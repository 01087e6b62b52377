# uninstall.cmake: removes what `cmake --install` put in place from a build tree, as its
# install_manifest.txt lists it, under DESTDIR when that is set; then the directories
# that held only NARV's files (share/narv/games, share/narv, share/doc/narv), once empty.
# Other directories stay, even when empty: they may belong to the system.
#
#     DESTDIR=... cmake -DBUILD_DIR=... -P uninstall.cmake

if(NOT DEFINED BUILD_DIR)
  message(FATAL_ERROR "uninstall: BUILD_DIR is not set")
endif()
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(NOT EXISTS ${manifest})
  message(FATAL_ERROR "uninstall: ${manifest} not found: nothing was installed from ${BUILD_DIR}")
endif()

file(STRINGS ${manifest} installed)
set(directories "")
foreach(path IN LISTS installed)
  set(file "$ENV{DESTDIR}${path}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(directory "${file}" DIRECTORY)
  list(APPEND directories "${directory}")
endforeach()

# Deepest first, so that share/narv/games goes before share/narv.
list(REMOVE_DUPLICATES directories)
list(SORT directories ORDER DESCENDING)
foreach(directory IN LISTS directories)
  while(directory MATCHES "/(share/narv/games|share/narv|share/doc/narv)$")
    file(GLOB left "${directory}/*")
    if(NOT IS_DIRECTORY "${directory}" OR left)
      break()
    endif()
    message(STATUS "Removing ${directory}/")
    file(REMOVE_RECURSE "${directory}")
    get_filename_component(directory "${directory}" DIRECTORY)
  endwhile()
endforeach()
