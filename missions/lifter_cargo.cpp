/*
 * Moves the cargo on as the fork is lowered or raised in contact with a trigger. The stage that
 * applies hides one load object, shows another and sets its flag. Unhide then sends `up1` back to
 * the lowered height.
 */
#include "missions/lifter_cargo.h"

#include "core/controls/machines.h"
#include "missions/checkpoints.h"

namespace roadshow {

namespace {

struct CargoStage {
    std::string_view bay;  ///< Its trigger's tag.
    // A pointer to member, so that the shared table reaches the flags of the instance at hand.
    bool load::*done;
    load::Load hidden, shown;
};

constexpr CargoStage CargoStages[] = {{"up", &load::check, load::First, load::Carried},
                                      {"down", &load::check1, load::Carried, load::Delivered},
                                      {"up1", &load::check2, load::Second, load::Carried}};

}  // namespace

void load::onTriggerStay(const Contact& contact) {
    // A stage hands the controls back, which must not happen behind the pause dialog.
    if (game().pause) return;
    for (const CargoStage& stage : CargoStages) {
        const bool loweredInBay = game().down && contact.other.hasTag(stage.bay);
        const bool raised = game().up && !(this->*stage.done);
        if (!loweredInBay && !raised) continue;
        loads[stage.hidden].hide();
        loads[stage.shown].show();
        this->*stage.done = true;
        // One stage per call: without the return, a raise with no stage done yet would run all
        // three at once.
        return Unhide();
    }
}

void load::Unhide() {
    self().get<GameWin>().unhide1();
    tween::resume(up1);
    tween::move(up1, {.y = liftercontroller::Lowered, .speed = liftercontroller::Speed, .local = true});
    signalTool(false, false);
}

const Operations& load::operations() const {
    static const Operations table{{"Unhide", &load::Unhide}};
    return table;
}

}  // namespace roadshow
