/*
 * Listens to the mixer by rendering its output into memory and measuring loudness and pitch. A
 * test usually opens the loopback with hearALoop, changes a source, the listener or the camera,
 * and calls hear to compare. Timing is also tested with no output open, and the conversion from
 * float waves to 16-bit samples is checked apart from the mixer.
 */
#include "platform/audio/audio.h"

#include "platform/render/camera.h"
#include "tests/support/world_test.h"

namespace {

using namespace platform;

SoundRef tone(float hz, float seconds) {
    std::vector<float> wave;
    for (int index = 0; index < seconds * Sound::Rate; ++index)
        wave.push_back(0.5f * std::sin(2 * Pi * hz * index / Sound::Rate));
    return std::make_shared<Sound>(Sound::fromWave(wave));
}

struct Heard {
    Vec2 level{0};  ///< Left and right.
    float hz = 0;

    bool silent() const { return level.x + level.y < 1e-3f; }
};

class Audio : public WorldTest {
protected:
    /// A fifth of a second of the mix, once the latest changes have settled.
    Heard hear() {
        frames();
        // This first tenth of a second is thrown away, so a change still fading in does not blur
        // the measurement.
        audio::renderLoopback(0.1f);
        const std::vector<Vec2> mix = audio::renderLoopback(0.2f);
        Heard heard;
        for (std::size_t index = 1; index < mix.size(); ++index) {
            heard.level = glm::max(heard.level, glm::abs(mix[index]));
            // Each upward crossing of zero in the left channel is one cycle. 80 cycles in 0.2 s
            // make 80 * 5 = 400 Hz, so results come in steps of 5 and the tests allow 6.
            if (mix[index - 1].x < 0 && mix[index].x >= 0) heard.hz += 5;
        }
        return heard;
    }

    void hearALoop() {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(audio::openLoopback());
        source.loops = true;
        source.play();
    }

    Object speaker = Object::create("Speaker");
    AudioSource& source = speaker.add<AudioSource>(tone(400, 1));
};

TEST_F(Audio, PitchAndVolumeChangeASoundWhileItPlays) {
    hearALoop();
    const Heard plain = hear();
    EXPECT_NEAR(plain.hz, 400, 6);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    listener().volume = 0.5f;
    const Heard changed = hear();
    EXPECT_NEAR(changed.hz, 600, 6);
    // The volumes of source and listener multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(changed.level.x / plain.level.x, 0.25f, 0.02f);

    // Five hearings take 1.5 s, longer than the tone, so the sound must have looped.
    for (int lap = 0; lap < 5; ++lap) EXPECT_FALSE(hear().silent());
    source.stop();
    EXPECT_TRUE(hear().silent());
}

TEST_F(Audio, ASoundIsHeardFromWhereItIsToTheCamera) {
    const Object camera = Object::create("Camera").setPosition({100, 0, 0});
    camera.add<Camera>();
    source.range = 50;
    speaker.setPosition({105, 0, 0});
    hearALoop();
    const Heard near = hear();
    // The speaker is 5 to the camera's right, so the right channel, y, is louder. Once the camera
    // has turned round, the speaker is on its left.
    EXPECT_GT(near.level.y, 2 * near.level.x);

    camera.setEuler({0, 180, 0});
    speaker.setPosition({130, 0, 0});
    const Heard far = hear();
    EXPECT_GT(far.level.x, 2 * far.level.y);
    EXPECT_LT(far.level.x, 0.6f * near.level.y);

    // 51 from the camera, just past the range of 50.
    speaker.setPosition({151, 0, 0});
    EXPECT_TRUE(hear().silent());
}

TEST_F(Audio, APausedListenerHearsOnlyWhatIgnoresIt) {
    hearALoop();
    hear();
    listener().paused = true;
    source.playOnce(tone(300, 0.2f));
    EXPECT_TRUE(hear().silent());

    auto& button = Object::create("Button").add<AudioSource>();
    button.ignoresListener = true;
    // 0.3 s just covers the 0.1 s that hear skips and the 0.2 s it measures.
    button.playOnce(tone(1000, 0.3f));
    EXPECT_NEAR(hear().hz, 1000, 6);

    listener().paused = false;
    EXPECT_NEAR(hear().hz, 400, 6);
}

TEST_F(Audio, HidingSilencesTheSourceButAOneShotOutlivesItsObject) {
    hearALoop();
    hear();
    source.playOnce(tone(1000, 1));
    speaker.hide().destroy();
    EXPECT_NEAR(hear().hz, 1000, 6);
    EXPECT_NEAR(hear().hz, 1000, 6);
}

TEST_F(Audio, WithNoDeviceASoundStillTakesItsTime) {
    source.playsWhenShown = true;
    // At double pitch the 1 s tone lasts 0.5 s. 0.4 s pass, the 5 s of pause do not count, and 0.2
    // s more take it past its end.
    source.pitch = 2;
    run(0.4f);
    listener().paused = true;
    run(5);
    EXPECT_TRUE(source.playing());
    listener().paused = false;
    run(0.2f);
    EXPECT_FALSE(source.playing());

    speaker.hide().show();
    EXPECT_TRUE(source.playing());
}

TEST_F(Audio, LookingForADeviceMakesNoComplaint) {
    testing::internal::CaptureStderr();
    // The result is not checked, so the test holds with or without a device. The text written
    // afterwards shows that stderr still works.
    audio::openDevice();
    frames(2);
    std::fputs("still open", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still open");
}

TEST(SoundFromWave, RoundsToTheNearestStepWithHalvesAwayFromZeroAndClipsBeyondTheRange) {
    constexpr float Step = 1 / Sound::Loudest;
    // Halves, either side of them, the ends of the range and past them.
    std::vector<float> wave{
        0,  0.5f * Step, -0.5f * Step, 0.49999f * Step, -0.49999f * Step, 2.5f * Step, -2.5f * Step, 1,
        -1, 1.5f,        -7,           0.99999f,        1e-30f,           -1e-30f};
    // Entries pair with the first 14 waves by index, so the two lists must stay in step. -1
    // becomes -32767, the mirror of the upper end, not -32768.
    const std::vector<std::int16_t> expected{0,     1,      -1,    0,      0,     3, -3,
                                             32767, -32767, 32767, -32767, 32767, 0, 0};
    // And any others as the library would round them.
    std::uint32_t seed = 12345;
    for (int count = 0; count < 20000; ++count) {
        seed = seed * 1664525 + 1013904223;
        // The top 24 bits fit a float exactly and give 0 to just under 1, scaled to -1.2 to 1.2 so
        // that some values need clipping. The fixed seed repeats the same waves on each run.
        wave.push_back(static_cast<float>(seed >> 8) / (1 << 24) * 2.4f - 1.2f);
    }
    const Sound sound = Sound::fromWave(wave);
    ASSERT_EQ(sound.samples.size(), wave.size());
    for (std::size_t index = 0; index < wave.size(); ++index) {
        const auto reference = index < expected.size()
                                   ? expected[index]
                                   : static_cast<std::int16_t>(
                                         std::lround(std::clamp(wave[index], -1.0f, 1.0f) * Sound::Loudest));
        // Stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(sound.samples[index], reference) << "at " << index << ", " << wave[index];
    }
}

}  // namespace
