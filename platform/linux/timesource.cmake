# The current calendar time and time zone from the C library.
add_library(numivox_timesource STATIC ${CMAKE_CURRENT_LIST_DIR}/SystemTimeSource.cpp)
target_link_libraries(numivox_timesource PUBLIC numivox_platform)
