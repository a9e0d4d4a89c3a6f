#pragma once

// Runs programs on a private X server of their own and watches their windows: for the whole-program tests
// and the start-up benchmark.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace x11harness {

using Clock = std::chrono::steady_clock;

// Polls condition every few milliseconds until it holds or timeout passes.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A child process with an environment of its own; killed when it is still running at destruction. It never
// outlives the test: should the test end without destroying it (killed, crashed, timed out), the system sends
// it SIGTERM, so that an X server still removes its socket and a bus launcher ends its buses. The system does
// that when the thread that started it ends, so processes are started from the test's own thread.
class Process {
public:
    // The environment is this process's with the given variables set.
    Process(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment = {}) {
        std::vector<std::string> environmentText = Environment(environment);
        std::vector<char*> argv = Pointers(arguments);
        std::vector<char*> envp = Pointers(environmentText);
        const int error = Spawn(argv.data(), envp.data());
        if (error != 0)
            throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(error));
    }
    ~Process() {
        if (m_running) {
            kill(m_pid, SIGKILL);
            Reap(0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // True once the process has ended; then its exit status and peak memory are known.
    bool WaitForExit(std::chrono::milliseconds timeout) {
        return WaitUntil([this] { return !m_running || Reap(WNOHANG); }, timeout);
    }
    void Kill(int signal = SIGKILL) {
        if (!m_running) return;
        kill(m_pid, signal);
        Reap(0);
    }
    // Sends the signal and returns; WaitForExit tells whether it ended the process.
    void Signal(int signal) {
        if (m_running) kill(m_pid, signal);
    }
    // Asks the process to end (SIGTERM), so that it can clean up after itself; kills it if it has not ended
    // within patience.
    void Terminate(std::chrono::milliseconds patience) {
        if (!m_running) return;
        kill(m_pid, SIGTERM);
        if (!WaitForExit(patience)) Kill();
    }
    bool Running() { return m_running && !Reap(WNOHANG); }
    pid_t Pid() const { return m_pid; }
    int ExitCode() const { return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1; }
    // The signal that ended the process; 0 when it ended by itself.
    int EndingSignal() const { return WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0; }
    long PeakRssKb() const { return m_usage.ru_maxrss; }
    // User and system time the process used.
    double CpuMs() const {
        const auto ms = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
        };
        return ms(m_usage.ru_utime) + ms(m_usage.ru_stime);
    }

private:
    static std::vector<std::string> Environment(const std::map<std::string, std::string>& overrides) {
        std::vector<std::string> result;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            if (!overrides.count(text.substr(0, text.find('=')))) result.push_back(text);
        }
        for (const auto& [name, value] : overrides) result.push_back(name + "=" + value);
        return result;
    }
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (auto& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }
    // Starts the child, tied to this thread's life (posix_spawn cannot ask for that). 0, or the errno of the
    // failed start, which the child reports through a pipe that its exec closes.
    int Spawn(char* const argv[], char* const envp[]) {
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0) return errno;
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) ExecTiedTo(parent, argv, envp, report[1]);
        int error = m_pid < 0 ? errno : 0;
        close(report[1]);
        while (m_pid > 0 && read(report[0], &error, sizeof error) < 0 && errno == EINTR) {
        }
        close(report[0]);
        if (m_pid > 0 && error != 0) waitpid(m_pid, nullptr, 0);
        return error;
    }
    // In the child, between fork and exec: async-signal-safe calls only.
    [[noreturn]] static void ExecTiedTo(pid_t parent, char* const argv[], char* const envp[], int report) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have ended before the request above, and then no signal would come.
        if (getppid() == parent) execve(argv[0], argv, envp);
        const int error = getppid() == parent ? errno : ECHILD;
        [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
        _exit(127);
    }
    bool Reap(int options) {
        if (wait4(m_pid, &m_status, options, &m_usage) != m_pid) return false;
        m_running = false;
        return true;
    }

    pid_t m_pid = -1;
    bool m_running = true;
    int m_status = 0;
    rusage m_usage{};
};

// Starts a server that tells where it listens by writing a line to a descriptor, "%fd" in its arguments, and
// reads that line into announced; empty when the server wrote none.
inline std::unique_ptr<Process> StartAnnouncing(std::vector<std::string> arguments, std::string& announced,
                                                const std::map<std::string, std::string>& environment = {}) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe");
    for (std::string& argument : arguments)
        if (const auto at = argument.find("%fd"); at != std::string::npos)
            argument.replace(at, 3, std::to_string(pipeFds[1]));
    auto server = std::make_unique<Process>(arguments, environment);
    close(pipeFds[1]);
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') announced += c;
    close(pipeFds[0]);
    return server;
}

