/*
 * Runs the privacy panel and the consent dialog, whose answers are stored under separate keys, so
 * neither settles the other. The consent answer is what starts the adverts: from onStart if it is
 * already stored, or from answer when the player chooses.
 */
#include "ads/consent.h"

#include "ads/advert_network.h"
#include "platform/preferences/preferences.h"
#include "platform/web/web.h"

namespace roadshow {
namespace {

constexpr std::string_view PolicyKey = "PrivacyPolicy";

}  // namespace

const Operations& privacyPolicy::operations() const {
    static const Operations table{{"OnPressPrivacy", &privacyPolicy::OnPressPrivacy},
                                  {"OpenUrl", &privacyPolicy::OpenUrl},
                                  {"Accept", &privacyPolicy::Accept}};
    return table;
}

void privacyPolicy::onStart() {
    const int accepted = prefs::integer(PolicyKey);
    // A 0 opens the panel and a 1 closes it; any other value leaves both objects as the scene has
    // them.
    if (accepted == 0 || accepted == 1) showPanel(accepted == 0);
}

void privacyPolicy::OnPressPrivacy() {
    showPanel(true);
}

void privacyPolicy::OpenUrl(const std::string& address) {
    PrivacyCollider.hide();
    web::openAddress(address);
    // Opening the policy stores the same 1 as Accept, so the panel stays closed the next time its
    // scene starts.
    prefs::setInteger(PolicyKey, 1);
}

void privacyPolicy::Accept() {
    prefs::setInteger(PolicyKey, 1);
    showPanel(false);
}

void privacyPolicy::showPanel(bool shown) {
    Privacy.setShown(shown);
    PrivacyCollider.setShown(shown);
}

const Operations& ConcentAndPolicy::operations() const {
    static const Operations table{{"Accept", &ConcentAndPolicy::Accept},
                                  {"Decline", &ConcentAndPolicy::Decline},
                                  {"ShowPrivacy", &ConcentAndPolicy::ShowPrivacy},
                                  {"PrivacyOkay", &ConcentAndPolicy::PrivacyOkay}};
    return table;
}

void ConcentAndPolicy::onStart() {
    // A refusal is an answer too, so the dialog returns only while the key is missing.
    const bool answered = prefs::has(ConsentKey);
    if (answered) MobAdsNetwork::instance()->InitializeAds();
    consentPanel.setShown(!answered);
}

void ConcentAndPolicy::Accept() {
    answer(1);
}

void ConcentAndPolicy::Decline() {
    answer(0);
}

void ConcentAndPolicy::ShowPrivacy() {
    privacyPanel.show();
}

void ConcentAndPolicy::PrivacyOkay() {
    privacyPanel.hide();
}

void ConcentAndPolicy::answer(int consent) {
    // The answer is stored first because InitializeAds reads it back through the preferences.
    prefs::setInteger(ConsentKey, consent);
    consentPanel.hide();
    MobAdsNetwork::instance()->InitializeAds();
}

}  // namespace roadshow
