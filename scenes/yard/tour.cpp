/*
 * Moves the visitor from stop to stop and rebuilds exhibits so that each visit starts afresh. goTo
 * swaps the lens and controls in use, and after every frame closeIn brings the tour's object
 * nearer to the current viewpoint. There must be at least one stop before goTo first runs, and
 * stop 0 must be the one outside the fair.
 */
#include "scenes/yard/tour.h"

#include "platform/render/camera.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::yard {
namespace {

constexpr float GlideRate = 4;

}  // namespace

const Operations& Tour::operations() const {
    static const Operations table{
        {"next", &Tour::next}, {"previous", &Tour::previous}, {"again", &Tour::again}};
    return table;
}

void Tour::onAfterFrame() {
    // Real time keeps the glide going when the game's time is slowed or stopped.
    closeIn(platform::smoothing(GlideRate, time::realFrame()));
}

void Tour::goTo(std::size_t stop) {
    const bool wasOutside = current_ == 0;
    if (const Booth& left = stops[current_].booth; left.stage) {
        left.lens.hide();
        left.controls.hide();
    }
    // The remainder wraps both ways: with 14 stops, next from 13 gives 0, and previous from 0
    // gives 13.
    current_ = stop % stops.size();
    const bool outside = current_ == 0;
    fair.setShown(!outside);
    guide.setShown(!outside);

    // Delayed calls would go on in the hidden fair, so nothing is left there that has started.
    for (Stop& each : stops)
        if (outside || &each == &stops[current_]) rebuild(each);

    const Stop& reached = stops[current_];
    reached.booth.lens.show();
    reached.booth.controls.show();
    title->text = reached.exhibit.title;
    caption->text = reached.exhibit.caption;
    // The shops stand between the seafront and the fair.
    if (outside || wasOutside) closeIn(1);
}

void Tour::rebuild(Stop& stop) {
    Booth& booth = stop.booth;
    for (const Object part : {booth.stage, booth.lens, booth.controls})
        if (part) part.hide().destroy();
    booth.stage = stop.plot.addChild(stop.exhibit.title);
    booth.viewpoint = booth.stage.addChild("Viewpoint");
    booth.lens = self().addChild("Lens").hide();
    booth.lens.add<Camera>();
    booth.controls = ui::group(controls, "Exhibit controls").hide();
    booth.sun = sun;
    // This default view is set before the exhibit is built, so that the exhibit can replace it.
    booth.lookFrom({0, 4.4f, -12.5f}, {0, 2.5f, 0});
    stop.exhibit.build(booth);
}

void Tour::closeIn(float share) {
    const Object viewpoint = stops[current_].booth.viewpoint;
    const Vec3 position = glm::mix(self().position(), viewpoint.position(), share);
    const Quat rotation = glm::slerp(self().rotation(), viewpoint.rotation(), share);
    // Only the direction of the blended rotation is kept, which drops any roll.
    self().setPosition(position).setRotation(platform::facing(rotation * AxisZ));
}

}  // namespace roadshow::yard
