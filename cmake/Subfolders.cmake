# Adds every direct subfolder of the current folder that has a CMakeLists.txt, so each area brings its
# own tests, benchmarks or fuzz targets without editing a shared list.
function(numivox_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# numivox_add_folders(<folder>... [BUILD_PARENT <dir>]): adds each named folder of the source tree that has a
# CMakeLists.txt, its build files below BUILD_PARENT when given.
function(numivox_add_folders)
  cmake_parse_arguments(F "" "BUILD_PARENT" "" ${ARGN})
  set(parent ${CMAKE_BINARY_DIR})
  if(F_BUILD_PARENT)
    set(parent ${F_BUILD_PARENT})
  endif()
  foreach(dir IN LISTS F_UNPARSED_ARGUMENTS)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir} ${parent}/${dir})
    endif()
  endforeach()
endfunction()
