// What a screen reader reads of the program: its objects, texts and events through the AT-SPI bus, read by
// pyatspi as Orca reads them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "answer/History.h"
#include "tests/program/AccessibilityBus.h"
#include "tests/program/ProgramSession.h"

namespace {

using namespace std::chrono_literals;
using namespace x11harness;
namespace fs = std::filesystem;

// One object as the reader lists it; parent is the index of the object that holds it, -1 for none.
struct Accessible {
    int depth = 0;
    std::string role, name, text, runs;
    bool showing = false;
    int parent = -1;
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
    return fields;
}

class AccessibilityTest : public testing::Test, protected ProgramSession {
protected:
    explicit AccessibilityTest(const std::string& screen = kDefaultScreen)
        : ProgramSession(screen), m_bus(ProgramSession::Environment()) {
        StorePreference("Close To Tray Icon", 0);
    }

    std::map<std::string, std::string> Environment() const {
        std::map<std::string, std::string> environment = m_bus.Environment();
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
        return environment;
    }

    std::unique_ptr<Process> StartProgram(const std::string& program = NUMIVOX_PROGRAM,
                                          std::vector<std::string> arguments = {}) {
        return Start(program, std::move(arguments), Environment());
    }

    std::string Read(const std::vector<std::string>& request) {
        std::vector<std::string> arguments{"/bin/sh", "-c", "exec /usr/bin/python3 \"$@\" >\"$0\"",
                                           (Home() / "read").string(), ATSPI_READER};
        arguments.insert(arguments.end(), request.begin(), request.end());
        Process reader(arguments, Environment());
        if (!reader.WaitForExit(kPatience)) return {};
        return Home().Read("read");
    }

    std::vector<Accessible> Tree() {
        std::vector<Accessible> tree;
        std::vector<int> holders;
        for (const std::string& line : SplitLines(Read({"tree"}))) {
            const std::vector<std::string> fields = SplitTabs(line);
            if (fields.size() != 6) continue;
            Accessible accessible{std::stoi(fields[0]),  fields[1], fields[2], fields[3], fields[4],
                                  fields[5] == "showing"};
            holders.resize(static_cast<std::size_t>(accessible.depth));
            accessible.parent = holders.empty() ? -1 : holders.back();
            holders.push_back(static_cast<int>(tree.size()));
            tree.push_back(accessible);
        }
        return tree;
    }

    static std::optional<Accessible> Find(const std::vector<Accessible>& tree, const std::string& role,
                                          const std::string& name) {
        for (const Accessible& accessible : tree)
            if (accessible.role == role && accessible.name == name) return accessible;
        return std::nullopt;
    }

    // The object once the program shows it ready, as it is then; nothing if it never is.
    std::optional<Accessible> WaitFor(
        const std::string& role, const std::string& name,
        const std::function<bool(const Accessible&)>& ready = [](const Accessible&) { return true; }) {
        std::optional<Accessible> found;
        if (!WaitUntil([&] { return (found = Find(Tree(), role, name)) && ready(*found); }, kPatience))
            return std::nullopt;
        return found;
    }

    // The names of the objects that the named one holds, with their roles.
    std::vector<std::string> Contents(const std::string& role, const std::string& name) {
        const std::vector<Accessible> tree = Tree();
        std::vector<std::string> contents;
        for (std::size_t index = 0; index < tree.size(); ++index) {
            if (tree[index].role != role || tree[index].name != name) continue;
            for (const Accessible& accessible : tree)
                if (accessible.parent == static_cast<int>(index))
                    contents.push_back(accessible.role + " " + accessible.name);
        }
        return contents;
    }

    // Focuses the window and types the keys, in order, as xdotool names them.
    void Keys(const std::string& windowName, std::vector<std::string> keys) {
        const auto window = WaitForWindow(windowName);
        ASSERT_TRUE(window) << windowName;
        Xdotool({"windowfocus", "--sync", std::to_string(window->id)});
        keys.insert(keys.begin(), {"key", "--delay", "100"});
        Xdotool(keys);
    }

    // Closes the windows in order, as a window manager's close button does, the calculator last; the program
    // should then end with 0, having let go of every object it showed screen readers.
    testing::AssertionResult ClosesWell(Process& program, const std::vector<std::string>& dialogs) {
        for (const std::string& name : dialogs) {
            const auto dialog = WaitForWindow(name);
            if (!dialog) return testing::AssertionFailure() << "no window " << name;
            X().RequestClose(dialog->id);
            if (!WaitUntilNotMapped(name)) return testing::AssertionFailure() << name << " stays open";
        }
        const auto window = WaitForWindow("Numivox");
        if (!window) return testing::AssertionFailure() << "no calculator";
        return CloseAndEndsWell(program, *window);
    }

