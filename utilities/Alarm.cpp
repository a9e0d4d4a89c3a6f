/*
 * Loads an alarm's settings from profile section "Alarm<n>" through a table of member pointers. It
 * keeps the trigger time as text in m_strAlarmTime, and Time parses that text while SetTime
 * formats it and writes it back at once. ComputeNextTrigger is the scheduling entry: it reads the
 * frequency text without regard to ASCII case, and moves intraday alarms from the stored minute
 * and second and day-based alarms from the stored date. It turns off an alarm of unknown frequency
 * after a message box. An index of -1 blocks every profile write made here.
 */
#include "utilities/Alarm.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/AsciiCase.h"
#include "utilities/AlarmTriggers.h"
#include "utilities/SupportContact.h"
#include "utilities/SystemTime.h"
#include "utilities/TimeText.h"

namespace {

// Exactly one of the two member pointers is set by Number or Text; defaultNumber counts only for
// numbers.
struct StoredField {
    const char* key;
    int CAlarm::*number;
    std::string CAlarm::*text;
    int defaultNumber;
};

constexpr StoredField Number(const char* key, int CAlarm::*member, int defaultValue) {
    return {key, member, nullptr, defaultValue};
}

constexpr StoredField Text(const char* key, std::string CAlarm::*member) { return {key, nullptr, member, 0}; }

// The keys of a section in use after "Active", in the order a load reads them, with their defaults.
constexpr StoredField kStoredFields[] = {
    Text("Name", &CAlarm::m_strName),
    Number("Is Countdown Timer", &CAlarm::m_bIsCountdownTimer, 0),
    Text("Alarm frequency", &CAlarm::m_strFrequency),
    Number("Countdown Timer Display On Left-Click", &CAlarm::m_bCountdownDisplayOnLeftClick, 1),
    Number("Do Speak Time", &CAlarm::m_bDoSpeakTime, 1),
    Text("Say Time Date Content", &CAlarm::m_strSayTimeDateContent),
    Number("Do Display Message", &CAlarm::m_bDoDisplayMessage, 0),
    Number("Do Display Picture", &CAlarm::m_bDoDisplayPicture, 0),
    Number("Do Play Wav", &CAlarm::m_bDoPlayWav, 0),
    Number("Do Run Program", &CAlarm::m_bDoRunProgram, 0),
    Number("Do Custom Wav", &CAlarm::m_bDoCustomWav, 1),
    Number("Standard Wav Ref", &CAlarm::m_nStandardWavRef, 0),
    Number("Do Loop Wav", &CAlarm::m_bDoLoopWav, 0),
    Number("Secs To Loop", &CAlarm::m_nSecsToLoop, 10),
    Number("Do Custom Pic", &CAlarm::m_bDoCustomPic, 1),
    Number("Standard Pic Ref", &CAlarm::m_nStandardPicRef, 0),
    Text("Message To Display", &CAlarm::m_strMessageToDisplay),
    Text("Wav Path", &CAlarm::m_strWavPath),
    Text("Picture Path", &CAlarm::m_strPicturePath),
    Text("Program Path", &CAlarm::m_strProgramPath),
    Text("Alarm Time", &CAlarm::m_strAlarmTime),
    Number("Mins Offset", &CAlarm::m_nMinsOffset, 0),
    Number("Secs Offset", &CAlarm::m_nSecsOffset, 0),
    Number("Alarm on Startup", &CAlarm::m_bAlarmOnStartup, 0),
    Number("Set During DST", &CAlarm::m_bSetDuringDST, 0),
    Number("Alarm Turned On", &CAlarm::m_bAlarmTurnedOn, 1),
    Number("Valid Time Start", &CAlarm::m_nValidTimeStart, 0),
    Number("Valid Time Duration", &CAlarm::m_nValidTimeDuration, 24),
};

constexpr long long kSecondsPerMinute = CalendarTime::kSecondsPerMinute;
constexpr long long kSecondsPerHour = CalendarTime::kSecondsPerHour;
constexpr long long kSecondsPerDay = CalendarTime::kSecondsPerDay;

// Index 3 gives "Alarm3".
std::string SectionName(int index) { return "Alarm" + std::to_string(index); }

}  // namespace

