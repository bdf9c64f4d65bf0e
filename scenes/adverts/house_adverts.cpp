/*
 * Draws stand-alone cards for the adverts that the network reports as showing. Each view asks the
 * network about its format after a frame, shows or hides its card to match, and counts real time
 * while an advert is up. Control runs one way: the close button and the timer only tell the advert
 * to close, and the card goes when the network no longer reports it. The whole tree hangs from one
 * overlay that outlives scene changes.
 */
#include "scenes/adverts/house_adverts.h"

#include "platform/adverts/adverts.h"
#include "scenes/adverts/adverts.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

namespace adverts = platform::adverts;

namespace {

using adverts::Format;

// Higher than the consent panels, whose topmost layer is 7.
constexpr float AdvertLayer = 7.5f;
constexpr float InterstitialSeconds = 4;
constexpr float RewardedSeconds = 5;

/// Shows a card for as long as the network shows an advert of its format.
class AdvertView final : public Component {
public:
    Format format = Format::Banner;
    Object card;
    float duration = 0;  ///< Real time after which it has been watched, and goes; 0 for never.
    Object progress;     ///< An optional bar.

    // The advert may have ended before the press arrives, hence the test. The card is left to
    // onAfterFrame(), which hides it once the network shows nothing.
    void close() {
        if (const auto advert = adverts::network().showing(format)) advert->close();
    }

    // The name has to match the one that closeButton() sends.
    const Operations& operations() const override {
        static const Operations table{{"close", &AdvertView::close}};
        return table;
    }

private:
    void onAfterFrame() override {
        const auto advert = adverts::network().showing(format);
        card.setShown(advert != nullptr);
        // Falls back to 0 as soon as no advert is up, so that the next one is timed from its
        // start.
        watched_ = advert ? watched_ + time::realFrame() : 0;
        // A duration of 0 must leave here, before it is used as a divisor and before it would
        // count as already reached.
        if (!advert || duration == 0) return;
        if (progress) progress.get<Image>().setFill(watched_ / duration);
        if (watched_ < duration) return;
        // Only an advert that has run its full time gets this call, and it comes before the advert
        // is closed. The close button goes through close() alone, so leaving early does not count
        // as watching.
        advert->watchToEnd();
        advert->close();
    }

    float watched_ = 0;
};

// The view sits on the holder and not on the card, because it hides the card and must go on
// running to show it again.
AdvertView& addView(Object holder, Format format, float duration) {
    auto& view = holder.add<AdvertView>();
    view.format = format;
    view.duration = duration;
    return view;
}

void closeButton(Object card, Object view, Vec2 at, float size) {
    ui::button(card, "Close advert", ui::Icon::Close, at, {view, "close"}, {.color = ui::Red, .size = size});
}

void advertTag(Object card, Vec2 at) {
    const Object tag =
        ui::panel(card, "Tag", at, {0.5f, 0.32f}, {.color = ui::Gold, .corner = 0.1f, .raised = false});
    ui::label(tag, "AD", Vec2{0}, {.size = 0.26f, .color = ui::Ink});
}

/// An advert that comes unasked is a slim strip at an edge of the screen, where no button lies.
void addStrip(Object layer, const char* name, Format format, float duration, Vec2 edge, Vec2 room,
              ui::Icon icon, const char* words) {
    const Object holder = ui::anchored(layer, edge);
    // Leaves 0.03 free on each side of the reserved room: the banner's 4.5 by 0.55 gives a card of
    // 4.44 by 0.49. The offset of half a room, against the edge's direction, keeps the card inside
    // the screen.
    const Vec2 size = room - 0.06f;
    const Object card = ui::panel(holder, name, -edge * room / 2.0f, size,
                                  {.color = ui::Cream, .corner = 0.2f, .raised = false})
                            .hide();
    advertTag(card, {0.37f - size.x / 2, 0});
    ui::icon(card, icon, {0.95f - size.x / 2, 0}, 0.44f, ui::Blue);
    ui::label(card, words, {0.3f, 0}, {.size = 0.29f, .color = ui::Ink});
    closeButton(card, holder, {size.x / 2 - 0.3f, 0}, size.y - 0.06f);
    addView(holder, format, duration).card = card;
}

// Unlike the strips, this one covers the screen. Its shield is a child of the card, so it is there
// only while an advert is.
void addRewarded(Object layer) {
    const Object holder = ui::layer(layer, "Rewarded view", 0.2f);
    const Object card = ui::group(holder, "Rewarded").hide();
    ui::shield(card);
    const Object dialog = ui::dialog(card, "Dialog", {9, 6}, "ADVERT", ui::Purple);
    ui::icon(dialog, ui::Icon::Bike, {0, 1.1f}, 2.2f, ui::Gold);
    ui::title(dialog, "Stunts, jet skis and night rides", {0, -0.45f}, 0.6f);
    ui::label(dialog, "Watch to the end for your reward", {0, -1.3f}, {.size = 0.42f, .color = ui::Mist});
    closeButton(dialog, holder, {4.2f, 2.7f}, 1.1f);

    AdvertView& view = addView(holder, Format::Rewarded, RewardedSeconds);
    view.card = card;
    view.progress = ui::bar(dialog, "Progress", {0, -2.1f}, {7, 0.45f}).fill;
}

}  // namespace

void addHouseAdverts() {
    const Object root = overlay::create("House adverts");
    // addServices() builds this once and returns early afterwards, so it has to survive scene
    // changes.
    root.keepAcrossScenes();
    const Object layer = ui::layer(root, "Adverts", AdvertLayer);
    addStrip(layer, "Banner", Format::Banner, 0, ui::Top, BannerRoom, ui::Icon::Bicycle, "Dig in Cycle mode");
    addStrip(layer, "Interstitial", Format::Interstitial, InterstitialSeconds, ui::Bottom, InterstitialRoom,
             ui::Icon::TukTuk, "Fares in Tuk-tuk mode");
    addRewarded(layer);
}

}  // namespace roadshow
