/*
 * Plays the mixer's voices through OpenAL: a channel is an OpenAL source, and a sound has one
 * buffer that its channels share. The static openers find a device and hand it to `adopt`, which
 * gives it a context; from then on an `AudioDevice` owns both. A channel is acquired, started by
 * its first unpaused `adjust`, and in the end released.
 */
#include "platform/audio/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t MostChannels = 96;
/// A sound is at its full volume within this share of its range.
constexpr float NearShare = 0.15f;

/// Shuts the error stream for a while: on a machine with no sound card every driver complains on it.
class MutedErrors {
public:
    // `saved_` is initialised before this body runs, and so still refers to the real error stream.
    // The stream belongs to the process, so other threads are muted too.
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

std::unique_ptr<AudioDevice> adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::make_unique<AudioDevice>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    const MutedErrors muted;
    return adopt(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
    const MutedErrors muted;
    // `renderLoopback` relies on stereo floats: one frame then fills one `Vec2`.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Sound::Rate,
                                 0};
    return adopt(alcLoopbackOpenDeviceSOFT(nullptr), Format);
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, because OpenAL does not delete a buffer that a source still uses,
    // and both need the context to be current.
    alDeleteSources(static_cast<ALsizei>(channels_.size()), channels_.data());
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

AudioDevice::Channel AudioDevice::acquire(const SoundRef& sound) {
    Channel channel = NoChannel;
    if (channels_.size() < MostChannels) alGenSources(1, &channel);
    if (channel == NoChannel) return NoChannel;
    channels_.push_back(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(bufferOf(sound)));
    // Positions count from the listener, so `mix.offset` needs only its z turned round, and
    // OpenAL's own listener never has to move.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    return channel;
}

void AudioDevice::adjust(Channel channel, const Mix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loops);
    if (mix.range > 0) {
        // With a range of 10 the sound is full up to 1.5, at half its gain at 5.75 and silent from
        // 10 on.
        alSourcef(channel, AL_REFERENCE_DISTANCE, mix.range * NearShare);
        alSourcef(channel, AL_MAX_DISTANCE, mix.range);
    }
    alSource3f(channel, AL_POSITION, mix.offset.x, mix.offset.y, -mix.offset.z);  // OpenAL is right-handed.

    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (mix.paused && state == AL_PLAYING) alSourcePause(channel);
    // A stopped channel has played to its end and is left alone: playing it again would start the
    // sound over if its voice is not finished yet.
    if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
}

void AudioDevice::release(Channel channel) {
    if (std::erase(channels_, channel) > 0) alDeleteSources(1, &channel);
}

std::vector<Vec2> AudioDevice::renderLoopback(int frames) {
    std::vector<Vec2> mix(static_cast<std::size_t>(frames), Vec2{0});
    alcRenderSamplesSOFT(device_, mix.data(), frames);
    return mix;
}

unsigned AudioDevice::bufferOf(const SoundRef& sound) {
    // The key holds the sound, so its address cannot pass to another sound and find the wrong
    // buffer. Buffers stay until the device goes.
    const auto [entry, isNew] = buffers_.try_emplace(sound);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, sound->samples.data(),
                     static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), Sound::Rate);
    }
    return entry->second;
}

}  // namespace platform
