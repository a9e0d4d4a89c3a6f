#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IProfile.h"

// The text of a Windows initialization file, read and edited in memory.
//
// Reading: a line whose first non-blank character is "[" opens a section named by the text up to "]" (or to
// the end of the line when "]" is missing); a line with "=" holds a key and its value; every other line is
// kept but means nothing. Lines end in LF or CRLF. Bytes are taken as they are: UTF-8, invalid sequences and
// NUL bytes alike. Blanks around names and values are dropped, and so is one pair of quotes ("..." or '...')
// around a value, as Windows does. Names match without regard to ASCII letter case; when a section or a key
// stands twice, the first one wins.
//
// Editing: a key that exists is rewritten on its own line; a new key goes after the last non-blank line of
// its section, and a new section at the end. Every other line stays byte for byte where it was.
class IniDocument {
public:
    explicit IniDocument(std::string text);

    const std::string& Text() const { return text_; }

    // The value of the key, whole, or nothing when the section or the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // The values of several keys of one section, found in one pass over the text.
    std::vector<std::optional<std::string>> Find(std::string_view section,
                                                 const std::vector<std::string>& keys) const;

    // Applies the writes in their order as one edit; false, with the text unchanged, when one of them
    // cannot be stored (see CanStore).
    bool Apply(const std::vector<ProfileWrite>& writes);

    // Whether the write would read back exactly: the names must not hold line breaks, leading or trailing
    // blanks, "]" (section) or "=" (key) and must not be empty; a value must not hold a line break.
    static bool CanStore(const ProfileWrite& write);

private:
    std::string text_;
};
