#include "scenes/sounds/synth.h"

namespace roadshow::sounds {

using platform::Sound;

namespace {

constexpr float Rate = Sound::Rate;
constexpr float HighestPeak = 0.9f;

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

float loudestStretch(const std::vector<float>& samples) {
    const std::size_t window = samplesIn(0.1f);
    double energy = 0, most = 0;
    // The window fills, and then slides.
    std::size_t index = 0;
    for (const std::size_t filled = std::min(window, samples.size()); index < filled; ++index) {
        energy += samples[index] * samples[index];
        most = std::max(most, energy);
    }
    for (; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        energy -= samples[index - window] * samples[index - window];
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
std::vector<float> Track::render(const Note& note, Wave wave) {
    const auto count = static_cast<int>(samplesIn(note.length));
    const float glide = note.toHz > 0 ? std::pow(note.toHz / note.hz, 1.0f / count) : 1;
    const float fade = std::exp(-note.decay / Rate);
    const float rise = 1 / (note.attack * Rate);
    const float fall = 1 / (note.release * Rate);

    float step = note.hz / Rate;
    float level = note.level;
    // Between the rise and the fall the envelope is 1, and need not be worked out. The rise only grows and
    // the fall only shrinks, so that stretch runs from the first sample the rise has reached 1 at to the
    // first the fall is under 1 at: each found from a near guess.
    const auto riseAt = [&](int index) { return index * rise; };
    const auto fallAt = [&](int index) { return (count - 1 - index) * fall; };
    int full = std::clamp(static_cast<int>(note.attack * Rate), 0, count);
    while (full > 0 && riseAt(full - 1) >= 1) --full;
    while (full < count && !(riseAt(full) >= 1)) ++full;
    int fullEnd = std::clamp(count - static_cast<int>(note.release * Rate), full, count);
    while (fullEnd > full && !(fallAt(fullEnd - 1) >= 1)) --fullEnd;
    while (fullEnd < count && fallAt(fullEnd) >= 1) ++fullEnd;

    std::vector<float> samples(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        const float strength =
            index < full || index >= fullEnd ? std::min({riseAt(index), fallAt(index), 1.0f}) : 1.0f;
        samples[static_cast<std::size_t>(index)] = wave(step) * level * strength;
        step *= glide;
        level *= fade;
    }
    return samples;
}

Track& Track::add(float at, std::span<const float> sound) {
    // In straight stretches, up to the track's end and then on from its beginning, four samples a turn.
    std::size_t place = samplesIn(at) % samples_.size();
    while (!sound.empty()) {
        const std::size_t stretch = std::min(sound.size(), samples_.size() - place);
        float* const into = samples_.data() + place;
        const float* const from = sound.data();
        std::size_t index = 0;
        for (; index + 4 <= stretch; index += 4) {
            into[index] += from[index];
            into[index + 1] += from[index + 1];
            into[index + 2] += from[index + 2];
            into[index + 3] += from[index + 3];
        }
        for (; index < stretch; ++index) into[index] += from[index];
        sound = sound.subspan(stretch);
        place = 0;
    }
    return *this;
}

bool Track::Rendered::sounds(const Timbre& otherTimbre, const Note& other) const {
    return note.length == other.length && note.hz == other.hz && note.toHz == other.toHz &&
           note.level == other.level && note.decay == other.decay && note.attack == other.attack &&
           note.release == other.release && timbre == otherTimbre;
}

Track& Track::tone(const Timbre& timbre, const Note& note) {
    // A tune plays the same notes again and again, and a note sounds the same wherever it starts: each is
    // worked out once and laid wherever it comes.
    for (const Rendered& rendered : rendered_)
        if (rendered.sounds(timbre, note)) return add(note.at, rendered.samples);
    rendered_.push_back({timbre, note, render(note, [&timbre, phase = 0.0f](float step) mutable {
                             phase += step;
                             if (phase >= 1) phase -= 1;
                             return timbre.at(phase);
                         })});
    return add(note.at, rendered_.back().samples);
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
    return add(note.at, render(note, [&, low = 0.0f, middle = 0.0f](float step) mutable {
                   // A state-variable filter, which is stable while its coefficient stays at or below 1.
                   const float coefficient = std::min(2 * Pi * step, 1.0f);
                   low += coefficient * middle;
                   middle += coefficient * (dice_.real(-1, 1) - low - middle);
                   return makeUp * (band ? middle : low);
               }));
}

SoundRef Track::finish(float loudness) {
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    const float gain =
        std::min(loudness / loudestStretch(samples_), HighestPeak / std::max(highest, -lowest));
    return std::make_shared<Sound>(Sound::fromWave(samples_, gain));
}

}  // namespace roadshow::sounds
