#include "app/NumivoxDlg.h"

#include <array>
#include <utility>

#include "app/AnswerFormat.h"
#include "app/CharacterFilter.h"
#include "app/DataExchange.h"
#include "app/History.h"
#include "app/NumivoxApp.h"
#include "app/QuestionFilter.h"
#include "app/ScaleFactors.h"
#include "app/ScreenPlacement.h"
#include "speech/SoundTokens.h"

double g_scaleX = 1.0;
double g_scaleY = 1.0;

namespace {

// The window's size at 96 dpi, Windows frame included; the short height leaves the keypad row outside.
constexpr int kWindowWidth = 711;
constexpr int kWindowHeight = 168;
constexpr int kShortWindowHeight = 118;
// Both coordinates at this value mean that no position is stored.
constexpr int kNoPosition = -999;

constexpr unsigned kTrayIconId = 632;
constexpr char kTrayTip[] = "Numivox (Press left mouse button)";
constexpr int kTrayAttempts = 40;
constexpr unsigned kTrayAttemptPauseMs = 100;

constexpr Colour kMaskColour{212, 208, 200};

struct KeySetup {
    CRolloverButton CNumivoxDlg::*button;
    int control;
    unsigned bitmap;
    Size frame;
    const char* tooltip;
};

constexpr Size kKey{40, 40};
constexpr Size kWideKey{50, 30};

// In the order in which the keys get their bitmaps and then their tooltips.
constexpr std::array<KeySetup, 27> kKeys = {{
    {&CNumivoxDlg::m_btn0, IDC_DIGIT0, IDB_DIGIT0, kKey, "Zero"},
    {&CNumivoxDlg::m_btn1, IDC_DIGIT1, IDB_DIGIT0 + 1, kKey, "One"},
    {&CNumivoxDlg::m_btn2, IDC_DIGIT1 + 1, IDB_DIGIT0 + 2, kKey, "Two"},
    {&CNumivoxDlg::m_btn3, IDC_DIGIT1 + 2, IDB_DIGIT0 + 3, kKey, "Three"},
    {&CNumivoxDlg::m_btn4, IDC_DIGIT1 + 3, IDB_DIGIT0 + 4, kKey, "Four"},
    {&CNumivoxDlg::m_btn5, IDC_DIGIT1 + 4, IDB_DIGIT0 + 5, kKey, "Five"},
    {&CNumivoxDlg::m_btn6, IDC_DIGIT1 + 5, IDB_DIGIT0 + 6, kKey, "Six"},
    {&CNumivoxDlg::m_btn7, IDC_DIGIT1 + 6, IDB_DIGIT0 + 7, kKey, "Seven"},
    {&CNumivoxDlg::m_btn8, IDC_DIGIT1 + 7, IDB_DIGIT0 + 8, kKey, "Eight"},
    {&CNumivoxDlg::m_btn9, IDC_DIGIT9, IDB_DIGIT0 + 9, kKey, "Nine"},
    {&CNumivoxDlg::m_btnPoint, IDC_POINT, IDB_POINT, kKey, "Decimal Point"},
    {&CNumivoxDlg::m_btnOpenBracket, IDC_OPEN_BRACKET, IDB_OPEN_BRACKET, kKey, "Open Bracket"},
    {&CNumivoxDlg::m_btnCloseBracket, IDC_CLOSE_BRACKET, IDB_CLOSE_BRACKET, kKey, "Close Bracket"},
    {&CNumivoxDlg::m_btnPlus, IDC_PLUS, IDB_PLUS, kKey, "Plus"},
    {&CNumivoxDlg::m_btnMinus, IDC_MINUS, IDB_MINUS, kKey, "Minus"},
    {&CNumivoxDlg::m_btnMultiply, IDC_MULTIPLY, IDB_MULTIPLY, kKey, "Multiply"},
    {&CNumivoxDlg::m_btnDivide, IDC_DIVIDE, IDB_DIVIDE, kKey, "Divide"},
    {&CNumivoxDlg::m_btnHelp, IDC_HELP, IDB_HELP, kKey, "Help"},
    {&CNumivoxDlg::m_btnClear, IDC_CLEAR, IDB_CLEAR, kKey, "Clear"},
    {&CNumivoxDlg::m_btnPasteQuestion, IDC_PASTE_QUESTION, IDB_PASTE_QUESTION, kKey, "Paste into Question"},
    {&CNumivoxDlg::m_btnCopyQuestion, IDC_COPY_QUESTION, IDB_COPY_QUESTION, kKey, "Copy Question"},
    {&CNumivoxDlg::m_btnCopyAnswer, IDC_COPY_ANSWER, IDB_COPY_ANSWER, kKey, "Copy Answer"},
    {&CNumivoxDlg::m_btnSpeakQuestion, IDC_SPEAK_QUESTION, IDB_SPEAK_QUESTION, kWideKey, "Speak Question"},
    {&CNumivoxDlg::m_btnEquals, IDOK, IDB_SPEAK_ANSWER, kWideKey, "Speak Answer"},
    {&CNumivoxDlg::m_btnHistory, IDC_HISTORY, IDB_HISTORY, kKey, "Question History"},
    {&CNumivoxDlg::m_btnPreferences, IDC_PREFERENCES, IDB_PREFERENCES, kKey, "Preferences and Conversions"},
    {&CNumivoxDlg::m_btnPasteAnswer, IDC_PASTE_ANSWER, IDB_PASTE_ANSWER, kKey,
     "Paste Answer into Question (press SPACE)"},
}};

using Handler = void (CNumivoxDlg::*)();

// The controls' notifications that the main window handles; IDOK and IDCANCEL go the usual way.
struct NotificationRoute {
    int control;
    unsigned notification;
    Handler handler;
};

constexpr auto kNotificationRoutes = std::to_array<NotificationRoute>({
    {IDC_CLEAR, BN_CLICKED, &CNumivoxDlg::OnClickedClear},
    {IDC_COPY_QUESTION, BN_CLICKED, &CNumivoxDlg::OnClickedCopyQuestion},
    {IDC_COPY_ANSWER, BN_CLICKED, &CNumivoxDlg::OnClickedCopyAnswer},
    {IDC_PASTE_QUESTION, BN_CLICKED, &CNumivoxDlg::OnClickedPasteQuestion},
    {IDC_QUESTION, EN_CHANGE, &CNumivoxDlg::OnChangeQuestion},
    {IDC_ANSWER, EN_CHANGE, &CNumivoxDlg::OnChangeAnswer},
    {IDC_SPEAK_QUESTION, BN_CLICKED, &CNumivoxDlg::OnClickedSpeakQuestion},
    {IDC_ANSWER, EN_SETFOCUS, &CNumivoxDlg::OnSetFocusAnswer},
    {IDC_PASTE_ANSWER, BN_CLICKED, &CNumivoxDlg::OnClickedPasteAnswer},
});

// The keypad's clicks, and the double clicks of the keys that take them.
struct KeypadRoute {
    int control;
    Handler clicked;
    Handler doubleClicked;
};

constexpr auto kKeypadRoutes = std::to_array<KeypadRoute>({
    {IDC_DIGIT0, &CNumivoxDlg::OnClickedDigit0, &CNumivoxDlg::OnDoubleClickedDigit0},
    {IDC_DIGIT1, &CNumivoxDlg::OnClickedDigit1, &CNumivoxDlg::OnDoubleClickedDigit1},
    {IDC_DIGIT1 + 1, &CNumivoxDlg::OnClickedDigit2, &CNumivoxDlg::OnDoubleClickedDigit2},
    {IDC_DIGIT1 + 2, &CNumivoxDlg::OnClickedDigit3, &CNumivoxDlg::OnDoubleClickedDigit3},
    {IDC_DIGIT1 + 3, &CNumivoxDlg::OnClickedDigit4, &CNumivoxDlg::OnDoubleClickedDigit4},
    {IDC_DIGIT1 + 4, &CNumivoxDlg::OnClickedDigit5, &CNumivoxDlg::OnDoubleClickedDigit5},
    {IDC_DIGIT1 + 5, &CNumivoxDlg::OnClickedDigit6, &CNumivoxDlg::OnDoubleClickedDigit6},
    {IDC_DIGIT1 + 6, &CNumivoxDlg::OnClickedDigit7, &CNumivoxDlg::OnDoubleClickedDigit7},
    {IDC_DIGIT1 + 7, &CNumivoxDlg::OnClickedDigit8, &CNumivoxDlg::OnDoubleClickedDigit8},
    {IDC_DIGIT9, &CNumivoxDlg::OnClickedDigit9, &CNumivoxDlg::OnDoubleClickedDigit9},
    {IDC_POINT, &CNumivoxDlg::OnClickedPoint, nullptr},
    {IDC_OPEN_BRACKET, &CNumivoxDlg::OnClickedOpenBracket, &CNumivoxDlg::OnDoubleClickedOpenBracket},
    {IDC_CLOSE_BRACKET, &CNumivoxDlg::OnClickedCloseBracket, &CNumivoxDlg::OnDoubleClickedCloseBracket},
    {IDC_PLUS, &CNumivoxDlg::OnClickedPlus, nullptr},
    {IDC_MINUS, &CNumivoxDlg::OnClickedMinus, nullptr},
    {IDC_MULTIPLY, &CNumivoxDlg::OnClickedMultiply, nullptr},
    {IDC_DIVIDE, &CNumivoxDlg::OnClickedDivide, nullptr},
});

// The handler of a keypad key's notification, or nullptr.
Handler KeypadHandler(int control, unsigned notification) {
    for (const KeypadRoute& route : kKeypadRoutes) {
        if (route.control != control) continue;
        if (notification == BN_CLICKED) return route.clicked;
        if (notification == BN_DOUBLECLICKED) return route.doubleClicked;
    }
    return nullptr;
}

// The question shows 'x' for the '*' that the evaluator reads. Without a branch: on a long question a
// conditional store costs several microseconds per keystroke.
void ShowMultiplicationSigns(std::string& question) {
    for (char& c : question) c = c == '*' ? 'x' : c;
}

}  // namespace

