#include "scenes/levels/fares/fare_hud.h"

#include "core/level/outcome.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::fares {

ui::Bar addWaitBar(Stage& stage, ui::Icon icon) {
    const ui::Bar bar = ui::bar(stage.hud.readouts, "WaitBar", {0.3f, 2.2f}, {4, 0.55f});
    ui::icon(ui::plate(bar.holder, "Badge", {-2.55f, 0}, {0.95f, 0.95f}), icon, Vec2{0}, 0.62f);
    bar.fill.get<Sprite>().setClipWidth(0);
    bar.holder.hide();
    return bar;
}

Object addCard(Object parent, std::string name, ui::Icon icon, const std::string& text) {
    const Object card = ui::panel(parent, std::move(name), {0, 2.32f}, {7.2f, 1.45f}, {.color = ui::Cream});
    ui::icon(card, icon, {-2.85f, 0}, 1, ui::Orange);
    ui::label(card, text, {0.55f, 0}, {.size = 0.36f, .color = ui::Ink, .wrap = 5.6f});
    return card.setLocalScale(0);
}

std::string fuelOffer(int price) {
    return formatted("Wait here to buy a full tank for {} coins", price);
}

Object addPriceNotice(Stage& stage, int price) {
    const Object notice =
        addCard(stage.hud.readouts, "PriceNotice", ui::Icon::Fuel,
                formatted("Not enough coins! A full tank costs {}. Collect some along the streets.", price));
    const Object buzzer = notice.addChild("Buzzer").hide();
    auto& refusal = buzzer.add<AudioSource>(sounds::beep());
    refusal.playsWhenShown = true;
    refusal.pitch = 0.5f;
    showWhile(stage.root, buzzer, [notice] { return notice.localScale().x > 0; });
    return notice;
}

void addCaption(Stage& stage, Object shot, const std::string& line) {
    const Object caption = ui::plate(stage.hud.root, "Caption", {0, -4.05f}, {12.4f, 1.1f}).hide();
    ui::label(caption, line, Vec2{0}, {.size = 0.46f, .wrap = 11.8f});
    showWhile(stage.root, caption, [shot] { return shot.active(); });
}

void clearOnArrival(Object sign) {
    constexpr float Within = 7;
    showWhile(sign.parent(), sign, [stop = sign.parent()] {
        const Object player = levelController().position;
        return !player || player.distanceTo(stop) > Within;
    });
}

}  // namespace roadshow::fares
