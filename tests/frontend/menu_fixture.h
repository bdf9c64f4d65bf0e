#pragma once

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/preferences/preferences.h"
#include "tests/playthrough/menus.h"

namespace roadshow {

/// A player in the shipped menus, who has answered the first run's questions before. No callback may be
/// dropped.
class MenuVisit : public Driver {
public:
    MenuVisit() {
        prefs::setInteger("ConsentSet", 1);
        prefs::setInteger("PrivacyPolicy", 1);
    }
    ~MenuVisit() { EXPECT_EQ(world.dropReports(), std::vector<std::string>{}); }

    /// The scene may have come already, during the tap that asked for it.
    void arriveAt(int index) {
        waitUntil([=] { return scene::current() == index; }, "another scene");
    }

    void press(Key key, float seconds = 0.1f) {
        input::feed::key(key, true);
        wait(seconds);
        input::feed::key(key, false);
        wait(0.4f);
    }
};

}  // namespace roadshow
