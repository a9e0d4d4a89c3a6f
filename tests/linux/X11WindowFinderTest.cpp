// The window finder against windows of another client on a private X server, set up as a window manager
// would leave them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

#include "platform/IDialogHost.h"
#include "platform/linux/X11WindowFinder.h"
#include "tests/program/X11Harness.h"

namespace {

constexpr char kTitle[] = "Windows Task Manager";
// WM_STATE words as the ICCCM defines them: the first is the state (1 normal, 3 iconic) and the
// second is left 0.
constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kIconicState = 3;

// A client of its own that makes windows, as another program would.
class WindowMaker {
public:
    // A connection of its own, separate from the finder's, so the windows belong to another
    // client. The root is that of the setup's first screen.
    explicit WindowMaker(const std::string& display) : m_connection(xcb_connect(display.c_str(), nullptr)) {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~WindowMaker() { xcb_disconnect(m_connection); }

    // Creates a 200x100 input-output window at 10,10 under parent, or under the root when parent
    // is 0. It stays unmapped until Map. Requests are only queued here, so the finder sees them
    // after Sync.
    xcb_window_t Make(xcb_window_t parent = 0) {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, parent ? parent : m_root, 10, 10, 200,
                          100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }
    // Replaces the property with 8-bit data of the given type. Titles are stored this way: WM_NAME
    // as STRING and _NET_WM_NAME as UTF8_STRING.
    void SetText(xcb_window_t window, const char* property, const char* type, const std::string& text) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, Atom(property), Atom(type), 8,
                            static_cast<uint32_t>(text.size()), text.data());
    }
    // Replaces the property with a list of 32-bit values. WM_STATE, _NET_WM_STATE and
    // _NET_CLIENT_LIST are stored this way.
    void SetValues(xcb_window_t window, const char* property, const char* type,
                   std::vector<uint32_t> values) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, Atom(property), Atom(type), 32,
                            static_cast<uint32_t>(values.size()), values.data());
    }
    // Interns the name with only_if_exists 0, so the atom is created if the server lacks it. The
    // call blocks for the reply, and xcb leaves the reply for the caller to free.
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }
    void Map(xcb_window_t window) { xcb_map_window(m_connection, window); }
    // Waits until the server has done everything asked so far.
    void Sync() {
        // A request with a reply makes a round trip. Once it returns, every request sent before it
        // has been handled.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    xcb_window_t Root() const { return m_root; }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

class X11WindowFinderTest : public testing::Test {
protected:
    // m_server is declared before m_maker, so the server exists before the maker connects to it.
    // The finder gets a second connection of its own.
    X11WindowFinderTest()
        : m_maker(m_server.Display()), m_finderConnection(xcb_connect(m_server.Display().c_str(), nullptr)) {}
    ~X11WindowFinderTest() override { xcb_disconnect(m_finderConnection); }

    // Syncs the maker first, so everything set so far is visible to the finder. It then builds a
    // new finder on the finder's connection for each lookup.
    std::optional<int> Find(const std::string& title = kTitle) {
        m_maker.Sync();
        return X11WindowFinder(m_finderConnection).FindWindowShowState(title);
    }

    x11harness::XServer m_server;
    WindowMaker m_maker;
    xcb_connection_t* m_finderConnection;
};

// One top-level window: the property that holds its title, whether it is mapped, its WM_STATE
// words, and whether _NET_WM_STATE lists the hidden atom. expected is the show state the finder
// should report, or nullopt for not found.
struct WindowCase {
    const char* name;
    const char* titleProperty;
    std::string title;
    bool mapped;
    std::vector<uint32_t> wmState;  // empty: none
    bool netWmHidden;
    std::optional<int> expected;
};

void PrintTo(const WindowCase& row, std::ostream* out) { *out << row.name; }

class TopLevelWindows : public X11WindowFinderTest, public testing::WithParamInterface<WindowCase> {};

// A _NET_WM_NAME title gets the UTF8_STRING type and any other title property gets STRING.
// WM_STATE and _NET_WM_STATE are set only when the row asks, and mapping comes last.
TEST_P(TopLevelWindows, AreFoundByTheirExactTitleWithTheirShowState) {
    const WindowCase& row = GetParam();
    const xcb_window_t window = m_maker.Make();
    const bool utf8 = std::strcmp(row.titleProperty, "_NET_WM_NAME") == 0;
    m_maker.SetText(window, row.titleProperty, utf8 ? "UTF8_STRING" : "STRING", row.title);
    if (!row.wmState.empty()) m_maker.SetValues(window, "WM_STATE", "WM_STATE", row.wmState);
    // The hidden atom comes second, after ABOVE, so the finder must look through the whole list
    // and not just its first atom.
    if (row.netWmHidden)
        m_maker.SetValues(window, "_NET_WM_STATE", "ATOM",
                          {m_maker.Atom("_NET_WM_STATE_ABOVE"), m_maker.Atom("_NET_WM_STATE_HIDDEN")});
    if (row.mapped) m_maker.Map(window);
    EXPECT_EQ(Find(), row.expected);
}

// An iconic window counts as minimized whether or not it stays mapped, and the hidden state counts
// as minimized too. A never-mapped window without WM_STATE is hidden. Only the exact title
// matches: a longer one, a shorter one and another case are not found.
INSTANTIATE_TEST_SUITE_P(
    Windows, TopLevelWindows,
    testing::Values(
        WindowCase{"shown", "WM_NAME", kTitle, true, {}, false, SW_SHOWNORMAL},
        WindowCase{"shown, UTF-8 title", "_NET_WM_NAME", kTitle, true, {}, false, SW_SHOWNORMAL},
        WindowCase{"never mapped", "WM_NAME", kTitle, false, {}, false, SW_HIDE},
        WindowCase{"shown, normal state", "WM_NAME", kTitle, true, {kNormalState, 0}, false, SW_SHOWNORMAL},
        WindowCase{
            "iconic, kept mapped", "WM_NAME", kTitle, true, {kIconicState, 0}, false, SW_SHOWMINIMIZED},
        WindowCase{"iconic, unmapped", "WM_NAME", kTitle, false, {kIconicState, 0}, false, SW_SHOWMINIMIZED},
        WindowCase{"hidden state", "WM_NAME", kTitle, true, {}, true, SW_SHOWMINIMIZED},
        WindowCase{"longer title", "WM_NAME", "Windows Task Manager - 2", true, {}, false, std::nullopt},
        WindowCase{"shorter title", "WM_NAME", "Windows Task Manage", true, {}, false, std::nullopt},
        WindowCase{"other case", "WM_NAME", "windows task manager", true, {}, false, std::nullopt}));

// Under a window manager the titled window sits in a frame, and the manager lists it on the root window.
TEST_F(X11WindowFinderTest, ManagedWindowIsFoundInItsFrame) {
    // Each pass makes a new frame with the titled client inside it. The root's _NET_CLIENT_LIST is
    // replaced with this pass's client alone. The client is mapped either way, so only the frame
    // decides between SW_SHOWNORMAL and SW_HIDE.
    for (const bool frameMapped : {true, false}) {
        SCOPED_TRACE(frameMapped ? "frame shown" : "frame not shown");
        const xcb_window_t frame = m_maker.Make();
        const xcb_window_t client = m_maker.Make(frame);
        m_maker.SetText(client, "WM_NAME", "STRING", kTitle);
        m_maker.SetValues(client, "WM_STATE", "WM_STATE", {kNormalState, 0});
        m_maker.SetValues(m_maker.Root(), "_NET_CLIENT_LIST", "WINDOW", {client});
        m_maker.Map(client);
        if (frameMapped) m_maker.Map(frame);
        EXPECT_EQ(Find(), frameMapped ? SW_SHOWNORMAL : SW_HIDE);
    }
}

// upper is created after lower, so the server stacks it above lower. Its iconic WM_STATE, not
// lower's plain mapping, must give the result.
TEST_F(X11WindowFinderTest, TopmostOfTwoTitledWindowsCounts) {
    const xcb_window_t lower = m_maker.Make();
    const xcb_window_t upper = m_maker.Make();
    m_maker.SetText(lower, "WM_NAME", "STRING", kTitle);
    m_maker.SetText(upper, "WM_NAME", "STRING", kTitle);
    m_maker.SetValues(upper, "WM_STATE", "WM_STATE", {kIconicState, 0});
    m_maker.Map(lower);
    m_maker.Map(upper);
    EXPECT_EQ(Find(), SW_SHOWMINIMIZED);
}

// A mapped window with no title and one titled Numivox must not match kTitle. An empty title must
// not match the untitled window either.
TEST_F(X11WindowFinderTest, UntitledWindowsAndOtherTitlesAreNotFound) {
    m_maker.Map(m_maker.Make());
    const xcb_window_t other = m_maker.Make();
    m_maker.SetText(other, "WM_NAME", "STRING", "Numivox");
    m_maker.Map(other);
    EXPECT_EQ(Find(), std::nullopt);
    EXPECT_EQ(Find(""), std::nullopt);
}

// A null connection stands for no X display at all, and the finder must then find nothing.
TEST(X11WindowFinder, WithoutAnX11DisplayFindsNothing) {
    EXPECT_EQ(X11WindowFinder(nullptr).FindWindowShowState(kTitle), std::nullopt);
}

}  // namespace
