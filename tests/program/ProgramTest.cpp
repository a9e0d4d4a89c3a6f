#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "answer/History.h"
#include "platform/IMessageBox.h"
#include "platform/linux/IniProfile.h"
#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "tests/program/ProgramSession.h"
#include "tests/program/SilentServer.h"
#include "tests/program/UpdateServerStandIn.h"

namespace {

using namespace std::chrono_literals;
using namespace x11harness;
namespace fs = std::filesystem;

class ProgramTest : public testing::Test, protected ProgramSession {
protected:
    explicit ProgramTest(const std::string& screen = kDefaultScreen) : ProgramSession(screen) {
        fs::create_directories(NUMIVOX_ARTIFACTS);
    }

    std::unique_ptr<Process> Start(std::vector<std::string> arguments = {},
                                   const std::string& program = NUMIVOX_PROGRAM) {
        return ProgramSession::Start(program, std::move(arguments));
    }

    // A copy of the program in a folder of its own, with the real clips and the given help pages beside it.
    std::string ProgramWithHelp(const std::map<std::string, std::string>& pages) {
        const fs::path program = ProgramCopy(NUMIVOX_PROGRAM);
        fs::create_directories(program.parent_path() / "Help");
        fs::create_directory_symlink(fs::path(NUMIVOX_PROGRAM).parent_path() / "Sound",
                                     program.parent_path() / "Sound");
        for (const auto& [name, text] : pages) std::ofstream(program.parent_path() / "Help" / name) << text;
        return program.string();
    }

    // A copy of the program in a folder of its own, with its sound module and all of its clips but one beside
    // it.
    std::string ProgramWithoutClip(const std::string& clip) {
        const fs::path program = ProgramCopy(NUMIVOX_PROGRAM);
        const fs::path built = fs::path(NUMIVOX_PROGRAM).parent_path(), folder = program.parent_path();
        fs::create_symlink(built / "numivox-sound.so", folder / "numivox-sound.so");
        fs::create_directory_symlink(built / "Help", folder / "Help");
        fs::create_directories(folder / "Sound");
        for (const fs::directory_entry& file : fs::directory_iterator(built / "Sound"))
            if (file.path().filename() != clip)
                fs::create_symlink(file.path(), folder / "Sound" / file.path().filename());
        return program.string();
    }

    // Version checks go through the desktop's proxy setting to this server, whatever the update host.
    void CheckThrough(const SilentServer& proxy) {
        SetVariable("https_proxy", proxy.Url());
        SetVariable("no_proxy", "");
        SetVariable("NO_PROXY", "");
    }

    // Keeps a picture of the whole screen among the build's artifacts; a picture left by an earlier run must
    // not pass for this one's.
    void Screenshot(const std::string& name) {
        const fs::path file = fs::path(NUMIVOX_ARTIFACTS) / name;
        fs::remove(file);
        Process import({"/usr/bin/import", "-display", Display(), "-window", "root", file.string()});
        ASSERT_TRUE(import.WaitForExit(kPatience)) << "import did not end";
        ASSERT_EQ(import.ExitCode(), 0) << "import could not capture the screen";
        ASSERT_TRUE(fs::exists(file));
        EXPECT_GT(fs::file_size(file), 0u);
    }

    // Clicks at a point of a window's client area.
    void ClickAt(const Window& window, int x, int y) {
        Xdotool({"mousemove", "--window", std::to_string(window.id), std::to_string(x), std::to_string(y),
                 "click", "1"});
    }

    void StoreHistoryEntry(int slot, const std::string& question) {
        Profile().WriteProfileString(HISTORY_SECTION, HistoryEntryKey(slot), question);
    }

