// Random file bytes, then one write and re-reads: the written key must read back, every other key must read
// as before, and the write may change no line but the one that held the key (or add the key and its
// section header).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/linux/IniDocument.h"

namespace {

// The lines of a text without their line breaks (LF, CRLF, or a CR that ends the text); a line break at
// the very end opens no further line. A last line without a line break gets one when something is added
// after it, so only the contents of lines are compared.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lineFeed = text.find('\n');
        std::string_view line = text.substr(0, lineFeed);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(lineFeed == std::string_view::npos ? text.size() : lineFeed + 1);
    }
    return lines;
}

// The lines of after are those of before with one place changed: at most one line taken out, and at most
// the one line that replaces it or the two lines (header and key) that are added.
bool ChangedInOnePlace(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> old = LinesOf(before);
    const std::vector<std::string_view> now = LinesOf(after);
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const std::size_t removed = old.size() - prefix - suffix;
    const std::size_t added = now.size() - prefix - suffix;
    return removed == 0 ? added <= 2 : removed == 1 && added == 1;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ProfileWrite write;
    write.section = input.ConsumeRandomLengthString(40);
    write.key = input.ConsumeRandomLengthString(40);
    write.value = input.ConsumeRandomLengthString(300);
    const std::string probeSection = input.ConsumeRandomLengthString(40);
    const std::string probeKey = input.ConsumeRandomLengthString(40);
    const std::string before = input.ConsumeRemainingBytesAsString();

    IniDocument document(before);
    const std::optional<std::string> probeBefore = document.Find(probeSection, probeKey);
    if (!document.Apply({write})) {
        Require(!IniDocument::CanStore(write) && document.Text() == before);
        return 0;
    }
    Require(document.Find(write.section, write.key) == write.value);
    if (!SameName(write.section, probeSection) || !SameName(write.key, probeKey))
        Require(document.Find(probeSection, probeKey) == probeBefore);
    Require(ChangedInOnePlace(before, document.Text()));
    return 0;
}
