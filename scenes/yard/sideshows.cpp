/*
 * Builds two exhibits that run on physics: a sorting office, where balls roll down chutes and
 * parcels put themselves in order, and a shooting gallery with tins to knock down. Each build
 * function fills the booth it is given: models go on the stage, the gun and its guard on the lens,
 * and the score among the controls. The dropped balls and the gun's shots come from the same
 * makeBall. The shelf's height and depth are shared by the tins, the gun's range and the score, so
 * they must change together.
 */
#include "combat/weapons.h"
#include "platform/input/touch_area.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenery/tree_utilities.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/yard/exhibits.h"

namespace roadshow::yard {
namespace {

using namespace palette;

constexpr float ShelfHeight = 1.3f, ShelfDepth = 2.4f;
constexpr float ShotMass = 1, ShotSpeed = 25;

Object makeBall(Object ball, float radius, Color color) {
    // The mesh is cached under radius and colour, the two things that shape it, so balls that are
    // alike share one mesh. Anything else that alters the look must join the key.
    addPart(ball, "Model", cached(keyOf(radius, color), [&] {
                return MeshBuilder().color(color).sphere({}, radius).build();
            }));
    ball.add<SphereCollider>(radius);
    ball.add<Body>(ShotMass);
    return ball;
}

/// Lets a short-lived ball go every so often.
class BallDropper final : public Component {
    void onCreate() override { drop(); }
    void onEnable() override { runRoutine(keepDropping()); }

    Routine keepDropping() {
        while (true) {
            co_await seconds(1.5f);
            drop();
        }
    }

    // A ball goes at creation and then every 1.5 seconds, and each lasts 7, so no more than five
    // are about at once. They are children of the dropper, which puts their start at its position.
    void drop() {
        const Object ball = makeBall(self().addChild("Ball"), 0.25f, Paints[dropped_++ % Paints.size()]);
        ball.add<DeleteOverTime>().deleteAfter = 7;
    }

