// Every answer that the questions page shows for an example question is the answer the main window gives
// when the question is pasted into it: "<b>question</b> shows/is answer" in the text, and the examples
// column of the answers table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dialog/MainDialogFixture.h"

namespace {

struct Example {
    std::string question;
    std::string answer;
};

std::string QuestionsPage() {
    std::ifstream in(std::filesystem::path(NUMIVOX_HELP_SOURCE_DIR) / "Questions.htm", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\s+)"), " ");
}

const std::string kQuestion = R"(([0-9x()+\-/.]+))";
const std::string kAnswer = R"((-?[0-9][0-9.]*[0-9]|-?[0-9]))";

std::vector<Example> ExamplesInTheText(const std::string& page) {
    const std::regex shown("<b>" + kQuestion + "</b> (?:\\([0-9.]+\\) )?(?:shows|is) " + kAnswer);
    std::vector<Example> examples;
    for (auto m = std::sregex_iterator(page.begin(), page.end(), shown); m != std::sregex_iterator(); ++m)
        examples.push_back({(*m)[1].str(), (*m)[2].str()});
    const std::regex unanswered("<b>" + kQuestion + "</b> gives no answer");
    for (auto m = std::sregex_iterator(page.begin(), page.end(), unanswered); m != std::sregex_iterator();
         ++m)
        examples.push_back({(*m)[1].str(), "0"});
    return examples;
}

// A row of the table: the answer in bold in its first cell, its examples in the last, one per line.
std::vector<Example> ExamplesInTheTable(const std::string& page) {
    const std::regex row(R"(<tr><td><b>([^<]+)</b></td><td>[^<]*</td> ?<td>([^<]+(?:<br>[^<]+)*)</td></tr>)");
    std::vector<Example> examples;
    for (auto m = std::sregex_iterator(page.begin(), page.end(), row); m != std::sregex_iterator(); ++m) {
        std::stringstream cell(std::regex_replace((*m)[2].str(), std::regex("<br>"), "\n"));
        for (std::string question; std::getline(cell, question);)
            examples.push_back({question, (*m)[1].str()});
    }
    return examples;
}

class QuestionExamples : public MainDialogTest {
protected:
    // Pastes each question over the whole question and compares the answer field with the page's answer.
    void ExpectTheAnswersShown(const std::vector<Example>& examples) {
        ASSERT_FALSE(examples.empty());
        Run([&](CNumivoxDlg&, FakeDialogHost& host) {
            FakeEdit& question = *host.FindEdit(IDC_QUESTION);
            for (const Example& example : examples) {
                question.SetSel(0, -1);
                question.Paste(example.question);
                EXPECT_EQ(host.FindEdit(IDC_ANSWER)->text, example.answer) << example.question;
            }
        });
    }
};

TEST_F(QuestionExamples, TheTextShowsWhatTheCalculatorAnswers) {
    ExpectTheAnswersShown(ExamplesInTheText(QuestionsPage()));
}

TEST_F(QuestionExamples, TheAnswersTableShowsWhatTheCalculatorAnswers) {
    ExpectTheAnswersShown(ExamplesInTheTable(QuestionsPage()));
}

}  // namespace
