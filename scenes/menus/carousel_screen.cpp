// One level card at a time.
#include "core/state/save_keys.h"
#include "frontend/carousel/level_carousel.h"
#include "platform/tween/tween.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/browsing.h"
#include "scenes/menus/level_card.h"
#include "scenes/menus/level_page.h"
#include "scenes/menus/page.h"
#include "scenes/screens.h"

namespace roadshow {
namespace {

using namespace menus;

constexpr float CardScale = 1.9f;

/// The edges of the other cards, fanned out behind the one on show.
Object addDeck(Object page) {
    const Object deck = ui::group(page, "Deck", {0, 0.45f});
    // The outer pair goes in first, so that the inner pair lies over it. Rank 2 sits 1.5 across
    // and 0.2 down, at scale 1.58, tilted by -12 degrees.
    for (const float rank : {-2.0f, 2.0f, -1.0f, 1.0f}) {
        const float away = std::abs(rank);
        ui::panel(deck, "Card back", {0.75f * rank, -0.1f * away}, LevelCardSize * (CardScale - 0.16f * away),
                  {.color = ui::Sky.mixed(ui::Navy, 0.35f * away)})
            .setLocalEuler({0, 0, -6 * rank});
    }
    return deck;
}

Object addFlippingCard(Object deck, Object page, int level) {
    const Object holder = ui::layer(deck, "Card", 0.1f).setShown(level == 1);
    const LevelCard parts = addLevelCard(holder, level, Vec2{0}, {page, "Play"});
    parts.card.setLocalScale(CardScale);
    showWhile(page, parts.padlock, [=] { return levelLocked(level); });
    // The flip scales the holder, not the card, whose own scale has to stay at CardScale. Each
    // showing starts again from 0.8 of the width.
    whenShown(holder, [=] {
        holder.setLocalScale({0.8f, 1, 1});
        tween::scale(holder, {.x = 1, .time = 0.25f, .ease = Ease::OutBack});
    });
    return holder;
}

void addLoadingShow(levelselection2& carousel) {
    // The bar takes its width from the marker's travel, and the star starts at the bar's left end,
    // so the two keep in step.
    constexpr float Width = levelselection2::MarkerTravel;
    carousel.filling = addLoadingBar(carousel.loading, Width);
    carousel.obj = ui::icon(ui::layer(carousel.loading, "Marker", 0.01f), ui::Icon::Star, {-Width / 2, -0.4f},
                            0.6f, ui::Gold);

    const Object ring = ui::group(carousel.loading, "Ring", {0, 2.3f});
    for (int dot = 0; dot < levelselection2::LoadingImageCount; ++dot) {
        // The heading lies in the x-z plane, so its z serves as the page's y. Dots are stored in
        // order round the ring, all hidden.
        const Vec3 out = heading(360.0f * dot / levelselection2::LoadingImageCount) * 1.35f;
        carousel.loadingimage.push_back(
            ui::panel(ring, "Dot", {out.x, out.z}, Vec2{0.12f}, {.color = ui::Gold, .raised = false}).hide());
    }
}

}  // namespace

void buildCarousel() {
    const LevelPage screen = beginLevelPage("Carousel", "Choose a level");
    const Object page = screen.page;
    addFairBehind(page);
    addBackButton(page, {page, "backlevl"});

    auto& carousel = page.add<levelselection2>();
    const auto shownLevel = [carousel = Ref{carousel}] { return carousel->level; };
    // Has to be set before addLoadingShow, which hangs everything it makes on it.
    carousel.loading = screen.loading;
    addLoadingShow(carousel);

    carousel.bg = addDeck(page);
    // Levels count from 1 but the list from 0, so level 1 is `levels[0]`. The empty "Spare" group
    // then makes the list one longer than LevelCount.
    for (int level = 1; level <= levelselection2::LevelCount; ++level)
        carousel.levels.push_back(addFlippingCard(carousel.bg, page, level));
    carousel.levels.push_back(ui::group(page, "Spare"));
    addLevelPips(page, {0, -2.8f}, levelselection2::LevelCount, shownLevel);

    carousel.back = addArrow(page, -1, {page, "back1"});
    carousel.next = addArrow(page, 1, {page, "next1"});
    // The star is a child of the next arrow, which therefore has to be made first.
    carousel.Glow = {ui::icon(carousel.next, ui::Icon::Star, {0.5f, 0.55f}, 0.6f, ui::Gold).hide()};

    // Next only ever hides Play, which an open level beyond a locked one needs back.
    const Object play = carousel.play1 = addPlayButton(page, {page, "Play"}, shownLevel);
    // Runs once the list is full, since a card added later would not bring Play back.
    for (Object card : carousel.levels) whenShown(card, [=] { play.show(); });
}

}  // namespace roadshow
