// The tune behind the whole game: a verse, a bridge and the verse again, in C major.
#include "scenes/sounds/sounds.h"
#include "scenes/sounds/synth.h"

namespace roadshow::sounds {
namespace {

// Seconds in a beat at 116 beats a minute, about 0.517; a bar is then about 2.07 s.
constexpr float Beat = 60.0f / 116;
constexpr float BarLength = 4 * Beat;

// The melody's keys. `_` lets the note before ring on.
enum Pitch { _, G4 = 67, A4 = 69, B4 = 71, C5, D5 = 74, E5 = 76, F5, G5 = 79, A5 = 81, B5 = 83, C6 };

struct Chord {
    int bass;
    std::array<int, 3> keys;
};

// The strummed keys are turned so that they all lie from 57 to 67, which keeps the hand in one
// place as the chords change.
constexpr Chord C{48, {60, 64, 67}};
constexpr Chord Dm{50, {57, 62, 65}};
constexpr Chord Em{52, {59, 64, 67}};
constexpr Chord F{53, {57, 60, 65}};
constexpr Chord G{55, {59, 62, 67}};
constexpr Chord Am{57, {57, 60, 64}};

// Eight quavers make the four beats of a bar. makeTune unpacks the members by position, so their
// order matters there.
struct Bar {
    Chord chord;
    std::array<Pitch, 8> quavers;
};

// clang-format off
constexpr Bar Score[] = {
    {C,  {E5, _,  G5, E5, C5, _,  D5, E5}}, {Am, {C5, _,  A4, _,  _,  _,  A4, C5}},
    {F,  {F5, _,  A5, F5, C5, _,  D5, E5}}, {G,  {D5, _,  _,  _,  G4, _,  B4, D5}},
    {C,  {E5, _,  G5, E5, C5, _,  E5, G5}}, {Am, {A5, _,  E5, _,  C5, _,  D5, E5}},
    {Dm, {F5, _,  D5, _,  A4, _,  D5, C5}}, {G,  {B4, _,  D5, _,  G5, _,  _,  _ }},

    {F,  {A5, _,  _,  G5, F5, _,  C5, _ }}, {G,  {G5, _,  _,  F5, D5, _,  B4, _ }},
    {Em, {E5, _,  G5, _,  B5, _,  G5, _ }}, {Am, {A5, _,  _,  _,  E5, _,  _,  _ }},
    {Dm, {F5, _,  _,  E5, D5, _,  F5, _ }}, {C,  {E5, _,  _,  D5, C5, _,  E5, _ }},
    {F,  {A4, C5, F5, _,  A5, _,  F5, _ }}, {G,  {G5, _,  _,  _,  _,  G4, B4, D5}},

    {C,  {E5, _,  G5, E5, C5, _,  D5, E5}}, {Am, {C5, _,  A4, _,  _,  _,  A4, C5}},
    {F,  {F5, _,  A5, F5, C5, _,  F5, A5}}, {C,  {C6, _,  G5, _,  E5, _,  G5, _ }},
    {F,  {A5, _,  F5, _,  C5, _,  F5, E5}}, {G,  {D5, _,  G5, _,  B4, _,  D5, _ }},
    {C,  {C5, _,  E5, G5, C6, _,  _,  _ }}, {G,  {_,  _,  _,  _,  G4, _,  C5, D5}},
};
// clang-format on

/// When a quaver of a bar falls. The off-beats come a little late, for a lilt.
float quaverTime(float barStart, int quaver) {
    // The integer division gives the beat and the remainder the off-beat: quaver 3 falls at 1.58
    // beats, about 0.82 s into the bar, instead of 1.5.
    return barStart + (quaver / 2 + quaver % 2 * 0.58f) * Beat;
}

SoundRef makeTune() {
    const Timbre mallet{1, 0.08f, 0.04f, 0.12f};
    const Timbre strum{1, 0.35f, 0.12f};
    const Timbre bass{1, 0.4f, 0.1f};

    // Exactly 24 bars, about 49.7 s, with no room for a tail. The last D5 starts 0.42 beats before
    // the end, so about 0.38 s of it wraps onto the first bar, as it would sound if the tune
    // played on.
    Track track(std::size(Score) * BarLength);
    float start = 0;
    for (const auto& [chord, quavers] : Score) {
        for (int quaver = 0; quaver < 8; ++quaver) {
            const float at = quaverTime(start, quaver);
            // A melody note lasts 0.6 s whatever follows it; `_` lays nothing new and does not
            // lengthen it.
            if (quavers[quaver] != _)
                track.tone(mallet, {.at = at,
                                    .length = 0.6f,
                                    .hz = keyHz(quavers[quaver]),
                                    .decay = 5.5f,
                                    .release = 0.15f});
            // Odd quavers get a light tap, quavers 0 and 4 the bass, and 2 and 6 the strum, so
            // bass and chord take turns on the beats.
            if (quaver % 2 == 1) {
                track.hiss({.at = at, .length = 0.05f, .hz = 3400, .level = 0.09f, .decay = 60});
            } else if (quaver % 4 == 0) {
                // The root on the first beat, and the fifth below it on the third.
                const int key = quaver == 0 ? chord.bass : chord.bass - 5;
                track.tone(bass, {.at = at,
                                  .length = 0.45f,
                                  .hz = keyHz(key),
                                  .level = 0.7f,
                                  .decay = 3.5f,
                                  .attack = 0.008f,
                                  .release = 0.1f});
            } else {
                // Three keys at 0.25 add up to about the level of the one bass note.
                for (int key : chord.keys)
                    track.tone(strum,
                               {.at = at, .hz = keyHz(key), .level = 0.25f, .decay = 11, .release = 0.06f});
            }
        }
        start += BarLength;
    }
    // The levels above only balance the voices, because finish scales the whole mix.
    return track.finish(loudness::Background);
}

}  // namespace

SoundRef tune() {
    return cached([] { return makeTune(); });
}

}  // namespace roadshow::sounds