    // The program's events as a screen reader hears them, from now on: "type<TAB>role<TAB>name" a line. A
    // program tells only of the events that someone listens to, so the listener comes before the program.
    class Events {
    public:
        explicit Events(AccessibilityTest& test)
            : m_file(test.Home() / "events"),
              m_reader({"/usr/bin/python3", ATSPI_READER, "events", m_file.string()}, test.Environment()) {
            EXPECT_TRUE(WaitUntil([&] { return !Heard().empty() && Heard().front() == "ready"; }, kPatience));
        }
        std::vector<std::string> Heard() const {
            std::ifstream stream(m_file);
            std::stringstream text;
            text << stream.rdbuf();
            return SplitLines(text.str());
        }
        // The events heard after the first `after` that begin with the prefix, in order.
        std::vector<std::string> HeardStartingWith(const std::string& prefix, std::size_t after = 0) const {
            const std::vector<std::string> heard = Heard();
            std::vector<std::string> matching;
            for (auto event = heard.begin() + std::min(after, heard.size()); event != heard.end(); ++event)
                if (event->starts_with(prefix)) matching.push_back(*event);
            return matching;
        }
        // Waits until the event is heard after the first `after` events; its position, or -1.
        int WaitFor(const std::string& event, std::size_t after = 0) const {
            int at = -1;
            WaitUntil(
                [&] {
                    const std::vector<std::string> heard = Heard();
                    const auto found =
                        std::find(heard.begin() + std::min(after, heard.size()), heard.end(), event);
                    at = found == heard.end() ? -1 : static_cast<int>(found - heard.begin());
                    return at >= 0;
                },
                kPatience);
            return at;
        }

    private:
        fs::path m_file;
        Process m_reader;
    };

    AccessibilityBus m_bus;
};

// Each field's text is one attribute run from its start to its end: a screen reader that splits the text at
// the runs reads it whole. A read-only field says so, and does not offer itself for typing.
TEST_F(AccessibilityTest, EveryFieldReadsWholeAsOneRunAndTellsWhetherItTakesTyping) {
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("text", "Question"));
    Keys("Numivox", {"1", "2", "plus", "3", "0"});
    ASSERT_TRUE(WaitFor("text", "Answer", [](const Accessible& a) { return a.text == "42"; }));
    Keys("Numivox", {"i"});
    ASSERT_TRUE(WaitFor("text", "Converted value"));

    const struct {
        std::string name, text;
        bool readOnly;
    } fields[] = {
        {"Question", "12+30", false},
        {"Answer", "42", false},
        {"Number to convert", "1", false},
        {"Converted value", "3.28084", true},
    };
    const std::vector<Accessible> tree = Tree();
    for (const auto& field : fields) {
        const auto found = Find(tree, "text", field.name);
        ASSERT_TRUE(found) << field.name;
        EXPECT_EQ(found->text, field.text) << field.name;
        EXPECT_EQ(found->runs, "whole") << field.name;
        const std::vector<std::string> states = SplitLines(Read({"states", field.name}));
        const auto has = [&](const char* state) {
            return std::find(states.begin(), states.end(), state) != states.end();
        };
        EXPECT_EQ(has("read-only"), field.readOnly) << field.name << testing::PrintToString(states);
        EXPECT_EQ(has("editable"), !field.readOnly) << field.name << testing::PrintToString(states);
    }
    EXPECT_TRUE(ClosesWell(*program, {"Numivox Preferences and Conversions"}));
}

// The answer hands the focus to the question: the question's focus is the last one a screen reader hears,
// and the keys typed then go to it.
TEST_F(AccessibilityTest, ATabToTheAnswerEndsWithTheQuestionFocused) {
    Events events(*this);
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("text", "Question"));
    // From the question, the keys of the tab order come before the answer.
    Keys("Numivox", std::vector<std::string>(11, "Tab"));
    const int answer = events.WaitFor("focus:\ttext\tAnswer");
    ASSERT_GE(answer, 0);
    ASSERT_GE(events.WaitFor("focus:\ttext\tQuestion", static_cast<std::size_t>(answer)), 0);
    Keys("Numivox", {"7"});
    ASSERT_TRUE(WaitFor("text", "Question", [](const Accessible& a) { return a.text == "7"; }));

    const std::vector<std::string> focus = events.HeardStartingWith("focus:");
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), "focus:\ttext\tQuestion");
    EXPECT_TRUE(ClosesWell(*program, {}));
}

