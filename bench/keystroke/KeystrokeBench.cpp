// One keystroke in a question at the field's limit of 8,192 characters: a blank typed in the middle, which
// the filter deletes again. First the answer's logic alone (filter, evaluate, format), against copying the
// question; then the whole keystroke (a letter or a digit) through the main window's real Qt field
// (offscreen), against the same field taking the same key with no dialog listening, so nothing is computed or
// written back; prints each key's time as a ratio of the field alone's at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "answer/AnswerFormat.h"
#include "answer/QuestionFilter.h"
#include "app/NumivoxApp.h"
#include "app/NumivoxDlg.h"
#include "bench/LongQuestion.h"
#include "bench/RunTimesReporter.h"
#include "platform/qt/QtDialogFactory.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtEdit.h"
#include "tests/fakes/FakeServices.h"
#include "tests/fakes/MainWindowFakes.h"

namespace {

const std::string kQuestion = LongQuestion();

void BM_CopyQuestion(benchmark::State& state) {
    const std::string typed = WithBlankTyped();
    for (auto _ : state) {
        std::string question = typed;
        benchmark::DoNotOptimize(question.data());
    }
}
BENCHMARK(BM_CopyQuestion);

// What ComputeAnswer does between reading the field and writing it back.
void BM_KeystrokeLogic(benchmark::State& state) {
    const std::string typed = WithBlankTyped();
    for (auto _ : state) {
        std::string question = typed;
        int start = kMiddle + 1;
        int end = kMiddle + 1;
        FilterQuestion(question, start, end);
        double value = 0.0;
        const int code = Evaluate(question, &value);
        std::string answer = FormatAnswer(code, value);
        for (char& c : question) c = c == '*' ? 'x' : c;
        benchmark::DoNotOptimize(question.data());
        benchmark::DoNotOptimize(answer.data());
    }
}
BENCHMARK(BM_KeystrokeLogic)->Unit(benchmark::kMicrosecond);

// The keys timed: a letter that runs no action ('z'), which the filter deletes so that the question is
// written back, and a digit, which stays, so that only the answer is written. (A blank would paste the
// answer.)
const char kTypedKeys[] = {'z', '1'};

// Puts the question back with the caret in its middle and lets the window repaint, untimed; then times
// one key and the repaint that follows it.
void TimeOneKey(benchmark::State& state, QtEdit& field, const std::function<void()>& restore) {
    const QString key(QChar(kTypedKeys[state.range(0)]));
    for (auto _ : state) {
        state.PauseTiming();
        restore();
        field.SetSel(kMiddle, kMiddle);
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, key, Qt::NoModifier);
        QApplication::processEvents();
    }
}

// Runs act inside the window's loop after the loop's first turn has shown the window, so that every key is
// painted.
void WhenShown(const std::function<void()>& act) {
    QTimer::singleShot(0, [act] { QTimer::singleShot(0, act); });
}

// A window that hears of nothing.
class DeafDialog : public IDialogEvents {
public:
    bool OnInitDialog() override { return true; }
    void OnCommand(int, unsigned) override {}
    void OnTimer(unsigned) override {}
    void OnClose() override {}
    void OnWindowPosChanging(WindowPosChange&) override {}
    void OnMove() override {}
};

// The same field in the same window with nobody listening: what Qt itself spends on the key.
void BM_FieldAlone(benchmark::State& state) {
    FakeDisplay display;
    QtDialogHost host(*FindDialogTemplate(IDD_NUMIVOX_DIALOG), nullptr, display.dpiX, display.dpiY);
    DeafDialog deaf;
    WhenShown([&] {
        auto& field = *dynamic_cast<QtEdit*>(host.Edit(IDC_QUESTION));
        TimeOneKey(state, field, [&] { field.SetWindowText(kQuestion); });
        host.EndDialog(IDCANCEL);
    });
    host.RunModal(deaf);
}
BENCHMARK(BM_FieldAlone)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The main window's question field: the key, its change notification, the answer computed and the fields
// written back.
void BM_KeystrokeThroughTheField(benchmark::State& state) {
    MainWindowFakes fakes;
    // Without a notification area the window shows at once, as the field alone does, and closing it ends the
    // dialog instead of hiding it to the tray.
    fakes.tray.available = false;
    QtDialogFactory dialogs(fakes.display);
    CNumivoxDlg dialog({dialogs, fakes.box, "numivox"}, fakes.Services());
    WhenShown([&] {
        auto* host = dynamic_cast<QtDialogHost*>(dialogs.MainWindow());
        auto& field = *dynamic_cast<QtEdit*>(host->Edit(IDC_QUESTION));
        TimeOneKey(state, field, [&] {
            dialog.m_strQuestion = kQuestion;
            dialog.UpdateData(false);
        });
        if (dialog.m_strQuestion.size() != kQuestion.size() + state.range(0))
            state.SkipWithError("the key was not filtered as expected");
        dialog.OnClose();
    });
    dialog.DoModal();
}
BENCHMARK(BM_KeystrokeThroughTheField)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// Each key through the main window as a ratio of the same key in the field alone.
void PrintRatios(const RunTimesReporter& times) {
    for (std::size_t key = 0; key < sizeof kTypedKeys; ++key) {
        const std::string arg = "/" + std::to_string(key);
        const auto whole = times.Time("BM_KeystrokeThroughTheField" + arg);
        const auto alone = times.Time("BM_FieldAlone" + arg);
        if (whole && alone)
            std::printf("'%c' through the main window: %.2f x the field alone\n", kTypedKeys[key],
                        *whole / *alone);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
