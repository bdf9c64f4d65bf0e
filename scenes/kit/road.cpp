/*
 * Lays a road along a curve. The constructor cuts the curve into equal chunks and each chunk into
 * short pieces, whose cross-sections are swept into separate meshes for what is seen and what is
 * collided with. Waypoints, brake zones, navigation mesh, map stroke and street runs are not
 * derived from those meshes: each samples the same curve again, on request, at a spacing of its
 * own. Offsets across the road are positive to the right throughout, and distances run in metres
 * from the start of the curve.
 */
#include "scenes/kit/road.h"

#include "core/hud/street_map.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/props.h"

namespace roadshow {

using platform::MeshCollider;
using platform::NavigationMesh;
using platform::Waypoints;

namespace {

// An upper limit: chunks are rounded up to a whole number, so pieces come out a little shorter.
constexpr float PieceLength = 4;
constexpr int PiecesPerChunk = 24;
// Lifts the markings off the surface, so that the two do not flicker. addLine goes higher still,
// to cover them.
constexpr float PaintHeight = 0.02f;
// Bends with a radius under 400 m get red and white kerbs.
constexpr float KerbedCurvature = 1 / 400.0f;
constexpr float VergeDrop = 3 * Road::Embankment;
constexpr float WallHeight = 7;  // Of the unseen wall above a barrier: no jump or reset clears it.

// The order must match the list of materials that addChunk gives the renderer.
enum Slot { PlainSlot, SurfaceSlot, VergeSlot };

/// A short length of road. Places on its cross-section are (offset, height).
class Piece {
public:
    // The number counts pieces from the start of the whole road, not of the chunk, so dashes and
    // stripes run on across chunks: a 4 m piece that starts at 48 m is number 12. This needs all
    // pieces to be equally long; rounding takes up the float error.
    Piece(const Curve& curve, float from, float to)
        : number(static_cast<int>(std::round(from / (to - from)))),
          curvature(curve.curvature(from)),
          ends_{curve.point(from), curve.point(to)},
          rights_{heading(curve.yaw(from) + 90), heading(curve.yaw(to) + 90)} {}

    Vec3 at(int end, Vec2 place) const { return ends_[end] + rights_[end] * place.x + AxisY * place.y; }

    /// The faces along a line of places: they look up where it runs to the right. Side -1 mirrors them.
    void sweep(MeshBuilder& mesh, std::initializer_list<Vec2> places, float side = 1) const {
        for (const Vec2* place = places.begin(); place + 1 < places.end(); ++place) {
            Vec2 left = place[0] * Vec2{side, 1}, right = place[1] * Vec2{side, 1};
            // Mirroring makes the line run the other way and would turn the faces over. For side
            // -1, places 6 and 7 become -6 and -7, and the swap makes them run from -7 to -6
            // again.
            if (side < 0) std::swap(left, right);
            mesh.quad(at(0, left), at(1, left), at(1, right), at(0, right));
        }
    }

    void paint(MeshBuilder& mesh, float offset, float width) const {
        sweep(mesh, {{offset - width / 2, PaintHeight}, {offset + width / 2, PaintHeight}});
    }

