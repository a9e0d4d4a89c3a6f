#pragma once

#include <optional>
#include <string>

#include "platform/IMessageBox.h"
#include "platform/IProfile.h"
#include "platform/ITimeSource.h"
#include "utilities/CalendarTime.h"

// What an alarm record works through; the services must outlive every record made with them.
struct AlarmServices {
    IProfile& profile;
    const ITimeSource& timeSource;
    IMessageBox& messageBox;
};

// One alarm or countdown timer, stored in profile section "Alarm<index>". Its time is a UTC time text
// "hh:mm:ss:dd:mm:yyyy"; every change of the time is written back to the record's section at once, and a
// record tied to no section (index -1) is plain arithmetic on a time.
class CAlarm {
public:
    // An inactive record tied to no section, every field at its profile default.
    explicit CAlarm(const AlarmServices& services);

    // Fills the record from its section, or, for an empty slot, makes it inactive and unties it.
    void LoadFromProfile(int nIndex);
    // Writes the time to the section of nIndex; a negative index writes nothing.
    void SaveAlarmTime(int nIndex);

    // The fields at their places in the time text; 0 where the text has no number.
    int GetDay() const;
    int GetMinute() const;
    int GetMonth() const;
    int GetSecond() const;
    int GetYear() const;

    // Whether this time lies strictly before the other time text.
    bool IsBefore(const std::string& strOther) const;

    // Any count, also a negative one, carries and borrows through every field; a day that the new month
    // lacks becomes its last day. Each saves the time.
    void AddMinutes(int nMinutes);
    void SubtractMinutes(int nMinutes);
    void AddSeconds(int nSeconds);
    void AddMonths(int nMonths);
    void SubtractMonths(int nMonths);
    void AddYears(int nYears);
    void SubtractYears(int nYears);

    // Moves the time to the next trigger by the frequency, writing the profile at most once; an unknown
    // frequency is reported and turns the alarm off. With bIntradayOnly the day frequencies and unknown ones
    // are left alone.
    void ComputeNextTrigger(bool bIntradayOnly);
    // Whether the frequency, exactly as stored, is one that needs a date.
    bool IsDateFrequency() const;
    // Today's valid-time window as local time texts.
    std::string GetValidStart() const;
    std::string GetValidEnd() const;
    // How long until the alarm time: "ddd:hh:mm:ss", or "d days, h hrs, m mins".
    std::string GetCountdownText(bool bNumeric) const;

    // The fields of the profile section; the integers without an initializer here are set to their profile
    // defaults by the constructor.
    int m_bActive = 0;
    std::string m_strName;
    int m_bIsCountdownTimer;
    std::string m_strFrequency;
    int m_bCountdownDisplayOnLeftClick;
    int m_nIndex = -1;
    int m_bDoSpeakTime;
    std::string m_strSayTimeDateContent;
    int m_bDoDisplayMessage;
    int m_bDoPlayWav;
    int m_bDoDisplayPicture;
    int m_bDoRunProgram;
    int m_bDoCustomWav;
    int m_nStandardWavRef;
    int m_bDoLoopWav;
    int m_nSecsToLoop;
    int m_bDoCustomPic;
    int m_nStandardPicRef;
    std::string m_strMessageToDisplay;
    std::string m_strWavPath;
    std::string m_strPicturePath;
    std::string m_strProgramPath;
    std::string m_strAlarmTime;
    int m_nMinsOffset;
    int m_nSecsOffset;
    int m_bAlarmOnStartup;
    int m_bSetDuringDST;
    int m_bAlarmTurnedOn;
    int m_nValidTimeStart;
    int m_nValidTimeDuration;

private:
    // The intraday frequencies come first, from EveryMinute to Hourly.
    enum class Frequency {
        OnceOnly,
        EveryMinute,
        Every15Mins,
        EveryHalfHour,
        Hourly,
        Daily,
        Weekly,
        Monthly,
        Yearly,
        Unknown,
    };

    // The fields at their places in the time text, read once for a computation that needs several.
    TimeTextFields StoredFields() const;
    CalendarTime Time() const;
    CalendarTime UtcNow() const;
    void SetTime(CalendarTime time);
    void MoveTimeTo(CalendarTime time);
    Frequency ReadFrequency() const;
    CalendarTime NextIntradayTrigger(Frequency frequency, CalendarTime now) const;
    std::optional<CalendarTime> NextDayTrigger(Frequency frequency, CalendarTime now) const;
    void TurnOffUnknownFrequency();
    CalendarTime ValidStart() const;

    IProfile* m_pProfile;
    const ITimeSource* m_pTimeSource;
    IMessageBox* m_pMessageBox;
};
