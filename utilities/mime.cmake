# Mail-text codecs and the key store's default-value reader: plain C++, built in the fuzz build too.
add_library(numivox_mime STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MimeCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistryDefaultValue.cpp)
target_link_libraries(numivox_mime PUBLIC numivox_platform)
