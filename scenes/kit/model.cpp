/*
 * Puts finished models into a scene and works out the boxes that go with them. `put` adds the mesh
 * as scenery first, then hangs colliders, sight blockers, lettering and night light on the object
 * it gets back. One `Nightfall` service owns the window and lamp materials that those models
 * share, and recolours them when the sky's darkness changes. The bounds helpers read only a mesh's
 * vertices, so they need no scene.
 */
#include "scenes/kit/model.h"

#include "platform/animation/clips.h"
#include "platform/physics/collider.h"
#include "platform/physics/sight.h"
#include "platform/render/sky.h"
#include "platform/ui/text.h"

namespace roadshow {

using platform::aboutAxis;
using platform::makeMaterial;
using platform::sky;
using platform::Vertex;

namespace {

/// Lights the windows and the lamps as the sky darkens.
class Nightfall final : public platform::System {
public:
    const MaterialRef windows = makeMaterial({.color = palette::Glass});
    const MaterialRef lampLight =
        makeMaterial({.blend = platform::Blend::Additive, .lit = false, .twoSided = true});

    // A new lamp takes the present state here, because `onFrameEnd` touches lamps only when the
    // darkness changes.
    void addLamp(MeshRenderer& light) {
        light.setEnabled(darkness_ > Dusk);
        lamps_.emplace_back(light);
    }

private:
    static constexpr float Dusk = 0.2f;

    void onSceneUnloaded() override {
        std::erase_if(lamps_, [](const auto& lamp) { return !lamp; });
    }

    void onFrameEnd() override {
        if (sky()->darkness == darkness_) return;
        darkness_ = sky()->darkness;
        // The windows are fully warm once the darkness reaches 0.4 (0.4 * 2.5 = 1).
        windows->color = palette::Glass.mixed(rgb(0xe0bc70), clamp01(darkness_ * 2.5f));
        lampLight->color = colors::White.shaded(darkness_);
        for (const auto& lamp : lamps_)
            if (lamp) lamp->setEnabled(darkness_ > Dusk);
    }

    std::vector<Ref<MeshRenderer>> lamps_;
    float darkness_ = 0;
};

}  // namespace

Object put(Object parent, const Model& model, const Spot& spot, float scale) {
    const Object object = addScenery(parent, model.mesh, spot,
                                     {.solid = model.solid,
                                      .scale = scale,
                                      .drawDistance = model.drawDistance,
                                      .castsShadow = model.castsShadow});
    auto& night = service<Nightfall>();
    // The window material must land at index `LitWindowSlot`, so this counts on the renderer
    // holding exactly one material by now.
    if (model.mesh->slots.size() > LitWindowSlot)
        object.get<MeshRenderer>().materials.push_back(night.windows);
    for (const Bounds& box : model.boxes) object.add<BoxCollider>(box.size, box.centre);
    if (model.hull) object.add<platform::MeshCollider>(model.hull);
    for (const Bounds& box : model.screens) object.add<platform::SightBlocker>(box.size, box.centre);
    for (const Lettering& lettering : model.lettering) addLettering(object, lettering);
    if (model.nightLight) {
        const SceneryOptions glow{.drawDistance = 130, .castsShadow = false, .material = night.lampLight};
        night.addLamp(addScenery(object, model.nightLight, {}, glow).get<MeshRenderer>());
    }
    return object;
}

namespace {

/// The box around some points; an empty one if there are none.
class Around {
public:
    void include(Vec3 point) {
        low_ = glm::min(low_, point);
        high_ = glm::max(high_, point);
    }
    bool empty() const { return low_.x > high_.x; }
    Bounds bounds() const { return {(low_ + high_) * 0.5f, high_ - low_}; }

private:
    // Starts inside out, so that the first point sets both corners and `empty` can tell that none
    // came.
    Vec3 low_{std::numeric_limits<float>::max()}, high_{std::numeric_limits<float>::lowest()};
};

}  // namespace

Bounds boundsAbove(const Mesh& mesh, float height) {
    Around crown;
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.position.y >= height) crown.include(vertex.position);
    if (crown.empty()) return {};
    // It reaches down to the height, so that nothing can slip between it and what holds it up.
    Bounds bounds = crown.bounds();
    // With a height of 2 and crown vertices from y 3 to 7, the box grows to span 2 to 7: centre
    // 4.5, size 5.
    const float top = bounds.centre.y + bounds.size.y / 2;
    bounds.centre.y = (top + height) / 2;
    bounds.size.y = top - height;
    return bounds;
}

