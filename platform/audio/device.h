// Internal to the audio facility: only its own sources include this.
#pragma once

#include <AL/alc.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

namespace platform {

/// A sound output that mixes any number of channels.
class AudioDevice {
public:
    using Channel = unsigned;
    static constexpr Channel NoChannel = 0;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        bool loops = false;
        bool paused = false;
        float range = 0;
        Vec3 offset{0};  ///< From the listener, along the listener's own axes.
    };

    // Each is null if there is no such device.
    static std::unique_ptr<AudioDevice> openDefault();
    static std::unique_ptr<AudioDevice> openLoopback();

    AudioDevice(ALCdevice* device, ALCcontext* context);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// A channel that plays the sound from its first `adjust` on; `NoChannel` if all are taken.
    Channel acquire(const SoundRef& sound);
    void adjust(Channel channel, const Mix& mix);
    void release(Channel channel);

    std::vector<Vec2> renderLoopback(int frames);

private:
    unsigned bufferOf(const SoundRef& sound);

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<SoundRef, unsigned> buffers_;
    std::vector<Channel> channels_;
};

}  // namespace platform
