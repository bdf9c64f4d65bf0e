/*
 * Builds the on-screen controls for the helm and the cannon, and the rows of the status list. The
 * throttle's panel and slider are made apart and joined in addHelmControls, after which the
 * panel's buttons move the slider through ThrottleNudge. Both parts take their heights from
 * notchAt, so marks, grooves and touch area agree. The cannon's buttons send named messages to the
 * aiming object and the gun, and the reload bar reads the gun each frame.
 */
#include "scenes/levels/ships/bridge.h"

#include "core/controls/ship_controls.h"
#include "scenes/gameplay/levers.h"

namespace roadshow {

using platform::Slider;

namespace {

using ui::Icon;

constexpr float TrackLength = 4.4f;

/// Where a throttle setting lies on the slider.
constexpr float notchAt(float value) {
    // The track is centred on 0, so a setting of 0.5 lies at 0, 0 at -2.2 and 1 at 2.2.
    return (value - 0.5f) * TrackLength;
}

/// Moves the throttle while one of two buttons is held. It rests a moment at "stop", so that a key can find
/// it.
class ThrottleNudge final : public Component {
public:
    Ref<Slider> slider;
    Ref<Button> ahead, astern;

private:
    static constexpr float Rate = 0.4f, Detent = 0.45f;

    void onFrame() override {
        const float way = static_cast<float>(ahead->held() - astern->held());
        // Both buttons held cancel out and count as none. Letting go ends the rest at once;
        // otherwise it runs down in seconds.
        resting_ = way == 0 ? 0 : resting_ - time::frame();
        if (way == 0 || resting_ > 0) return;
        const float from = slider->value(), to = from + way * Rate * time::frame();
        // The product is negative only when the step would cross Stop. From 0.01 below it, a frame
        // of 0.05 s moves 0.02 and would end 0.01 above, so the slider is put on Stop for 0.45 s.
        // A step that starts on Stop gives 0, so the lever can leave it again.
        const bool passesStop = (from - shipconrols::Stop) * (to - shipconrols::Stop) < 0;
        slider->setValue(passesStop ? shipconrols::Stop : to);
        if (passesStop) resting_ = Detent;
    }

    float resting_ = 0;
};

/// Shows in the bar on its object how far the cannon is loaded.
class ReloadGauge final : public Component {
public:
    explicit ReloadGauge(DeckGun& gun) : gun_(gun) {}

private:
    void onFrame() override {
        auto& bar = self().get<Image>();
        bar.setFill(gun_->readiness());
        bar.color = gun_->loaded() ? ui::Green : ui::Orange;
    }

