// Trees, plants and rocks, and a way to strew them:
//
//     scatter(land, {.models = nature::woodland(), .count = 80, .size = {300, 300}, .keepClear = {{road,
//     9}}});
#pragma once

#include <functional>
#include <vector>

#include "scenes/kit/model.h"
#include "scenes/kit/terrain.h"

namespace roadshow {

namespace nature {

inline constexpr int Variants = 6;  ///< Of each kind; any other number wraps round.

// Trees are 6 to 9 m tall and solid at the trunk.
Model tree(int variant = 0);
Model autumnTree(int variant = 0);
Model pine(int variant = 0, bool snowy = false);
Model palm(int variant = 0);
Model fruitTree(Color fruit = palette::Red);  ///< 4.5 m.
Model cactus(int variant = 0);

Model rock(int variant = 0);     ///< Knee high, and solid.
Model boulder(int variant = 0);  ///< 3 m high, and solid.

// These can be driven through.
Model bush(int variant = 0);
Model flowers(int variant = 0);  ///< A clump 2 m across.
Model tuft(int variant = 0);     ///< Of long grass.
Model hedge(float length = 6);   ///< Along x.

enum class Crop { Wheat, Cabbage, Sunflower, Pumpkin };
Model cropRow(Crop crop, float length = 12);  ///< Along x, about 1.5 m wide.

// Mixtures for `scatter`.
std::vector<Model> woodland();
std::vector<Model> meadow();  ///< Nothing in it is solid.
std::vector<Model> desert();
std::vector<Model> tropics();
std::vector<Model> winter();

}  // namespace nature

/// The ground within `radius` of a line of points, or of a single one.
struct Clearing {
    std::vector<Vec3> points;
    float radius = 8;

    bool contains(Vec3 point) const;
};

struct Scatter {
    std::vector<Model> models;
    int count = 40;
    Vec2 centre{0};  ///< Of the rectangle to fill, in x and z.
    Vec2 size{100, 100};
    std::vector<Clearing> keepClear;
    std::function<bool(Vec3)> allowed;  ///< Asked about each point of the ground, if given.
    int seed = 1;
};

/// Strews models at random, each turned and sized a little differently.
void scatter(const Terrain& land, const Scatter& plan);
/// The same on level ground, at height 0 of the parent.
void scatter(Object parent, const Scatter& plan);

}  // namespace roadshow
