// What the help view loads for a page: the start page, its pictures and its style sheets come only from
// regular files inside Help/, of a sane size, whatever path, address or link names them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "dialogs/HelpDlg.h"
#include "dialogs/MyHtmlView.h"
#include "framework/ProgramFolder.h"
#include "platform/qt/QtHtmlView.h"
#include "tests/dialogs/DialogRun.h"
#include "tests/profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr QRgb kRed = qRgb(255, 0, 0);
const char* const kRedBlock = "p { background-color: #ff0000; }";

// A start page and what the user sees of it: red shows that a red picture or style sheet was loaded.
struct ResourceCase {
    std::string name;
    std::string welcome;      // a picture or style sheet on the start page; {root} is the program folder
    std::string welcomeLink;  // when set, Help/Welcome.htm is a symbolic link to this file instead
    bool red;
    std::string text;  // part of what the view shows
};

void PrintTo(const ResourceCase& row, std::ostream* out) { *out << row.name; }

// A program folder with red pictures and style sheets inside Help/ and beside it, and every kind of file
// that must not be read: links out of Help/, a pipe, a picture one byte too large.
class HelpResources : public testing::TestWithParam<ResourceCase>, protected DialogRun {
protected:
    HelpResources() {
        g_strProgramFolder = temp.Path().string() + "/";
        fs::create_directories(temp / "Help" / "images");
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(kRed);
        for (const char* picture : {"Help/images/red.png", "outside.png", "Help/large.png"})
            red.save(QString::fromStdString((temp / picture).string()));
        fs::resize_file(temp / "Help/large.png", CMyHtmlView::kLargestFile + 1);
        for (const char* sheet : {"Help/red.css", "outside.css"}) temp.Write(sheet, kRedBlock);
        temp.Write("Help/imports-outside.css", "@import url(../outside.css);");
        temp.Write("Help/imports-inside.css", "@import url(red.css);");
        temp.Write("outside.htm", "<html><body><p>Outside page</p></body></html>");
        fs::create_symlink(temp / "outside.png", temp / "Help/linked.png");
        fs::create_symlink(temp / "Help/images/red.png", temp / "Help/alias.png");
        mkfifo((temp / "Help/pipe.png").c_str(), 0600);
    }

    TempFolder temp;
};

bool ShowsRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kRed) return true;
    return false;
}

