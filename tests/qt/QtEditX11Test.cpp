#include <gtest/gtest.h>

#include <vector>

#include "tests/qt/QtEditDriver.h"

namespace {

// The edit rules that need X11's primary selection, on a private X server.
std::vector<EditRule> MiddleButtonRules() {
    std::vector<EditRule> rules;
    for (const EditRule& rule : EditRules())
        if (UsesTheMiddleButton(rule)) rules.push_back(rule);
    return rules;
}

class QtEditX11Rules : public testing::TestWithParam<EditRule> {};

TEST_P(QtEditX11Rules, KeepTheWindowsRule) {
    ASSERT_TRUE(HasPrimarySelection());
    ExpectRuleKept(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EditRules, QtEditX11Rules, testing::ValuesIn(MiddleButtonRules()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
