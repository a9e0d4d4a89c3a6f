# The process (executable path, command line, current folder) and the per-user instance lock.
add_library(numivox_linux_process STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FlockInstanceLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinuxProcess.cpp
)
target_link_libraries(numivox_linux_process PUBLIC numivox_platform)
