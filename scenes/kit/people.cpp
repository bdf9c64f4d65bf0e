/*
 * Builds low-polygon people and poses them. An appearance is turned into a likeness by seeded
 * dice, and the likeness into four cached limb meshes. A posture, computed from a stance and a
 * phase, then places those limbs in one of two ways: addPerson hangs them on a tree of objects
 * that clips pose anew as they play, and bystander bakes them into a single mesh. Both must use
 * the same joints and the same order of rotations, or a still figure would differ from a moving
 * one.
 */
#include "scenes/kit/people.h"

#include "platform/animation/clips.h"

namespace roadshow {
namespace {

using namespace palette;

// A straight leg just reaches the ground: 0.42 of thigh, 0.39 to the middle of the shoe and half
// the shoe's height of 0.1 make 0.86. Change one of these and the feet sink or float.
constexpr float HipHeight = 0.86f;
constexpr float ThighLength = 0.42f;
constexpr Vec3 Shoulder{0.265f, 0.48f, 0};
constexpr Vec3 Hip{0.1f, 0, 0};
constexpr std::array Trousers{Navy, Charcoal, rgb(0x4a6fa5), rgb(0x8a7350), rgb(0x5b6b4a)};
// Indexed by side, 0 for the left, which is negative x.
constexpr std::array Sides{-1.0f, 1.0f};

/// Each hangs from its joint at the origin.
struct Limbs {
    MeshRef trunk, arm, thigh, shin;
};

/// Angles in degrees, the left limb first; a negative pitch swings a limb forwards.
struct Posture {
    // Height of the hips above the figure's origin; the whole body hangs from it.
    float hips = HipHeight;
    float lean = 0;
    std::array<Vec3, 2> arms{Vec3{0, 0, -5}, Vec3{0, 0, 5}};
    std::array<float, 2> thighs{};
    std::array<float, 2> knees{};
};

struct Movement {
    Stance stance;
    const char* clip;
    // Length of one repeat. Clip time is divided by it to get the phase, so a smaller number means
    // quicker steps.
    float seconds;
};

constexpr Movement Movements[] = {
    {Stance::Idle, "idle", 3},      {Stance::Walk, "walk", 1}, {Stance::Run, "run", 0.6f},
    {Stance::Wave, "wave", 0.8f},   {Stance::Sit, "sit", 3},   {Stance::Cheer, "cheer", 0.7f},
    {Stance::Carry, "carry", 0.9f},
};

void addHead(MeshBuilder& mesh, const Likeness& who) {
    // The origin moves to the top of the neck, where the trunk's lathe ends, and the trunk's
    // flattening is dropped. Whatever belongs to the trunk must therefore be added before the
    // head.
    mesh.at({0, 0.58f, 0}).color(who.skin);
    mesh.lathe({}, AxisY, {{0.06f, -0.03f}, {0.155f, 0.07f}, {0.175f, 0.24f}}, 6);
    for (float side : Sides) mesh.color(Black).panel({side * 0.052f, 0.18f, 0.153f}, AxisZ, {0.034f, 0.05f});
    mesh.color(who.skin.mixed(Red, 0.4f).shaded(0.7f));
    mesh.triangle({-0.045f, 0.11f, 0.145f}, {0, 0.075f, 0.141f}, {0.045f, 0.11f, 0.145f});

    const float hairEnd = who.longHair ? -0.08f : 0.08f;
    mesh.color(who.hair).cone({0, hairEnd, -0.09f}, {0, 0.25f, -0.04f}, 0.14f, 0.18f, 6);
    if (who.outfit == Outfit::Farmer) {
        mesh.color(Straw).lathe({0, 0.24f, 0}, AxisY, {{0.36f, 0}, {0.19f, 0.06f}, {0.14f, 0.18f}}, 7);
    } else {
        // The colour set here carries on to the crown below: with a cap the crown is the cap's,
        // without one it stays the colour of the hair.
        if (who.cap) mesh.color(*who.cap).box({0, 0.25f, 0.19f}, {0.22f, 0.025f, 0.16f});
        mesh.lathe({0, 0.235f, -0.015f}, AxisY, {{0.205f, 0}, {0.16f, 0.1f}, {0, 0.15f}}, 6);
    }
}

Limbs limbsOf(const Appearance& appearance) {
    // The key must hold whatever the meshes depend on, so a new field of Appearance that alters
    // them has to join it. An absent shirt is keyed as Clear.
    return cached(keyOf(appearance.look, appearance.outfit, appearance.shirt.value_or(colors::Clear)), [&] {
        const Likeness who = likenessOf(appearance);

        MeshBuilder trunk, arm, thigh, shin;
        trunk.at({}, {}, {1, 1, 0.66f}).color(who.shirt);
        trunk.lathe({}, AxisY, {{0.2f, 0.08f}, {0.255f, 0.49f}, {0.1f, 0.58f}}, 6);
        if (who.outfit == Outfit::Worker)
            trunk.color(White, 0.6f).cone({0, 0.27f, 0}, {0, 0.34f, 0}, 0.235f, 0.245f, 6);
        trunk.color(who.skirt ? who.shirt : who.trousers);
        // A skirt is part of the trunk, so it does not swing with the thighs; it flares to 0.35 at
        // its hem to leave them room.
        trunk.cone({0, who.skirt ? -0.3f : -0.07f, 0}, {0, 0.1f, 0}, who.skirt ? 0.35f : 0.225f, 0.208f, 6);
        if (who.outfit == Outfit::Farmer) trunk.box({0, 0.24f, 0}, {0.22f, 0.34f, 0.44f});
        addHead(trunk, who);

        arm.color(who.shirt.shaded(0.92f)).cone({0, 0.03f, 0}, {0, -who.sleeve, 0}, 0.085f, 0.072f, 4);
        arm.color(who.skin).cone({0, -who.sleeve, 0}, {0, -0.58f, 0}, 0.055f, 0.06f, 4);
        thigh.color(who.skirt ? who.skin : who.trousers)
            .cone({0, 0.02f, 0}, {0, -ThighLength - 0.03f, 0}, 0.115f, 0.09f, 5);
        shin.color(who.bareLegs ? who.skin : who.trousers)
            .cone({0, 0.02f, 0}, {0, -0.37f, 0}, 0.085f, 0.062f, 5);
        shin.color(who.shoes);
        shin.taperedBox({0, -0.39f, 0.05f}, {0.13f, 0.1f, 0.28f}, {0.9f, 0.5f}, {0, -0.06f});
        return Limbs{trunk.build(), arm.build(), thigh.build(), shin.build()};
    });
}

// One moment of a gait. For a walk at a quarter of its phase (swing 28, lean 2) the right thigh is
// at -30, the left at 26, both knees at 5.6, and the left arm swings forwards at -28 against the
// right leg. The hips sink by 0.042, as spread legs reach less far down.
Posture stride(float angle, float swing, float lean) {
    Posture posture{.hips = HipHeight - swing * 0.0015f * std::abs(std::sin(angle)), .lean = lean};
    for (int side : {0, 1}) {
        const float step = std::sin(angle) * Sides[side];
        // The thighs hang from the leaning trunk, so the lean is taken off again to keep the
        // stride even about the vertical.
        posture.thighs[side] = -swing * step - lean;
        // The cosine is positive while this leg travels forwards, so the knee bends most, by 1.6
        // times the swing, as the foot passes under the body.
        posture.knees[side] = swing * (0.2f + 1.4f * std::max(0.0f, std::cos(angle) * Sides[side]));
        posture.arms[side].x = swing * step;
    }
    return posture;
}

/// `phase` goes from 0 to 1 over one repeat of the movement.
Posture postureOf(Stance stance, float phase) {
    const float angle = 2 * Pi * phase, sway = std::sin(angle);
    switch (stance) {
        case Stance::Walk: return stride(angle, 28, 2);
        case Stance::Run: return stride(angle, 50, 12);
        case Stance::Wave: return {.arms = {Vec3{0, 0, -6}, Vec3{0, 0, 145 + 22 * sway}}};
        // Thighs at -85 point almost straight ahead, and knees of 75 leave the shins at -10,
        // nearly upright. The phase is not used, so a seated figure keeps still.
        case Stance::Sit: return {0.1f, 0, {Vec3{-35, 0, 4}, Vec3{-35, 0, -4}}, {-85, -85}, {75, 75}};
        case Stance::Cheer:
            // Only the positive half of the sine lifts the hips: a hop of up to 0.12 m, then half
            // a repeat on the ground.
            return {.hips = HipHeight + 0.12f * std::max(0.0f, sway),
                    .arms = {Vec3{0, 0, -145 - 15 * sway}, Vec3{0, 0, 145 + 15 * sway}}};
        case Stance::Carry: {
            Posture posture = stride(angle, 24, -3);
            posture.arms = {Vec3{-62, 0, -6}, Vec3{-62, 0, 6}};
            return posture;
        }
        case Stance::Idle: break;
    }
    return {.hips = HipHeight + 0.006f * sway, .arms = {Vec3{3 * sway, 0, -5}, Vec3{-3 * sway, 0, 5}}};
}

Vec3 onSide(Vec3 joint, int side) {
    return {joint.x * Sides[side], joint.y, joint.z};
}

/// The objects of a figure that move.
struct Skeleton {
    Object trunk;
    std::array<Object, 2> arms, thighs, shins;

