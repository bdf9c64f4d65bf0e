/*
 * Furnishes the land beside the road from one end to the other. A Surroundings object puts up the
 * crowds and bend signs first, then goes through the itinerary, and each district places its
 * buildings before it strews plants between them. Buildings take circular plots through claim()
 * and reserve(), and whatever comes later has to keep off these, so the order of calls decides who
 * gets the room. One Dice with a fixed seed drives the variety, and an extra draw changes all that
 * follows it.
 */
#include "scenes/kit/buildings.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/places/highway.h"

namespace roadshow::highway {
namespace {

constexpr std::array Sides{-1.0f, 1.0f};
constexpr float Kerbside = 9.3f;  // Just behind the barrier.
constexpr float CrowdReach = 60;  // Either way from the start and the finish.

// Cached by the colour of the sail. The mast at z = 0.65 stands between the white sail, which ends
// at 0.5, and the coloured one, which begins at 0.8.
Model sailingBoat(Color sail) {
    return cached(keyOf(sail), [&] {
        MeshBuilder mesh;
        mesh.color(palette::White)
            .slab({{-1, -3}, {1, -3}, {1.3f, 0.5f}, {0, 3.8f}, {-1.3f, 0.5f}}, -0.4f, 0.7f);
        mesh.profile({{0.5f, 1.4f}, {0.5f, 8.5f}, {-3, 1.4f}}, 0.1f);
        mesh.color(sail).profile({{0.8f, 1.2f}, {3.6f, 1.2f}, {0.8f, 7.5f}}, 0.1f);
        mesh.color(palette::Wood).cylinder({0, 0.7f, 0.65f}, {0, 8.8f, 0.65f}, 0.1f, 4);
        return Model{mesh.build()};
    });
}

/// Furnishes the land along the highway. The barriers keep the racers off it all, so nothing here is solid.
class Surroundings {
public:
    Surroundings(const Road& road, const Roadside& land, Season season, float finish, Itinerary itinerary)
        : root_(road.object()),
          route_(road.curve()),
          land_(land),
          season_(season),
          edge_(road.halfWidth()),
          finish_(finish),
          itinerary_(itinerary) {}

    void build() {
        addCrowd(StartLine);
        // When start and finish are the same line, one crowd serves both.
        if (finish_ != StartLine) addCrowd(finish_);
        addBendSigns();
        // Takes a copy, since the end is cut to the length of the road. A stretch that starts
        // beyond the road is dropped.
        for (Stretch stretch : itinerary_) {
            stretch.to = std::min(stretch.to, route_.length());
            if (stretch.from < stretch.to) furnish(stretch);
        }
    }

private:
    using Maker = std::function<Model()>;

    struct Plot {
        Vec3 centre;
        float radius;
    };

    /// How thickly something is strewn, and where.
    struct Belt {
        float spacing;  ///< Metres of road for each.
        Vec2 offsets;   ///< From the road's middle, on either side.
        Vec2 sizes{1, 1.5f};
    };

    void furnish(const Stretch& stretch) {
        switch (stretch.district) {
            case District::Paddock: addPaddock(stretch); break;
            case District::Farmland: addFarmland(stretch); break;
            case District::Village: addVillage(stretch); break;
            case District::Forest: addForest(stretch); break;
            case District::Lakeside: addLakeside(stretch); break;
            case District::Desert: addDesert(stretch); break;
            case District::Mountains: addMountains(stretch); break;
            case District::Town:
            case District::City: addTown(stretch); break;
        }
        const bool builtUp = stretch.district == District::Town || stretch.district == District::City ||
                             stretch.district == District::Village;
        // Sides alternate, so one side has a lamp at twice this spacing: 52 m in built-up places
        // and 104 m elsewhere.
        addLamps(stretch, builtUp ? 26 : 52);
    }

