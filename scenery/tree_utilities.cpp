/*
 * Reworks object trees: gives meshes colliders and strips their animation, moves children under a
 * named parent in name order, and destroys an object by time or once it has no children. The
 * sorter works in two timed steps that share `records_`, filled at half a second and used at five,
 * so the recording has to come first.
 */
#include "scenery/tree_utilities.h"

#include "platform/animation/clips.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace roadshow {

using platform::logDebug;
using platform::Missing;

void mesher::MESH_FOR_ALL() {
    FindTransform(XXX, StopName);
    logDebug("{}", count_objects);
}

// The name is tested before the object is handled, so the stopping object, what lies below it and
// what comes after it stay untouched. If the name never turns up, the whole tree is handled and
// the result is empty.
Object mesher::FindTransform(Object from, std::string_view name) {
    if (from.name() == name) return from;
    checker(from);
    for (Object child : from.children())
        if (const Object found = FindTransform(child, name)) return found;
    return {};
}

void mesher::checker(Object object) {
    const auto* renderer = object.tryGet<MeshRenderer>();
    if (renderer && !object.has<platform::Collider>()) object.add<platform::MeshCollider>(renderer->mesh);
    if (auto* animator = object.tryGet<platform::Animator>()) animator->remove();
    if (auto* clips = object.tryGet<Clips>()) clips->remove();
    // Not set back between passes, so a second pass adds to the first one's count.
    ++count_objects;
}

void SortMyWayQarv::onStart() {
    total_length = self().children().size();
    logDebug("{}", total_length);
    after(0.5f, &SortMyWayQarv::sorter_alpha);
    after(5, &SortMyWayQarv::sorter_alpha_next2);
}

void SortMyWayQarv::sorter_alpha() {
    constexpr std::size_t Initials = 3;
    // Cleared first, so that calling this again does not record a child twice.
    records_.clear();
    for (std::size_t index = 0; index < total_length; ++index) {
        const Object child = fromThis.children()[index];
        if (child.name().size() < Initials)
            throw Missing{formatted("\"{}\" is too short to sort", child.name())};
        records_.push_back({child.name().substr(0, Initials), child});
    }
}

void SortMyWayQarv::sorter_alpha_next2() {
    // With the default limits "Oak" is accepted, while "A1b" is not, since the code of "1" is 49.
    const auto accepted = [this](unsigned char code) { return code >= min_ACCII && code < max_ACCII; };
    // Being stable, the sort leaves children with the same three characters in their recorded
    // order.
    std::ranges::stable_sort(records_, {}, &Record::initials);
    for (const auto& [initials, object] : records_) {
        if (!object || !std::ranges::all_of(initials, accepted)) continue;
        // Looked up only for a record that is to be moved, so a missing parent throws only when
        // there is something to move.
        const Object parent = find(NameOfParent);
        if (!parent) throw Missing{formatted("no object is named \"{}\"", NameOfParent)};
        object.setParentInPlace(parent);
    }
}

void DeleteOverTime::onStart() {
    if (!deleteAfterChilderen) self().destroy(deleteAfter);
}

// In this mode `deleteAfter` is ignored, and an object that has no children to begin with goes at
// the first frame.
void DeleteOverTime::onFrame() {
    if (deleteAfterChilderen && self().children().empty()) self().destroy();
}

}  // namespace roadshow
