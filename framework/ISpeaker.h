#pragma once

#include <string>

// The window that speaks for a dialog: the main window owns the speech, and a dialog it opens hands its
// texts to it.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    // Speaks each character of text as its clip, after whatever is being spoken.
    virtual void Speak(std::string text) = 0;
};
