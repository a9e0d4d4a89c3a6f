/*
 * Checks that a sound-player factory which loads a module only when needed gives working players,
 * whether the first Open loads the module or LoadInBackground loads it ahead of time. It also
 * checks that a module file that is missing or cannot be loaded gives players that cannot play and
 * do not crash. Each test sets SDL_AUDIODRIVER to the dummy driver through the fixture, so no
 * sound device is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/linux/LazySoundPlayerFactory.h"
#include "profile/EnvironmentOverride.h"
#include "profile/TempFolder.h"
#include "speech/SoundTokens.h"

namespace {

const std::string kClip = SoundFilePath(NUMIVOX_PROGRAM_FOLDER, 0);

class LazySoundPlayerFactoryTest : public testing::Test {
protected:
    // The override lives as long as the fixture, so the dummy driver is in place before any
    // factory in the test body is built.
    const EnvironmentOverride driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(LazySoundPlayerFactoryTest, ModuleOpenedOnRequestOrInTheBackgroundPlaysTheClip) {
    for (bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "in the background" : "on request");
        LazySoundPlayerFactory players(NUMIVOX_SOUND_MODULE);
        if (inBackground) {
            players.LoadInBackground();
            players.LoadInBackground();  // a second request changes nothing
        }
        auto first = players.Open(kClip);
        ASSERT_TRUE(first->CanPlay());
        EXPECT_GT(first->LengthMs(), 0u);
        first->Play();
        players.LoadInBackground();  // once open, nothing more to load
        EXPECT_TRUE(players.Open(kClip)->CanPlay());
    }
}

TEST_F(LazySoundPlayerFactoryTest, ModuleThatDoesNotLoadGivesPlayersThatCannotPlay) {
    TempFolder folder;
    folder.Write("not-a-module.so", "plain text");
    for (const std::string& module :
         {(folder / "missing.so").string(), (folder / "not-a-module.so").string()}) {
        SCOPED_TRACE(module);
        for (bool inBackground : {false, true}) {
            LazySoundPlayerFactory players(module);
            if (inBackground) players.LoadInBackground();
            // A second Open after a failed load must give a player that cannot play, just as the
            // first did.
            for (int request = 0; request < 2; ++request) {
                auto player = players.Open(kClip);
                EXPECT_FALSE(player->CanPlay());
                player->Play();  // does nothing, and does not crash
            }
        }
    }
}

}  // namespace
