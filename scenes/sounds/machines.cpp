// Engines, horns and hydraulics.
#include "scenes/sounds/sounds.h"
#include "scenes/sounds/synth.h"

namespace roadshow::sounds {
namespace {

/// An engine is a train of exhaust beats.
struct EngineVoice {
    // All entries are even, so two seconds hold a multiple of four beats, and both the limp and
    // the accent carry on unbroken if the track repeats.
    int beats;        ///< In a second.
    float exhaustHz;  ///< The note that each beat rings with.
    float ring;       ///< For how many beats it rings.
    float limp;       ///< How late every second beat comes, as a share of one.
    // The pitch of the noise burst that goes with each beat.
    float raspHz;
    // Loudness of that burst, as a share of the beat's own level.
    float rasp;
};

// In the order of `Engine`.
constexpr EngineVoice EngineVoices[] = {
    {58, 250, 1.6f, 0.00f, 1500, 0.16f},  // Scooter
    {46, 205, 1.2f, 0.05f, 1900, 0.34f},  // DirtBike
    {28, 98, 1.5f, 0.28f, 620, 0.24f},    // Cruiser
    {92, 280, 2.2f, 0.04f, 1700, 0.13f},  // SportBike
    {56, 135, 2.4f, 0.03f, 800, 0.12f},   // SmallCar
    {44, 92, 2.6f, 0.10f, 520, 0.16f},    // BigCar
    {74, 155, 2.2f, 0.14f, 1100, 0.22f},  // SportsCar
    {24, 175, 0.9f, 0.00f, 1200, 0.28f},  // TukTuk
    {30, 78, 1.7f, 0.06f, 1600, 0.26f},   // Diesel
    {36, 84, 2.8f, 0.18f, 380, 0.42f},    // Boat
};

// Lays one falling tone and one burst of noise per beat. Lengths, decays and releases are scaled
// to the gap between beats, so a slow engine and a fast one keep the same shape of beat. A ring
// above 1 lets a beat sound on into the next.
SoundRef makeEngine(const EngineVoice& voice) {
    constexpr int Seconds = 2;
    const Timbre exhaust{1, 0.55f, 0.3f, 0.18f, 0.1f};
    const float gap = 1.0f / voice.beats;
    const float ring = voice.ring * gap;
    Dice unevenness;
    Track track(Seconds);
    for (int beat = 0; beat < voice.beats * Seconds; ++beat) {
        // Delays the odd beats by the limp and any beat by up to 2% of a gap. At 28 beats the gap
        // is about 36 ms, and a limp of 0.28 makes every second beat 10 ms late, before that
        // jitter.
        const float at = (beat + beat % 2 * voice.limp + unevenness.real(0, 0.02f)) * gap;
        // Every fourth beat is accented, and the random part keeps the beats from sounding
        // identical.
        const float level = unevenness.real(0.85f, 1) * (beat % 4 == 0 ? 1 : 0.85f);
        track.tone(exhaust, {.at = at,
                             .length = ring,
                             .hz = voice.exhaustHz,
                             .toHz = voice.exhaustHz * 0.8f,
                             .level = level,
                             .decay = 3.5f / ring,
                             .attack = 0.0015f,
                             .release = ring / 3});
        track.hiss({.at = at,
                    .length = gap,
                    .hz = voice.raspHz,
                    .level = voice.rasp * level,
                    .decay = 3 / gap,
                    .attack = 0.001f,
                    .release = gap / 3});
    }
    return track.finish(loudness::Soft);
}

SoundRef makeBell() {
    const Timbre pure{1};
    Track track(0.9f);
    // Three quick strikes. The last begins at 0.14 s and rings for 0.75 s, which just fits the 0.9
    // s track. The higher partial is quieter and dies away sooner.
    for (float at : {0.0f, 0.07f, 0.14f}) {
        track.tone(pure, {.at = at, .length = 0.75f, .hz = 2100, .decay = 7});
        track.tone(pure, {.at = at, .length = 0.4f, .hz = 3350, .level = 0.4f, .decay = 12});
    }
    return track.finish(loudness::Soft);
}

// Sounds both notes together. Attack and release follow the length: a horn of 0.45 s takes 18 ms
// to rise and 75 ms to fade.
SoundRef makeHorn(float lowHz, float highHz, float length) {
    const Timbre reed{1, 0.7f, 0.6f, 0.35f, 0.25f, 0.15f, 0.08f};
    Track track(length);
    for (float hz : {lowHz, highHz})
        track.tone(reed, {.length = length, .hz = hz, .attack = length / 25, .release = length / 6});
    return track.finish(loudness::Normal);
}

}  // namespace

// The kind is the index into EngineVoices, so a new engine needs its row at the same position as
// in the enum.
SoundRef engine(Engine kind) {
    return cached(formatted("{}", kind), [kind] { return makeEngine(EngineVoices[static_cast<int>(kind)]); });
}

SoundRef horn(Horn kind) {
    return cached(formatted("{}", kind), [kind] {
        switch (kind) {
            // Two notes 6 Hz apart are heard as one that wavers six times a second, whereas the
            // larger horns sound a real interval.
            case Horn::Bike: return makeHorn(520, 526, 0.3f);
            case Horn::Car: return makeHorn(349, 440, 0.45f);
            case Horn::Truck: return makeHorn(185, 233, 0.8f);
            case Horn::Ship: return makeHorn(87, 131, 1.8f);
            // The bell is struck rather than blown, so it leaves the switch for its own maker.
            case Horn::Bell: break;
        }
        return makeBell();
    });
}

// Two notes of half a second each. Both run 0.02 s over, so that one fades while the next rises
// through its attack of the same length.
SoundRef siren() {
    return cached([] {
        const Timbre horn{1, 0.2f, 0.35f, 0.05f, 0.1f};
        return Track(1)
            .tone(horn, {.length = 0.52f, .hz = 740, .attack = 0.02f})
            .tone(horn, {.at = 0.5f, .length = 0.52f, .hz = 555, .attack = 0.02f})
            .finish(loudness::Background);
    });
}

SoundRef hydraulics() {
    return cached([] {
        // Whole cycles to the second, and an end that fades out over the beginning as that fades in.
        const Timbre pump{0.6f, 1, 0.3f, 0.4f, 0.1f, 0.15f};
        // The two tones differ by 6 Hz and so throb six times a second, a whole number that also
        // fits the one-second track.
        return Track(1)
            .tone(pump, {.length = 1.02f, .hz = 165, .attack = 0.02f})
            .tone(pump, {.length = 1.02f, .hz = 171, .level = 0.25f, .attack = 0.02f})
            .hiss({.length = 1.02f, .hz = 1800, .level = 0.25f, .attack = 0.02f})
            .finish(loudness::Background);
    });
}

}  // namespace roadshow::sounds
