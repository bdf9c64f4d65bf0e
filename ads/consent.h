#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The privacy panel, which opens with its scene until the player has accepted or read the policy.
class privacyPolicy final : public Component {
public:
    Object Privacy;
    Object PrivacyCollider;  ///< Shields what is behind the panel.

    void OnPressPrivacy();
    void OpenUrl(const std::string& address);
    void Accept();

    const Operations& operations() const override;

private:
    void onStart() override;
    void showPanel(bool shown);
};

/// The dialog that asks, once, whether adverts may be personalised. No advert is requested before its answer.
class ConcentAndPolicy final : public Component {
public:
    Object consentPanel;
    Object privacyPanel;  ///< The small print, opened from the dialog.

    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

    const Operations& operations() const override;

private:
    void onStart() override;
    void answer(int consent);
};

}  // namespace roadshow
