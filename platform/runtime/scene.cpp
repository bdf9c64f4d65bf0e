/*
 * Spawns objects from templates and swaps one scene for the next. A request merely records an
 * index; `SceneLoader::update` later runs the preparations, one a call, then destroys the old
 * scene's objects, clears its state and runs the new builder. Templates and scenes are both built
 * through the scheduler, which creates their components after the builder has returned.
 */
#include "platform/runtime/world_state.h"

namespace platform {

Object Template::spawn(Vec3 position, Quat rotation) const {
    if (!build_) throw Missing("an empty template");
    Object copy;
    // Posed before the builder returns, as the components that still wait are created right after
    // it.
    worldState().scheduler.build([&] { copy = build_().setPosition(position).setRotation(rotation); });
    worldState().tree.lookUp(copy)->origin = std::make_shared<Template>(*this);
    return copy;
}

Object copyOf(Object original) {
    const Vec3 position = original.position();
    // Holding the origin keeps the template alive through the spawn, whatever becomes of the
    // original.
    const auto origin = worldState().tree.lookUp(original)->origin;
    if (!origin) throw Missing(formatted("a template to copy \"{}\" from", original.name()));
    return origin->spawn(position, original.rotation()).setLocalScale(original.worldScale());
}

bool SceneLoader::update() {
    if (!requested) return false;
    World::State& state = worldState();
    const scene::Recipe recipe = recipes.at(*requested);
    if (stepsDone < stepCount) {
        // With 3 preparations `stepCount` is 4: calls 1 to 3 run one each, call 4 runs none, and
        // call 5 swaps the scenes. Progress thus reads 1 before the swap.
        if (stepsDone < recipe.preparations.size()) recipe.preparations[stepsDone]();
        ++stepsDone;
        return false;
    }

    // Cleared before the callbacks and the builder run, so that a `load` from one of them stands
    // for the next update.
    current = *std::exchange(requested, std::nullopt);
    ++loadCount;
    state.tree.destroyNow(
        state.tree.select([](const Node& node) { return !node.parent && !node.keptAcrossScenes; }));
    templates.clear();
    state.clock.unstepped = 0;
    state.clock.held = state.clock.holding = false;
    state.tellSystems(&System::onSceneUnloaded);
    try {
        state.scheduler.build(recipe.build);
    } catch (const Missing& failure) {
        state.scheduler.drop(formatted("building scene {}: {}", current, failure.what()));
    }
    return true;
}

void SceneLoader::checkWiring() {
    for (const Component* component : findAll<Component>()) {
        for (const Message& message : component->wiredMessages()) {
            // A message without a name passes; one with a name but no target is reported.
            if (message.name.empty() || (message.target && message.target.answers(message.name))) continue;
            worldState().scheduler.drop(*component, formatted("no receiver for \"{}\"", message.name));
        }
    }
}

namespace scene {

namespace {
SceneLoader& loader() {
    return worldState().scenes;
}
}  // namespace

void define(int index, Recipe recipe) {
    loader().recipes[index] = std::move(recipe);
}

void load(int index) {
    if (!loader().recipes.contains(index)) throw Missing(formatted("no scene {}", index));
    loader().requested = index;
    loader().stepsDone = loader().stepCount = 0;
}

void loadInBackground(int index) {
    // Asking again for the same scene keeps the progress made; `load` would set it back to 0.
    if (loader().requested == index) return;
    load(index);
    loader().stepCount = loader().recipes[index].preparations.size() + 1;
}

bool loading() {
    return loader().requested.has_value();
}

float loadProgress() {
    if (!loading() || loader().stepCount == 0) return 0;
    return static_cast<float>(loader().stepsDone) / static_cast<float>(loader().stepCount);
}

int current() {
    return loader().current;
}
int loadCount() {
    return loader().loadCount;
}

void storeTemplate(std::string name, Template recipe) {
    loader().templates[std::move(name)] = std::move(recipe);
}

const Template& storedTemplate(std::string_view name) {
    const auto stored = loader().templates.find(name);
    if (stored == loader().templates.end()) throw Missing(formatted("no template \"{}\"", name));
    return stored->second;
}

}  // namespace scene
}  // namespace platform