CNumivoxDlg::CNumivoxDlg(DialogContext context, MainDialogServices services)
    : DialogController(std::move(context), IDD_NUMIVOX_DIALOG), m_services(services) {}

void CNumivoxDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Control(IDC_KEY_STRIP, m_staticKeys);
    exchange.Control(IDC_ANSWER, m_editAnswer);
    exchange.Control(IDC_QUESTION, m_editQuestion);
    exchange.Control(IDC_EQUALS_LABEL, m_staticEquals);
    for (const KeySetup& key : kKeys) exchange.Control(key.control, this->*key.button);
    exchange.Text(IDC_QUESTION, m_strQuestion);
    exchange.MaxChars(m_strQuestion, kMaxChars);
    exchange.Text(IDC_ANSWER, m_strAnswer);
    exchange.MaxChars(m_strAnswer, kMaxChars);
}

bool CNumivoxDlg::OnInitDialog() {
    m_speech.emplace(g_strProgramFolder, m_services.clock, Host(), m_services.players, Context().messageBox);
    DialogController::OnInitDialog();
    const ScaleFactors factors =
        ComputeScaleFactors(m_services.display.LogPixelsX(), m_services.display.LogPixelsY());
    g_scaleX = factors.x;
    g_scaleY = factors.y;
    Host().SetIcon(m_hIcon);
    for (const KeySetup& key : kKeys)
        (this->*key.button).LoadBitmaps(key.bitmap, key.frame.cx, key.frame.cy, kMaskColour);
    for (const KeySetup& key : kKeys) (this->*key.button).SetToolTip(key.tooltip, true);
    StretchKeyStrip();
    MoveOnePixelRight(IDC_HISTORY);
    MoveOnePixelRight(IDC_PREFERENCES);
    PlaceWindowFromProfile();
    ApplyPreferences();
    Host().SetTimer(TIMER_VISIBILITY, 1000);
    if (g_bInstallRun) {
        m_bShown = true;
        Host().ShowWindow(SW_SHOWNORMAL);
        Host().SetForegroundWindow();
        m_bShowTrayHelp = true;
    }
    return true;
}

