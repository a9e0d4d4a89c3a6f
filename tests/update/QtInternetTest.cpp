/*
 * Tests QtInternet on its own against loopback servers trusted through HttpsTest's authority. The
 * cases cover the status and body it returns, capped at 2048 bytes. They also cover its wait,
 * during which existing windows keep repainting but drop user input, while windows opened during
 * the wait still take it. The rest cover the proxy from the environment, refusal of plain HTTP,
 * the request headers and which redirects are followed. A failed fetch shows up as status 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>

#include "tests/qt/FieldActions.h"
#include "tests/update/HttpsTest.h"

namespace {

constexpr std::size_t kLimit = 2048;

// Passes the size explicitly, so embedded NUL bytes take part in the comparison.
std::string Bytes(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

class QtInternetTest : public HttpsTest {
protected:
    // Every fetch here uses the same 2048-byte cap as the version check.
    HttpResponse Get(const QString& url) { return internet.Get(url.toStdString(), kLimit); }
};

struct FetchCase {
    const char* name;
    QByteArray answer;
    int status;
    QByteArray body;
};

void PrintTo(const FetchCase& row, std::ostream* out) { *out << row.name; }

class Fetches : public QtInternetTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(Fetches, GiveTheStatusAndTheStartOfTheBody) {
    const FetchCase& row = GetParam();
    LoopbackServer server(ServerTls(), row.answer);
    const HttpResponse response = Get(server.Url());
    EXPECT_EQ(response.status, row.status);
    EXPECT_EQ(response.body, Bytes(row.body));
}

const QByteArray kNewer = "NXVersionStamp4:Version 4 is out\r\n";
// 2000 + 5 + 995 = 3000 bytes, so the first 2048 end 43 bytes into the run of y.
const QByteArray kLong = QByteArray(2000, 'x') + ":text" + QByteArray(995, 'y');

INSTANTIATE_TEST_SUITE_P(
    Answers, Fetches,
    testing::Values(FetchCase{"VersionFile", HttpAnswer(200, kNewer), 200, kNewer},
                    FetchCase{"NotFound", HttpAnswer(404, kNewer), 404, kNewer},
                    FetchCase{"LongBodyStopsAt2048", HttpAnswer(200, kLong), 200, kLong.left(2048)},
                    FetchCase{"BytesAsTheyCame", HttpAnswer(200, QByteArray("S\0:\xFF\r\n", 6)), 200,
                              QByteArray("S\0:\xFF\r\n", 6)},
                    FetchCase{"EmptyBody", HttpAnswer(200, ""), 200, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(QtInternetTest, WhileItWaitsTheWindowsRepaintAndIgnoreTheUser) {
    // Counts paint events, to show the field still repaints during the wait.
    class Field : public QLineEdit {
    public:
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent* event) override {
            ++paints;
            QLineEdit::paintEvent(event);
        }
    } field;
    QPushButton button(QStringLiteral("Go"), &field);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &field);
    int shortcuts = 0;
    QObject::connect(&shortcut, &QShortcut::activated, [&] { ++shortcuts; });
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    // The server waits 200 ms before answering, so the zero-delay timer below fires inside Get's
    // wait.
    LoopbackServer server(ServerTls(), HttpAnswer(200, kNewer), Pace::AfterAFifthOfASecond);
    int paintsAtInput = -1;
    // Delivers typing, a shortcut, a button click, a right click and a drop during the wait, then
    // asks for a repaint.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&field, Qt::Key_A);
        QTest::keyClick(&field, Qt::Key_K, Qt::ControlModifier);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&field, Qt::RightButton);
        DropText(field, QStringLiteral("dropped"));
        paintsAtInput = field.paints;
        field.update();
    });

    EXPECT_EQ(Get(server.Url()).status, 200);
    // Lets queued events run after the wait, before the checks read the counts.
    QCoreApplication::processEvents();

    EXPECT_GE(paintsAtInput, 0);
    // A paint after the input shows the window kept repainting while the input was dropped.
    EXPECT_GT(field.paints, paintsAtInput);
    EXPECT_EQ(field.text().toStdString(), "");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shortcuts, 0);
    // After the wait the same input works again: the key and the drop give "adropped", and the
    // shortcut fires once.
    QTest::keyClick(&field, Qt::Key_A);
    QTest::keyClick(&field, Qt::Key_K, Qt::ControlModifier);
    DropText(field, QStringLiteral("dropped"));
    EXPECT_EQ(field.text().toStdString(), "adropped");
    EXPECT_EQ(shortcuts, 1);
}

// Something other than the user opens a window during the wait: a box about a sound that failed, a menu.
// Its loop keeps the wait from ending until it is answered, so it takes the user's input; the windows shown
// before still ignore theirs.
struct OpenedWindowCase {
    const char* name;
    // make builds the window, and run blocks in that window's own loop until it is answered.
    std::unique_ptr<QWidget> (*make)();
    void (*run)(QWidget& window);
    Qt::Key answer;
};

void PrintTo(const OpenedWindowCase& row, std::ostream* out) { *out << row.name; }

class WindowOpenedDuringTheWait : public QtInternetTest,
                                  public testing::WithParamInterface<OpenedWindowCase> {};

TEST_P(WindowOpenedDuringTheWait, TakesTheUsersAnswer) {
    const OpenedWindowCase& row = GetParam();
    QLineEdit field;
    field.show();
    LoopbackServer server(ServerTls(), HttpAnswer(200, kNewer), Pace::AfterAFifthOfASecond);
    bool answered = false;
    QTimer::singleShot(0, [&] {
        const std::unique_ptr<QWidget> window = row.make();
        // Queued against the window, so it runs once that window's loop is going. The key sent to
        // the older field must be dropped, while the key sent to the new window must close it.
        QTimer::singleShot(0, window.get(), [&] {
            QTest::keyClick(&field, Qt::Key_A);
            QTest::keyClick(window.get(), row.answer);
            // True only if the key closed the window.
            answered = !window->isVisible();
        });
        // A window that ignored the key would keep the test waiting for good.
        QTimer::singleShot(5000, window.get(), [&] { window->hide(); });
        row.run(*window);
    });

    // Get returns only after the window's loop has ended, and the server's 200 ms delay puts that
    // loop inside the wait.
    EXPECT_EQ(Get(server.Url()).status, 200);

    EXPECT_TRUE(answered);
    EXPECT_EQ(field.text().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowOpenedDuringTheWait,
    testing::Values(
        OpenedWindowCase{"BoxAnsweredWithEnter",
                         [] {
                             return std::unique_ptr<QWidget>(new QMessageBox(QMessageBox::Information,
                                                                             QStringLiteral("Sound Problems"),
                                                                             QStringLiteral("No sound")));
                         },
                         [](QWidget& window) { static_cast<QMessageBox&>(window).exec(); }, Qt::Key_Return},
        OpenedWindowCase{"MenuClosedWithEscape",
                         [] {
                             auto menu = std::make_unique<QMenu>();
                             menu->addAction(QStringLiteral("Open Numivox"));
                             return std::unique_ptr<QWidget>(std::move(menu));
                         },
                         [](QWidget& window) { static_cast<QMenu&>(window).exec(QPoint(10, 10)); },
                         Qt::Key_Escape}),
    [](const auto& info) { return info.param.name; });

TEST_F(QtInternetTest, GoesThroughTheDesktopsProxy) {
    // A plain-HTTP proxy that answers 403 to every request, the CONNECT included.
    LoopbackServer proxy(std::nullopt, HttpAnswer(403, ""));
    EnvironmentOverride viaProxy("https_proxy", proxy.Url(QStringLiteral("127.0.0.1"), {}).toStdString());
    // Clearing no_proxy keeps localhost from being exempt from the proxy.
    EnvironmentOverride noExceptions("no_proxy", std::nullopt);
    LoopbackServer server(ServerTls(), HttpAnswer(200, kNewer));

    EXPECT_EQ(Get(server.Url()).status, 0);  // the proxy refused

    ASSERT_EQ(proxy.Requests().size(), 1);
    // The client must ask to tunnel to the HTTPS server's port, and the server itself is never
    // reached.
    EXPECT_TRUE(proxy.Requests()[0].startsWith("CONNECT localhost:" + QByteArray::number(server.Port())))
        << proxy.Requests()[0].constData();
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(QtInternetTest, PlainHttpIsNeverAsked) {
    LoopbackServer plain(std::nullopt, HttpAnswer(200, kNewer));
    // The plain-HTTP URL fails with status 0 before any connection is made.
    EXPECT_EQ(Get(plain.Url()).status, 0);
    EXPECT_EQ(plain.Connections(), 0);
}

TEST_F(QtInternetTest, RequestNamesTheAgentBypassesCachesAndSendsNoCookie) {
    // The cookie from the first answer would appear in the second request if cookies were kept.
    LoopbackServer server(ServerTls(), HttpAnswer(200, kNewer, "Set-Cookie: seen=1\r\n"));
    Get(server.Url());
    Get(server.Url());
    ASSERT_EQ(server.Requests().size(), 2);
    for (const QByteArray& head : server.Requests()) {
        EXPECT_TRUE(head.startsWith("GET /numivox/NXVersionCheck.txt HTTP/1.1\r\n")) << head.constData();
        EXPECT_TRUE(head.contains("\r\nUser-Agent: NXVersionCheck\r\n")) << head.constData();
        EXPECT_TRUE(head.contains("\r\nCache-Control: no-cache\r\n")) << head.constData();
        // Lowercased, so a Cookie header in any letter case is caught.
        EXPECT_FALSE(head.toLower().contains("\r\ncookie:")) << head.constData();
    }
}

// A redirect is followed only to another page of the same HTTPS server.
enum class Target { SameServer, SameServerRelative, PlainHttp, OtherPort };

struct RedirectCase {
    const char* name;
    Target target;
    bool followed;
};

void PrintTo(const RedirectCase& row, std::ostream* out) { *out << row.name; }

class Redirects : public QtInternetTest, public testing::WithParamInterface<RedirectCase> {};

TEST_P(Redirects, LeadOnlyToTheSameHttpsServer) {
    const RedirectCase& row = GetParam();
    // For PlainHttp the other server has no TLS; otherwise it is HTTPS on its own port, which
    // makes the OtherPort case.
    LoopbackServer other(row.target == Target::PlainHttp ? std::nullopt : std::optional(ServerTls()),
                         HttpAnswer(200, kNewer));
    LoopbackServer server(ServerTls(), HttpAnswer(200, kNewer));
    const QString elsewhere = QStringLiteral("/elsewhere.txt");
    // SameServer uses an absolute URL on this port and SameServerRelative only the path; the rest
    // point at the other server.
    const QString location =
        row.target == Target::SameServer           ? server.Url(QStringLiteral("localhost"), elsewhere)
        : row.target == Target::SameServerRelative ? elsewhere
                                                   : other.Url(QStringLiteral("localhost"), elsewhere);
    // Only the version-file path redirects; /elsewhere.txt gets the default 200 answer.
    server.AnswerPath("/numivox/NXVersionCheck.txt",
                      HttpAnswer(302, "", "Location: " + location.toUtf8() + "\r\n"));

    const HttpResponse response = Get(server.Url());

    EXPECT_EQ(response.status, row.followed ? 200 : 0);
    // A followed redirect makes a second request to the same server; a refused one ends with
    // status 0 after the first request.
    EXPECT_EQ(server.Requests().size(), row.followed ? 2 : 1);
    // The other server is never contacted, even when the redirect is refused.
    EXPECT_EQ(other.Connections(), 0);
}

INSTANTIATE_TEST_SUITE_P(Locations, Redirects,
                         testing::Values(RedirectCase{"SameServer", Target::SameServer, true},
                                         RedirectCase{"SameServerRelative", Target::SameServerRelative, true},
                                         RedirectCase{"PlainHttp", Target::PlainHttp, false},
                                         RedirectCase{"OtherPort", Target::OtherPort, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