    // Lines the road on both sides of a start or finish line.
    void addCrowd(float line) {
        for (const float side : Sides) {
            // The stands' centres are 32 m apart on a straight and their plots need 26, so the
            // pair fits.
            for (const float along : {-16.0f, 16.0f})
                claim(buildings::grandstand(variant()), line + along, side * 18, 13);
            for (float along = -CrowdReach + 5; along < CrowdReach; along += 22)
                props::addFlag(root_, land_.beside(line + along, side * 10.5f).position,
                               dice_.pick(palette::Paints));
            for (const float along : {-44.0f, -36.0f, 35.0f})
                addPerson(root_, onVerge(line + along, side * Kerbside), {variant()}, Stance::Cheer);
        }
        // Hangs across the road from 10.5 m on one side to 10.5 m on the other, at a height of 6.4
        // m above it.
        for (const float along : {-CrowdReach + 5, CrowdReach - 11})
            props::addBunting(root_, route_.point(line + along, -10.5f) + AxisY * 6.4f,
                              route_.point(line + along, 10.5f) + AxisY * 6.4f);
    }

    void addBendSigns() {
        for (float distance = 0; distance < route_.length(); distance += 24) {
            const float bend = route_.curvature(distance);
            // Bends with a radius over 220 m get no sign.
            if (std::abs(bend) < 1 / 220.0f) continue;
            // A positive curvature bends to the right, so the sign goes on the other side, the
            // outside of the bend. The half turn below makes it face those who approach.
            const Spot foot = onVerge(distance, bend > 0 ? -Kerbside : Kerbside);
            put(root_, ghost(props::sign(bend > 0 ? props::Sign::BendRight : props::Sign::BendLeft)),
                {foot.position, route_.yaw(distance) + 180}, 1.4f);
        }
    }

    void addLamps(const Stretch& stretch, float spacing) {
        float side = 1;
        for (float distance = stretch.from + 9; distance < stretch.to; distance += spacing, side = -side) {
            // It leans with the road, so that its pool of light lies on the surface.
            const Object lamp = put(root_, ghost(props::lamp()), onVerge(distance, side * Kerbside), 1.3f);
            lamp.setRotation(platform::facing(route_.direction(distance))).turn({0, -90 * side, 0});
        }
    }

    // Placed from the start line and not from the stretch, so the itinerary should have one
    // paddock and it should contain that line.
    void addPaddock(const Stretch& stretch) {
        claim(buildings::warehouse(0, "PITS"), StartLine - 62, 26, 16);
        claim(buildings::fuelStation(), StartLine + 70, -27, 16);
        // A radius of 0 skips the test for room, so the floodlights do go up. What is placed later
        // keeps its own radius away from them.
        for (const float side : Sides) claim(props::floodlight(), StartLine, side * 13, 0);
        addAdvert(StartLine + 85, 17, "ROADSHOW", palette::Red);
        strew(stretch, {6, {16, 90}}, [this] { return broadleaf(); });
    }

    // A farm every 150 m, on alternating sides, with its windmill across the road. The loop stops
    // 40 m before the end of the stretch.
    void addFarmland(const Stretch& stretch) {
        float side = 1;
        for (float distance = stretch.from + 70; distance < stretch.to - 40; distance += 150, side = -side) {
            claim(buildings::barn(), distance, side * 29, 13);
            // The silo stands 19.1 m from the barn on a straight, and their plots need 17. Larger
            // radii here could make the silo vanish without notice.
            claim(buildings::silo(), distance + 19, side * 27, 4);
            claim(buildings::house(variant()), distance - 24, side * 22, 8);
            if (const Spot mill = land_.beside(distance + 55, -side * 30); reserve(mill.position, 8))
                buildings::addWindmill(root_, {mill.position, mill.yaw - side * 50}).setLocalScale(1.4f);
            addAdvert(distance + 85, side * 16, "FARM FRESH", palette::Green);
        }
        strew(stretch, {14, {14, 45}, {1.2f, 1.4f}}, props::hayBale);
        strew(stretch, {16, {13, 24}}, [this] { return broadleaf(); });
        strew(stretch, {8, {40, 170}, {1.3f, 2}}, [this] { return broadleaf(); });
        addUndergrowth(stretch);
    }