    std::optional<Window> TrayMenu() {
        for (const Window& window : X().Windows())
            if (window.mapped && window.className == "numivox" && window.name != "Numivox" &&
                !window.tooltip && window.width > 32)
                return window;
        return std::nullopt;
    }
    // The program started with a default profile beside a tray.
    struct TrayRun {
        std::unique_ptr<Process> tray;
        std::unique_ptr<Process> program;
        std::optional<Window> icon;
    };
    TrayRun StartInTheTray() {
        TrayRun run{StartTray(), Start(), std::nullopt};
        run.icon = WaitForTrayIcon();
        return run;
    }
    // A right click on the icon; a click that comes while an earlier menu is still closing may be lost.
    bool OpenTrayMenu(const Window& icon) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            Click(icon, 3);
            if (WaitUntil([&] { return TrayMenu().has_value(); }, 3s)) return true;
        }
        return false;
    }
    // Opens the tray menu and chooses its item at that position (separators left out), by the keyboard.
    void ChooseFromTrayMenu(const Window& icon, int item) {
        ASSERT_TRUE(OpenTrayMenu(icon));
        std::vector<std::string> keys{"key", "--delay", "100"};
        for (int i = 0; i < item; ++i) keys.push_back("Down");
        keys.push_back("Return");
        Xdotool(keys);
    }
    // Clicks the middle of a control of a window, which is laid out at 96 dpi from its template with the
    // dialog font's base units of 11 x 22.
    void ClickControl(const Window& window, int id, int templateId = IDD_NUMIVOX_DIALOG) {
        for (const ControlTemplate& control : FindDialogTemplate(templateId)->controls) {
            if (control.id != id) continue;
            const int x = (control.x + control.cx / 2) * 11 / 4, y = (control.y + control.cy / 2) * 22 / 8;
            Xdotool({"mousemove", "--window", std::to_string(window.id), std::to_string(x), std::to_string(y),
                     "click", "1"});
            return;
        }
        FAIL() << "no control " << id;
    }

    void PressKey(const Window& window, const std::string& key) {
        Xdotool({"windowfocus", std::to_string(window.id)});
        Xdotool({"key", key});
    }

    // The clipboard's text as another program reads it; empty while nobody offers one.
    std::string ClipboardText() const {
        return Output("DISPLAY=" + Display() + " xclip -o -selection clipboard 2>/dev/null");
    }
    testing::AssertionResult ClipboardBecomes(const std::string& expected) const {
        if (WaitUntil([&] { return ClipboardText() == expected; }, kPatience))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the clipboard holds \"" << ClipboardText() << '"';
    }

    // The line of text a window shows, as OCR reads it from an enlarged picture of the window, kept among the
    // artifacts.
    std::string ShownText(const Window& window, const std::string& name) {
        const fs::path file = fs::path(NUMIVOX_ARTIFACTS) / name;
        fs::remove(file);
        Process import({"/usr/bin/import", "-display", Display(), "-window", std::to_string(window.id),
                        "-resize", "300%", file.string()});
        if (!import.WaitForExit(kPatience) || import.ExitCode() != 0) return "(no picture)";
        std::string text = Output("tesseract " + file.string() + " - --psm 7 2>/dev/null");
        text.erase(text.find_last_not_of(" \n\f") + 1);
        return text;
    }

    // Waits until the window manager stacks upper above lower.
    testing::AssertionResult ComesAbove(const Window& upper, const Window& lower) {
        const auto above = [&] {
            const std::vector<xcb_window_t> stack = X().ClientsBottomToTop();
            const auto upperAt = std::find(stack.begin(), stack.end(), upper.id);
            return upperAt != stack.end() && std::find(stack.begin(), upperAt, lower.id) != upperAt;
        };
        if (WaitUntil(above, kPatience)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << '"' << upper.name << "\" is not above \"" << lower.name << '"';
    }
    // Whether the window manager manages a window of that name, shown or minimised.
    bool Managed(const std::string& name) {
        const std::vector<xcb_window_t> clients = X().ClientsBottomToTop();
        for (const Window& window : X().Windows())
            if (window.name == name && std::find(clients.begin(), clients.end(), window.id) != clients.end())
                return true;
        return false;
    }
    // The calculator once it is shown and the window manager keeps it above ordinary windows; none before.
    std::optional<Window> WaitForTheCalculatorOnTop() {
        const auto calculator = WaitForShownWindow("Numivox");
        const auto onTop = [&] { return X().HasState(calculator->id, "_NET_WM_STATE_ABOVE"); };
        return calculator && WaitUntil(onTop, kPatience) ? calculator : std::nullopt;
    }

    std::string StoredPreference(const std::string& key) const { return Stored("Preferences", key); }

    std::string HistoryEntry(int slot) const { return Stored(HISTORY_SECTION, HistoryEntryKey(slot)); }

private:
    static std::string Output(const std::string& command) {
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
            pclose(pipe);
        }
        return text;
    }
};