    const int number;
    const float curvature;

private:
    std::array<Vec3, 2> ends_;
    std::array<Vec3, 2> rights_;
};

void addAsphalt(MeshBuilder& mesh, const Piece& piece, const RoadStyle& style) {
    const float edge = style.width / 2;
    const Color asphalt = style.surfaceMaterial ? colors::White : palette::Asphalt;
    piece.sweep(mesh.slot(SurfaceSlot).color(asphalt), {{-edge, 0}, {edge, 0}});

    mesh.slot(PlainSlot).color(palette::RoadPaint, 0.35f);
    for (const float side : {-1.0f, 1.0f}) piece.paint(mesh, side * (edge - 0.4f), 0.2f);
    // One piece in three is painted, which makes dashes of about 4 m with gaps of 8 m. For a width
    // of 12 and three lanes they lie at offsets -2 and 2.
    if (piece.number % 3 == 0)
        for (int lane = 1; lane < style.lanes; ++lane)
            piece.paint(mesh, style.width * lane / style.lanes - edge, 0.22f);

    const bool odd = piece.number % 2 != 0;
    if (std::abs(piece.curvature) > KerbedCurvature) {
        mesh.color(odd ? palette::Red : palette::White, 0.2f);
    } else {
        mesh.color(palette::Paving.shaded(odd ? 0.93f : 1));
    }
    // The kerb's 5 cm hump is only seen: the floor that addChunk builds for collisions stays flat
    // here.
    for (const float side : {-1.0f, 1.0f})
        piece.sweep(mesh, {{edge, 0}, {edge + 0.2f, 0.05f}, {edge + Road::Shoulder, 0}}, side);
}

void addTrack(MeshBuilder& mesh, const Piece& piece, const RoadStyle& style) {
    const float edge = style.width / 2 + Road::Shoulder;
    const Color earth = style.surfaceMaterial ? colors::White : palette::Dirt;
    piece.sweep(mesh.slot(SurfaceSlot).color(earth.shaded(piece.number % 3 ? 1 : 0.97f)),
                {{-edge, 0}, {edge, 0}});
    mesh.color(earth.shaded(0.86f));
    // Two wheel ruts. On a track 9 m wide they are 1 m wide, with their middles 1.8 m either side
    // of the centre.
    for (const float side : {-1.0f, 1.0f}) piece.paint(mesh, side * style.width / 5, style.width / 9);
}

void addRail(MeshBuilder& mesh, const Piece& piece, float offset, float side) {
    mesh.slot(PlainSlot).color(palette::Chrome, 0.15f);
    // The last place repeats the first, which closes the rail into a three-sided bar with its
    // ridge towards the road.
    piece.sweep(mesh,
                {{offset + 0.08f, 0.4f}, {offset, 0.62f}, {offset + 0.08f, 0.84f}, {offset + 0.08f, 0.4f}},
                side);
    // A post stands only at the start of each piece, so neighbours do not double it. Its foot is
    // sunk 0.1 m to leave no gap beneath.
    const Vec3 foot = piece.at(0, {side * (offset + 0.18f), -0.1f});
    mesh.color(palette::Slate).cone(foot, foot + AxisY * 1.05f, 0.13f, 0.1f, 3);
}

/// Slows what scrapes along a barrier. Friction would do so too, but would also swing its nose into the rail.
class Scraping final : public Component {
    static constexpr float Drag = 0.4f;  // The share of its speed that is lost in a second.

    void onCollisionStay(const Contact& contact) override {
        if (Body* body = contact.other.tryGet<Body>())
            body->addForce(-flat(body->velocity()) * body->mass() * Drag);
    }
};

// Brings back a vehicle that has got past the barriers, by looking up in every frame how far it is
// from the middle of the road.
class BetweenBarriers final : public Component {
public:
    BetweenBarriers(Curve curve, float halfWidth) : curve_(std::move(curve)), halfWidth_(halfWidth) {}

private:
    void onFrame() override {
        const Curve::Nearest nearest = curve_.nearest(self().position());
        if (std::abs(nearest.offset) < halfWidth_) return;
        // The vehicle returns 2 m inside the edge it crossed: with a half width of 8, an offset of
        // -9 becomes -6. The half width must exceed 2, or the point would fall on the other side.
        const Vec3 inside = curve_.point(nearest.distance, std::copysign(halfWidth_ - 2, nearest.offset));
        // Taking the greater height lifts a vehicle that has dropped below the road, and leaves
        // one in the air where it is.
        self().setPosition({inside.x, std::max(inside.y, self().position().y), inside.z});
    }