    void addVillage(const Stretch& stretch) {
        for (const float side : Sides) {
            // Steps of at least 17 m leave room for plots of 7.5 m radius on a straight.
            for (float distance = stretch.from + 10; distance < stretch.to; distance += dice_.real(17, 27)) {
                const Model model =
                    dice_.chance(0.2f) ? buildings::shop(variant()) : buildings::house(variant());
                // The hedge depends on the claim, so a house that found no room leaves no hedge
                // behind.
                if (claim(model, distance, side * dice_.real(20, 23), 7.5f) && season_ != Season::Winter)
                    put(root_, nature::hedge(), land_.beside(distance + 3, side * 13));
            }
        }
        // A second row of houses behind the first. Being strewn, they are turned at random and
        // take no plots.
        strew(stretch, {45, {36, 52}, {1, 1}}, [this] { return buildings::house(variant()); });
        strew(stretch, {9, {13, 40}}, [this] { return broadleaf(); });
        strew(stretch, {8, {55, 150}, {1.3f, 2}}, [this] { return broadleaf(); });
    }

    void addForest(const Stretch& stretch) {
        const auto tree = [this] { return dice_.chance(0.65f) ? conifer() : broadleaf(); };
        // Two belts of equal spacing: smaller trees near the road and larger ones behind, which
        // close the view.
        strew(stretch, {3.2f, {13, 34}, {1.1f, 1.9f}}, tree);
        strew(stretch, {3.2f, {34, 130}, {1.7f, 2.6f}}, tree);
        strew(stretch, {30, {12, 20}}, [this] { return nature::rock(variant()); });
        addUndergrowth(stretch);
    }

    void addLakeside(const Stretch& stretch) {
        Vec3 low{route_.point(stretch.from)}, high = low;
        for (float distance = stretch.from; distance < stretch.to; distance += 20) {
            for (const float offset : {0.0f, -260.0f}) {
                low = glm::min(low, route_.point(distance, offset));
                high = glm::max(high, route_.point(distance, offset));
            }
        }
        // The extra 60 puts a margin of 30 m on each side of the rectangle.
        addWater(root_, flat(low + high) / 2.0f + AxisY * WaterLevel,
                 Vec2{high.x - low.x, high.z - low.z} + 60.0f);
        for (float distance = stretch.from + 90; distance < stretch.to - 70; distance += 38) {
            const Vec3 bed = land_.beside(distance, -dice_.real(48, 120)).position;
            // A boat needs at least 1 m of water, so places on the sloping shore are passed over.
            if (bed.y < WaterLevel - 1)
                put(root_, sailingBoat(dice_.pick(palette::Paints)),
                    {flat(bed) + AxisY * WaterLevel, dice_.real(0, 360)}, 1.3f);
        }
        claim(buildings::lighthouse(), stretch.from + 175, -21, 6);
        for (float distance = stretch.from + 60; distance < stretch.to; distance += 70)
            claim(buildings::house(variant()), distance, 23, 8);
        if (season_ == Season::Summer)
            strew(stretch, {14, {12, 19}}, [this] { return nature::palm(variant()); });
        // The belt covers both sides, and strew() drops the trees that would stand in the lake.
        strew(stretch, {4, {22, 120}, {1.2f, 2}},
              [this] { return dice_.chance(0.5f) ? conifer() : broadleaf(); });
        addUndergrowth(stretch);
    }