CAlarm::CAlarm(const AlarmServices& services)
    : m_pProfile(&services.profile),
      m_pTimeSource(&services.timeSource),
      m_pMessageBox(&services.messageBox) {
    // Only number members get defaults here; text members stay as constructed.
    for (const StoredField& field : kStoredFields) {
        if (field.number) this->*field.number = field.defaultNumber;
    }
}

void CAlarm::LoadFromProfile(int nIndex) {
    const std::string section = SectionName(nIndex);
    // A missing "Active" key reads as 0. None of the other keys are read then, so the fields keep
    // their earlier values.
    if (m_pProfile->GetProfileInt(section, "Active", 0) == 0) {
        // An emptied slot may already hold another alarm: this record must never write into it again.
        m_bActive = 0;
        m_nIndex = -1;
        return;
    }
    m_bActive = 1;
    m_nIndex = nIndex;
    // Each key is read in table order, and a missing number falls back to its default from the
    // table.
    for (const StoredField& field : kStoredFields) {
        if (field.number) {
            this->*field.number = m_pProfile->GetProfileInt(section, field.key, field.defaultNumber);
        } else {
            // A missing text key reads as empty.
            this->*field.text = m_pProfile->GetProfileString(section, field.key, {});
        }
    }
}

void CAlarm::SaveAlarmTime(int nIndex) {
    // A record without a section writes nothing.
    if (nIndex < 0) return;
    m_pProfile->WriteProfileString(SectionName(nIndex), "Alarm Time", m_strAlarmTime);
}

int CAlarm::GetDay() const { return StoredFields().day; }
int CAlarm::GetMinute() const { return StoredFields().minute; }
int CAlarm::GetMonth() const { return StoredFields().month; }
int CAlarm::GetSecond() const { return StoredFields().second; }
int CAlarm::GetYear() const { return StoredFields().year; }

bool CAlarm::IsBefore(const std::string& strOther) const { return Time() < CalendarTime::FromText(strOther); }

// kSecondsPerMinute is long long, so the product cannot overflow int: 90 minutes becomes 5400
// seconds.
void CAlarm::AddMinutes(int nMinutes) { SetTime(Time().AddSeconds(nMinutes * kSecondsPerMinute)); }
void CAlarm::SubtractMinutes(int nMinutes) { SetTime(Time().AddSeconds(-(nMinutes * kSecondsPerMinute))); }
void CAlarm::AddSeconds(int nSeconds) { SetTime(Time().AddSeconds(nSeconds)); }
void CAlarm::AddMonths(int nMonths) { SetTime(Time().AddMonths(nMonths)); }
// Widening before negating keeps INT_MIN in range.
void CAlarm::SubtractMonths(int nMonths) { SetTime(Time().AddMonths(-static_cast<long long>(nMonths))); }
// 12LL makes the product long long: 2 years are 24 months.
void CAlarm::AddYears(int nYears) { SetTime(Time().AddMonths(12LL * nYears)); }
void CAlarm::SubtractYears(int nYears) { SetTime(Time().AddMonths(-12LL * nYears)); }

void CAlarm::ComputeNextTrigger(bool bIntradayOnly) {
    // Countdown timers and once-only alarms are never moved.
    if (m_bIsCountdownTimer) return;
    const Frequency frequency = ReadFrequency();
    if (frequency == Frequency::OnceOnly) return;
    const CalendarTime now = UtcNow();
    // Frequencies ordered up to Hourly move even when bIntradayOnly is set; the Unknown check
    // comes only after that return, so an intraday-only pass never shows the message.
    if (frequency <= Frequency::Hourly) return MoveTimeTo(NextIntradayTrigger(frequency, now));
    if (bIntradayOnly) return;
    if (frequency == Frequency::Unknown) return TurnOffUnknownFrequency();
    if (const auto next = NextDayTrigger(frequency, now)) MoveTimeTo(*next);
}