// The strip behind the keypad row becomes as wide as the window.
void CNumivoxDlg::StretchKeyStrip() {
    if (!m_staticKeys) return;
    Rect strip = m_staticKeys->GetPlacement();
    strip.right = strip.left + static_cast<int>(kWindowWidth * g_scaleX);
    m_staticKeys->SetPlacement(strip);
}

void CNumivoxDlg::MoveOnePixelRight(int controlId) {
    IControl* control = Host().Control(controlId);
    if (!control) return;
    Rect rect = control->GetPlacement();
    ++rect.left;
    ++rect.right;
    control->SetPlacement(rect);
}

void CNumivoxDlg::PlaceWindowFromProfile() {
    const int y = m_services.profile.GetProfileInt("Window Position", "Y", kNoPosition);
    const int x = m_services.profile.GetProfileInt("Window Position", "X", kNoPosition);
    m_nWindowX = x;
    m_nWindowY = y;
    if (x == kNoPosition && y == kNoPosition) Host().CenterWindow();
}

void CNumivoxDlg::ApplyPreferences() {
    IProfile& profile = m_services.profile;
    const bool showButtons = profile.GetProfileInt("Preferences", "Show Calculator Buttons", 1) == 1;
    const int width = static_cast<int>(kWindowWidth * g_scaleX);
    const int height = static_cast<int>((showButtons ? kWindowHeight : kShortWindowHeight) * g_scaleY);
    const Rect window{m_nWindowX, m_nWindowY, m_nWindowX + width, m_nWindowY + height};
    Host().SetNormalRect(KeepOnScreen(window, m_services.display.WorkAreas()));

    const int oldCloseToTray = m_bCloseToTray;
    m_bSpeakOnInput = profile.GetProfileInt("Preferences", "Speak On Input", 0);
    m_bCloseToTray = profile.GetProfileInt("Preferences", "Close To Tray Icon", 1);
    if (m_bCloseToTray != 0 && oldCloseToTray == 0)
        AddTrayIcon();
    else if (m_bCloseToTray == 0 && oldCloseToTray != 0)
        m_services.tray.Remove();

    Host().SetTopmost(profile.GetProfileInt("Preferences", "Always On Top", 1) == 1);
}

