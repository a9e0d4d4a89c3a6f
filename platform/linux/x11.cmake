# Other programs' windows on an X11 display, and the atoms that name things there, through xcb.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_library(numivox_x11 STATIC ${CMAKE_CURRENT_LIST_DIR}/X11WindowFinder.cpp ${CMAKE_CURRENT_LIST_DIR}/XcbAtoms.cpp)
target_link_libraries(numivox_x11 PUBLIC numivox_platform PkgConfig::XCB)