    Curve curve_;
    float halfWidth_;
};

void addWall(Object parent, MeshRef mesh) {
    // The wall gets a collider but no renderer; what is seen of the barrier is the rails.
    const Object wall = parent.addChild("Barrier").setTag("road");
    wall.add<MeshCollider>(std::move(mesh)).friction = 0;
    wall.add<Scraping>();
}

}  // namespace

Road::Road(Object parent, Curve curve, RoadStyle style)
    : object_(parent.addChild("Road")), curve_(std::move(curve)), style_(std::move(style)) {
    // For 1000 m this gives 11 chunks of 90.9 m, with pieces of 3.79 m. An end is computed by the
    // same expression as the next chunk's start, so chunks meet without a gap.
    const int chunks = static_cast<int>(std::ceil(curve_.length() / (PieceLength * PiecesPerChunk)));
    for (int chunk = 0; chunk < chunks; ++chunk)
        addChunk(curve_.length() * chunk / chunks, curve_.length() * (chunk + 1) / chunks);
    if (style_.barriers && !curve_.closed())
        for (const float end : {0.0f, curve_.length()}) closeEnd(end);
}

void Road::addChunk(float from, float to) const {
    const float edge = halfWidth();
    const Vec2 vergeTop{edge, 0}, vergeFoot{edge + VergeWidth, -VergeDrop};
    // The surface and rails are drawn; the floor and walls serve only as colliders, and so leave
    // out paint, kerbs and posts.
    MeshBuilder surface, rails, floor, walls;
    surface.tiled(8);
    for (int number = 0; number < PiecesPerChunk; ++number) {
        // lerp gives exactly `to` at 1, so the last piece ends where the next chunk begins.
        const Piece piece{curve_, std::lerp(from, to, static_cast<float>(number) / PiecesPerChunk),
                          std::lerp(from, to, static_cast<float>(number + 1) / PiecesPerChunk)};
        (style_.surface == RoadStyle::Surface::Asphalt ? addAsphalt : addTrack)(surface, piece, style_);
        piece.sweep(floor, {{-edge, 0}, {edge, 0}});
        for (const float side : {-1.0f, 1.0f}) {
            surface.slot(VergeSlot).color(style_.vergeMaterial ? colors::White : style_.verge);
            piece.sweep(surface, {vergeTop, vergeFoot}, side);
            piece.sweep(floor, {vergeTop, vergeFoot}, side);
            if (!style_.barriers) continue;
            addRail(rails, piece, edge, side);
            // The line runs upwards on the right and is mirrored on the left, so both walls face
            // the road. They start 1 m below it, to leave no slit at the foot.
            piece.sweep(walls, {{edge, -1}, {edge, WallHeight}}, side);
        }
    }

    const Object chunk = addScenery(object_, surface.build(), {}, {.castsShadow = false});
    const auto orMatt = [](const MaterialRef& material) { return material ? material : materials::matt(); };
    chunk.get<MeshRenderer>().materials = {materials::matt(), orMatt(style_.surfaceMaterial),
                                           orMatt(style_.vergeMaterial)};
    chunk.setLayer(Layer::Ground).add<MeshCollider>(floor.build());
    if (!style_.barriers) return;
    addScenery(object_, rails.build());
    addWall(object_, walls.build());
}

void Road::closeEnd(float distance) const {
    // With a width of 16 the blocks are 2 m wide, and their middles run from -7 to 7.
    constexpr int Blocks = 8;
    const float width = 2 * halfWidth();
    MeshBuilder blocks;
    for (int block = 0; block < Blocks; ++block)
        blocks.color(block % 2 ? palette::Red : palette::White)
            .taperedBox({width * ((block + 0.5f) / Blocks - 0.5f), 0.2f, 0}, {width / Blocks, 1.8f, 1.4f},
                        {1, 0.4f});
    // The collider is 2 m wider than the road, so that it overlaps the side walls and leaves no
    // gap at the corners.
    addScenery(object_, blocks.build(), curve_.spot(distance))
        .setTag("road")
        .add<BoxCollider>(Vec3{width + 2, 2 * WallHeight, 1.4f});
}

Waypoints& Road::addWaypoints(float offset, float spacing) const {
    const Object container = object_.addChild("Waypoints");
    Waypoints& waypoints = container.add<Waypoints>();
    for (Vec3 point : curve_.points(spacing, offset))
        waypoints.points.push_back(container.addChild({}, point));
    return waypoints;
}

// Sets a target speed before bends that cannot be taken at topSpeed, which is in km/h. A zone
// looks from its own far end to 40 m beyond it, so braking starts ahead of the bend.
void Road::addBrakeZones(float topSpeed, float grip) const {
    // A driver who leaves a zone forgets its speed, so there is a car's length and more between two of them.
    constexpr float Spacing = 40, Length = 30, LookAhead = 70;
    for (float distance = 0; distance + Length < curve_.length(); distance += Spacing) {
        float tightest = 0;
        for (float ahead = Length; ahead <= LookAhead; ahead += 10)
            tightest = std::max(tightest, std::abs(curve_.curvature(distance + ahead)));
        // The speed at which the sideways acceleration v² / r equals the grip: for a grip of 8 and
        // a radius of 50 m it is 20 m/s, or 72 km/h. The floor of 1e-6 avoids dividing by zero on
        // a straight, and gives a speed so high that normally no zone is made.
        const float safeSpeed = std::sqrt(grip / std::max(tightest, 1e-6f)) * KmhPerMetreSecond;
        if (safeSpeed >= topSpeed) continue;
        const Object zone = object_.addChild("BrakeZone").place(curve_.spot(distance + Length / 2));
        zone.add<BoxCollider>(Vec3{2 * halfWidth(), 8, Length}).setTrigger(true);
        zone.add<platform::BrakeZone>().targetSpeed = safeSpeed;
    }
}

void Road::addNavigationMesh() const {
    NavigationMesh& mesh = object_.add<NavigationMesh>();
    mesh.clearance = style_.width >= 10 ? 2 : 1;
    const float edge = halfWidth();
    const int pieces = static_cast<int>(std::ceil(curve_.length() / (2 * PieceLength)));
    for (int number = 0; number < pieces; ++number) {
        const Piece piece{curve_, curve_.length() * number / pieces, curve_.length() * (number + 1) / pieces};
        const Vec3 a = piece.at(0, {-edge, 0}), b = piece.at(1, {-edge, 0});
        const Vec3 c = piece.at(1, {edge, 0}), d = piece.at(0, {edge, 0});
        // Both triangles wind the same way, and b and c fall on the next piece's a and d, so
        // neighbours share an edge.
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
    }
}

void Road::keepBetweenBarriers(Object vehicle) const {
    // The component keeps its own copy of the curve and does not refer back to this Road.
    vehicle.add<BetweenBarriers>(curve_, halfWidth());
}

Minimap::Stroke Road::mapStroke() const {
    Minimap::Stroke stroke{.points = curve_.points(14), .width = style_.width + 2};
    // The sampled points do not come back to the start, so a closed road repeats the first one to
    // join the loop.
    if (curve_.closed()) stroke.points.push_back(stroke.points.front());
    if (style_.surface == RoadStyle::Surface::Track) stroke.color = palette::Sand;
    return stroke;
}

Way Road::way(Way::Direction direction) const {
    Way way{.points = curve_.points(10), .halfWidth = style_.width / 2, .direction = direction};
    if (curve_.closed()) way.points.push_back(way.points.front());
    return way;
}

void Road::leadAlong(bool oneWay) const {
    constexpr float Spacing = 12;
    std::vector<Vec3> points = curve_.points(Spacing);
    if (curve_.closed()) points.push_back(points.front());
    auto& streets = object_.add<StreetMap>();
    // Each run joins a point to the one before it, so 101 points make 100 runs. Starting at 1 also
    // copes with an empty list.
    for (std::size_t index = 1; index < points.size(); ++index)
        streets.runs.push_back({points[index - 1], points[index], oneWay});
}

void addLine(const Road& road, float distance, const std::string& word, Color color) {
    constexpr int Columns = 14, Rows = 3;
    // The band covers the carriageway without its shoulders. At 14 m wide the squares measure 1 m,
    // and the three rows make it 3 m deep, centred on `distance`.
    const float width = 2 * (road.halfWidth() - Road::Shoulder), square = width / Columns;
    const Curve& route = road.curve();
    MeshBuilder band;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const Vec3 centre =
                route.point(distance + (row - 1) * square, (column + 0.5f) * square - width / 2);
            band.at(centre + AxisY * 0.04f, platform::toEuler(platform::facing(route.direction(distance))))
                .color((row + column) % 2 ? palette::Black : palette::White, 0.4f)
                .panel(Vec3{0}, AxisY, Vec2{square});
        }
    addScenery(road.object(), band.build(), {}, {.castsShadow = false});
    // As a ghost the gantry has no collision, so its legs cannot stop a vehicle at the roadside.
    put(road.object(), ghost(props::gantry(word, 2 * road.halfWidth() + 1.5f, color)), route.spot(distance));
}

}  // namespace roadshow