    Ref<DeckGun> gun_;
};

/// The throttle's two parts are shown at scale 2, so each hangs in a holder that halves it.
Object halved(Object parent) {
    return ui::group(parent, "Holder").setLocalScale(0.5f);
}

Object addThrottleSlider(Object parent) {
    const Object holder = halved(parent);
    const Object slider =
        ui::slider(holder, "Throttle", Vec2{0}, {.length = TrackLength, .vertical = true, .icon = Icon::Ship},
                   {holder, "Forwad"});
    holder.add<shipconrols>().slid = slider;
    // Only part of the track is used, and the panel draws that.
    slider.get<Sprite>().setEnabled(false);
    slider.get<Slider>().fill.hide();
    slider.get<TouchArea>().size.y = 0.9f * TrackLength;
    // With a height of 3.96 around -0.33, the touch area runs from -2.31 to 1.65, which is from
    // -0.025 to 0.875 as settings.
    slider.get<TouchArea>().centre.y = notchAt(0.425f);
    return slider.setLocalScale(2);
}

Object addThrottlePanel(Object parent) {
    constexpr float Top = notchAt(shipconrols::FullAhead), Bottom = notchAt(shipconrols::FullAstern);
    constexpr float Stop = notchAt(shipconrols::Stop), Middle = (Top + Bottom) / 2;
    const Object panel = ui::group(halved(parent), "ThrottlePanel");
    const Object plate = ui::panel(panel, "Plate", {-0.55f, Middle}, {2.6f, Top - Bottom + 1.3f},
                                   {.color = ui::Glass, .raised = false});
    // Takes its ends on the slider's scale. The plate is centred at -0.55 and Middle, so adding
    // 0.55 and subtracting Middle brings the groove back under the slider at x 0.
    const auto groove = [&](float from, float to, Color color) {
        ui::panel(plate, "Groove", {0.55f, (from + to) / 2 - Middle}, {0.3f, to - from},
                  {color, 0.15f, false});
    };
    groove(Stop, Top, ui::Green);
    groove(Bottom, Stop, ui::Red);
    for (const auto& [words, y] : {std::pair{"FULL", Top}, {"STOP", Stop}, {"BACK", Bottom}})
        ui::label(plate, words, {-0.6f, y - Middle}, {.size = 0.36f});

    const auto nudge = [&](const char* name, Icon icon, float y, std::vector<Key> keys) -> Button& {
        return ui::holdButton(panel, name, icon, {-2.65f, y}, {},
                              {.color = ui::Glass, .size = 1.3f, .keys = keys})
            .get<Button>();
    };
    auto& lever = panel.add<ThrottleNudge>();
    lever.ahead = nudge("Ahead", Icon::Up, Bottom + 1.6f, {Key::Up, Key::W});
    lever.astern = nudge("Astern", Icon::Down, Bottom + 0.1f, {Key::Down, Key::S});
    return panel.setLocalScale(2);
}

}  // namespace

Objects addHelmControls(const Hud& hud) {
    for (const Object unused : {hud.forward, hud.backward, hud.resetButton}) unused.hide();
    const Object corner = ui::group(ui::anchored(hud.levelButtons, ui::BottomRight), "Helm", {-1.15f, 2.75f});
    const Object panel = addThrottlePanel(corner);
    const Object slider = addThrottleSlider(ui::layer(corner, "Lever", 0.5f));
    // The panel is built before the slider exists, so they are linked here. ThrottleNudge uses the
    // slider as soon as a button is held.
    panel.get<ThrottleNudge>().slider = slider.get<Slider>();
    // takeHelm picks the slider out of this list by index, so the order must match ShipControl.
    return {hud.left, hud.right, panel, slider};
}

// Up, Down, W and S also work the throttle, so this group and the helm's are for separate posts;
// addPosts starts this one hidden.
Object addCannonControls(const Hud& hud, Object aim, DeckGun& gun) {
    const Object controls = ui::group(hud.levelButtons, "CannonControls");
    addLever(ui::anchored(controls, ui::BottomLeft), {2.1f, 1.3f}, aim,
             {.caption = "TURN",
              .first = {"AimLeft", Icon::Left, "left", {Key::Left, Key::A}},
              .second = {"AimRight", Icon::Right, "right", {Key::Right, Key::D}},
              .release = "stop1"});

    const Object right = ui::anchored(controls, ui::BottomRight);
    addLever(right, {-3.8f, 1.9f}, aim,
             {.caption = "RANGE",
              .first = {"AimUp", Icon::Up, "up", {Key::Up, Key::W}},
              .second = {"AimDown", Icon::Down, "down", {Key::Down, Key::S}},
              .release = "stop",
              .upright = true});
    ui::holdButton(right, "Fire", Icon::Cannon, {-1.55f, 1.9f}, {.target = gun.self(), .down = "fire"},
                   {.color = ui::Red, .size = 2.2f, .keys = {Key::Space}});
    ui::title(right, "FIRE", {-1.55f, 3.25f}, 0.36f);
    ui::bar(right, "Reload", {-1.55f, 0.5f}, {1.9f, 0.28f}).fill.add<ReloadGauge>(gun);
    return controls;
}

Object addPostButton(const Hud& hud, std::string name, const std::string& caption, Icon icon,
                     const ui::Action& action) {
    // The buttons to both posts share this place and the E key, so they should be shown one at a
    // time.
    return ui::textButton(ui::anchored(hud.levelButtons, ui::BottomRight), std::move(name), caption,
                          {-2, 5.2f}, action,
                          {.color = ui::Orange, .size = 0.9f, .width = 3.2f, .icon = icon, .keys = {Key::E}});
}

Object addStatusRow(Object parent, int row, const std::string& caption) {
    // Rows are 0.7 apart and 0.6 high, which leaves a gap of 0.1: row 0 is centred at -3.3 and row
    // 1 at -4.
    const Object plate =
        ui::plate(ui::anchored(parent, ui::TopLeft), caption, {2, -3.3f - 0.7f * row}, {3.4f, 0.6f});
    ui::label(plate, caption, {-1.48f, 0}, {.size = 0.32f, .align = platform::Align::Left});
    return plate;
}

ui::Bar addHealthRow(Object parent, int row, const std::string& caption, Color color) {
    const Object plate = addStatusRow(parent, row, caption);
    // The plate is given as the bar's holder, so whoever hides the holder takes the caption away
    // too.
    return {plate, ui::bar(plate, "Health", {0.68f, 0}, {1.7f, 0.34f}, color).fill};
}

}  // namespace roadshow
