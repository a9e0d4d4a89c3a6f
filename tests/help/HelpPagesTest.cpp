// The help pages as the help window finds them beside the program: every link stays inside Help/ and
// finds its file, every page has a title, can be reached from the start page and leads back to it, and
// fits the 550-pixel view; the key pictures are the keys' own bitmaps.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kHelp = NUMIVOX_HELP_DIR;
const fs::path kResources = NUMIVOX_RESOURCES_DIR;
const fs::path kStartPage = "Welcome.htm";
// The help window's view, in pixels.
constexpr int kViewWidth = 550;
constexpr int kViewHeight = 400;
constexpr QRgb kMaskColour = qRgb(212, 208, 200);

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every page, as its path inside Help/.
std::vector<fs::path> Pages() {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::recursive_directory_iterator(kHelp))
        if (entry.path().extension() == ".htm") pages.push_back(fs::relative(entry.path(), kHelp));
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Every href and src of a page, as written.
std::vector<std::string> Links(const fs::path& page) {
    static const std::regex link(R"((?:href|src)\s*=\s*["']([^"']*)["'])", std::regex::icase);
    const std::string html = ReadFile(kHelp / page);
    std::vector<std::string> links;
    for (auto match = std::sregex_iterator(html.begin(), html.end(), link); match != std::sregex_iterator();
         ++match)
        links.push_back((*match)[1].str());
    return links;
}

// The path inside Help/ that a link of a page names, or nothing when it names no relative path that
// stays inside Help/ (an address with a scheme, an absolute path, a way out through "..").
std::optional<fs::path> Target(const fs::path& page, const std::string& link) {
    const std::string path = link.substr(0, link.find('#'));
    if (path.empty() || path.find(':') != std::string::npos || path.front() == '/') return std::nullopt;
    const fs::path target = (page.parent_path() / path).lexically_normal();
    if (target.empty() || *target.begin() == "..") return std::nullopt;
    return target;
}

std::set<fs::path> Targets(const fs::path& page) {
    std::set<fs::path> targets;
    for (const std::string& link : Links(page))
        if (const auto target = Target(page, link)) targets.insert(*target);
    return targets;
}

QString HelpFile(const fs::path& file) { return QString::fromStdString((kHelp / file).string()); }

// A key's artwork is NNN-name.svg, NNN the number of its bitmap; the icons' artwork and the looks are not.
bool IsKeyArtwork(const fs::path& art) {
    const std::string stem = art.stem().string();
    const std::size_t dash = stem.find('-');
    return art.extension() == ".svg" && dash != 0 && dash != std::string::npos &&
           std::all_of(stem.begin(), stem.begin() + dash, [](unsigned char c) { return std::isdigit(c); });
}

QImage Argb(const fs::path& file) {
    return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_ARGB32);
}

TEST(HelpLinks, OnlyRelativePathsInsideHelpCount) {
    struct Case {
        const char* page;
        const char* link;
        std::optional<fs::path> target;
    };
    const Case cases[] = {
        {"Welcome.htm", "Keys.htm", "Keys.htm"},
        {"Welcome.htm", "images/zero.png", "images/zero.png"},
        {"Welcome.htm", "Keys.htm#sounds", "Keys.htm"},
        {"Welcome.htm", "images/../Keys.htm", "Keys.htm"},
        {"images/page.htm", "../Keys.htm", "Keys.htm"},
        {"Welcome.htm", "../Sound/0.wav", std::nullopt},
        {"Welcome.htm", "images/../../numivox", std::nullopt},
        {"Welcome.htm", "/etc/passwd", std::nullopt},
        {"Welcome.htm", "file:///etc/passwd", std::nullopt},
        {"Welcome.htm", "https://numivox.example/", std::nullopt},
        {"Welcome.htm", "#top", std::nullopt},
        {"Welcome.htm", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Target(c.page, c.link), c.target) << c.page << " -> " << c.link;
}

TEST(HelpPages, EveryLinkNamesAFileInsideHelp) {
    for (const fs::path& page : Pages()) {
        for (const std::string& link : Links(page)) {
            const auto target = Target(page, link);
            if (!target) {
                ADD_FAILURE() << page << ": \"" << link << "\" leaves Help/";
                continue;
            }
            EXPECT_TRUE(fs::is_regular_file(kHelp / *target)) << page << ": \"" << link << "\" names no file";
        }
    }
}

TEST(HelpPages, EveryPageCanBeReachedFromTheStartPageAndLinksBackToIt) {
    std::set<fs::path> reached{kStartPage};
    std::vector<fs::path> toVisit{kStartPage};
    while (!toVisit.empty()) {
        const fs::path page = toVisit.back();
        toVisit.pop_back();
        for (const fs::path& target : Targets(page))
            if (target.extension() == ".htm" && reached.insert(target).second) toVisit.push_back(target);
    }
    for (const fs::path& page : Pages()) {
        EXPECT_TRUE(reached.contains(page)) << page << " cannot be reached from " << kStartPage;
        if (page != kStartPage) {
            EXPECT_TRUE(Targets(page).contains(kStartPage)) << page << " has no way back";
        }
    }
}

TEST(HelpPages, EveryPageHasATitle) {
    for (const fs::path& page : Pages()) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(ReadFile(kHelp / page)));
        EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).trimmed().isEmpty()) << page;
    }
}

