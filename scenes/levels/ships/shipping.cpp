/*
 * Builds the ships that steam about by themselves, and marks them as goals. A level first makes a
 * steamer, whose Helmsman gets a closed route, and then may add a gun crew, which relies on that
 * Helmsman being there.
 */
#include "scenes/levels/ships/shipping.h"

#include "combat/ship_battle.h"
#include "scenes/gameplay/stage.h"
#include "scenes/kit/markers.h"
#include "scenes/levels/ships/gunnery.h"

namespace roadshow {

Object addSteamer(Object parent, std::string name, MeshRef mesh, const ships::Build& build, Vec3 centre,
                  Vec2 radii) {
    // For radii {55, 42} round {-65, 0, -340}, bearing -90 gives the western end, {-120, 0, -340}.
    const auto onOval = [&](float bearing) { return centre + heading(bearing) * Vec3{radii.x, 0, radii.y}; };
    const Object ship = ships::addCraft(parent, std::move(name), std::move(mesh), build, {onOval(-90)});
    ship.get<platform::BoatController>().engine.get<AudioSource>().range = 90;
    auto& helmsman = ship.add<Helmsman>();
    // Twelve points, 30 degrees apart. The last, at 270, is the starting point again, which closes
    // the oval.
    for (float bearing = -60; bearing < 300; bearing += 30) helmsman.route.push_back(onOval(bearing));
    return ship;
}

GunCrew& addGunCrew(Object ship, Object player) {
    const Object post = ship.addChild("GunCrew");
    auto& crew = post.add<GunCrew>();
    crew.target = player;
    crew.machineGun = addMachineGun(post, {0, 6, -2}, ship);
    // The crew's post is shown for as long as the Helmsman is enabled, so disabling him also takes
    // the machine gun away.
    showWhile(ship, post, [ship] { return ship.get<Helmsman>().enabled(); });
    return crew;
}

Object markTarget(Object ship, Color color) {
    const Object pointer = markGoal(markers::pointer(ship, AxisY * 13.0f, color).setLocalScale(2.6f));
    pointer.get<MapIcon>().color = color;
    return pointer;
}

}  // namespace roadshow
