// The dialogs that ask the player something: consent, privacy and a rating.
#include "ads/consent.h"
#include "ads/rate_us.h"
#include "core/state/settings.h"
#include "scenes/adverts/adverts.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {
namespace {

/// The first run's dialogs are of one size, so that each hides the one that waits behind it.
constexpr Vec2 PanelSize{11, 6.6f};
constexpr float ButtonRow = -2.05f;

// The two are kept apart because the privacy and rating scripts are each handed both, to show and
// hide together.
struct Modal {
    Object shield;
    Object dialog;
};

// Braces evaluate from left to right, so the shield is made before the dialog.
Modal modal(Object parent, std::string name, Vec2 size, std::string heading, Color ribbon) {
    return {ui::shield(parent), ui::dialog(parent, std::move(name), size, std::move(heading), ribbon)};
}

void message(Object dialog, ui::Icon icon, std::string words) {
    ui::icon(dialog, icon, {-3.9f, 1.0f}, 1.7f, ui::Gold);
    // Wrapped at 7.4 from -2.6, a line ends by 4.8 at the latest, inside the panel's half width of
    // 5.5.
    ui::label(dialog, std::move(words), {-2.6f, 1.0f},
              {.size = 0.48f, .align = platform::Align::Left, .wrap = 7.4f});
}

// Carries the Enter key, so use it for no more than one button of a dialog.
ui::ButtonLook mainButton() {
    return {.color = ui::Green, .size = 1.25f, .width = 4.2f, .keys = {Key::Enter}};
}

ui::ButtonLook otherButton() {
    return {.size = 1.25f, .width = 4.2f};
}

// Builds the privacy dialog hidden and returns its holder, which carries the script. The buttons
// address that holder too, so their operations and "OnPressPrivacy" reach the same object.
Object addPrivacyPanel(Object overlay) {
    const Object holder = ui::layer(overlay, "Privacy", 5);
    const auto [shield, dialog] = modal(holder, "Privacy panel", PanelSize, "PRIVACY", ui::Blue);
    message(dialog, ui::Icon::Shield,
            "Your progress is kept on this device, and nowhere else.\nPlease accept our privacy policy "
            "before you play.");
    ui::canvasButton(dialog, "Read policy", "READ POLICY", {-2.4f, ButtonRow},
                     {holder, "OpenUrl", settings().policyAddress}, otherButton());
    ui::textButton(dialog, "Accept privacy", "ACCEPT", {2.4f, ButtonRow}, {holder, "Accept"}, mainButton());

    auto& policy = holder.add<privacyPolicy>();
    // hide() hands the object back, so these lines both hide the parts and give them to the
    // script. The shield must be hidden as well, or it would cover the menu with no dialog to
    // close.
    policy.Privacy = dialog.hide();
    policy.PrivacyCollider = shield.hide();
    return holder;
}

// Here the shield and dialog share one hidden group, so the script needs only that group to show
// or hide both. That is why the shield from modal() is not kept.
Object consentQuestion(Object holder) {
    const Object panel = ui::group(holder, "Consent panel").hide();
    const Object dialog = modal(panel, "Dialog", PanelSize, "ADVERTS", ui::Orange).dialog;
    message(
        dialog, ui::Icon::Video,
        "Roadshow shows a few adverts.\nMay they be chosen to suit you?\nThe game is the same either way.");
    ui::textButton(dialog, "Consent details", "WHAT THIS MEANS", {0, -0.75f}, {holder, "ShowPrivacy"},
                   {.color = ui::Grey, .size = 0.75f});
    ui::textButton(dialog, "Decline consent", "NO, THANKS", {-2.4f, ButtonRow}, {holder, "Decline"},
                   otherButton());
    ui::textButton(dialog, "Accept consent", "YES", {2.4f, ButtonRow}, {holder, "Accept"}, mainButton());
    return panel;
}

// Lies one layer above the question, at 7, and has the same size, so that it covers the question's
// dialog completely. It brings no shield of its own.
Object consentDetails(Object holder) {
    const Object panel = ui::layer(holder, "Consent details panel", 1).hide();
    const Object dialog = ui::dialog(panel, "Dialog", PanelSize, "YOUR DATA", ui::Orange);
    message(dialog, ui::Icon::Info,
            "If you decline, every advert is asked for as non-personalised.\n"
            "At present all adverts are our own and are drawn on this device, so nothing about you is sent "
            "anywhere.");
    ui::textButton(dialog, "Close details", "OK", {0, ButtonRow}, {holder, "PrivacyOkay"}, mainButton());
    return panel;
}

}  // namespace

Object addConsentPanels(Object overlay) {
    // Consent is on layer 6 and privacy on 5, so the privacy panel is the one that waits behind.
    // Both have an "Accept" button; separate holders keep the two operations apart.
    const Object holder = ui::layer(overlay, "Consent", 6);
    auto& consent = holder.add<ConcentAndPolicy>();
    consent.consentPanel = consentQuestion(holder);
    consent.privacyPanel = consentDetails(holder);
    return addPrivacyPanel(overlay);
}

void addRatePopup(Object overlay) {
    const Object holder = ui::layer(overlay, "Rating", 6);
    const auto [shield, dialog] = modal(holder, "Rate popup", PanelSize, "HAVING FUN?", ui::Purple);
    // The stars stand at -3.2, -1.6, 0, 1.6 and 3.2. At a size of 1.45 that leaves 0.15 between
    // neighbours.
    for (int star = -2; star <= 2; ++star)
        ui::icon(dialog, ui::Icon::Star, {1.6f * star, 1.3f}, 1.45f, ui::Gold);
    ui::label(dialog, "Would you rate us in the store?", {0, -0.45f}, {.size = 0.62f});
    // Enter is for a player who is hurrying on to the next level, and should not land in a browser.
    ui::textButton(dialog, "Rate no", "NO, THANKS", {-2.4f, ButtonRow}, {holder, "No"},
                   {.size = 1.25f, .width = 4.2f, .keys = {Key::Enter}});
    ui::textButton(dialog, "Rate yes", "YES", {2.4f, ButtonRow}, {holder, "Yes"},
                   {.color = ui::Green, .size = 1.25f, .width = 4.2f});

    auto& rating = holder.add<RateUs>();
    // As with the privacy panel, dialog and shield start hidden and are handed over separately.
    rating.RateUsPopup = dialog.hide();
    rating.SprivCollider = shield.hide();
}

}  // namespace roadshow
