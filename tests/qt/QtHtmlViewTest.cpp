#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <ostream>
#include <string>

#include "platform/qt/QtHtmlView.h"

namespace {

// Pages served from memory, as the help dialog serves its files.
class MemoryPages : public IHtmlViewEvents {
public:
    void OnLinkClicked(const HtmlLink&) override {}
    std::optional<std::string> OnLoadFile(const std::string& localPath) override {
        const auto page = kPages.find(localPath);
        return page == kPages.end() ? std::nullopt : std::optional(page->second);
    }

private:
    const std::map<std::string, std::string> kPages{
        {"/help/First.htm", "<html><body><p>First</p><p>page</p><p>lines</p></body></html>"},
        {"/help/Second.htm", "<html><body><p>Second</p><p>page</p><p>lines</p></body></html>"}};
};

// Alt with an arrow key, after the pages shown in turn: where the view is then and whether the caret, put a
// line down first, stays or starts the page again.
struct StepCase {
    const char* name;
    bool backFirst;  // a step back before the caret is put down
    Qt::Key key;
    const char* page;
    bool caretStays;
};

void PrintTo(const StepCase& row, std::ostream* out) { *out << row.name; }

class HistorySteps : public testing::TestWithParam<StepCase> {};

TEST_P(HistorySteps, ShowTheNewPageFromItsStartOrChangeNothing) {
    MemoryPages pages;
    QtHtmlView view(nullptr);
    view.SetEvents(&pages);
    view.ShowPage("/help/First.htm", "");
    view.ShowPage("/help/Second.htm", "");
    if (GetParam().backFirst) view.backward();
    view.moveCursor(QTextCursor::Down);
    const int caret = view.textCursor().position();
    ASSERT_GT(caret, 0);

    QTest::keyClick(&view, GetParam().key, Qt::AltModifier);
    EXPECT_EQ(view.source().path().toStdString(), GetParam().page);
    EXPECT_EQ(view.textCursor().position(), GetParam().caretStays ? caret : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HistorySteps,
    testing::Values(StepCase{"Back", false, Qt::Key_Left, "/help/First.htm", false},
                    StepCase{"Forward", true, Qt::Key_Right, "/help/Second.htm", false},
                    StepCase{"NoPageAhead", false, Qt::Key_Right, "/help/Second.htm", true},
                    StepCase{"NoPageBehind", true, Qt::Key_Left, "/help/First.htm", true}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
