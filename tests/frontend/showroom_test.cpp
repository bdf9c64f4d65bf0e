/*
 * The showroom is entered through the main menu for either family and then walked with its arrows,
 * turned by a finger or sent messages. What is open comes from stored preferences, which the tests
 * write before entering and read back after an unlock. The game state holds the vehicle chosen,
 * and the showroom component exposes the models, cameras and notices that are checked.
 */
#include "frontend/vehicles/showroom.h"

#include "frontend/vehicles/orbit_camera.h"
#include "menu_fixture.h"
#include "platform/render/camera.h"

namespace roadshow {
namespace {

// The reference points into the showroom's scene, so it must not be used after another scene has
// loaded.
carunlocking& enterShowroom(MenuVisit& player, Family family) {
    player.openScreen("menu");
    through::mainMenu(player, family);
    return find(family == Bikes ? "Bike showroom" : "Car showroom").get<carunlocking>();
}

// Counts running components, not objects, so an object with two of them would count twice. A
// result of 0 means that nothing by that name is at work.
long countActive(const char* name, const carunlocking& room) {
    return std::ranges::count_if(room.self().allBelow<Component>(), [=](const Component* part) {
        return part->self().name() == name && part->running();
    });
}

TEST(Showroom, OffersOnlyOpenVehiclesAndExplainsTheRestFromEitherSide) {
    struct Case {
        Family family;
        std::map<std::string, int> stored;
        std::string places;  ///< Open or locked.
    };
    // The cases show that the keys do not all follow one rule. The second place is open with a
    // value of 3 but locked with 1, while the later places open with 1 and stay locked with 2. The
    // second case also stores a car key, which must not open any bike.
    const Case cases[] = {
        {Bikes, {}, "oLLLL"},
        {Bikes, {{"bikeno", 3}, {"bikeno1", 2}, {"bikeno2", 1}, {"carno3", 1}}, "ooLoL"},
        {Cars, {}, "oLLLLLLLL"},
        {Cars, {{"carno", 1}, {"carno1", 1}, {"carno3", 1}}, "oLoLoLLLL"},
    };
    for (const auto& [family, stored, places] : cases) {
        MenuVisit player;
        for (const auto& [key, value] : stored) prefs::setInteger(key, value);
        const carunlocking& room = enterShowroom(player, family);
        const int last = static_cast<int>(places.size()) - 1;

        // The walk goes to the far end and back, so that the places between are entered from both
        // sides. With five places last is 4, and step 6 is place 8 - 6 = 2 on the way back.
        for (int step = 0; step <= 2 * last; ++step) {
            if (step > 0) player.tap(step <= last ? "BtnNext" : "BtnPrevious");
            const int place = step <= last ? step : 2 * last - step;
            const bool open = places[place] == 'o';
            SCOPED_TRACE(formatted("{}, step {}", places, step));
            EXPECT_TRUE(room.Carno[place].active());
            EXPECT_EQ(std::ranges::count_if(room.Carno, &Object::active), 1);
            EXPECT_EQ(std::ranges::count_if(room.cam, &Object::active), 1);
            EXPECT_EQ(player.canTouch("BtnSelect"), open);
            EXPECT_EQ(countActive("Padlock", room), open ? 0 : 1);
            EXPECT_EQ(countActive("Notice", room), open ? 0 : 1);
            EXPECT_EQ(player.canTouch("BtnNext"), place < last);
            EXPECT_EQ(player.canTouch("BtnPrevious"), place > 0);
            // The chosen number is checked only at open places, as a locked vehicle need not be
            // taken over as the choice.
            if (open) {
                EXPECT_EQ(family == Bikes ? game().bikeno : game().carsno, place);
            }
        }
    }
}

TEST(Showroom, TurnsUnderTheFirstFingerOnly) {
    MenuVisit player;
    enterShowroom(player, Bikes);
    const Object camera = Camera::main().self();
    const float distance = glm::length(camera.position());
    player.drag({500, 400}, {700, 400});
    EXPECT_NEAR(camera.yaw(), 60, 0.1);
    // The camera turns about the vehicle, so its distance from the origin must not change.
    EXPECT_NEAR(glm::length(camera.position()), distance, 0.01);

    // This finger stays down, which makes the dragging one the second. The same drag as before
    // must now leave the yaw at 60.
    input::feed::touchDown(99, {400, 400});
    player.step();
    player.drag({500, 400}, {700, 400});
    EXPECT_NEAR(camera.yaw(), 60, 0.1);
}

TEST(Showroom, UnlockOpensTheChosenCarOnceIfItIsTheSecondOrThird) {
    MenuVisit player;
    const Object room = enterShowroom(player, Cars).self();
    // The rows build on one another, as the preferences last through the loop. Cars 0 and 3 change
    // nothing, car 1 raises carno from 1 to 2 and does so only once, and car 2 sets carno1 without
    // touching carno.
    for (const auto& [car, second, third] :
         {std::array{0, 1, 0}, {3, 1, 0}, {1, 2, 0}, {1, 2, 0}, {2, 2, 1}}) {
        game().carsno = car;
        room.send("unlock");
        EXPECT_EQ(prefs::integer("carno"), second) << car;
        EXPECT_EQ(prefs::integer("carno1"), third) << car;
    }
    EXPECT_FALSE(vehicleOpen(Cars, 3));
}

TEST(Showroom, GivesCoinsClosesItsNoticesAndWakesItsCameraWhenTold) {
    MenuVisit player;
    carunlocking& room = enterShowroom(player, Cars);
    constexpr int Most = std::numeric_limits<int>::max();
    // The gift is 300 coins. One below the largest integer it must stop at that limit, because
    // adding the full amount would overflow.
    for (const auto& [before, after] : {std::pair{50, 350}, {Most - 1, Most}}) {
        prefs::setInteger("Dollars", before);
        room.self().send("unlock1");
        EXPECT_EQ(prefs::integer("Dollars"), after);
    }
    for (const auto& [operation, notice] :
         {std::pair{"connection", &room.connect}, {"notmoney", &room.enough}}) {
        *notice = Object::create();
        // Each field has just been given a new object, so the message has to hide the one now in
        // the field.
        room.self().send(operation);
        EXPECT_FALSE(notice->shown()) << operation;
    }
    MoveCam& orbit = room.cam[0].get<MoveCam>();
    // Switched off first, so that its being enabled afterwards is the work of the message.
    orbit.setEnabled(false);
    room.self().send("camtrue");
    EXPECT_TRUE(orbit.enabled());
}

}  // namespace
}  // namespace roadshow
