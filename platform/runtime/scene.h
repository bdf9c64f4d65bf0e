#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"

namespace platform {

/// A recipe for an object. Every copy is built afresh, so the references inside it point into itself.
class Template {
public:
    Template() = default;
    Template(std::function<Object()> build) : build_(std::move(build)) {}

    explicit operator bool() const { return build_ != nullptr; }
    /// A new copy at the top of the tree, its components created. An empty template throws `Missing`.
    Object spawn(Vec3 position = Vec3{0}, Quat rotation = NoRotation) const;

private:
    std::function<Object()> build_;
};

/// Another copy, in the same pose, of an object that was spawned from a template.
Object copyOf(Object original);

namespace scene {

struct Recipe {
    std::function<void()> build;
    /// Work that only fills caches. A background load does one a frame while the old scene runs on.
    std::vector<std::function<void()>> preparations;
};

void define(int index, Recipe recipe);
/// Replaces the scene at the beginning of the next frame.
void load(int index);
void loadInBackground(int index);
bool loading();
/// 0 to 1 during a background load.
float loadProgress();
/// The build index of the scene that is running; -1 before the first.
int current();
/// How many scenes have been loaded so far.
int loadCount();

/// Templates by name. They go with the scene that stored them.
void storeTemplate(std::string name, Template recipe);
const Template& storedTemplate(std::string_view name);

}  // namespace scene
}  // namespace platform
