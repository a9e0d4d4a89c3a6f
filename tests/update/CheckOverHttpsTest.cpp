/*
 * Runs CheckForNewVersion against the real QtInternet over HTTPS to a loopback server, using the
 * fake profile and dialog. ConnectedInternet passes fetches to HttpsTest's client but always
 * reports a connection, so the machine's network state never decides a row. Each CheckCase picks
 * the server's certificate or pace, its answer and the dialog's reply. It then expects the shown
 * text, the result and how many connections the server counted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "resources/ResourceIds.h"
#include "tests/fakes/FakeDialogHost.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeProfile.h"
#include "tests/update/HttpsTest.h"
#include "update/CheckForNewVersion.h"

namespace {

// The real fetch; the test machine's own connected state is not what these tests are about.
class ConnectedInternet : public IInternet {
public:
    explicit ConnectedInternet(IInternet& fetch) : m_fetch(fetch) {}
    // Always true, so the check goes on to fetch whatever the test machine's state.
    bool IsConnected() override { return true; }
    HttpResponse Get(const std::string& url, std::size_t maxBytes) override {
        return m_fetch.Get(url, maxBytes);
    }

private:
    IInternet& m_fetch;
};

enum class Served { Trusted, UntrustedAuthority, WrongHostName, OneBytePerSecond, Nothing };

struct CheckCase {
    const char* name;
    QByteArray answer;
    Served served;
    int dialogAnswer;
    std::optional<std::string> shownText;  // nothing: no dialog
    VersionCheck result;
};

void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

class CheckOverHttps : public HttpsTest, public testing::WithParamInterface<CheckCase> {
protected:
    // A row's Served value picks the server: a certificate from an authority the client does not
    // trust, a certificate for another host name, the trusted certificate sent one byte per
    // second, or plain TCP that accepts and never answers.
    LoopbackServer Serve(const CheckCase& row) const {
        switch (row.served) {
            case Served::UntrustedAuthority:
                return {ServerTls(Server::UntrustedLocalhost), row.answer};
            case Served::WrongHostName:
                return {ServerTls(Server::WrongName), row.answer};
            case Served::OneBytePerSecond:
                return {ServerTls(), row.answer, Pace::OneBytePerSecond};
            case Served::Nothing:
                return {std::nullopt, row.answer, Pace::Never};
            case Served::Trusted:
                break;
        }
        return {ServerTls(), row.answer};
    }

    FakeProfile profile;
    ConnectedInternet connected{internet};
    FakeDialogFactory dialogs;
    FakeMessageBox box;
};

TEST_P(CheckOverHttps, AsksTheUserOnlyAboutANewerStampFromATrustedWholeAnswerInTime) {
    const CheckCase& row = GetParam();
    LoopbackServer server = Serve(row);
    // An allowed status gets past the profile gates.
    profile.WriteProfileInt("WebCheck", "Status", WEB_CHECK_ALLOWED);
    std::optional<std::string> shownText;
    // Records the label and answers with the row's reply, so shownText stays empty when no dialog
    // is made.
    dialogs.whileRunning = [&](FakeDialogHost& host) {
        shownText = host.FindStatic(IDC_VERSION_TEXT)->text;
        host.events->OnCommand(row.dialogAnswer, BN_CLICKED);
    };
    // The server picks its port when it starts listening, so the URL is built per test.
    const std::string url =
        "https://localhost:" + std::to_string(server.Port()) + "/numivox/NXVersionCheck.txt";
    UpdateServices services{profile, connected, {dialogs, box, "Numivox"}, url};

    EXPECT_EQ(CheckForNewVersion(services), row.result);
    EXPECT_EQ(shownText, row.shownText);
    // A TLS connection is counted only once its handshake is over, so the untrusted-authority and
    // wrong-name servers count none. The silent plain server and the slow server each count the
    // single attempt.
    EXPECT_EQ(server.Connections(), row.served == Served::Nothing || row.served == Served::Trusted ||
                                            row.served == Served::OneBytePerSecond
                                        ? 1
                                        : 0);
}

// The trailing CRLF is dropped from the shown text, while the inner CRLF stays.
const QByteArray kNewer = "NXVersionStamp4:Version 4 is out.\r\nGet it now!\r\n";

// In OnlyColonPast2048 the colon sits at offset 15 + 2500 = 2515, past the 2048 bytes read, so no
// colon follows the stamp and no dialog appears. A NUL before the colon also hides the colon,
// while a NUL inside the text ends what is shown, giving "shown". Untrusted, misnamed, too slow or
// unsent answers all end in NoDownload without a dialog.
INSTANTIATE_TEST_SUITE_P(
    Servers, CheckOverHttps,
    testing::Values(
        CheckCase{"NewerStampYes", HttpAnswer(200, kNewer), Served::Trusted, IDOK,
                  "Version 4 is out.\r\nGet it now!", VersionCheck::Download},
        CheckCase{"NewerStampNo", HttpAnswer(200, kNewer), Served::Trusted, IDCANCEL,
                  "Version 4 is out.\r\nGet it now!", VersionCheck::NoDownload},
        CheckCase{"ThisBuildsStamp", HttpAnswer(200, "NXVersionStamp3:Up to date"), Served::Trusted, IDOK,
                  std::nullopt, VersionCheck::NoDownload},
        CheckCase{"NoColon", HttpAnswer(200, "NXVersionStamp4 and no colon"), Served::Trusted, IDOK,
                  std::nullopt, VersionCheck::NoDownload},
        CheckCase{"OnlyColonPast2048",
                  HttpAnswer(200, "NXVersionStamp4" + QByteArray(2500, ' ') + ":late" + QByteArray(481, 'z')),
                  Served::Trusted, IDOK, std::nullopt, VersionCheck::NoDownload},
        CheckCase{"NulBeforeTheColon", HttpAnswer(200, QByteArray("NXVersionStamp4\0:text", 21)),
                  Served::Trusted, IDOK, std::nullopt, VersionCheck::NoDownload},
        CheckCase{"NulInTheText", HttpAnswer(200, QByteArray("NXVersionStamp4:shown\0hidden", 28)),
                  Served::Trusted, IDOK, "shown", VersionCheck::Download},
        CheckCase{"NotFoundWithAVersionFile", HttpAnswer(404, kNewer), Served::Trusted, IDOK, std::nullopt,
                  VersionCheck::NoDownload},
        CheckCase{"UntrustedAuthority", HttpAnswer(200, kNewer), Served::UntrustedAuthority, IDOK,
                  std::nullopt, VersionCheck::NoDownload},
        CheckCase{"WrongHostName", HttpAnswer(200, kNewer), Served::WrongHostName, IDOK, std::nullopt,
                  VersionCheck::NoDownload},
        CheckCase{"OneBytePerSecond", HttpAnswer(200, kNewer), Served::OneBytePerSecond, IDOK, std::nullopt,
                  VersionCheck::NoDownload},
        CheckCase{"AcceptsAndNeverAnswers", HttpAnswer(200, kNewer), Served::Nothing, IDOK, std::nullopt,
                  VersionCheck::NoDownload}),
    [](const auto& info) { return info.param.name; });

}  // namespace
