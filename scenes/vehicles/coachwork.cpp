/*
 * Shapes vehicle bodies from stations, which give the half width, bottom and top at places along
 * the length; sections are interpolated between them and joined with quads. `hull` stores the
 * stations and has to come before the other parts, which measure themselves against them. `pod`
 * and `mudguards` do not need them, so bikes can do without a hull. Paired parts are built at
 * positive x and then mirrored. Plaques share a depth that grows with each one, so their order
 * decides which is in front.
 */
#include "scenes/vehicles/coachwork.h"

namespace roadshow {
namespace {

constexpr float Shoulder = 0.11f;  ///< The bevel between flank and deck.
constexpr float Crown = 0.05f;     ///< How far decks and roofs bulge.
constexpr float ArchGap = 0.07f;
constexpr float StripeInner = 0.06f;
constexpr float StripeOuter = 0.27f;
// Degrees from the top of a wheel. The hull is cut and the trim is bent at these same angles, so
// that the corners of the one fall on those of the other.
constexpr std::array ArchAngles{-90.0f, -54.0f, -18.0f, 18.0f, 54.0f, 90.0f};

/// The bands of a hull's side, from the ground to the centre line.
enum Band { Sill, Flank, Bevel, Deck, Stripe, Spine, BandCount };

Vec3 mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// A point about an axle's hub, at an angle from the top.
Vec3 aroundHub(const Axle& axle, float x, float radius, float degrees) {
    // 0 is the top and 90 is level with the hub, towards the nose. For an axle at z = 1.15 with
    // radius 0.4, a reach of 0.47 at 90 degrees gives y = 0.4 and z = 1.62.
    const Vec3 way = heading(degrees);
    return {x, axle.radius + way.z * radius, axle.z + way.x * radius};
}

/// A flat side of a cabin: its lower corners, then its upper ones, clockwise from outside.
struct Pane {
    Vec3 lowRight, lowLeft, highLeft, highRight;

