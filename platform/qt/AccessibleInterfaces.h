#pragma once

// Lets the program's windows and controls bring their own interfaces for screen readers where Qt's would
// mislead them: fields and pages read whole and by line, windows presented as dialogs, drop-down lists named
// by their dialog. Once a QApplication exists; safe to call again.
void InstallAccessibleInterfaces();
