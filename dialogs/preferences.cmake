# The preferences and conversions dialog: a controller beside the main window's, which opens it and
# through which it speaks, so both live in one library.
target_sources(numivox_dialog PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PreferencesDlg.cpp)
target_link_libraries(numivox_dialog PUBLIC numivox_conversions)
