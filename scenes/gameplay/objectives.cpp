#include "scenes/gameplay/objectives.h"

#include "core/level/outcome_triggers.h"
#include "missions/rings.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/car.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using platform::Message;

Message addWinSwitch(const Stage& stage) {
    const Hud& hud = stage.hud;
    stage.gamePlay.add<controloff>().controls = {hud.forward, hud.backward,    hud.left, hud.right,
                                                 hud.tools,   stage.cameraRig, hud.map};
    return {stage.gamePlay, "off"};
}

Object addFinish(Stage& stage, const Spot& spot, Vec3 size, std::string hint) {
    const Message win = addWinSwitch(stage);
    const Object finish = markGoal(addTrigger(stage.root, "Finish", "", spot, size), std::move(hint));
    for (const char* tag : {"Player", "myCar", "JET", "win"})
        whenTouched(finish, tag, [win] {
            // A wreck may still roll over the line.
            if (game().gameover || game().gamewin || game().time) return;
            win.send();
            if (auto* car = win.target.get<GameController>().position.tryGet<CarController>())
                car->canControl = false;
        });
    return finish;
}

void addClosingShot(const Stage& stage, Object subject, Vec3 eye) {
    constexpr float Clearance = 0.6f;
    const Object stand = stage.root.addChild("ClosingShot");
    keepSubjectLeft(addShot(stand, Vec3{0}, AxisZ, 55), -6);
    showWhile(stage.root, stand.hide(), [] { return game().gamewin; });
    whenShown(stand, [=] {
        const Vec3 focus = subject.toWorld(AxisY * 1.0f);
        Vec3 wanted = subject.position() + platform::aboutAxis(AxisY, subject.yaw()) * eye;
        const float reach = glm::distance(wanted, focus);
        const platform::Ray sight{focus, unit(wanted - focus)};
        if (const auto wall = castRay(sight, reach, {.layers = maskOf(Layer::World), .movables = false}))
            wanted = focus + sight.direction * std::max(wall->distance - Clearance, 2.0f);
        stand.setPosition(wanted);
    });
    everyFrame(stand, [=] {
        stand.setRotation(platform::facing(subject.toWorld(AxisY * 1.0f) - stand.position()));
    });
}

void leadOn(Object gate, const char* tag, Object next, Object chime) {
    next.hide();
    whenTouched(gate, tag, [=] {
        chime.get<AudioSource>().play();
        gate.hide();
        next.show();
    });
}

void addCoinRuns(Object parent, const Curve& road, float from, float to, float every,
                 std::span<const float> offsets) {
    std::vector<Vec3> points;
    std::size_t run = 0;
    for (float distance = from; distance < to; distance += every, ++run)
        for (int coin = 0; coin < 5; ++coin)
            points.push_back(road.point(distance + 8.0f * coin, offsets[run % offsets.size()]));
    addCoins(parent, points);
}

Object addReadout(Stage& stage, std::string name) {
    const Object plate = ui::plate(ui::anchored(stage.hud.readouts, ui::TopLeft), std::move(name),
                                   {1.65f, -3.3f}, {2.9f, 0.7f});
    return ui::label(plate, "", Vec2{0}, {.size = 0.42f});
}

Object addTally(Stage& stage, std::string label, int total, std::function<int()> count) {
    const Object words = addReadout(stage, "Tally");
    everyFrame(words, [=] { words.get<Text>().text = formatted("{} {} / {}", label, count(), total); });
    return words.parent();
}

Objects addRings(Stage& stage, const RingCourse& course, Object then) {
    const Object chime = stage.root.addChild("RingChime");
    chime.add<AudioSource>(sounds::ring());

    Objects sequence;
    for (const Spot& spot : course.rings) {
        const int number = static_cast<int>(sequence.size());
        const Object ring =
            markers::ring(stage.root, spot, course.radius).setTag("point").setShown(number == 0);
        ring.add<BoxCollider>(Vec3{1.8f * course.radius, 1.8f * course.radius, 1}).setTrigger(true);
        ring.add<rings_collect>().sound = chime;
        sequence.push_back(markGoal(ring, course.hint));
        showWhile(stage.place, markers::ring(stage.place, spot, course.radius, palette::Cream),
                  [=] { return game().rings_collected <= number && !ring.active(); });
    }
    sequence.push_back(then.hide());
    for (const Object ring : sequence)
        if (ring != then) ring.get<rings_collect>().arrows = sequence;

    addTally(stage, course.label, static_cast<int>(course.rings.size()),
             [] { return game().rings_collected; });
    return sequence;
}

void putBack(Object vehicle, const Spot& spot) {
    auto& body = vehicle.place(spot).get<Body>();
    body.setVelocity(Vec3{0});
    body.setAngularVelocity(Vec3{0});
}

}  // namespace roadshow
