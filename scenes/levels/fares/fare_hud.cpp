#include "scenes/levels/fares/fare_hud.h"

#include "core/level/outcome.h"
#include "scenes/gameplay/dialogs.h"
#include "scenes/gameplay/hud.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::fares {
namespace {

constexpr float UnderTheClock = 1.15f;  ///< From the top edge.
// How far in from each side the card keeps clear: the minimap's and the row of tools' reach, with a margin.
constexpr float MapRoom = MinimapReach + 0.15f, ToolRoom = ToolRowReach + 0.05f;
constexpr float Widest = 8.4f, Narrowest = 5.3f;
constexpr float PictureRoom = 1.4f;
constexpr float Padding = 0.28f;

/// Hides the hint line while a card is out in its place.
class GivesWay final : public Component {
public:
    Objects cards;

private:
    void onAfterFrame() override {
        const bool carded = std::ranges::any_of(
            cards, [](Object card) { return card.active() && card.worldScale().x > 0.01f; });
        self().setLocalScale(carded ? 0 : 1);
    }
};

/// A head and shoulders, dressed and coloured as the figure of the same look is.
void addPortrait(Object card, Vec2 at, float size, const Appearance& appearance) {
    const Likeness who = likenessOf(appearance);
    const Object frame = ui::panel(card, "Portrait", at, Vec2{size},
                                   {.color = ui::Sky, .corner = 0.3f * size, .raised = false});
    const auto part = [&](const char* name, Vec2 place, Vec2 extent, Color color, float corner) {
        return ui::panel(frame, name, place * size, extent * size,
                         {.color = color, .corner = corner * size, .raised = false});
    };
    if (who.longHair) part("Hair", {0, 0.02f}, {0.56f, 0.56f}, who.hair, 0.2f);
    part("Shoulders", {0, -0.34f}, {0.84f, 0.32f}, who.shirt, 0.14f);
    part("Neck", {0, -0.16f}, {0.16f, 0.12f}, who.skin, 0.04f);
    part("Face", {0, 0.06f}, {0.42f, 0.46f}, who.skin, 0.2f);
    for (const float side : {-1.0f, 1.0f})
        part("Eye", {side * 0.085f, 0.08f}, {0.05f, 0.07f}, ui::Ink, 0.025f);
    part("Smile", {0, -0.06f}, {0.12f, 0.03f}, who.skin.mixed(ui::Red, 0.4f).shaded(0.7f), 0.015f);
    if (who.outfit == Outfit::Farmer) {
        part("Brim", {0, 0.25f}, {0.8f, 0.07f}, palette::Straw, 0.035f);
        part("Crown", {0, 0.33f}, {0.4f, 0.16f}, palette::Straw, 0.07f);
    } else {
        const Color top = who.cap.value_or(who.hair);
        part("Crown", {0, 0.27f}, {0.46f, 0.16f}, top, 0.08f);
        if (who.cap) part("Peak", {0.05f, 0.21f}, {0.5f, 0.06f}, top.shaded(0.85f), 0.03f);
    }
}

}  // namespace

ui::Bar addWaitBar(Stage& stage, ui::Icon icon) {
    const ui::Bar bar = ui::bar(stage.hud.readouts, "WaitBar", {0.3f, 2.2f}, {4, 0.55f});
    ui::icon(ui::plate(bar.holder, "Badge", {-2.55f, 0}, {0.95f, 0.95f}), icon, Vec2{0}, 0.62f);
    bar.fill.get<Sprite>().setClipWidth(0);
    bar.holder.hide();
    return bar;
}

Object addCard(Stage& stage, Object parent, std::string name, const CardPicture& picture,
               const std::string& text) {
    // As wide as the room between the minimap and the tools allows, as high as its words need, and in the
    // middle where it fits there.
    const float left = MapRoom - overlay::halfWidth(), right = overlay::halfWidth() - ToolRoom;
    const float width = std::clamp(right - left, Narrowest, Widest);
    const float middle = std::clamp(0.0f, left + width / 2, std::max(left, right - width) + width / 2);
    const Object card = ui::panel(parent, std::move(name), Vec2{0}, Vec2{width, 1}, {.color = ui::Cream});
    const Object words =
        ui::label(card, text, {PictureRoom / 2, 0},
                  {.size = 0.32f, .color = ui::Ink, .wrap = width - PictureRoom - 2 * Padding});
    const float height = std::max(words.get<Text>().extent().y + 2 * Padding, PictureRoom);
    card.get<Sprite>().size = {width, height};
    card.setLocalPosition({middle, overlay::HalfHeight - UnderTheClock - height / 2, card.localPosition().z});

    const Vec2 place{(PictureRoom - width) / 2 + 0.05f, 0};
    if (const auto* icon = std::get_if<ui::Icon>(&picture)) {
        ui::icon(card, *icon, place, 0.95f, ui::Orange);
    } else {
        addPortrait(card, place, PictureRoom - 2 * Padding + 0.2f, std::get<Appearance>(picture));
    }

    GivesWay* hint = stage.hud.guidance.tryGet<GivesWay>();
    if (!hint) hint = &stage.hud.guidance.add<GivesWay>();
    hint->cards.push_back(card);
    return card.setLocalScale(0);
}

std::string fuelOffer(int price) {
    return formatted("Wait here to buy a full tank for {} coins", price);
}

Object addPriceNotice(Stage& stage, int price) {
    const Object notice =
        addCard(stage, stage.hud.readouts, "PriceNotice", ui::Icon::Fuel,
                formatted("Not enough coins! A full tank costs {}. Collect some along the streets.", price));
    const Object buzzer = notice.addChild("Buzzer").hide();
    auto& refusal = buzzer.add<AudioSource>(sounds::beep());
    refusal.playsWhenShown = true;
    refusal.pitch = 0.5f;
    showWhile(stage.root, buzzer, [notice] { return notice.localScale().x > 0; });
    return notice;
}

void addCaption(Stage& stage, Object shot, const std::string& line) {
    // A farewell is still being said as the level's end panel slides in, and must be read over its dimming.
    const Object layer = ui::layer(stage.hud.root, "Captions", AboveEndDialogs);
    const Object across = ui::plate(layer, "Caption", {0, -4.05f}, {12.4f, 1.1f}).hide();
    ui::label(across, line, Vec2{0}, {.size = 0.46f, .wrap = 11.8f});
    // On a narrow screen the end's closing shot has the vehicle low on the left, under the panel; the line
    // then keeps to the right of it, in two rows.
    const Object aside = ui::plate(layer, "Caption", {2.85f, -4.2f}, {7.3f, 1.3f}).hide();
    ui::label(aside, line, Vec2{0}, {.size = 0.42f, .wrap = 7});
    const auto beside = [] { return game().gamewin && besideEndPanel().below; };
    showWhile(stage.root, across, [shot, beside] { return shot.active() && !beside(); });
    showWhile(stage.root, aside, [shot, beside] { return shot.active() && beside(); });
}

void clearOnArrival(Object sign) {
    constexpr float Within = 7;
    showWhile(sign.parent(), sign, [stop = sign.parent()] {
        const Object player = levelController().position;
        return !player || player.distanceTo(stop) > Within;
    });
}

}  // namespace roadshow::fares
