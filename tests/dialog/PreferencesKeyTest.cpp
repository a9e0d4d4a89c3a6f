/*
 * Checks what the main window's preferences key does for each stored "Speak On Input" value and
 * each way of ending the dialog. The fake host runs the preferences dialog and calls whileRunning
 * inside it; that callback records the clips played so far, unticks the keys box, picks a
 * conversion and ends the dialog. Once OnClickedPreferences returns, the test checks that the
 * dialog ran exactly once and which clip played before it. It also checks the main window's height
 * and that focus is back on the question.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/ProgramFolder.h"
#include "tests/dialog/MainDialogFixture.h"
#include "tests/speech/SoundClips.h"

namespace {

// The gear key with "Speak On Input" stored as speakOnInput; the dialog unticks "Show Calculator Buttons",
// chooses a conversion and ends by OK or by the close box.
struct PreferencesKeyCase {
    std::string name;
    int speakOnInput;
    bool ok;
    // Whether the clip for SOUND_PREF_CONV is expected to have played by the time the dialog
    // starts running.
    bool keySound;
    int windowHeight;  // after the dialog: 118 without the keypad row
};

// Gives gtest the case name for failure messages instead of a byte dump of the struct.
void PrintTo(const PreferencesKeyCase& row, std::ostream* out) { *out << row.name; }

class PreferencesKey : public MainDialogTest, public testing::WithParamInterface<PreferencesKeyCase> {};

TEST_P(PreferencesKey, SoundsFirstRunsTheDialogThenAppliesTheProfileAndFocusesTheQuestion) {
    const PreferencesKeyCase& row = GetParam();
    Store("Speak On Input", row.speakOnInput);
    Run([&](CNumivoxDlg& dialog, FakeDialogHost& main) {
        std::vector<std::string> playedWhileOpen;
        int runs = 0;
        dialogs.whileRunning = [&](FakeDialogHost& preferences) {
            ++runs;
            // Copied on entry to the dialog, so it holds only the clips played before the dialog
            // took any input.
            playedWhileOpen = players.played;
            preferences.FindCheckBox(IDC_SHOW_BUTTONS)->Click();
            // The expected text depends on which item sits at index 18 of the conversion list, so
            // reordering that list breaks this check.
            preferences.FindComboBox(IDC_CONVERSION)->Choose(18);
            EXPECT_EQ(preferences.FindEdit(IDC_CONVERT_RESULT)->text, "33.8");
            // OK applies the edited values, including the unticked keys box. The close box
            // discards them, so the stored values are applied again.
            if (row.ok)
                preferences.events->OnCommand(IDOK, BN_CLICKED);
            else
                preferences.events->OnClose();
            EXPECT_TRUE(preferences.ended);
        };
        // Clearing focus first means the check at the end proves that OnClickedPreferences gives
        // focus back, not that focus was never lost.
        main.FindEdit(IDC_QUESTION)->focused = false;

        dialog.OnClickedPreferences();

        EXPECT_EQ(runs, 1);
        EXPECT_EQ(dialogs.created.back(), IDD_PREFERENCES);
        const std::vector<std::string> keySound{ExpectedClipPath(g_strProgramFolder, SOUND_PREF_CONV)};
        EXPECT_EQ(playedWhileOpen, row.keySound ? keySound : std::vector<std::string>{});
        // Unticked keys give 118. The close-box row keeps the stored keys row and gives 168, the
        // same height the scale table shows at 96 dpi.
        EXPECT_EQ(main.normalRect.Height(), row.windowHeight);
        EXPECT_TRUE(main.FindEdit(IDC_QUESTION)->focused);
    });
}

// gtest needs each name from the lambda to be unique and made only of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Endings, PreferencesKey,
    testing::Values(PreferencesKeyCase{"OkSpeaking", 1, true, true, 118},
                    PreferencesKeyCase{"OkSilent", 0, true, false, 118},
                    PreferencesKeyCase{"CloseBoxReappliesTheStoredValues", 1, false, true, 168}),
    [](const testing::TestParamInfo<PreferencesKeyCase>& info) { return info.param.name; });

}  // namespace