// The screen of a private X server unless a test asks for another: width x height x depth.
inline constexpr const char* kDefaultScreen = "1280x800x24";

// Xvfb on the first free display, at 96 dpi, with one screen of the given size.
class XServer {
public:
    explicit XServer(const std::string& screen = kDefaultScreen) {
        std::string number;
        m_server = StartAnnouncing(
            {"/usr/bin/Xvfb", "-displayfd", "%fd", "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp"},
            number);
        if (number.empty()) throw std::runtime_error("Xvfb gave no display");
        m_display = ":" + number;
    }
    // Ended by SIGTERM, Xvfb removes its socket and lock file; killed, it would leave them behind.
    ~XServer() { m_server->Terminate(std::chrono::seconds(10)); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return m_display; }

private:
    std::unique_ptr<Process> m_server;
    std::string m_display;
};

struct Window {
    xcb_window_t id = 0;
    xcb_window_t parent = 0;
    std::string name;
    std::string className;
    int x = 0, y = 0, width = 0, height = 0;  // relative to the parent
    bool mapped = false;
    bool tooltip = false;
    // Asks to be shown as an icon (WM_HINTS), which a window manager would honour; this server has none.
    bool iconic = false;
};

// A connection to an X server that lists its windows.
class XConnection {
public:
    explicit XConnection(const std::string& display) : m_connection(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(m_connection)) throw std::runtime_error("cannot connect to " + display);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~XConnection() { xcb_disconnect(m_connection); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // Every window of the server, depth first.
    std::vector<Window> Windows() {
        std::vector<Window> windows;
        Collect(m_root, windows);
        return windows;
    }
    std::optional<Window> MappedWindowNamed(const std::string& name) {
        for (const Window& window : Windows())
            if (window.mapped && window.name == name) return window;
        return std::nullopt;
    }
    // Mapped and not asking to be an icon: what the user would see as an open window.
    std::optional<Window> ShownWindowNamed(const std::string& name) {
        for (const Window& window : Windows())
            if (window.mapped && !window.iconic && window.name == name) return window;
        return std::nullopt;
    }

    // The windows a window manager manages, from the bottom of the stack to its top; empty without one.
    std::vector<xcb_window_t> ClientsBottomToTop() {
        const std::string ids = Property(m_root, Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
        std::vector<xcb_window_t> clients(ids.size() / sizeof(xcb_window_t));
        std::memcpy(clients.data(), ids.data(), clients.size() * sizeof(xcb_window_t));
        return clients;
    }
    // The window that the window manager has made active; 0 for none.
    xcb_window_t ActiveWindow() {
        const std::string id = Property(m_root, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        xcb_window_t window = 0;
        if (id.size() == sizeof window) std::memcpy(&window, id.data(), sizeof window);
        return window;
    }
    bool WindowManagerRunning() {
        return !Property(m_root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
    }
    // The icon a program gave its window (_NET_WM_ICON: sizes and pixels); empty for none.
    std::string Icon(xcb_window_t window) {
        return Property(window, Atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
    }
    // Whether the window asked for the given state, such as "_NET_WM_STATE_ABOVE".
    bool HasState(xcb_window_t window, const char* state) {
        const std::string states = Property(window, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        const xcb_atom_t wanted = Atom(state);
        for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= states.size(); at += sizeof(xcb_atom_t))
            if (std::memcmp(states.data() + at, &wanted, sizeof(xcb_atom_t)) == 0) return true;
        return false;
    }

    // Asks the window manager to add or remove a state of a window, such as "_NET_WM_STATE_ABOVE", as its
    // window menu does.
    void RequestState(xcb_window_t window, bool add, const char* state) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("_NET_WM_STATE");
        message.data.data32[0] = add ? 1 : 0;
        message.data.data32[1] = Atom(state);
        message.data.data32[3] = 2;  // a pager or the user, not the program
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

    // The X resources that programs read at start, such as "Xft.dpi:\t192\n", as a desktop sets them.
    void SetResources(const std::string& resources) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, XCB_ATOM_RESOURCE_MANAGER,
                            XCB_ATOM_STRING, 8, static_cast<uint32_t>(resources.size()), resources.data());
        xcb_flush(m_connection);
    }
    // The window's pixels as 0xRRGGBB, row by row; empty when they cannot be read.
    std::vector<uint32_t> Pixels(const Window& window) {
        auto* image = xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, 0, 0,
                          static_cast<uint16_t>(window.width), static_cast<uint16_t>(window.height), ~0u),
            nullptr);
        if (!image) return {};
        std::vector<uint32_t> pixels(static_cast<std::size_t>(window.width) * window.height);
        if (static_cast<std::size_t>(xcb_get_image_data_length(image)) == pixels.size() * sizeof(uint32_t))
            std::memcpy(pixels.data(), xcb_get_image_data(image), pixels.size() * sizeof(uint32_t));
        else
            pixels.clear();
        free(image);
        for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }

    // Whether the keyboard's focus is on the window or on a window inside it.
    bool HasFocus(xcb_window_t window) {
        auto* reply = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        if (!reply) return false;
        xcb_window_t focus = reply->focus;
        free(reply);
        while (focus != window && focus != XCB_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT &&
               focus != m_root)
            focus = Parent(focus);
        return focus == window;
    }

    // Asks the window's program to close it, as a window manager's close button does.
    void RequestClose(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("WM_PROTOCOLS");
        message.data.data32[0] = Atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }
    // Moves the pointer to the middle of the window, wherever it is nested.
    void PointAt(const Window& window) {
        auto* reply = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window.id, m_root, 0, 0), nullptr);
        if (!reply) return;
        const int x = reply->dst_x + window.width / 2, y = reply->dst_y + window.height / 2;
        free(reply);
        for (int step : {-1, 0}) {
            xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<int16_t>(x + step),
                             static_cast<int16_t>(y));
            xcb_flush(m_connection);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // Asks to hear of every top-level window that is mapped from now on.
    void WatchMaps() {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    // Waits for the next top-level window to be mapped; false on time-out.
    bool WaitForMap(std::chrono::milliseconds timeout) {
        return WaitForEvent(
            [](const xcb_generic_event_t& event) { return (event.response_type & 0x7F) == XCB_MAP_NOTIFY; },
            timeout);
    }
    // Waits until a program withdraws a top-level window of that name, which it tells the window manager by
    // an UnmapNotify sent to the root, whether the window was mapped or not; false on time-out.
    bool WaitForWithdrawal(const std::string& name, std::chrono::milliseconds timeout) {
        const auto withdrawn = [&](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7F) != XCB_UNMAP_NOTIFY) return false;
            const xcb_window_t window = reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window;
            return Property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == name;
        };
        return WaitForEvent(withdrawn, timeout);
    }

