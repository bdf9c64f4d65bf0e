// The glue that scenes put between components: triggers, cut-scene cameras and simple events.
#pragma once

#include <functional>

#include "core/state/engine.h"
#include "platform/audio/audio.h"

namespace roadshow {

/// A box trigger standing on a spot in the parent's space.
Object addTrigger(Object parent, std::string name, std::string tag, const Spot& spot, Vec3 size);

/// Each time something with the tag enters the trigger, or collides with the object if it is solid.
void whenTouched(Object object, std::string tag, std::function<void()> call);
void whenTouched(Object object, std::string tag, platform::Message message);
/// For a story: waits for the next time that something with the tag enters the trigger.
Routine touched(Object object, std::string tag);

/// Each time the object becomes active.
void whenShown(Object object, std::function<void()> call);
/// Each time the object becomes active and stays so for this much game time.
void afterShown(Object object, float seconds, std::function<void()> call);
/// Plays a sound each time the object appears.
Object soundWhenShown(Object object, SoundRef sound);
/// Hides the object again so long after each time it is shown.
Object hideAfter(Object object, float seconds);
/// At the end of each frame in which `owner` is active.
void everyFrame(Object owner, std::function<void()> call);
/// Keeps one object shown exactly while a condition holds. `owner` must be active for that.
void showWhile(Object owner, Object object, std::function<bool()> condition);

/// Moves a parent so that a child with this local pose stands upright on a spot of the world. It serves the
/// missions that put a vehicle at fixed local coordinates.
Object alignFrame(Object frame, const Spot& spot, Vec3 localPosition, Vec3 localEuler);

/// A camera that covers the driving view while it is active. Both points are in the parent's space.
Object addShot(Object parent, Vec3 from, Vec3 at, float fieldOfView = 50);

/// Where on the screen a subject stands clear of the panel that comes up in the middle once a level ends, in
/// shares of the half-width and half-height from the middle (negative: left, down): to its left on a wide
/// screen, and below it on a narrow one, where the panel leaves only a sliver at the sides.
struct BesidePanel {
    Vec2 at;
    bool below;
};
BesidePanel besideEndPanel();

/// Turns a camera's object, every frame, so that what its parent faces stands clear of the panel that comes
/// up in the middle once a level ends: to its left on a wide screen, below it on a narrow one. The pitch
/// tilts it up (negative) or down; below the panel, it tilts up at least as far as that takes.
void keepSubjectLeft(Object lens, float pitch);

}  // namespace roadshow