bool CAlarm::IsDateFrequency() const {
    // Exact and case-sensitive, unlike ReadFrequency.
    static const char* const kDateFrequencies[] = {"Once only", "Weekly", "Monthly", "Yearly"};
    return std::find(std::begin(kDateFrequencies), std::end(kDateFrequencies), m_strFrequency) !=
           std::end(kDateFrequencies);
}

std::string CAlarm::GetValidStart() const { return ValidStart().Text(); }

// The window closes one minute after its last hour; a negative duration counts as none.
std::string CAlarm::GetValidEnd() const {
    // A start of 8 and a duration of 2 give 10:01 today; a duration of -5 gives the start plus one
    // minute.
    const long long hours = std::max(m_nValidTimeDuration, 0);
    return ValidStart().AddSeconds(hours * kSecondsPerHour + kSecondsPerMinute).Text();
}

std::string CAlarm::GetCountdownText(bool bNumeric) const {
    // Zero or past gives the ready text.
    const long long left = UtcNow().SecondsUntil(Time());
    if (left <= 0) return "(Ready to trigger)";
    // For 90061 seconds left: 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second. The
    // numeric form is "001:01:01:01" and the other form "1 day, 1 hour, 1 min".
    const int days = static_cast<int>(left / kSecondsPerDay);
    const int hours = static_cast<int>(left / kSecondsPerHour % 24);
    const int minutes = static_cast<int>(left / kSecondsPerMinute % 60);
    char text[96];
    if (bNumeric) {
        std::snprintf(text, sizeof text, "%03d:%02d:%02d:%02d", days, hours, minutes,
                      static_cast<int>(left % 60));
    } else {
        std::snprintf(text, sizeof text, "%d %s, %d %s, %d %s", days, days == 1 ? "day" : "days", hours,
                      hours == 1 ? "hour" : "hrs", minutes, minutes == 1 ? "min" : "mins");
    }
    return text;
}

// Reads the fields at fixed positions in the text, not through CalendarTime's parse.
TimeTextFields CAlarm::StoredFields() const { return ReadTimeTextAtFixedPositions(m_strAlarmTime); }

CalendarTime CAlarm::Time() const { return CalendarTime::FromText(m_strAlarmTime); }

// The countdown and every trigger search measure from this moment.
CalendarTime CAlarm::UtcNow() const { return CalendarTimeFromSystemTime(m_pTimeSource->GetSystemTime()); }

void CAlarm::SetTime(CalendarTime time) {
    // Every change is written at once when the record has an index.
    m_strAlarmTime = time.Text();
    SaveAlarmTime(m_nIndex);
}

// A trigger that stands costs no write, and its text stays as stored (a monthly day of 31 read in April).
void CAlarm::MoveTimeTo(CalendarTime time) {
    if (time != Time()) SetTime(time);
}

CAlarm::Frequency CAlarm::ReadFrequency() const {
    static constexpr std::pair<const char*, Frequency> kFrequencies[] = {
        {"once only", Frequency::OnceOnly},
        {"every minute", Frequency::EveryMinute},
        {"every 15 mins", Frequency::Every15Mins},
        {"every half hour", Frequency::EveryHalfHour},
        {"hourly", Frequency::Hourly},
        {"daily", Frequency::Daily},
        {"weekly", Frequency::Weekly},
        {"monthly", Frequency::Monthly},
        {"yearly", Frequency::Yearly},
    };
    for (const auto& [text, frequency] : kFrequencies) {
        // The first ASCII case-insensitive match wins; no match gives Unknown.
        if (EqualsIgnoringAsciiCase(m_strFrequency, text)) return frequency;
    }
    return Frequency::Unknown;
}