bool CNumivoxDlg::AddTrayIcon() {
    m_nid = {kTrayIconId, IDI_TRAY, kTrayTip};
    bool added = false;
    for (int attempt = 0; attempt < kTrayAttempts && !added; ++attempt) {
        added = m_services.tray.Add(m_nid.icon, m_nid.tip);
        m_services.sleeper.Sleep(kTrayAttemptPauseMs);
    }
    return added;
}

// The first show reads the tray preference again and, with it on, adds the tray icon.
void CNumivoxDlg::OnWindowPosChanging(WindowPosChange& change) {
    if (!change.showWindow || !m_bFirstShowPending) return;
    m_bFirstShowPending = false;
    m_bCloseToTray = m_services.profile.GetProfileInt("Preferences", "Close To Tray Icon", 1);
    if (m_bCloseToTray != 0) AddTrayIcon();
}

// The window's position follows every move; a minimised window keeps its restored position.
void CNumivoxDlg::OnMove() {
    const Rect window = Host().GetNormalRect();
    m_nWindowX = window.left;
    m_nWindowY = window.top;
}

void CNumivoxDlg::OnClose() {
    m_services.tray.Remove();
    EndDialog(IDCANCEL);
}

void CNumivoxDlg::OnCancel() {}

void CNumivoxDlg::OnCommand(int id, unsigned notification) {
    if (const Handler handler = KeypadHandler(id, notification)) {
        (this->*handler)();
        return;
    }
    for (const NotificationRoute& route : kNotificationRoutes) {
        if (route.control == id && route.notification == notification) {
            (this->*route.handler)();
            return;
        }
    }
    DialogController::OnCommand(id, notification);
}

