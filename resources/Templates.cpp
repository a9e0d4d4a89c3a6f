/*
 * Builds the program's six dialog templates in code and finds one by number. Each builder lists
 * controls in tab order with rectangles in dialog units; helpers such as Key, CheckBox and OkKey
 * fill in the parts that repeat. The templates are made once, on the first lookup, and kept for
 * the program's life.
 */
#include <array>
#include <string>

#include "dialogs/UnitConversions.h"
#include "platform/IDialogHost.h"
#include "resources/DialogTemplate.h"
#include "resources/FindById.h"
#include "resources/ResourceIds.h"

namespace {

// Numbers in the main fields are bordered, right-aligned, scroll sideways and are reached by Tab.
constexpr unsigned kEditStyle = CS_BORDER | CS_RIGHT | CS_AUTOHSCROLL | CS_TABSTOP;

// A keypad button with no text, reached by Tab.
ControlTemplate Key(int id, int x, int y, int cx, int cy) {
    return {id, ControlKind::Button, x, y, cx, cy, "", CS_TABSTOP};
}

// 256 by 49 units: the question and answer fields with their buttons in rows at y 2 and 17, the
// keypad strip from y 32 down.
DialogTemplate MainDialog() {
    DialogTemplate dialog{IDD_NUMIVOX_DIALOG,
                          "Numivox",
                          "Arial",
                          14,
                          256,
                          49,
                          DS_CAPTION | DS_SYSMENU | DS_MINIMIZEBOX | DS_MODALFRAME | DS_APPWINDOW,
                          {
                              {IDC_KEY_STRIP, ControlKind::Static, 0, 32, 256, 17, "", CS_NONE},
                              {IDC_STATIC, ControlKind::Static, 17, 16, 222, 14, "", CS_NONE},
                              {IDC_STATIC, ControlKind::Static, 17, 1, 222, 14, "", CS_NONE},
                              {IDC_QUESTION, ControlKind::Edit, 32, 2, 157, 12, "", kEditStyle, "Question"},
                              {IDOK, ControlKind::Button, 190, 17, 19, 12, "", CS_TABSTOP | CS_DEFPUSHBUTTON},
                              Key(IDC_SPEAK_QUESTION, 190, 2, 19, 12),
                              Key(IDC_HISTORY, 241, 2, 13, 12),
                              Key(IDC_PREFERENCES, 241, 17, 13, 12),
                              Key(IDC_HELP, 2, 2, 12, 12),
                              Key(IDC_COPY_QUESTION, 211, 2, 13, 12),
                              Key(IDC_PASTE_QUESTION, 225, 2, 13, 12),
                              Key(IDC_COPY_ANSWER, 211, 17, 13, 12),
                              Key(IDC_PASTE_ANSWER, 225, 17, 13, 12),
                              Key(IDC_CLEAR, 18, 2, 13, 12),
                              {IDC_ANSWER, ControlKind::Edit, 32, 17, 157, 12, "", kEditStyle, "Answer"},
                              {IDC_EQUALS_LABEL, ControlKind::Static, 23, 19, 8, 8, "=", CS_NONE},
                          }};
    // Ids 1052 to 1061 give ten keys, 1 to 9 then 0, at x = 1 + 15 × (id − 1052): key 1 at 1, key
    // 9 at 121, key 0 at 136, each 14 wide with a gap of 1. This needs IDC_DIGIT0 to follow
    // IDC_DIGIT9.
    for (int id = IDC_DIGIT1; id <= IDC_DIGIT0; ++id)
        dialog.controls.push_back(Key(id, 1 + 15 * (id - IDC_DIGIT1), 33, 14, 15));
    // Brackets and the four operators, ids 1062 to 1067, land at x 166 to 241; the last ends at
    // 255, inside the width of 256.
    for (int id = IDC_OPEN_BRACKET; id <= IDC_DIVIDE; ++id)
        dialog.controls.push_back(Key(id, 166 + 15 * (id - IDC_OPEN_BRACKET), 33, 14, 15));
    // The point key fills the gap between key 0 (136 to 150) and the open bracket at 166; pushed
    // last, it comes last in tab order.
    dialog.controls.push_back(Key(IDC_POINT, 151, 33, 14, 15));
    return dialog;
}

// A check box at the left margin inside the Preferences group, 10 units tall, its width fitted to
// its text.
ControlTemplate CheckBox(int id, int y, int cx, const char* text) {
    return {id, ControlKind::CheckBox, 12, y, cx, 10, text, CS_TABSTOP};
}

// 198 by 147 units: check boxes at y 18, 30, 42 and 54 inside the Preferences group (y 6 to 67),
// then the input, the conversion and the result inside Conversions (y 78 to 140).
DialogTemplate PreferencesDialog() {
    // These fields align left, unlike the main dialog's numbers.
    constexpr unsigned kFieldStyle = CS_BORDER | CS_AUTOHSCROLL | CS_TABSTOP;
    // Enter speaks the result, as it speaks the answer in the main window; OK takes a click or Space.
    return {IDD_PREFERENCES,
            "Numivox Preferences and Conversions",
            "Arial",
            14,
            198,
            147,
            DS_CAPTION | DS_SYSMENU | DS_MINIMIZEBOX | DS_MODALFRAME,
            {
                {IDC_CONVERT_INPUT, ControlKind::Edit, 12, 91, 138, 12, "", kFieldStyle, "Number to convert"},
                {IDCANCEL, ControlKind::Button, 131, 122, 19, 12, "", CS_TABSTOP | CS_DEFPUSHBUTTON,
                 "Speak Result"},
                CheckBox(IDC_SHOW_BUTTONS, 18, 91, "Show Calculator Buttons"),
                CheckBox(IDC_SPEAK_ON_INPUT, 30, 64, "Speak on input"),
                CheckBox(IDC_ALWAYS_ON_TOP, 42, 112, "Always on top of other windows"),
                CheckBox(IDC_CLOSE_TO_TRAY, 54, 72, "Close to Tray Icon"),
                {IDOK, ControlKind::Button, 163, 120, 28, 20, "", CS_TABSTOP, "OK"},
                {IDC_CONVERSION, ControlKind::ComboBox, 12, 107, 138, 88, "", CS_VSCROLL | CS_TABSTOP,
                 "Conversion", std::vector<std::string>(kConversionNames.begin(), kConversionNames.end())},
                {IDC_STATIC, ControlKind::GroupBox, 7, 6, 184, 61, "Preferences", CS_NONE},
                {IDC_STATIC, ControlKind::GroupBox, 7, 78, 149, 62, "Conversions", CS_NONE},
                {IDC_CONVERT_RESULT, ControlKind::Edit, 12, 122, 115, 12, "", kFieldStyle | CS_READONLY,
                 "Converted value"},
            }};
}

// Like the main dialog's style but without DS_APPWINDOW, so these dialogs get no taskbar button.
constexpr unsigned kToolDialogStyle = DS_CAPTION | DS_SYSMENU | DS_MINIMIZEBOX | DS_MODALFRAME;

// The OK key of the history and help dialogs: an image, no text.
ControlTemplate OkKey(int x, int y) {
    // It is 28 by 20, larger than the main dialog's keys, and is named "OK" for screen readers.
    return {IDOK, ControlKind::Button, x, y, 28, 20, "", CS_TABSTOP, "OK"};
}

// The OK key at 186, 110 ends at 214, 130, leaving a margin of 7 against both the width of 221 and
// the height of 137.
DialogTemplate HistoryDialog() {
    return {IDD_HISTORY,
            "Numivox Question History",
            "Arial",
            14,
            221,
            137,
            kToolDialogStyle,
            {
                {IDC_HISTORY_LIST, ControlKind::ListBox, 7, 7, 172, 123, "", CS_BORDER | CS_TABSTOP,
                 "Question history"},
                OkKey(186, 110),
            }};
}

// The help view is made at run time, at a fixed place in pixels.
DialogTemplate HelpDialog() {
    // The OK key at 176, 160 ends at 204, 180, again 7 from the right and bottom edges.
    return {IDD_HELP, "Numivox Help", "Arial", 14, 211, 187, kToolDialogStyle, {OkKey(176, 160)}};
}

// The OK button is centred: (171 − 50) / 2 is 60.5, placed at 60. The icon control's text is
// IDI_MAIN's number written out.
DialogTemplate TrayNote() {
    return {
        IDD_HELP_MSG,
        "Numivox Help",
        "MS Sans Serif",
        8,
        171,
        106,
        DS_CAPTION | DS_SYSMENU | DS_MODALFRAME,
        {
            {IDOK, ControlKind::Button, 60, 85, 50, 14, "OK", CS_TABSTOP | CS_DEFPUSHBUTTON},
            {IDC_STATIC, ControlKind::Static, 7, 7, 120, 35,
             "Numivox will now close to the Windows System Tray, where it can be reactivated by clicking on "
             "the Numivox icon:",
             CS_NONE},
            {IDC_STATIC, ControlKind::Icon, 137, 18, 21, 20, std::to_string(IDI_MAIN), CS_NONE,
             "Numivox icon"},
            {IDC_STATIC, ControlKind::Static, 7, 53, 157, 21,
             "(See Preferences for options including whether to close to the System Tray).", CS_NONE},
        }};
}

// Yes and No share the bottom row with the check box; the version text starts empty and has a name
// of its own for screen readers.
DialogTemplate CheckVersionDialog() {
    return {
        IDD_CHECK_VERSION,
        "Newer Version Available",
        "MS Sans Serif",
        8,
        306,
        82,
        DS_CAPTION | DS_SYSMENU | DS_MODALFRAME,
        {
            {IDOK, ControlKind::Button, 7, 60, 50, 14, "Yes", CS_TABSTOP | CS_DEFPUSHBUTTON},
            {IDCANCEL, ControlKind::Button, 61, 60, 50, 14, "No", CS_TABSTOP},
            {IDC_STATIC, ControlKind::Static, 7, 7, 292, 18,
             "A newer version of Numivox is available from the Numivox Website.\nWould you like to download "
             "it?",
             CS_NONE},
            {IDC_DONT_ASK_AGAIN, ControlKind::CheckBox, 167, 63, 99, 10, "Please don't ask me again",
             CS_TABSTOP},
            {IDC_VERSION_TEXT, ControlKind::Static, 7, 28, 298, 26, "", CS_NONE, "About the newer version"},
        }};
}

// Built on the first call and never rebuilt; the array's size matches the six builders listed.
const std::array<DialogTemplate, 6>& Templates() {
    static const std::array<DialogTemplate, 6> templates{
        MainDialog(), PreferencesDialog(), HistoryDialog(), HelpDialog(), TrayNote(), CheckVersionDialog()};
    return templates;
}

}  // namespace

// A linear search by id; an unknown id gives nullptr.
const DialogTemplate* FindDialogTemplate(int id) { return FindById(Templates(), id); }
