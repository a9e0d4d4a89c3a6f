#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// A position as a count of the text's characters: below 0 counts none, beyond the end counts them all.
inline std::size_t CharactersUpTo(int position, const std::string& text) {
    return std::min(static_cast<std::size_t>(std::max(position, 0)), text.size());
}

// Deletes from text every character that isKept rejects and moves the selection [start, end] with the
// text around it: a position moves left only for characters deleted before it, so a deletion after the
// caret leaves the caret where it is. Both positions end up within the filtered text, also when they
// came in outside the text.
template <typename IsKept>
void FilterCharacters(std::string& text, int& start, int& end, IsKept isKept) {
    const std::size_t startLimit = CharactersUpTo(start, text);
    const std::size_t endLimit = CharactersUpTo(end, text);

    // This runs over the whole question on every keystroke, so it writes into a second buffer:
    // compacting in place puts each store just behind the next load, which the processor treats as a
    // possible overlap and runs several times slower.
    std::string filtered(text.size(), '\0');
    std::size_t kept = 0;
    const auto keepUpTo = [&, source = text.data(), target = filtered.data()](std::size_t from,
                                                                              std::size_t to) {
        for (std::size_t read = from; read < to; ++read) {
            target[kept] = source[read];
            kept += isKept(source[read]);
        }
        return kept;
    };
    // A position's new value is the number of characters kept before it.
    const auto [first, second] = std::minmax(startLimit, endLimit);
    const std::size_t keptBeforeFirst = keepUpTo(0, first);
    const std::size_t keptBeforeSecond = keepUpTo(first, second);
    keepUpTo(second, text.size());

    filtered.resize(kept);
    text.swap(filtered);
    const bool ordered = startLimit <= endLimit;
    start = static_cast<int>(ordered ? keptBeforeFirst : keptBeforeSecond);
    end = static_cast<int>(ordered ? keptBeforeSecond : keptBeforeFirst);
}