CalendarTime CAlarm::NextIntradayTrigger(Frequency frequency, CalendarTime now) const {
    const TimeTextFields stored = StoredFields();
    const TimeTextFields today = now.Fields();
    // Today's hour and date with the stored minute and second.
    const CalendarTime thisHour = CalendarTime::FromFields(
        {today.hour, stored.minute, stored.second, today.day, today.month, today.year});
    switch (frequency) {
        case Frequency::EveryMinute: {
            // For every minute, only the stored second is kept.
            const TimeTextFields thisMinute{today.hour, today.minute, stored.second,
                                            today.day,  today.month,  today.year};
            return NextRepeat(CalendarTime::FromFields(thisMinute), now, kSecondsPerMinute);
        }
        // These two start an hour back, so a trigger earlier in this hour than the stored minute is found.
        case Frequency::Every15Mins:
            // With stored minute 40 the start is 09:40, whose 15-minute steps pass 09:55 and
            // 10:10.
            return NextRepeat(thisHour.AddSeconds(-kSecondsPerHour), now, 15 * kSecondsPerMinute);
        case Frequency::EveryHalfHour:
            return NextRepeat(thisHour.AddSeconds(-kSecondsPerHour), now, 30 * kSecondsPerMinute);
        // Hourly steps one hour from this hour's stored minute.
        default:
            return NextRepeat(thisHour, now, kSecondsPerHour);
    }
}

// Nothing for a weekly alarm whose stored date has no weekday: it is left as it is.
std::optional<CalendarTime> CAlarm::NextDayTrigger(Frequency frequency, CalendarTime now) const {
    const TimeTextFields stored = StoredFields();
    // A negative result means the stored date has no weekday.
    const int weekday = GetWeekday(stored.month, stored.day, stored.year);
    if (frequency == Frequency::Weekly && weekday < 0) return std::nullopt;
    CalendarTime time = Time();
    if (m_bAlarmOnStartup) {
        // At start-up the alarm takes the time of the start and counts from a minute later, so it does not
        // ring at once.
        const TimeTextFields start = now.Fields();
        time = CalendarTime::FromFields(
            {start.hour, start.minute, start.second, stored.day, stored.month, stored.year});
        // The one-minute shift applies only to the search and is not stored.
        now = now.AddSeconds(kSecondsPerMinute);
    }
    switch (frequency) {
        case Frequency::Daily:
            return NextRepeat(time, now, kSecondsPerDay);
        case Frequency::Weekly:
            return NextOnWeekday(time, now, weekday);
        case Frequency::Monthly:
            return NextMonthlyOnDay(time, now, stored.day);
        // Yearly and any other value reaching here are matched on the stored month and day.
        default:
            return NextYearlyOnDay(time, now, stored.month, stored.day);
    }
}

void CAlarm::TurnOffUnknownFrequency() {
    // Shows the message first, then turns the alarm off in memory, and in the profile only when
    // the record has an index.
    const std::string text = "NX Error - unknown alarm type '" + m_strFrequency +
                             "'. Please report this to " + kSupportContact +
                             "\nThe alarm will be turned off.";
    m_pMessageBox->MessageBox(text, "Unknown Alarm Type", MB_OK | MB_ICONINFORMATION);
    m_bAlarmTurnedOn = 0;
    if (m_nIndex >= 0) m_pProfile->WriteProfileInt(SectionName(m_nIndex), "Alarm Turned On", 0);
}

CalendarTime CAlarm::ValidStart() const {
    // Local date, unlike UtcNow.
    const SYSTEMTIME today = m_pTimeSource->GetLocalTime();
    const CalendarTime midnight = CalendarTime::FromFields({0, 0, 0, today.wDay, today.wMonth, today.wYear});
    // A start of 7 gives 07:00 today; a negative start counts as midnight.
    return midnight.AddSeconds(std::max(m_nValidTimeStart, 0) * kSecondsPerHour);
}
