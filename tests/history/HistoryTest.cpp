/*
 * Checks AppendQuestionToHistory against a table of history states: each case writes its starting
 * slots into a FakeProfile, appends one question, then compares every slot read back and the
 * number of profile writes with the expected ones. Slots are modelled as a vector indexed by slot
 * number, where an empty text means no entry, and Store and Load translate between that vector and
 * the profile keys made by HistoryEntryKey. Further tests pin the key spelling, and they run long
 * questions and a full shift through a real IniProfile file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "answer/History.h"
#include "fakes/FakeProfile.h"
#include "platform/linux/IniProfile.h"
#include "profile/TempFolder.h"

namespace {

using Slots = std::vector<std::string>;  // slot n at index n; an empty text is an empty slot

// MAX_HISTORY_ENTRIES empty texts, so every slot reads as unused.
Slots EmptyHistory() { return Slots(MAX_HISTORY_ENTRIES); }

Slots FullHistory() {
    Slots slots;
    // Slot n holds "n+1", so slot 0 is "0+1". Every text differs, which makes a shift or a
    // misplaced write show up in the comparison.
    for (int slot = 0; slot < MAX_HISTORY_ENTRIES; ++slot) slots.push_back(std::to_string(slot) + "+1");
    return slots;
}

Slots With(Slots slots, int slot, const std::string& text) {
    slots[slot] = text;
    return slots;
}

// The full history after the shift: slots 1 to 99 moved down one, the question in slot 99.
Slots Shifted(const Slots& slots, const std::string& question) {
    // Dropping slot 0 and appending the question keeps the size at MAX_HISTORY_ENTRIES.
    Slots shifted(slots.begin() + 1, slots.end());
    shifted.push_back(question);
    return shifted;
}

// Only non-empty slots are written, so an empty slot stays an absent key rather than a key with an
// empty value.
void Store(IProfile& profile, const Slots& slots) {
    for (int slot = 0; slot < MAX_HISTORY_ENTRIES; ++slot)
        if (!slots[slot].empty())
            profile.WriteProfileString(HISTORY_SECTION, HistoryEntryKey(slot), slots[slot]);
}

// Reads all MAX_HISTORY_ENTRIES keys in slot order; the tables expect an unwritten key to come
// back as an empty text.
Slots Load(const IProfile& profile) {
    Slots slots;
    for (int slot = 0; slot < MAX_HISTORY_ENTRIES; ++slot)
        slots.push_back(profile.GetProfileString(HISTORY_SECTION, HistoryEntryKey(slot)));
    return slots;
}

struct AppendCase {
    const char* name;
    Slots before;
    std::string question;
    Slots after;
    // The expected writeCount after the append alone: 0 when the question is already recorded, and
    // 1 even for a full shift.
    int commits;  // replacements of the profile
};

const AppendCase kAppends[] = {
    {"first question goes into slot 0", EmptyHistory(), "2x3", With(EmptyHistory(), 0, "2x3"), 1},
    {"second question goes into slot 1", With(EmptyHistory(), 0, "2x3"), "7-1",
     With(With(EmptyHistory(), 0, "2x3"), 1, "7-1"), 1},
    {"a question already recorded changes nothing", With(With(EmptyHistory(), 0, "2x3"), 1, "7-1"), "2x3",
     With(With(EmptyHistory(), 0, "2x3"), 1, "7-1"), 0},
    {"texts are compared byte for byte", With(EmptyHistory(), 0, "1.5"), "1.50",
     With(With(EmptyHistory(), 0, "1.5"), 1, "1.50"), 1},
    {"a gap is filled first", With(With(EmptyHistory(), 0, "1"), 2, "3"), "2",
     With(With(With(EmptyHistory(), 0, "1"), 1, "2"), 2, "3"), 1},
    {"only slot 5 empty: the question goes there", With(FullHistory(), 5, ""), "new",
     With(FullHistory(), 5, "new"), 1},
    {"full: everything moves down one, the oldest drops out", FullHistory(), "new",
     Shifted(FullHistory(), "new"), 1},
    {"full and equal to the oldest: nothing changes", FullHistory(), "0+1", FullHistory(), 0},
    {"full and equal to the newest: nothing changes", FullHistory(), "99+1", FullHistory(), 0},
};

// Lets googletest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const AppendCase& c, std::ostream* out) { *out << c.name; }

class AppendQuestion : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendQuestion, FollowsTheHistoryRule) {
    const AppendCase& c = GetParam();
    FakeProfile profile;
    Store(profile, c.before);
    // Store's own writes are not counted, so writeCount afterwards reflects only
    // AppendQuestionToHistory.
    profile.writeCount = 0;
    AppendQuestionToHistory(profile, c.question);
    EXPECT_EQ(Load(profile), c.after);
    EXPECT_EQ(profile.writeCount, c.commits);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// For example, "full: everything" becomes "full__everything".
INSTANTIATE_TEST_SUITE_P(Table, AppendQuestion, testing::ValuesIn(kAppends), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(HistoryEntryKey, PlainDecimalWithoutLeadingZeros) {
    EXPECT_EQ(HistoryEntryKey(0), "Entry 0");
    EXPECT_EQ(HistoryEntryKey(7), "Entry 7");
    EXPECT_EQ(HistoryEntryKey(99), "Entry 99");
    FakeProfile profile;
    Store(profile, FullHistory());
    // Removing slot 7 from a full history leaves it the only gap. The append must then fill it
    // under the key spelled "Entry 7", not "Entry 07".
    profile.values.erase(FakeProfile::Name(HISTORY_SECTION, "Entry 7"));
    AppendQuestionToHistory(profile, "new");
    // The section is spelled out here, so a change to HISTORY_SECTION's text also fails this test.
    EXPECT_EQ(profile.values.at(FakeProfile::Name("History Entries", "Entry 7")), "new");
}

class HistoryInProfileFile : public testing::Test {
protected:
    TempFolder folder;
    IniProfile profile{folder / "numivox.INI"};
};

TEST_F(HistoryInProfileFile, ALongQuestionIsRecordedOnceAndReadBackWhole) {
    // The second append must find the 5000-character text already recorded, so it ends up in slot
    // 0 only.
    const std::string question(5000, '9');
    AppendQuestionToHistory(profile, question);
    AppendQuestionToHistory(profile, question);
    EXPECT_EQ(Load(profile), With(EmptyHistory(), 0, question));
}

TEST_F(HistoryInProfileFile, LongQuestionsThatDifferOnlyAtTheEndAreBothRecorded) {
    const std::string first = std::string(8191, '1') + "2";
    const std::string second = std::string(8191, '1') + "3";
    // The texts differ only in their last byte, so the third and fourth appends are recognised as
    // repeats only if the whole text is compared.
    for (const std::string& question : {first, second, first, second})
        AppendQuestionToHistory(profile, question);
    EXPECT_EQ(Load(profile), With(With(EmptyHistory(), 0, first), 1, second));
}

TEST_F(HistoryInProfileFile, AShiftKeepsEveryOtherLineOfTheFile) {
    // A comment and another section come before the history, and the shift must rewrite the file
    // without losing them.
    folder.Write("numivox.INI", "; kept\n[Preferences]\nAlways On Top=0\n");
    Store(profile, FullHistory());
    AppendQuestionToHistory(profile, "new");
    EXPECT_EQ(Load(profile), Shifted(FullHistory(), "new"));
    // rfind with position 0 is a starts-with test: the file must begin with the kept lines
    // followed directly by the history section header.
    EXPECT_EQ(
        folder.Read("numivox.INI").rfind("; kept\n[Preferences]\nAlways On Top=0\n[History Entries]\n", 0),
        0u);
}

}  // namespace
