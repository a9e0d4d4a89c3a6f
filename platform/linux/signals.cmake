# The signals that ask the program to end, read through a pipe on the program's own thread.
add_library(numivox_termination_signals STATIC ${CMAKE_CURRENT_LIST_DIR}/TerminationSignals.cpp)
