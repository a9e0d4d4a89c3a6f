// One first clip in a fresh process: the time from its request (opening its player) until Play has handed
// it to the mixer, in microseconds on stdout. Built twice: with the program's sound module, opened on the
// request or (argument "preloaded") in the background while the window would show, and with SDL linked in
// as before the module existed.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#if NUMIVOX_PROBE_MODULE
#include "platform/linux/LazySoundPlayerFactory.h"
#else
#include "platform/linux/SdlSoundPlayerFactory.h"
#endif

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
#if NUMIVOX_PROBE_MODULE
    LazySoundPlayerFactory players(NUMIVOX_SOUND_MODULE);
    if (argc > 1 && std::strcmp(argv[1], "preloaded") == 0) {
        players.LoadInBackground();
        // About the time a user needs to press a key once the window shows.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
#else
    (void)argc;
    (void)argv;
    SdlSoundPlayerFactory players;
#endif
    const auto requested = Clock::now();
    auto player = players.Open(NUMIVOX_CLIP);
    if (!player->CanPlay()) return 1;
    player->Play();
    std::printf("%.0f\n", std::chrono::duration<double, std::micro>(Clock::now() - requested).count());
    return 0;
}
