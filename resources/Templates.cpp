#include <array>

#include "platform/IDialogHost.h"
#include "resources/DialogTemplate.h"
#include "resources/FindById.h"
#include "resources/ResourceIds.h"

namespace {

constexpr unsigned kEditStyle = CS_BORDER | CS_RIGHT | CS_AUTOHSCROLL | CS_TABSTOP;

ControlTemplate Key(int id, int x, int y, int cx, int cy) {
    return {id, ControlKind::Button, x, y, cx, cy, "", CS_TABSTOP};
}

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
                              {IDC_QUESTION, ControlKind::Edit, 32, 2, 157, 12, "", kEditStyle},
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
                              {IDC_ANSWER, ControlKind::Edit, 32, 17, 157, 12, "", kEditStyle},
                              {IDC_EQUALS_LABEL, ControlKind::Static, 23, 19, 8, 8, "=", CS_NONE},
                          }};
    for (int id = IDC_DIGIT1; id <= IDC_DIGIT0; ++id)
        dialog.controls.push_back(Key(id, 1 + 15 * (id - IDC_DIGIT1), 33, 14, 15));
    for (int id = IDC_OPEN_BRACKET; id <= IDC_DIVIDE; ++id)
        dialog.controls.push_back(Key(id, 166 + 15 * (id - IDC_OPEN_BRACKET), 33, 14, 15));
    dialog.controls.push_back(Key(IDC_POINT, 151, 33, 14, 15));
    return dialog;
}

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

const std::array<DialogTemplate, 2>& Templates() {
    static const std::array<DialogTemplate, 2> templates{MainDialog(), CheckVersionDialog()};
    return templates;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) { return FindById(Templates(), id); }
