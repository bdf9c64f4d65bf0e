/*
 * Builds a screen on which the adverts can be tried by hand. The buttons, the script that handles
 * their operations and the two tallies all belong to one panel: a press sends the button's
 * operation to that panel, and the script there holds the two number texts for its counts.
 */
#include "ads/advert_test_panel.h"
#include "platform/render/camera.h"
#include "scenes/adverts/adverts.h"
#include "scenes/screens.h"
#include "scenes/ui/menu_button.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using platform::Align;

namespace {

Text& tally(Object panel, std::string caption, float x) {
    // The caption also names the plate, so it is copied here and moved only on the next line. The
    // plate ends 2.3 from its middle, which leaves 0.3 beside both texts.
    const Object plate = ui::plate(panel, caption, {x, -2.35f}, {4.6f, 0.9f});
    ui::label(plate, std::move(caption), {-2, 0}, {.size = 0.45f, .color = ui::Mist, .align = Align::Left});
    return ui::label(plate, "0", {2, 0}, {.size = 0.6f, .align = Align::Right}).get<Text>();
}

}  // namespace

void buildAdvertsScreen() {
    // A run can start on this screen, so it cannot count on another scene having added these.
    addServices();
    Object::create("Camera").add<Camera>().backdrop = Camera::Backdrop::Color;
    const Object screen = overlay::create("Adverts screen");
    ui::backdrop(screen);

    const Object panel =
        ui::dialog(ui::group(screen, "Centre", {0, -0.5f}), "Test panel", {11, 6.6f}, "TRY THE ADVERTS");
    const auto button = [&](const char* operation, std::string text, Vec2 at, ui::ButtonLook look = {}) {
        look.size = 1.1f;
        look.width = 4.6f;
        ui::canvasButton(panel, operation, std::move(text), at, {panel, operation}, look);
    };
    button("InitializeAds", "START ADVERTS", {0, 1.75f}, {.color = ui::Green});
    button("ShowBanner", "SHOW BANNER", {-2.5f, 0.35f});
    button("HideBanner", "HIDE BANNER", {2.5f, 0.35f});
    button("ShowIntersitial", "INTERSTITIAL", {-2.5f, -1.05f}, {.color = ui::Orange});
    button("ShowRewardedAd", "REWARDED", {2.5f, -1.05f}, {.color = ui::Purple});

    auto& script = panel.add<AdsCallingScript>();
    script.successCount = tally(panel, "Rewards earned", -2.5f);
    script.failCOunt = tally(panel, "Requests failed", 2.5f);

    ui::menuButton(screen);
}

}  // namespace roadshow
