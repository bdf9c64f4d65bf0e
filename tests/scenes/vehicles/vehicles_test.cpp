#include "scenes/vehicles/vehicles.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/vehicles/coachwork.h"
#include "tests/support/world_test.h"

namespace {

using namespace roadshow;

using VehicleModels = WorldTest;

// Colliders, cameras and hitches are placed by the stated size, so it must be the model's. Only the tyres
// may stand proud of the flanks, by their bulge, where the collider does not reach.
TEST_F(VehicleModels, StandOnTheGroundAndFillTheirStatedSize) {
    for (int number = 0; number < VehicleKindCount; ++number) {
        const auto kind = static_cast<VehicleKind>(number);
        SCOPED_TRACE(vehicleInfo(kind).name);
        const Bounds bounds = boundsOf(*vehicleMesh(kind));
        const Vec3 stated = vehicleInfo(kind).size;
        EXPECT_NEAR(bounds.centre.y - bounds.size.y / 2, 0, 0.02f);
        EXPECT_NEAR(bounds.centre.z, 0, 0.12f);
        EXPECT_GT(bounds.size.x, stated.x - 0.2f);
        EXPECT_LT(bounds.size.x, stated.x + 2 * TyreBulge + 0.2f);
        for (int axis : {1, 2}) EXPECT_NEAR(bounds.size[axis], stated[axis], 0.2f);
    }
}

using Effects = WorldTest;

TEST_F(Effects, ExplosionsAndPuffsRemoveThemselves) {
    const std::size_t before = world.objectCount();
    effects::explosion().spawn();
    effects::smokePuff().spawn();
    run(0.5f);
    EXPECT_GT(world.objectCount(), before);
    run(3);
    EXPECT_EQ(world.objectCount(), before);
}

}  // namespace