    Vec3 at(float across, float up) const {
        return glm::mix(glm::mix(lowLeft, lowRight, across), glm::mix(highLeft, highRight, across), up);
    }
    Vec3 normal() const { return unit(glm::cross(lowLeft - lowRight, highLeft - lowRight)); }
    void draw(MeshBuilder& mesh) const { mesh.quad(lowRight, lowLeft, highLeft, highRight); }
};

/// Glass set in a pane between two shares of its width, with a streak of reflected sky.
void glaze(MeshBuilder& mesh, const Pane& pane, float from, float to, Color glass) {
    // The frame is 0.05 wide whatever the pane, turned here into a share of the width at mid
    // height. The span between `from` and `to` has to exceed two frames, or the window's sides
    // would change places.
    const float frame = 0.05f / glm::distance(pane.at(0, 0.5f), pane.at(1, 0.5f));
    const Vec3 lift = pane.normal() * 0.008f;
    const Pane window{pane.at(to - frame, 0.16f) + lift, pane.at(from + frame, 0.16f) + lift,
                      pane.at(from + frame, 0.93f) + lift, pane.at(to - frame, 0.93f) + lift};
    window.draw(mesh.color(glass));
    Pane{window.at(0.34f, 0) + lift, window.at(0.16f, 0) + lift, window.at(0.34f, 1) + lift,
         window.at(0.52f, 1) + lift}
        .draw(mesh.color(glass.mixed(palette::SkyBlue, 0.25f)));
}

}  // namespace

std::vector<Axle> fourWheels(float frontZ, float rearZ, float halfWidth, float radius, float width,
                             WheelStyle style, float bulge) {
    const float track = 2 * halfWidth - width + 0.08f;
    const float tyre = width + 2 * bulge;
    return {{frontZ, track, radius, tyre, true, style}, {rearZ, track, radius, tyre, false, style}};
}

// Interpolates between the stations on either side of z. The search skips the first and falls back
// to the last, so `next` has a neighbour before it. This needs at least two stations, with rising
// z. Beyond either end the end's measures come back, with the z that was asked for. On the
// amphibian z = 1.15 is halfway from 0.7 to 1.6, which gives half width 0.9, bottom 0.33 and top
// 1.17.
Station Coachwork::stationAt(float z) const {
    const auto next = std::find_if(stations_.begin() + 1, stations_.end() - 1,
                                   [&](const Station& station) { return station.z >= z; });
    const Station &a = next[-1], &b = *next;
    const float share = clamp01((z - a.z) / (b.z - a.z));
    return {z, glm::mix(a.halfWidth, b.halfWidth, share), glm::mix(a.bottom, b.bottom, share),
            glm::mix(a.top, b.top, share)};
}

/// The top of the wheel arch at a place along the body; 0 where there is none.
float Coachwork::archHeight(float z) const {
    for (const Axle& axle : axles_) {
        const float reach = axle.radius + ArchGap, off = std::abs(z - axle.z);
        // The arch is a circle about the hub: right over the axle it is at twice the radius plus
        // the gap, 0.87 for a radius of 0.4. The small margin makes the cuts at 90 degrees, which
        // lie on the circle's edge, count as outside in spite of rounding.
        if (off < reach - 0.001f) return axle.radius + std::sqrt(reach * reach - off * off);
    }
    return 0;
}

/// The edges of the bands. On a low body the wings swell to clear the wheels.
MeshBuilder::Section Coachwork::halfSection(float z) const {
    const auto [_, width, bottom, top] = stationAt(z);
    const float arch = archHeight(z);
    const float waist = std::max(top - Shoulder, arch + 0.02f);
    const float sill = std::min(std::max(bottom + 0.1f, arch), waist);
    // Seven points for six bands: a band runs from the point of its own number to the next. Over a
    // wheel the first two points can meet at the arch, and the sill vanishes. With bottom 0.33,
    // top 1.17 and arch 0.87 both are at 0.87 and the waist is at 1.06.
    return {{arch > 0 ? width : width - 0.05f, std::max(bottom, arch), z},
            {width, sill, z},
            {width, waist, z},
            {width - Shoulder, std::max(top, arch + 0.08f), z},
            {StripeOuter, top + Crown, z},
            {StripeInner, top + Crown, z},
            {0, top + Crown, z}};
}

void Coachwork::addArchTrim(MeshBuilder& half, const Axle& axle) const {
    const float reach = axle.radius + ArchGap;
    std::vector<Section> sections;
    for (float angle : ArchAngles) {
        const float x = stationAt(aroundHub(axle, 0, reach, angle).z).halfWidth;
        sections.push_back({aroundHub(axle, x - 0.02f, reach + 0.05f, angle),
                            aroundHub(axle, x + 0.02f + TyreBulge, reach - 0.01f, angle),
                            aroundHub(axle, x - axle.width + TyreBulge, reach - 0.02f, angle)});
    }
    half.color(palette::Charcoal).loft(sections, false);
}

Coachwork& Coachwork::hull(std::vector<Station> stations) {
    stations_ = std::move(stations);
    const float tail = endZ(Tail), nose = endZ(Nose);
    MeshBuilder half;
    std::vector<float> cuts;
    for (const Station& station : stations_) cuts.push_back(station.z);
    for (const Axle& axle : axles_) {
        if (axle.z > nose) continue;
        for (float angle : ArchAngles) cuts.push_back(aroundHub(axle, 0, axle.radius + ArchGap, angle).z);
        addArchTrim(half, axle);
    }
    // Stations and arch corners were gathered one group after another, while the loop below joins
    // each cut to the next, so they have to run from tail to nose.
    std::ranges::sort(cuts);

    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
        const Section back = halfSection(cuts[cut - 1]), ahead = halfSection(cuts[cut]);
        for (int band = Sill; band < (stripes_ ? BandCount : Spine); ++band) {
            // Without stripes the loop ends before the spine, and the stripe band runs on to the
            // centre line, point 6, to cover both in one quad.
            const int edge = !stripes_ && band == Stripe ? BandCount : band + 1;
            half.color(band == Sill     ? paint_.shaded(0.6f)
                       : band == Stripe ? stripes_.value_or(paint_)
                                        : paint_);
            half.quad(ahead[band], back[band], back[edge], ahead[edge]);
        }
    }
    Section tailCap = halfSection(tail), noseCap = halfSection(nose);
    for (Section* cap : {&tailCap, &noseCap}) cap->push_back({0, cap->front().y, cap->front().z});
    std::ranges::reverse(tailCap);
    paired(half.color(paint_).polygon(tailCap).polygon(noseCap));
    if (axles_.empty()) return *this;

    // The floor pan, which keeps daylight from showing through the arches.
    const Axle& axle = axles_.back();
    const float floor = stationAt(axle.z).bottom;
    const float roof = std::min(2 * axle.radius, stationAt(axles_.front().z).top - 0.05f);
    const float from = axle.z - axle.radius, to = std::min(axles_.front().z + axle.radius, nose - 0.05f);
    color(palette::Black)
        .box({0, (floor + roof) / 2, (from + to) / 2}, {axle.track - axle.width, roof - floor, to - from});
    return *this;
}

