/*
 * Drives the preferences and conversions dialog on real Qt widgets through the main-window
 * fixture. Each test stores profile values, then opens the dialog with the gear key through
 * WithPreferences and acts inside its modal loop. It then checks what the dialog shows, what it
 * speaks and what it writes back to the profile. WithPreferences sets mainDialog before act runs,
 * so Spoken can finish the main window's speech; act must end the dialog, and the optional after
 * step sees the main window once the dialog has closed. Parameterised suites cover display dpi,
 * input filtering and the two ways of ending the dialog.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QScreen>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/QtButton.h"
#include "platform/qt/QtCheckBox.h"
#include "platform/qt/QtComboBox.h"
#include "tests/conversions/ExactConversions.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

// OpenDialog finds the dialog among the top-level windows by this caption.
constexpr char kCaption[] = "Numivox Preferences and Conversions";
// This order is the order of every Ticks vector: buttons, speak on input, always on top, close to
// tray.
constexpr int kCheckBoxes[] = {IDC_SHOW_BUTTONS, IDC_SPEAK_ON_INPUT, IDC_ALWAYS_ON_TOP, IDC_CLOSE_TO_TRAY};

// The preferences dialog, opened with the main window's gear key, on real widgets.
class PreferencesDialogTest : public MainWindowTest {
protected:
    // Values stored before WithPreferences runs are what the dialog reads when it opens.
    void Store(const std::string& key, const std::string& value) {
        profile.WriteProfileString("Preferences", key, value);
    }
    // The fake's map is read directly, so nullopt means the key was never written, which differs
    // from a written empty text.
    std::optional<std::string> Stored(const std::string& key) const {
        const auto found = profile.values.find(FakeProfile::Name("Preferences", key));
        if (found == profile.values.end()) return std::nullopt;
        return found->second;
    }

    // Runs the main window, opens the preferences with the gear key and runs act inside the dialog's loop
    // once it is shown; act ends the dialog. after then sees the main window again.
    void WithPreferences(const std::function<void(QtDialogHost&)>& act,
                         const std::function<void(CNumivoxDlg&, QtDialogHost&)>& after = {}) {
        // mainDialog points at the main window only while Run is executing.
        Run([&](CNumivoxDlg& main, QtDialogHost& mainHost) {
            mainDialog = &main;
            bool acted = false;
            // The hook is set before the click, and the checks after the click expect it to return
            // only once act has run and the dialog has closed.
            WhenADialogOpens([&](QtDialogHost& dialog) {
                EXPECT_EQ(&dialog, OpenDialog());
                // Should act fail before it ends the dialog, the close box ends it.
                QTimer::singleShot(10000, &dialog, [&dialog] { dialog.close(); });
                acted = true;
                act(dialog);
            });
            Click(mainHost, IDC_PREFERENCES);
            EXPECT_TRUE(acted);
            EXPECT_EQ(OpenDialog(), nullptr);
            if (after) after(main, mainHost);
        });
    }

    // Returns the first visible top-level window with the caption; dynamic_cast returns null if
    // that window is not a QtDialogHost.
    static QtDialogHost* OpenDialog() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == kCaption)
                return dynamic_cast<QtDialogHost*>(window);
        return nullptr;
    }
    static QtEdit& Input(QtDialogHost& dialog) { return Field(dialog, IDC_CONVERT_INPUT); }
    static QtEdit& Result(QtDialogHost& dialog) { return Field(dialog, IDC_CONVERT_RESULT); }
    // The cast is not checked, so the control must be a QtComboBox.
    static QtComboBox& List(QtDialogHost& dialog) {
        return *dynamic_cast<QtComboBox*>(dialog.ComboBox(IDC_CONVERSION));
    }
    static QtCheckBox& Box(QtDialogHost& dialog, int id) {
        return *dynamic_cast<QtCheckBox*>(dialog.CheckBox(id));
    }
    static void ClickOk(QtDialogHost& dialog) { Click(dialog, IDOK); }
    // Home, then Down index times, picks the entry by keyboard as a user would, so the list's
    // change handling runs at each step.
    static void ChooseConversion(QtDialogHost& dialog, int index) {
        QtComboBox& list = List(dialog);
        QTest::keyClick(&list, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(&list, Qt::Key_Down);
    }
    static std::vector<bool> Ticks(QtDialogHost& dialog) {
        std::vector<bool> ticks;
        for (int id : kCheckBoxes) ticks.push_back(Box(dialog, id).isChecked());
        return ticks;
    }
    // Finishes the main window's speech, then clears the recorded clips, so each call returns only
    // what was spoken since the last call.
    std::vector<std::string> Spoken() {
        FinishSpeaking(*mainDialog);
        std::vector<std::string> spoken = players.played;
        players.played.clear();
        return spoken;
    }
    // Maps sound tokens to the clip paths that players records.
    static std::vector<std::string> Clips(std::vector<int> tokens) {
        std::vector<std::string> clips;
        for (int token : tokens) clips.push_back(ClipPath(token));
        return clips;
    }

    CNumivoxDlg* mainDialog = nullptr;
};

TEST_F(PreferencesDialogTest, AnEmptyProfileOpensWithTheDefaultsAndTheFirstConversion) {
    WithPreferences([&](QtDialogHost& dialog) {
        // Defaults: buttons shown, no speaking on input, always on top, close to tray.
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, false, true, true}));
        EXPECT_EQ(List(dialog).currentIndex(), 0);
        EXPECT_EQ(List(dialog).currentText(), QStringLiteral("Metres to Feet"));
        EXPECT_EQ(Input(dialog).text(), QStringLiteral("1"));
        // 1/0.3048 is 3.2808399, which rounds to 3.280840 at six decimals and shows as 3.28084
        // with its trailing zero dropped.
        EXPECT_EQ(Result(dialog).text(), QStringLiteral("3.28084"));
        EXPECT_TRUE(Result(dialog).isReadOnly());
        EXPECT_TRUE(Input(dialog).hasFocus());
        dialog.close();
    });
}

// The dialog's first focus selects the whole input, as Tab does, so the first key typed replaces it.
TEST_F(PreferencesDialogTest, TheFirstKeyTypedReplacesTheInput) {
    WithPreferences([&](QtDialogHost& dialog) {
        // {0, 1} covers the whole "1".
        EXPECT_EQ(Input(dialog).GetSel(), (IEdit::Selection{0, 1}));
        QTest::keyClick(dialog.windowHandle(), '5');
        EXPECT_EQ(Input(dialog).GetWindowText(), "5");
        EXPECT_EQ(Result(dialog).GetWindowText(), "16.404199");
        dialog.close();
    });
}

TEST_F(PreferencesDialogTest, TheListHoldsTheConversionNamesAsTheUserReadsThem) {
    WithPreferences([&](QtDialogHost& dialog) {
        QtComboBox& list = List(dialog);
        // The list holds 38 entries. Index 18 and index 37 are one pair of opposite conversions,
        // with the spelling as stored.
        EXPECT_EQ(list.count(), 38);
        EXPECT_EQ(list.itemText(10), QString::fromUtf8("Metres\u00B2 to Feet\u00B2"));
        EXPECT_EQ(list.itemText(14), QString::fromUtf8("Kilograms/cm\u00B2 to Pounds/inch\u00B2"));
        EXPECT_EQ(list.itemText(18), QStringLiteral("Celcius to Fahrenheit"));
        EXPECT_EQ(list.itemText(37), QStringLiteral("Fahrenheit to Celcius"));
        dialog.close();
    });
}

// Each conversion, picked by the name the user reads, sits at its place in the list and converts 1 by the
// units that name.
TEST_F(PreferencesDialogTest, EveryConversionPickedByItsNameConvertsByItsUnits) {
    WithPreferences([&](QtDialogHost& dialog) {
        QtComboBox& list = List(dialog);
        // The order of kConversions is the order of the list, so each name must be found at its
        // own position.
        for (std::size_t position = 0; position < exact::kConversions.size(); ++position) {
            const std::string_view name = exact::kConversions[position].name;
            // Names in kConversions are read as Latin-1 bytes.
            const QString shownName = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
            SCOPED_TRACE(shownName.toStdString());
            const int found = list.findText(shownName, Qt::MatchExactly);
            EXPECT_EQ(found, static_cast<int>(position));
            ChooseConversion(dialog, found);
            EXPECT_EQ(Result(dialog).text().toStdString(), exact::ShownConversion("1", position));
        }
        dialog.close();
    });
}

// The drop-down and its list, which opens below it (above where the screen ends first) and leaves it in
// sight, show the dialog's font at the display's dpi, as the input field does.
class DropDown : public PreferencesDialogTest, public testing::WithParamInterface<int> {};

TEST_P(DropDown, OpensBelowInTheInputsFont) {
    // The same dpi is set on both axes, and one large work area leaves room to open below.
    display.dpiX = display.dpiY = GetParam();
    display.workAreas = {{0, 0, 3840, 2160}};
    WithPreferences([](QtDialogHost& dialog) {
        QtComboBox& list = List(dialog);
        const QFontInfo input(Input(dialog).font());
        list.showPopup();
        const QRect box(list.mapToGlobal(QPoint(0, 0)), list.size());
        const QRect popup = list.view()->window()->geometry();
        // Below where the screen leaves it room, else above; over the box by its frame's last pixel row at
        // most.
        const bool roomBelow = box.bottom() + popup.height() <= list.screen()->geometry().bottom();
        EXPECT_TRUE(roomBelow ? popup.top() >= box.bottom() : popup.bottom() <= box.top())
            << "box " << box.top() << "-" << box.bottom() << ", list " << popup.top() << "-"
            << popup.bottom();
        // Both the closed box and the popup's view must match the input field's font family and
        // pixel size.
        for (const QWidget* shown : {static_cast<QWidget*>(&list), static_cast<QWidget*>(list.view())}) {
            SCOPED_TRACE(shown->metaObject()->className());
            const QFontInfo font(shown->font());
            EXPECT_EQ(font.family(), input.family());
            EXPECT_EQ(font.pixelSize(), input.pixelSize());
        }
        list.hidePopup();
        dialog.close();
    });
}

// Names each instance after its dpi, such as 96Dpi.
INSTANTIATE_TEST_SUITE_P(Displays, DropDown, testing::Values(96, 144, 192, 288),
                         [](const auto& info) { return std::to_string(info.param) + "Dpi"; });

// The controls a group box frames are its children, as screen readers find them inside it.
TEST_F(PreferencesDialogTest, EveryControlHasANameForScreenReaders) {
    WithPreferences([&](QtDialogHost& dialog) {
        // Direct children plus the direct children of each group box make up the 11 controls.
        QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            controls += group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(controls.size(), 11);
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
        }
        dialog.close();
    });
}

// The user's change of the input, from a stored text and a selection.
struct FilterCase {
    // The name labels the test instance.
    std::string name;
    std::string stored;
    // start and end give the selection made before typing.
    int start, end;
    std::string typed;   // one key per character
    std::string pasted;  // then this through the clipboard, if any
    std::string shown;
    // caret is the selection expected after the change.
    IEdit::Selection caret;
    std::string result;  // "Metres to Feet"
};

// Gives gtest the row's name instead of a dump of its bytes.
void PrintTo(const FilterCase& row, std::ostream* out) { *out << row.name; }

class InputFilter : public PreferencesDialogTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(InputFilter, KeepsDigitsAndPointsAndTheCaretWithTheText) {
    const FilterCase& row = GetParam();
    // The stored text goes in unfiltered, such as "-40" or "a12b", so the rows show what the
    // filter does to it on the first change.
    Store("Convert In", row.stored);
    WithPreferences([&](QtDialogHost& dialog) {
        FieldDriver input(Input(dialog), Result(dialog));
        input.Edit().SetSel(row.start, row.end);
        input.Type(row.typed);
        // The whole pasted text is filtered at once, as the "PastedLettersGoInOnePass" row shows.
        if (!row.pasted.empty()) input.Paste(row.pasted, PasteWay::CtrlV);
        EXPECT_EQ(input.Edit().GetWindowText(), row.shown);
        EXPECT_EQ(input.Edit().GetSel(), row.caret);
        EXPECT_EQ(Result(dialog).text().toStdString(), row.result);
        dialog.close();
    });
}

// With no stored type the conversion is Metres to Feet. "-40" with the caret at 3 and "1" typed
// becomes "-401", then "401", with the caret moved back to 3 so it stays after the 1; that gives
// 401/0.3048 = 1315.616798. "a12b" with 1 to 3 selected and "5" typed becomes "a5b", then "5".
INSTANTIATE_TEST_SUITE_P(
    Changes, InputFilter,
    testing::Values(
        FilterCase{"LetterInTheMiddle", "12", 1, 1, "a", "", "12", {1, 1}, "39.370079"},
        FilterCase{"LetterAtTheEnd", "12", 2, 2, "x", "", "12", {2, 2}, "39.370079"},
        FilterCase{"DigitsAndPointsStay", "", 0, 0, "1.2.3", "", "1.2.3", {5, 5}, "3.937008"},
        FilterCase{"NoSignNoExponent", "5", 1, 1, "e-+", "", "5", {1, 1}, "16.404199"},
        FilterCase{"PastedLettersGoInOnePass", "12", 2, 2, "", "3ab4", "1234", {4, 4}, "4048.55643"},
        FilterCase{"StoredSignBeforeTheCaret", "-40", 3, 3, "1", "", "401", {3, 3}, "1315.616798"},
        // Deleting a character after the caret leaves the caret where it is.
        FilterCase{"StoredSignAfterTheCaret", "-40", 0, 0, "5", "", "540", {1, 1}, "1771.653543"},
        FilterCase{"TypingOverASelection", "a12b", 1, 3, "5", "", "5", {1, 1}, "16.404199"},
        FilterCase{"EverythingRemoved", "7", 0, 1, "q", "", "", {0, 0}, ""}),
    [](const testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

// The cancel button, Escape and Return each speak the result instead of closing the dialog.
// 3.28084 is spoken as equals, then each character, and the last digit uses its stop clip.
TEST_F(PreferencesDialogTest, EqualsEscAndEnterSpeakTheResultAndTheDialogStays) {
    WithPreferences([&](QtDialogHost& dialog) {
        const auto speakResult =
            Clips({SOUND_EQUALS, SOUND_3, SOUND_POINT, SOUND_2, SOUND_8, SOUND_0, SOUND_8, SOUND_4_STOP});
        Click(dialog, IDCANCEL);
        EXPECT_EQ(Spoken(), speakResult);
        QTest::keyClick(&Input(dialog), Qt::Key_Escape);
        EXPECT_EQ(Spoken(), speakResult);
        QTest::keyClick(&Input(dialog), Qt::Key_Return);
        EXPECT_EQ(Spoken(), speakResult);
        EXPECT_TRUE(dialog.isVisible());

        // With nothing to convert only the equals sign is spoken. The click gave the key the focus; the keys
        // that cut reach the field once it has it back.
        FieldDriver input(Input(dialog), Result(dialog));
        input.Edit().SetFocus();
        // -1 selects to the end, so the cut leaves the input empty and the result empty.
        input.Edit().SetSel(0, -1);
        input.Cut();
        Click(dialog, IDCANCEL);
        EXPECT_EQ(Spoken(), Clips({SOUND_EQUALS}));
        EXPECT_TRUE(dialog.isVisible());
        dialog.close();
    });
}

// How the dialog ends after the same changes, and what the profile and the main window show then.
struct EndingCase {
    // stored maps each key to the value expected afterwards, where nullopt means it was never
    // written. windowHeight is the main window's normal height.
    std::string name;
    bool ok;  // else the close box
    std::map<std::string, std::optional<std::string>> stored;
    int windowHeight;
};

void PrintTo(const EndingCase& row, std::ostream* out) { *out << row.name; }

class Ending : public PreferencesDialogTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(Ending, WritesItsValuesInOneWriteAndTheMainWindowAppliesThem) {
    const EndingCase& row = GetParam();
    int writesBefore = 0;
    WithPreferences(
        [&](QtDialogHost& dialog) {
            // Clicking each box flips the defaults {true, false, true, true} to {false, true,
            // false, false}, matching the Ok row's stored values.
            for (int id : kCheckBoxes) Box(dialog, id).click();
            // Entry 18, stored as "Convert Type" "18", turns the "100" typed below into "212".
            ChooseConversion(dialog, 18);
            FieldDriver input(Input(dialog), Result(dialog));
            // "1" with the caret after it and "00" typed becomes "100".
            input.Edit().SetSel(1, 1);
            input.Type("00");
            EXPECT_EQ(Result(dialog).text(), QStringLiteral("212"));
            // The count is taken just before the ending, so after can check that exactly one write
            // follows.
            writesBefore = profile.writeCount;
            if (row.ok)
                ClickOk(dialog);
            else
                dialog.close();
        },
        [&](CNumivoxDlg& main, QtDialogHost& mainHost) {
            // Both endings write once. The close box writes only the conversion and its input,
            // leaving the ticks unwritten.
            EXPECT_EQ(profile.writeCount, writesBefore + 1);
            for (const auto& [key, value] : row.stored) EXPECT_EQ(Stored(key), value) << key;
            // Ok hides the calculator buttons and gives 118; the close box keeps them and gives
            // 168.
            EXPECT_EQ(mainHost.GetNormalRect().Height(), row.windowHeight);
            EXPECT_EQ(main.m_bSpeakOnInput, row.ok ? 1 : 0);
            EXPECT_EQ(mainHost.windowFlags().testFlag(Qt::WindowStaysOnTopHint), !row.ok);
            // Ok turns closing to the tray off, so the tray icon is removed once.
            EXPECT_EQ(tray.removals, row.ok ? 1 : 0);
            QtEdit& question = Field(mainHost, IDC_QUESTION);
            // Focus returns to the question field later, so the check waits up to 5 seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return question.hasFocus(); }, 5000));
        });
}

INSTANTIATE_TEST_SUITE_P(Endings, Ending,
                         testing::Values(EndingCase{"Ok",
                                                    true,
                                                    {{"Show Calculator Buttons", "0"},
                                                     {"Speak On Input", "1"},
                                                     {"Always On Top", "0"},
                                                     {"Close To Tray Icon", "0"},
                                                     {"Convert Type", "18"},
                                                     {"Convert In", "100"}},
                                                    118},
                                         EndingCase{"CloseBox",
                                                    false,
                                                    {{"Show Calculator Buttons", std::nullopt},
                                                     {"Speak On Input", std::nullopt},
                                                     {"Always On Top", std::nullopt},
                                                     {"Close To Tray Icon", std::nullopt},
                                                     {"Convert Type", "18"},
                                                     {"Convert In", "100"}},
                                                    168}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// A stored 2 shows ticked and is written back as "2". The stored 5, -1 and 3 show unticked, so Ok
// writes "0" for them.
TEST_F(PreferencesDialogTest, StoredTicksOutsideZeroToTwoShowUntickedAndOkWritesZero) {
    Store("Show Calculator Buttons", "5");
    Store("Speak On Input", "-1");
    Store("Always On Top", "2");
    Store("Close To Tray Icon", "3");
    WithPreferences([&](QtDialogHost& dialog) {
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{false, false, true, false}));
        ClickOk(dialog);
    });
    EXPECT_EQ(Stored("Show Calculator Buttons"), "0");
    EXPECT_EQ(Stored("Speak On Input"), "0");
    EXPECT_EQ(Stored("Always On Top"), "2");
    EXPECT_EQ(Stored("Close To Tray Icon"), "0");
}

TEST_F(PreferencesDialogTest, AStoredConversionWithoutAnEntrySelectsNoneAndShowsTheNumber) {
    // 40 is past the 38 entries and -5 is below them. Each selects no entry, shows the input
    // unconverted, and Ok writes "-1".
    for (const char* type : {"40", "-5"}) {
        Store("Convert Type", type);
        Store("Convert In", "7.5");
        WithPreferences([&](QtDialogHost& dialog) {
            EXPECT_EQ(List(dialog).currentIndex(), -1);
            EXPECT_EQ(Result(dialog).text(), QStringLiteral("7.5"));
            ClickOk(dialog);
        });
        EXPECT_EQ(Stored("Convert Type"), "-1") << type;
    }
}

TEST_F(PreferencesDialogTest, AStoredUnfilteredInputConvertsByItsLeadingNumber) {
    // Entry 37 is Fahrenheit to Celcius, and -40 maps to itself, so the result equals the stored
    // text, which was never filtered.
    Store("Convert Type", "37");
    Store("Convert In", "-40");
    WithPreferences([&](QtDialogHost& dialog) {
        EXPECT_EQ(Input(dialog).text(), QStringLiteral("-40"));
        EXPECT_EQ(Result(dialog).text(), QStringLiteral("-40"));
        dialog.close();
    });
}

}  // namespace
