/*
 * Creates the objects that serve all scenes: the advert network, the advert manager, the cards
 * that draw adverts, the promotion shelf, the tune and the window options. The entry point may be
 * called from any scene, since the advert manager's instance tells it whether the work is done.
 * Identifiers and addresses come from the settings and are copied into the components once, when
 * they are built. The promotion's root carries both its server script and the gate that shows or
 * hides the shelf below it.
 */
#include "ads/ads_manager.h"
#include "ads/advert_network.h"
#include "ads/background_sound.h"
#include "ads/promotion.h"
#include "ads/promotion_icons.h"
#include "core/hud/display.h"
#include "core/state/game_manager.h"
#include "core/state/settings.h"
#include "scenes/adverts/adverts.h"
#include "scenes/adverts/house_adverts.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {
namespace {

constexpr int PromotedIcons = 3;

/// Shows the promotion's button and panel in the main menu only, and only when there is something to promote.
class PromotionGate final : public Component {
public:
    explicit PromotionGate(Object shelf) : shelf_(shelf) {}

private:
    void onAfterFrame() override {
        // The gate looks for the server script on its own object, so both must be added to the
        // same root. It hides the shelf and not the root, which has to keep running to bring the
        // shelf back.
        shelf_.setShown(scene::current() == MainMenuScene && !self().get<ServerIconAD>().fetchedAds.empty());
    }

    Object shelf_;
};

void addAdvertNetwork() {
    auto& network = Object::create("Advert network").add<MobAdsNetwork>();
    network.BannerID = settings().bannerUnit;
    network.RewardedVideoId = settings().rewardedUnit;
    network.InterstitialIds = settings().interstitialUnits;
    network.PackageName = settings().applicationId;
}

Object promotedIcon(Object panel, int index) {
    constexpr Vec2 Size{1.2f};
    // Names count from 1 but positions from 0: the three icons lie at 1.15, -0.2 and -1.55. With a
    // size of 1.2 they are 0.15 apart. There is no picture yet at this point.
    const Object icon = ui::picture(panel, formatted("Promoted game {}", index + 1), nullptr,
                                    {0, 1.15f - 1.35f * index}, Size);
    icon.add<TouchArea>().size = {Size, 0.2f};
    icon.add<Button>();
    icon.add<TSIconAds>().indexOfAd = index;
    return icon;
}

void addPromotion() {
    const Object root = overlay::create("Promotion");
    auto& server = root.add<ServerIconAD>();
    server.fetchURL = settings().promotionAddress;

    // Hidden from the start, so that nothing appears before the gate has first made its test.
    const Object shelf = ui::layer(root, "Shelf", 2).hide();
    root.add<PromotionGate>(shelf);
    // This is 0.95 from the left edge. The panel below is 1.6 wide, so it reaches from 0.15 to
    // 1.75 and stays within the 1.8 that the menu keeps free.
    const Vec2 middle{PromotionRoom.x / 2 + 0.05f, 0};
    server.moreGamesButton =
        ui::button(ui::anchored(shelf, ui::LeftEdge), "More games", ui::Icon::Gift, middle,
                   {root, "MoreGamesClicked"}, {.color = ui::Purple, .size = 1.2f})
            .hide();

    // The strip takes a large scale, which its content undoes so as to be laid out in overlay units.
    constexpr float StripScale = overlay::HalfHeight * ScaleIcons::ScalePerHalfHeight;
    server.AdsPanel = ui::group(shelf, "Promotion strip");
    server.AdsPanel.add<ScaleIcons>();
    // The inverse scale holds only as long as StripScale equals what ScaleIcons gives the strip;
    // change one and the other must follow.
    const Object content =
        ui::group(server.AdsPanel, "Content").setLocalScale({1 / StripScale, 1 / StripScale, 1});
    const Object panel =
        ui::panel(content, "Panel", middle, PromotionRoom - Vec2{0.2f, 0}, {.corner = 0.3f, .shields = true});
    ui::label(panel, "More\ngames", {0, 2.35f}, {.size = 0.36f});
    // Added in order, so that an icon's place in the list equals its indexOfAd.
    for (int index = 0; index < PromotedIcons; ++index)
        server.iconsPlacements.push_back(promotedIcon(panel, index));
    ui::button(panel, "Close promotion", ui::Icon::Close, {0, -2.55f}, {root, "CancelMoreGames"},
               {.color = ui::Red, .size = 0.65f});
}

void addTune() {
    const Object object = Object::create("Tune");
    object.add<BgSoundController>();
    auto& source = object.add<AudioSource>(sounds::tune());
    source.loops = true;
    source.playsWhenShown = true;
}

}  // namespace

void addServices() {
    // Makes repeated calls harmless: a second set would double the adverts and the tune.
    if (AdsManager::instance()) return;
    addAdvertNetwork();
    Object::create("Advert manager").add<AdsManager>();
    addHouseAdverts();
    addPromotion();
    addTune();
    const Object window = Object::create("Window");
    window.add<FullScreenOption>();
    window.keepAcrossScenes();
}

}  // namespace roadshow
