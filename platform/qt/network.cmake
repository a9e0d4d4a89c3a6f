# The version check's fetch on Qt Network: HTTPS only, bounded in time and size.
find_package(Qt6 REQUIRED COMPONENTS Network Widgets)

add_library(numivox_qt_network STATIC ${CMAKE_CURRENT_LIST_DIR}/QtInternet.cpp)
target_link_libraries(numivox_qt_network PUBLIC numivox_platform Qt6::Network PRIVATE Qt6::Widgets)
