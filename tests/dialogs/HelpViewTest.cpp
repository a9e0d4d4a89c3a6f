/*
 * Checks how CMyHtmlView follows links, using a FakeDialogHost built from the help dialog's
 * template in place of a real window. The fixture fills a temporary program folder with pages
 * inside Help/, one in a subfolder, one beside Help/, and a symbolic link inside Help/ that points
 * out to that page. Each test creates the view over temp/Help, calls Create on the host, takes the
 * first FakeHtmlView the host recorded, and then drives it through Navigate2 or through the events
 * pointer the fake holds. The assertions read what the fake records: the page shown, the anchor,
 * the addresses handed to the browser, and the message text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/MyHtmlView.h"
#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"
#include "tests/fakes/FakeDialogHost.h"
#include "tests/profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A program folder with a few help pages, a page beside Help/ and a link from inside Help/ to outside it.
class HelpFolderFixture {
protected:
    HelpFolderFixture() : host(*FindDialogTemplate(IDD_HELP), {}) {
        fs::create_directories(temp / "Help" / "more");
        for (const char* page : {"Help/Welcome.htm", "Help/Keys.htm", "Help/more/Speech.htm", "Secret.htm"})
            std::ofstream(temp / page) << "<p>page</p>";
        // The link's own path lies inside Help/ but its target does not, so the LinkedFileOutside
        // case passes only if the view judges a file by where it really is.
        fs::create_symlink(temp / "Secret.htm", temp / "Help" / "Shortcut.htm");
    }
    std::string InHelp(const std::string& name) const { return (temp / "Help" / name).string(); }
    HtmlLink FileLink(const fs::path& path, const std::string& fragment = {}) const {
        return {"file://" + path.string(), "file", path.string(), fragment};
    }

    TempFolder temp;
    FakeDialogHost host;
};

// Where a followed link takes the user: a page in the view, an address in the browser, or nowhere.
struct LinkCase {
    std::string name;
    std::string scheme;
    std::string target;  // a path under the program folder, or an address
    std::string fragment;
    // An empty page means the expected page is Help/Welcome.htm, the one navigated to before the
    // click.
    std::string page;  // under the program folder; empty when the view keeps the start page
    std::string anchor;
    // The addresses passed to the browser, in order; empty when the link stays in the view or is
    // refused.
    std::vector<std::string> browser;
};

void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.name; }

class HelpLinks : public HelpFolderFixture, public testing::TestWithParam<LinkCase> {};

TEST_P(HelpLinks, StayInsideHelpOrGoToTheBrowser) {
    const LinkCase& row = GetParam();
    CMyHtmlView view(temp / "Help");
    ASSERT_TRUE(view.Create(host));
    FakeHtmlView& shown = *host.htmlViews.front();
    // Clicks are delivered through this pointer, so it must be the view under test for
    // OnLinkClicked to reach CMyHtmlView.
    ASSERT_EQ(shown.events, &view);
    view.Navigate2(InHelp("Welcome.htm"));

    HtmlLink link;
    // Only file links carry a path and a fragment; every other scheme arrives with just its
    // address and scheme.
    if (row.scheme == "file")
        link = FileLink(temp / row.target, row.fragment);
    else
        link = {row.target, row.scheme, "", ""};
    shown.events->OnLinkClicked(link);

    // For UpOutOfHelp, for example, page is empty, so the view must still show the start page
    // after the click.
    const std::string expectedPage = row.page.empty() ? InHelp("Welcome.htm") : (temp / row.page).string();
    EXPECT_EQ(shown.page, expectedPage);
    EXPECT_EQ(shown.anchor, row.anchor);
    EXPECT_EQ(shown.browserUrls, row.browser);
}

// The path is joined to temp unchanged, so "Help/more/../Keys.htm" reaches the view with its ".."
// intact; only https, http and mailto addresses are expected in the browser.
INSTANTIATE_TEST_SUITE_P(
    Links, HelpLinks,
    testing::Values(
        LinkCase{"PageBeside", "file", "Help/Keys.htm", "", "Help/Keys.htm", "", {}},
        LinkCase{"PageInASubfolder", "file", "Help/more/Speech.htm", "", "Help/more/Speech.htm", "", {}},
        LinkCase{"AnchorOnAPage", "file", "Help/Keys.htm", "digits", "Help/Keys.htm", "digits", {}},
        LinkCase{"UpAndBackIn", "file", "Help/more/../Keys.htm", "", "Help/Keys.htm", "", {}},
        LinkCase{"UpOutOfHelp", "file", "Help/../Secret.htm", "", "", "", {}},
        LinkCase{"AbsoluteFileOutside", "file", "Secret.htm", "", "", "", {}},
        LinkCase{"LinkedFileOutside", "file", "Help/Shortcut.htm", "", "", "", {}},
        LinkCase{
            "WebPage", "https", "https://example.org/numivox", "", "", "", {"https://example.org/numivox"}},
        LinkCase{"PlainWebPage", "http", "http://example.org/", "", "", "", {"http://example.org/"}},
        LinkCase{"Mail", "mailto", "mailto:help@example.org", "", "", "", {"mailto:help@example.org"}},
        LinkCase{"ScriptAddress", "javascript", "javascript:alert(1)", "", "", "", {}},
        LinkCase{"DataAddress", "data", "data:text/html,hi", "", "", "", {}}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

class HelpPages : public HelpFolderFixture, public testing::Test {};

TEST_F(HelpPages, AMissingPageShowsOneLineNamingIt) {
    CMyHtmlView view(temp / "Help");
    ASSERT_TRUE(view.Create(host));
    FakeHtmlView& shown = *host.htmlViews.front();
    view.Navigate2(InHelp("Missing.htm"));

    // Nothing is shown as a page; the view reports the missing file through its message instead.
    EXPECT_EQ(shown.page, "");
    EXPECT_NE(shown.message.find(InHelp("Missing.htm")), std::string::npos) << shown.message;
    EXPECT_EQ(shown.message.find('\n'), std::string::npos);

    // A followed link to a missing file must name that file as well, not keep the earlier message.
    shown.events->OnLinkClicked(FileLink(temp / "Help" / "Gone.htm"));
    EXPECT_NE(shown.message.find(InHelp("Gone.htm")), std::string::npos) << shown.message;
}

}  // namespace
