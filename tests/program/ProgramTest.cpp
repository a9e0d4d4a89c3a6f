#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "answer/History.h"
#include "platform/Graphics.h"
#include "platform/IMessageBox.h"
#include "platform/linux/IniProfile.h"
#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "tests/profile/OrdinaryUser.h"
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

    // A window of the program without a title, larger than the icon, and no tooltip.
    std::optional<Window> TrayMenu() {
        for (const Window& window : X().Windows())
            if (window.mapped && window.className == "numivox" && window.name.empty() && !window.tooltip &&
                window.width > 32)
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
    // Clicks the middle of a control of a window, which is laid out from its template with the dialog font's
    // base units: 11 x 22 at 96 dpi.
    void ClickControl(const Window& window, int id, int templateId = IDD_NUMIVOX_DIALOG,
                      Size units = {11, 22}) {
        for (const ControlTemplate& control : FindDialogTemplate(templateId)->controls) {
            if (control.id != id) continue;
            const int x = (control.x + control.cx / 2) * units.cx / 4;
            const int y = (control.y + control.cy / 2) * units.cy / 8;
            ClickAt(window, x, y);
            return;
        }
        FAIL() << "no control " << id;
    }

    // Presses the key once the window has the keyboard's focus; pressed before, it would go to the window
    // that had it.
    void PressKey(const Window& window, const std::string& key) {
        ASSERT_NO_FATAL_FAILURE(Focus(window));
        Xdotool({"key", key});
    }
    void Focus(const Window& window) {
        Xdotool({"windowfocus", "--sync", std::to_string(window.id)});
        ASSERT_TRUE(WaitUntil([&] { return X().HasFocus(window.id); }, kPatience))
            << '"' << window.name << "\" does not get the focus";
    }

    // The clipboard's text as another program reads it; empty while nobody offers one.
    std::string ClipboardText() const {
        return CommandOutput("DISPLAY=" + Display() + " xclip -o -selection clipboard 2>/dev/null");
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
        std::string text = CommandOutput("tesseract " + file.string() + " - --psm 7 2>/dev/null");
        text.erase(text.find_last_not_of(" \n\f") + 1);
        return text;
    }

    // Whether the window manager stacks upper above lower now.
    testing::AssertionResult IsAbove(const Window& upper, const Window& lower) {
        const std::vector<xcb_window_t> stack = X().ClientsBottomToTop();
        const auto upperAt = std::find(stack.begin(), stack.end(), upper.id);
        if (upperAt != stack.end() && std::find(stack.begin(), upperAt, lower.id) != upperAt)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << '"' << upper.name << "\" is not above \"" << lower.name << '"';
    }
    // Waits until the window manager stacks upper above lower.
    testing::AssertionResult ComesAbove(const Window& upper, const Window& lower) {
        WaitUntil([&] { return IsAbove(upper, lower); }, kPatience);
        return IsAbove(upper, lower);
    }
    // Another program's ordinary window, moved to the top-left corner of the screen, clear of the program's
    // windows, which open in its middle.
    struct OtherProgram {
        std::unique_ptr<Process> process;
        std::optional<Window> window;
    };
    OtherProgram StartOtherProgram() {
        OtherProgram other{
            std::make_unique<Process>(std::vector<std::string>{TITLED_WINDOW_PROGRAM, "Another program"},
                                      Environment()),
            std::nullopt};
        other.window = WaitForWindow("Another program");
        if (other.window) Xdotool({"windowmove", "--sync", std::to_string(other.window->id), "0", "0"});
        return other;
    }
    // A click on the window as the user makes it the active one; true once the window manager has done so,
    // and raised it as far as its layer allows.
    bool ClickToActivate(const Window& window) {
        ClickAt(window, 5, 5);
        return WaitUntil([&] { return X().ActiveWindow() == window.id; }, kPatience);
    }
    // Whether the window manager manages a window of that name, shown or minimised.
    bool Managed(const std::string& name) {
        const std::vector<xcb_window_t> clients = X().ClientsBottomToTop();
        for (const Window& window : X().Windows())
            if (window.name == name && std::find(clients.begin(), clients.end(), window.id) != clients.end())
                return true;
        return false;
    }
    // Waits until the calculator of a program that has started in the tray has come up minimised, the first
    // tick of its visibility timer has withdrawn it and the window manager has let it go. The window may be
    // managed too briefly to be seen, but its program's word that it withdraws it is never missed: WatchMaps
    // must come before the start.
    testing::AssertionResult WithdrawnToTheTray() {
        if (!X().WaitForWithdrawal("Numivox", kPatience))
            return testing::AssertionFailure() << "the calculator was not withdrawn";
        if (!WaitUntil([&] { return !Managed("Numivox"); }, kPatience))
            return testing::AssertionFailure() << "the window manager still manages the calculator";
        return testing::AssertionSuccess();
    }
    // The calculator once it is shown and the window manager keeps it above ordinary windows; none before.
    std::optional<Window> WaitForTheCalculatorOnTop() {
        const auto calculator = WaitForShownWindow("Numivox");
        const auto onTop = [&] { return X().HasState(calculator->id, "_NET_WM_STATE_ABOVE"); };
        return calculator && WaitUntil(onTop, kPatience) ? calculator : std::nullopt;
    }

    std::string StoredPreference(const std::string& key) const { return Stored("Preferences", key); }

    std::string HistoryEntry(int slot) const { return Stored(HISTORY_SECTION, HistoryEntryKey(slot)); }

    // A copy of the program, with every clip, that another user may run too.
    std::string ProgramForEveryone() {
        const fs::path program = ProgramWithoutClip("");
        fs::permissions(Home().Path(), fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(program.parent_path(), fs::perms::all);
        return program.string();
    }
    // Starts the program as the tests' user or, given one, as that user and group; env takes the changes to
    // the session's environment ("-u NAME", "NAME=value"). Its stderr goes to the file.
    std::unique_ptr<Process> StartAs(std::optional<uid_t> user, const std::string& program,
                                     const std::vector<std::string>& environmentChanges,
                                     const fs::path& stderrFile) {
        std::vector<std::string> command{"-c", "exec 2>\"$0\"; exec \"$@\"", stderrFile.string()};
        if (user)
            // The kernel clears the parent-death signal as the user changes; kept, the program still ends
            // with the test.
            command.insert(command.end(),
                           {"setpriv", "--reuid=" + std::to_string(*user), "--regid=" + std::to_string(*user),
                            "--clear-groups", "--pdeathsig=keep"});
        command.push_back("env");
        command.insert(command.end(), environmentChanges.begin(), environmentChanges.end());
        command.push_back(program);
        return ProgramSession::Start("/bin/sh", command);
    }
    // Types a question and Enter into the calculator, as the user does.
    void Ask(const Window& calculator, const std::string& question) {
        ASSERT_NO_FATAL_FAILURE(Focus(calculator));
        Xdotool({"type", question});
        Xdotool({"key", "Return"});
    }
    // The colour of the dialog's face.
    static constexpr uint32_t kFace = 0xD4D0C8;
    // Whether the program has painted the window: until then it shows no face, only black.
    bool Painted(const Window& window) {
        const std::vector<uint32_t> pixels = X().Pixels(window);
        return std::find(pixels.begin(), pixels.end(), kFace) != pixels.end();
    }

    // The pixels inside the help view where each test page's one big link is drawn, away from the view's
    // frame, which the focus redraws.
    // Whether an area of a page shows anything but the page's white.
    static bool ShowsText(const std::vector<uint32_t>& area) {
        return std::any_of(area.begin(), area.end(), [](uint32_t pixel) { return pixel != 0xFFFFFF; });
    }
    std::vector<uint32_t> LinkArea(const Window& help) {
        const std::vector<uint32_t> pixels = X().Pixels(help);
        std::vector<uint32_t> area;
        if (pixels.empty()) return area;
        for (int y = 30; y < 90; ++y)
            for (int x = 30; x < 300; ++x)
                area.push_back(pixels[static_cast<std::size_t>(y) * help.width + x]);
        return area;
    }
};

// The program's own lines in what it wrote on stderr.
std::vector<std::string> OurLines(const std::string& said) {
    std::vector<std::string> ours;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("numivox: ")) ours.push_back(line);
    return ours;
}

