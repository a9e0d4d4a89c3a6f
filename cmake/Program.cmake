# The program itself, built into the build folder so that Sound/ and Help/ sit beside it.
add_executable(numivox ${CMAKE_SOURCE_DIR}/main.cpp)
target_link_libraries(numivox PRIVATE numivox_dialog numivox_qt numivox_linux_process numivox_profile numivox_sound numivox_x11)
if(TARGET numivox_images)
  target_link_libraries(numivox PRIVATE numivox_images)
endif()
set_target_properties(numivox PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
