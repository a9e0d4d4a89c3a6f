#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/linux/TerminationSignals.h"

namespace {

// Signals that reach a program in turn, before it has acted on any: what it then reads from the pipe, and
// how it ends. A program that gets to act ends by the signal it read, as QtSessionEnd ends it.
struct SignalsCase {
    std::string name;
    std::vector<int> ignoredAtStart;  // as nohup or a shell's background job leave them
    std::vector<int> sent;
    int request;         // what the program reads; 0 for nothing
    bool actsOnRequest;  // false: a later signal ended it first
    int endsBy;          // the signal that ends the process; 0 for a plain exit with status 0
};

void PrintTo(const SignalsCase& row, std::ostream* out) { *out << row.name; }

// A shell started from here, sent the signal, lives on only while the signal is still ignored.
bool AChildKeepsTheIgnore(int signal) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const std::string command = std::string("kill -s ") + sigabbrev_np(signal) + " $$";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool StillIgnored(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN && AChildKeepsTheIgnore(signal);
}

// In the child: the number of the first check that fails, or 0.
unsigned char CheckWhatTheProgramReads(const SignalsCase& row, TerminationSignals& requests) {
    if (requests.TakeSignal() != row.request) return 1;
    if (requests.TakeSignal() != 0) return 2;
    for (int signal : row.ignoredAtStart)
        if (!StillIgnored(signal)) return 3;
    return 0;
}

// The child reports its checks through report, then ends as the program would.
[[noreturn]] void RunProgram(const SignalsCase& row, int report) {
    for (int signal : row.ignoredAtStart) std::signal(signal, SIG_IGN);
    TerminationSignals requests;
    for (int signal : row.sent) std::raise(signal);
    const unsigned char failedCheck = CheckWhatTheProgramReads(row, requests);
    [[maybe_unused]] const ssize_t written = write(report, &failedCheck, 1);
    if (row.request != 0) TerminationSignals::EndBy(row.request);
    _exit(0);
}

class TerminationSignalsTest : public testing::TestWithParam<SignalsCase> {};

// In a child process, so that the signals end only the child.
TEST_P(TerminationSignalsTest, ThePipeTellsTheFirstRequestAndTheProcessEndsByTheRightSignal) {
    const SignalsCase& row = GetParam();
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        RunProgram(row, report[1]);
    }
    close(report[1]);
    unsigned char failedCheck = 0;
    const bool acted = read(report[0], &failedCheck, 1) == 1;
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_EQ(acted, row.actsOnRequest);
    EXPECT_EQ(failedCheck, 0) << "the child's check " << int{failedCheck} << " failed";
    if (row.endsBy == 0) {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), row.endsBy) << sigabbrev_np(WTERMSIG(status));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TerminationSignalsTest,
    testing::Values(
        SignalsCase{"SIGTERM", {}, {SIGTERM}, SIGTERM, true, SIGTERM},
        SignalsCase{"SIGINT", {}, {SIGINT}, SIGINT, true, SIGINT},
        SignalsCase{"SIGHUP", {}, {SIGHUP}, SIGHUP, true, SIGHUP},
        SignalsCase{"SIGHUPTwice", {}, {SIGHUP, SIGHUP}, SIGHUP, true, SIGHUP},
        SignalsCase{"SIGTERMThenSIGHUP", {}, {SIGTERM, SIGHUP}, SIGTERM, true, SIGTERM},
        SignalsCase{"SIGTERMThenSIGINT", {}, {SIGTERM, SIGINT}, SIGTERM, false, SIGINT},
        SignalsCase{"SIGINTThenSIGTERM", {}, {SIGINT, SIGTERM}, SIGINT, false, SIGTERM},
        SignalsCase{"SIGHUPThenSIGTERM", {}, {SIGHUP, SIGTERM}, SIGHUP, false, SIGTERM},
        SignalsCase{"SIGINTTwice", {}, {SIGINT, SIGINT}, SIGINT, false, SIGINT},
        SignalsCase{"SIGHUPIgnoredAtStart", {SIGHUP}, {SIGHUP}, 0, true, 0},
        SignalsCase{
            "SIGINTIgnoredAtStartOthersStillAsk", {SIGINT}, {SIGINT, SIGTERM}, SIGTERM, true, SIGTERM}),
    [](const testing::TestParamInfo<SignalsCase>& info) { return info.param.name; });

}  // namespace
