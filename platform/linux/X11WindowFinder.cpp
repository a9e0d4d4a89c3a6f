/*
 * Reports whether a window with a given title exists and how it is shown. FindWindowShowState
 * takes the root of the connection's first screen, lists the top-level windows, picks the first
 * whose title is exactly equal, and maps that window's state to a show constant. Atoms are
 * interned on first use and cached in m_atoms, which every later property lookup reads. xcb
 * allocates replies with malloc and ReplyPtr frees them; a failed request yields a null reply,
 * which reads as a missing property.
 */
#include "platform/linux/X11WindowFinder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/IDialogHost.h"
#include "platform/linux/XcbAtoms.h"

namespace {

// WM_STATE's value for a window shown as an icon.
constexpr std::uint32_t kIconicState = 3;
// Longer titles cannot match; in 32-bit units, as the protocol counts.
constexpr std::uint32_t kTitleUnits = 256;

// xcb replies are malloc'ed, and the caller must release them with free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_get_property_cookie_t AskForProperty(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type, std::uint32_t units) {
    // A delete flag of 0 leaves the property in place. The length counts 32-bit units from offset
    // 0, so 256 units read titles of up to 1024 bytes.
    return xcb_get_property(connection, 0, window, property, type, 0, units);
}

ReplyPtr<xcb_get_property_reply_t> PropertyReply(xcb_connection_t* connection,
                                                 xcb_get_property_cookie_t cookie) {
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(connection, cookie, nullptr));
}

bool HasValue(const xcb_get_property_reply_t* reply) {
    // A nonzero bytes_after means the value was longer than requested and was cut off, so a
    // truncated value never counts as present.
    return reply && reply->type != XCB_ATOM_NONE && reply->bytes_after == 0;
}

bool ValueEquals(const xcb_get_property_reply_t* reply, const std::string& text) {
    // Only 8-bit values are text. The comparison is byte for byte, so case and encoding must agree
    // exactly.
    if (!HasValue(reply) || reply->format != 8) return false;
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply));
    return length == text.size() && std::memcmp(xcb_get_property_value(reply), text.data(), length) == 0;
}

}  // namespace

X11WindowFinder::X11WindowFinder(xcb_connection_t* connection) : m_connection(connection) {}

std::optional<int> X11WindowFinder::FindWindowShowState(const std::string& title) {
    if (!m_connection || xcb_connection_has_error(m_connection)) return std::nullopt;
    // Only the root window of the first screen is searched.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const std::optional<xcb_window_t> found = FirstTitled(TopLevelWindows(root), title);
    if (!found) return std::nullopt;
    return ShowState(*found);
}

// Interned on the first search, so that a program that never searches pays nothing at its start.
const X11WindowFinder::Atoms& X11WindowFinder::KnownAtoms() {
    // Later calls reuse the cached atoms without another round trip.
    if (m_atoms) return *m_atoms;
    const std::vector<xcb_atom_t> atoms = InternAtoms(
        m_connection,
        {"_NET_CLIENT_LIST", "_NET_WM_NAME", "WM_STATE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"});
    // InternAtoms answers one atom per name in order, so these indexes follow the list above; a
    // name left unanswered gives XCB_ATOM_NONE.
    return m_atoms.emplace(Atoms{atoms[0], atoms[1], atoms[2], atoms[3], atoms[4]});
}

std::vector<xcb_window_t> X11WindowFinder::TopLevelWindows(xcb_window_t root) {
    // When the window manager publishes a non-empty list, it is returned in the manager's order.
    std::vector<std::uint32_t> managed = Cardinals(root, KnownAtoms().clientList, XCB_ATOM_WINDOW);
    if (!managed.empty()) return managed;
    ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
    // Without a reply to the tree query, no windows are found.
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    std::vector<xcb_window_t> windows(children, children + xcb_query_tree_children_length(tree.get()));
    std::reverse(windows.begin(), windows.end());  // the stack comes bottom first
    return windows;
}

// Asks for every title at once, then reads the answers in order. _NET_WM_NAME (UTF-8) comes before WM_NAME.
std::optional<xcb_window_t> X11WindowFinder::FirstTitled(const std::vector<xcb_window_t>& windows,
                                                         const std::string& title) {
    // Every request is sent before any reply is awaited, so the server answers them in one round
    // trip rather than one per window.
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
    for (const xcb_window_t window : windows)
        cookies.emplace_back(
            AskForProperty(m_connection, window, KnownAtoms().netWmName, XCB_GET_PROPERTY_TYPE_ANY,
                           kTitleUnits),
            AskForProperty(m_connection, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, kTitleUnits));
    std::optional<xcb_window_t> found;
    // Every reply is read, even after a match, so each request's reply is fetched and freed.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto netWmName = PropertyReply(m_connection, cookies[i].first);
        const auto wmName = PropertyReply(m_connection, cookies[i].second);
        // _NET_WM_NAME decides whenever the window has it at all, even if it differs from the
        // title; WM_NAME is consulted only without it.
        const bool matches = netWmName && netWmName->type != XCB_ATOM_NONE
                                 ? ValueEquals(netWmName.get(), title)
                                 : ValueEquals(wmName.get(), title);
        // Only the first match in list order counts; with the tree fallback that is the topmost
        // window.
        if (matches && !found) found = windows[i];
    }
    return found;
}

int X11WindowFinder::ShowState(xcb_window_t window) {
    // A minimised window answers minimised whatever its map state.
    if (IsIconic(window)) return SW_SHOWMINIMIZED;
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    // A missing reply, an unmapped window, or one mapped under an unmapped parent all give
    // SW_HIDE.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE ? SW_SHOWNORMAL : SW_HIDE;
}

bool X11WindowFinder::IsIconic(xcb_window_t window) {
    const Atoms& atoms = KnownAtoms();
    // WM_STATE's type is the WM_STATE atom itself, so it is passed as both property and type; the
    // first value is the state.
    const std::vector<std::uint32_t> wmState = Cardinals(window, atoms.wmState, atoms.wmState);
    if (!wmState.empty() && wmState[0] == kIconicState) return true;
    // _NET_WM_STATE is a list of atoms; containing the hidden atom counts as minimised even when
    // WM_STATE said otherwise.
    const std::vector<std::uint32_t> netWmState = Cardinals(window, atoms.netWmState, XCB_ATOM_ATOM);
    return std::find(netWmState.begin(), netWmState.end(), atoms.netWmStateHidden) != netWmState.end();
}

// A property of 32-bit values; empty when the window lacks it or it has another type.
std::vector<std::uint32_t> X11WindowFinder::Cardinals(xcb_window_t window, xcb_atom_t property,
                                                      xcb_atom_t type) {
    // Up to 4096 values are read; a longer property leaves bytes_after nonzero and reads as empty.
    constexpr std::uint32_t kMostValues = 4096;
    const auto reply =
        PropertyReply(m_connection, AskForProperty(m_connection, window, property, type, kMostValues));
    // When the requested type does not match, the server returns the property's actual type with
    // no value, which this type check turns into empty.
    if (!HasValue(reply.get()) || reply->type != type || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by 4 gives the count of 32-bit values.
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}
