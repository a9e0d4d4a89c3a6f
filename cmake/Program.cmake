# The program itself, built into the build folder so that Sound/ and Help/ sit beside it.
add_executable(numivox ${CMAKE_SOURCE_DIR}/main.cpp)
target_link_libraries(numivox PRIVATE numivox_dialog numivox_qt numivox_qt_network numivox_qt_startup
                                      numivox_linux_process numivox_profile numivox_clock numivox_sound_loader
                                      numivox_startup_checks numivox_environment numivox_termination_signals numivox_update numivox_x11)
if(TARGET numivox_images)
  target_link_libraries(numivox PRIVATE numivox_images)
endif()
set_target_properties(numivox PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# What the program opens at run time, so that building it alone gives a program that runs.
get_property(data_targets GLOBAL PROPERTY NUMIVOX_DATA_TARGETS)
add_dependencies(numivox numivox_sound_module ${data_targets})
