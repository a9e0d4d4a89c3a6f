// Time from the start of a version check to its result, in one run: against a loopback HTTPS server that
// answers at once (the baseline: a whole fetch of this build's own stamp), against one that accepts and
// never answers, and against the build's update host (the reserved numivox.example unless the build names
// another). Prints each as a ratio to the baseline at the end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/RunTimesReporter.h"
#include "platform/qt/QtInternet.h"
#include "tests/fakes/FakeDialogHost.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeProfile.h"
#include "tests/update/LoopbackServer.h"
#include "tests/update/TestCertificates.h"
#include "update/CheckForNewVersion.h"

namespace {

// One client for the whole run, as in the program; it trusts the test authority through SSL_CERT_FILE.
struct Client {
    Client() {
        setenv("SSL_CERT_FILE", TestCertificates::Shared().TrustedAuthorityFile().toStdString().c_str(), 1);
        profile.WriteProfileInt(kWebCheckSection, kWebCheckStatusKey, WEB_CHECK_ALLOWED);
        dialogs.refusesWindows = true;
    }

    VersionCheck Check(const std::string& url) {
        UpdateServices services{profile, internet, {dialogs, box, "numivox"}, url};
        return CheckForNewVersion(services);
    }

    FakeProfile profile;
    QtInternet internet;
    FakeDialogFactory dialogs;
    FakeMessageBox box;
};

Client& TheClient() {
    static Client client;
    return client;
}

std::string UrlOf(const LoopbackServer& server) {
    return "https://localhost:" + std::to_string(server.Port()) + "/numivox/NXVersionCheck.txt";
}

void BM_AnsweringServer(benchmark::State& state) {
    LoopbackServer server(TestCertificates::Shared().ServerConfiguration(TestCertificates::Server::Localhost),
                          HttpAnswer(200, "NXVersionStamp3:up to date"));
    for (auto _ : state) benchmark::DoNotOptimize(TheClient().Check(UrlOf(server)));
}
BENCHMARK(BM_AnsweringServer)
    ->Name("answering")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

void BM_SilentServer(benchmark::State& state) {
    LoopbackServer server(std::nullopt, {}, LoopbackServer::Pace::Never);
    for (auto _ : state) benchmark::DoNotOptimize(TheClient().Check(UrlOf(server)));
}
BENCHMARK(BM_SilentServer)
    ->Name("never-answering")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_UpdateHost(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TheClient().Check(VersionFileUrl()));
    state.SetLabel(VersionFileUrl());
}
BENCHMARK(BM_UpdateHost)->Name("update-host")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void PrintRatios(const RunTimesReporter& times) {
    const auto baseline = times.Time("answering");
    if (!baseline) return;
    for (const auto& [name, time] : times.Times())
        std::printf("%-16s %.1f ms, %.1f x the answering server's check\n", name.c_str(), time,
                    time / *baseline);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The first check reads the system's authorities as well; the program pays that once.
    LoopbackServer warmUp(TestCertificates::Shared().ServerConfiguration(TestCertificates::Server::Localhost),
                          HttpAnswer(200, "NXVersionStamp3:"));
    Client& client = TheClient();
    const auto start = std::chrono::steady_clock::now();
    client.Check(UrlOf(warmUp));
    std::printf("first check of the run, against the answering server: %.1f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
