# The history dialog, the help dialog with its view, and the tray note. The main window opens them, so they
# join its library.
target_sources(numivox_dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpMsg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HistoryDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyHtmlView.cpp
)