    // Sets each joint outright rather than adding to it, so postures may follow one another in any
    // order. It is const because the clips call it on their captured copy.
    void take(const Posture& posture) const {
        trunk.setLocalPosition({0, posture.hips, 0}).setLocalEuler({posture.lean, 0, 0});
        for (int side : {0, 1}) {
            arms[side].setLocalEuler(posture.arms[side]);
            thighs[side].setLocalEuler({posture.thighs[side], 0, 0});
            shins[side].setLocalEuler({posture.knees[side], 0, 0});
        }
    }
};

}  // namespace

Likeness likenessOf(const Appearance& appearance) {
    // The dice are thrown in the order in which the figure was first made, so that each look keeps its face.
    const auto look = static_cast<std::uint64_t>(appearance.look);
    Dice dice(look + 101);
    const bool casual = appearance.outfit == Outfit::Casual;
    Likeness who{.outfit = appearance.outfit};
    who.skin = dice.pick(Skins);
    who.trousers = dice.pick(Trousers);
    // No dice are thrown for the shirt, so giving one leaves the rest of the look as it was. A
    // negative look has become a large unsigned number, so the remainder is still a valid index.
    who.shirt = appearance.shirt.value_or(
        appearance.outfit == Outfit::Worker ? Orange : Paints[look * 4 % Paints.size()]);
    // The throw is skipped for other outfits, as is the next one when there is a skirt. Later
    // throws shift with that, so reordering these conditions would change existing faces.
    who.skirt = casual && dice.chance(0.25f);
    who.bareLegs = who.skirt || (casual && dice.chance(0.2f));
    who.sleeve = dice.chance(0.5f) ? 0.44f : 0.2f;
    who.longHair = dice.chance(0.4f);
    who.hair = dice.pick(Hairs);
    if (appearance.outfit == Outfit::Worker) {
        who.cap = Yellow;
    } else if (appearance.outfit == Outfit::Casual && dice.chance(0.25f)) {
        who.cap = dice.pick(Paints);
    }
    who.shoes = dice.chance(0.4f) ? White : Black;
    return who;
}

Object addPerson(Object parent, const Spot& spot, const Appearance& appearance, Stance stance) {
    const Limbs limbs = limbsOf(appearance);
    const Object person = parent.addChild("Person", spot.position).setLocalEuler({0, spot.yaw, 0});
    Skeleton skeleton{addPart(person, "Trunk", limbs.trunk)};
    for (int side : {0, 1}) {
        skeleton.arms[side] = addPart(skeleton.trunk, "Arm", limbs.arm, onSide(Shoulder, side));
        skeleton.thighs[side] = addPart(skeleton.trunk, "Thigh", limbs.thigh, onSide(Hip, side));
        skeleton.shins[side] = addPart(skeleton.thighs[side], "Shin", limbs.shin, {0, -ThighLength, 0});
    }
    for (MeshRenderer* renderer : person.allBelow<MeshRenderer>()) renderer->drawDistance = 110;
    // Poses the figure at once, so that it does not depend on a clip having played.
    skeleton.take(postureOf(stance, 0));

    auto& clips = person.add<Clips>();
    clips.playsWhenShown = true;
    for (const Movement& movement : Movements) {
        // Captures the skeleton and the movement by value, since the clip is called long after
        // this function has returned.
        const auto pose = [=](float time) {
            skeleton.take(postureOf(movement.stance, time / movement.seconds));
        };
        // The clip of the chosen stance goes to the front, as the one to play when shown; the
        // others keep the table's order. For Walk that gives walk, idle, run and so on.
        clips.clips.insert(movement.stance == stance ? clips.clips.begin() : clips.clips.end(),
                           {movement.clip, movement.seconds, true, pose});
    }
    return person;
}

Model bystander(const Appearance& appearance, Stance stance) {
    const Limbs limbs = limbsOf(appearance);
    // limbsOf is cached, so equal appearances give the same trunk mesh and its address can stand
    // for the appearance in the key.
    return cached(keyOf(reinterpret_cast<std::uintptr_t>(limbs.trunk.get()), stance), [&] {
        // At phase 0 a walker's legs would be side by side; at 0.2 the sine is 0.95, so the figure
        // is caught in mid stride.
        const Posture posture = postureOf(stance, 0.2f);
        MeshBuilder body;
        body.append(limbs.trunk);
        for (int side : {0, 1}) {
            const Vec3 hip = onSide(Hip, side), thigh{posture.thighs[side], 0, 0};
            body.at(onSide(Shoulder, side), posture.arms[side]).append(limbs.arm);
            body.at(hip, thigh).append(limbs.thigh);
            // There is no parent object to carry the shin, so its place and angle are worked out
            // here. Seated, a thigh at -85 puts the knee 0.42 ahead of the hip and 0.04 below it.
            // Adding the pitches (-85 + 75 = -10) is enough because both turn about x.
            body.at(hip - platform::fromEuler(thigh) * AxisY * ThighLength,
                    thigh + AxisX * posture.knees[side]);
            body.append(limbs.shin);
        }
        // The lean and the height of the hips come last, over the finished body, just as the trunk
        // carries its children in a Skeleton.
        return Model{
            MeshBuilder().at({0, posture.hips, 0}, {posture.lean, 0, 0}).append(body.build()).build()};
    });
}

void addSpectator(MeshBuilder& crowd, Vec3 seat, Dice& dice) {
    const float height = dice.real(0.55f, 0.8f);
    crowd.color(dice.pick(Paints)).block(seat, {0.52f, height, 0.3f});
    crowd.color(dice.pick(Skins)).block(seat + AxisY * height, {0.28f, 0.3f, 0.28f});
    // The hair lies at 0.15, just clear of the front of the head at 0.14, so that the two faces do
    // not flicker.
    crowd.color(dice.pick(Hairs)).panel(seat + Vec3{0, height + 0.27f, 0.15f}, AxisZ, {0.3f, 0.1f});
}

}  // namespace roadshow
