#pragma once

#include <string>

// Message box styles and results, with the values the program's callers pass and test.
enum : unsigned {
    MB_OK = 0x00,
    MB_YESNO = 0x04,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int {
    IDOK = 1,
    IDYES = 6,
    IDNO = 7,
};

// A modal message box owned by the main window; the text is plain text, "\n" breaks lines.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;

    // Shows the box and returns the button the user chose (IDOK, IDYES or IDNO).
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned style) = 0;
};
