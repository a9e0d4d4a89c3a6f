#pragma once

#include <string>

#include "framework/DialogController.h"
#include "platform/IInternet.h"
#include "platform/IProfile.h"
#include "update/UpdateUrls.h"

// "WebCheck" "Status": whether a check may run. Any stored value but 0 and 1 counts as WEB_CHECK_ALLOWED.
inline constexpr char kWebCheckSection[] = "WebCheck";
inline constexpr char kWebCheckStatusKey[] = "Status";
enum : int {
    WEB_CHECK_UNSET = 0,    // no check has started yet
    WEB_CHECK_BLOCKED = 1,  // written when the first check starts; the next call returns false at once
    WEB_CHECK_ALLOWED = 2,  // the callers write it after every false result
};

// "VersionNoCheck" "Stamp": the stamp of a build whose user asked never to be asked again.
inline constexpr char kVersionNoCheckSection[] = "VersionNoCheck";
inline constexpr char kVersionNoCheckStampKey[] = "Stamp";

struct UpdateServices {
    IProfile& profile;
    IInternet& internet;
    DialogContext dialogs;  // for the newer-version dialog
    std::string versionFileUrl = VersionFileUrl();
    // True while a check runs, its dialog included.
    bool checkRunning = false;
};

// What a call of CheckForNewVersion came to.
enum class VersionCheck {
    Busy,        // another check was still running: this call did nothing and is no check of its own
    NoDownload,  // every other outcome, failures included, silently: the caller writes WEB_CHECK_ALLOWED
    Download,    // a newer build exists and the user chose "Yes"
};

// Asks the update server whether a newer build exists and, when one does, asks the user whether to download
// it.
VersionCheck CheckForNewVersion(UpdateServices& services);