    void addDesert(const Stretch& stretch) {
        coverVerges(stretch, Surface::Sand, 2.5f);
        // The advert for it stands 110 m earlier, so the two distances belong together.
        claim(buildings::fuelStation(), stretch.from + 260, 27, 16);
        addAdvert(stretch.from + 150, 16, "LAST FUEL", palette::Orange);
        strew(stretch, {7, {13, 60}, {1, 1.7f}}, [this] { return nature::cactus(variant()); });
        strew(stretch, {16, {17, 70}, {0.8f, 2.4f}}, [this] { return nature::boulder(variant()); });
        strew(stretch, {14, {12, 24}}, [this] { return nature::rock(variant()); });
    }

    void addMountains(const Stretch& stretch) {
        strew(stretch, {4.5f, {13, 75}, {1.1f, 2}}, [this] { return conifer(); });
        strew(stretch, {12, {16, 45}, {0.8f, 2.2f}}, [this] { return nature::boulder(variant()); });
    }

    // Lines both sides with houses wall to wall, with towers strewn behind them.
    void addTown(const Stretch& stretch) {
        // The pavement runs from the road's edge to 14 m out. With a road 14 m wide it ends 21 m
        // from the middle, on the centre line of the buildings.
        coverVerges(stretch, season_ == Season::Winter ? Surface::Snow : Surface::Paving, 14);
        const float tallShare = stretch.district == District::City ? 0.65f : 0.25f;
        for (const float side : Sides) {
            // Feels its way along in steps of 2 m. A building that fits moves the distance on by
            // its full width, and the loop adds a gap of 2: a tall one begun at 12 has its centre
            // at 22.5, and the next try is at 35. Where a plot is taken, the next try is 2 m
            // further on with a fresh draw.
            for (float distance = stretch.from + 12; distance < stretch.to - 12; distance += 2) {
                const bool tall = dice_.chance(tallShare);
                const float half = tall ? 10.5f : buildings::ShopSize.x / 2;
                if (claim(tall ? buildings::flats(variant()) : buildings::shop(variant()), distance + half,
                          side * 21, half))
                    distance += 2 * half;
            }
            for (float distance = stretch.from + 22; distance < stretch.to; distance += 52)
                put(root_, ghost(dice_.chance(0.3f) ? props::busStop() : broadleaf()),
                    onVerge(distance, side * 12));
        }
        strew(stretch, {stretch.district == District::City ? 16.0f : 70.0f, {42, 75}, {1, 1}},
              [this] { return buildings::tower(variant()); });
    }

    // Lays a strip along both edges of the road, in pieces of about 100 m.
    void coverVerges(const Stretch& stretch, Surface surface, float width) {
        constexpr float Length = 100;
        for (float from = stretch.from; from < stretch.to; from += Length) {
            std::vector<Vec3> line;
            // The extra 8 m let the pieces overlap. With points 4 m apart the last one falls at
            // 104, while without the extra it would be at 96 and leave a gap before the next
            // piece.
            for (float distance = from; distance < std::min(from + Length + 8, stretch.to); distance += 4)
                line.push_back(route_.point(distance));
            MeshBuilder mesh = surfaceBuilder(surface);
            for (const float side : Sides) addStrip(mesh, line, width, 0, side * (edge_ + width / 2));
            addSurface(root_, surface, mesh.build());
        }
    }

    void addUndergrowth(const Stretch& stretch) {
        if (season_ == Season::Winter) return;
        strew(stretch, {7, {11, 20}, {1, 1.6f}},
              [this] { return dice_.chance(0.5f) ? nature::bush(variant()) : nature::flowers(variant()); });
    }

    void addAdvert(float distance, float offset, const std::string& text, Color color) {
        if (distance > route_.length()) return;
        const Vec3 foot = land_.beside(distance, offset).position;
        // The offset in metres also serves as an angle in degrees, so boards on opposite sides are
        // turned in opposite directions.
        if (reserve(foot, 5))
            put(root_, ghost(props::billboard(text, color)), {foot, route_.yaw(distance) + 180 + offset},
                1.5f);
    }

