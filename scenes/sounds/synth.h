// The kit that sounds are made with: tones and bursts of noise, laid on a track.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/state/engine.h"
#include "platform/audio/audio.h"

namespace roadshow::sounds {

/// One cycle of a wave, given by the strengths of its harmonics.
class Timbre {
public:
    Timbre(std::initializer_list<float> harmonics);

    float at(float phase) const;  ///< `phase` is 0 up to 1.
    bool operator==(const Timbre&) const = default;

private:
    static constexpr int Size = 512;
    std::array<float, Size + 1> cycle_{};
};

/// A stretch of sound. Times are seconds. It rises from silence and returns to it, so it never clicks.
struct Note {
    float at = 0;
    float length = 0.2f;
    float hz = 440;  ///< The pitch of a tone; the centre or the upper edge of a noise.
    float toHz = 0;  ///< If set, it glides there.
    float level = 1;
    float decay = 0;  ///< How fast it dies away; at 10, to a third in a tenth of a second.
    float attack = 0.003f;
    float release = 0.02f;
};

/// The frequency of a key of the piano, counted in semitones with middle C at 60.
float keyHz(int key);

/// Loudness, as the root mean square of a sound's loudest tenth of a second.
namespace loudness {
inline constexpr float Background = 0.055f;
inline constexpr float Soft = 0.1f;
inline constexpr float Normal = 0.16f;
inline constexpr float Loud = 0.24f;
}  // namespace loudness

/// A sound being made. What runs past its end comes round to its beginning, which makes a loop seamless.
class Track {
public:
    explicit Track(float length);

    Track& tone(const Timbre& timbre, const Note& note);
    Track& rumble(const Note& note);  ///< Noise below a frequency.
    Track& hiss(const Note& note);    ///< Noise around a frequency.

    SoundRef finish(float loudness);

private:
    /// A tone as it was worked out, to be laid again wherever the same one comes.
    struct Rendered {
        Timbre timbre;
        Note note;
        std::vector<float> samples;

        bool sounds(const Timbre& otherTimbre, const Note& other) const;  ///< Alike but for when.
    };

    template <class Wave>
    std::vector<float> render(const Note& note, Wave wave);
    Track& add(float at, std::span<const float> sound);
    Track& noise(const Note& note, bool band);

    std::vector<float> samples_;
    Dice dice_;
    std::vector<Rendered> rendered_;
};

}  // namespace roadshow::sounds
