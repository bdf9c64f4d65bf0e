#include "scenes/sounds/synth.h"

namespace roadshow::sounds {
namespace {

constexpr float Rate = Sound::Rate;
constexpr float HighestPeak = 0.9f;

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

float loudestStretch(const std::vector<float>& samples) {
    const std::size_t window = samplesIn(0.1f);
    double energy = 0, most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace

Timbre::Timbre(std::initializer_list<float> harmonics) {
    float number = 1;
    for (float strength : harmonics) {
        for (int index = 0; index <= Size; ++index)
            cycle_[index] += strength * std::sin(2 * Pi * number * index / Size);
        ++number;
    }
}

float Timbre::at(float phase) const {
    const float place = phase * Size;
    const int index = static_cast<int>(place);
    return glm::mix(cycle_[index], cycle_[index + 1], place - index);
}

float keyHz(int key) {
    return 440 * std::exp2((key - 69) / 12.0f);
}

Track::Track(float length) : samples_(samplesIn(length)) {}

/// `wave` gives the next sample, from the cycles per sample that the note has reached.
template <class Wave>
Track& Track::lay(const Note& note, Wave wave) {
    const auto count = static_cast<int>(samplesIn(note.length));
    const float glide = note.toHz > 0 ? std::pow(note.toHz / note.hz, 1.0f / count) : 1;
    const float fade = std::exp(-note.decay / Rate);
    const float rise = 1 / (note.attack * Rate);
    const float fall = 1 / (note.release * Rate);

    float step = note.hz / Rate;
    float level = note.level;
    std::size_t place = samplesIn(note.at) % samples_.size();
    for (int index = 0; index < count; ++index) {
        samples_[place] += wave(step) * level * std::min({index * rise, (count - 1 - index) * fall, 1.0f});
        step *= glide;
        level *= fade;
        if (++place == samples_.size()) place = 0;
    }
    return *this;
}

Track& Track::tone(const Timbre& timbre, const Note& note) {
    return lay(note, [&timbre, phase = 0.0f](float step) mutable {
        phase += step;
        if (phase >= 1) phase -= 1;
        return timbre.at(phase);
    });
}

Track& Track::rumble(const Note& note) {
    return noise(note, false);
}

Track& Track::hiss(const Note& note) {
    return noise(note, true);
}

Track& Track::noise(const Note& note, bool band) {
    // A narrow filter lets little through; this keeps a low noise as strong as a high one.
    const float makeUp = std::sqrt(Rate / (2 * note.hz));
    return lay(note, [&, low = 0.0f, middle = 0.0f](float step) mutable {
        // A state-variable filter, which is stable while its coefficient stays at or below 1.
        const float coefficient = std::min(2 * Pi * step, 1.0f);
        low += coefficient * middle;
        middle += coefficient * (dice_.real(-1, 1) - low - middle);
        return makeUp * (band ? middle : low);
    });
}

SoundRef Track::finish(float loudness) {
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    const float gain =
        std::min(loudness / loudestStretch(samples_), HighestPeak / std::max(highest, -lowest));
    for (float& sample : samples_) sample *= gain;
    return std::make_shared<Sound>(Sound::fromWave(samples_));
}

}  // namespace roadshow::sounds
