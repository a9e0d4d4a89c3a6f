# Sound through SDL2 and SDL_mixer, built into a module that the program opens on first need, and the
# millisecond clock that paces speech.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(Threads REQUIRED)

add_library(numivox_clock STATIC ${CMAKE_CURRENT_LIST_DIR}/MonotonicClock.cpp)
target_link_libraries(numivox_clock PUBLIC numivox_platform)

# The wave header check the player takes a clip's length from: plain C++, also compiled into its fuzz target.
add_library(numivox_wav_header STATIC ${CMAKE_CURRENT_LIST_DIR}/WavHeader.cpp)

add_library(numivox_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundPlayerFactory.cpp
)
target_link_libraries(numivox_sound PUBLIC numivox_platform numivox_wav_header numivox_files SDL2::SDL2 SDL2_mixer::SDL2_mixer)
# Linked into the module as well as into the tests.
set_target_properties(numivox_sound numivox_wav_header PROPERTIES POSITION_INDEPENDENT_CODE ON)

# numivox-sound.so, beside the executable like the data folders.
add_library(numivox_sound_module MODULE ${CMAKE_CURRENT_LIST_DIR}/SoundModule.cpp)
target_link_libraries(numivox_sound_module PRIVATE numivox_sound)
set_target_properties(numivox_sound_module PROPERTIES
  OUTPUT_NAME numivox-sound PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

add_library(numivox_sound_loader STATIC ${CMAKE_CURRENT_LIST_DIR}/LazySoundPlayerFactory.cpp)
target_link_libraries(numivox_sound_loader PUBLIC numivox_platform PRIVATE Threads::Threads ${CMAKE_DL_LIBS})