TEST_P(HelpResources, ComeOnlyFromRegularFilesInsideHelp) {
    const ResourceCase& row = GetParam();
    const std::string markup =
        std::regex_replace(row.welcome, std::regex("\\{root\\}"), temp.Path().string());
    const bool inHead = markup.starts_with("<link");
    if (row.welcomeLink.empty())
        temp.Write("Help/Welcome.htm", "<html><head>" + (inHead ? markup : "") +
                                           "</head><body><p>Welcome</p>" + (inHead ? "" : markup) +
                                           "</body></html>");
    else
        fs::create_symlink(temp / row.welcomeLink, temp / "Help/Welcome.htm");

    CHelpDlg dialog(Context());
    QImage shown;
    std::string text;
    RunDialog(dialog, [&](QtDialogHost& host) {
        auto& view = *host.findChild<QtHtmlView*>();
        shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        text = view.toPlainText().toStdString();
        host.close();
    });

    EXPECT_EQ(ShowsRed(shown), row.red);
    EXPECT_NE(text.find(row.text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Resources, HelpResources,
    testing::Values(
        ResourceCase{"PictureInHelp", R"(<img src="images/red.png">)", "", true, "Welcome"},
        ResourceCase{"PictureThroughALinkInsideHelp", R"(<img src="alias.png">)", "", true, "Welcome"},
        ResourceCase{"PictureUpAndBackIn", R"(<img src="../Help/images/red.png">)", "", true, "Welcome"},
        ResourceCase{"PictureUpOutOfHelp", R"(<img src="../outside.png">)", "", false, "Welcome"},
        ResourceCase{"PictureByAbsolutePath", R"(<img src="{root}/outside.png">)", "", false, "Welcome"},
        ResourceCase{"PictureByFileAddress", R"(<img src="file://{root}/outside.png">)", "", false,
                     "Welcome"},
        ResourceCase{"PictureLinkedOutOfHelp", R"(<img src="linked.png">)", "", false, "Welcome"},
        ResourceCase{"PictureTooLarge", R"(<img src="large.png">)", "", false, "Welcome"},
        ResourceCase{"PictureThatIsAPipe", R"(<img src="pipe.png">)", "", false, "Welcome"},
        ResourceCase{"PictureFromADevice", R"(<img src="/dev/zero">)", "", false, "Welcome"},
        ResourceCase{"StyleSheetInHelp", R"(<link rel="stylesheet" type="text/css" href="red.css">)", "",
                     true, "Welcome"},
        ResourceCase{"StyleSheetUpOutOfHelp",
                     R"(<link rel="stylesheet" type="text/css" href="../outside.css">)", "", false,
                     "Welcome"},
        ResourceCase{"StyleSheetByFileAddress",
                     R"(<link rel="stylesheet" type="text/css" href="file://{root}/outside.css">)", "", false,
                     "Welcome"},
        ResourceCase{"StyleSheetImportedFromHelp",
                     R"(<link rel="stylesheet" type="text/css" href="imports-inside.css">)", "", true,
                     "Welcome"},
        ResourceCase{"StyleSheetImportedFromOutside",
                     R"(<link rel="stylesheet" type="text/css" href="imports-outside.css">)", "", false,
                     "Welcome"},
        ResourceCase{"StartPageLinkedOutOfHelp", "", "outside.htm", false, "could not be shown"},
        ResourceCase{"StartPageThatIsAPipe", "", "Help/pipe.png", false, "could not be shown"},
        ResourceCase{"StartPageTooLarge", "", "Help/large.png", false, "could not be shown"}),
    [](const testing::TestParamInfo<ResourceCase>& info) { return info.param.name; });

// The help reads its files by the names the file system gives them, whatever their bytes: a program folder
// whose name is not UTF-8, or holds marks that mean something in an address, shows its start page with its
// picture, and a link is followed.
struct FolderCase {
    std::string name;
    std::string folder;  // the program folder's name
};

void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }

class HelpInAProgramFolder : public testing::TestWithParam<FolderCase>, protected DialogRun {
protected:
    HelpInAProgramFolder() {
        const fs::path folder = temp / GetParam().folder;
        fs::create_directories(folder / "Help" / "images");
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(kRed);
        red.save(QString::fromStdString((temp / "red.png").string()));
        fs::rename(temp / "red.png", folder / "Help/images/red.png");
        std::ofstream(folder / "Help/Welcome.htm")
            << "<html><head><title>Welcome page</title></head><body><img src=\"images/red.png\"><a "
               "href=\"Keys.htm\">Keys</a></body></html>";
        std::ofstream(folder / "Help/Keys.htm") << "<html><head><title>Keys page</title></head></html>";
        g_strProgramFolder = folder.string() + "/";
    }

    TempFolder temp;
};

TEST_P(HelpInAProgramFolder, ShowsItsPagesAndPictures) {
    CHelpDlg dialog(Context());
    QImage shown;
    std::vector<std::string> titles;
    RunDialog(dialog, [&](QtDialogHost& host) {
        auto& view = *host.findChild<QtHtmlView*>();
        shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        titles.push_back(view.documentTitle().toStdString());
        emit view.anchorClicked(QUrl("Keys.htm"));
        titles.push_back(view.documentTitle().toStdString());
        host.close();
    });

    EXPECT_TRUE(ShowsRed(shown));
    EXPECT_EQ(titles, (std::vector<std::string>{"Welcome page", "Keys page"}));
}

INSTANTIATE_TEST_SUITE_P(Named, HelpInAProgramFolder,
                         testing::Values(FolderCase{"Latin1Byte", "Rechner-\xDC"},
                                         FolderCase{"Utf8Letter", "Rechner-\xC3\x9C"},
                                         FolderCase{"AddressMarks", "50% #1 ?a=b"}),
                         [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

}  // namespace
