# Sound through SDL2 and SDL_mixer, and the millisecond clock that paces speech.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
add_library(numivox_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MonotonicClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundPlayerFactory.cpp
)
target_link_libraries(numivox_sound PUBLIC numivox_platform numivox_speech SDL2::SDL2 SDL2_mixer::SDL2_mixer)
