# The Qt adapters: dialog windows from templates, edits and buttons with the Windows rules, message boxes,
# the tray icon, the shell and the display.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(numivox_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleComboBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleInterfaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessibleText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cp1252.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogUnits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBelowStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtCheckBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtComboBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtDialogFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtDialogHost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtGroupBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtHtmlView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtMessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtScreenDpi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtSessionEnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtShell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtStatic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtTrayIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11BlockedTrayPresses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/X11TrayHostWatcher.cpp
)
# The edit fields and dialog windows carry their own class names, by which screen readers' interfaces find them.
set_target_properties(numivox_qt PROPERTIES AUTOMOC ON)
target_link_libraries(numivox_qt PUBLIC numivox_platform numivox_resources Qt6::Widgets PRIVATE Qt6::GuiPrivate numivox_x11 numivox_environment numivox_termination_signals)
