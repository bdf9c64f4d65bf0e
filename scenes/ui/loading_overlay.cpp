/*
 * Builds the loading screen as a hidden layer: a wheel icon, a caption with separate dots, a road
 * with three vehicles, and a tip. `loadingOverlay` puts the parts together and returns the layer
 * for the caller to show. The dots are handed to a `Loadingdots` component, while the road is
 * moved by looping tweens.
 */
#include "scenes/ui/loading_overlay.h"

#include "frontend/loading/loading.h"
#include "platform/tween/tween.h"
#include "scenery/spinners.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::ui {

using platform::Align;

namespace {

constexpr std::array Tips{
    "Coins buy new environments, and each of those is a course of the Bike mode.",
    "Winning levels earns faster bikes and cars. They wait in the showroom.",
    "Brake before a bend, and speed up on the way out.",
    "Bikes play levels 1 to 10 of a mode, and cars 11 to 20.",
    "Lost? The arrow and the map point to where you should go next.",
};

/// The word and its three dots make one line, centred with all the dots shown. Each dot is the font's full
/// stop, set where it stands in that line, so that it sits on the word's baseline with the word's outline.
void addCaption(Object overlay) {
    constexpr Vec2 Middle{0, 0.35f};
    constexpr int DotCount = 3;
    const std::string word = "Loading";
    Text& caption = title(overlay, word + std::string(DotCount, '.'), Middle).get<Text>();
    // Measures by rewriting the caption itself, so the text must be set back to the bare word once
    // the last dot is placed.
    const auto widthOf = [&](int dots) {
        caption.text = word + std::string(dots, '.');
        return caption.extent().x;
    };
    // If the word were 4 wide and a dot 0.3, the line would be 4.9, starting at -2.45, with dots
    // at 1.55, 1.85 and 2.15.
    const float left = Middle.x - widthOf(DotCount) / 2;

    Objects& dots = overlay.add<Loadingdots>().dots;
    for (int before = 0; before < DotCount; ++before) {
        const Object dot = title(overlay, ".", {left + widthOf(before), Middle.y}).hide();
        dot.get<Text>().align = Align::Left;
        dots.push_back(dot);
    }
    caption.text = word;
    caption.align = Align::Left;
    caption.self().setLocalPosition({left, Middle.y, caption.self().localPosition().z});
}

/// Three vehicles on a road whose markings run past beneath them.
void addConvoy(Object overlay) {
    constexpr float DashSpacing = 2;
    const Object road = panel(overlay, "Road", {0, -2.2f}, {40, 0.7f}, {.color = Ink, .raised = false});
    const Object dashes = group(road, "Dashes");
    for (float x = -14; x <= 16; x += DashSpacing)
        panel(dashes, "Dash", {x, 0}, {0.9f, 0.1f}, {.color = Cream, .raised = false});
    // One loop moves the dashes by exactly their spacing, so each ends where its neighbour began
    // and the jump back is not seen. The extra dash at 16 fills the right end meanwhile.
    tween::move(dashes, {.x = -DashSpacing, .time = 0.4f, .loop = Loop::Repeat, .local = true});

    float x = -2.8f;
    // The tuk-tuk's wheels reach lower in its silhouette, -0.78 against -0.63 and -0.67, so it is
    // placed higher. The times, about 1.15, 1.46 and 1.78 seconds, keep the three out of step.
    for (const Icon kind : {Icon::TukTuk, Icon::Car, Icon::Bike}) {
        tween::move(icon(road, kind, {x, kind == Icon::TukTuk ? 0.86f : 0.72f}, 1.5f,
                         kind == Icon::Car ? White : Gold),
                    {.x = x + 0.6f,
                     .time = 1.5f + x / 8,
                     .ease = Ease::InOutSine,
                     .loop = Loop::BackAndForth,
                     .local = true});
        x += 2.5f;
    }
}

}  // namespace

Object loadingOverlay(Object parent) {
    const Object overlay = layer(parent, "Loading", 7).hide();
    overlay.add<loading1>();
    backdrop(overlay);
    shield(overlay, 0);
    icon(overlay, Icon::SteeringWheel, {0, 2.3f}, 2.4f).add<loadingrota>();
    addCaption(overlay);
    addConvoy(overlay);
    // The remainder keeps the index within the five tips: a count of 7 gives index 2. The tip is
    // chosen when the overlay is built.
    label(overlay, Tips[scene::loadCount() % Tips.size()], {0, -3.35f}, {.size = 0.38f, .wrap = 12.5f});
    return overlay;
}

}  // namespace roadshow::ui