Coachwork& Coachwork::cabin(const Cabin& cabin) {
    const Station rear = stationAt(cabin.rear), front = stationAt(cabin.front);
    // The cabin starts 0.01 below the lower of the two decks so that no gap shows. The eaves leave
    // room for the roof slab, whose top is then at `cabin.height`.
    const float base = std::min(rear.top, front.top) - 0.01f, eaves = cabin.height - Crown;
    const float width = stationAt((cabin.rear + cabin.front) / 2).halfWidth - Shoulder;
    const float roofWidth = width - cabin.tumble;
    const Vec3 lowRear{width, base, cabin.rear}, lowFront{width, base, cabin.front};
    const Vec3 highRear{roofWidth, eaves, cabin.roofRear}, highFront{roofWidth, eaves, cabin.roofFront};

    for (const Pane& pane : {Pane{lowRear, mirrored(lowRear), mirrored(highRear), highRear},
                             Pane{mirrored(lowFront), lowFront, highFront, mirrored(highFront)}}) {
        pane.draw(color(paint_));
        glaze(*this, pane, 0.02f, 0.98f, cabin.glass);
    }

    MeshBuilder half;
    // Seen from outside, the right end of this pane is the front, so shares of its width run from
    // 0 at the rear to 1 at the front.
    const Pane side{lowFront, lowRear, highRear, highFront};
    side.draw(half.color(paint_));
    float from = cabin.glazedFrom + 0.02f;
    // Each window begins where the last ended, so the pillars have to be in rising order. With
    // `glazedFrom` 0.1 and one pillar at 0.5 the windows span 0.12 to 0.5 and 0.5 to 0.98.
    for (float pillar : cabin.pillars) glaze(half, side, std::exchange(from, pillar), pillar, cabin.glass);
    glaze(half, side, from, 0.98f, cabin.glass);

    const float roofLength = cabin.roofFront - cabin.roofRear, roofZ = cabin.roofRear + roofLength / 2;
    // Draws the top of the roof in by 0.12 at each side and 0.15 at each end, whatever its size.
    // The roof therefore has to be longer than 0.3.
    const Vec2 inset{1 - 0.12f / roofWidth, 1 - 0.3f / roofLength};
    color(cabin.roof.value_or(paint_))
        .taperedBox({0, eaves + Crown / 2, roofZ}, {2 * roofWidth, Crown, roofLength}, inset);
    if (stripes_)
        half.color(*stripes_).panel({(StripeInner + StripeOuter) / 2, cabin.height + 0.005f, roofZ}, AxisY,
                                    {StripeOuter - StripeInner, roofLength * inset.y});
    const float door = side.at(cabin.pillars.empty() ? cabin.glazedFrom : cabin.pillars.back(), 0).z;
    half.color(palette::Chrome)
        .box({stationAt(door).halfWidth, base - Shoulder - 0.06f, door + 0.18f}, {0.04f, 0.035f, 0.17f});
    const Vec3 mirror = side.at(0.88f, 0.2f) + AxisX * 0.12f;
    half.color(cabin.roof.value_or(paint_)).box(mirror, {0.2f, 0.11f, 0.08f});
    half.color(palette::Chrome).panel(mirror - AxisZ * 0.045f, -AxisZ, {0.15f, 0.07f});
    return paired(half);
}

Coachwork& Coachwork::cockpit(float rear, float front, Color seats) {
    const Station middle = stationAt((rear + front) / 2);
    const float deck = middle.top + Crown, width = middle.halfWidth - 0.16f, seatX = width / 2;
    const Vec3 foot{width, deck - 0.05f, front + 0.15f}, head{width - 0.06f, deck + 0.36f, front - 0.12f};
    color(palette::Black).box({0, deck - 0.03f, middle.z}, {2 * width, 0.08f, front - rear});
    color(palette::Glass)
        .loft({{foot, head, head + AxisZ * 0.02f},
               {mirrored(foot), mirrored(head), mirrored(head) + AxisZ * 0.02f}});
    color(palette::Chrome).cylinder(head, mirrored(head), 0.03f, 4);
    color(palette::DarkWood).torus({-seatX, deck + 0.1f, front - 0.22f}, {0, -0.4f, 1}, 0.15f, 0.025f, 8, 3);
    return paired(MeshBuilder()
                      .color(palette::Chrome)
                      .cylinder(foot, head, 0.03f, 4)
                      .color(seats)
                      .taperedBox({seatX, deck + 0.13f, rear + 0.16f}, {width * 0.8f, 0.32f, 0.2f},
                                  {0.65f, 0.6f}, {0, -0.08f})
                      .box({seatX, deck, rear + 0.45f}, {width * 0.8f, 0.06f, 0.5f}));
}

