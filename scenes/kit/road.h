// A road along a curve:
//
//     const Road road{parent, Curve{{{0, 0, 0}, {20, 3, 150}, {-40, 0, 320}}}, {.width = 10}};
//     const Roadside land{road, {.hills = 20}};
//     addScenery(parent, someHouse(), land.beside(120, 18));
//     buildVehicle(kind, parent, road.curve().spot(10, 2.5f));
#pragma once

#include "core/level/roadbook.h"
#include "platform/ui/minimap.h"
#include "platform/vehicles/car.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/mesh_builder.h"

namespace roadshow {

struct RoadStyle {
    enum class Surface { Asphalt, Track };  ///< A track is earth with two ruts, and has no paint.

    float width = 12;
    Surface surface = Surface::Asphalt;
    int lanes = 2;
    bool barriers = true;  ///< They also close the ends of an open road.
    Color verge = palette::Grass.shaded(0.9f);
    // A material given here brings its own colour in a texture.
    MaterialRef surfaceMaterial;
    MaterialRef vergeMaterial;
};

/// A road's surface, paint, kerbs, verges and barriers, and what the computer's drivers need to follow it.
/// Its parent must stand at the world's origin. What is driven on is on `Layer::Ground`; the barriers are
/// tagged "road". Once the scene is built this description of it can go.
class Road {
public:
    static constexpr float Shoulder = 1;       ///< From the edge of the surface to the barrier.
    static constexpr float VergeWidth = 5;     ///< From there the verge falls away into the ground.
    static constexpr float Embankment = 0.3f;  ///< How far above the ground a road should lie.

    Road(Object parent, Curve curve, RoadStyle style = {});

    Object object() const { return object_; }
    const Curve& curve() const { return curve_; }
    /// From the middle of the road to the barrier.
    float halfWidth() const { return style_.width / 2 + Shoulder; }

    platform::Waypoints& addWaypoints(float offset = 0, float spacing = 10) const;
    /// Before each bend that is too tight for `topSpeed` (km/h) at a sideways acceleration of `grip`.
    void addBrakeZones(float topSpeed, float grip = 7) const;
    void addNavigationMesh() const;
    /// Lifts a vehicle back whenever it gets behind a barrier, as the reset button can make it do.
    void keepBetweenBarriers(Object vehicle) const;
    Minimap::Stroke mapStroke() const;
    /// Its surface, for the reset button to put a vehicle back on.
    Way way(Way::Direction direction) const;
    /// Makes the guide arrow and the minimap lead along the road where the goal lies around a bend; one way,
    /// from its start to its end, on a course.
    void leadAlong(bool oneWay = false) const;

private:
    void addChunk(float from, float to) const;
    void closeEnd(float distance) const;

    Object object_;
    Curve curve_;
    RoadStyle style_;
};

/// A start or finish line: a gantry over a chequered band.
void addLine(const Road& road, float distance, const std::string& word, Color color);

}  // namespace roadshow
