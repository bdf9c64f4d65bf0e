#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/runtime/component.h"

namespace platform {

/// Mono, in 16 bits: as clear as a compact disc, in half the room that floats would take. A minute of music
/// is over two megabytes even so.
struct Sound {
    static constexpr int Rate = 22050;
    static constexpr float Loudest = 32767;

    /// From a wave that goes from -1 to 1 once each sample is multiplied by `gain`. Beyond that it is
    /// clipped.
    static Sound fromWave(std::span<const float> wave, float gain = 1);

    std::vector<std::int16_t> samples;

    float duration() const { return static_cast<float>(samples.size()) / Rate; }
    /// From -1 to 1.
    float at(std::size_t index) const { return static_cast<float>(samples[index]) / Loudest; }
};

using SoundRef = std::shared_ptr<const Sound>;

struct Voice;

/// Plays sounds from its object. It falls silent when it stops running. What it reports does not depend on
/// there being a sound device.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(SoundRef sound) : sound(std::move(sound)) {}

    SoundRef sound;
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    bool playsWhenShown = false;
    /// Heard from its place, fading out by so many metres from the main camera; 0 is heard everywhere alike.
    float range = 0;
    /// Goes on while the listener is paused or muted: for buttons, and the jingles of the end dialogs.
    bool ignoresListener = false;

    void play();  ///< From the beginning.
    void stop();
    bool playing() const;
    /// Plays a sound over whatever is playing, to its end even if the object is hidden meanwhile. A paused
    /// listener misses it, so that a cut-scene does not end in a burst of stale noises.
    void playOnce(SoundRef oneShot, float volumeScale = 1);

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    std::shared_ptr<Voice> voice_;
};

/// The listener hears the world from the main camera.
struct Listener {
    bool paused = false;
    float volume = 1;
};

Listener& listener();

/// A world is silent until one of these devices is opened for it.
namespace audio {

/// The machine's sound output. Returns false, and says nothing, if it has none.
bool openDevice();

/// A device whose mix is handed to the caller instead of a loudspeaker.
bool openLoopback();
/// The next stretch of the loopback device's mix at `Sound::Rate`: x is the left channel, y the right.
std::vector<Vec2> renderLoopback(float seconds);

}  // namespace audio

}  // namespace platform
