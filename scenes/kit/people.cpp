#include "scenes/kit/people.h"

#include "platform/animation/clips.h"

namespace roadshow {
namespace {

using namespace palette;

constexpr float HipHeight = 0.86f;
constexpr float ThighLength = 0.42f;
constexpr Vec3 Shoulder{0.28f, 0.5f, 0};
constexpr Vec3 Hip{0.11f, 0, 0};
constexpr std::array Trousers{Navy, Charcoal, rgb(0x4a6fa5), rgb(0x8a7350), rgb(0x5b6b4a)};
constexpr std::array Sides{-1.0f, 1.0f};

/// Each hangs from its joint at the origin.
struct Limbs {
    MeshRef trunk, arm, thigh, shin;
};

/// Angles in degrees, the left limb first; a negative pitch swings a limb forwards.
struct Posture {
    float hips = HipHeight;
    float lean = 0;
    std::array<Vec3, 2> arms{Vec3{0, 0, -5}, Vec3{0, 0, 5}};
    std::array<float, 2> thighs{};
    std::array<float, 2> knees{};
};

struct Movement {
    Stance stance;
    const char* clip;
    float seconds;
};

constexpr Movement Movements[] = {
    {Stance::Idle, "idle", 3},    {Stance::Walk, "walk", 1}, {Stance::Run, "run", 0.6f},
    {Stance::Wave, "wave", 0.8f}, {Stance::Sit, "sit", 3},   {Stance::Cheer, "cheer", 0.7f},
};

void addHead(MeshBuilder& mesh, Outfit outfit, Color skin, Dice& dice) {
    mesh.color(skin).taperedBox({0, 0.74f, 0}, {0.26f, 0.32f, 0.26f}, {1.15f, 1.12f});
    mesh.color(Black);
    for (float side : Sides) mesh.panel({side * 0.065f, 0.77f, 0.146f}, AxisZ, {0.04f, 0.055f});
    mesh.color(skin.mixed(Red, 0.4f).shaded(0.75f)).panel({0, 0.665f, 0.14f}, AxisZ, {0.09f, 0.022f});

    const float hairLength = dice.chance(0.4f) ? 0.4f : 0.2f;
    mesh.color(dice.pick(Hairs)).box({0, 0.88f - hairLength / 2, -0.085f}, {0.32f, hairLength, 0.16f});
    if (outfit == Outfit::Farmer) {
        mesh.color(Straw).lathe({0, 0.86f, 0}, AxisY, {{0.36f, 0}, {0.19f, 0.06f}, {0.15f, 0.18f}}, 7);
    } else if (outfit == Outfit::Worker) {
        mesh.color(Yellow).lathe({0, 0.85f, 0.01f}, AxisY, {{0.25f, 0}, {0.2f, 0.1f}, {0.1f, 0.18f}}, 7);
    } else {
        if (dice.chance(0.25f)) mesh.color(dice.pick(Paints)).box({0, 0.86f, 0.2f}, {0.26f, 0.03f, 0.16f});
        mesh.taperedBox({0, 0.905f, -0.005f}, {0.33f, 0.11f, 0.33f}, {0.8f, 0.8f});
    }
}

Limbs limbsOf(const Appearance& who) {
    return cached(keyOf(who.look, who.outfit, who.shirt.value_or(colors::Clear)), [&] {
        Dice dice(static_cast<std::uint64_t>(who.look) + 101);
        const bool casual = who.outfit == Outfit::Casual;
        const Color skin = dice.pick(Skins), trousers = dice.pick(Trousers);
        const Color shirt = who.shirt.value_or(who.outfit == Outfit::Worker ? Orange : dice.pick(Paints));
        const bool skirt = casual && dice.chance(0.25f), bareLegs = skirt || (casual && dice.chance(0.2f));
        const float sleeve = dice.chance(0.5f) ? 0.48f : 0.24f;

        MeshBuilder trunk, arm, thigh, shin;
        trunk.color(shirt).taperedBox({0, 0.33f, 0}, {0.38f, 0.5f, 0.24f}, {1.2f, 1.05f});
        if (skirt) trunk.taperedBox({0, -0.08f, 0}, {0.52f, 0.36f, 0.4f}, {0.72f, 0.6f});
        if (!skirt) trunk.color(trousers).box({0, 0.02f, 0}, {0.39f, 0.16f, 0.24f});
        if (who.outfit == Outfit::Worker) trunk.color(White, 0.6f).box({0, 0.3f, 0}, {0.43f, 0.07f, 0.26f});
        if (who.outfit == Outfit::Farmer) trunk.box({0, 0.26f, 0}, {0.26f, 0.36f, 0.27f});
        addHead(trunk, who.outfit, skin, dice);

        arm.color(shirt.shaded(0.92f)).box({0, 0.06f - sleeve / 2, 0}, {0.13f, sleeve, 0.15f});
        arm.color(skin).box({0, -0.36f, 0}, {0.1f, 0.42f, 0.11f});
        thigh.color(skirt ? skin : trousers)
            .box({0, -ThighLength / 2, 0}, {0.17f, ThighLength + 0.04f, 0.19f});
        shin.color(bareLegs ? skin : trousers).box({0, -0.17f, 0}, {0.14f, 0.38f, 0.16f});
        shin.color(dice.chance(0.4f) ? White : Black).box({0, -0.39f, 0.04f}, {0.16f, 0.1f, 0.28f});
        return Limbs{trunk.build(), arm.build(), thigh.build(), shin.build()};
    });
}

Posture stride(float angle, float swing, float lean) {
    Posture posture{.hips = HipHeight - swing * 0.0015f * std::abs(std::sin(angle)), .lean = lean};
    for (int side : {0, 1}) {
        const float step = std::sin(angle) * Sides[side];
        posture.thighs[side] = -swing * step - lean;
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
        case Stance::Sit: return {0.1f, 0, {Vec3{-35, 0, 4}, Vec3{-35, 0, -4}}, {-85, -85}, {75, 75}};
        case Stance::Cheer:
            return {.hips = HipHeight + 0.12f * std::max(0.0f, sway),
                    .arms = {Vec3{0, 0, -145 - 15 * sway}, Vec3{0, 0, 145 + 15 * sway}}};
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

Object addPerson(Object parent, const Spot& spot, const Appearance& appearance, Stance stance) {
    const Limbs limbs = limbsOf(appearance);
    const Object person = parent.addChild("Person", spot.position).setLocalEuler({0, spot.yaw, 0});
    Skeleton skeleton{addPart(person, "Trunk", limbs.trunk)};
    for (int side : {0, 1}) {
        skeleton.arms[side] = addPart(skeleton.trunk, "Arm", limbs.arm, onSide(Shoulder, side));
        skeleton.thighs[side] = addPart(skeleton.trunk, "Thigh", limbs.thigh, onSide(Hip, side));
        skeleton.shins[side] = addPart(skeleton.thighs[side], "Shin", limbs.shin, {0, -ThighLength, 0});
    }
    for (MeshRenderer* renderer : person.allBelow<MeshRenderer>()) renderer->drawDistance = 130;
    skeleton.take(postureOf(stance, 0));

    auto& clips = person.add<Clips>();
    clips.playsWhenShown = true;
    for (const Movement& movement : Movements) {
        const auto pose = [=](float time) {
            skeleton.take(postureOf(movement.stance, time / movement.seconds));
        };
        clips.clips.insert(movement.stance == stance ? clips.clips.begin() : clips.clips.end(),
                           {movement.clip, movement.seconds, true, pose});
    }
    return person;
}

Model bystander(const Appearance& appearance, Stance stance) {
    const Limbs limbs = limbsOf(appearance);
    return cached(keyOf(limbs.trunk.get(), stance), [&] {
        const Posture posture = postureOf(stance, 0.2f);
        MeshBuilder body;
        body.append(limbs.trunk);
        for (int side : {0, 1}) {
            const Vec3 hip = onSide(Hip, side), thigh{posture.thighs[side], 0, 0};
            body.at(onSide(Shoulder, side), posture.arms[side]).append(limbs.arm);
            body.at(hip, thigh).append(limbs.thigh);
            body.at(hip - fromEuler(thigh) * AxisY * ThighLength, thigh + AxisX * posture.knees[side]);
            body.append(limbs.shin);
        }
        return Model{
            MeshBuilder().at({0, posture.hips, 0}, {posture.lean, 0, 0}).append(body.build()).build()};
    });
}

void addSpectator(MeshBuilder& crowd, Vec3 seat, Dice& dice) {
    const float height = dice.real(0.55f, 0.8f);
    crowd.color(dice.pick(Paints)).block(seat, {0.52f, height, 0.3f});
    crowd.color(dice.pick(Skins)).block(seat + AxisY * height, {0.28f, 0.3f, 0.28f});
    crowd.color(dice.pick(Hairs)).panel(seat + Vec3{0, height + 0.27f, 0.15f}, AxisZ, {0.3f, 0.1f});
}

}  // namespace roadshow