TEST_F(AccessibilityTest, WindowsAreDialogsAndTheGroupsHoldTheirControls) {
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("dialog", "Numivox"));
    Keys("Numivox", {"i"});
    ASSERT_TRUE(WaitFor("dialog", "Numivox Preferences and Conversions"));
    EXPECT_EQ(Contents("dialog", "Numivox Preferences and Conversions"),
              (std::vector<std::string>{"panel Preferences", "panel Conversions", "push button OK"}));
    EXPECT_EQ(Contents("panel", "Preferences"),
              (std::vector<std::string>{"check box Show Calculator Buttons", "check box Speak on input",
                                        "check box Always on top of other windows",
                                        "check box Close to Tray Icon"}));
    EXPECT_EQ(Contents("panel", "Conversions"),
              (std::vector<std::string>{"text Number to convert", "push button Speak Result",
                                        "combo box Conversion", "text Converted value"}));
    EXPECT_TRUE(ClosesWell(*program, {"Numivox Preferences and Conversions"}));
}

// The drop-down list keeps its name; its value is the chosen item, and each choice by the arrow keys of the
// closed list is announced as a new selection and as the focus of the chosen item, which screen readers
// speak.
TEST_F(AccessibilityTest, TheConversionListIsNamedByItsDialogAndAnnouncesEachArrowKeyChoice) {
    Events events(*this);
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("text", "Question"));
    Keys("Numivox", {"i"});
    const auto list = WaitFor("combo box", "Conversion");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text, "Metres to Feet");
    // The input field has the focus; the list is seventh after it in the tab order.
    Keys("Numivox Preferences and Conversions", std::vector<std::string>(7, "Tab"));
    const int focused = events.WaitFor("focus:\tcombo box\tConversion");
    ASSERT_GE(focused, 0);
    const struct {
        std::string key, item;
    } choices[] = {
        {"Down", "Centimetres to Inches"}, {"Up", "Metres to Feet"}, {"End", "Fahrenheit to Celcius"}};
    std::size_t after = static_cast<std::size_t>(focused);
    for (const auto& choice : choices) {
        Keys("Numivox Preferences and Conversions", {choice.key});
        EXPECT_GE(events.WaitFor("object:selection-changed\tcombo box\tConversion", after), 0) << choice.key;
        EXPECT_GE(events.WaitFor("object:state-changed:selected\tlist item\t" + choice.item, after), 0)
            << choice.key;
        const int announced = events.WaitFor("focus:\tlist item\t" + choice.item, after);
        ASSERT_GE(announced, 0) << choice.key;
        after = static_cast<std::size_t>(announced) + 1;
        EXPECT_TRUE(
            WaitFor("combo box", "Conversion", [&](const Accessible& a) { return a.text == choice.item; }));
    }
    EXPECT_TRUE(ClosesWell(*program, {"Numivox Preferences and Conversions"}));
}

// Nothing is picked as the history opens, so no entry is named: each arrow key picks an entry and names it,
// the first one the top entry, and Enter takes the entry named last.
TEST_F(AccessibilityTest, TheHistoryNamesTheEntriesTheArrowKeysPickAndEnterTakesTheLast) {
    Profile().WriteProfileString(HISTORY_SECTION, HistoryEntryKey(0), "2x3");
    Profile().WriteProfileString(HISTORY_SECTION, HistoryEntryKey(1), "10/4");
    Events events(*this);
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("text", "Question"));
    Keys("Numivox", {"t"});
    const int opened = events.WaitFor("focus:\tlist\tQuestion history");
    ASSERT_GE(opened, 0);
    std::size_t after = static_cast<std::size_t>(opened);
    for (const char* entry : {"10/4", "2x3"}) {
        Keys("Numivox Question History", {"Down"});
        const int heard = events.WaitFor(std::string("focus:\tlist item\t") + entry, after + 1);
        ASSERT_GE(heard, 0) << entry;
        after = static_cast<std::size_t>(heard);
    }
    EXPECT_EQ(events.HeardStartingWith("focus:\tlist item\t"),
              (std::vector<std::string>{"focus:\tlist item\t10/4", "focus:\tlist item\t2x3"}));
    Keys("Numivox Question History", {"Return"});
    EXPECT_TRUE(WaitFor("text", "Question", [](const Accessible& a) { return a.text == "2x3"; }));
    EXPECT_TRUE(ClosesWell(*program, {}));
}