// Without a notification area the program shows and closes as an ordinary window, whatever the preference.
class WithoutATray : public ProgramTest, public testing::WithParamInterface<std::optional<int>> {};

TEST_P(WithoutATray, TheWindowShowsAtItsSizeAndStaysAndClosingItEndsTheProgram) {
    if (GetParam()) StorePreference("Close To Tray Icon", *GetParam());
    auto program = Start();

    const auto window = WaitForShownWindow("Numivox");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width, 704);
    EXPECT_EQ(window->height, 135);
    // It stays shown past the first tick of the visibility timer, which hides a window living in the tray.
    EXPECT_FALSE(WaitUntil([&] { return !X().ShownWindowNamed("Numivox"); }, 2s));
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
    explicit ScaledDisplay(const std::string& screen = "2560x1600x24") : ProgramTest(screen) {}

    void Apply(const DoubledScale& scale) {
        X().SetResources(scale.resources);
        for (const auto& [name, value] : scale.variables) SetVariable(name, value);
    }

    // The window with the frame the window manager draws around it, in screen pixels.
    Rect FrameOnScreen(const Window& client) {
        std::map<xcb_window_t, Window> windows;
        for (const Window& window : X().Windows()) windows[window.id] = window;
        Window frame = client;
        while (windows.count(frame.parent)) frame = windows[frame.parent];
        return {frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
    }
    // Whether the window's last column and last row show the dialog's face alone: a control that the
    // window's edge cuts would show there.
    bool EdgesShowOnlyTheFace(const Window& window) {
        const std::vector<uint32_t> pixels = X().Pixels(window);
        if (pixels.empty()) return false;
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * window.width + x]; };
        for (int y = 0; y < window.height; ++y)
            if (at(window.width - 1, y) != kFace) return false;
        for (int x = 0; x < window.width; ++x)
            if (at(x, window.height - 1) != kFace) return false;
        return true;
    }

    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    }

    // The rightmost column of the band of rows [top, bottom) that shows anything other than the dialog's
    // face.
    int RightmostDrawnColumn(const Window& window, int top, int bottom) {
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
    ASSERT_TRUE(WaitUntil([&] { return Painted(*window); }, kPatience));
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
    ASSERT_TRUE(WaitUntil([&] { return Painted(*help); }, kPatience));  // for the picture
    Screenshot("numivox-scaled-beyond-the-screen.png");
    PressKey(*help, "Escape");
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Help"));
    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

// A low-vision user's laptop at twice the scale: each window is drawn at the largest dpi at which it fits the
// screen, wholly on it, and the calculator shows every control.
struct SmallScreen {
    const char* name;
    const char* screen;
    Size units;  // the calculator's base units at the dpi it is drawn at
};

void PrintTo(const SmallScreen& row, std::ostream* out) { *out << row.name; }

class DoubledOnASmallScreen : public ScaledDisplay, public testing::WithParamInterface<SmallScreen> {
protected:
    DoubledOnASmallScreen() : ScaledDisplay(GetParam().screen) { SetVariable("QT_SCALE_FACTOR", "2"); }

    // Opens a dialog from the calculator by its key letter; it lies on the screen.
    void ExpectDialogOnTheScreen(const Window& calculator, const char* key, const std::string& caption,
                                 const Rect& screen) {
        PressKey(calculator, key);
        const auto dialog = WaitForShownWindow(caption);
        ASSERT_TRUE(dialog) << caption;
        const Rect frame = FrameOnScreen(*dialog);
        EXPECT_TRUE(Inside(frame, screen)) << caption << ": " << frame.left << "," << frame.top << " "
                                           << frame.Width() << "x" << frame.Height();
        Screenshot(std::string("numivox-doubled-") + GetParam().name + "-" + key + ".png");
        X().RequestClose(dialog->id);
        ASSERT_TRUE(WaitUntilNotMapped(caption)) << caption;
    }
};

TEST_P(DoubledOnASmallScreen, DrawsEachWindowWhollyOnTheScreen) {
    const auto windowManager = StartWindowManager();
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForShownWindow("Numivox");
    ASSERT_TRUE(window);
    int width = 0, height = 0;
    std::sscanf(GetParam().screen, "%dx%d", &width, &height);
    const Rect screen{0, 0, width, height};
    const Rect frame = FrameOnScreen(*window);
    EXPECT_TRUE(Inside(frame, screen))
        << frame.left << "," << frame.top << " " << frame.Width() << "x" << frame.Height();
    EXPECT_TRUE(WaitUntil([&] { return EdgesShowOnlyTheFace(*window); }, kPatience));

    // The answer field and the keys end inside the window: the whole answer shows, and its key copies it.
    PressKey(*window, "q");
    Xdotool({"type", "--delay", "50", "12345+1"});
    ClickControl(*window, IDC_COPY_ANSWER, IDD_NUMIVOX_DIALOG, GetParam().units);
    EXPECT_TRUE(ClipboardBecomes("12346"));
    Screenshot(std::string("numivox-doubled-") + GetParam().name + ".png");

    ExpectDialogOnTheScreen(*window, "i", "Numivox Preferences and Conversions", screen);
    ExpectDialogOnTheScreen(*window, "t", "Numivox Question History", screen);
    ExpectDialogOnTheScreen(*window, "r", "Numivox Help", screen);
    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

INSTANTIATE_TEST_SUITE_P(Screens, DoubledOnASmallScreen,
                         // Drawn at 162 and at 127 dpi, with Arial at 32 and at 25 pixels.
                         testing::Values(SmallScreen{"Laptop", "1366x768x24", {19, 36}},
                                         SmallScreen{"Narrow", "1024x768x24", {15, 28}}),
                         [](const testing::TestParamInfo<SmallScreen>& info) { return info.param.name; });

// A position stored on a larger screen, or at a smaller scale, leaves only part of the window on this screen:
// the window opens wholly on it, and closing it unmoved keeps the stored position for that other screen.
struct StoredCorner {
    const char* name;
    const char* scale;  // QT_SCALE_FACTOR; empty for none
    Point stored;
};

void PrintTo(const StoredCorner& row, std::ostream* out) { *out << row.name; }

class StoredCornerOnALaptop : public ScaledDisplay, public testing::WithParamInterface<StoredCorner> {
protected:
    StoredCornerOnALaptop() : ScaledDisplay("1366x768x24") {}
};

TEST_P(StoredCornerOnALaptop, OpensWhollyOnTheScreenAndKeepsThePosition) {
    const StoredCorner& row = GetParam();
    const auto windowManager = StartWindowManager();
    if (*row.scale) SetVariable("QT_SCALE_FACTOR", row.scale);
    StorePreference("Close To Tray Icon", 0);
    const std::string x = std::to_string(row.stored.x), y = std::to_string(row.stored.y);
    Profile().WriteProfileStrings({{"Window Position", "X", x}, {"Window Position", "Y", y}});
    auto program = Start();
    const auto window = WaitForShownWindow("Numivox");
    ASSERT_TRUE(window);
    const Rect frame = FrameOnScreen(*window);
    EXPECT_TRUE(Inside(frame, {0, 0, 1366, 768}))
        << frame.left << "," << frame.top << " " << frame.Width() << "x" << frame.Height();
    Screenshot(std::string("numivox-stored-corner-") + row.name + ".png");
    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
    EXPECT_EQ(Stored("Window Position", "X"), x);
    EXPECT_EQ(Stored("Window Position", "Y"), y);
}

INSTANTIATE_TEST_SUITE_P(Positions, StoredCornerOnALaptop,
                         testing::Values(StoredCorner{"FromALargerScreen", "", {1300, 700}},
                                         StoredCorner{"FromALargerScreenDoubled", "2", {1300, 700}},
                                         StoredCorner{"StoredAt1xOpenedAt2x", "2", {328, 400}},
                                         StoredCorner{"WhollyOffTheScreenDoubled", "2", {5000, 5000}}),
                         [](const testing::TestParamInfo<StoredCorner>& info) { return info.param.name; });

// Below 1 the scale draws at 96 dpi, as no scale does: the same window, the same keys.
TEST_F(ScaledDisplay, HalfTheScaleLaysTheWindowOutAsNoScale) {
    StorePreference("Close To Tray Icon", 0);
    const auto keypadRow = [&](const Window& window) {
        const std::vector<uint32_t> pixels = X().Pixels(window);
        return std::vector<uint32_t>(pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() * 2 / 3),
                                     pixels.end());
    };
    std::vector<std::vector<uint32_t>> keypads;
    for (const char* scale : {"", "0.5"}) {
        if (*scale) SetVariable("QT_SCALE_FACTOR", scale);
        auto program = Start();
        const auto window = WaitForShownWindow("Numivox");
        ASSERT_TRUE(window) << scale;
        EXPECT_EQ(window->width, 704) << scale;
        EXPECT_EQ(window->height, 135) << scale;
        ASSERT_TRUE(WaitUntil([&] { return Painted(*window); }, kPatience)) << scale;
        ASSERT_TRUE(WaitUntil([&] { return RightmostDrawnColumn(*window, 100, 130) > 600; }, kPatience));
        keypads.push_back(keypadRow(*window));
        ASSERT_TRUE(CloseAndEndsWell(*program, *window));
    }
    EXPECT_TRUE(keypads[0] == keypads[1]);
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

// On a German layout the number pad's decimal key gives KP_Separator, a comma; the question takes it as the
// point all the same.
TEST_F(ProgramTest, TheNumberPadsDecimalKeyTypesThePointOnAGermanLayout) {
    Process layout({"/usr/bin/setxkbmap", "-display", Display(), "de"});
    ASSERT_TRUE(layout.WaitForExit(kPatience));
    ASSERT_THAT(CommandOutput("xkbcomp -xkb " + Display() + " - 2>/dev/null | grep -A3 'key <KPDL>'"),
                testing::HasSubstr("KP_Separator"));
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    // The keys by their places on the number pad, with Num Lock on: 1, the decimal key, 5, +, 1.
    PressKey(*window, "Num_Lock");
    Xdotool({"key", "87", "91", "84", "86", "87"});
    ClickControl(*window, IDC_COPY_ANSWER);
    EXPECT_TRUE(ClipboardBecomes("2.5"));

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
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto shown = X().MappedWindowNamed("Numivox");
            return shown && shown->height == 85;
        },
        kPatience));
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

