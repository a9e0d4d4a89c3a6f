# Filtering the question and writing the answer: window-free, no Qt.
add_library(numivox_answer STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QuestionFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnswerFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FixedFormat.cpp)
target_include_directories(numivox_answer PUBLIC ${CMAKE_SOURCE_DIR})