private:
    // Takes the events that WatchMaps asked for until one meets the condition; false on time-out.
    bool WaitForEvent(const std::function<bool(const xcb_generic_event_t&)>& condition,
                      std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool met = condition(*event);
                free(event);
                if (met) return true;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return false;
    }
    std::string Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        auto* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1 << 16), nullptr);
        if (!reply) return {};
        std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        free(reply);
        return value;
    }
    xcb_atom_t Atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return atom;
    }
    xcb_window_t Parent(xcb_window_t window) {
        auto* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_NONE};
        free(tree);
        return parent;
    }
    bool AsksForIconicState(xcb_window_t id) {
        constexpr uint32_t kStateHint = 1 << 1, kIconicState = 3;
        const std::string hints = Property(id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
        uint32_t fields[3] = {};
        if (hints.size() < sizeof fields) return false;
        std::memcpy(fields, hints.data(), sizeof fields);
        return (fields[0] & kStateHint) && fields[2] == kIconicState;
    }
    void Collect(xcb_window_t parent, std::vector<Window>& windows) {
        auto* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr);
        if (!tree) return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        for (int i = 0; i < count; ++i) {
            windows.push_back(Describe(children[i], parent));
            Collect(children[i], windows);
        }
        free(tree);
    }
    Window Describe(xcb_window_t id, xcb_window_t parent) {
        Window window;
        window.id = id;
        window.parent = parent;
        window.name = Property(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        const std::string classes = Property(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        window.className =
            classes.substr(classes.find('\0') == std::string::npos ? 0 : classes.find('\0') + 1);
        if (!window.className.empty() && window.className.back() == '\0') window.className.pop_back();
        const std::string types = Property(id, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
        const xcb_atom_t tooltip = Atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
        window.tooltip = types.size() >= sizeof(xcb_atom_t) &&
                         std::memcmp(types.data(), &tooltip, sizeof(xcb_atom_t)) == 0;
        if (auto* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, id), nullptr)) {
            window.mapped = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
        }
        if (auto* geometry =
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr)) {
            window.x = geometry->x;
            window.y = geometry->y;
            window.width = geometry->width;
            window.height = geometry->height;
            free(geometry);
        }
        window.iconic = AsksForIconicState(id);
        return window;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

}  // namespace x11harness