// OK in the preferences puts the calculator back in the layer that they say, also when the user has moved it
// to another through the window manager.
TEST_F(ProgramTest, OkInThePreferencesPutsTheCalculatorBackOnTop) {
    StorePreference("Close To Tray Icon", 0);
    const auto windowManager = StartWindowManager();
    auto program = Start();
    const auto calculator = WaitForTheCalculatorOnTop();
    ASSERT_TRUE(calculator);
    X().RequestState(calculator->id, false, "_NET_WM_STATE_ABOVE");
    ASSERT_TRUE(WaitUntil([&] { return !X().HasState(calculator->id, "_NET_WM_STATE_ABOVE"); }, kPatience));

    ClickControl(*calculator, IDC_PREFERENCES);
    const auto preferences = WaitForWindow("Numivox Preferences and Conversions");
    ASSERT_TRUE(preferences);
    ClickControl(*preferences, IDOK, IDD_PREFERENCES);
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Preferences and Conversions"));
    EXPECT_TRUE(WaitUntil([&] { return X().HasState(calculator->id, "_NET_WM_STATE_ABOVE"); }, kPatience));

    ASSERT_TRUE(CloseAndEndsWell(*program, *calculator));
}

// Closing checks for a newer version through the desktop's proxy, which never answers, while the answer is
// still being spoken: "=12" is Equals, 1, then 2Stop, whose clip is missing. Its box opens during the check's
// wait, takes Enter, and the program ends once the check has given up.
TEST_F(ProgramTest, ClipThatFailsWhileTheCloseChecksShowsABoxThatEnterAnswersAndTheProgramEnds) {
    StorePreference("Close To Tray Icon", 0);
    const auto windowManager = StartWindowManager();
    const SilentServer proxy;
    CheckThrough(proxy);
    auto program = Start({}, ProgramWithoutClip("2Stop.wav"));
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
    ASSERT_TRUE(EndsWithExitCodeZero(*program));
    EXPECT_EQ(HistoryEntry(0), "6+6");
}

