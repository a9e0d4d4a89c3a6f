# Reading a whole file safely, for the help pages, the sound clips and the settings: standard library and POSIX
# only.
add_library(numivox_files STATIC ${CMAKE_CURRENT_LIST_DIR}/RegularFile.cpp)
# Linked into the sound module too.
set_target_properties(numivox_files PROPERTIES POSITION_INDEPENDENT_CODE ON)
