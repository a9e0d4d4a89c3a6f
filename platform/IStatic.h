#pragma once

#include <string>

#include "platform/IControl.h"

// A static text of a dialog. Its text is plain text: line feeds break lines, nothing is markup.
class IStatic : public IControl {
public:
    virtual void SetWindowText(const std::string& text) = 0;
};
