#include "ads/promotion.h"

#include "ads/persistent.h"
#include "core/state/game_manager.h"
#include "core/state/settings.h"
#include "platform/input/touch_area.h"
#include "platform/preferences/data_folder.h"
#include "platform/preferences/preferences.h"
#include "platform/web/web.h"

namespace roadshow {
namespace {

// Whatever the server sends, it costs no more than this.
constexpr web::Limits ListLimits{.seconds = 15, .bytes = 256 << 10};
constexpr web::Limits PictureLimits{.seconds = 30, .bytes = 2 << 20};
constexpr int LongestPictureSide = 1024;
constexpr std::size_t MostRecords = 32;

constexpr float PixelsPerUnit = 100;
constexpr double BackKeyRest = 1;

/// The request belongs to the routine that awaits this one, so it outlives it.
Routine answerTo(web::Request* request) {
    while (!request->poll()) co_await nextFrame();
}

std::string failureOf(const web::Response& response) {
    return response.error.empty() ? formatted("status {}", response.status) : response.error;
}

TextureRef pictureIn(const web::Response& response) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    TextureRef picture =
        response.ok() ? decodePicture({bytes, response.body.size()}, LongestPictureSide) : nullptr;
    if (!picture)
        logDebug("A promotion picture is missing: {}",
                 response.ok() ? "unreadable or too large" : failureOf(response));
    return picture;
}

}  // namespace

Ref<ServerIconAD> ServerIconAD::serverAdInstance() {
    return service<Ref<ServerIconAD>>();
}

const Operations& ServerIconAD::operations() const {
    static const Operations table{{"MoreGamesClicked", &ServerIconAD::MoreGamesClicked},
                                  {"CancelMoreGames", &ServerIconAD::CancelMoreGames},
                                  {"ShowAdsPanel", &ServerIconAD::ShowAdsPanel},
                                  {"HideAdsPanel", &ServerIconAD::HideAdsPanel},
                                  {"SwitchScene", &ServerIconAD::SwitchScene}};
    return table;
}

void ServerIconAD::onCreate() {
    if (!persistAlone(*this)) return;
    for (Object placement : iconsPlacements) placement.hide();
    if (!fetchURL.empty()) runRoutine(GetRequest(fetchURL));
}

void ServerIconAD::onFrame() {
    // In the main menu the key belongs to the quit panel.
    if (!input::keyPressed(Key::Back) || scene::current() == MainMenuScene) return;
    if (time::realNow() - lastEscape <= BackKeyRest) return;
    lastEscape = time::realNow();
    if (scene::current() == GameplayScene) leaveLevel();
    SwitchScene();
}

void ServerIconAD::SwitchScene() {
    scene::load(scene::current() == MainMenuScene ? VehicleScene : MainMenuScene);
}

void ServerIconAD::MoreGamesClicked() {
    AdsPanel.setShown(!fetchedAds.empty());
    if (!fetchedAds.empty()) moreGamesButton.hide();
}

void ServerIconAD::CancelMoreGames() {
    AdsPanel.hide();
    moreGamesButton.show();
}

void ServerIconAD::ShowAdsPanel() {
    AdsPanel.show();
}

void ServerIconAD::HideAdsPanel() {
    AdsPanel.hide();
}

Routine ServerIconAD::GetRequest(std::string address) {
    for (;; waitTime.lengthen()) {
        if (web::reachable(address)) {
            web::Request request(address, ListLimits);
            co_await answerTo(&request);
            logDebug("{}", request.response().status);
            if (request.response().ok()) co_return takeList(request.response().body);
            logDebug("webRequest.isNetworkError {}", failureOf(request.response()));
        }
        co_await seconds(waitTime.seconds);
    }
}

void ServerIconAD::takeList(const std::string& body) {
    logDebug("{}", body);
    const auto records = web::parseRecords(body);
    if (!records) return logWarning("The promotion list is not a JSON array of records, so it is ignored.");
    logDebug("{}", records->size());

    for (const web::Record& record : *records) {
        IconAd icon = IconAd::CreateIconFromJSON(record);
        if (icon.active && icon.bundle_id != settings().applicationId && fetchedAds.size() < MostRecords)
            fetchedAds.push_back(std::move(icon));
    }
    adsFetched = true;
    for (int index = 0; index < std::ssize(fetchedAds); ++index) {
        logDebug("fetched {}", index);
        runRoutine(GetTextureForAds(index));
        if (index < std::ssize(iconsPlacements)) iconsPlacements[index].show();
    }
    if (fetchedAds.empty()) AdsPanel.hide();
}

Routine ServerIconAD::GetTextureForAds(int index) {
    web::Request request(fetchedAds[index].image_link, PictureLimits);
    co_await answerTo(&request);
    if (const TextureRef picture = pictureIn(request.response())) {
        IconAd& icon = fetchedAds[index];
        icon.myTexture = picture;
        icon.spriteRunTime = {icon.bundle_id, picture};
        icon.ready = true;
    }
}

void ServerIconAD::ShowAdIcon(int index, Object target) {
    if (index < 0 || index >= std::ssize(fetchedAds) || !fetchedAds[index].ready) return;
    const IconAd& icon = fetchedAds[index];
    Sprite& sprite = target.get<Sprite>();
    sprite.frames = {icon.spriteRunTime};
    sprite.frame = 0;
    sprite.size = Vec2{icon.myTexture->width, icon.myTexture->height} / PixelsPerUnit;
    if (TouchArea* old = target.tryGet<TouchArea>()) old->remove();
    target.add<TouchArea>(Vec3{sprite.size, 0.2f});
}

Routine ServerIconAD::GetTexture(int index) {
    co_await GetTextureForAds(index);
    if (!fetchedAds[index].ready) co_return;
    if (const DataFolder* folder = prefs::folder()) {
        const std::vector<std::uint8_t> png = encodePng(*fetchedAds[index].myTexture);
        if (const auto error = folder->write("photo.png", std::string(png.begin(), png.end())))
            logWarning("A promotion picture cannot be saved: {}.", error.message());
    }
    co_await seconds(0.1f);
    co_await LoadTexture();
}

Routine ServerIconAD::LoadTexture() {
    co_await seconds(0.1f);
}

Routine ServerIconAD::SaveTexture() {
    if (settings().promotionPictureAddress.empty()) co_return;
    web::Request request(settings().promotionPictureAddress, PictureLimits);
    co_await answerTo(&request);
    pictureIn(request.response());
}

}  // namespace roadshow