void CNumivoxDlg::ComputeAnswer(bool bInserted) {
    IEdit::Selection selection = m_editQuestion->GetSel();
    if (bInserted) {
        UpdateData(false);
        UpdateData(true);
        m_editQuestion->SetSel(selection.start + 1, selection.start + 1);
        m_editQuestion->ScrollCaret();
        selection = m_editQuestion->GetSel();
    } else {
        UpdateData(true);
    }
    FilterQuestion(m_strQuestion, selection.start, selection.end);
    double value = 0.0;
    const int code = m_services.evaluate(m_strQuestion, &value);
    m_strAnswer = m_strQuestion.empty() ? "0" : FormatAnswer(code, value);
    ShowMultiplicationSigns(m_strQuestion);
    UpdateData(false);
    m_editQuestion->SetSel(selection.start, selection.end);
    m_editQuestion->ScrollCaret();
}

void CNumivoxDlg::InsertAtCaret(std::string text) {
    m_editQuestion->SetFocus();
    const IEdit::Selection selection = m_editQuestion->GetSel();
    if (!text.empty()) {
        m_strQuestion = m_strQuestion.substr(0, CharactersUpTo(selection.start, m_strQuestion)) + text +
                        m_strQuestion.substr(CharactersUpTo(selection.end, m_strQuestion));
    }
    ComputeAnswer(true);
}

void CNumivoxDlg::OnChangeQuestion() { ComputeAnswer(false); }

