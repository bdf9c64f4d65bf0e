#pragma once

#include <functional>
#include <optional>

#include "scenes/kit/model.h"

namespace roadshow::yard {

/// The width and depth of a booth's floor.
inline constexpr Vec2 Floor{12, 8};
/// The yaw of whatever looks at the visitor.
inline constexpr float Outwards = 180;

/// What an exhibit is built on. All but the sun is made afresh for each visit, so that the show starts over.
struct Booth {
    Object stage;      ///< The middle of the floor, seen from -z. It runs on while the visitor is next door.
    Object viewpoint;  ///< The child of the stage that the camera goes to.
    Object lens;       ///< Carries the `Camera`, and is active only during the visit.
    Object controls;   ///< At the bottom of the overlay, and likewise.
    Object sun;

    void lookFrom(Vec3 eye, Vec3 at) const;
    /// Gives a value of the game or the screen back when the visit ends. Meanwhile it may be set to another.
    void borrow(int& value, std::optional<int> meanwhile = {}) const;
    /// A button at `x` in the row along the bottom of the screen, named after its words.
    Object addButton(const std::string& words, float x, std::function<void()> pressed) const;
};

/// An empty child, placed, turned and scaled so that what has fixed coordinates fits the booth.
Object addMount(Object parent, Vec3 at, float yaw = 0, float scale = 1);
/// An upright pole.
void addPost(Object parent, Vec3 foot, float height, Color color = palette::White);
/// A dog 0.9 m tall that faces along z, and trots whenever it is moved.
Object addDog(Object parent, Vec3 at, Color coat);

}  // namespace roadshow::yard
