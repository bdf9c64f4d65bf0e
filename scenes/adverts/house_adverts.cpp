#include "scenes/adverts/house_adverts.h"

#include "platform/adverts/adverts.h"
#include "scenes/adverts/adverts.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {
namespace {

using adverts::Format;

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

    void close() {
        if (const auto advert = adverts::network().showing(format)) advert->close();
    }

    const Operations& operations() const override {
        static const Operations table{{"close", &AdvertView::close}};
        return table;
    }

private:
    void onAfterFrame() override {
        const auto advert = adverts::network().showing(format);
        card.setShown(advert != nullptr);
        watched_ = advert ? watched_ + time::realFrame() : 0;
        if (!advert || duration == 0) return;
        if (progress) progress.get<Image>().setFill(watched_ / duration);
        if (watched_ < duration) return;
        advert->watchToEnd();
        advert->close();
    }

    float watched_ = 0;
};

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

void addBanner(Object layer) {
    const Object holder = ui::anchored(layer, ui::Bottom);
    const Object card = ui::panel(holder, "Banner", {0, BannerRoom.y / 2}, BannerRoom - 0.1f,
                                  {.color = ui::Cream, .corner = 0.2f, .raised = false})
                            .hide();
    advertTag(card, {-2.08f, 0});
    ui::icon(card, ui::Icon::Bicycle, {-1.47f, 0}, 0.48f, ui::Blue);
    ui::label(card, "Dig and haul in Cycle mode", {0.35f, 0}, {.size = 0.27f, .color = ui::Ink});
    closeButton(card, holder, {2.14f, 0}, 0.5f);
    addView(holder, Format::Banner, 0).card = card;
}

void addInterstitial(Object layer) {
    const Object holder = ui::anchored(layer, ui::Top);
    const Object card = ui::panel(holder, "Interstitial", {0, -InterstitialRoom.y / 2},
                                  InterstitialRoom - 0.15f, {.color = ui::Cream, .corner = 0.25f})
                            .hide();
    ui::icon(card, ui::Icon::TukTuk, {-1.62f, 0}, 0.8f, ui::Orange);
    advertTag(card, {-0.85f, 0.2f});
    ui::label(card, "Tuk-tuk mode", {-0.52f, 0.2f}, {.size = 0.33f, .color = ui::Ink, .align = Align::Left});
    ui::label(card, "Fares, ships and fights", {-1.1f, -0.2f},
              {.size = 0.27f, .color = ui::Navy, .align = Align::Left});
    closeButton(card, holder, {1.78f, 0.02f}, 0.6f);
    addView(holder, Format::Interstitial, InterstitialSeconds).card = card;
}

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
    root.keepAcrossScenes();
    const Object layer = ui::layer(root, "Adverts", AdvertLayer);
    addBanner(layer);
    addInterstitial(layer);
    addRewarded(layer);
}

}  // namespace roadshow
