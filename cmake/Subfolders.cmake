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