std::vector<Bounds> overhangs(const Mesh& mesh, const Bounds& solid) {
    // Less than this beyond a wall is its trim: window frames, doors, signs.
    constexpr float Trim = 0.3f, Thinnest = 0.2f;
    const Vec3 half = solid.size * 0.5f;
    struct Side {
        int axis{};
        float sign{};
        Around beyond;
    };
    std::array<Side, 4> sides{{{0, -1, {}}, {0, 1, {}}, {2, -1, {}}, {2, 1, {}}}};
    for (Side& side : sides) {
        const float face = solid.centre[side.axis] + side.sign * half[side.axis];
        for (const Vertex& vertex : mesh.vertices) {
            const Vec3 point = vertex.position;
            // The sign makes outward distances positive on either side: with a face at x = -2 and
            // sign -1, a point at -2.5 gives 0.5 and counts. A point beyond a corner counts for
            // both sides.
            if (point.y < solid.centre.y - half.y || side.sign * (point[side.axis] - face) < Trim) continue;
            // It reaches back to the wall, so that nothing can stand between the two.
            Vec3 foot = point;
            foot[side.axis] = face;
            side.beyond.include(point);
            side.beyond.include(foot);
        }
    }
    std::vector<Bounds> boxes;
    for (const Side& side : sides) {
        if (side.beyond.empty()) continue;
        Bounds box = side.beyond.bounds();
        // A flat awning would give a box without height, so each dimension is at least `Thinnest`.
        box.size = glm::max(box.size, Vec3{Thinnest});
        boxes.push_back(box);
    }
    return boxes;
}

void putRow(Object parent, const Model& model, Vec3 from, Vec3 to, float spacing) {
    // The row is shared out evenly and each copy stands in the middle of its share: 11 long at
    // spacing 4 rounds 2.75 to 3 copies, at 1.83, 5.5 and 9.17.
    const int count = std::max(1, static_cast<int>(std::round(glm::distance(from, to) / spacing)));
    for (int i = 0; i < count; ++i)
        put(parent, model, {glm::mix(from, to, (i + 0.5f) / count), yawOf(to - from) - 90});
}

Model ghost(Model model) {
    model.solid = Solid::No;
    model.boxes.clear();
    model.hull = nullptr;
    return model;
}

MeshRef poolOfLight(Vec3 centre, float radius) {
    constexpr int Sides = 10;
    centre.y += 0.16f;  // Clear of road paint and pavements.
    MeshBuilder fan;
    fan.color(rgb(0xa88c4c));
    for (int i = 0; i < Sides; ++i)
        fan.triangle(centre, centre + heading(360.0f * i / Sides) * radius,
                     centre + heading(360.0f * (i + 1) / Sides) * radius);
    Mesh mesh = *fan.build();
    // Black adds nothing in the additive lamp material, so the glow fades out at the rim. The
    // centre is found by exact comparison, which holds because the builder's frame was never
    // changed.
    for (Vertex& vertex : mesh.vertices)
        if (vertex.position != centre) vertex.color = colors::Black;
    return std::make_shared<const Mesh>(std::move(mesh));
}

Object addLettering(Object parent, const Lettering& lettering) {
    const Object object = parent.addChild("Lettering", lettering.spot.position);
    object.setLocalEuler({0, lettering.spot.yaw + 180, 0});
    auto& text = object.add<Text>();
    text.text = lettering.text;
    text.color = lettering.color;
    // The extent is measured after the text is set, and the smaller ratio wins: room of 2 by 0.5
    // for words 4 by 0.5 gives 0.5 and 1, so the size halves. The floor keeps empty text from
    // dividing by zero.
    const Vec2 fit = lettering.room / glm::max(text.extent(), Vec2{0.01f});
    text.size *= std::min(fit.x, fit.y);
    return object;
}

// From {10, 0, 5} with yaw 180, an offset of {1, 0, 2} turns into {-1, 0, -2} and gives {9, 0, 3}.
Spot beside(const Spot& spot, Vec3 offset, float turn) {
    return {spot.position + aboutAxis(AxisY, spot.yaw) * offset, spot.yaw + turn};
}

Object keepSpinning(Object object, Vec3 axis, float secondsPerTurn) {
    auto& clips = object.add<Clips>();
    clips.playsWhenShown = true;
    // `rest` is the rotation at the time of this call, so pose the object first. Each frame is
    // worked out from it afresh, so no error builds up, and the last angle, 360, meets the first
    // without a jump.
    clips.clips.push_back({"spin", secondsPerTurn, true, [=, rest = object.localRotation()](float time) {
                               object.setLocalRotation(rest * aboutAxis(axis, 360 * time / secondsPerTurn));
                           }});
    return object;
}

}  // namespace roadshow
