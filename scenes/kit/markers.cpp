/*
 * Makes the glowing signs of the game: zones, beacons, arrows, coins and rings. Most shapes are
 * built once for each colour through `cached` and shared, then placed by addShining, which turns
 * shadows off. Stop zones and bays differ only in the outline that they hand to zone, which draws
 * floor, border and curtain and hangs a pointer above. Whatever animates moves or fades an inner
 * object or a material of its own, so neither the shared meshes nor the place chosen by the caller
 * is touched.
 */
#include "scenes/kit/markers.h"

#include "platform/animation/clips.h"
#include "platform/render/camera.h"
#include "scenery/spinners.h"
#include "scenes/kit/model.h"

namespace roadshow::markers {

using platform::Vertex;

namespace {

constexpr float Lift = 0.14f;  ///< Clears road paint and pavements.

/// Thins a column of light as the camera comes up to it. Seen from afar it shows the way; within a few metres
/// it would hang in front of the vehicle as a coloured veil over a quarter of the screen.
class ThinsNearTheEye final : public Component {
public:
    explicit ThinsNearTheEye(MaterialRef material) : material_(std::move(material)) {}

private:
    static constexpr float Gone = 3, Full = 16;  ///< Metres across the ground from the camera.

    void onAfterFrame() override {
        if (Camera::all().empty()) return;
        const Vec3 eye = Camera::main().self().position(), foot = self().position();
        // Height is left out, as the column is 60 m tall and the camera may be level with any part
        // of it.
        const float across = glm::length(Vec2{eye.x - foot.x, eye.z - foot.z});
        // Gone at 3 m and full from 16 m: at 9.5 m the alpha is 6.5 / 13 = 0.5. It multiplies
        // nothing here but replaces the material's alpha, so the column's own strength has to be
        // in its vertex colours.
        material_->color.a = std::clamp((across - Gone) / (Full - Gone), 0.0f, 1.0f);
    }

    MaterialRef material_;
};

Object addShining(Object parent, std::string name, MeshRef mesh, const Spot& spot,
                  MaterialRef material = {}) {
    const Object part = addPart(parent, std::move(name), std::move(mesh), spot.position, std::move(material));
    part.get<MeshRenderer>().castsShadow = false;
    return part.setLocalEuler({0, spot.yaw, 0});
}

/// A wall of light along a closed line, fading upwards.
MeshRef curtain(const MeshBuilder::Section& line, float height, Color color) {
    MeshBuilder::Section top = line;
    for (Vec3& point : top) point.y += height;
    // A built mesh is const, so a copy is taken to repaint.
    Mesh mesh = *MeshBuilder().color(color).loft({line, top}, false).build();
    // Only the upper row is made clear, and blending between the rows gives the fade. Half the
    // height tells the rows apart as long as the line lies near y = 0: for a curtain of 1.8 m they
    // are at 0.14 and 1.94, either side of 0.9.
    for (Vertex& vertex : mesh.vertices)
        if (vertex.position.y > height / 2) vertex.color.a = 0;
    return std::make_shared<const Mesh>(std::move(mesh));
}

MeshBuilder::Section roundLine(float radius, int sides) {
    MeshBuilder::Section line;
    for (int i = 0; i < sides; ++i) line.push_back(heading(360.0f * i / sides) * radius + AxisY * Lift);
    return line;
}

Object zone(Object parent, const Spot& spot, const MeshBuilder::Section& rim, Color color) {
    constexpr float Border = 0.5f;
    // Moves a corner half a metre straight towards the middle, so the rim must surround the origin
    // and not touch it. In a bay of 4 by 7 the corner (2, 3.5) moves by about 0.25 and 0.43, which
    // makes the border wider at the ends than along the sides.
    const auto inset = [](Vec3 point) { return point - unit(flat(point)) * Border; };
    MeshBuilder mesh;
    mesh.color(color.withAlpha(0.3f)).polygon(rim).color(color.mixed(colors::White, 0.45f));
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // Raised a centimetre above the floor so that the two do not flicker.
        const Vec3 a = rim[i] + AxisY * 0.01f, b = rim[(i + 1) % rim.size()] + AxisY * 0.01f;
        mesh.quad(a, b, inset(b), inset(a));
    }
    mesh.append(curtain(rim, 1.8f, color.mixed(colors::White, 0.15f).withAlpha(0.7f)));
    const Object marker = addShining(parent, "Marker", mesh.build(), spot, materials::halo());
    pointer(marker, {0, 3.2f, 0}, color);
    return marker;
}

}  // namespace

Object stopZone(Object parent, Vec3 at, float radius, Color color) {
    return zone(parent, {at}, roundLine(radius, 28), color);
}

Object bay(Object parent, const Spot& spot, Vec2 size, Color color) {
    const float x = size.x / 2, z = size.y / 2;
    return zone(parent, spot, {{-x, Lift, -z}, {-x, Lift, z}, {x, Lift, z}, {x, Lift, -z}}, color);
}

Object beacon(Object parent, Vec3 at, Color color) {
    // The colour is the whole key, so whatever else shapes the column must stay constant. The mesh
    // is shared although the material is not.
    const auto column =
        cached(keyOf(color), [&] { return curtain(roundLine(0.9f, 8), 60, color.withAlpha(0.4f)); });
    // Its own material, as each fades by its own distance from the camera.
    const MaterialRef material = makeMaterial(*materials::halo());
    const Object part = addShining(parent, "Beacon", column, {at}, material);
    part.add<ThinsNearTheEye>(material);
    return part;
}

