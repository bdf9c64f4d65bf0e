/*
 * Gives the service tests a small set of scenes, built from the game's own services and panels,
 * and ways to move about in them. Addresses that the game would open are collected in opened
 * instead. A test enters a scene, taps objects by name and then looks at what is showing or was
 * opened.
 */
#pragma once

#include "core/state/game_manager.h"
#include "core/state/settings.h"
#include "platform/input/touch_area.h"
#include "platform/preferences/preferences.h"
#include "platform/ui/overlay.h"
#include "platform/web/web.h"
#include "scenes/adverts/adverts.h"
#include "scenes/screens.h"
#include "tests/support/world_test.h"

namespace roadshow {

/// A test in scenes that hold nothing but the lasting services and their panels.
class ServicesTest : public WorldTest {
protected:
    using Lines = std::vector<std::string>;

    static constexpr int AdvertsScreen = GameplayScene + 1;

    ServicesTest() {
        web::setOpener([this](const std::string& address) { opened.push_back(address); });
        scene::define(MainMenuScene, {[] {
                          addServices();
                          addConsentPanels(overlay::create("Menu"));
                      }});
        scene::define(VehicleScene, {addServices});
        scene::define(GameplayScene, {[] {
                          addServices();
                          addRatePopup(overlay::create("HUD"));
                      }});
        scene::define(AdvertsScreen, {buildAdvertsScreen});
    }

    void enter(int index) {
        // The extra frames let the new scene's objects start before a test looks at them.
        scene::load(index);
        frames(5);
    }

    // Promotion calls this before it loads its first scene, so the menu finds both questions
    // answered.
    static void answerFirstRunQuestions() {
        prefs::setInteger("ConsentSet", 1);
        prefs::setInteger("PrivacyPolicy", 1);
    }

    static bool showing(std::string_view name) { return static_cast<bool>(find(name)); }

    void tap(std::string_view name) {
        ASSERT_TRUE(showing(name)) << name;
        // The tap goes through the touch input at a point that can really be reached, so a button
        // hidden behind a panel fails the test. A failed assertion ends only the tap, not the
        // test.
        const std::optional<Vec2> point = find(name).get<TouchArea>().reachablePoint();
        ASSERT_TRUE(point) << name << " is covered";
        input::feed::touchDown(0, *point);
        frames(2);
        input::feed::touchUp(0);
        frames(15);
    }

    Lines opened;
};

}  // namespace roadshow
