/*
 * Walks through the yard's ring of exhibits by tapping its buttons as a player would, and checks
 * what each show does and what it leaves behind. The exhibits share the game state, the camera and
 * the screen settings, so many checks look at whether these are restored on moving on or leaving.
 * The fixture opens the yard afresh for each test and fails it if the world reports any drop.
 */
#include <gtest/gtest.h>

#include "platform/input/touch_area.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/text.h"
#include "platform/window/screen.h"
#include "scenery/clay_effect.h"
#include "scenery/street_life.h"
#include "tests/playthrough/driver.h"

namespace roadshow {
namespace {

class Yard : public testing::Test {
protected:
    static constexpr int Level = 7;

    Yard() {
        // Set before the yard opens, so that the yard finds this level and the tests can tell
        // whether it comes back.
        game().i_CurrentLevel = Level;
        driver.openScreen("yard");
    }
    ~Yard() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    // The opening view has no "Exhibit" label, so a missing label stands for the start of the
    // tour.
    static std::string title() { return find("Exhibit") ? find("Exhibit").get<Text>().text : "Seafront"; }

    void press(std::string_view button) {
        driver.tap(button);
        driver.wait(0.5f);
    }

    /// Returns the exhibit's stage.
    Object visit(const std::string& exhibit) {
        // The search only goes forward from the current exhibit, and gives up after 31 presses so
        // that a wrong name cannot loop for ever.
        for (int presses = 0; title() != exhibit; ++presses) {
            if (presses > 30) throw GaveUp{"no exhibit " + exhibit};
            press("BtnNext");
        }
        return find(exhibit);
    }

    Driver driver;
};

TEST_F(Yard, EveryExhibitRunsItsCourseAndTheTourEndsWhereItBegan) {
    const Vec3 opening = Camera::main().self().position();
    int exhibits = 0;
    // The first press comes before the test of the title, which would otherwise end the loop at
    // once on the opening view.
    for (press("BtnNext"); title() != "Seafront" && exhibits < 30; press("BtnNext"), ++exhibits)
        driver.wait(25);
    EXPECT_GE(exhibits, 13);
    EXPECT_LT(glm::distance(Camera::main().self().position(), opening), 0.01f);

    // A glance at the fair leaves nothing behind that goes off later.
    press("BtnNext");
    press("BtnPrevious");
    // As long as a full show gets above, so anything the brief visit had scheduled would have gone
    // off by now.
    driver.wait(25);
    EXPECT_EQ(game().i_CurrentLevel, Level);
    EXPECT_EQ(screen().targetFrameRate, 30);
    press("BtnMenu");
    EXPECT_EQ(scene::current(), MainMenuScene);
}

TEST_F(Yard, TheShowsTakePlace) {
    const Object parcel = visit("Depot").findDescendant("Parcel");
    driver.wait(11);
    EXPECT_LT(parcel.position().y, 0.6f);

    const Object couple = visit("Dog show").findDescendant("Couple");
    driver.wait(11);
    EXPECT_FLOAT_EQ(couple.localPosition().z, 610);

    const Object dog = visit("Follow my leader").findChild("Dog");
    const Vec3 kennel = dog.position();
    driver.waitUntil([&] { return glm::distance(dog.position(), kennel) > 5; }, "the dog to round the hedge");

    visit("Magic show");
    // Checked first, since waiting for an empty list would succeed at once if the assistant had
    // never appeared.
    EXPECT_EQ(findTagged("Marnu").size(), 1u);
    driver.waitUntil([] { return findTagged("Marnu").empty(); }, "the assistant to vanish");
    driver.waitUntil([] { return !find("Magic show").allBelow<carbody>()[0]->cars[carbody::First].shown(); },
                     "the car to change");

    visit("Sorting office");
    driver.wait(6);
    EXPECT_EQ(find("RANDOMT").children()[0].name(), "beans");

    const Object tin = visit("Shooting gallery").findChild("Tin");
    driver.wait(3);
    // Three seconds without a shot leave the score at nought, so the later change is due to the
    // tap.
    EXPECT_EQ(find("Score").get<Text>().text, "0 of 18 down");
    const Vec2 aim = Camera::main().worldToScreen(tin.position()).value();
    // A drag that ends where it began is a tap, held for 0.1 seconds.
    driver.drag(aim, aim, 0.1f);
    driver.wait(3);
    EXPECT_NE(find("Score").get<Text>().text, "0 of 18 down");
}

TEST_F(Yard, TheSwitchesWork) {
    const Object garage = visit("Garage");
    const Vec2 lever = driver.control("Gear lever").get<TouchArea>().reachablePoint().value();
    driver.drag(lever, lever + Vec2{screen().height * 0.14f, 0});
    EXPECT_EQ(game().Gera, 2);
    press("Tyres off");
    EXPECT_FALSE(garage.findDescendant("Spare").shown());

    visit("Clay studio");
    // The gear set in the garage is shared game state, and must be back at 0 by the time another
    // exhibit is on.
    EXPECT_EQ(game().Gera, 0);
    const Clay_Shader& clay = Camera::main().self().get<Clay_Shader>();
    press("Surface");
    EXPECT_EQ(clay.Background, 1);
    press("Clay on/off");
    EXPECT_FALSE(clay.enabled());

    visit("Control room");
    EXPECT_EQ(screen().targetFrameRate, 60);
    press("Shadows");
    EXPECT_EQ(find("Sun").get<Light>().shadows, platform::Shadows::None);
    press("Lock pointer");
    EXPECT_TRUE(screen().cursorLocked);
    press("Free the pointer");
    EXPECT_FALSE(screen().cursorLocked);
    press("Fade out");
    driver.waitUntil([] { return title() == "Seafront"; }, "the yard to start afresh");
    EXPECT_EQ(screen().targetFrameRate, 30);
}

TEST_F(Yard, LeavingInMidShowGivesTheLevelBack) {
    visit("Dog show");
    // Proves that the show really had changed the level; otherwise the last check would hold
    // without anything being given back.
    EXPECT_NE(game().i_CurrentLevel, Level);
    press("BtnMenu");
    EXPECT_EQ(scene::current(), MainMenuScene);
    EXPECT_EQ(game().i_CurrentLevel, Level);
}

}  // namespace
}  // namespace roadshow
