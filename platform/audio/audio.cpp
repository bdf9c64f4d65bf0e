/*
 * Keeps sounds that play as voices with clocks of their own, and mirrors them to an audio device
 * when one is open. An `AudioSource` shares its voice with the `Mixer`, so stopping only marks the
 * voice finished; one-shots are known to the `Mixer` alone. At the end of a frame the `Mixer`
 * refreshes each voice from its source, decides whether it is over, passes it to the device, moves
 * its time on and last drops the finished ones.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/device.h"
#include "platform/render/camera.h"
#include "platform/runtime/service.h"
#include "platform/runtime/time.h"

namespace platform {

Sound Sound::fromWave(std::span<const float> wave, float gain) {
    Sound sound;
    sound.samples.resize(wave.size());
    std::ranges::transform(wave, sound.samples.begin(), [gain](float sample) {
        sample *= gain;
        // To the nearest, halves away from zero. A float within the range gains the half exactly in a
        // double, so this rounds as a library call would, at a fraction of its cost per sample.
        const double scaled = std::clamp(sample, -1.0f, 1.0f) * Loudest;
        // The cast to int cuts towards zero, so the half must carry the sample's own sign: 0.5
        // scales to 16383.5 and becomes 16384, and -0.5 becomes -16384.
        return static_cast<std::int16_t>(static_cast<int>(scaled + (scaled < 0 ? -0.5 : 0.5)));
    });
    return sound;
}

/// One playing of a sound. It keeps its own time, so that the game behaves the same without a device.
struct Voice {
    SoundRef sound;
    Ref<AudioSource> source;
    bool oneShot = false;
    float volumeScale = 1;
    bool finished = false;
    float played = 0;
    AudioDevice::Channel channel = AudioDevice::NoChannel;

    // As the source last had them: a one-shot may outlive it.
    float volume = 1;
    float pitch = 1;
    float range = 0;
    bool loops = false;
    bool ignoresListener = false;
    Vec3 position{0};

    void follow(const AudioSource& from) {
        volume = clamp01(from.volume * volumeScale);
        // Kept above zero so that the voice's time moves on and a sound that does not loop comes
        // to its end.
        pitch = std::max(from.pitch, 0.01f);
        range = from.range;
        // A looping one-shot would have no end, since nothing but its length finishes it.
        loops = from.loops && !oneShot;
        ignoresListener = from.ignoresListener;
        if (range > 0) position = from.self().position();
    }
};

namespace {

Vec3 offsetFromListener(Vec3 position) {
    try {
        const Object ear = Camera::main().self();
        return glm::inverse(ear.rotation()) * (position - ear.position());
    } catch (const Missing&) {
        // With no main camera the listener counts as standing unturned at the world's origin.
        return position;
    }
}

class Mixer final : public System {
public:
    Listener listener;
    std::unique_ptr<AudioDevice> device;

    std::shared_ptr<Voice> begin(AudioSource& source, SoundRef sound, bool oneShot, float volumeScale = 1) {
        // An empty sound lasts 0 seconds, and `advance` would take a loop's time modulo zero.
        if (!sound || sound->samples.empty()) return nullptr;
        voices_.push_back(std::make_shared<Voice>(Voice{std::move(sound), source, oneShot, volumeScale}));
        voices_.back()->follow(source);
        return voices_.back();
    }

private:
    void onFrameEnd() override {
        for (const auto& voice : voices_) {
            const AudioSource* source = voice->source.get();
            if (source) voice->follow(*source);
            if (!voice->oneShot && !(source && source->running())) voice->finished = true;
            if (!voice->loops && voice->played >= voice->sound->duration()) voice->finished = true;
            // This comes after the tests above, so that a finished voice gives its channel back
            // before it is erased, and before `advance`, since a voice that does not loop can get
            // a channel only while `played` is 0.
            if (device) sound(*voice);
            if (!held(*voice)) advance(*voice);
        }
        std::erase_if(voices_, [](const auto& voice) { return voice->finished; });
    }

    bool held(const Voice& voice) const {
        return listener.paused && !voice.ignoresListener && !voice.oneShot;
    }

    static void advance(Voice& voice) {
        voice.played += time::realFrame() * voice.pitch;
        // 1.9 seconds into a loop of 2, a step of 0.2 leads to 0.1.
        if (voice.loops) voice.played = std::fmod(voice.played, voice.sound->duration());
    }

    void sound(Voice& voice) {
        if (voice.finished) return device->release(voice.channel);
        // If no channel is to be had, a loop asks again each frame, while another voice past its
        // start stays silent to its end: begun late, it would be out of step with `played`.
        if (voice.channel == AudioDevice::NoChannel && (voice.loops || voice.played == 0))
            voice.channel = device->acquire(voice.sound);
        if (voice.channel == AudioDevice::NoChannel) return;

        const float listenerGain = listener.paused ? 0 : clamp01(listener.volume);
        device->adjust(voice.channel,
                       {.gain = voice.volume * (voice.ignoresListener ? 1 : listenerGain),
                        .pitch = voice.pitch,
                        .loops = voice.loops,
                        .paused = held(voice),
                        .range = voice.range,
                        .offset = voice.range > 0 ? offsetFromListener(voice.position) : Vec3{0}});
    }

    std::vector<std::shared_ptr<Voice>> voices_;
};

bool openOnce(std::unique_ptr<AudioDevice> (*open)()) {
    auto& device = service<Mixer>().device;
    // The first device to open stays: a later call of either kind keeps it and returns true. A
    // failed attempt leaves null, so the next call tries again.
    if (!device) device = open();
    return device != nullptr;
}

}  // namespace

void AudioSource::play() {
    stop();
    if (enabled() && self().active()) voice_ = service<Mixer>().begin(*this, sound, false);
}

void AudioSource::stop() {
    if (voice_) voice_->finished = true;
}

bool AudioSource::playing() const {
    return voice_ && !voice_->finished;
}

void AudioSource::playOnce(SoundRef oneShot, float volumeScale) {
    service<Mixer>().begin(*this, std::move(oneShot), true, volumeScale);
}

void AudioSource::onEnable() {
    if (playsWhenShown) play();
}

Listener& listener() {
    return service<Mixer>().listener;
}

bool audio::openDevice() {
    return openOnce(AudioDevice::openDefault);
}

bool audio::openLoopback() {
    return openOnce(AudioDevice::openLoopback);
}

std::vector<Vec2> audio::renderLoopback(float seconds) {
    const auto& device = service<Mixer>().device;
    return device ? device->renderLoopback(static_cast<int>(seconds * Sound::Rate)) : std::vector<Vec2>{};
}

}  // namespace platform
