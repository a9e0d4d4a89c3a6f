#pragma once

#include <string>
#include <vector>

#include "platform/IProfile.h"

// The question history lives only in the profile: slot n is the value "Entry n" of this section, and an
// empty text is an empty slot. Slots fill from 0 upward, so once all are full slot 0 is the oldest.
inline constexpr int MAX_HISTORY_ENTRIES = 100;
inline constexpr char HISTORY_SECTION[] = "History Entries";

// The key of a slot: "Entry 7", plain decimal without leading zeros.
std::string HistoryEntryKey(int slot);

// The texts of all MAX_HISTORY_ENTRIES slots, slot 0 first, from one reading of the profile.
std::vector<std::string> ReadHistorySlots(const IProfile& profile);

// Records a question answered with "=": nothing when a slot already holds exactly this text; otherwise it
// goes into the lowest empty slot, or, with every slot full, the others move down one slot (the oldest
// drops out) and it takes the last. The slots are read afresh every time, and a shift is committed as one
// replacement of the profile, so an interruption never leaves a half-shifted history.
void AppendQuestionToHistory(IProfile& profile, const std::string& question);
