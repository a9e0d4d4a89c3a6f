# The unit conversions: window-free, no Qt.
add_library(numivox_conversions STATIC ${CMAKE_CURRENT_LIST_DIR}/UnitConversions.cpp)
target_link_libraries(numivox_conversions PUBLIC numivox_answer numivox_evaluator)
