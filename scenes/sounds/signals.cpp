// The pips, chimes and jingles that tell the player something.
#include "scenes/sounds/sounds.h"
#include "scenes/sounds/synth.h"

namespace roadshow::sounds {
namespace {

Timbre chime() {
    return {1, 0.2f, 0.12f};
}

// Stronger upper harmonics than the chime's give win and lose a fuller tone.
Timbre brass() {
    return {1, 0.55f, 0.35f, 0.18f, 0.08f};
}

/// Keys struck one after the other, each ringing on under the next.
SoundRef arpeggio(std::initializer_list<int> keys, float gap, float ring, float loudness) {
    const Timbre timbre = chime();
    // The last key starts one gap before `gap * keys.size()`, so its ring ends a gap short of the
    // track's end and nothing wraps. For coin that is 0.42 s of track, with the last note over at
    // 0.36 s.
    Track track(gap * keys.size() + ring);
    float at = 0;
    for (int key : keys) {
        // Dividing by the ring brings every note down to under 1% of its level (e^-5) at its end,
        // whatever the ring.
        track.tone(timbre, {.at = at, .length = ring, .hz = keyHz(key), .decay = 5 / ring});
        at += gap;
    }
    return track.finish(loudness);
}

}  // namespace

SoundRef click() {
    return cached([] {
        return Track(0.07f)
            .tone(chime(), {.length = 0.07f, .hz = 620, .toHz = 980, .decay = 55, .attack = 0.001f})
            .finish(loudness::Soft);
    });
}

SoundRef beep() {
    // With no decay it stays level between the default attack and release, unlike click and tick,
    // which die away at once.
    return cached(
        [] { return Track(0.14f).tone(chime(), {.length = 0.14f, .hz = 880}).finish(loudness::Soft); });
}

SoundRef tick() {
    return cached([] {
        return Track(0.04f)
            .tone(chime(), {.length = 0.04f, .hz = 1350, .decay = 110, .attack = 0.001f})
            .finish(loudness::Background);
    });
}

SoundRef countdown() {
    return cached([] {
        const Timbre timbre = chime();
        Track track(3.6f);
        // The pips differ only in when they start, so tone works out the first and lays it again
        // for the others. They have the default length of 0.2 s.
        for (float at : {0.0f, 1.0f, 2.0f}) track.tone(timbre, {.at = at, .hz = keyHz(72), .release = 0.06f});
        // An octave above the pips, and it ends exactly at the track's 3.6 s; if longer, its tail
        // would sound over the first pip.
        track.tone(timbre, {.at = 3, .length = 0.6f, .hz = keyHz(84), .release = 0.3f});
        return track.finish(loudness::Normal);
    });
}

SoundRef cash() {
    return cached([] {
        const Timbre bell{1, 0.1f};
        // Two short bursts come first, and both bells strike together at 0.14 s, a major third
        // apart. They end at 0.79 s, just inside the track.
        return Track(0.8f)
            .hiss({.length = 0.06f, .hz = 2400, .decay = 40})
            .hiss({.at = 0.07f, .length = 0.06f, .hz = 1600, .decay = 40})
            .tone(bell, {.at = 0.14f, .length = 0.65f, .hz = keyHz(96), .decay = 7})
            .tone(bell, {.at = 0.14f, .length = 0.65f, .hz = keyHz(100), .level = 0.6f, .decay = 8})
            .finish(loudness::Soft);
    });
}

SoundRef coin() {
    return cached([] { return arpeggio({84, 91}, 0.06f, 0.3f, loudness::Soft); });
}

SoundRef pickup() {
    return cached([] { return arpeggio({67, 72, 76, 79}, 0.05f, 0.25f, loudness::Normal); });
}

SoundRef ring() {
    return cached([] { return arpeggio({76, 81, 88}, 0.07f, 0.6f, loudness::Normal); });
}

SoundRef win() {
    return cached([] {
        const Timbre timbre = brass();
        Track track(2);
        float at = 0;
        for (int key : {67, 72, 76, 79, 76, 79}) {
            // Each note lasts 0.02 s longer than the step to the next, which is the default
            // release, so one fades out as the next comes in.
            track.tone(timbre, {.at = at, .length = 0.15f, .hz = keyHz(key), .decay = 4, .attack = 0.012f});
            at += 0.13f;
        }
        // The run leaves `at` at 0.78 s, so the closing C major chord ends at 1.98 s of the 2 s
        // track.
        for (int key : {60, 76, 79, 84})
            track.tone(timbre, {.at = at,
                                .length = 1.2f,
                                .hz = keyHz(key),
                                .level = 0.55f,
                                .decay = 1.6f,
                                .attack = 0.02f,
                                .release = 0.4f});
        return track.finish(loudness::Normal);
    });
}

SoundRef lose() {
    return cached([] {
        const Timbre timbre = brass();
        Track track(1.7f);
        float at = 0;
        for (int key : {64, 62, 59}) {
            // Here the notes are 0.01 s shorter than the step, so they stay apart.
            track.tone(
                timbre,
                {.at = at, .length = 0.26f, .hz = keyHz(key), .decay = 2, .attack = 0.03f, .release = 0.06f});
            at += 0.27f;
        }
        // It starts at 0.81 s and ends at 1.66 s, sagging a whole tone on the way, from 220 to 196
        // Hz.
        track.tone(timbre, {.at = at,
                            .length = 0.85f,
                            .hz = keyHz(57),
                            .toHz = keyHz(55),
                            .decay = 1.5f,
                            .attack = 0.03f,
                            .release = 0.3f});
        return track.finish(loudness::Normal);
    });
}

}  // namespace roadshow::sounds
