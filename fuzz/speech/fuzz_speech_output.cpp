// Drives the speech with any texts, tokens, ticks and clock jumps, with clips that may fail; a failing
// clip's box must never open inside another.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "speech/SpeechOutput.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeSoundPlayer.h"
#include "tests/fakes/FakeTimers.h"

namespace {

// Hands out the fuzzer's bytes in order. Once they run out, every read gives 0 and Text gives "",
// so a step never reads past the end.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_at >= m_size; }
    std::uint8_t Byte() { return Empty() ? 0 : m_data[m_at++]; }
    // Big-endian: bytes 01 02 03 04 give 0x01020304. With only AB CD left, the missing low bytes
    // read as 0, giving 0xABCD0000.
    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) word = word << 8 | Byte();
        return word;
    }
    std::string Text() {
        std::string text;
        // One byte picks a length from 0 to 15, then that many bytes follow as characters.
        for (std::uint8_t length = Byte() % 16; length > 0; --length) text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

class NestingCheckBox : public FakeMessageBox {
public:
    // Fails the run when a box opens while another is still open. Otherwise it runs whileOpen, so
    // events can arrive during the box.
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        Require(!m_open);
        m_open = true;
        if (whileOpen) whileOpen();
        m_open = false;
        return FakeMessageBox::MessageBox(text, caption, style);
    }
    std::function<void()> whileOpen;  // the ticks and clicks that arrive while the box is open

private:
    bool m_open = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    FakeClock clock;
    clock.now = input.Word();
    FakeTimers timers;
    FakeSoundPlayerFactory players;
    // Every player gets this clip: an even byte sets its first field, and the next four bytes set
    // its second.
    players.defaultClip = {input.Byte() % 2 == 0, input.Word()};
    NestingCheckBox box;
    CSpeechOutput speech("/opt/Numivox", clock, timers, players, box);
    auto step = [&] {
        // A byte of 7 gives 2, which calls SpeakIfEnabled. Once the input runs out, this is always
        // case 0, speaking "".
        switch (input.Byte() % 5) {
            case 0:
                speech.Speak(input.Text());
                break;
            case 1:
                speech.PlaySoundToken(static_cast<int>(input.Word()), input.Byte() % 2 == 0);
                break;
            case 2:
                speech.SpeakIfEnabled(static_cast<int>(input.Word()), input.Byte() % 2 == 0);
                break;
            case 3:
                clock.Advance(input.Word());
                break;
            default:
                speech.SpeechTick();
                break;
        }
    };
    // Each box that opens runs one more step inside itself, and that step may try to open a second
    // box.
    box.whileOpen = step;
    while (!input.Empty()) step();
    return 0;
}