// Without a notification area the program shows and closes as an ordinary window, whatever the preference.
class WithoutATray : public ProgramTest, public testing::WithParamInterface<std::optional<int>> {};

TEST_P(WithoutATray, TheWindowShowsAtItsSizeAndStaysAndClosingItEndsTheProgram) {
    if (GetParam()) StorePreference("Close To Tray Icon", *GetParam());
    auto program = Start();

    const auto window = WaitForShownWindow("Numivox");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width, 704);
    EXPECT_EQ(window->height, 135);
    // Past the first tick of the visibility timer, which hides a window that lives in the tray.
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(X().ShownWindowNamed("Numivox"));
    Screenshot(GetParam() ? "numivox-window.png" : "numivox-window-no-tray.png");

    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

INSTANTIATE_TEST_SUITE_P(Preference, WithoutATray,
                         testing::Values(std::optional<int>{}, std::optional<int>{0}),
                         [](const testing::TestParamInfo<std::optional<int>>& info) {
                             return info.param ? "TrayPreferenceOff" : "DefaultProfile";
                         });

// A desktop scaled twice over, on a screen large enough for the window: Qt's scale settings reach the
// program as the dpi they stand for, so the window and its controls grow together.
struct DoubledScale {
    const char* name;
    const char* resources;  // X resources, as the desktop sets them
    std::map<std::string, std::string> variables;
};

class ScaledDisplay : public ProgramTest {
protected:
    ScaledDisplay() : ProgramTest("2560x1600x24") {}

    void Apply(const DoubledScale& scale) {
        X().SetResources(scale.resources);
        for (const auto& [name, value] : scale.variables) SetVariable(name, value);
    }

    // The rightmost column of the band of rows [top, bottom) that shows anything other than the dialog's
    // face.
    int RightmostDrawnColumn(const Window& window, int top, int bottom) {
        constexpr uint32_t kFace = 0xD4D0C8;
        const std::vector<uint32_t> pixels = X().Pixels(window);
        if (pixels.empty()) return -1;
        for (int x = window.width - 1; x >= 0; --x)
            for (int y = top; y < bottom; ++y)
                if (pixels[static_cast<std::size_t>(y) * window.width + x] != kFace) return x;
        return -1;
    }
};

class DoubledScaleSettings : public ScaledDisplay, public testing::WithParamInterface<DoubledScale> {};

void PrintTo(const DoubledScale& scale, std::ostream* out) { *out << scale.name; }

