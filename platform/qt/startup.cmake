# Start-up helpers of the program that need Qt.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_library(numivox_qt_startup STATIC ${CMAKE_CURRENT_LIST_DIR}/FirstWindowShown.cpp)
target_link_libraries(numivox_qt_startup PUBLIC Qt6::Gui)
