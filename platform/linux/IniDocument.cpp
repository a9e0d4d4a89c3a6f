#include "platform/linux/IniDocument.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "platform/AsciiCase.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineBreaks = "\r\n";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Unquote(std::string_view value) {
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// What the reader makes of a raw value text.
std::string_view ReadValue(std::string_view raw) { return Unquote(Trim(raw)); }

// The raw text that reads back as the value: quoted when blanks or quotes at its ends would be dropped.
std::string StoredValue(std::string_view value) {
    if (ReadValue(value) == value) return std::string(value);
    return '"' + std::string(value) + '"';
}

struct Line {
    std::size_t begin;       // first byte
    std::size_t contentEnd;  // past the content, before "\n", "\r\n" or a "\r" that ends the text
    std::size_t end;         // past the line break
};

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool Next(Line& line) {
        if (position_ >= text_.size()) return false;
        const std::size_t lineFeed = text_.find('\n', position_);
        line.begin = position_;
        line.end = lineFeed == std::string_view::npos ? text_.size() : lineFeed + 1;
        line.contentEnd = lineFeed == std::string_view::npos ? text_.size() : lineFeed;
        // A carriage return ending the text counts as a line break too, so adding a line feed after it
        // (when something is appended) changes no line's content.
        if (line.contentEnd > line.begin && text_[line.contentEnd - 1] == '\r') --line.contentEnd;
        position_ = line.end;
        return true;
    }

    std::string_view Content(const Line& line) const {
        return text_.substr(line.begin, line.contentEnd - line.begin);
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

enum class LineKind { Header, Value, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view rawValue;
};

ParsedLine ParseLine(std::string_view content) {
    const std::string_view trimmed = Trim(content);
    if (!trimmed.empty() && trimmed.front() == '[') {
        const std::string_view inside = trimmed.substr(1);
        return {LineKind::Header, Trim(inside.substr(0, inside.find(']'))), {}};
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return {};
    return {LineKind::Value, Trim(content.substr(0, equals)), content.substr(equals + 1)};
}

bool IsBlankLine(std::string_view content) { return Trim(content).empty(); }

std::string_view LineBreakOf(std::string_view text) {
    const std::size_t lineFeed = text.find('\n');
    return lineFeed != std::string_view::npos && lineFeed > 0 && text[lineFeed - 1] == '\r' ? "\r\n" : "\n";
}

bool IsName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && Trim(name) == name && name.find_first_of(forbidden) == std::string_view::npos;
}

// One key to write, with where the current text holds it.
struct KeyTarget {
    const ProfileWrite* write;  // the last write of this section and key
    std::optional<Line> line;   // the line that holds the key now
};

// The writes of one section, and where that section's first block ends.
struct SectionTarget {
    std::string_view name;
    std::vector<KeyTarget> keys;                         // in the order of their first write
    std::unordered_map<std::string, std::size_t> keyAt;  // folded key name -> index in keys
    std::optional<std::size_t> insertAt;  // past the block's last non-blank line; nothing: no such section

    KeyTarget* Find(std::string_view key) {
        const auto found = keyAt.find(LowerAscii(key));
        return found == keyAt.end() ? nullptr : &keys[found->second];
    }
};

struct Edit {
    std::size_t at;
    std::size_t eraseLength;
    std::string insert;
};

SectionTarget* FindSection(std::vector<SectionTarget>& sections, std::string_view name) {
    const auto found = std::find_if(sections.begin(), sections.end(), [&](const SectionTarget& s) {
        return EqualsIgnoringAsciiCase(s.name, name);
    });
    return found == sections.end() ? nullptr : &*found;
}

std::vector<SectionTarget> GroupBySection(const std::vector<ProfileWrite>& writes) {
    std::vector<SectionTarget> sections;
    for (const ProfileWrite& write : writes) {
        SectionTarget* section = FindSection(sections, write.section);
        if (!section) section = &sections.emplace_back(SectionTarget{write.section, {}, {}, {}});
        if (KeyTarget* key = section->Find(write.key)) {
            key->write = &write;  // a later write of the same key wins, in the place of the first
            continue;
        }
        section->keyAt.emplace(LowerAscii(write.key), section->keys.size());
        section->keys.push_back({&write, {}});
    }
    return sections;
}

// One pass over the text: for every section its first block, and in it the first line of every key.
void LocateTargets(std::string_view text, std::vector<SectionTarget>& sections) {
    LineReader reader(text);
    SectionTarget* current = nullptr;
    Line line;
    while (reader.Next(line)) {
        const std::string_view content = reader.Content(line);
        const ParsedLine parsed = ParseLine(content);
        if (parsed.kind == LineKind::Header) {
            SectionTarget* match = FindSection(sections, parsed.name);
            current = match && !match->insertAt ? match : nullptr;
            if (current) current->insertAt = line.end;
            continue;
        }
        if (!current) continue;
        if (!IsBlankLine(content)) current->insertAt = line.end;
        if (parsed.kind != LineKind::Value) continue;
        KeyTarget* key = current->Find(parsed.name);
        if (key && !key->line) key->line = line;
    }
}

std::string KeyLine(const ProfileWrite& write) { return write.key + '=' + StoredValue(write.value); }

std::vector<Edit> EditsFor(const std::vector<SectionTarget>& sections, std::size_t textEnd,
                           std::string_view lineBreak) {
    std::vector<Edit> edits;
    std::string newSections;
    for (const SectionTarget& section : sections) {
        if (!section.insertAt) newSections.append("[").append(section.name).append("]").append(lineBreak);
        for (const KeyTarget& key : section.keys) {
            if (key.line)
                edits.push_back(
                    {key.line->begin, key.line->contentEnd - key.line->begin, KeyLine(*key.write)});
            else if (section.insertAt)
                edits.push_back({*section.insertAt, 0, KeyLine(*key.write).append(lineBreak)});
            else
                newSections.append(KeyLine(*key.write)).append(lineBreak);
        }
    }
    if (!newSections.empty()) edits.push_back({textEnd, 0, std::move(newSections)});
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
    return edits;
}

// A last line without a line break gets one before anything is added after it.
void EndLastLine(std::string& text, std::string_view lineBreak) {
    if (text.empty() || text.back() == '\n') return;
    text.append(text.back() == '\r' ? "\n" : lineBreak);
}

std::string Splice(std::string_view text, const std::vector<Edit>& edits, std::string_view lineBreak) {
    std::string result;
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        result.append(text.substr(copied, edit.at - copied));
        if (edit.eraseLength == 0 && edit.at == text.size()) EndLastLine(result, lineBreak);
        result.append(edit.insert);
        copied = edit.at + edit.eraseLength;
    }
    result.append(text.substr(copied));
    return result;
}

}  // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
    return Find(section, std::vector<std::string>{std::string(key)}).front();
}