Coachwork& Coachwork::plaque(End end, Vec2 centre, Vec2 size, Color tint, float glow) {
    // The box is centred on the end of the body, so 0.006 more depth brings its face 0.003 further
    // out than the last plaque's. What should be on top must be added last.
    plaqueDepth_ += 0.006f;
    MeshBuilder one;
    one.color(tint, glow).box({centre, endZ(end)}, {size, plaqueDepth_});
    if (centre.x != 0) one.mirrorX();
    append(one.build());
    return *this;
}

Coachwork& Coachwork::lamps(End end, Vec2 centre, Vec2 size) {
    // The indicator takes the outer 22 percent. In a lamp 0.5 wide it is 0.11 wide and centred
    // 0.195 outwards; the rest, 0.39 wide, is moved 0.055 inwards, so that the two meet. Outwards
    // is towards positive x, so `centre` is given on that side.
    const float blinker = size.x * 0.22f;
    plaque(end, centre, size + 0.04f, palette::Black);
    plaque(end, centre - Vec2{blinker / 2, 0}, size - Vec2{blinker, 0}, end == Nose ? HeadLight : TailLight,
           1);
    return plaque(end, centre + Vec2{(size.x - blinker) / 2, 0}, {blinker, size.y}, Indicator, 0.4f);
}

Coachwork& Coachwork::roundLamps(End end, Vec2 centre, float radius) {
    const Vec3 out = AxisZ * static_cast<float>(end), lens = Vec3{centre, endZ(end)} + out * 0.06f;
    return paired(MeshBuilder()
                      .color(palette::Chrome)
                      .cylinder(lens - out * 0.25f, lens, radius + 0.02f)
                      .color(end == Nose ? HeadLight : TailLight, 1)
                      .cone(lens, lens + out * 0.025f, radius, radius * 0.5f));
}

Coachwork& Coachwork::sweptLamps(float x, float length) {
    // Finds the height of the deck at a distance from the centre line, between the stripe's outer
    // edge and the bevel. Further out the point stays on the deck's edge.
    const auto onDeck = [&](float across, float z) {
        const Section edges = halfSection(z);
        const float share = (across - StripeOuter) / (edges[Deck].x - StripeOuter);
        return glm::mix(edges[Stripe], edges[Deck], clamp01(share));
    };
    const float nose = endZ(Nose);
    color(HeadLight, 1);
    for (const Vec3 side : {Vec3{1}, mirrored(Vec3{1})})
        beam(onDeck(x, nose - 0.02f) * side, onDeck(x + 0.14f, nose - length) * side, {0.22f, 0.07f});
    return *this;
}

Coachwork& Coachwork::grille(float y, Vec2 size, Color bars) {
    plaque(Nose, {0, y}, size, palette::Black);
    color(bars);
    for (float share : {-0.28f, 0.0f, 0.28f})
        panel({0, y + size.y * share, endZ(Nose) + plaqueDepth_ / 2 + 0.005f}, AxisZ,
              {size.x - 0.06f, size.y * 0.1f});
    return *this;
}

Coachwork& Coachwork::numberPlate(float y) {
    plaque(Tail, {0, y}, {0.42f, 0.13f}, palette::Cream, 0.4f).color(palette::Charcoal);
    for (float x : {-0.14f, -0.08f, 0.02f, 0.08f, 0.14f})
        panel({x, y, endZ(Tail) - plaqueDepth_ / 2 - 0.005f}, -AxisZ, {0.04f, 0.07f});
    return *this;
}

Coachwork& Coachwork::bumpers(Color tint, float height) {
    for (const End end : {Tail, Nose}) {
        const float out = static_cast<float>(end), z = endZ(end);
        // `out` is the sign of the end's direction along z, so one outline serves both: it starts
        // at the flank 0.16 in from the end, and its face stands 0.08 out.
        const Station tip = stationAt(z), corner = stationAt(z - out * 0.16f);
        const float x = tip.halfWidth - 0.02f, wide = corner.halfWidth + 0.03f, face = z + out * 0.08f;
        color(tint).slab({{-wide, corner.z},
                          {-x - 0.06f, z},
                          {-x + 0.06f, face},
                          {x - 0.06f, face},
                          {x + 0.06f, z},
                          {wide, corner.z}},
                         tip.bottom - 0.04f, tip.bottom - 0.04f + height);
    }
    return *this;
}

