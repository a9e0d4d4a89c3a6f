# The speech output: sound tokens and their clips, and the paced speaking of a text.
add_library(numivox_speech STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SoundTokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeechOutput.cpp
)
target_link_libraries(numivox_speech PUBLIC numivox_platform)
