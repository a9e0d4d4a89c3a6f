# Calendar dates, alarm records and their time arithmetic: standard library and platform/ interfaces only.
add_library(numivox_alarm STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Date.cpp
)
target_link_libraries(numivox_alarm PUBLIC numivox_platform)
