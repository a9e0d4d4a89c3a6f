#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fakes/FakeMessageBox.h"
#include "fakes/FakeProfile.h"
#include "fakes/FakeTimeSource.h"
#include "utilities/Alarm.h"
#include "utilities/TimeText.h"

// A system time from an alarm time text "hh:mm:ss:dd:mm:yyyy".
inline SYSTEMTIME SystemTimeAt(const std::string& text) {
    const TimeTextFields f = ReadTimeTextAtFixedPositions(text);
    auto word = [](int value) { return static_cast<std::uint16_t>(value); };
    return {word(f.year), word(f.month), 0, word(f.day), word(f.hour), word(f.minute), word(f.second), 0};
}

// An alarm record over fake services, with the clocks standing at given times.
class AlarmFixture {
protected:
    CAlarm AlarmAt(const std::string& time, int index = -1) {
        CAlarm alarm(services);
        alarm.m_strAlarmTime = time;
        alarm.m_nIndex = index;
        return alarm;
    }
    void SetUtcNow(const std::string& time) { clock.utc = SystemTimeAt(time); }
    void SetLocalNow(const std::string& time) { clock.local = SystemTimeAt(time); }

    FakeProfile profile;
    FakeTimeSource clock;
    FakeMessageBox boxes;
    AlarmServices services{profile, clock, boxes};
};
