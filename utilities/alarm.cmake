# Calendar dates, alarm records and their time arithmetic: standard library and platform/ interfaces only.
add_library(numivox_alarm STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Alarm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlarmTriggers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalendarTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Date.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeText.cpp
)
target_link_libraries(numivox_alarm PUBLIC numivox_platform)
