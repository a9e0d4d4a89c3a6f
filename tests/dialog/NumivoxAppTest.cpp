/*
 * Starts CNumivoxApp through InitInstance on fake services and checks what each start does. The
 * command line chooses between an install run, a normal run and ending at once. The program folder
 * is recorded in the machine-wide key store and made the current directory, and only then is the
 * single-instance lock tried. A second instance only shows a message, and the main dialog runs as
 * the program's loop with the session's end routed to it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "app/NumivoxApp.h"
#include "framework/ProgramFolder.h"
#include "resources/ResourceIds.h"
#include "tests/fakes/FakeDialogHost.h"
#include "tests/fakes/FakeKeyStore.h"
#include "tests/fakes/FakeServices.h"
#include "tests/fakes/MainWindowFakes.h"

namespace {

// A machine-wide store that an ordinary user may not write.
class UserRightsKeyStore : public FakeKeyStore {
public:
    // Writes under the machine root fail and are not passed on; other roots reach the base store.
    bool SetStringValue(KeyRoot root, const std::string& subkey, const std::string& name,
                        const std::string& value) override {
        return root != KeyRoot::LocalMachine && FakeKeyStore::SetStringValue(root, subkey, name, value);
    }
};

class NumivoxAppTest : public testing::Test, protected MainWindowFakes {
protected:
    // InitInstance sets these globals, so each test starts with them cleared.
    void SetUp() override {
        g_bInstallRun = false;
        g_strProgramFolder.clear();
    }

    // The tests expect InitInstance to return false both when the dialog ran and when the start
    // ended early.
    bool Start(IKeyStore& store) {
        CNumivoxApp app({profile, store, process, lock, box, dialogs, display, tray, shell, windows, clock,
                         players, sessionEnd});
        return app.InitInstance();
    }
    bool Start() { return Start(keyStore); }

    std::optional<std::string> RecordedFolder() const {
        return keyStore.QueryStringValue(KeyRoot::LocalMachine, "SOFTWARE\\Numivox", "Path");
    }

    FakeKeyStore keyStore;
    FakeProcess process;
    FakeInstanceLock lock;
    FakeDialogFactory dialogs;
    FakeSessionEnd sessionEnd;
};

// An empty closeToTray means the Close To Tray Icon preference is not written at all.
struct StartCase {
    const char* name;
    const char* commandLine;
    std::optional<int> closeToTray;
    bool installRun;
    bool runs;
};

void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class StartRules : public NumivoxAppTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartRules, DecideBetweenInstallRunNormalRunAndEndingAtOnce) {
    const StartCase& row = GetParam();
    process.commandLine = row.commandLine;
    if (row.closeToTray) profile.WriteProfileInt("Preferences", "Close To Tray Icon", *row.closeToTray);

    EXPECT_FALSE(Start());

    EXPECT_EQ(g_bInstallRun, row.installRun);
    // Only a run creates the main dialog, records the folder, changes the directory and tries the
    // lock once.
    EXPECT_EQ(dialogs.created, row.runs ? std::vector<int>{IDD_NUMIVOX_DIALOG} : std::vector<int>{});
    // Ending at once writes nothing, changes no folder and shows nothing.
    EXPECT_EQ(RecordedFolder().has_value(), row.runs);
    EXPECT_EQ(process.currentDirectory.empty(), !row.runs);
    EXPECT_EQ(lock.attempts, row.runs ? 1 : 0);
    EXPECT_TRUE(box.shown.empty());
}

// Ending at once needs "-startup" in lower case at the very start, even as the prefix of a longer
// word, together with a stored preference of exactly 0. A missing value or 2 lets the program run.
// A lower-case "-install" after other text sets the install run.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartRules,
    testing::Values(StartCase{"Empty", "", std::nullopt, false, true},
                    StartCase{"StartupWithTrayOff", "-startup", 0, false, false},
                    StartCase{"StartupWithTrayOn", "-startup", 1, false, true},
                    StartCase{"StartupWithTrayMissing", "-startup", std::nullopt, false, true},
                    StartCase{"StartupWithTrayTwo", "-startup", 2, false, true},
                    StartCase{"LongerTextBeginningWithStartup", "-startupnow", 0, false, false},
                    StartCase{"BlankBeforeStartup", " -startup", 0, false, true},
                    StartCase{"StartupInCapitals", "-STARTUP", 0, false, true},
                    StartCase{"InstallAfterOtherText", "x -install", 0, true, true},
                    StartCase{"StartupAndInstall", "-startup -install", 0, true, true},
                    StartCase{"InstallInCapitals", "-INSTALL", std::nullopt, false, true}),
    [](const auto& info) { return info.param.name; });

// The recorded Path is lower-cased and has no trailing slash. The folder kept in the global and
// set as the current directory keeps its case and ends in a slash.
TEST_F(NumivoxAppTest, ProgramFolderKeepsItsCaseWhileTheRecordedValueIsLowerCase) {
    process.executable = "/opt/Apps/Calc/prog";
    Start();
    EXPECT_EQ(RecordedFolder(), "/opt/apps/calc");
    EXPECT_EQ(g_strProgramFolder, "/opt/Apps/Calc/");
    EXPECT_EQ(process.currentDirectory, "/opt/Apps/Calc/");
}

// A 300-character folder comes back whole.
TEST_F(NumivoxAppTest, ProgramFolderOfAVeryLongPathIsWhole) {
    const std::string folder = "/" + std::string(300, 'D');
    process.executable = folder + "/numivox";
    Start();
    EXPECT_EQ(g_strProgramFolder, folder + "/");
}

// The refused write leaves the store empty, and the dialog is still created.
TEST_F(NumivoxAppTest, UnwritableMachineStoreDoesNotStopTheStart) {
    UserRightsKeyStore userRights;
    Start(userRights);
    EXPECT_TRUE(userRights.values.empty());
    EXPECT_EQ(dialogs.created.size(), 1u);
}

// A lock held elsewhere gives one OK box with this text and creates no dialog.
TEST_F(NumivoxAppTest, SecondInstanceSaysAlreadyRunningAndEnds) {
    lock.heldElsewhere = true;
    EXPECT_FALSE(Start());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(
        box.shown[0].text,
        "Numivox is already running.\nPlease left-click your mouse on the Numivox icon in the system tray to "
        "view the main window");
    EXPECT_EQ(box.shown[0].caption, "Already Running");
    EXPECT_EQ(box.shown[0].style, static_cast<unsigned>(MB_OK));
    EXPECT_TRUE(dialogs.created.empty());
    // The folder is recorded before the instance test.
    EXPECT_TRUE(RecordedFolder());
}

// The dialog is visible while it runs, and it runs exactly once.
TEST_F(NumivoxAppTest, TheMainDialogRunsAsTheProgramsLoop) {
    int runs = 0;
    dialogs.whileRunning = [&](FakeDialogHost& host) {
        ++runs;
        EXPECT_TRUE(host.visible);
    };
    Start();
    EXPECT_EQ(runs, 1);
}

// The session's end reaches the main window while it runs, and nothing after it.
TEST_F(NumivoxAppTest, TheMainDialogHearsTheSessionsEnd) {
    // The session-end listener is present only while the dialog runs: OnEndSession marks the host
    // ended, and once the start returns the listener is cleared.
    std::optional<bool> ended;
    dialogs.whileRunning = [&](FakeDialogHost& host) {
        ASSERT_NE(sessionEnd.events, nullptr);
        sessionEnd.events->OnEndSession();
        ended = host.ended;
    };
    Start();
    EXPECT_EQ(ended, true);
    EXPECT_EQ(sessionEnd.events, nullptr);
}

TEST_F(NumivoxAppTest, AppNameIsTheExecutablesName) {
    CNumivoxApp app({profile, keyStore, process, lock, box, dialogs, display, tray, shell, windows, clock,
                     players, sessionEnd});
    EXPECT_EQ(app.AppName(), "numivox");
}

}  // namespace