    // Makes one attempt per spacing and drops those that fail, so a belt gets thinner near water
    // and buildings. Strewn things are not recorded as plots and may overlap one another.
    void strew(const Stretch& stretch, const Belt& belt, const Maker& make) {
        for (float distance = stretch.from; distance < stretch.to; distance += belt.spacing) {
            const float offset = dice_.pick(Sides) * dice_.real(belt.offsets.x, belt.offsets.y);
            const Vec3 foot = land_.beside(distance + dice_.real(0, belt.spacing), offset).position;
            // A wide belt can reach another part of a winding road, so beyond 60 m the clearance
            // is checked, with half the near offset: 17 m for a belt that begins at 34.
            const bool onAnotherBend = belt.offsets.y > 60 && !land_.clearOfRoad(foot, belt.offsets.x / 2);
            if (foot.y < WaterLevel + 0.8f || onAnotherBend || !isFree(foot, 2)) continue;
            // Sunk by 0.15 m, so that the foot does not hover on a slope.
            put(root_, ghost(make()), {foot - AxisY * 0.15f, dice_.real(0, 360)},
                dice_.real(belt.sizes.x, belt.sizes.y));
        }
    }

    /// Puts up a building that faces the road, unless its plot is taken.
    bool claim(const Model& model, float distance, float offset, float radius) {
        const Spot spot = land_.beside(distance, offset);
        // The length is tested first, so that a building beyond the end of the road does not take
        // a plot.
        if (distance > route_.length() || !reserve(spot.position, radius)) return false;
        const District district = stretchAt(distance, itinerary_).district;
        const bool paved = district == District::Town || district == District::City;
        // In towns the pavement lies at the height of the road, so buildings stand on that and not
        // on the land beneath.
        put(root_, ghost(model), paved ? onVerge(distance, offset) : spot);
        return true;
    }

    // Records the plot when it succeeds and changes nothing when it fails. A caller that places
    // something after a success must use that spot.
    bool reserve(Vec3 centre, float radius) {
        if (radius > 0 && !isFree(centre, radius)) return false;
        plots_.push_back({centre, radius});
        return true;
    }

    bool isFree(Vec3 point, float radius) const {
        return std::ranges::none_of(plots_, [&](const Plot& plot) {
            // Plots that just touch are both allowed. The distance includes height, so a slope
            // sets things slightly further apart.
            return glm::distance(plot.centre, point) < plot.radius + radius;
        });
    }

    /// Facing the road, at about its height.
    Spot onVerge(float distance, float offset) const {
        // The height comes from the road and the yaw from the land, then 0.12 m is taken off so
        // that the foot lies just below the surface.
        return {route_.point(distance, offset) - AxisY * 0.12f, land_.beside(distance, offset).yaw};
    }

    // A number from 0 to 11. The makers in the kit have to accept that whole range.
    int variant() { return dice_.below(12); }
    Model conifer() { return nature::pine(variant(), season_ == Season::Winter); }
    // In winter conifers stand in for broadleaved trees, so callers need not look at the season.
    Model broadleaf() {
        if (season_ == Season::Winter) return conifer();
        return season_ == Season::Autumn ? nature::autumnTree(variant()) : nature::tree(variant());
    }

    Object root_;
    // References, so the road and the land must outlive this object.
    const Curve& route_;
    const Roadside& land_;
    Season season_;
    float edge_;
    float finish_;
    Itinerary itinerary_;
    Dice dice_{5};
    // Filled in order of arrival and searched in full for each test. Nothing is removed from it.
    std::vector<Plot> plots_;
};

}  // namespace

void addSurroundings(const Road& road, const Roadside& land, Season season, float finish,
                     Itinerary itinerary) {
    // The temporary lives until build() returns. The plots go with it, while the things it placed
    // stay under the road's object.
    Surroundings{road, land, season, finish, itinerary}.build();
}

}  // namespace roadshow::highway
