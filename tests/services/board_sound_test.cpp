// Board sounds reach the sound service, unless a test sink takes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/board_sound.h"
#include "services/sound_manager.h"
#include "tests/support/support.h"

namespace {

// Follows a board sound along its two routes: to the sound service, whose playback the test
// backend records, or to a sink set in its place. One clip is sent before, during and after the
// sink, so the recorded count must go 1, 1, 2.
class BoardSoundTest : public testing_support::EngineTest {
  protected:
    long Heard(const std::string& clip) {
        auto names = backend.recordedAudio().names();
        return std::count(names.begin(), names.end(), clip);
    }
};

TEST_F(BoardSoundTest, RequestsPlayThroughTheSoundServiceAndASinkTakesThemInstead) {
    // Without a sound manager the service would drop the request and nothing would be recorded.
    hexpop::SoundManager::Create();
    hexpop::BoardSound::Play("bubble_pop1");
    EXPECT_EQ(Heard("bubble_pop1"), 1);

    std::vector<std::string> sunk;
    hexpop::BoardSound::SetSink([&](std::string_view clip, bool, bool) { sunk.emplace_back(clip); });
    hexpop::BoardSound::Play("bubble_pop1");
    // The sink refers to the local list and would otherwise stay set after the test ends.
    hexpop::BoardSound::SetSink({});
    EXPECT_EQ(sunk, (std::vector<std::string>{"bubble_pop1"}));
    EXPECT_EQ(Heard("bubble_pop1"), 1) << "the sink replaced the service";

    hexpop::BoardSound::Play("bubble_pop1");
    EXPECT_EQ(Heard("bubble_pop1"), 2) << "an empty sink gives the service back";
}

}  // namespace
