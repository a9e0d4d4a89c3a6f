#include "app/NumivoxDlg.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "answer/Preferences.h"
#include "app/NumivoxApp.h"
#include "app/ScaleFactors.h"
#include "app/ScreenPlacement.h"
#include "framework/DataExchange.h"
#include "framework/NotificationRoute.h"
#include "framework/ProgramFolder.h"
#include "platform/FittingDpi.h"

double g_scaleX = 1.0;
double g_scaleY = 1.0;

namespace {

// The window's size at 96 dpi, Windows frame included; the short height leaves the keypad row outside.
constexpr int kWindowWidth = 711;
constexpr int kWindowHeight = 168;
constexpr int kShortWindowHeight = 118;
// The window's size at those scale factors, before its height is fitted to the keypad row.
Size ScaledWindowSize(const ScaleFactors& factors, bool showButtons) {
    return {static_cast<int>(kWindowWidth * factors.x),
            static_cast<int>((showButtons ? kWindowHeight : kShortWindowHeight) * factors.y)};
}

// Both coordinates at this value mean that no position is stored.
constexpr int kNoPosition = -999;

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
constexpr auto kNotificationRoutes = std::to_array<NotificationRoute<CNumivoxDlg>>({
    {IDC_CLEAR, BN_CLICKED, &CNumivoxDlg::OnClickedClear},
    {IDC_COPY_QUESTION, BN_CLICKED, &CNumivoxDlg::OnClickedCopyQuestion},
    {IDC_COPY_ANSWER, BN_CLICKED, &CNumivoxDlg::OnClickedCopyAnswer},
    {IDC_PASTE_QUESTION, BN_CLICKED, &CNumivoxDlg::OnClickedPasteQuestion},
    {IDC_QUESTION, EN_CHANGE, &CNumivoxDlg::OnChangeQuestion},
    {IDC_ANSWER, EN_CHANGE, &CNumivoxDlg::OnChangeAnswer},
    {IDC_SPEAK_QUESTION, BN_CLICKED, &CNumivoxDlg::OnClickedSpeakQuestion},
    {IDC_ANSWER, EN_SETFOCUS, &CNumivoxDlg::OnSetFocusAnswer},
    {IDC_PASTE_ANSWER, BN_CLICKED, &CNumivoxDlg::OnClickedPasteAnswer},
    {IDC_HISTORY, BN_CLICKED, &CNumivoxDlg::OnClickedHistory},
    {IDC_PREFERENCES, BN_CLICKED, &CNumivoxDlg::OnClickedPreferences},
    {IDC_HELP, BN_CLICKED, &CNumivoxDlg::OnClickedHelp},
    // A menu command comes with notification 0.
    {ID_TRAY_HELP, 0, &CNumivoxDlg::OnClickedHelp},
    {ID_TRAY_OPEN, 0, &CNumivoxDlg::OnTrayMenuOpen},
    {ID_TRAY_SHUTDOWN, 0, &CNumivoxDlg::OnTrayMenuShutdown},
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

}  // namespace

CNumivoxDlg::CNumivoxDlg(DialogContext context, MainDialogServices services)
    : DialogController(std::move(context), IDD_NUMIVOX_DIALOG), m_services(services) {}

void CNumivoxDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Control(IDC_KEY_STRIP, m_staticKeys);
    exchange.Control(IDC_ANSWER, m_editAnswer);
    IEdit* question = m_editQuestion.GetEdit();
    exchange.Control(IDC_QUESTION, question);
    if (question && !m_editQuestion.GetEdit()) m_editQuestion.Attach(*question);
    exchange.Control(IDC_EQUALS_LABEL, m_staticEquals);
    for (const KeySetup& key : kKeys) exchange.Control(key.control, this->*key.button);
    exchange.Text(IDC_QUESTION, m_strQuestion);
    exchange.MaxChars(m_strQuestion, kMaxChars);
    exchange.Text(IDC_ANSWER, m_strAnswer);
    exchange.MaxChars(m_strAnswer, kMaxChars);
}

bool CNumivoxDlg::OnInitDialog() {
    m_editQuestion.m_pOwner = this;
    m_menuTray = IDR_TRAY_MENU;
    m_services.tray.SetEvents(this);
    m_speech.emplace(g_strProgramFolder, m_services.clock, Host(), m_services.players, Context().messageBox);
    DialogController::OnInitDialog();
    const bool centre = ReadWindowPosition();
    const Dpi dpi = LayOutAtFittingDpi();
    const ScaleFactors factors = ComputeScaleFactors(dpi.x, dpi.y);
    g_scaleX = factors.x;
    g_scaleY = factors.y;
    Host().SetIcon(m_hIcon);
    for (const KeySetup& key : kKeys)
        (this->*key.button).LoadBitmaps(key.bitmap, key.frame.cx, key.frame.cy, kBitmapMaskColour);
    for (const KeySetup& key : kKeys) (this->*key.button).SetToolTip(key.tooltip, true);
    StretchKeyStrip();
    MoveOnePixelRight(IDC_HISTORY);
    MoveOnePixelRight(IDC_PREFERENCES);
    if (centre) Host().CenterWindow();
    ApplyPreferences();
    if (centre) KeepCentredWindowOnWorkArea();
    Host().SetTimer(TIMER_VISIBILITY, 1000);
    if (g_bInstallRun) {
        ShowNormally();
        Host().SetForegroundWindow();
        m_bShowTrayHelp = true;
    }
    return true;
}

// The display's dpi, or the largest below it at which the whole window, every control inside it, fits the
// work area of its screen (the stored position's, else the primary one); the window is laid out at it, and
// only here: the dialog factory fits the other windows. Between the scale steps the window may be too narrow
// for its controls, which follow the font; where the height cuts the keypad row, the window grows to its
// template's height at the most (see FitHeightToKeypadRow).
Dpi CNumivoxDlg::LayOutAtFittingDpi() {
    const Dpi drawing{m_services.display.LogPixelsX(), m_services.display.LogPixelsY()};
    const std::vector<Rect> workAreas = m_services.display.WorkAreas();
    if (workAreas.empty()) return drawing;
    const Rect& workArea = WorkAreaAt({m_nWindowX, m_nWindowY}, workAreas);
    const Dpi dpi = LargestFittingDpi(drawing, [&](Dpi candidate) {
        const Size scaled = ScaledWindowSize(ComputeScaleFactors(candidate.x, candidate.y), true);
        const Size laidOut = Host().TemplateWindowSize(candidate);
        return laidOut.cx <= scaled.cx && FitsWithin({scaled.cx, std::max(scaled.cy, laidOut.cy)}, workArea);
    });
    if (dpi != drawing) Host().LayOutAt(dpi);
    return dpi;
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

bool CNumivoxDlg::ReadWindowPosition() {
    const int y = m_services.profile.GetProfileInt("Window Position", "Y", kNoPosition);
    const int x = m_services.profile.GetProfileInt("Window Position", "X", kNoPosition);
    m_nWindowX = x;
    m_nWindowY = y;
    return x == kNoPosition && y == kNoPosition;
}

// Centred at its template's size, the window then grows from its corner; on a screen that it nearly fills it
// would reach beyond the work area's right or bottom edge, and moves back onto it.
void CNumivoxDlg::KeepCentredWindowOnWorkArea() {
    const std::vector<Rect> workAreas = m_services.display.WorkAreas();
    if (workAreas.empty()) return;
    const Rect window = Host().GetNormalRect();
    const Rect kept = MoveInto(window, workAreas.front());
    if (kept != window) Host().SetNormalRect(kept);
}

// The font's own metrics make the keypad row a few pixels taller at some dpi than the scaled height allows
// for. Where the client area's bottom edge would cut through a control, the full window grows just enough to
// show every control, the strip behind the keys included, and the short one ends above the keys (the empty
// strip shows nothing).
int CNumivoxDlg::FitHeightToKeypadRow(int height, bool showButtons) {
    const int frame = Host().GetNormalRect().Height() - Host().GetClientRect().Height();
    const int clientBottom = height - frame;
    int fitted = clientBottom;
    auto fit = [&](const IControl* control) {
        if (!control) return;
        const Rect placement = control->GetPlacement();
        if (placement.top >= clientBottom || placement.bottom <= clientBottom) return;
        fitted = showButtons ? std::max(fitted, placement.bottom) : std::min(fitted, placement.top);
    };
    if (showButtons) fit(m_staticKeys);
    for (int id = IDC_DIGIT1; id <= IDC_POINT; ++id) fit(Host().Control(id));
    return frame + fitted;
}

void CNumivoxDlg::ApplyPreferences() {
    IProfile& profile = m_services.profile;
    const bool showButtons = ReadPreference(profile, kShowCalculatorButtons) == 1;
    const Size scaled = ScaledWindowSize({g_scaleX, g_scaleY}, showButtons);
    const Size size{scaled.cx, FitHeightToKeypadRow(scaled.cy, showButtons)};
    const Rect placed = PlaceOnScreen({m_nWindowX, m_nWindowY}, size, m_services.display.WorkAreas());
    m_placedCorner = Point{placed.left, placed.top};
    Host().SetNormalRect(placed);

    const int oldCloseToTray = m_bCloseToTray;
    m_bSpeakOnInput = ReadPreference(profile, kSpeakOnInput);
    m_bCloseToTray = ReadPreference(profile, kCloseToTrayIcon);
    if (m_bCloseToTray != 0 && oldCloseToTray == 0)
        AddTrayIcon();
    else if (m_bCloseToTray == 0 && oldCloseToTray != 0)
        RemoveTrayIcon();

    Host().SetTopmost(ReadPreference(profile, kAlwaysOnTop) == 1);
}

void CNumivoxDlg::OnCommand(int id, unsigned notification) {
    if (const Handler handler = KeypadHandler(id, notification)) {
        (this->*handler)();
        return;
    }
    if (RouteNotification(*this, kNotificationRoutes, id, notification)) return;
    DialogController::OnCommand(id, notification);
}