TEST_P(DoubledScaleSettings, LayTheWindowOutAt192DpiWithTheKeysReachingItsRightEdge) {
    Apply(GetParam());
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForShownWindow("Numivox");
    ASSERT_TRUE(window);
    // 1423 x 324 with the frame of 14 x 66 pixels at 192 dpi, the client's height fitted to the keypad row.
    EXPECT_EQ(window->width, 1409);
    EXPECT_EQ(window->height, 258);
    // The keypad row fills the lowest third of the client area; its last key ends at the right edge.
    int rightmost = -1;
    WaitUntil(
        [&] {
            return (rightmost = RightmostDrawnColumn(*window, window->height * 3 / 4, window->height - 4)) >=
                   window->width * 96 / 100;
        },
        10s);
    EXPECT_GE(rightmost, window->width * 96 / 100);
    Screenshot(std::string("numivox-scaled-") + GetParam().name + ".png");
    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

INSTANTIATE_TEST_SUITE_P(Desktop, DoubledScaleSettings,
                         testing::Values(DoubledScale{"XftDpi", "Xft.dpi:\t192\n", {}},
                                         DoubledScale{"QtScaleFactor", "", {{"QT_SCALE_FACTOR", "2"}}},
                                         DoubledScale{
                                             "QtScreenScaleFactors", "", {{"QT_SCREEN_SCALE_FACTORS", "2"}}}),
                         [](const testing::TestParamInfo<DoubledScale>& info) { return info.param.name; });

// Scaled twice over and doubled again, the windows are larger than the screen: each keeps its top-left
// corner and its close box on the screen.
TEST_F(ScaledDisplay, WindowsLargerThanTheScreenKeepTheirCornerAndCloseBoxOnIt) {
    Apply({"Xft192Doubled", "Xft.dpi:\t192\n", {{"QT_SCALE_FACTOR", "2"}}});
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForShownWindow("Numivox");
    ASSERT_TRUE(window);
    const auto onTheScreen = [](const Window& shown) {
        return shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= 2560 && shown.y < 1600;
    };
    EXPECT_TRUE(onTheScreen(*window)) << window->x << "," << window->y << " " << window->width;

    PressKey(*window, "r");
    const auto help = WaitForShownWindow("Numivox Help");
    ASSERT_TRUE(help);
    EXPECT_TRUE(onTheScreen(*help)) << help->x << "," << help->y << " " << help->width;
    std::this_thread::sleep_for(500ms);  // drawn, for the picture
    Screenshot("numivox-scaled-beyond-the-screen.png");
    PressKey(*help, "Escape");
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Help"));
    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

TEST_F(ProgramTest, KeysThenEnterAnswerAndRecordTheQuestion) {
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    for (int key : {int{IDC_DIGIT1}, IDC_DIGIT1 + 1, int{IDC_PLUS}, IDC_DIGIT1 + 2})
        ClickControl(*window, key);
    PressKey(*window, "Return");
    EXPECT_TRUE(WaitUntil([&] { return HistoryEntry(0) == "12+3"; }, kPatience)) << HistoryEntry(0);

    ClickControl(*window, IDC_COPY_ANSWER);
    EXPECT_TRUE(ClipboardBecomes("15"));
    Screenshot("numivox-answered.png");

    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

TEST_F(ProgramTest, TheGearKeyOpensThePreferencesWhereOkWithoutTheButtonsShortensTheWindow) {
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    ClickControl(*window, IDC_PREFERENCES);
    const auto dialog = WaitForWindow("Numivox Preferences and Conversions");
    ASSERT_TRUE(dialog);
    // The input has the focus and holds the stored "1"; 100 metres are 328.08399 feet.
    PressKey(*dialog, "End");
    Xdotool({"type", "0x0"});
    ClickControl(*dialog, IDC_CONVERT_RESULT, IDD_PREFERENCES);
    Xdotool({"key", "ctrl+a", "ctrl+c"});
    EXPECT_TRUE(ClipboardBecomes("328.08399"));
    ClickControl(*dialog, IDC_SHOW_BUTTONS, IDD_PREFERENCES);
    Screenshot("numivox-preferences.png");

    ClickControl(*dialog, IDOK, IDD_PREFERENCES);
    // The short window: 118 pixels with the Windows frame of 33.
    EXPECT_TRUE(WaitUntil([&] { return X().MappedWindowNamed("Numivox")->height == 85; }, kPatience));
    EXPECT_FALSE(X().MappedWindowNamed("Numivox Preferences and Conversions"));
    EXPECT_EQ(StoredPreference("Show Calculator Buttons"), "0");
    EXPECT_EQ(StoredPreference("Convert In"), "100");
    Screenshot("numivox-without-buttons.png");

    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

// Under a window manager, which keeps the always-on-top calculator above ordinary windows, the box still
// shows above it, with the program's icon.
TEST_F(ProgramTest, SecondStartSaysAlreadyRunningAboveTheCalculatorAndEnds) {
    StorePreference("Close To Tray Icon", 0);
    const auto windowManager = StartWindowManager();
    auto first = Start();
    const auto calculator = WaitForTheCalculatorOnTop();
    ASSERT_TRUE(calculator);

    auto second = Start();
    const auto box = WaitForWindow("Already Running");
    ASSERT_TRUE(box);
    EXPECT_TRUE(ComesAbove(*box, *calculator));
    EXPECT_FALSE(X().Icon(box->id).empty());
    EXPECT_EQ(X().Icon(box->id), X().Icon(calculator->id));
    Screenshot("numivox-already-running.png");

    ASSERT_TRUE(CloseAndEndsWell(*second, *box));
    EXPECT_TRUE(first->Running());
}

// Closing checks for a newer version through the desktop's proxy, which never answers, while the answer is
// still being spoken: "=12" is Equals, 1, then 2Stop, whose clip is missing. Its box opens during the check's
// wait, takes Enter, and the program ends once the check has given up.
TEST_F(ProgramTest, ClipThatFailsWhileTheCloseChecksShowsABoxThatEnterAnswersAndTheProgramEnds) {
    StorePreference("Close To Tray Icon", 0);
    const auto windowManager = StartWindowManager();
    const SilentServer proxy;
    CheckThrough(proxy);
    Process program({ProgramWithoutClip("2Stop.wav")}, Environment());
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    Xdotool({"windowfocus", "--sync", std::to_string(window->id)});
    Xdotool({"type", "6+6"});
    Xdotool({"key", "Return"});
    X().RequestClose(window->id);
    const auto box = WaitForWindow("Sound Problems");
    ASSERT_TRUE(box);
    EXPECT_TRUE(proxy.Connected()) << "the box came before the check";
    Screenshot("numivox-sound-problem-during-check.png");

    PressKey(*box, "Return");
    EXPECT_TRUE(WaitUntilNotMapped("Sound Problems"));
    ASSERT_TRUE(EndsWithExitCodeZero(program));
    EXPECT_EQ(HistoryEntry(0), "6+6");
}

// A runtime folder that cannot hold the lock (here a regular file) passes it on to the cache folder, so a
// second start is still refused.
TEST_F(ProgramTest, AnUnusableRuntimeFolderStillKeepsASecondStartOut) {
    StorePreference("Close To Tray Icon", 0);
    fs::remove_all(Home() / "runtime");
    Home().Write("runtime", "not a folder");
    std::map<std::string, std::string> environment = Environment();
    environment["XDG_CACHE_HOME"] = (Home() / "cache").string();
    Process first({NUMIVOX_PROGRAM}, environment);
    const auto calculator = WaitForWindow("Numivox");
    ASSERT_TRUE(calculator);

    Process second({NUMIVOX_PROGRAM}, environment);
    const auto box = WaitForWindow("Already Running");
    ASSERT_TRUE(box);
    ASSERT_TRUE(CloseAndEndsWell(second, *box));
    EXPECT_TRUE(fs::exists(Home() / "cache" / "numivox.lock"));
    ASSERT_TRUE(CloseAndEndsWell(first, *calculator));
}

// The dialogs that the calculator opens are owned by it: the window manager keeps each above the
// always-on-top calculator.
struct OwnedDialogCase {
    const char* name;
    const char* title;
    std::vector<std::string> arguments;
    int key;  // the calculator's key that opens the dialog; 0: closing the calculator shows it
    // The update host offers a newer version, which a close outside an install run finds.
    bool newerVersionServed = false;
};

void PrintTo(const OwnedDialogCase& row, std::ostream* out) { *out << row.name; }

class OwnedDialogs : public ProgramTest, public testing::WithParamInterface<OwnedDialogCase> {};

TEST_P(OwnedDialogs, ComeAboveTheAlwaysOnTopCalculator) {
    const OwnedDialogCase& row = GetParam();
    StorePreference("Close To Tray Icon", 0);
    const auto windowManager = StartWindowManager();
    std::optional<UpdateServerStandIn> updateServer;
    if (row.newerVersionServed) {
        const std::string updateHost = NUMIVOX_UPDATE_HOST;
        updateServer.emplace(Home() / "update-server", updateHost.substr(0, updateHost.find(':')),
                             "NXVersionStamp4:Version 4 is out.");
    }
    auto program = ProgramSession::Start(
        NUMIVOX_PROGRAM, row.arguments,
        updateServer ? updateServer->Environment() : std::map<std::string, std::string>{});
    const auto calculator = WaitForTheCalculatorOnTop();
    ASSERT_TRUE(calculator);

    if (row.key)
        ClickControl(*calculator, row.key);
    else
        X().RequestClose(calculator->id);
    const auto dialog = WaitForWindow(row.title);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ComesAbove(*dialog, *calculator));
    Screenshot(std::string("numivox-above-") + row.name + ".png");

    X().RequestClose(dialog->id);
    ASSERT_TRUE(WaitUntilNotMapped(row.title));
    // Without a tray, the close that showed the dialog goes on to end the program.
    if (row.key) X().RequestClose(calculator->id);
    ASSERT_TRUE(EndsWithExitCodeZero(*program));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OwnedDialogs,
                         testing::Values(
                             OwnedDialogCase{
                                 "Preferences", "Numivox Preferences and Conversions", {}, IDC_PREFERENCES},
                             OwnedDialogCase{"History", "Numivox Question History", {}, IDC_HISTORY},
                             OwnedDialogCase{"Help", "Numivox Help", {}, IDC_HELP},
                             OwnedDialogCase{"TrayNote", "Numivox Help", {"-install"}, 0},
                             OwnedDialogCase{"NewerVersion", "Newer Version Available", {}, 0, true}),
                         [](const testing::TestParamInfo<OwnedDialogCase>& info) { return info.param.name; });

// The calculator's dialogs share its layer even while it is hidden in the tray.
TEST_F(ProgramTest, HelpFromTheTrayMenuComesAboveAnotherProgramsAlwaysOnTopWindow) {
    const auto windowManager = StartWindowManager();
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    // The calculator comes up minimised, and the first tick of its visibility timer withdraws it.
    ASSERT_TRUE(WaitUntil([&] { return Managed("Numivox"); }, kPatience));
    ASSERT_TRUE(WaitUntil([&] { return !Managed("Numivox"); }, kPatience));
    Process otherProgram({TITLED_WINDOW_PROGRAM, "Another program", "above"}, Environment());
    const auto other = WaitForWindow("Another program");
    ASSERT_TRUE(other);
    ASSERT_TRUE(WaitUntil([&] { return X().HasState(other->id, "_NET_WM_STATE_ABOVE"); }, kPatience));

    ChooseFromTrayMenu(*run.icon, 1);  // "Help..."
    const auto help = WaitForWindow("Numivox Help");
    ASSERT_TRUE(help);
    EXPECT_FALSE(Managed("Numivox"));
    EXPECT_TRUE(ComesAbove(*help, *other));
    Screenshot("numivox-help-from-the-tray.png");
}

// The tray note leaves the keys to the question: the window opened from the icon afterwards answers what is
// typed, and "e" copies the answer.
TEST_F(ProgramTest, AfterTheTrayNoteTheWindowFromTheIconTakesTypedQuestions) {
    const auto windowManager = StartWindowManager();
    const auto tray = StartTray();
    auto program = Start({"-install"});
    const auto icon = WaitForTrayIcon();
    ASSERT_TRUE(icon);
    const auto window = OpenFromTheTray(*icon);
    ASSERT_TRUE(window);
    X().RequestClose(window->id);
    const auto note = WaitForWindow("Numivox Help");
    ASSERT_TRUE(note);
    PressKey(*note, "Return");
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Help"));
    ASSERT_TRUE(WaitUntilNotMapped("Numivox"));

    const auto reopened = OpenFromTheTray(*icon);
    ASSERT_TRUE(reopened);
    PressKey(*reopened, "7");
    Xdotool({"type", "+1"});
    Xdotool({"key", "e"});
    EXPECT_TRUE(ClipboardBecomes("8"));
    Screenshot("numivox-typed-after-the-tray-note.png");
}

TEST_F(ProgramTest, StartupWithoutTheTrayEndsAtOnceWritingNothing) {
    StorePreference("Close To Tray Icon", 0);
    auto program = Start({"-startup"});
    ASSERT_TRUE(EndsWithExitCodeZero(*program));
    EXPECT_FALSE(fs::exists(MachineKeys()));
}

TEST_F(ProgramTest, WithATrayTheIconAppearsWithItsTip) {
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);

    // The tip shows once the pointer rests on the icon.
    X().PointAt(*run.icon);
    std::optional<Window> tip;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const Window& window : X().Windows())
                if (window.mapped && window.tooltip && window.className == "numivox") tip = window;
            return tip.has_value();
        },
        kPatience));
    EXPECT_EQ(ShownText(*tip, "numivox-tray-tip-text.png"), "Numivox (Press left mouse button)");
    Screenshot("numivox-tray-tip.png");
}

