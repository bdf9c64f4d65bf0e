#include "scenes/kit/weather.h"

#include "platform/render/light.h"
#include "scenes/kit/effects.h"

namespace roadshow {
namespace {

struct Climate {
    Sky sky;
    float sunHeight;  ///< Degrees above the horizon.
    float sunYaw;     ///< The way that shadows fall.
    bool rains = false;
};

// Zenith, horizon, clouds and their cover; sunlight and ambient light; darkness; where fog starts and ends.
constexpr Climate Climates[] = {
    {{rgb(0x2f86e0), rgb(0xc9e7f8), rgb(0xffffff), 0.4f, rgb(0x8c8268), rgb(0xa3adc2), 0, 100, 320}, 50, 35},
    {{rgb(0x5596dc), rgb(0xfbe6cb), rgb(0xfff4e6), 0.3f, rgb(0xa88e68), rgb(0xa2a8c0), 0, 70, 300}, 32, -55},
    {{rgb(0x4a56a6), rgb(0xfbb27e), rgb(0xffc7ae), 0.45f, rgb(0xd08a4c), rgb(0x9488a8), 0.3f, 80, 310},
     22,
     70},
    {{rgb(0x8a9bb0), rgb(0xcdd5dc), rgb(0xe2e6eb), 0.85f, rgb(0x45443f), rgb(0xb8bfca), 0, 70, 290}, 55, 35},
    {{rgb(0x5d6b7e), rgb(0x9facb8), rgb(0x8792a0), 0.95f, rgb(0x34363a), rgb(0xa0aaba), 0.15f, 30, 230},
     55,
     35,
     true},
    {{rgb(0x070c26), rgb(0x22305a), rgb(0x36426b), 0.25f, rgb(0x2c3652), rgb(0x48537c), 1, 60, 280}, 45, -30},
    {{rgb(0x0b0f1e), rgb(0x232c42), rgb(0x2c354b), 0.9f, rgb(0x1d2433), rgb(0x4c5776), 1, 30, 210},
     50,
     -30,
     true},
};

const Climate& climateOf(Weather weather) {
    return Climates[static_cast<int>(weather)];
}

}  // namespace

SkyRef skyOf(Weather weather) {
    return cached(std::to_string(static_cast<int>(weather)),
                  [&] { return std::make_shared<const Sky>(climateOf(weather).sky); });
}

Object addSun(Object parent, Weather weather) {
    const Object sun = parent ? parent.addChild("Sun") : Object::create("Sun");
    sun.setEuler({climateOf(weather).sunHeight, climateOf(weather).sunYaw, 0});
    auto& light = sun.add<Light>();
    light.kind = Light::Kind::Sun;
    light.shadows = Shadows::Soft;
    return sun;
}

Object addWeather(Object parent, Weather weather) {
    setSky(skyOf(weather));
    const Object sun = addSun(parent, weather);
    if (climateOf(weather).rains) effects::rain(parent ? parent : sun);
    return sun;
}

}  // namespace roadshow
