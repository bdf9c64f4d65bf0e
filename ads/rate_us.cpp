/*
 * Keeps a count of completed levels in the preferences and shows the rating popup when it reaches
 * three. Either answer stores a mark that stops the counting in later runs too. `onStart` must
 * have run before `instance` finds this component.
 */
#include "ads/rate_us.h"

#include <limits>

#include "core/state/settings.h"
#include "platform/preferences/preferences.h"

namespace roadshow {
namespace {

constexpr std::string_view CountKey = "Rate";
constexpr std::string_view AnsweredKey = "Rated";
constexpr int CountThatAsks = 3;

}  // namespace

Ref<RateUs> RateUs::instance() {
    return service<Ref<RateUs>>();
}

const Operations& RateUs::operations() const {
    static const Operations table{
        {"RateUsCounter", &RateUs::RateUsCounter}, {"Yes", &RateUs::Yes}, {"No", &RateUs::No}};
    return table;
}

void RateUs::onStart() {
    service<Ref<RateUs>>() = *this;
}

void RateUs::RateUsCounter() {
    if (isOnce || prefs::integer(AnsweredKey) != 0) return;
    // The cap leaves room for the addition: a stored maximum is lowered by one and raised back,
    // not overflowed.
    const int count = std::min(prefs::integer(CountKey), std::numeric_limits<int>::max() - 1) + 1;
    prefs::setInteger(CountKey, count);
    // Equality asks once: a popup left unanswered at 3 does not return at 4.
    if (count == CountThatAsks) showPopup(true);
    isOnce = true;
}

void RateUs::Yes() {
    openStorePage(settings().ratedApplicationId);
    No();
}

void RateUs::No() {
    showPopup(false);
    prefs::setInteger(AnsweredKey, 1);
}

void RateUs::showPopup(bool shown) {
    RateUsPopup.setShown(shown);
    SprivCollider.setShown(shown);
}

}  // namespace roadshow