// Two starts that would share a profile meet on one lock whatever their runtime folder says: an autostarted
// copy has XDG_RUNTIME_DIR, one started from "su - user" or some ssh sessions has none.
struct RuntimeFolderCase {
    const char* name;
    std::optional<const char*> first, second;  // XDG_RUNTIME_DIR under the session's home; nothing: unset
};

void PrintTo(const RuntimeFolderCase& row, std::ostream* out) { *out << row.name; }

class SecondStartWhateverItsRuntimeFolder : public ProgramTest,
                                            public testing::WithParamInterface<RuntimeFolderCase> {
protected:
    std::unique_ptr<Process> StartWithRuntimeFolder(const std::optional<const char*>& runtime) {
        if (!runtime)
            return ProgramSession::Start("/usr/bin/env", {"-u", "XDG_RUNTIME_DIR", NUMIVOX_PROGRAM});
        fs::create_directories(Home() / *runtime);
        fs::permissions(Home() / *runtime, fs::perms::owner_all);
        return ProgramSession::Start(NUMIVOX_PROGRAM, {},
                                     {{"XDG_RUNTIME_DIR", (Home() / *runtime).string()}});
    }
};

TEST_P(SecondStartWhateverItsRuntimeFolder, SaysAlreadyRunning) {
    StorePreference("Close To Tray Icon", 0);
    auto first = StartWithRuntimeFolder(GetParam().first);
    const auto calculator = WaitForWindow("Numivox");
    ASSERT_TRUE(calculator);

    auto second = StartWithRuntimeFolder(GetParam().second);
    const auto box = WaitForWindow("Already Running");
    ASSERT_TRUE(box);
    ASSERT_TRUE(CloseAndEndsWell(*second, *box));
    EXPECT_TRUE(first->Running());
    ASSERT_TRUE(CloseAndEndsWell(*first, *calculator));
}

INSTANTIATE_TEST_SUITE_P(Rows, SecondStartWhateverItsRuntimeFolder,
                         testing::Values(RuntimeFolderCase{"FirstWithSecondWithout", "runtime", std::nullopt},
                                         RuntimeFolderCase{"FirstWithoutSecondWith", std::nullopt, "runtime"},
                                         RuntimeFolderCase{"EachItsOwn", "runtime", "runtime-2"}));

// A user id that the password database does not know, with HOME and the XDG folders unset (a container's
// or a service's start): no absolute folder for the settings exists. A relative one would land in the
// program folder, which the program makes its current folder. One line says so, and the calculator works
// and writes nothing.
TEST_F(ProgramTest, WithoutAnAbsoluteFolderForTheSettingsOneLineSaysSoAndNothingIsWritten) {
    constexpr uid_t kUnknownUser = 54321;
    if (geteuid() != 0 || getpwuid(kUnknownUser) != nullptr)
        GTEST_SKIP() << "needs root and a user id without a password entry";
    const fs::path program = ProgramForEveryone();
    auto running =
        StartAs(kUnknownUser, program,
                {"-u", "HOME", "-u", "XDG_CONFIG_HOME", "-u", "XDG_CACHE_HOME", "-u", "NUMIVOX_CONFIG_DIR"},
                Home() / "stderr");
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);
    Ask(*window, "2+2");
    ASSERT_TRUE(CloseAndEndsWell(*running, *window));

    const std::vector<std::string> ours = OurLines(Home().Read("stderr"));
    ASSERT_EQ(ours.size(), 1u) << Home().Read("stderr");
    EXPECT_THAT(ours[0], testing::HasSubstr("no folder for the settings"));
    std::vector<std::string> inProgramFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(program.parent_path()))
        inProgramFolder.push_back(entry.path().filename().string());
    std::sort(inProgramFolder.begin(), inProgramFolder.end());
    EXPECT_EQ(inProgramFolder, (std::vector<std::string>{"Help", "Sound", "numivox", "numivox-sound.so"}));
}

// sudo -E numivox: root with the user's HOME, before the user has ever started the program. Root reads the
// user's settings, saves nothing and says so once; it leaves nothing of its own in the user's home, so that
// the user's own next start runs and saves.
class FirstStartAsRootWithTheUsersHome : public ProgramTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstStartAsRootWithTheUsersHome, LeavesNothingOfRootsAndTheUsersNextStartSaves) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root and another user";
    const bool withConfigFolder = GetParam();
    const std::string program = ProgramForEveryone();
    const fs::path home = Home() / "user";
    fs::create_directories(withConfigFolder ? home / ".config" : home);
    ordinary_user::Give(home);
    if (withConfigFolder) ordinary_user::Give(home / ".config");
    const std::vector<std::string> usersHome{"-u", "NUMIVOX_CONFIG_DIR", "-u", "XDG_CONFIG_HOME",
                                             "HOME=" + home.string()};

    auto roots = StartAs(std::nullopt, program, usersHome, Home() / "root's stderr");
    auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);
    Ask(*window, "2+2");
    ASSERT_TRUE(CloseAndEndsWell(*roots, *window));
    EXPECT_EQ(ordinary_user::RootsPathsIn(home), std::vector<fs::path>{});
    const std::vector<std::string> rootSaid = OurLines(Home().Read("root's stderr"));
    EXPECT_EQ(std::count_if(rootSaid.begin(), rootSaid.end(),
                            [](const std::string& line) { return line.ends_with("so nothing is saved"); }),
              1)
        << Home().Read("root's stderr");

    auto users = StartAs(ordinary_user::kNobody, program, usersHome, Home() / "user's stderr");
    window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);
    Ask(*window, "2+2");
    ASSERT_TRUE(CloseAndEndsWell(*users, *window));
    EXPECT_EQ(OurLines(Home().Read("user's stderr")), std::vector<std::string>{})
        << Home().Read("user's stderr");
    const fs::path profile = home / ".config/numivox/numivox.INI";
    EXPECT_EQ(IniProfile(profile).GetProfileString(HISTORY_SECTION, HistoryEntryKey(0)), "2+2");
    EXPECT_EQ(ordinary_user::RootsPathsIn(home), std::vector<fs::path>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstStartAsRootWithTheUsersHome, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "WithConfigFolder" : "WithoutConfigFolder";
                         });