// A field without the focus reports no selection: the answer that a tab visits, handing the focus back to the
// question, keeps its selection hidden, and says nothing of it when its text changes.
TEST_F(AccessibilityTest, AFieldWithoutTheFocusReportsNoSelection) {
    Events events(*this);
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("text", "Question"));
    Keys("Numivox", {"1", "2", "plus", "3", "0"});
    ASSERT_TRUE(WaitFor("text", "Answer", [](const Accessible& a) { return a.text == "42"; }));
    // From the question, the keys of the tab order come before the answer.
    Keys("Numivox", std::vector<std::string>(11, "Tab"));
    const int answer = events.WaitFor("focus:\ttext\tAnswer");
    ASSERT_GE(answer, 0);
    const int question = events.WaitFor("focus:\ttext\tQuestion", static_cast<std::size_t>(answer));
    ASSERT_GE(question, 0);
    // The reader finds the answer, and no selection in it.
    EXPECT_THAT(Read({"caret", "Answer"}), testing::EndsWith("\t0\n"));  // the caret, then no selection

    // The answer changes; the key after it moves the focus on, and its event comes after all of the change's.
    Keys("Numivox", {"7", "Tab"});
    const int movedOn =
        events.WaitFor("focus:\tpush button\tSpeak Answer", static_cast<std::size_t>(question));
    ASSERT_GE(movedOn, 0);
    ASSERT_TRUE(WaitFor("text", "Answer", [](const Accessible& a) { return a.text == "319"; }));
    const std::vector<std::string> heard = events.Heard();
    EXPECT_EQ(std::count(heard.begin() + question, heard.begin() + movedOn,
                         "object:text-selection-changed\ttext\tAnswer"),
              0)
        << testing::PrintToString(heard);
    EXPECT_TRUE(ClosesWell(*program, {}));
}

// A field is read with its selection as it takes the focus: the selection that comes and goes with the focus
// (the dialog's first focus, a tab in, a tab out) is no news of its own, which a screen reader would speak
// before the dialog or the field, or as "unselected" when the focus leaves.
TEST_F(AccessibilityTest, TheSelectionThatComesAndGoesWithTheFocusIsNotAnnouncedApart) {
    Events events(*this);
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("text", "Question"));
    Keys("Numivox", {"i"});
    const int opened = events.WaitFor("focus:\ttext\tNumber to convert");
    ASSERT_GE(opened, 0);
    // The converted value comes before the input field in the tab order, the Speak Result key after it.
    Keys("Numivox Preferences and Conversions", {"shift+Tab", "Tab", "Tab"});
    const int back = events.WaitFor("focus:\ttext\tNumber to convert", static_cast<std::size_t>(opened) + 1);
    ASSERT_GE(back, 0);
    ASSERT_GE(events.WaitFor("focus:\tpush button\tSpeak Result", static_cast<std::size_t>(back)), 0);
    const std::vector<std::string> heard = events.Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "focus:\ttext\tConverted value"), 1)
        << testing::PrintToString(heard);
    for (const char* field : {"Number to convert", "Converted value"})
        EXPECT_EQ(std::count(heard.begin(), heard.end(),
                             std::string("object:text-selection-changed\ttext\t") + field),
                  0)
            << field << testing::PrintToString(heard);
    EXPECT_TRUE(ClosesWell(*program, {"Numivox Preferences and Conversions"}));
}

// A screen reader's edit of a field reaches the program as typing does: the question it writes is answered.
TEST_F(AccessibilityTest, AScreenReaderEditsTheQuestionAsTheKeysWould) {
    auto program = StartProgram();
    ASSERT_TRUE(WaitFor("text", "Question"));
    ASSERT_EQ(Read({"insert", "Question", "0", "12+30"}), "done\n");
    EXPECT_TRUE(WaitFor("text", "Question", [](const Accessible& a) { return a.text == "12+30"; }));
    EXPECT_TRUE(WaitFor("text", "Answer", [](const Accessible& a) { return a.text == "42"; }));
    EXPECT_TRUE(ClosesWell(*program, {}));
}