TEST_F(ProgramTest, TOpensTheHistoryAndThePickedEntryBecomesTheQuestionWithItsAnswer) {
    StorePreference("Close To Tray Icon", 0);
    StoreHistoryEntry(0, "2x3");
    StoreHistoryEntry(1, "10/4");
    auto program = Start();
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    PressKey(*window, "t");
    const auto history = WaitForWindow("Numivox Question History");
    ASSERT_TRUE(history);
    for (const char* key : {"Down", "Down"}) PressKey(*history, key);
    Screenshot("numivox-history.png");
    PressKey(*history, "Return");
    ASSERT_TRUE(WaitUntil([&] { return !X().MappedWindowNamed("Numivox Question History"); }, kPatience));

    ClickControl(*window, IDC_COPY_QUESTION);
    EXPECT_TRUE(ClipboardBecomes("2x3"));
    ClickControl(*window, IDC_COPY_ANSWER);
    EXPECT_TRUE(ClipboardBecomes("6"));
    Screenshot("numivox-history-picked.png");

    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

// The help view sits at (20, 20) of the dialog; each page starts with one big link.
TEST_F(ProgramTest, ROpensTheHelpAtTheWelcomePageAndItsLinksAreFollowed) {
    StorePreference("Close To Tray Icon", 0);
    const std::string bigLink = "<p style=\"font-size:48px\"><a href=\"";
    const std::string program = ProgramWithHelp({
        {"Welcome.htm", "<html><body>" + bigLink + "Keys.htm\">Keys page</a></p></body></html>"},
        {"Keys.htm",
         "<html><body>" + bigLink + "https://example.org/numivox\">On the web</a></p></body></html>"},
    });
    auto calculator = Start({}, program);
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    PressKey(*window, "r");
    const auto help = WaitForWindow("Numivox Help");
    ASSERT_TRUE(help);
    Screenshot("numivox-help-welcome.png");
    ClickAt(*help, 60, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Screenshot("numivox-help-followed.png");
    ClickAt(*help, 60, 50);
    EXPECT_TRUE(
        WaitUntil([&] { return Home().Read(BrowserLog()) == "https://example.org/numivox\n"; }, kPatience))
        << Home().Read(BrowserLog());

    PressKey(*help, "Escape");
    ASSERT_TRUE(WaitUntil([&] { return !X().MappedWindowNamed("Numivox Help"); }, kPatience));
    ASSERT_TRUE(CloseAndEndsWell(*calculator, *window));
}

// The pages shipped with the program, once the build puts them beside it.
TEST_F(ProgramTest, TheShippedWelcomePageOpens) {
    if (!fs::exists(fs::path(NUMIVOX_PROGRAM).parent_path() / "Help" / "Welcome.htm"))
        GTEST_SKIP() << "no Help/Welcome.htm beside the built program yet";
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);
    PressKey(*window, "r");
    const auto help = WaitForWindow("Numivox Help");
    ASSERT_TRUE(help);
    Screenshot("numivox-help-shipped.png");
    PressKey(*help, "Escape");
    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

TEST_F(ProgramTest, InTheTrayOnlyTheIconShowsUntilALeftClickOpensTheWindow) {
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    const auto until = Clock::now() + 2500ms;
    while (Clock::now() < until) {
        ASSERT_FALSE(X().ShownWindowNamed("Numivox"));
        std::this_thread::sleep_for(100ms);
    }
    Screenshot("numivox-tray-start.png");

    ASSERT_TRUE(OpenFromTheTray(*run.icon));
    // The version check has run and found nothing at the default update host, which does not exist.
    EXPECT_EQ(Stored("WebCheck", "Status"), "2");
    Screenshot("numivox-opened-from-tray.png");
}

// The icon was there before the check began: like the other windows, it ignores the user while the check
// waits.
TEST_F(ProgramTest, WhileALeftClicksCheckWaitsARightClickOpensNoMenu) {
    const SilentServer proxy;
    CheckThrough(proxy);
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);

    Click(*run.icon, 1);
    ASSERT_TRUE(WaitUntil([&] { return proxy.Connected(); }, kPatience));
    Click(*run.icon, 3);
    EXPECT_FALSE(WaitUntil([&] { return TrayMenu().has_value(); }, 2s));

    // The window opens once the check has given up.
    EXPECT_TRUE(WaitForShownWindow("Numivox"));
    EXPECT_EQ(Stored("WebCheck", "Status"), "2");
    EXPECT_FALSE(TrayMenu());
}

TEST_F(ProgramTest, ClosingInTheTrayHidesTheWindowAndSavesItsPosition) {
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    const auto window = OpenFromTheTray(*run.icon);
    ASSERT_TRUE(window);

    X().RequestClose(window->id);
    ASSERT_TRUE(WaitUntilNotMapped("Numivox"));
    EXPECT_EQ(Stored("Window Position", "X"), std::to_string(window->x));
    EXPECT_EQ(Stored("Window Position", "Y"), std::to_string(window->y));
    // It stays hidden while the icon is there to bring it back.
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(X().MappedWindowNamed("Numivox"));
    EXPECT_TRUE(run.program->Running());
    EXPECT_TRUE(TrayIcon());
}

TEST_F(ProgramTest, TrayMenuOpensTheWindowAndShutsTheProgramDown) {
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);

    ASSERT_TRUE(OpenTrayMenu(*run.icon));
    Screenshot("numivox-tray-menu.png");
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(WaitUntil([&] { return !TrayMenu(); }, kPatience));

    ChooseFromTrayMenu(*run.icon, 2);  // "Open Numivox"
    ASSERT_TRUE(WaitForShownWindow("Numivox"));
    EXPECT_EQ(Stored("WebCheck", "Status"), "");  // opening from the menu checks nothing

    ChooseFromTrayMenu(*run.icon, 3);  // "Shutdown Numivox"
    const auto box = WaitForWindow("Confirmation Required");
    ASSERT_TRUE(box);
    Screenshot("numivox-shutdown-question.png");
    PressKey(*box, "Return");  // Yes
    ASSERT_TRUE(EndsWithExitCodeZero(*run.program));
    EXPECT_FALSE(TrayIcon());
}

TEST_F(ProgramTest, RestartedTrayGetsTheIconBack) {
    TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);

    run.tray->Kill();
    ASSERT_TRUE(WaitUntilNotMapped("panel"));
    run.tray = StartTray();
    ASSERT_TRUE(WaitForTrayIcon());
    Screenshot("numivox-tray-restarted.png");
    EXPECT_TRUE(run.program->Running());
}

TEST_F(ProgramTest, TaskManagerWindowHidesTheOpenWindow) {
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    ASSERT_TRUE(OpenFromTheTray(*run.icon));

    Process taskManager({TITLED_WINDOW_PROGRAM, "Windows Task Manager"}, Environment());
    ASSERT_TRUE(WaitForWindow("Windows Task Manager"));
    EXPECT_TRUE(WaitUntilNotMapped("Numivox"));
    Screenshot("numivox-hidden-for-task-manager.png");

    // The icon brings it back.
    EXPECT_TRUE(OpenFromTheTray(*run.icon));
}

}  // namespace
