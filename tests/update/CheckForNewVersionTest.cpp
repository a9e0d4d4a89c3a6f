/*
 * Drives CheckForNewVersion through a fake profile, internet, dialog factory and message box, so
 * each test sets profile values, the server's answer and the dialog's reaction, then reads back
 * what was fetched, shown and stored. The fixture starts from a server that answers 200 with a
 * newer stamp and a dialog that answers No. The Gates table covers the profile and connection
 * checks that come before any fetch, and the Answers table covers which responses lead to the
 * dialog. The single tests cover Yes, a dialog that cannot be made, the don't-ask box and calls
 * made while a check is already running.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "resources/ResourceIds.h"
#include "tests/fakes/FakeDialogHost.h"
#include "tests/fakes/FakeInternet.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeProfile.h"
#include "update/CheckForNewVersion.h"

namespace {

// Stamp 4 is newer than NXVersionStamp3, which the tables treat as this build's stamp, so this
// file leads to the dialog; the trailing CRLF is not part of the shown text.
constexpr char kNewerFile[] = "NXVersionStamp4:Version 4 is out\r\n";

class CheckForNewVersionTest : public testing::Test {
protected:
    CheckForNewVersionTest() {
        internet.response = {200, kNewerFile};
        // Because No is the default, every test that sets no answer expects NoDownload whether or
        // not the dialog appeared.
        AnswerDialogWith(IDCANCEL);
    }

    // The dialog, when shown, records its text and then ends with this result.
    void AnswerDialogWith(int result, bool tickDontAsk = false) {
        // The label is read before the command is sent, since the command ends the dialog; the box
        // is ticked before the button, so the choice is in place when the dialog closes.
        dialogs.whileRunning = [this, result, tickDontAsk](FakeDialogHost& host) {
            shownText = host.FindStatic(IDC_VERSION_TEXT)->text;
            if (tickDontAsk) host.FindCheckBox(IDC_DONT_ASK_AGAIN)->Click();
            host.events->OnCommand(result, BN_CLICKED);
        };
    }
    void StoreStatus(int status) { profile.WriteProfileInt("WebCheck", "Status", status); }
    // The "missing" default lets a test tell an absent value from any stored number.
    std::string StoredStatus() const { return profile.GetProfileString("WebCheck", "Status", "missing"); }

    FakeProfile profile;
    FakeInternet internet;
    FakeDialogFactory dialogs;
    FakeMessageBox box;
    UpdateServices services{
        profile, internet, {dialogs, box, "Numivox"}, "https://update.test/numivox/NXVersionCheck.txt"};
    // Stays empty when no dialog ran, which is what the Answers rows compare against.
    std::optional<std::string> shownText;
};

// The two profile values decide whether the network is asked at all.
struct GateCase {
    const char* name;
    std::optional<int> status;
    std::optional<std::string> noCheckStamp;
    bool connected;
    bool fetches;
    const char* statusAfter;
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const GateCase& row, std::ostream* out) { *out << row.name; }

class Gates : public CheckForNewVersionTest, public testing::WithParamInterface<GateCase> {};

TEST_P(Gates, DecideWhetherTheVersionFileIsFetched) {
    const GateCase& row = GetParam();
    if (row.status) StoreStatus(*row.status);
    if (row.noCheckStamp) profile.WriteProfileString("VersionNoCheck", "Stamp", *row.noCheckStamp);
    internet.connected = row.connected;
    // Taken after the test's own writes, so only writes made by CheckForNewVersion are counted.
    const int writesBefore = profile.writeCount;

    const VersionCheck result = CheckForNewVersion(services);

    // Both paths give NoDownload here: without a fetch nothing is asked, and with one the
    // fixture's dialog answers No.
    EXPECT_EQ(result, VersionCheck::NoDownload);  // the dialog answers "No"
    EXPECT_EQ(internet.requests.size(), row.fetches ? 1u : 0u);
    EXPECT_EQ(dialogs.created.size(), row.fetches ? 1u : 0u);
    EXPECT_EQ(StoredStatus(), row.statusAfter);
    // The blocked row must leave the profile untouched and must not even ask whether the machine
    // is online.
    if (row.status == WEB_CHECK_BLOCKED) {
        EXPECT_EQ(profile.writeCount, writesBefore);
        EXPECT_EQ(internet.connectedQueries, 0);
    }
}

// StatusMissing stores nothing beforehand, yet the check fetches and leaves Status at "1", while
// StatusBlocked (1) never fetches. A stored exclusion stops the fetch only when it equals
// NXVersionStamp3 exactly, so other letter case or a trailing blank still fetches. Values 2, 5 and
// -1 are kept, and 0 or missing become "1" even when no fetch follows.
INSTANTIATE_TEST_SUITE_P(
    ProfileValues, Gates,
    testing::Values(GateCase{"StatusMissing", std::nullopt, std::nullopt, true, true, "1"},
                    GateCase{"StatusUnset", 0, std::nullopt, true, true, "1"},
                    GateCase{"StatusBlocked", 1, std::nullopt, true, false, "1"},
                    GateCase{"StatusAllowed", 2, std::nullopt, true, true, "2"},
                    GateCase{"StatusFive", 5, std::nullopt, true, true, "5"},
                    GateCase{"StatusNegative", -1, std::nullopt, true, true, "-1"},
                    GateCase{"ThisBuildExcludedAfterTheFirstWrite", 0, "NXVersionStamp3", true, false, "1"},
                    GateCase{"ThisBuildExcluded", 2, "NXVersionStamp3", true, false, "2"},
                    GateCase{"EarlierBuildExcluded", 2, "NXVersionStamp2", true, true, "2"},
                    GateCase{"ExclusionInOtherLetterCase", 2, "nxversionstamp3", true, true, "2"},
                    GateCase{"ExclusionWithATrailingBlank", 2, "NXVersionStamp3 ", true, true, "2"},
                    GateCase{"NoConnection", 0, std::nullopt, false, false, "1"},
                    GateCase{"NoConnectionWhileAllowed", 2, std::nullopt, false, false, "2"}),
    [](const auto& info) { return info.param.name; });

// The request carries the URL from services unchanged and caps the body at 2048 bytes.
TEST_F(CheckForNewVersionTest, AsksForTheVersionFileUrlAndAtMost2048Bytes) {
    CheckForNewVersion(services);
    ASSERT_EQ(internet.requests.size(), 1u);
    EXPECT_EQ(internet.requests[0].url, "https://update.test/numivox/NXVersionCheck.txt");
    EXPECT_EQ(internet.requests[0].maxBytes, 2048u);
}

// What the server answered decides whether the user is asked.
struct AnswerCase {
    const char* name;
    HttpResponse response;
    std::optional<std::string> shownText;  // nothing: no dialog
};

void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }

class Answers : public CheckForNewVersionTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, ShowTheDialogOnlyForANewerStampOfAWholeAnswer) {
    // An allowed status gets past the gates, so only the response decides.
    StoreStatus(WEB_CHECK_ALLOWED);
    internet.response = GetParam().response;
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::NoDownload);
    EXPECT_EQ(shownText, GetParam().shownText);
}

// The rows show the rule: a 200 answer must start with the exact-case prefix and a stamp newer
// than 3, followed by a colon. The dialog shows everything after the first colon without the final
// line break, so "NXVersionStamp4: a:b\nc\n" shows " a:b\nc". The bare prefix counts as newer, and
// a missing colon, a non-200 status or a failed fetch (status 0) shows nothing.
INSTANTIATE_TEST_SUITE_P(
    ServerAnswers, Answers,
    testing::Values(AnswerCase{"NewerStamp", {200, kNewerFile}, "Version 4 is out"},
                    AnswerCase{"ThisBuildsStamp", {200, "NXVersionStamp3:same"}, std::nullopt},
                    AnswerCase{"EarlierStamp", {200, "NXVersionStamp1:old"}, std::nullopt},
                    AnswerCase{"BarePrefix", {200, "NXVersionStamp:text"}, "text"},
                    AnswerCase{"StampAndColonOnly", {200, "NXVersionStamp4:"}, ""},
                    AnswerCase{"SeveralLinesOfText", {200, "NXVersionStamp4: a:b\nc\n"}, " a:b\nc"},
                    AnswerCase{"NoColon", {200, "NXVersionStamp4"}, std::nullopt},
                    AnswerCase{"StampInOtherCase", {200, "nxVersionStamp4:x"}, std::nullopt},
                    AnswerCase{"NotFoundWithAVersionFile", {404, kNewerFile}, std::nullopt},
                    AnswerCase{"RedirectStatus", {302, kNewerFile}, std::nullopt},
                    AnswerCase{"FetchFailed", {0, ""}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(CheckForNewVersionTest, DownloadOnlyForYes) {
    StoreStatus(WEB_CHECK_ALLOWED);
    // The fixture is reused for two calls, so the second answer replaces the first between them.
    AnswerDialogWith(IDOK);
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::Download);
    AnswerDialogWith(IDCANCEL);
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::NoDownload);
}

TEST_F(CheckForNewVersionTest, DialogThatCannotBeMadeCountsAsNo) {
    // The fetch still happens, but the IDOK set up for the dialog never runs, so the result is
    // NoDownload.
    dialogs.refusesWindows = true;
    StoreStatus(WEB_CHECK_ALLOWED);
    AnswerDialogWith(IDOK);
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::NoDownload);
    EXPECT_EQ(internet.requests.size(), 1u);
}

TEST_F(CheckForNewVersionTest, DontAskAgainWithYesStopsEveryLaterCheckOfThisBuild) {
    StoreStatus(WEB_CHECK_ALLOWED);
    AnswerDialogWith(IDOK, true);
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::Download);
    // Ticking the box stores this build's stamp, which the gates then treat as an exclusion.
    EXPECT_EQ(profile.GetProfileString("VersionNoCheck", "Stamp"), "NXVersionStamp3");

    // The second call stops at that exclusion, so the request count stays at one.
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::NoDownload);
    EXPECT_EQ(internet.requests.size(), 1u);
}

TEST_F(CheckForNewVersionTest, CallWhileACheckRunsIsBusyAndDoesNothing) {
    StoreStatus(WEB_CHECK_ALLOWED);
    std::optional<VersionCheck> inner;
    // The inner call runs during the first fetch; the guard keeps the later outer call's fetch
    // from nesting another call.
    internet.whileFetching = [&] {
        if (!inner) inner = CheckForNewVersion(services);
    };
    AnswerDialogWith(IDOK);
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::Download);
    EXPECT_EQ(inner, VersionCheck::Busy);
    EXPECT_EQ(internet.requests.size(), 1u);

    // Once over, the next check runs.
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::Download);
    EXPECT_EQ(internet.requests.size(), 2u);
}

TEST_F(CheckForNewVersionTest, CallWhileTheDialogIsOpenIsBusy) {
    StoreStatus(WEB_CHECK_ALLOWED);
    std::optional<VersionCheck> inner;
    // The nested call is made while the dialog is open; the dialog is then answered Yes, so the
    // outer call ends with Download.
    dialogs.whileRunning = [&](FakeDialogHost& host) {
        inner = CheckForNewVersion(services);
        host.events->OnCommand(IDOK, BN_CLICKED);
    };
    EXPECT_EQ(CheckForNewVersion(services), VersionCheck::Download);
    EXPECT_EQ(inner, VersionCheck::Busy);
    EXPECT_EQ(dialogs.created.size(), 1u);
}

}  // namespace
