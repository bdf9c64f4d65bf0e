#include "scenes/kit/markers.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

class Beacon : public WorldTest {
protected:
    /// How much of its light a beacon shows with the camera so far from its foot across the ground.
    float lightWith(float metres) {
        camera.setPosition({metres, 5, 0});
        frames();
        return beacon.get<MeshRenderer>().materials.front()->color.a;
    }

    Object camera = Object::create("Camera").add<Camera>().self();
    Object beacon = markers::beacon(Object::create("Goal"));
};

TEST_F(Beacon, FadesAsTheCameraComesUpToItAndShowsInFullFromAfar) {
    EXPECT_EQ(lightWith(80), 1);
    EXPECT_EQ(lightWith(16), 1);
    const float near = lightWith(8);
    EXPECT_GT(near, 0);
    EXPECT_LT(near, 1);
    EXPECT_EQ(lightWith(1), 0);
}

TEST_F(Beacon, EachFadesByItsOwnDistance) {
    const Object far = markers::beacon(Object::create("Far goal"), {200, 0, 0});
    lightWith(1);
    EXPECT_EQ(far.get<MeshRenderer>().materials.front()->color.a, 1);
}

}  // namespace
}  // namespace roadshow
