/*
 * Tests how an alarm record loads from a profile section named "Alarm" plus its index, and how
 * that index decides whether time changes are written. Two tables pair each integer and text key
 * with its member pointer and its expected default. One loop can then check the defaults and the
 * key-to-field mapping for every key. Tests read and write the fake profile directly and count its
 * writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "alarm/AlarmFixture.h"

namespace {

// Pairs a profile key with the int member it fills and the value expected when the key is absent.
struct IntegerKey {
    const char* key;
    int CAlarm::*field;
    int defaultValue;
};

const IntegerKey kIntegerKeys[] = {
    {"Is Countdown Timer", &CAlarm::m_bIsCountdownTimer, 0},
    {"Countdown Timer Display On Left-Click", &CAlarm::m_bCountdownDisplayOnLeftClick, 1},
    {"Do Speak Time", &CAlarm::m_bDoSpeakTime, 1},
    {"Do Display Message", &CAlarm::m_bDoDisplayMessage, 0},
    {"Do Play Wav", &CAlarm::m_bDoPlayWav, 0},
    {"Do Display Picture", &CAlarm::m_bDoDisplayPicture, 0},
    {"Do Run Program", &CAlarm::m_bDoRunProgram, 0},
    {"Do Custom Wav", &CAlarm::m_bDoCustomWav, 1},
    {"Standard Wav Ref", &CAlarm::m_nStandardWavRef, 0},
    {"Do Loop Wav", &CAlarm::m_bDoLoopWav, 0},
    {"Secs To Loop", &CAlarm::m_nSecsToLoop, 10},
    {"Do Custom Pic", &CAlarm::m_bDoCustomPic, 1},
    {"Standard Pic Ref", &CAlarm::m_nStandardPicRef, 0},
    {"Mins Offset", &CAlarm::m_nMinsOffset, 0},
    {"Secs Offset", &CAlarm::m_nSecsOffset, 0},
    {"Alarm on Startup", &CAlarm::m_bAlarmOnStartup, 0},
    {"Set During DST", &CAlarm::m_bSetDuringDST, 0},
    {"Alarm Turned On", &CAlarm::m_bAlarmTurnedOn, 1},
    {"Valid Time Start", &CAlarm::m_nValidTimeStart, 0},
    {"Valid Time Duration", &CAlarm::m_nValidTimeDuration, 24},
};

// Every text field is expected to default to "" when its key is absent.
const std::pair<const char*, std::string CAlarm::*> kTextKeys[] = {
    {"Name", &CAlarm::m_strName},
    {"Alarm frequency", &CAlarm::m_strFrequency},
    {"Say Time Date Content", &CAlarm::m_strSayTimeDateContent},
    {"Message To Display", &CAlarm::m_strMessageToDisplay},
    {"Wav Path", &CAlarm::m_strWavPath},
    {"Picture Path", &CAlarm::m_strPicturePath},
    {"Program Path", &CAlarm::m_strProgramPath},
    {"Alarm Time", &CAlarm::m_strAlarmTime},
};

class AlarmRecord : public AlarmFixture, public testing::Test {
protected:
    // Each member pointer is dereferenced with .*, so one loop covers all fields. The key is
    // streamed into the failure message to name the field that differed.
    void ExpectDefaults(const CAlarm& alarm) {
        for (const auto& integer : kIntegerKeys)
            EXPECT_EQ(alarm.*integer.field, integer.defaultValue) << integer.key;
        for (const auto& [key, field] : kTextKeys) EXPECT_EQ(alarm.*field, "") << key;
    }
    void Store(int index, const std::string& key, const std::string& value) {
        profile.WriteProfileString("Alarm" + std::to_string(index), key, value);
    }
    // Inactive and tied to no section: changing or saving its time writes nothing.
    void ExpectUntied(CAlarm& alarm) {
        EXPECT_EQ(alarm.m_bActive, 0);
        EXPECT_EQ(alarm.m_nIndex, -1);
        // The count is taken here so that earlier writes by the test are ignored. Moving the time
        // and saving under the untied index must add no write.
        const int writes = profile.writeCount;
        alarm.AddMinutes(1);
        alarm.SaveAlarmTime(alarm.m_nIndex);
        EXPECT_EQ(profile.writeCount, writes);
    }
    std::string StoredTime(int index) {
        return profile.GetProfileString("Alarm" + std::to_string(index), "Alarm Time", "<none>");
    }
};

TEST_F(AlarmRecord, ANewRecordIsInactiveUntiedAndAtTheProfileDefaults) {
    CAlarm alarm(services);
    ExpectDefaults(alarm);
    ExpectUntied(alarm);
}

// The values 99 and "old" are set before loading and are expected to be replaced by defaults, so
// loading resets every field, not only those whose keys exist.
TEST_F(AlarmRecord, ASectionInUseWithoutOtherKeysGivesTheDefaults) {
    Store(2, "Active", "1");
    CAlarm alarm(services);
    alarm.m_nSecsToLoop = 99;
    alarm.m_strName = "old";
    alarm.LoadFromProfile(2);
    EXPECT_EQ(alarm.m_bActive, 1);
    EXPECT_EQ(alarm.m_nIndex, 2);
    ExpectDefaults(alarm);
}

TEST_F(AlarmRecord, EveryKeyLandsInItsOwnField) {
    // An "Active" of 5 is expected to load as 1.
    Store(4, "Active", "5");
    int value = 100;
    // Each key gets a distinct value (101, 102, and so on), so a key read into the wrong field
    // shows as a mismatch.
    for (const auto& integer : kIntegerKeys) Store(4, integer.key, std::to_string(++value));
    for (const auto& [key, field] : kTextKeys) Store(4, key, std::string("text of ") + key);
    CAlarm alarm(services);
    alarm.LoadFromProfile(4);
    EXPECT_EQ(alarm.m_bActive, 1);
    value = 100;
    for (const auto& integer : kIntegerKeys) EXPECT_EQ(alarm.*integer.field, ++value) << integer.key;
    for (const auto& [key, field] : kTextKeys) EXPECT_EQ(alarm.*field, std::string("text of ") + key);
}

TEST_F(AlarmRecord, AnEmptySlotReadsNothingElse) {
    Store(2, "Active", "0");
    // Section 2 has "Active" set to "0" and section 1 has no "Active" key at all. Both are
    // expected to count as empty, so Name is not read and the record stays untied.
    for (int index : {1, 2}) {
        Store(index, "Name", "ignored");
        Store(index, "Alarm Time", "10:00:00:15:06:2024");
        CAlarm alarm(services);
        alarm.LoadFromProfile(index);
        EXPECT_EQ(alarm.m_strName, "");
        ExpectUntied(alarm);
    }
}

TEST_F(AlarmRecord, ALoadedRecordWritesEveryTimeChangeToItsSection) {
    Store(7, "Active", "1");
    Store(7, "Alarm Time", "10:00:00:15:06:2024");
    CAlarm alarm(services);
    alarm.LoadFromProfile(7);
    // Each change is expected to write at once. One added minute stores "10:01:00:15:06:2024", and
    // one year back then stores 2023.
    alarm.AddMinutes(1);
    EXPECT_EQ(StoredTime(7), "10:01:00:15:06:2024");
    alarm.SubtractYears(1);
    EXPECT_EQ(StoredTime(7), "10:01:00:15:06:2023");
}

TEST_F(AlarmRecord, ReloadingFromAnEmptiedSlotUntiesTheRecord) {
    Store(7, "Active", "1");
    Store(7, "Name", "Tea");
    Store(7, "Alarm Time", "10:00:00:15:06:2024");
    CAlarm alarm(services);
    alarm.LoadFromProfile(7);
    // After the slot is emptied, reloading is expected to keep the old fields, but the record
    // becomes untied and the stored time is left as it was.
    Store(7, "Active", "0");
    alarm.LoadFromProfile(7);
    EXPECT_EQ(alarm.m_strName, "Tea");
    ExpectUntied(alarm);
    EXPECT_EQ(StoredTime(7), "10:00:00:15:06:2024");
}

// The section for -1 is still read, so Name loads. The record stays untied, however, so AddMinutes
// adds no write.
TEST_F(AlarmRecord, IndexMinusOneReadsSectionAlarmMinusOneAndNeverWrites) {
    profile.WriteProfileString("Alarm-1", "Active", "1");
    profile.WriteProfileString("Alarm-1", "Name", "scratch");
    CAlarm alarm(services);
    alarm.LoadFromProfile(-1);
    EXPECT_EQ(alarm.m_strName, "scratch");
    const int writes = profile.writeCount;
    alarm.AddMinutes(1);
    EXPECT_EQ(profile.writeCount, writes);
}

// A negative index writes nothing, while index 0 writes once into "Alarm0".
TEST_F(AlarmRecord, SaveAlarmTimeWritesOnlyForAnIndexOfZeroOrMore) {
    CAlarm alarm = AlarmAt("10:00:00:15:06:2024");
    alarm.SaveAlarmTime(-3);
    EXPECT_EQ(profile.writeCount, 0);
    alarm.SaveAlarmTime(0);
    EXPECT_EQ(StoredTime(0), "10:00:00:15:06:2024");
    EXPECT_EQ(profile.writeCount, 1);
}

}  // namespace