// One copy runs per settings folder whatever its mode and whoever starts it: the second start shows "Already
// Running" and ends.
struct SameSettingsCase {
    const char* name;
    std::function<void(const fs::path& settings)> prepare;  // the settings folder holds a profile
    bool firstAsTheUser, secondAsTheUser;                   // else as root
};

void PrintTo(const SameSettingsCase& row, std::ostream* out) { *out << row.name; }

class SecondStartOnTheSameSettings : public ProgramTest,
                                     public testing::WithParamInterface<SameSettingsCase> {};

TEST_P(SecondStartOnTheSameSettings, SaysAlreadyRunning) {
    const SameSettingsCase& row = GetParam();
    if ((row.firstAsTheUser || row.secondAsTheUser) && geteuid() != 0)
        GTEST_SKIP() << "needs root and another user";
    StorePreference("Close To Tray Icon", 0);
    const fs::path settings = Home() / "config";
    row.prepare(settings);
    const std::string program = ProgramForEveryone();
    const auto startAs = [&](bool asTheUser, const char* stderrFile) {
        return StartAs(asTheUser ? std::optional<uid_t>(ordinary_user::kNobody) : std::nullopt, program, {},
                       Home() / stderrFile);
    };
    auto first = startAs(row.firstAsTheUser, "first's stderr");
    const auto calculator = WaitForWindow("Numivox");
    ASSERT_TRUE(calculator);

    auto second = startAs(row.secondAsTheUser, "second's stderr");
    const auto box = WaitForWindow("Already Running");
    ASSERT_TRUE(box) << Home().Read("second's stderr");
    ASSERT_TRUE(CloseAndEndsWell(*second, *box));
    EXPECT_TRUE(first->Running());
    ASSERT_TRUE(CloseAndEndsWell(*first, *calculator));
}

// The user's settings: the folder and everything in it.
void GiveToTheUser(const fs::path& settings) {
    for (const fs::directory_entry& entry : fs::directory_iterator(settings))
        ordinary_user::Give(entry.path());
    ordinary_user::Give(settings);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SecondStartOnTheSameSettings,
    testing::Values(
        SameSettingsCase{"GroupWritableFolder",
                         [](const fs::path& settings) {
                             fs::permissions(settings, fs::perms::owner_all | fs::perms::group_all);
                         },
                         false, false},
        // A read-only home, where an earlier run left its lock file; only an ordinary user meets the modes.
        SameSettingsCase{"ReadOnlyFolderHoldingAnOldLockFile",
                         [](const fs::path& settings) {
                             std::ofstream(settings / "numivox.lock");
                             GiveToTheUser(settings);
                             for (const fs::directory_entry& entry : fs::directory_iterator(settings))
                                 fs::permissions(entry.path(), fs::perms::owner_read);
                             fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_exec);
                         },
                         true, true},
        SameSettingsCase{"RootThenTheUser", GiveToTheUser, false, true},
        SameSettingsCase{"TheUserThenRoot", GiveToTheUser, true, false}),
    [](const testing::TestParamInfo<SameSettingsCase>& row) { return row.param.name; });

// The dialogs and boxes that the calculator opens are owned by it: the window manager keeps each above the
// calculator and in its layer, so that another program's window that the user clicks comes above them only
// when the calculator is not always on top.
struct OwnedDialogCase {
    const char* name;
    const char* title;
    std::vector<std::string> arguments;
    int key;  // the calculator's key that opens the dialog; 0: closing the calculator shows it
    // The update host offers a newer version, which a close outside an install run finds.
    bool newerVersionServed = false;
    int alwaysOnTop = 1;  // the preference
    // A clip that is not beside the program, so that playing it shows a box; none: the program as built.
    const char* missingClip = nullptr;
};

void PrintTo(const OwnedDialogCase& row, std::ostream* out) { *out << row.name; }

class OwnedDialogs : public ProgramTest, public testing::WithParamInterface<OwnedDialogCase> {};

