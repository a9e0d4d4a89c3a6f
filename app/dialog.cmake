# Start-up, the main window's controller and the rollover button: window-free, acting through platform/.
add_library(numivox_dialog STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DataExchange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyCEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumivoxApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumivoxDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumivoxDlgAnswer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumivoxDlgDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumivoxDlgKeypad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumivoxDlgTray.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RolloverButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleFactors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenPlacement.cpp
)
target_link_libraries(numivox_dialog PUBLIC numivox_platform numivox_answer numivox_evaluator numivox_history numivox_speech numivox_update_urls)
