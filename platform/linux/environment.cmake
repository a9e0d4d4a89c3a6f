# The program's changes to its own environment, undone for the programs it starts.
find_package(Qt6 REQUIRED COMPONENTS Core)
add_library(numivox_environment STATIC ${CMAKE_CURRENT_LIST_DIR}/EnvironmentChanges.cpp)
target_link_libraries(numivox_environment PRIVATE Qt6::Core)