// The tray note of an install run hides the window to the tray: nothing of the hidden window is announced,
// and the window opened from the icon afterwards has the question's focus.
TEST_F(AccessibilityTest, AfterTheTrayNoteNothingOfTheHiddenWindowIsAnnounced) {
    StorePreference("Close To Tray Icon", 1);
    const auto windowManager = StartWindowManager();
    const auto tray = StartTray();
    Events events(*this);
    auto program = StartProgram(NUMIVOX_PROGRAM, {"-install"});
    const auto icon = WaitForTrayIcon();
    ASSERT_TRUE(icon);
    const auto window = OpenFromTheTray(*icon);
    ASSERT_TRUE(window);
    X().RequestClose(window->id);
    const int noted = events.WaitFor("focus:\tpush button\tOK");
    ASSERT_GE(noted, 0);
    Keys("Numivox Help", {"Return"});
    ASSERT_TRUE(WaitUntilNotMapped("Numivox Help"));
    ASSERT_TRUE(WaitUntilNotMapped("Numivox"));

    ASSERT_TRUE(OpenFromTheTray(*icon));
    ASSERT_GE(events.WaitFor("focus:\ttext\tQuestion", static_cast<std::size_t>(noted)), 0);
    const std::vector<std::string> focus =
        events.HeardStartingWith("focus:", static_cast<std::size_t>(noted) + 1);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.front(), "focus:\ttext\tQuestion") << testing::PrintToString(focus);
}

// The help page is a document that a screen reader reads line by line as the view lays it out, its pictures
// by their alt text; the arrow keys move its caret, its links are inside it and announced as the keyboard
// reaches them either way, and every new page, by a link or by a step back or forward, takes the focus as
// another object than the one before, which is what a screen reader speaks; each page is named by its title.
TEST_F(AccessibilityTest, TheHelpPageIsADocumentReadLineByLineWithItsLinksAndPictures) {
    const std::string paragraph =
        "A paragraph long enough to take more than one line in a view that is five hundred and fifty pixels "
        "wide, whatever its font.";
    Events events(*this);
    auto program = StartProgram(ProgramWithHelp(
        NUMIVOX_PROGRAM,
        {{"Welcome.htm", "<html><head><title>Contents</title></head><body><h1>Welcome</h1><p>" + paragraph +
                             "</p><p><a href=\"Keys.htm\">Keys page</a></p>"
                             "<p><a href=\"Tray.htm\"><img src=\"images/tray.png\" alt=\"Tray\"> "
                             "page</a></p></body></html>"},
         {"Keys.htm",
          "<html><head><title>The keys</title></head><body><p>The keys.</p><table>"
          "<tr><td><img src=\"images/one.png\" alt=\"1\"></td><td>One</td></tr>"
          "<tr><td><img src=\"images/plus.png\" alt=\"+\"> "
          "adds</td><td>Plus</td></tr></table></body></html>"}}));
    ASSERT_TRUE(WaitFor("text", "Question"));
    Keys("Numivox", {"r"});
    ASSERT_TRUE(WaitForWindow("Numivox Help"));
    const auto page = WaitFor("document frame", "Contents", [](const Accessible& a) {
        return a.text.find("Tray page") != std::string::npos;
    });
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, "Welcome\\n" + paragraph + "\\nKeys page\\nTray page");
    const std::vector<std::string> contents = Contents("document frame", "Contents");
    for (const char* link : {"link Keys page", "link Tray page"})
        EXPECT_NE(std::find(contents.begin(), contents.end(), link), contents.end()) << link;

    const std::vector<std::string> lines = SplitLines(Read({"lines", "Contents"}));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "Welcome\\n");
    EXPECT_EQ(lines.back(), "Tray page");
    std::string joined;
    for (const std::string& line : lines) joined += line;
    EXPECT_EQ(joined, page->text);

    // The OK key has the focus; the page is next, and its links after that.
    Keys("Numivox Help", {"Tab"});
    const int focused = events.WaitFor("focus:\tdocument frame\tContents");
    ASSERT_GE(focused, 0);
    Keys("Numivox Help", {"Down"});
    EXPECT_GE(events.WaitFor("object:text-caret-moved\tdocument frame\tContents",
                             static_cast<std::size_t>(focused)),
              0);
    Keys("Numivox Help", {"Tab"});
    const int first = events.WaitFor("focus:\tlink\tKeys page", static_cast<std::size_t>(focused));
    ASSERT_GE(first, 0) << testing::PrintToString(events.Heard());
    Keys("Numivox Help", {"Tab"});
    const int second = events.WaitFor("focus:\tlink\tTray page", static_cast<std::size_t>(first));
    ASSERT_GE(second, 0) << testing::PrintToString(events.Heard());
    Keys("Numivox Help", {"shift+Tab"});
    const int back = events.WaitFor("focus:\tlink\tKeys page", static_cast<std::size_t>(second));
    ASSERT_GE(back, 0) << testing::PrintToString(events.Heard());

    // The new page is heard by its title; each row of its table is a line, its cells in order.
    Keys("Numivox Help", {"Return"});
    const int followed = events.WaitFor("locus:\tdocument frame\tThe keys", static_cast<std::size_t>(back));
    EXPECT_GE(followed, 0) << testing::PrintToString(events.Heard());
    ASSERT_TRUE(WaitFor("document frame", "The keys", [](const Accessible& a) {
        return a.text == "The keys.\\n1\\tOne\\n+ adds\\tPlus\\n";
    }));
    EXPECT_EQ(SplitLines(Read({"lines", "The keys"})),
              (std::vector<std::string>{"The keys.\\n", "1\\tOne\\n", "+ adds\\tPlus\\n"}));

    // The steps back and forward come after the page had the focus itself.
    std::size_t after = static_cast<std::size_t>(std::max(followed, back));
    const struct {
        const char* key;
        std::string title, start;
    } steps[] = {{"alt+Left", "Contents", "Welcome"},
                 {"alt+Right", "The keys", "The keys."},
                 {"alt+Left", "Contents", "Welcome"}};
    for (const auto& step : steps) {
        Keys("Numivox Help", {step.key});
        const int announced = events.WaitFor("locus:\tdocument frame\t" + step.title, after + 1);
        ASSERT_GE(announced, 0) << step.key << testing::PrintToString(events.Heard());
        EXPECT_TRUE(WaitFor("document frame", step.title, [&](const Accessible& a) {
            return a.text.rfind(step.start, 0) == 0;
        })) << step.key;
        // The caret at the start, nothing selected: the page is read from there.
        EXPECT_EQ(Read({"caret", step.title}), "0\t0\n") << step.key;
        after = static_cast<std::size_t>(announced);
    }
    EXPECT_TRUE(ClosesWell(*program, {"Numivox Help"}));
}