    std::size_t dropped_ = 0;
};

/// Keeps the gun from firing at the screen's buttons. It has to run before the gun does.
class SafetyCatch final : public Component {
    // The gun is looked up on each frame because it is added to the lens after this component.
    void onFrame() override { self().get<ShootFromMouse1>().lockControls = TouchArea::at(input::pointer()); }
};

void addChutes(Object stage) {
    const Object chutes = stage.addChild("Chutes", {-3.2f, 0, 0});
    const auto addChute = [&](Vec3 from, Vec3 to, Color color) {
        MeshBuilder mesh;
        mesh.color(color).beam(from, to, {0.9f, 0.1f});
        for (const float z : {-0.45f, 0.45f})
            mesh.beam(from + Vec3{0, 0.08f, z}, to + Vec3{0, 0.08f, z}, {0.08f, 0.2f});
        addPart(chutes, "Chute", mesh.block(from, {0.1f, 0.9f, 0.9f}).build());
    };
    // The dropper hangs at x -1.5 as the chutes measure it, above the high end of the red chute. A
    // ball leaves that chute at x 0.6, falls about 1.1 to the middle of the blue one, rolls back
    // the other way and drops into the tray.
    addChute({-2, 3.7f, 0}, {0.6f, 3.1f, 0}, Red);
    addChute({2, 2.4f, 0}, {-0.8f, 1.6f, 0}, Blue);
    MeshBuilder tray;
    // The end wall is mirrored before the long sides are added, so only it is doubled.
    tray.color(Green).block({2.3f, 0, 0}, {0.15f, 0.9f, 1.6f}).mirrorX();
    addPart(chutes, "Tray",
            tray.block({0, 0, 0.8f}, {4.6f, 0.9f, 0.1f}).block({0, 0, -0.8f}, {4.6f, 0.2f, 0.1f}).build());
    for (const Vec2 top : {Vec2{-2, 3.7f}, Vec2{2, 2.4f}}) addPost(chutes, {top.x, 0, 0.55f}, top.y, Slate);
    chutes.add<mesher>().XXX = chutes;
    stage.addChild("Dropper", {-4.7f, 4.4f, 0}).add<BallDropper>();
}

void addParcels(Object stage) {
    constexpr const char* Names[] = {"pears", "dates", "limes", "beans", "figs"};
    constexpr float Pitch = 1.1f;
    const Object heap = stage.addChild("Unsorted", {0.7f, 0, -1.5f});
    for (const char* name : Names) {
        // The count is taken before the parcel joins the heap, so the five stand at x 0, 1.1, 2.2,
        // 3.3 and 4.4. Each object bears the word painted on it.
        const Object parcel = addPart(heap, name, MeshBuilder().color(Wood).block({}, Vec3{1}).build(),
                                      AxisX * Pitch * static_cast<float>(heap.children().size()));
        addLettering(parcel, {name, {{0, 0.5f, -0.53f}, Outwards}, {0.9f, 0.45f}, Black});
    }
    auto& sorter = heap.add<SortMyWayQarv>();
    sorter.fromThis = heap;

    // The shelf must carry the name held in the sorter's NameOfParent.
    const Object shelf = stage.addChild(sorter.NameOfParent, {0.7f, 2, 1});
    // Five parcels of width 1 at this pitch span 5.4 about x 2.2, which leaves 0.1 of shelf at
    // either end.
    addScenery(stage, MeshBuilder().color(Slate).block({2 * Pitch, -2, 0}, {5.6f, 2, 1.2f}).build(),
               {shelf.localPosition()});
    addLettering(stage, {"A to Z", {{2.9f, 1.5f, 0.35f}, Outwards}, {3, 0.7f}});
    // Places follow the order of the shelf's children, 1.1 apart. The shelf stands 2 above the
    // heap, so a parcel from there starts near y -2 and rises on the spot; once its y is no longer
    // negative it heads for its place.
    everyFrame(shelf, [shelf] {
        Vec3 place{0};
        for (const Object parcel : shelf.children()) {
            // Up first, so as to clear the shelf's edge.
            const Vec3 at = parcel.localPosition(), goal = at.y < 0 ? Vec3{at.x, 0.01f, at.z} : place;
            parcel.setLocalPosition(platform::approach(at, goal, 3 * time::frame()));
            place.x += Pitch;
        }
    });
}

Objects addTins(Object stage) {
    constexpr Vec3 Tin{0.6f, 0.75f, 0.6f};
    constexpr int Rows = 3;
    addScenery(stage, MeshBuilder().color(Navy).block({}, {10.5f, ShelfHeight, 0.8f}).build(),
               {AxisZ * ShelfDepth}, {.solid = Solid::Box});
    Objects tins;
    for (const auto& [middle, color] : {std::pair{-3.4f, Red}, {0.0f, Blue}, {3.4f, Green}}) {
        MeshBuilder mesh;
        mesh.color(Chrome).cylinder(AxisY * (-Tin.y / 2), AxisY * (Tin.y / 2), 0.29f);
        const MeshRef look = mesh.color(color).cylinder(AxisY * -0.25f, AxisY * 0.25f, 0.31f).build();
        for (int row = 0; row < Rows; ++row) {
            for (int place = 0; place < Rows - row; ++place) {
                // Rows of 3, 2 and 1 are each centred on the middle, so the lowest stands at -0.7,
                // 0 and 0.7 from it and the next at -0.35 and 0.35. With tins 0.6 wide that leaves
                // gaps of 0.1, and the three stacks make 18 tins.
                const float x = middle + 0.7f * (place - (Rows - row - 1) / 2.0f);
                const Object tin =
                    addPart(stage, "Tin", look, {x, ShelfHeight + Tin.y * (row + 0.5f), ShelfDepth});
                tin.add<BoxCollider>(Tin);
                tin.add<Body>(0.3f);
                tins.push_back(tin);
            }
        }
    }
    return tins;
}

void addPopGun(const Booth& booth, Vec3 pivot, float range) {
    addPost(booth.stage, flat(pivot), pivot.y, Slate);
    MeshBuilder mesh;
    mesh.color(Red).cone({0, 0, -0.2f}, {0, 0, 0.8f}, 0.18f, 0.12f).sphere({0, 0, -0.2f}, 0.2f);
    mesh.color(Gold).cylinder({0, 0, 0.7f}, {0, 0, 0.85f}, 0.15f);
    const Object mount = addMount(booth.stage, pivot).setRotation(platform::NoRotation);

    booth.lens.add<SafetyCatch>();
    booth.lens.add<AudioSource>();
    auto& gun = booth.lens.add<ShootFromMouse1>();
    gun.weapon = addPart(mount, "Gun", mesh.build()).setRotation(booth.stage.rotation());
    gun.spawnProjectilePosition = gun.weapon.addChild("Muzzle", AxisZ);
    gun.projectile = Template{[] {
        const Object shot = makeBall(Object::create("Shot"), 0.16f, Orange);
        shot.get<Body>().setFast(true);
        return shot;
    }};
    gun.smokeParticles = effects::smokePuff(0.15f);
    // This is the force that brings a body of ShotMass from rest to ShotSpeed when it acts for a
    // single physics step. It holds only while makeBall gives its bodies that same mass.
    gun.projectileVelocity = ShotMass * ShotSpeed / time::Step;
    gun.projectileLife = 2;
    gun.aimDistance = range;
    gun.shotSound = sounds::shot();
}

}  // namespace

void buildSortingOffice(const Booth& booth) {
    addChutes(booth.stage);
    addParcels(booth.stage);
}

void buildShootingGallery(const Booth& booth) {
    constexpr Vec3 Eye{0, 2.6f, -3};
    booth.lookFrom(Eye, Eye + AxisZ);
    // The eye looks level along z, so the tins are 2.4 + 3 = 5.4 in front of it.
    addPopGun(booth, {0, 1.2f, -0.9f}, ShelfDepth - Eye.z);
    const Objects tins = addTins(booth.stage);
    const Object score = ui::title(booth.controls, "", {3, 0.7f}, 0.6f).setName("Score");
    everyFrame(score, [=] {
        // A tin's position is its centre, which is at least 0.3 above the shelf even when the tin
        // lies on its side there. Only one that has dropped off the shelf counts as down.
        const auto down =
            std::ranges::count_if(tins, [](Object tin) { return tin.localPosition().y < ShelfHeight; });
        score.get<Text>().text = formatted("{} of {} down", down, tins.size());
    });
}

}  // namespace roadshow::yard
