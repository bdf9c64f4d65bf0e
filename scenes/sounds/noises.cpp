// Blows, weapons, water and weather.
#include "scenes/sounds/sounds.h"
#include "scenes/sounds/synth.h"

namespace roadshow::sounds {
namespace {

/// A thump that drops in pitch, under a roar that dulls as it dies away.
Track blast(float length, float thumpHz, float roarHz) {
    Track track(length);
    // Both decays are divided by the length, so a blast fades by the same share however long it
    // is: the thump ends at about 1% of its level (e^-4.5) and the roar at about 3% (e^-3.5). For
    // bump the thump drops from 130 to 43 Hz in 0.125 s.
    track.tone(
        {1, 0.3f},
        {.length = length / 2, .hz = thumpHz, .toHz = thumpHz / 3, .decay = 9 / length, .attack = 0.001f});
    track.rumble({.length = length,
                  .hz = roarHz,
                  .toHz = roarHz / 12,
                  .decay = 3.5f / length,
                  .attack = 0.001f,
                  .release = length / 3});
    return track;
}

/// Strews copies of a note over the time after it, at pitches up to an octave either way and ever fainter.
void strew(int count, float span, Note note, const std::function<void(const Note&)>& lay) {
    Dice dice;
    for (int index = 0; index < count; ++index) {
        const float lateness = dice.real();
        // Drawn as a power of two, so that -1 halves the frequency and 1 doubles it. Both ends of
        // a glide are scaled alike and keep their ratio, and a toHz of 0 stays 0, which still
        // means no glide.
        const float interval = std::exp2(dice.real(-1, 1));
        Note copy = note;
        copy.at += lateness * span;
        copy.hz *= interval;
        copy.toHz *= interval;
        // A copy halfway through the span keeps 0.6 of its level and one at the very end 0.2, so
        // none turns silent or negative.
        copy.level *= 1 - 0.8f * lateness;
        lay(copy);
    }
}

}  // namespace

SoundRef bump() {
    return cached([] { return blast(0.25f, 130, 500).finish(loudness::Normal); });
}

SoundRef crash() {
    return cached([] {
        const Timbre metal{1, 0, 0.4f};
        Track track = blast(0.8f, 120, 3000);
        // The latest clank starts at 0.4 s and ends at 0.65 s, inside the 0.8 s track. A span much
        // longer would wrap clanks round onto the blow.
        strew(16, 0.4f, {.length = 0.25f, .hz = 1100, .level = 0.22f, .decay = 22},
              [&](const Note& clank) { track.tone(metal, clank); });
        return track.finish(loudness::Loud);
    });
}

SoundRef shot() {
    return cached([] { return blast(0.16f, 340, 3400).finish(loudness::Normal); });
}

SoundRef cannon() {
    return cached([] { return blast(1.0f, 115, 1300).finish(loudness::Loud); });
}

SoundRef explosion() {
    return cached([] {
        Track track = blast(1.8f, 85, 1900);
        strew(14, 1.0f, {.at = 0.1f, .length = 0.12f, .hz = 700, .level = 0.35f, .decay = 30},
              [&](const Note& debris) { track.hiss(debris); });
        return track.finish(loudness::Loud);
    });
}

SoundRef missile() {
    return cached([] {
        // The blast is a temporary that hiss returns by reference, so finish has to follow in the
        // same expression. The hiss climbs two octaves while the roar sinks from 700 to 58 Hz.
        return blast(0.9f, 190, 700)
            .hiss({.length = 0.9f, .hz = 700, .toHz = 2800, .decay = 2.5f, .attack = 0.06f, .release = 0.4f})
            .finish(loudness::Normal);
    });
}

SoundRef firework() {
    return cached([] {
        Track track = blast(1.3f, 170, 1500);
        // These are 1.35 s of sparks within 0.95 s, so they overlap into a crackle.
        strew(45, 0.95f, {.at = 0.25f, .length = 0.03f, .hz = 2400, .level = 0.6f, .decay = 120},
              [&](const Note& spark) { track.hiss(spark); });
        return track.finish(loudness::Normal);
    });
}

SoundRef whoosh() {
    return cached([] {
        // Attack and release add up to the full length, so it swells until 0.22 s and then fades,
        // with no level stretch between.
        return Track(0.55f)
            .hiss({.length = 0.55f, .hz = 350, .toHz = 1900, .attack = 0.22f, .release = 0.33f})
            .finish(loudness::Soft);
    });
}

SoundRef splash() {
    return cached([] {
        const Timbre pure{1};
        Track track(1);
        track.rumble({.length = 0.3f, .hz = 400, .decay = 12, .attack = 0.01f});
        track.hiss({.length = 1, .hz = 2800, .toHz = 1100, .decay = 4, .attack = 0.04f, .release = 0.3f});
        strew(14, 0.7f, {.at = 0.12f, .length = 0.06f, .hz = 600, .toHz = 1000, .level = 0.3f, .decay = 35},
              [&](const Note& bubble) { track.tone(pure, bubble); });
        return track.finish(loudness::Normal);
    });
}

SoundRef growl() {
    return cached([] {
        // Two throats a little apart beat against each other, which gives the rattle.
        const Timbre throat{0.6f, 0.8f, 1, 0.9f, 0.6f, 0.7f, 0.4f, 0.25f, 0.15f};
        Track track(1);
        // The throats start 19 Hz apart and end about 12 Hz apart, so the beating slows as the
        // pitch sinks.
        for (float hz : {88.0f, 107.0f})
            track.tone(throat,
                       {.length = 1, .hz = hz, .toHz = hz * 0.65f, .attack = 0.12f, .release = 0.45f});
        track.hiss({.length = 1, .hz = 800, .toHz = 350, .level = 1.2f, .attack = 0.12f, .release = 0.45f});
        return track.finish(loudness::Normal);
    });
}

SoundRef rain() {
    return cached([] {
        constexpr float Seconds = 4;
        Track track(Seconds);
        // The extra 0.02 s wraps onto the start, where the default release of 0.02 s falls just as
        // the attack rises, so the loop has no gap. Overrun, attack and release have to stay
        // equal.
        track.hiss({.length = Seconds + 0.02f, .hz = 2600, .attack = 0.02f});
        track.rumble({.length = Seconds + 0.02f, .hz = 500, .level = 0.5f, .attack = 0.02f});
        Dice dice;
        for (int drop = 0; drop < 160; ++drop)
            track.hiss({.at = dice.real(0, Seconds),
                        .length = 0.03f,
                        .hz = dice.real(1200, 3400),
                        .level = dice.real(0.6f, 2.2f),
                        .decay = 150,
                        .attack = 0.001f});
        return track.finish(loudness::Background);
    });
}

}  // namespace roadshow::sounds