Coachwork& Coachwork::exhausts(float x, float radius) {
    const Vec3 mouth{x, stations_.front().bottom - 0.03f, endZ(Tail) - 0.13f};
    return paired(MeshBuilder()
                      .color(palette::Chrome)
                      .cylinder(mouth + AxisZ * 0.4f, mouth, radius, 6)
                      .color(palette::Black)
                      .disc(mouth - AxisZ * 0.004f, -AxisZ, radius * 0.7f, 6));
}

Coachwork& Coachwork::wing(float z, float y, float halfSpan, Color tint) {
    color(tint).profile(
        {{z + 0.17f, y - 0.02f}, {z - 0.17f, y + 0.04f}, {z - 0.15f, y - 0.01f}, {z, y - 0.05f}},
        2 * halfSpan);
    const float x = halfSpan * 0.55f;
    return paired(MeshBuilder()
                      .color(palette::Black)
                      .beam({x, stationAt(z).top - 0.05f, z + 0.14f}, {x, y - 0.02f, z}, {0.04f, 0.13f})
                      .color(paint_)
                      .box({halfSpan, y, z}, {0.03f, 0.17f, 0.4f}));
}

Coachwork& Coachwork::sidePanel(float fromZ, float toZ, float fromY, float toY, Color tint) {
    const float back = stationAt(fromZ).halfWidth + 0.008f, ahead = stationAt(toZ).halfWidth + 0.008f;
    return paired(MeshBuilder().color(tint).quad({ahead, fromY, toZ}, {back, fromY, fromZ},
                                                 {back, toY, fromZ}, {ahead, toY, toZ}));
}

Coachwork& Coachwork::roundel(float z, float y, float radius) {
    // Twice the 0.008 of `sidePanel`, so that a roundel shows in front of a panel on the same
    // flank.
    const Vec3 centre{stationAt(z).halfWidth + 0.016f, y, z};
    return paired(MeshBuilder()
                      .color(palette::White)
                      .disc(centre, AxisX, radius)
                      .color(palette::Black)
                      .panel(centre + AxisX * 0.008f, AxisX, {radius * 0.3f, radius * 1.2f}));
}

Coachwork& Coachwork::pod(Color tint, const std::vector<Station>& stations, float x) {
    std::vector<Section> sections;
    for (const auto& [z, width, bottom, top] : stations) {
        // The section has eight corners. It is widest between 30 and 72 percent of its height and
        // 0.55 as wide at the top and bottom.
        const float low = glm::mix(bottom, top, 0.3f), high = glm::mix(bottom, top, 0.72f),
                    edge = width * 0.55f;
        sections.push_back({{x + edge, bottom, z},
                            {x + width, low, z},
                            {x + width, high, z},
                            {x + edge, top, z},
                            {x - edge, top, z},
                            {x - width, high, z},
                            {x - width, low, z},
                            {x - edge, bottom, z}});
    }
    MeshBuilder one;
    one.color(tint).loft(sections);
    if (x != 0) one.mirrorX();
    append(one.build());
    return *this;
}

Coachwork& Coachwork::mudguards(const Axle& axle, float from, float to, Color tint, float gap) {
    constexpr int Steps = 5;
    // The guard is 0.035 wider than the tyre on each side, so its edges can come down past the
    // tread: with a gap of 0.02 they are 0.01 inside the tyre's radius and still beside it.
    const float x = axle.track / 2, reach = axle.radius + gap, width = axle.width / 2 + 0.035f;
    std::vector<Section> sections;
    for (int step = 0; step <= Steps; ++step) {
        const float angle = from + (to - from) * static_cast<float>(step) / Steps;
        sections.push_back({aroundHub(axle, x - width, reach - 0.03f, angle),
                            aroundHub(axle, x - width * 0.6f, reach + 0.035f, angle),
                            aroundHub(axle, x + width * 0.6f, reach + 0.035f, angle),
                            aroundHub(axle, x + width, reach - 0.03f, angle)});
    }
    MeshBuilder one;
    one.color(tint).loft(sections);
    if (x != 0) one.mirrorX();
    append(one.build());
    return *this;
}

Coachwork& Coachwork::paired(MeshBuilder& half) {
    // This mirrors the caller's own builder, so afterwards `half` holds both sides and should not
    // be added again.
    append(half.mirrorX().build());
    return *this;
}

}  // namespace roadshow