TEST_P(OwnedDialogs, ComeAboveTheCalculatorInItsLayer) {
    const OwnedDialogCase& row = GetParam();
    StorePreference("Close To Tray Icon", 0);
    StorePreference("Always On Top", row.alwaysOnTop);
    const auto windowManager = StartWindowManager();
    const OtherProgram other = StartOtherProgram();
    ASSERT_TRUE(other.window);
    std::optional<UpdateServerStandIn> updateServer;
    if (row.newerVersionServed) {
        const std::string updateHost = NUMIVOX_UPDATE_HOST;
        updateServer.emplace(Home() / "update-server", updateHost.substr(0, updateHost.find(':')),
                             "NXVersionStamp4:Version 4 is out.");
    }
    auto program = ProgramSession::Start(
        row.missingClip ? ProgramWithoutClip(row.missingClip) : std::string(NUMIVOX_PROGRAM), row.arguments,
        updateServer ? updateServer->Environment() : std::map<std::string, std::string>{});
    const auto calculator = row.alwaysOnTop ? WaitForTheCalculatorOnTop() : WaitForShownWindow("Numivox");
    ASSERT_TRUE(calculator);

    if (row.key)
        ClickControl(*calculator, row.key);
    else
        X().RequestClose(calculator->id);
    const auto dialog = WaitForWindow(row.title);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(ComesAbove(*dialog, *calculator));
    ASSERT_TRUE(ClickToActivate(*other.window));
    if (row.alwaysOnTop) {
        EXPECT_TRUE(IsAbove(*dialog, *other.window));
        EXPECT_TRUE(IsAbove(*calculator, *other.window));
    } else {
        EXPECT_TRUE(ComesAbove(*other.window, *dialog));
        EXPECT_TRUE(IsAbove(*other.window, *calculator));
    }
    EXPECT_EQ(X().HasState(dialog->id, "_NET_WM_STATE_ABOVE"), row.alwaysOnTop == 1);
    Screenshot(std::string("numivox-owned-") + row.name + ".png");

    X().RequestClose(dialog->id);
    ASSERT_TRUE(WaitUntilNotMapped(row.title));
    // Without a tray, the close that showed the dialog goes on to end the program.
    if (row.key) X().RequestClose(calculator->id);
    ASSERT_TRUE(EndsWithExitCodeZero(*program));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OwnedDialogs,
    testing::Values(
        OwnedDialogCase{"Preferences", "Numivox Preferences and Conversions", {}, IDC_PREFERENCES},
        OwnedDialogCase{"History", "Numivox Question History", {}, IDC_HISTORY},
        OwnedDialogCase{"Help", "Numivox Help", {}, IDC_HELP},
        OwnedDialogCase{"TrayNote", "Numivox Help", {"-install"}, 0},
        OwnedDialogCase{"NewerVersion", "Newer Version Available", {}, 0, true},
        // "=" speaks "=0": its first clip is missing.
        OwnedDialogCase{"SoundProblemsBox", "Sound Problems", {}, IDOK, false, 1, "Equals.wav"},
        OwnedDialogCase{"SoundProblemsBoxNotOnTop", "Sound Problems", {}, IDOK, false, 0, "Equals.wav"},
        OwnedDialogCase{"HistoryNotOnTop", "Numivox Question History", {}, IDC_HISTORY, false, 0}),
    [](const testing::TestParamInfo<OwnedDialogCase>& info) { return info.param.name; });

