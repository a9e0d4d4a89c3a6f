# The settings profile and the key store: initialization files, each write an atomic replacement.
add_library(numivox_profile STATIC
  ${CMAKE_CURRENT_LIST_DIR}/IniDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProfileLocation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileKeyStore.cpp)
target_link_libraries(numivox_profile PUBLIC numivox_platform PRIVATE numivox_files)
