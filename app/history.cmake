# The question history: plain logic over the settings profile.
add_library(numivox_history STATIC ${CMAKE_CURRENT_LIST_DIR}/History.cpp)
target_link_libraries(numivox_history PUBLIC numivox_platform)
