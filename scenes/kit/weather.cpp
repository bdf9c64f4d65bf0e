/*
 * Looks up a row of figures for a weather and makes from it a sky, a sun and, if the row says so,
 * rain. addWeather does all three, by way of skyOf and addSun. addSun alone leaves the sky as it
 * is, and gives its light no colour of its own.
 */
#include "scenes/kit/weather.h"

#include "platform/render/light.h"
#include "scenes/kit/effects.h"

namespace roadshow {

using platform::Sky;

namespace {

struct Climate {
    std::uint32_t zenith{}, horizon{}, clouds{}, sunlight{}, ambient{};
    float cloudCover{}, darkness{}, fogStart{}, fogEnd{};
    float sunHeight{};  ///< Degrees above the horizon.
    float sunYaw{};     ///< The way that shadows fall.
    bool rains = false;
};

// One row for each Weather, in the enum's order, because climateOf uses the value as an index:
// Sunset is 2, the third row. A new weather needs its row in the matching place.
constexpr Climate Climates[] = {
    {0x2f86e0, 0xc9e7f8, 0xffffff, 0x766e58, 0xb4bbcb, 0.4f, 0, 150, 330, 48, 35},
    {0x5596dc, 0xf6e6d2, 0xfff4e6, 0x947a56, 0xb0b2c6, 0.3f, 0, 120, 320, 32, -55},
    {0x4a56a6, 0xfbb27e, 0xffc7ae, 0xac6c38, 0xa496b2, 0.45f, 0.3f, 120, 320, 22, 70},
    {0x8a9bb0, 0xcdd5dc, 0xe2e6eb, 0x45443f, 0xb8bfca, 0.85f, 0, 100, 300, 55, 35},
    {0x5d6b7e, 0x9facb8, 0x8792a0, 0x34363a, 0xacb5c4, 0.95f, 0.15f, 50, 240, 55, 35, true},
    {0x070c26, 0x22305a, 0x36426b, 0x303a54, 0x505b82, 0.25f, 1, 80, 280, 45, -30},
    {0x0b0f1e, 0x232c42, 0x2c354b, 0x1d2433, 0x545f7e, 0.9f, 1, 40, 220, 50, -30, true},
};

const Climate& climateOf(Weather weather) {
    return Climates[static_cast<int>(weather)];
}

Sky skyIn(const Climate& climate) {
    return {.zenith = rgb(climate.zenith),
            .horizon = rgb(climate.horizon),
            .clouds = rgb(climate.clouds),
            .cloudCover = climate.cloudCover,
            .sunlight = rgb(climate.sunlight),
            .ambient = rgb(climate.ambient),
            .darkness = climate.darkness,
            .fogStart = climate.fogStart,
            .fogEnd = climate.fogEnd};
}

}  // namespace

platform::SkyRef skyOf(Weather weather) {
    return cached(std::to_string(static_cast<int>(weather)),
                  [&] { return std::make_shared<const Sky>(skyIn(climateOf(weather))); });
}

Object addSun(Object parent, Weather weather) {
    const Object sun = parent ? parent.addChild("Sun") : Object::create("Sun");
    sun.setEuler({climateOf(weather).sunHeight, climateOf(weather).sunYaw, 0});
    auto& light = sun.add<Light>();
    light.kind = Light::Kind::Sun;
    light.shadows = platform::Shadows::Soft;
    return sun;
}

Object addWeather(Object parent, Weather weather) {
    platform::setSky(skyOf(weather));
    const Object sun = addSun(parent, weather);
    // With no parent, the rain hangs from the sun, so that the one object returned holds both.
    if (climateOf(weather).rains) effects::rain(parent ? parent : sun);
    return sun;
}

}  // namespace roadshow
