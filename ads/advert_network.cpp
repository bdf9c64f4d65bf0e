/*
 * Keeps a banner, an interstitial and a rewarded advert loaded, and reports how a rewarded one
 * ended. InitializeAds passes on the consent and starts the network, whose callback,
 * onInitialised, requests each format in use. loadAdvert gives every advert a handler that logs
 * its events and passes them to the method for its format. Those methods do the reloading: a
 * closed interstitial or rewarded advert is replaced at once, and a failed load is tried again
 * after a wait that each format keeps for itself.
 */
#include "ads/advert_network.h"

#include "ads/persistent.h"
#include "core/state/settings.h"
#include "platform/preferences/preferences.h"
#include "platform/web/web.h"

namespace roadshow {

namespace adverts = platform::adverts;
using platform::logDebug;

namespace {

using adverts::Event;
using adverts::Format;

struct EventName {
    Format format;
    Event event;
    std::string_view name;
};

// A pair without a row, such as Rewarded with EarnedReward, is still handled but leaves no line in
// the log.
constexpr EventName EventNames[] = {
    {Format::Banner, Event::Loaded, "HandleAdLoaded"},
    {Format::Banner, Event::FailedToLoad, "HandleFailedToReceiveAd"},
    {Format::Banner, Event::Opening, "HandleAdOpened"},
    {Format::Banner, Event::Closed, "HandleAdClosed"},
    {Format::Banner, Event::LeavingApplication, "HandleAdLeftApplication"},
    {Format::Interstitial, Event::Loaded, "HandleInterstitialLoaded"},
    {Format::Interstitial, Event::FailedToLoad, "HandleInterstitialFailedToLoad"},
    {Format::Interstitial, Event::Opening, "HandleInterstitialOpened"},
    {Format::Interstitial, Event::Closed, "HandleInterstitialClosed"},
    {Format::Interstitial, Event::LeavingApplication, "HandleInterstitialLeftApplication"},
    {Format::Rewarded, Event::Loaded, "RewardedAdLoaded"},
    {Format::Rewarded, Event::FailedToLoad, "RewardedAdFailedToLoad"},
    {Format::Rewarded, Event::Opening, "RewardedAdOpening"},
    {Format::Rewarded, Event::FailedToShow, "RewardedAdFailedToShow"},
    {Format::Rewarded, Event::Closed, "RewardedAdClosed"},
};

void logEvent(Format format, Event event, const std::string& message) {
    const bool failure = event == Event::FailedToLoad || event == Event::FailedToShow;
    for (const EventName& row : EventNames)
        if (row.format == format && row.event == event)
            logDebug("{} event received{}", row.name, failure ? " with message: " + message : "");
}

// Only a stored 1 counts as consent; a declined answer is 0.
bool consented() {
    return prefs::integer(ConsentKey) == 1;
}

}  // namespace

Ref<MobAdsNetwork> MobAdsNetwork::instance() {
    return service<Ref<MobAdsNetwork>>();
}

const Operations& MobAdsNetwork::operations() const {
    static const Operations table{{"InitializeAds", &MobAdsNetwork::InitializeAds},
                                  {"showBanner", &MobAdsNetwork::showBanner},
                                  {"HideBanner", &MobAdsNetwork::HideBanner},
                                  {"ShowInterstitial", &MobAdsNetwork::ShowInterstitial},
                                  {"RateUs", &MobAdsNetwork::RateUs}};
    return table;
}

void MobAdsNetwork::onCreate() {
    persistAlone(*this);
}

void MobAdsNetwork::onStart() {
    if (initialized) return;
    if (PackageName.empty()) {
        platform::logError("The advert network has no package name.");
    } else {
        logDebug("Package name: {}", PackageName);
    }
}

void MobAdsNetwork::InitializeAds() {
    if (initialized) return;
    // The consent is set before the network starts, so it is in place when onInitialised sends the
    // first requests.
    adverts::network().consent = consented();
    // The callback may come after this component has gone, so the Ref is tested before it is used.
    adverts::network().initialise([wrapper = Ref{*this}] {
        if (wrapper) wrapper->onInitialised();
    });
}

// The first interstitial is the one at index 0, and the counter is set to match, so the next in
// turn is index 1. With an empty list no interstitial is requested.
void MobAdsNetwork::onInitialised() {
    initialized = true;
    if (intersitialUsed) LoadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    interstitialCounter = 0;
    adverts::network().pausesInBackground = true;
}

void MobAdsNetwork::showBanner() {
    if (banner_) banner_->show();
}

void MobAdsNetwork::HideBanner() {
    if (banner_) banner_->hide();
}

void MobAdsNetwork::ShowInterstitial() {
    if (interstitial_ && interstitial_->loaded()) interstitial_->show();
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> success, std::function<void()> fail) {
    successAction = std::move(success);
    // Copied, not moved, because the parameter itself is called below when no advert is ready.
    // Both callbacks stay stored until the next request replaces them.
    failAction = fail;
    if (rewarded_ && rewarded_->loaded()) return rewarded_->show();
    // The request fails at once, within this call, if the advert is still loading or was never
    // created. Only the first of these cases is logged.
    if (fail) fail();
    if (rewarded_) logDebug("Rewarded ad is not ready yet");
}

void MobAdsNetwork::RateUs() {
    // The name is percent-encoded so that a character such as & in it cannot begin another
    // parameter.
    web::openAddress(settings().storeScheme + "://details?id=" + web::percentEncoded(PackageName));
}

// The stored answer is read for each request, so the npa entry follows the answer in force when
// the advert is loaded.
adverts::Request MobAdsNetwork::CreateAdRequest() {
    adverts::Request request{.keywords = {"game"}};
    if (!consented()) request.extras["npa"] = "1";  // Non-personalised adverts only.
    return request;
}

adverts::AdvertRef MobAdsNetwork::loadAdvert(Format format, const std::string& unit, Handler handler) {
    auto advert = std::make_shared<adverts::Advert>(format, unit);
    // An event that comes after the component has gone is still logged but goes no further.
    advert->handler = [wrapper = Ref{*this}, format, handler](Event event, const std::string& message) {
        logEvent(format, event, message);
        if (wrapper) guarded(*wrapper, [&] { (*wrapper.*handler)(event); });
    };
    // Loading starts only once the handler is set, so that no event of this load is missed.
    advert->load(CreateAdRequest());
    return advert;
}

void MobAdsNetwork::loadBanner() {
    banner_ = loadAdvert(Format::Banner, BannerID, &MobAdsNetwork::onBannerEvent);
}

void MobAdsNetwork::LoadInterstitial(int index) {
    // An index past the end turns to the next in turn. With an empty list that overload returns
    // without a request, so the two cannot go on calling each other.
    if (index >= std::ssize(InterstitialIds)) return LoadInterstitial();
    interstitial_ =
        loadAdvert(Format::Interstitial, InterstitialIds[index], &MobAdsNetwork::onInterstitialEvent);
}

void MobAdsNetwork::LoadInterstitial() {
    // With three identifiers the counter runs 0, 1, 2 and then 0 again.
    if (++interstitialCounter >= std::ssize(InterstitialIds)) interstitialCounter = 0;
    if (!InterstitialIds.empty()) LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    rewarded_ = loadAdvert(Format::Rewarded, RewardedVideoId, &MobAdsNetwork::onRewardedEvent);
}

void MobAdsNetwork::RemoveRewardedEvents() {
    rewarded_->handler = nullptr;
}

void MobAdsNetwork::OnSuccess() {
    // A copy, since the requester may ask again from within it.
    if (const auto success = successAction) success();
}

// A failed banner is loaded again on the same advert object, which keeps its handler. The other
// two formats make a new advert for each attempt.
void MobAdsNetwork::onBannerEvent(Event event) {
    if (event == Event::Loaded) bannerWait_ = {};
    if (event == Event::FailedToLoad)
        runRoutine(retry(&bannerWait_, [this] { banner_->load(CreateAdRequest()); }));
}

void MobAdsNetwork::onInterstitialEvent(Event event) {
    // A load that succeeds puts the wait back to its starting value, so only failures in a row
    // lengthen it.
    if (event == Event::Loaded) interstitialWait_ = {};
    if (event == Event::Closed) LoadInterstitial();
    if (event == Event::FailedToLoad) {
        interstitial_->handler = nullptr;
        // The retry moves on to the next identifier: if the one at index 1 of three fails, index 2
        // is asked for after the wait.
        runRoutine(retry(&interstitialWait_, [this] { LoadInterstitial(); }));
    }
}

void MobAdsNetwork::onRewardedEvent(Event event) {
    switch (event) {
        case Event::Loaded: rewardedWait_ = {}; break;
        case Event::EarnedReward: OnSuccess(); break;
        // Closing fetches the next advert and calls neither callback; a reward has its own event.
        case Event::Closed: CreateAndLoadRewardedAd(); break;
        case Event::FailedToLoad:
            RemoveRewardedEvents();
            runRoutine(retry(&rewardedWait_, [this] { CreateAndLoadRewardedAd(); }));
            break;
        case Event::FailedToShow:
            // The next one is on its way even if the requester's callback is dropped.
            CreateAndLoadRewardedAd();
            // Copied for the same reason as in OnSuccess: the callback may call ShowRewardedAd,
            // which overwrites failAction.
            if (const auto fail = failAction) fail();
            break;
        default: break;
    }
}

/// The wait is real time, since adverts are wanted most while the game stands paused.
Routine MobAdsNetwork::retry(RetryWait* wait, std::function<void()> load) {
    // The present length is waited first and lengthened before the load, so if the new attempt
    // fails too, its retry waits the longer time.
    co_await platform::realSeconds(wait->seconds);
    wait->lengthen();
    load();
}

}  // namespace roadshow
