#include "update/CheckForNewVersion.h"

#include <optional>

#include "update/CheckVersionDlg.h"
#include "update/VersionFile.h"

namespace {

// The first call ever writes WEB_CHECK_BLOCKED, which skips the next call unless the caller has written
// WEB_CHECK_ALLOWED after a false result in between.
bool ChecksAllowed(IProfile& profile) {
    const int status = profile.GetProfileInt(kWebCheckSection, kWebCheckStatusKey, WEB_CHECK_UNSET);
    if (status == WEB_CHECK_BLOCKED) return false;
    if (status == WEB_CHECK_UNSET)
        profile.WriteProfileInt(kWebCheckSection, kWebCheckStatusKey, WEB_CHECK_BLOCKED);
    return true;
}

bool UserExcludedThisBuild(const IProfile& profile) {
    return profile.GetProfileString(kVersionNoCheckSection, kVersionNoCheckStampKey) == kThisBuildStamp;
}

// Only an answer of status 200 is a version file.
std::optional<VersionFile> FetchVersionFile(UpdateServices& services) {
    const HttpResponse response = services.internet.Get(services.versionFileUrl, kVersionFileBytes);
    if (response.status != 200) return std::nullopt;
    return ParseVersionFile(BlankBufferWith(response.body));
}

bool UserTakesNewerBuild(UpdateServices& services, const std::string& text) {
    CCheckVersionDlg dialog(services.dialogs, services.profile);
    dialog.m_strStamp = kThisBuildStamp;
    dialog.m_strText = text;
    return dialog.DoModal() == IDOK;
}

// Marks a check as running for as long as it lasts.
class RunningCheck {
public:
    explicit RunningCheck(bool& running) : m_running(running) { m_running = true; }
    ~RunningCheck() { m_running = false; }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;

private:
    bool& m_running;
};

// The check's steps in their order; true when the user wants the newer build it found.
bool NewerBuildWanted(UpdateServices& services) {
    if (!ChecksAllowed(services.profile)) return false;
    if (UserExcludedThisBuild(services.profile)) return false;
    if (!services.internet.IsConnected()) return false;
    const std::optional<VersionFile> file = FetchVersionFile(services);
    if (!file || !NamesNewerBuild(file->stamp)) return false;
    return UserTakesNewerBuild(services, file->text);
}

}  // namespace

VersionCheck CheckForNewVersion(UpdateServices& services) {
    if (services.checkRunning) return VersionCheck::Busy;
    const RunningCheck running(services.checkRunning);
    return NewerBuildWanted(services) ? VersionCheck::Download : VersionCheck::NoDownload;
}
