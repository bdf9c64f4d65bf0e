/*
 * Draws the parts of a building as thin layers in front of a wall, and roofs on top of it, all
 * into a builder that the caller owns. The wall pieces assume that the wall faces along z in the
 * current frame, which eachWall arranges for one side after another. Colours that they set stay
 * set on the builder afterwards, so callers choose their own before drawing on.
 */
#include "scenes/kit/facade.h"

namespace roadshow::facade {
namespace {

// One step out from the wall. Each layer takes a further step, as surfaces in the same plane would
// flicker: a window has its frame at 0.04 and its glass at 0.08.
constexpr Vec3 Proud{0, 0, 0.04f};

}  // namespace

void eachWall(MeshBuilder& mesh, Vec2 plan, const std::function<void(float, float, bool)>& draw) {
    for (int wall = 0; wall < 4; ++wall) {
        // Odd walls swap width and depth. A plan of 10 by 6 gives width 10 at z = 3 for walls 0
        // and 2, and width 6 at z = 5 for walls 1 and 3.
        mesh.at({}, {0, 90 * wall, 0});
        draw(plan[wall % 2], plan[1 - wall % 2] / 2, wall == 0);
    }
    // Goes back to the default frame, not to one that the caller had set before.
    mesh.at();
}

void pane(MeshBuilder& mesh, Vec3 centre, Vec2 size, bool lit) {
    if (lit) mesh.slot(LitWindowSlot).color(colors::White, 1);
    if (!lit) mesh.color(palette::Glass.shaded(0.85f));
    // Slot 0 is restored so that what is drawn next does not land among the lit windows.
    mesh.panel(centre + Proud * 2.0f, AxisZ, size).slot(0);
}

void window(MeshBuilder& mesh, Vec3 centre, Vec2 size, bool lit) {
    mesh.color(palette::White).panel(centre + Proud, AxisZ, size + 0.3f);
    pane(mesh, centre, size, lit);
}

void door(MeshBuilder& mesh, Vec3 sill, Vec2 size, Color color) {
    const Vec3 centre = sill + AxisY * size.y / 2.0f;
    mesh.color(palette::White).panel(centre + Proud * 2.0f, AxisZ, size + 0.3f);
    mesh.color(color).panel(centre + Proud * 3.0f, AxisZ, size);
}

void awning(MeshBuilder& mesh, Vec3 top, Vec2 size, Color color) {
    // Setting the lowest bit makes the count odd, so both ends show the colour, and at least 1, so
    // the division below holds. A width of 5 gives 4, then 5 stripes of 1 m.
    const int stripes = static_cast<int>(size.x / 1.1f) | 1;
    const Vec3 stripe{size.x / stripes, 0, 0}, out{0, -0.4f * size.y, size.y}, hem{0, -0.28f, 0};
    const Vec3 right = top + AxisX * size.x / 2.0f, left = top - AxisX * size.x / 2.0f;
    // The underside, wound the opposite way to the stripes so that it faces down.
    mesh.color(color.shaded(0.8f)).quad(left, right, right + out, left + out);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 a = left + stripe * static_cast<float>(i), b = a + stripe;
        mesh.color(i % 2 ? palette::White : color).quad(a, a + out, b + out, b);
        mesh.triangle(a + out, (a + b) / 2.0f + out + hem, b + out);
    }
}

void pitchedRoof(MeshBuilder& mesh, Vec3 walls, float rise, Color gables, Color tiles) {
    constexpr float Overhang = 0.6f, Thick = 0.3f;
    const float half = walls.z / 2, reach = half + Overhang;
    // The slope runs on past the wall. With walls 3 high and 6 deep and a rise of 2, the ridge is
    // at 5 and the eaves at 5 - 2 * 3.6 / 3 = 2.6, while over the wall itself the roof is at
    // exactly 3.
    const float ridge = walls.y + rise, eaves = ridge - rise * reach / half;
    const float x = walls.x / 2;
    mesh.color(gables).triangle({x, walls.y, -half}, {x, ridge, 0}, {x, walls.y, half});
    mesh.triangle({-x, walls.y, half}, {-x, ridge, 0}, {-x, walls.y, -half});
    mesh.color(tiles).profile({{-reach, eaves},
                               {0, ridge},
                               {reach, eaves},
                               {reach, eaves + Thick},
                               {0, ridge + Thick},
                               {-reach, eaves + Thick}},
                              walls.x + 2 * Overhang);
}

void flatRoof(MeshBuilder& mesh, Vec3 walls, Color cornice) {
    mesh.color(cornice).box({0, walls.y + 0.25f, 0}, {walls.x + 0.5f, 0.5f, walls.z + 0.5f});
    mesh.color(palette::Grey).panel({0, walls.y + 0.54f, 0}, AxisY, {walls.x - 0.5f, walls.z - 0.5f});
}

}  // namespace roadshow::facade
