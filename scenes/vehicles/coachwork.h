#pragma once

#include <optional>

#include "scenes/kit/mesh_builder.h"
#include "scenes/vehicles/design.h"

namespace roadshow {

inline constexpr Color TailLight = rgb(0xff2a22);
inline constexpr Color HeadLight = rgb(0xfffbe0);
inline constexpr Color Indicator = rgb(0xffa51f);
inline constexpr Color WindowGlass = rgb(0x27445f);

/// A cut across a body. Bodies are described from the tail to the nose.
struct Station {
    float z;
    float halfWidth;
    float bottom;
    float top;
};

struct Cabin {
    // Along z: where the rear window begins and ends, and where the windscreen ends and begins.
    float rear, roofRear, roofFront, front;
    float height;
    std::vector<float> pillars;  ///< Between the side windows, as shares of the way from rear to front.
    float glazedFrom = 0;        ///< Behind this share the sides are blank.
    float tumble = 0.15f;        ///< How far the sides lean in.
    Color glass = WindowGlass;
    std::optional<Color> roof;
};

/// How far tyres stand out from a body's flanks, so that they are seen from behind.
inline constexpr float TyreBulge = 0.08f;

/// Two axles whose wheels stand just proud of a body of some half width.
std::vector<Axle> fourWheels(float frontZ, float rearZ, float halfWidth, float radius, float width,
                             WheelStyle style, float bulge = TyreBulge);

/// A mesh builder that knows the pieces of a vehicle's body. Whatever is given an x is added on both sides.
class Coachwork : public MeshBuilder {
public:
    enum End { Tail = -1, Nose = 1 };

    Coachwork(Color paint, std::vector<Axle> axles, std::optional<Color> stripes = {})
        : paint_(paint), axles_(std::move(axles)), stripes_(stripes) {}

    /// The body up to the waist, with an arch cut for every wheel. The fittings below are placed on it.
    Coachwork& hull(std::vector<Station> stations);
    Coachwork& cabin(const Cabin& cabin);
    /// An open two-seater's well, seats and windscreen.
    Coachwork& cockpit(float rear, float front, Color seats);

    Coachwork& plaque(End end, Vec2 centre, Vec2 size, Color color, float glow = 0);
    Coachwork& lamps(End end, Vec2 centre, Vec2 size);
    Coachwork& roundLamps(End end, Vec2 centre, float radius);
    /// Headlamps that lie back along the bonnet.
    Coachwork& sweptLamps(float x, float length);
    Coachwork& grille(float y, Vec2 size, Color bars = palette::Steel);
    Coachwork& numberPlate(float y);
    Coachwork& bumpers(Color color, float height = 0.14f);
    Coachwork& exhausts(float x, float radius = 0.055f);
    Coachwork& wing(float z, float y, float halfSpan, Color color);
    Coachwork& sidePanel(float fromZ, float toZ, float fromY, float toY, Color color);
    Coachwork& roundel(float z, float y, float radius);

    /// A rounded pod about `x`: a tank, a saddle, a fairing.
    Coachwork& pod(Color color, const std::vector<Station>& stations, float x = 0);
    /// Over an axle's wheels, between two angles from the top; positive is towards the nose.
    Coachwork& mudguards(const Axle& axle, float from, float to, Color color, float gap = 0.05f);
    /// Adds some shapes and their reflection.
    Coachwork& paired(MeshBuilder& half);

    VehicleDesign finish() const { return {.axles = axles_, .body = build()}; }

private:
    Station stationAt(float z) const;
    float archHeight(float z) const;
    Section halfSection(float z) const;
    float endZ(End end) const { return end == Nose ? stations_.back().z : stations_.front().z; }
    void addArchTrim(MeshBuilder& half, const Axle& axle) const;

    Color paint_;
    std::vector<Axle> axles_;
    std::optional<Color> stripes_;
    std::vector<Station> stations_;
    float plaqueDepth_ = 0.02f;  ///< Grows, so that each plaque lies over those before it.
};

}  // namespace roadshow
