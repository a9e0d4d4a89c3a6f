# The program's changes to its own environment, undone for the programs it starts.
add_library(numivox_environment STATIC ${CMAKE_CURRENT_LIST_DIR}/EnvironmentChanges.cpp)