// On a large screen the centred help window lies far from the screen's corner, so that a link in view is told
// apart from one placed by the view's place in its window instead of on the screen.
class AccessibilityOnALargeScreen : public AccessibilityTest {
protected:
    AccessibilityOnALargeScreen() : AccessibilityTest("2560x1600x24") {}
};

// A page's links leave with it, as screen readers are told, and an old link then reads as defunct; a link
// follows by its press action, and one scrolled out of view is not showing.
TEST_F(AccessibilityOnALargeScreen, HelpLinksArePressedLeaveWithTheirPageAndShowOnlyInView) {
    std::string filler;
    for (int line = 0; line < 40; ++line) filler += "<p>Line " + std::to_string(line) + ".</p>";
    Events events(*this);
    auto program = StartProgram(ProgramWithHelp(
        NUMIVOX_PROGRAM,
        {{"Welcome.htm", "<html><body><p><a href=\"Keys.htm\">Keys page</a></p>" + filler +
                             "<p><a href=\"Tray.htm\">Far link</a></p></body></html>"},
         {"Keys.htm",
          "<html><body><p>The keys.</p><p><a href=\"Welcome.htm\">Welcome page</a></p></body></html>"}}));
    ASSERT_TRUE(WaitFor("text", "Question"));
    Keys("Numivox", {"r"});
    const auto near = WaitFor("link", "Keys page");
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->showing);
    const auto far = WaitFor("link", "Far link");
    ASSERT_TRUE(far);
    EXPECT_FALSE(far->showing);

    const std::size_t before = events.Heard().size();
    EXPECT_EQ(SplitLines(Read({"press", "Keys page"})),
              (std::vector<std::string>{"actions\tpress", "defunct"}));
    EXPECT_TRUE(WaitFor("document frame", "Help page",
                        [](const Accessible& a) { return a.text.rfind("The keys.", 0) == 0; }));
    EXPECT_GE(events.WaitFor("object:children-changed:add\tdocument frame\tHelp page", before), 0)
        << testing::PrintToString(events.Heard());
    const std::vector<std::string> heard = events.Heard();
    const auto removed = std::count_if(
        heard.begin() + static_cast<std::ptrdiff_t>(before), heard.end(),
        [](const std::string& event) { return event.rfind("object:children-changed:remove\t", 0) == 0; });
    // The two links of the old page, and the old page itself.
    EXPECT_EQ(removed, 3) << testing::PrintToString(heard);
    EXPECT_TRUE(ClosesWell(*program, {"Numivox Help"}));
}

}  // namespace