std::vector<std::optional<std::string>> IniDocument::Find(std::string_view section,
                                                          const std::vector<std::string>& keys) const {
    std::unordered_multimap<std::string, std::size_t> wanted;  // folded key name -> index in keys
    for (std::size_t i = 0; i < keys.size(); ++i) wanted.emplace(LowerAscii(keys[i]), i);
    std::vector<std::optional<std::string>> values(keys.size());
    LineReader reader(text_);
    bool inSection = false;
    bool sectionSeen = false;
    Line line;
    while (reader.Next(line)) {
        const ParsedLine parsed = ParseLine(reader.Content(line));
        if (parsed.kind == LineKind::Header) {
            if (sectionSeen) break;  // only the first block of a section counts
            inSection = sectionSeen = EqualsIgnoringAsciiCase(parsed.name, section);
            continue;
        }
        if (!inSection || parsed.kind != LineKind::Value) continue;
        const auto [first, last] = wanted.equal_range(LowerAscii(parsed.name));
        for (auto found = first; found != last; ++found) {
            std::optional<std::string>& value = values[found->second];
            if (!value) value = std::string(ReadValue(parsed.rawValue));  // the first of duplicate keys wins
        }
    }
    return values;
}

bool IniDocument::Apply(const std::vector<ProfileWrite>& writes) {
    if (!std::all_of(writes.begin(), writes.end(), CanStore)) return false;
    std::vector<SectionTarget> sections = GroupBySection(writes);
    LocateTargets(text_, sections);
    const std::string_view lineBreak = LineBreakOf(text_);
    text_ = Splice(text_, EditsFor(sections, text_.size(), lineBreak), lineBreak);
    return true;
}

bool IniDocument::CanStore(const ProfileWrite& write) {
    return IsName(write.section, "]\r\n") && IsName(write.key, "=\r\n") && write.key.front() != '[' &&
           write.value.find_first_of(kLineBreaks) == std::string::npos;
}
