/*
 * Table-driven tests of an in-memory INI text. Find looks up a section and a key, Apply writes a
 * group of ProfileWrite entries, Text returns the edited bytes, and CanStore says whether a write
 * would read back. Each lookup case parses its text and compares Find's result. Each edit case
 * applies its writes, compares the exact resulting text, then checks that every written name reads
 * back its last value. The refusal test checks that one write that cannot be stored leaves the
 * text untouched.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/linux/IniDocument.h"

namespace {

using namespace std::string_literals;

// Lowercases byte by byte. The cast to unsigned char keeps bytes above 127 from reaching tolower
// as negative values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A readable test name from a case's description.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // gtest parameter names may hold only letters, digits and underscores, so every other
    // character becomes '_'. For example, "names ignore letter case" becomes
    // "names_ignore_letter_case".
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// expected is nullopt when the lookup must find nothing, which is distinct from finding an empty
// value.
struct LookupCase {
    const char* name;
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

// The texts are std::string so that cases built with the s literal can hold NUL bytes. The rows
// fix the reading rules: names match regardless of ASCII case, blanks around names and values are
// trimmed, one enclosing pair of matching quotes is removed, the first of duplicate keys or
// sections wins, only the first block of a section is searched, and lines that do not parse are
// skipped.
const LookupCase kLookups[] = {
    {"plain", "[Preferences]\nAlways On Top=0\n", "Preferences", "Always On Top", "0"},
    {"names ignore letter case", "[PREFERENCES]\nalways on TOP=0\n", "Preferences", "Always On Top", "0"},
    {"CRLF", "[S]\r\nk=v\r\n", "S", "k", "v"},
    {"no line break at the end", "[S]\nk=v", "S", "k", "v"},
    {"carriage return at the end", "[S]\nk=v\r", "S", "k", "v"},
    {"blanks around names and value", "  [ S ]  \n\t k \t=  v w \t\n", "S", "k", "v w"},
    {"one pair of double quotes", "[S]\nk=\" v \"\n", "S", "k", " v "},
    {"one pair of single quotes", "[S]\nk='\"v\"'\n", "S", "k", "\"v\""},
    {"unmatched quotes stay", "[S]\nk=\"v'\n", "S", "k", "\"v'"},
    {"equals sign inside the value", "[S]\nk=a=b\n", "S", "k", "a=b"},
    {"empty value", "[S]\nk=\n", "S", "k", ""},
    {"duplicate key: the first wins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
    {"duplicate section: the first wins", "[S]\nk=1\n[T]\n[S]\nk=2\n", "S", "k", "1"},
    {"only the first block of a section counts", "[S]\na=1\n[S]\nk=2\n", "S", "k", std::nullopt},
    {"key of another section", "[S]\nk=1\n[T]\nj=2\n", "T", "k", std::nullopt},
    {"key before any section", "k=1\n[S]\n", "S", "k", std::nullopt},
    {"missing section", "[S]\nk=1\n", "T", "k", std::nullopt},
    {"line without equals sign", "[S]\nk\nk=2\n", "S", "k", "2"},
    {"header without closing bracket", "[S\nk=1\n", "S", "k", "1"},
    {"header without bracket opens a section", "[S]\n[T\nk=1\n", "S", "k", std::nullopt},
    {"text after the closing bracket", "[S] junk\nk=1\n", "S", "k", "1"},
    {"NUL bytes and invalid UTF-8", "[S]\n\0\xff\xfe\nk=a\0b\xc3\n"s, "S", "k", "a\0b\xc3"s},
    {"UTF-8 names match byte for byte",
     "[Stra\xc3\x9f"
     "e]\nk=1\n",
     "STRA\xc3\x9f"
     "E",
     "K", "1"},
    {"empty text", "", "S", "k", std::nullopt},
    {"long value comes back whole", "[S]\nk=" + std::string(100000, '7') + "\n", "S", "k",
     std::string(100000, '7')},
};

// Lets gtest print a failing case by its name rather than by the raw bytes of its members.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class IniDocumentLookup : public testing::TestWithParam<LookupCase> {};

// Each case builds a temporary document, so no parse state carries over from one case to the next.
TEST_P(IniDocumentLookup, FindsTheValueTheReaderShouldSee) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(IniDocument(c.text).Find(c.section, c.key), c.expected);
}

// ValuesIn makes one test per table row, and CaseName names each test after its row.
INSTANTIATE_TEST_SUITE_P(Table, IniDocumentLookup, testing::ValuesIn(kLookups), CaseName<LookupCase>);

// The writes go in as one group, in order, and after is the exact text expected.
struct EditCase {
    const char* name;
    std::string before;
    std::vector<ProfileWrite> writes;
    std::string after;
};

// Edits keep every untouched line byte for byte. A rewritten key line becomes key=value in the
// write's letter case. New keys go after the last non-blank line of the section's first block, and
// new sections are added at the end in the file's line-break style. Values are quoted when their
// blanks or quotes would otherwise be lost: " v " is stored as "\" v \"", "\"q\"" gets a second
// pair so the reader strips only the outer one, and a lone "'" has no pair, so it stays bare.
const EditCase kEdits[] = {
    {"first write creates the section", "", {{"S", "k", "v"}}, "[S]\nk=v\n"},
    {"existing key is rewritten in place; other lines untouched",
     "; note\n[S]\nK = old\nnot a key\n[T]\nx=1\n",
     {{"s", "k", "new"}},
     "; note\n[S]\nk=new\nnot a key\n[T]\nx=1\n"},
    {"CRLF lines keep their line breaks",
     "[S]\r\nk=old\r\nj=2\r\n",
     {{"S", "k", "new"}},
     "[S]\r\nk=new\r\nj=2\r\n"},
    {"new key goes after the last non-blank line of its section",
     "[S]\na=1\n\n[T]\n",
     {{"S", "b", "2"}},
     "[S]\na=1\nb=2\n\n[T]\n"},
    {"new key goes into the first block of a section",
     "[S]\na=1\n[S]\nb=1\n",
     {{"S", "b", "2"}},
     "[S]\na=1\nb=2\n[S]\nb=1\n"},
    {"only the first of two equal keys is rewritten",
     "[S]\nk=1\nk=2\n",
     {{"S", "k", "3"}},
     "[S]\nk=3\nk=2\n"},
    {"new section at the end, in the file's line breaks",
     "[S]\r\na=1",
     {{"T", "b", "2"}},
     "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
    {"last line without a line break", "[S]\na=1", {{"S", "b", "2"}}, "[S]\na=1\nb=2\n"},
    {"last line ending in a carriage return", "[S]\na=1\r", {{"S", "b", "2"}}, "[S]\na=1\r\nb=2\n"},
    {"header without closing bracket", "[S\na=1\n", {{"S", "a", "2"}}, "[S\na=2\n"},
    {"a group lands in one edit; a later write of a key wins",
     "",
     {{"S", "a", "1"}, {"T", "x", "9"}, {"S", "b", "2"}, {"s", "A", "3"}},
     "[S]\nA=3\nb=2\n[T]\nx=9\n"},
    {"values that would lose blanks or quotes are quoted",
     "",
     {{"S", "a", " v "}, {"S", "b", "\"q\""}, {"S", "c", "'"}},
     "[S]\na=\" v \"\nb=\"\"q\"\"\nc='\n"},
    {"lines that cannot be parsed survive byte for byte",
     "\xff\0garbage\n[S\x01]\nk\x80=\0\n=\n[\n"s,
     {{"S\x01", "k\x80", "v"}, {"New", "k", "v"}},
     "\xff\0garbage\n[S\x01]\nk\x80=v\n=\n[\n[New]\nk=v\n"s},
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class IniDocumentEdit : public testing::TestWithParam<EditCase> {};

TEST_P(IniDocumentEdit, ChangesOnlyTheWrittenLinesAndReadsBack) {
    const EditCase& c = GetParam();
    IniDocument document(c.before);
    // ASSERT stops the case if the group is refused, so the text comparison never runs on a
    // refused edit.
    ASSERT_TRUE(document.Apply(c.writes));
    EXPECT_EQ(document.Text(), c.after);
    // The last write of a name is the one that reads back.
    std::set<std::string> checked;
    // Walking the writes backwards, the first time a lowercased section/key appears is its last
    // write, and later repeats are skipped. For example, with S/a=1 and then s/A=3, only "3" is
    // expected for that name.
    for (auto write = c.writes.rbegin(); write != c.writes.rend(); ++write) {
        if (!checked.insert(Lower(write->section + "/" + write->key)).second) continue;
        EXPECT_EQ(document.Find(write->section, write->key), write->value)
            << write->section << "/" << write->key;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IniDocumentEdit, testing::ValuesIn(kEdits), CaseName<EditCase>);

TEST(IniDocumentRefusal, WritesThatCannotReadBackLeaveTheTextAlone) {
    // None of these could read back. A line break in a value would split its line, and "=" in a
    // key would move the split point. Empty names, or names with blanks at the edge, would be
    // trimmed. A key starting with "[" would read as a header, and "]" in a section name would
    // close the header early.
    const ProfileWrite kRefused[] = {
        {"S", "k", "two\nlines"}, {"S", "k", "carriage\rreturn"},
        {"S", "a=b", "v"},        {"S", "", "v"},
        {"S", " k", "v"},         {"S", "k\t", "v"},
        {"S", "[k", "v"},         {"S]", "k", "v"},
        {"", "k", "v"},           {"S ", "k", "v"},
        {"S\n", "k", "v"},
    };
    const std::string before = "[S]\nk=1\n";
    for (const ProfileWrite& refused : kRefused) {
        IniDocument document(before);
        EXPECT_FALSE(IniDocument::CanStore(refused));
        // One write that cannot be stored stops the whole group.
        EXPECT_FALSE(document.Apply({{"S", "ok", "1"}, refused})) << refused.section << "/" << refused.key;
        // The text equals the original, so the valid "ok" write placed before the refused one was
        // not kept either.
        EXPECT_EQ(document.Text(), before);
    }
}

}  // namespace
