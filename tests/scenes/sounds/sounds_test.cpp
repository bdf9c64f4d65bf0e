/*
 * Makes the game's sounds and checks their samples: one-shots must start and end near zero, and
 * loops must join their end to their start without a jump. Both tests gather sounds in a list,
 * unpack each into plain floats and put it through the same loudness check first.
 */
#include "scenes/sounds/sounds.h"

#include "tests/support/world_test.h"

namespace {

using namespace roadshow;
using namespace roadshow::sounds;

using Sounds = WorldTest;

std::vector<float> waveOf(const platform::Sound& sound) {
    std::vector<float> wave;
    for (std::size_t index = 0; index < sound.samples.size(); ++index) wave.push_back(sound.at(index));
    return wave;
}

void expectAudibleAndUnclipped(const std::vector<float>& samples) {
    // Full scale itself already counts as clipped. The peak below is the highest positive sample,
    // and taking it needs at least one sample.
    ASSERT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
    EXPECT_GT(std::ranges::max(samples), 0.08f);
}

TEST_F(Sounds, OneShotsBeginAndEndInSilence) {
    std::vector<SoundRef> all;
    for (auto make : {click,  beep, tick,  countdown, cash,     win,  lose,    coin,   pickup,    ring,
                      whoosh, bump, crash, splash,    firework, shot, missile, cannon, explosion, growl})
        all.push_back(make());
    // Covers the kinds numbered from 0 to Bell, so a kind numbered after Bell would not be tried.
    for (int kind = 0; kind <= static_cast<int>(Horn::Bell); ++kind)
        all.push_back(horn(static_cast<Horn>(kind)));

    for (const SoundRef& sound : all) {
        SCOPED_TRACE(&sound - all.data());
        const std::vector<float> samples = waveOf(*sound);
        expectAudibleAndUnclipped(samples);
        EXPECT_NEAR(samples.front(), 0, 0.002f);
        EXPECT_NEAR(samples.back(), 0, 0.002f);
    }
}

TEST_F(Sounds, LoopsHaveNoStepAtTheSeam) {
    std::vector<SoundRef> all{hydraulics(), rain(), tune()};
    for (int kind = 0; kind <= static_cast<int>(Engine::Boat); ++kind)
        all.push_back(engine(static_cast<Engine>(kind)));

    for (const SoundRef& sound : all) {
        SCOPED_TRACE(&sound - all.data());
        const std::vector<float> samples = waveOf(*sound);
        expectAudibleAndUnclipped(samples);
        float steepestNearby = 0;
        // Takes the largest of the 49 steps at either end as what the wave does anyway. If that is
        // 0.02, a jump of 0.015 from the last sample to the first passes and one of 0.03 fails.
        // The sound needs at least 50 samples.
        for (std::size_t index = 1; index < 50; ++index)
            steepestNearby = std::max({steepestNearby, std::abs(samples[index] - samples[index - 1]),
                                       std::abs(samples.rbegin()[index] - samples.rbegin()[index - 1])});
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepestNearby);
    }
}

}  // namespace