// The viewer reads a page as Latin-1 unless the page says otherwise.
TEST(HelpPages, PagesBeyondAsciiDeclareUtf8) {
    for (const fs::path& page : Pages()) {
        const std::string html = ReadFile(kHelp / page);
        const bool beyondAscii = std::any_of(html.begin(), html.end(), [](char c) { return c & 0x80; });
        if (beyondAscii) {
            EXPECT_NE(html.find("charset=utf-8"), std::string::npos) << page;
        }
    }
}

TEST(HelpPages, EveryPageFitsTheWidthOfTheView) {
    for (const fs::path& page : Pages()) {
        QTextBrowser view;
        view.resize(kViewWidth, kViewHeight);
        view.setSource(QUrl::fromLocalFile(HelpFile(page)));
        view.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << page << " is wider than the view";
    }
}

TEST(HelpPictures, EveryPictureIsShownOnSomePage) {
    std::set<fs::path> shown;
    for (const fs::path& page : Pages()) shown.merge(Targets(page));
    for (const auto& entry : fs::recursive_directory_iterator(kHelp / "images")) {
        const fs::path picture = fs::relative(entry.path(), kHelp);
        EXPECT_TRUE(shown.contains(picture)) << picture << " is on no page";
        EXPECT_FALSE(QImage(HelpFile(picture)).isNull()) << picture << " cannot be read";
    }
}

// A key's picture is named after its artwork NNN-name.svg and is the first frame of bitmaps/NNN.png
// with the mask colour transparent, so it changes whenever the key does.
TEST(HelpPictures, KeyPicturesAreTheFirstFrameOfTheKeyBitmaps) {
    int keys = 0;
    for (const auto& entry : fs::directory_iterator(kResources / "art")) {
        if (!IsKeyArtwork(entry.path())) continue;
        const std::string stem = entry.path().stem().string();
        const std::size_t dash = stem.find('-');
        ++keys;
        const fs::path pictureName = "images/" + stem.substr(dash + 1) + ".png";
        const QImage strip = Argb(kResources / "bitmaps" / (stem.substr(0, dash) + ".png"));
        const QImage picture = Argb(kHelp / pictureName);
        ASSERT_FALSE(strip.isNull()) << stem;
        ASSERT_EQ(picture.size(), QSize(strip.width() / 3, strip.height())) << pictureName;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb key = strip.pixel(x, y);
                const QRgb shown = picture.pixel(x, y);
                if (qRgb(qRed(key), qGreen(key), qBlue(key)) == kMaskColour) {
                    ASSERT_EQ(qAlpha(shown), 0) << pictureName << " at " << x << "," << y;
                } else {
                    ASSERT_EQ(shown, key) << pictureName << " at " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(keys, 0) << "no key artwork found";
}

TEST(HelpPictures, TrayPictureIsTheTrayIcon) {
    EXPECT_EQ(Argb(kHelp / "images/tray-icon.png"), Argb(kResources / "icons/673.png"));
}

}  // namespace
