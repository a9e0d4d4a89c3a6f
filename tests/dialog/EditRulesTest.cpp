#include <gtest/gtest.h>

#include "tests/fakes/EditRules.h"
#include "tests/fakes/FakeEdit.h"

namespace {

class FakeEditDriver : public EditDriver {
public:
    IEdit& Edit() override { return edit; }
    void Type(const std::string& characters) override { edit.Type(characters); }
    void Paste(const std::string& clipboard) override { edit.Paste(clipboard); }
    void Cut() override { edit.Cut(); }
    void Undo() override { edit.Undo(); }
    void FocusAway() override { edit.FocusAway(); }
    void MenuPaste(const std::string& clipboard) override { edit.Paste(clipboard); }
    // A Windows edit's menu has no Redo, and it takes neither drops nor input methods.
    void MenuRedo() override {}
    void Drop(const std::string&) override {}
    void Compose(const std::string&) override {}

    FakeEdit edit;
};

class FakeEditRules : public testing::TestWithParam<EditRule> {};

TEST_P(FakeEditRules, KeepsTheWindowsRule) {
    const EditRule& rule = GetParam();
    FakeEditDriver driver;
    PlaySteps(driver, rule.steps);
    EXPECT_EQ(driver.edit.GetWindowText(), rule.text);
    EXPECT_EQ(driver.edit.GetSel(), rule.selection);
    EXPECT_EQ(driver.edit.changeNotifications, rule.changeNotifications);
}

INSTANTIATE_TEST_SUITE_P(EditRules, FakeEditRules, testing::ValuesIn(EditRules()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
