/*
 * Each MessageBox call appends its text, caption and style to shown and returns answer, which
 * starts as IDOK.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/IMessageBox.h"

// Records every box and answers with a preset button.
class FakeMessageBox : public IMessageBox {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style;
    };

    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        shown.push_back({text, caption, style});
        return answer;
    }

    std::vector<Shown> shown;
    int answer = IDOK;
};