// The calculator's dialogs share its layer even while it is hidden in the tray.
TEST_F(ProgramTest, HelpFromTheTrayMenuComesAboveAnotherProgramsAlwaysOnTopWindow) {
    const auto windowManager = StartWindowManager();
    X().WatchMaps();
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    ASSERT_TRUE(WithdrawnToTheTray());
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

// The calculator opened for the first time from the tray, which it reached minimised and withdrawn, is always
// on top from its first map: another program's window that the user clicks stays below it. The start is
// repeated, so that a window that comes up in the wrong layer only now and then is caught too.
enum class TrayOpening { Click, OpenNumivox };

const char* NameOf(TrayOpening opening) {
    return opening == TrayOpening::Click ? "ByClick" : "ByOpenNumivox";
}
void PrintTo(TrayOpening opening, std::ostream* out) { *out << NameOf(opening); }

class FirstOpeningFromTheTray : public ProgramTest, public testing::WithParamInterface<TrayOpening> {
protected:
    static constexpr int kStarts = 10;

    void Open(const Window& icon) {
        if (GetParam() == TrayOpening::Click)
            Click(icon, 1);
        else
            ChooseFromTrayMenu(icon, 2);  // "Open Numivox"
    }
};

TEST_P(FirstOpeningFromTheTray, IsAlwaysOnTop) {
    const auto windowManager = StartWindowManager();
    const auto tray = StartTray();
    const OtherProgram other = StartOtherProgram();
    ASSERT_TRUE(other.window);
    X().WatchMaps();
    for (int start = 1; start <= kStarts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        auto program = Start();
        const auto icon = WaitForTrayIcon();
        ASSERT_TRUE(icon);
        ASSERT_TRUE(WithdrawnToTheTray());

        Open(*icon);
        const auto calculator = WaitForShownWindow("Numivox");
        ASSERT_TRUE(calculator);
        ASSERT_TRUE(ClickToActivate(*other.window));
        EXPECT_TRUE(X().HasState(calculator->id, "_NET_WM_STATE_ABOVE"));
        EXPECT_TRUE(IsAbove(*calculator, *other.window));
        if (start == 1)
            Screenshot(std::string("numivox-first-opening-on-top-") + NameOf(GetParam()) + ".png");

        program->Terminate(kPatience);
        ASSERT_TRUE(WaitUntil([&] { return !TrayIcon(); }, kPatience));
    }
}

INSTANTIATE_TEST_SUITE_P(Tray, FirstOpeningFromTheTray,
                         testing::Values(TrayOpening::Click, TrayOpening::OpenNumivox),
                         [](const testing::TestParamInfo<TrayOpening>& info) { return NameOf(info.param); });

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
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Question History"));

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
    const std::string program = ProgramWithHelp(
        NUMIVOX_PROGRAM,
        {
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
    std::vector<uint32_t> welcomeLink;
    ASSERT_TRUE(WaitUntil([&] { return ShowsText(welcomeLink = LinkArea(*help)); }, kPatience));
    Screenshot("numivox-help-welcome.png");
    ClickAt(*help, 60, 50);
    // The second click must land on the followed page's link, not on the first page's again.
    ASSERT_TRUE(WaitUntil([&] { return LinkArea(*help) != welcomeLink; }, kPatience))
        << "the followed page never shows";
    Screenshot("numivox-help-followed.png");
    ClickAt(*help, 150, 50);  // far enough from the first click not to make a double click of the two
    EXPECT_TRUE(
        WaitUntil([&] { return Home().Read(BrowserLog()) == "https://example.org/numivox\n"; }, kPatience))
        << Home().Read(BrowserLog());

    PressKey(*help, "Escape");
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Help"));
    ASSERT_TRUE(CloseAndEndsWell(*calculator, *window));
}

// The environment written by env -0, less PWD, which each shell sets to its own working folder.
std::map<std::string, std::string> EnvironmentIn(const std::string& envOutput) {
    std::map<std::string, std::string> environment;
    std::istringstream entries(envOutput);
    for (std::string entry; std::getline(entries, entry, '\0');) {
        const auto equals = entry.find('=');
        environment[entry.substr(0, equals)] = equals == std::string::npos ? "" : entry.substr(equals + 1);
    }
    environment.erase("PWD");
    return environment;
}

// The variables that differ between two environments, each with both values; empty when none.
std::string Differences(const std::map<std::string, std::string>& given,
                        const std::map<std::string, std::string>& got) {
    std::map<std::string, std::pair<std::string, std::string>> differing;
    const auto value = [](const auto& environment, const std::string& name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::string("(unset)") : '"' + found->second + '"';
    };
    for (const auto* environment : {&given, &got})
        for (const auto& [name, unused] : *environment)
            if (value(given, name) != value(got, name))
                differing[name] = {value(given, name), value(got, name)};
    std::string text;
    for (const auto& [name, values] : differing)
        text += name + ": " + values.first + " -> " + values.second + "\n";
    return text;
}

// A help page whose one link, to the web, covers the point (60, 50) of the help window.
constexpr const char* kWebLinkPage =
    "<html><body><p style=\"font-size:48px\"><a href=\"https://example.org/numivox\">On the "
    "web</a></p></body></html>";

// The program changes Qt's settings for itself alone: the browser it starts gets the environment the user
// gave the program, with a scale setting the user made and the platform and scaling settings the user left
// unset.
TEST_F(ProgramTest, TheBrowserGetsTheEnvironmentTheProgramWasGiven) {
    StorePreference("Close To Tray Icon", 0);
    const std::string program = ProgramWithHelp(NUMIVOX_PROGRAM, {{"Welcome.htm", kWebLinkPage}});
    SetVariable("QT_SCALE_FACTOR", "1");
    const fs::path given = Home() / "given.env";
    auto calculator =
        ProgramSession::Start("/usr/bin/env", {"-u", "QT_QPA_PLATFORM", "-u", "QT_ENABLE_HIGHDPI_SCALING",
                                               "-u", "QT_SCREEN_SCALE_FACTORS", "/bin/sh", "-c",
                                               "env -0 >\"$1\" && exec \"$0\"", program, given.string()});
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    PressKey(*window, "r");
    const auto help = WaitForWindow("Numivox Help");
    ASSERT_TRUE(help);
    ClickAt(*help, 60, 50);
    ASSERT_TRUE(WaitUntil([&] { return !Home().Read(BrowserLog()).empty(); }, kPatience));
    const auto browsers = EnvironmentIn(Home().Read(BrowserEnvironment()));
    const auto programs = EnvironmentIn(Home().Read(given));
    ASSERT_EQ(programs.count("QT_QPA_PLATFORM"), 0u);
    ASSERT_EQ(programs.at("QT_SCALE_FACTOR"), "1");
    EXPECT_EQ(Differences(programs, browsers), "");

    PressKey(*help, "Escape");
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Help"));
    ASSERT_TRUE(CloseAndEndsWell(*calculator, *window));
}

// The pages shipped with the program, which the build puts beside it.
TEST_F(ProgramTest, TheShippedWelcomePageOpens) {
    ASSERT_TRUE(fs::exists(fs::path(NUMIVOX_PROGRAM).parent_path() / "Help" / "Welcome.htm"));
    StorePreference("Close To Tray Icon", 0);
    auto program = Start();
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);
    PressKey(*window, "r");
    const auto help = WaitForWindow("Numivox Help");
    ASSERT_TRUE(help);
    Screenshot("numivox-help-shipped.png");
    PressKey(*help, "Escape");
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Help"));
    ASSERT_TRUE(CloseAndEndsWell(*program, *window));
}

TEST_F(ProgramTest, InTheTrayOnlyTheIconShowsUntilALeftClickOpensTheWindow) {
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    ASSERT_FALSE(WaitUntil([&] { return X().ShownWindowNamed("Numivox").has_value(); }, 2500ms));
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

// Minimising a dialog minimises the calculator with it; the icon brings both back, the dialog on top and
// taking the keys.
TEST_F(ProgramTest, ALeftClickOnTheIconRestoresAMinimisedDialogWithTheCalculator) {
    const auto windowManager = StartWindowManager();
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    const auto calculator = OpenFromTheTray(*run.icon);
    ASSERT_TRUE(calculator);
    PressKey(*calculator, "t");
    const auto history = WaitForWindow("Numivox Question History");
    ASSERT_TRUE(history);
    Xdotool({"windowminimize", std::to_string(history->id)});
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Question History"));
    ASSERT_TRUE(WaitUntilNotMapped("Numivox"));

    Click(*run.icon, 1);
    ASSERT_TRUE(WaitForShownWindow("Numivox"));
    ASSERT_TRUE(WaitForShownWindow("Numivox Question History"));
    EXPECT_TRUE(ComesAbove(*history, *calculator));
    ASSERT_TRUE(WaitUntil([&] { return X().HasFocus(history->id); }, kPatience));
    Screenshot("numivox-minimised-history-from-the-icon.png");
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(WaitUntilNotMapped("Numivox Question History"));
}

// A dialog or box opened from the tray menu, then covered by another program's maximised window: either
// button on the icon brings it back above that window with the calculator, and gives it the keys; the right
// button opens no menu, whose items would open a second dialog.
struct CoveredCase {
    const char* name;
    int menuItem;  // the tray menu's item that opens it, separators left out
    const char* title;
    int button;
};

void PrintTo(const CoveredCase& row, std::ostream* out) { *out << row.name; }

class CoveredDialog : public ProgramTest, public testing::WithParamInterface<CoveredCase> {};

TEST_P(CoveredDialog, ComesBackAboveTheOtherWindowWithTheCalculator) {
    const CoveredCase& row = GetParam();
    StorePreference("Always On Top", 0);
    const auto windowManager = StartWindowManager();
    const TrayRun run = StartInTheTray();
    ASSERT_TRUE(run.icon);
    ChooseFromTrayMenu(*run.icon, row.menuItem);
    const auto dialog = WaitForWindow(row.title);
    ASSERT_TRUE(dialog);
    const OtherProgram other = StartOtherProgram();
    ASSERT_TRUE(other.window);
    X().RequestState(other.window->id, true, "_NET_WM_STATE_MAXIMIZED_VERT");
    X().RequestState(other.window->id, true, "_NET_WM_STATE_MAXIMIZED_HORZ");
    ASSERT_TRUE(
        WaitUntil([&] { return X().HasState(other.window->id, "_NET_WM_STATE_MAXIMIZED_HORZ"); }, kPatience));
    ASSERT_TRUE(ClickToActivate(*other.window));
    ASSERT_TRUE(ComesAbove(*other.window, *dialog));

    Click(*run.icon, row.button);
    EXPECT_TRUE(ComesAbove(*dialog, *other.window));
    const auto calculator = WaitForShownWindow("Numivox");
    ASSERT_TRUE(calculator);
    EXPECT_TRUE(ComesAbove(*calculator, *other.window));
    EXPECT_TRUE(IsAbove(*dialog, *calculator));
    EXPECT_TRUE(WaitUntil([&] { return X().HasFocus(dialog->id); }, kPatience));
    EXPECT_FALSE(TrayMenu());
    Screenshot(std::string("numivox-covered-") + row.name + "-from-the-icon.png");
}

INSTANTIATE_TEST_SUITE_P(Tray, CoveredDialog,
                         testing::Values(CoveredCase{"HelpLeftClick", 1, "Numivox Help", 1},
                                         CoveredCase{"ShutdownBoxRightClick", 3, "Confirmation Required", 3}),
                         [](const testing::TestParamInfo<CoveredCase>& info) { return info.param.name; });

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
    EXPECT_FALSE(WaitUntil([&] { return X().MappedWindowNamed("Numivox").has_value(); }, 1500ms));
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

// One of the signal sets that /proc shows for a process ("SigIgn", "SigCgt", "ShdPnd") in its status text.
bool InSignalSet(const std::string& status, const std::string& set, int signal) {
    const std::size_t line = status.find(set + ":");
    if (line == std::string::npos) return false;
    const unsigned long long bits =
        std::stoull(status.substr(status.find_first_not_of(" \t", line + set.size() + 1)), nullptr, 16);
    return (bits >> (signal - 1)) & 1;
}
std::string ProcessStatus(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

testing::AssertionResult EndsBySignal(Process& program, int signal) {
    if (!program.WaitForExit(kPatience)) return testing::AssertionFailure() << "the program is still running";
    if (program.EndingSignal() == signal) return testing::AssertionSuccess();
    if (program.EndingSignal() != 0)
        return testing::AssertionFailure() << "ended by " << sigabbrev_np(program.EndingSignal());
    return testing::AssertionFailure() << "exit code " << program.ExitCode();
}

// Sends the signals in turn, each once the program has taken the one before, as a closed terminal sends its
// two.
void SendInTurn(Process& program, const std::vector<int>& signals) {
    for (std::size_t at = 0; at < signals.size(); ++at) {
        if (at > 0)
            ASSERT_TRUE(WaitUntil(
                [&] { return !InSignalSet(ProcessStatus(program.Pid()), "ShdPnd", signals[at - 1]); },
                kPatience))
                << sigabbrev_np(signals[at - 1]) << " is still pending";
        program.Signal(signals[at]);
    }
}

// A request from outside to end (the session's end, kill, Ctrl+C, a closed terminal) ends the program as the
// session's end does, whatever dialog is open: the position the user moved the window to is stored, no
// version check runs (closing without a tray would run one), and the program then ends by the signal, so that
// a shell or script that started it sees why.
struct EndSignalCase {
    std::string name;
    std::vector<int> sent;
};

void PrintTo(const EndSignalCase& row, std::ostream* out) { *out << row.name; }

class EndSignal : public ProgramTest, public testing::WithParamInterface<EndSignalCase> {};

TEST_P(EndSignal, StoresTheMovedPositionAndEndsByTheSignalWithoutACheck) {
    const SilentServer proxy;
    CheckThrough(proxy);
    StorePreference("Close To Tray Icon", 0);
    Profile().WriteProfileStrings({{"Window Position", "X", "500"}, {"Window Position", "Y", "500"}});
    auto program = Start();
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    Xdotool({"windowmove", std::to_string(window->id), "100", "150"});
    std::optional<Window> moved;
    ASSERT_TRUE(WaitUntil(
        [&] { return (moved = X().MappedWindowNamed("Numivox")) && moved->x == 100 && moved->y == 150; },
        kPatience));
    // The program takes its events in order: once the key after the move has opened the help, it has seen
    // the move.
    PressKey(*window, "r");
    ASSERT_TRUE(WaitForWindow("Numivox Help"));

    SendInTurn(*program, GetParam().sent);
    EXPECT_TRUE(EndsBySignal(*program, GetParam().sent.front()));
    EXPECT_EQ(Stored("Window Position", "X"), "100");
    EXPECT_EQ(Stored("Window Position", "Y"), "150");
    EXPECT_FALSE(proxy.Connected());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal,
                         testing::Values(EndSignalCase{"SIGTERM", {SIGTERM}},
                                         EndSignalCase{"SIGINT", {SIGINT}}, EndSignalCase{"SIGHUP", {SIGHUP}},
                                         EndSignalCase{"SIGHUPTwice", {SIGHUP, SIGHUP}}),
                         [](const testing::TestParamInfo<EndSignalCase>& info) { return info.param.name; });

// A signal that whoever started the program ignored (nohup, a shell's background job) does not end it, and
// the programs it starts, such as the browser, ignore it too.
class IgnoredSignal : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(IgnoredSignal, EndsNeitherTheProgramNorTheBrowserItStarts) {
    const int signal = GetParam();
    StorePreference("Close To Tray Icon", 0);
    const std::string program = ProgramWithHelp(NUMIVOX_PROGRAM, {{"Welcome.htm", kWebLinkPage}});
    const fs::path browserSignals = Home() / "browser.signals";
    std::ofstream(Home() / "bin" / "xdg-open")
        << "#!/bin/sh\ngrep -h '^SigIgn:' /proc/self/status > '" << browserSignals.string()
        << "'\necho \"$1\" >> '" << BrowserLog().string() << "'\n";
    const std::string ignore = std::string("trap '' ") + sigabbrev_np(signal) + "; exec \"$0\"";
    auto calculator = ProgramSession::Start("/bin/sh", {"-c", ignore, program});
    const auto window = WaitForWindow("Numivox");
    ASSERT_TRUE(window);

    const std::string status = ProcessStatus(calculator->Pid());
    EXPECT_TRUE(InSignalSet(status, "SigIgn", signal));
    EXPECT_FALSE(InSignalSet(status, "SigCgt", signal)) << "a handler was installed";
    ASSERT_TRUE(InSignalSet(status, "SigCgt", SIGTERM));

    calculator->Signal(signal);
    PressKey(*window, "r");
    const auto help = WaitForWindow("Numivox Help");
    ASSERT_TRUE(help) << "the program ended";
    ClickAt(*help, 60, 50);
    ASSERT_TRUE(WaitUntil([&] { return !Home().Read(BrowserLog()).empty(); }, kPatience));
    EXPECT_TRUE(InSignalSet(Home().Read(browserSignals), "SigIgn", signal)) << Home().Read(browserSignals);

    calculator->Signal(SIGTERM);
    EXPECT_TRUE(EndsBySignal(*calculator, SIGTERM));
}

INSTANTIATE_TEST_SUITE_P(Signals, IgnoredSignal, testing::Values(SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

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