void CNumivoxDlg::OnChangeAnswer() {
    UpdateData(false);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnSetFocusAnswer() { m_editQuestion->SetFocus(); }

void CNumivoxDlg::PressKey(const char* text, int keySound) {
    InsertAtCaret(text);
    SpeakIfEnabled(keySound);
}

void CNumivoxDlg::OnClickedDigit0() { PressKey("0", SOUND_0_STOP); }
void CNumivoxDlg::OnClickedDigit1() { PressKey("1", SOUND_1_STOP); }
void CNumivoxDlg::OnClickedDigit2() { PressKey("2", SOUND_2_STOP); }
void CNumivoxDlg::OnClickedDigit3() { PressKey("3", SOUND_3_STOP); }
void CNumivoxDlg::OnClickedDigit4() { PressKey("4", SOUND_4_STOP); }
void CNumivoxDlg::OnClickedDigit5() { PressKey("5", SOUND_5_STOP); }
void CNumivoxDlg::OnClickedDigit6() { PressKey("6", SOUND_6_STOP); }
void CNumivoxDlg::OnClickedDigit7() { PressKey("7", SOUND_7_STOP); }
void CNumivoxDlg::OnClickedDigit8() { PressKey("8", SOUND_8_STOP); }
void CNumivoxDlg::OnClickedDigit9() { PressKey("9", SOUND_9_STOP); }
void CNumivoxDlg::OnClickedPoint() { PressKey(".", SOUND_POINT); }
void CNumivoxDlg::OnClickedOpenBracket() { PressKey("(", SOUND_OPEN_BRACKET); }
void CNumivoxDlg::OnClickedCloseBracket() { PressKey(")", SOUND_CLOSE_BRACKET); }
void CNumivoxDlg::OnClickedPlus() { PressKey("+", SOUND_PLUS); }
void CNumivoxDlg::OnClickedMinus() { PressKey("-", SOUND_MINUS); }
void CNumivoxDlg::OnClickedMultiply() { PressKey("x", SOUND_MULTIPLY); }
void CNumivoxDlg::OnClickedDivide() { PressKey("/", SOUND_DIVIDE); }

void CNumivoxDlg::OnDoubleClickedDigit0() { OnClickedDigit0(); }
void CNumivoxDlg::OnDoubleClickedDigit1() { OnClickedDigit1(); }
void CNumivoxDlg::OnDoubleClickedDigit2() { OnClickedDigit2(); }
void CNumivoxDlg::OnDoubleClickedDigit3() { OnClickedDigit3(); }
void CNumivoxDlg::OnDoubleClickedDigit4() { OnClickedDigit4(); }
void CNumivoxDlg::OnDoubleClickedDigit5() { OnClickedDigit5(); }
void CNumivoxDlg::OnDoubleClickedDigit6() { OnClickedDigit6(); }
void CNumivoxDlg::OnDoubleClickedDigit7() { OnClickedDigit7(); }
void CNumivoxDlg::OnDoubleClickedDigit8() { OnClickedDigit8(); }
void CNumivoxDlg::OnDoubleClickedDigit9() { OnClickedDigit9(); }
void CNumivoxDlg::OnDoubleClickedOpenBracket() { OnClickedOpenBracket(); }
void CNumivoxDlg::OnDoubleClickedCloseBracket() { OnClickedCloseBracket(); }

// Clearing writes the fields directly: nothing is computed.
void CNumivoxDlg::OnClickedClear() {
    m_strQuestion.clear();
    m_strAnswer = "0";
    UpdateData(false);
    m_editQuestion->SetFocus();
    SpeakIfEnabled(SOUND_CLEAR);
}

void CNumivoxDlg::OnClickedCopyQuestion() {
    SpeakIfEnabled(SOUND_COPY_Q);
    CopyWholeField(*m_editQuestion, m_strQuestion);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedCopyAnswer() {
    SpeakIfEnabled(SOUND_COPY_A);
    CopyWholeField(*m_editAnswer, m_strAnswer);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::CopyWholeField(IEdit& field, const std::string& text) {
    const IEdit::Selection kept = field.GetSel();
    field.SetSel(0, static_cast<int>(text.size()));
    field.ScrollCaret();
    field.Copy();
    field.SetSel(kept.start, kept.end);
    field.ScrollCaret();
}

// The field's paste raises the change that filters the question and computes the answer.
void CNumivoxDlg::OnClickedPasteQuestion() {
    SpeakIfEnabled(SOUND_PASTE_TO_Q);
    m_editQuestion->Paste();
    PutCaretAtEndOfQuestion();
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnClickedPasteAnswer() {
    SpeakIfEnabled(SOUND_PASTE_A_TO_Q);
    m_strQuestion = m_strAnswer;
    UpdateData(false);
    PutCaretAtEndOfQuestion();
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::PutCaretAtEndOfQuestion() {
    const int end = static_cast<int>(m_strQuestion.size());
    m_editQuestion->SetSel(end, end);
    m_editQuestion->ScrollCaret();
}

void CNumivoxDlg::OnClickedSpeakQuestion() {
    Speak(m_strQuestion);
    m_editQuestion->SetFocus();
}

void CNumivoxDlg::OnOK() {
    Speak("=" + m_strAnswer);
    m_editQuestion->SetFocus();
    m_editQuestion->SetSel(0, static_cast<int>(m_strQuestion.size()));
    m_editQuestion->ScrollCaret();
    if (!m_strQuestion.empty() && m_strAnswer != "0")
        AppendQuestionToHistory(m_services.profile, m_strQuestion);
}

void CNumivoxDlg::Speak(std::string text) { m_speech->Speak(std::move(text)); }

int CNumivoxDlg::NextSpeechToken() { return m_speech->NextSpeechToken(); }

void CNumivoxDlg::PlaySoundToken(int token, bool bContinue) { m_speech->PlaySoundToken(token, bContinue); }

void CNumivoxDlg::SpeakIfEnabled(int token) { m_speech->SpeakIfEnabled(token, m_bSpeakOnInput != 0); }

void CNumivoxDlg::OnTimer(unsigned id) {
    if (id != TIMER_VISIBILITY) m_speech->SpeechTick();
}