Object pointer(Object parent, Vec3 at, Color color) {
    const auto mesh = cached(keyOf(color), [&] {
        // From the tip at the origin up to the top of the shaft. The four sides face along x and
        // z, which the shading below relies on.
        const MeshBuilder::Outline shape{{0, 0}, {0.95f, 1}, {0.4f, 1}, {0.4f, 1.9f}};
        // Seen from below it would be in its own shade, so it is unlit and its facets are painted on.
        Mesh arrow = *MeshBuilder().lathe({}, AxisY, shape, 4).build();
        for (Vertex& vertex : arrow.vertices) {
            const Vec3 normal = vertex.normal;
            // Upright sides that face along x come out at 0.87 and those along z at 1.05, while
            // the flat top gets 0.95.
            vertex.color = color.shaded(1.05f - 0.18f * std::abs(normal.x) - 0.1f * normal.y);
        }
        return std::make_shared<const Mesh>(std::move(arrow));
    });
    // The holder keeps the caller's place, as the clip overwrites the position and rotation of the
    // model inside it.
    const Object holder = parent.addChild("Pointer", at);
    const Object arrow = addShining(holder, "Model", mesh, {}, materials::unlit());
    auto& clips = holder.add<Clips>();
    clips.playsWhenShown = true;
    clips.clips.push_back({"bob", 1.2f, true, [arrow](float time) {
                               // The cosine starts the lift at 0 and brings it to 0.6 m halfway,
                               // so the tip never sinks below the point. A quarter turn in each
                               // round is enough, as a four-sided arrow then has the same outline
                               // again.
                               arrow.setLocalPosition({0, 0.3f - 0.3f * std::cos(2 * Pi * time / 1.2f), 0});
                               arrow.setLocalEuler({0, 90 * time / 1.2f, 0});
                           }});
    return holder;
}

Object groundArrow(Object parent, const Spot& spot, Color color) {
    const auto chevrons = cached(keyOf(color), [&] {
        MeshBuilder mesh;
        for (int i = 0; i < 3; ++i) {
            const float z = 1.25f * i - 2;
            // The dark edge keeps it legible on grass and sand.
            for (float edge : {0.12f, 0.0f}) {
                // The dark copy is 0.12 larger all round and lies 0.012 lower, so it shows only as
                // a rim.
                const float y = Lift - edge / 10, x = 1.3f + edge, back = z - edge, front = z + 0.7f + edge;
                mesh.color(edge > 0 ? palette::Charcoal.withAlpha(0.6f) : color);
                mesh.quad({0, y, back + 0.9f}, {0, y, front + 0.9f}, {x, y, front}, {x, y, back});
            }
        }
        // Only the half with x from 0 upwards is drawn; the mirror supplies the other, and the two
        // meet along x = 0.
        return mesh.mirrorX().build();
    });
    return addShining(parent, "GroundArrow", chevrons, spot, materials::halo());
}

Object guideArrow(Object parent, Vec3 at, Color color) {
    const auto arrow = cached(keyOf(color), [&] {
        const MeshBuilder::Outline plan{{0, 0.8f},       {0.55f, 0.05f},  {0.22f, 0.05f}, {0.22f, -0.7f},
                                        {-0.22f, -0.7f}, {-0.22f, 0.05f}, {-0.55f, 0.05f}};
        MeshBuilder mesh;
        mesh.color(color, 1).slab(plan, -0.04f, 0.12f);
        // A darker, broader copy beneath the first. Its top is at -0.04, where the coloured slab
        // begins, and the scale leaves y alone so that they still meet.
        return mesh.at({}, {}, {1.2f, 1, 1.12f})
            .color(color.shaded(0.5f), 1)
            .slab(plan, -0.12f, -0.04f)
            .build();
    });
    return addShining(parent, "GuideArrow", arrow, {at}, materials::unlit());
}

MeshRef coinMesh() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(rgb(0xffd83a), 0.9f).cylinder({0, 0, -0.07f}, {0, 0, 0.07f}, 0.6f, 10);
        for (float side : {-1.0f, 1.0f}) {
            // Discs and bars stand 0.01 and 0.02 clear of the coin's faces, and multiplying the
            // normal by the side turns each outwards.
            mesh.color(rgb(0xf59f12), 0.9f).disc({0, 0, side * 0.08f}, AxisZ * side, 0.45f, 10);
            mesh.color(rgb(0xfff0a0), 0.9f).panel({0, 0, side * 0.09f}, AxisZ * side, {0.14f, 0.52f});
        }
        return mesh.build();
    });
}

Object coin(Object parent, Vec3 at, bool spins) {
    const Object holder = parent.addChild("Coin", at);
    const Object model = addPart(holder, "Model", coinMesh(), {}, materials::unlit());
    model.get<MeshRenderer>().drawDistance = 140;
    // The spin goes on the model, so the holder's own rotation stays as the caller sets it.
    if (spins) model.add<StopRotation>();
    return holder;
}

Object ring(Object parent, const Spot& spot, float radius, Color color) {
    // The radius belongs in the key because both the tube and the length of the pieces follow from
    // it.
    const auto hoop = cached(keyOf(radius, color), [&] {
        constexpr int Segments = 16;
        // Long enough for neighbouring pieces to meet at the outside of the hoop; further in they
        // overlap. A radius of 3 gives a tube of 0.27 and a reach of 3.27 * tan(11.25 degrees) =
        // 0.65.
        const float tube = 0.12f + radius * 0.05f, reach = (radius + tube) * std::tan(Pi / Segments);
        MeshBuilder mesh;
        for (int i = 0; i < Segments; ++i) {
            mesh.at({}, {0, 0, 360.0f * i / Segments}).color(i % 4 == 0 ? palette::White : color, 1);
            mesh.cylinder({-reach, radius, 0}, {reach, radius, 0}, tube, 5);
        }
        return mesh.build();
    });
    return addPart(parent, "Ring", hoop, spot.position).setLocalEuler({0, spot.yaw, 0});
}

}  // namespace roadshow::markers
