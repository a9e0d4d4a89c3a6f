# The program's data folders (Sound/, Help/) lie beside its executable: in the build folder, and in the
# installed program folder lib/numivox/ (bin/numivox only links to it).
include(GNUInstallDirs)
set(NUMIVOX_INSTALL_PROGRAMDIR lib/numivox)

# numivox_data_folder(<folder> TARGET <target> FILES <file>...): copies the files, with their paths below the
# calling folder, into <folder>/ beside the build's executable (the target does it, and the program depends
# on it) and installs them into the installed program folder.
function(numivox_data_folder folder)
  cmake_parse_arguments(D "" "TARGET" "FILES" ${ARGN})
  set(copies)
  foreach(file IN LISTS D_FILES)
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${file})
    get_filename_component(subfolder ${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}/${subfolder})
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${folder}/${relative}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${CMAKE_BINARY_DIR}/${folder}/${relative}
      DEPENDS ${file})
    list(APPEND copies ${CMAKE_BINARY_DIR}/${folder}/${relative})
    install(FILES ${file} DESTINATION ${NUMIVOX_INSTALL_PROGRAMDIR}/${folder}/${subfolder})
  endforeach()
  add_custom_target(${D_TARGET} ALL DEPENDS ${copies})
  set_property(GLOBAL APPEND PROPERTY NUMIVOX_DATA_TARGETS ${D_TARGET})
  set_property(GLOBAL APPEND PROPERTY NUMIVOX_DATA_FOLDERS ${folder})
endfunction()
