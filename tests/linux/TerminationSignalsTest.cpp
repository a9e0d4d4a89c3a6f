#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "platform/linux/TerminationSignals.h"

namespace {

class TerminationSignalsTest : public testing::TestWithParam<int> {};

// The first signal waits in the pipe for the program; a second one ends it at once. In a child process, so
// that the second ends only the child.
TEST_P(TerminationSignalsTest, TheFirstComesThroughThePipeAndASecondEndsTheProgram) {
    const int signal = GetParam();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TerminationSignals requests;
        std::raise(signal);
        pollfd readable{requests.Descriptor(), POLLIN, 0};
        if (poll(&readable, 1, 0) != 1) _exit(1);
        if (requests.TakeSignal() != signal) _exit(2);
        if (requests.TakeSignal() != 0) _exit(3);
        std::raise(signal);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFEXITED(status)) << "the child's check " << WEXITSTATUS(status) << " failed";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
