#include "answer/History.h"

#include <algorithm>
#include <vector>

namespace {

ProfileWrite SlotWrite(int slot, const std::string& text) {
    return {HISTORY_SECTION, HistoryEntryKey(slot), text};
}

// The writes that add the question to slots that do not hold it yet.
std::vector<ProfileWrite> WritesToAppend(const std::vector<std::string>& slots, const std::string& question) {
    const auto empty = std::find(slots.begin(), slots.end(), std::string());
    if (empty != slots.end()) return {SlotWrite(static_cast<int>(empty - slots.begin()), question)};
    std::vector<ProfileWrite> writes;
    writes.reserve(MAX_HISTORY_ENTRIES);
    for (int slot = 0; slot + 1 < MAX_HISTORY_ENTRIES; ++slot)
        writes.push_back(SlotWrite(slot, slots[slot + 1]));
    writes.push_back(SlotWrite(MAX_HISTORY_ENTRIES - 1, question));
    return writes;
}

}  // namespace

std::string HistoryEntryKey(int slot) { return "Entry " + std::to_string(slot); }

// The slots are read together: one reading of the profile, not one per slot.
std::vector<std::string> ReadHistorySlots(const IProfile& profile) {
    std::vector<std::string> keys;
    keys.reserve(MAX_HISTORY_ENTRIES);
    for (int slot = 0; slot < MAX_HISTORY_ENTRIES; ++slot) keys.push_back(HistoryEntryKey(slot));
    return profile.GetProfileStrings(HISTORY_SECTION, keys);
}

void AppendQuestionToHistory(IProfile& profile, const std::string& question) {
    const std::vector<std::string> slots = ReadHistorySlots(profile);
    if (std::find(slots.begin(), slots.end(), question) != slots.end()) return;  // already recorded
    profile.WriteProfileStrings(WritesToAppend(slots, question));
}
