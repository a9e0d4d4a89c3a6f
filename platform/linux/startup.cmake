# What the program checks before its first window: a reachable X display, its data folders.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_library(numivox_startup_checks STATIC ${CMAKE_CURRENT_LIST_DIR}/StartupChecks.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/XDisplayCheck.cpp)
target_link_libraries(numivox_startup_checks PRIVATE PkgConfig::XCB)
