#include "scenes/levels/fares/fare_hud.h"

namespace roadshow::fares {

ui::Bar addWaitBar(Stage& stage, ui::Icon icon) {
    const ui::Bar bar = ui::bar(stage.hud.readouts, "WaitBar", {0.3f, 2.2f}, {4, 0.55f});
    ui::icon(bar.holder, icon, {-2.5f, 0}, 0.75f);
    bar.fill.get<Sprite>().setClipWidth(0);
    bar.holder.hide();
    return bar;
}

Object addCard(Object parent, std::string name, ui::Icon icon, const std::string& text) {
    const Object card = ui::panel(parent, std::move(name), {0, 1.85f}, {7.2f, 1.7f}, {.color = ui::Cream});
    ui::icon(card, icon, {-2.85f, 0}, 1, ui::Orange);
    ui::label(card, text, {0.55f, 0}, {.size = 0.39f, .color = ui::Ink, .wrap = 5.6f});
    return card.setLocalScale(0);
}

Object addPriceNotice(Stage& stage, int price) {
    return addCard(
        stage.hud.readouts, "PriceNotice", ui::Icon::Fuel,
        formatted("Not enough coins! A full tank costs {}. Collect some along the streets.", price));
}

void addCaption(Stage& stage, Object shot, const std::string& line) {
    const Object caption = ui::plate(stage.hud.root, "Caption", {0, -4.05f}, {12.4f, 1.1f}).hide();
    ui::label(caption, line, Vec2{0}, {.size = 0.46f, .wrap = 11.8f});
    showWhile(stage.root, caption, [shot] { return shot.active(); });
}

}  // namespace roadshow::fares
