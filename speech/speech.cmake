# The speech output: sound tokens and their clips, the paced speaking of a text, and the wave header
# reader the sound player takes a clip's length from.
add_library(numivox_speech STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SoundTokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeechOutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WavHeader.cpp
)
target_link_libraries(numivox_speech PUBLIC numivox_platform)
