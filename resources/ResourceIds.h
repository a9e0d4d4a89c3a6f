#pragma once

// Numbers of the program's resources and of the controls in its dialog templates.

// Dialog templates.
enum : int {
    IDD_NUMIVOX_DIALOG = 102,
    IDD_PREFERENCES = 159,
    IDD_HISTORY = 160,
    IDD_HELP = 161,
    IDD_HELP_MSG = 703,
    IDD_CHECK_VERSION = 295,
};

// Controls of the main dialog (IDOK is the "=" key).
enum : int {
    IDC_STATIC = -1,
    IDC_SPEAK_QUESTION = 4,
    IDC_QUESTION = 1000,
    IDC_HISTORY = 1002,
    IDC_PREFERENCES = 1003,
    IDC_ANSWER = 1004,
    IDC_HELP = 1005,
    IDC_COPY_QUESTION = 1046,
    IDC_PASTE_QUESTION = 1047,
    IDC_COPY_ANSWER = 1048,
    IDC_PASTE_ANSWER = 1049,
    IDC_CLEAR = 1050,
    IDC_EQUALS_LABEL = 1051,
    IDC_DIGIT1 = 1052,  // IDC_DIGIT1 .. IDC_DIGIT9 follow each other
    IDC_DIGIT9 = 1060,
    IDC_DIGIT0 = 1061,
    IDC_OPEN_BRACKET = 1062,
    IDC_CLOSE_BRACKET = 1063,
    IDC_PLUS = 1064,
    IDC_MINUS = 1065,
    IDC_MULTIPLY = 1066,
    IDC_DIVIDE = 1067,
    IDC_POINT = 1068,
    IDC_KEY_STRIP = 1084,
};

// Controls of the preferences and conversions dialog (IDCANCEL is its "=" button).
enum : int {
    IDC_SHOW_BUTTONS = 1069,
    IDC_SPEAK_ON_INPUT = 1070,
    IDC_CONVERT_INPUT = 1071,
    IDC_CONVERSION = 1072,
    IDC_CONVERT_RESULT = 1073,
    IDC_ALWAYS_ON_TOP = 1074,
    IDC_CLOSE_TO_TRAY = 1079,
};

// Controls of the history dialog (IDOK is its OK button, as in the help dialogs).
enum : int {
    IDC_HISTORY_LIST = 1073,
};

// Controls of the newer-version dialog (IDOK is "Yes", IDCANCEL "No").
enum : int {
    IDC_DONT_ASK_AGAIN = 1141,
    IDC_VERSION_TEXT = 1194,
};

// Bitmap strips of three frames: normal, mouse over, disabled.
enum : unsigned {
    IDB_PREFERENCES = 132,
    IDB_DIGIT0 = 133,  // IDB_DIGIT0 .. IDB_DIGIT9 follow each other
    IDB_CLEAR = 143,
    IDB_COPY_QUESTION = 144,
    IDB_COPY_ANSWER = 145,
    IDB_DIVIDE = 146,
    IDB_HELP = 147,
    IDB_HISTORY = 148,
    IDB_MINUS = 149,
    IDB_MULTIPLY = 150,
    IDB_PASTE_QUESTION = 151,
    IDB_PLUS = 153,
    IDB_SPEAK_ANSWER = 154,
    IDB_CLOSE_BRACKET = 155,
    IDB_OPEN_BRACKET = 156,
    IDB_SPEAK_QUESTION = 157,
    IDB_PASTE_ANSWER = 166,
    IDB_OK = 167,
    IDB_POINT = 703,
};

// Icons, and the tray menu.
enum : unsigned {
    IDI_MAIN = 632,
    IDI_TRAY = 673,
    IDR_TRAY_MENU = 632,
};

// Commands of the tray menu.
enum : unsigned {
    ID_TRAY_HELP = 32771,
    ID_TRAY_EXIT_MENU = 32772,
    ID_TRAY_OPEN = 32780,
    ID_TRAY_SHUTDOWN = 32781,
};
