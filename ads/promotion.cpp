/*
 * Downloads a list of promoted games with their icons and holds them for the buttons that show
 * them. In the one lasting instance onCreate starts GetRequest, which repeats until the list
 * arrives; takeList then filters it, and FetchIcons fetches the pictures one after another into
 * fetchedAds, in step with iconsPlacements. The waiting is done in routines that look once a
 * frame, so the game runs on meanwhile. Readers check a record's ready flag, and adsFetched tells
 * them that no more will come. The component also handles the back key outside the main menu.
 */
#include "ads/promotion.h"

#include <future>

#include "ads/persistent.h"
#include "core/state/game_manager.h"
#include "core/state/settings.h"
#include "platform/input/touch_area.h"
#include "platform/preferences/data_folder.h"
#include "platform/preferences/preferences.h"
#include "platform/web/web.h"

namespace roadshow {

using platform::logDebug;
using platform::logWarning;

namespace {

// Whatever the server sends, it costs no more than this.
constexpr web::Limits ListLimits{.seconds = 15, .bytes = 256 << 10};
// Here 2 << 20 is 2 MiB, while the list's 256 << 10 is 256 KiB.
constexpr web::Limits PictureLimits{.seconds = 30, .bytes = 2 << 20};
// A limit of its own beside the byte limit, since a small compressed file can unpack to a very
// large picture.
constexpr int LongestPictureSide = 1024;
constexpr std::size_t MostRecords = 32;

constexpr float PixelsPerUnit = 100;
constexpr double BackKeyRest = 1;

/// The request belongs to the routine that awaits this one, so it outlives it.
Routine answerTo(web::Request* request) {
    while (!request->poll()) co_await nextFrame();
}

// A response without an error text is described by its status, for example "status 404".
std::string failureOf(const web::Response& response) {
    return response.error.empty() ? formatted("status {}", response.status) : response.error;
}

/// Decodes a picture on a thread of its own, so that no frame waits for it.
Routine decodeAside(std::string file, TextureRef* picture) {
    // The lambda owns the file's bytes, so they stay valid on the other thread while this routine
    // is suspended. If the routine is dropped meanwhile, the future's destructor waits for the
    // decoding to end.
    std::future<TextureRef> decoding = std::async(std::launch::async, [file = std::move(file)] {
        return platform::decodePicture({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()},
                                       LongestPictureSide);
    });
    while (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await nextFrame();
    *picture = decoding.get();
}

/// Leaves the picture null if it cannot be had.
Routine fetchPicture(std::string address, TextureRef* picture) {
    web::Request request(address, PictureLimits);
    co_await answerTo(&request);
    const web::Response& response = request.response();
    if (response.ok()) co_await decodeAside(response.body, picture);
    if (!*picture)
        logDebug("A promotion picture is missing: {}",
                 response.ok() ? "unreadable, too large or too costly to decode" : failureOf(response));
}

// The texture is copied before it is moved into the sprite, so the order of the first two lines
// matters. The ready flag comes last, once both are in place.
void takePicture(IconAd& icon, TextureRef picture) {
    icon.myTexture = picture;
    icon.spriteRunTime = {icon.bundle_id, std::move(picture)};
    icon.ready = true;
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
    // A duplicate ends here, before it can start a second download.
    if (!persistAlone(*this)) return;
    // Each place stays hidden until FetchIcons has a picture for it.
    for (Object placement : iconsPlacements) placement.hide();
    if (!fetchURL.empty()) runRoutine(GetRequest(fetchURL));
}

void ServerIconAD::onFrame() {
    // In the main menu the key belongs to the quit panel.
    if (!input::keyPressed(Key::Back) || scene::current() == MainMenuScene) return;
    // Measured in real time, so a paused game does not stretch the rest. After a press that
    // counted at 10.0, one at 10.8 is dropped without moving lastEscape, and one at 11.1 counts.
    if (time::realNow() - lastEscape <= BackKeyRest) return;
    lastEscape = time::realNow();
    if (scene::current() == GameplayScene) leaveLevel();
    SwitchScene();
}

void ServerIconAD::SwitchScene() {
    // The back key always leads to the main menu, since onFrame returns early there. The vehicle
    // scene is loaded only when this is called directly from the main menu.
    scene::load(scene::current() == MainMenuScene ? VehicleScene : MainMenuScene);
}

void ServerIconAD::MoreGamesClicked() {
    // Until a first icon has arrived the panel stays closed and the button stays in view, so the
    // player never opens an empty panel this way.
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
    // Each failed round lengthens the wait, whether the address was out of reach or the request
    // failed. The icon buttons read the same waitTime, so they look less often too.
    for (;; waitTime.lengthen()) {
        if (web::reachable(address)) {
            web::Request request(address, ListLimits);
            co_await answerTo(&request);
            logDebug("{}", request.response().status);
            // Any successful response ends the loop, even one that takeList then rejects, so a
            // malformed list is not asked for again.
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

    List<IconAd> candidates;
    for (const web::Record& record : *records) {
        IconAd icon = IconAd::CreateIconFromJSON(record);
        // The running game does not promote itself. The limit counts the records kept, not those
        // read, so inactive ones take up none of it.
        if (icon.active && icon.bundle_id != settings().applicationId && candidates.size() < MostRecords)
            candidates.push_back(std::move(icon));
    }
    runRoutine(FetchIcons(std::move(candidates)));
}

Routine ServerIconAD::FetchIcons(List<IconAd> candidates) {
    // Only as many pictures are fetched and held as there are places to show them, and a picture that
    // cannot be had gives its place to the next record's.
    for (std::size_t next = 0; next < candidates.size() && fetchedAds.size() < iconsPlacements.size();
         ++next) {
        // A new, null picture for each record, because fetchPicture reports failure by leaving it
        // null.
        TextureRef picture;
        co_await fetchPicture(candidates[next].image_link, &picture);
        if (!picture) continue;
        logDebug("fetched {}", fetchedAds.size());
        takePicture(candidates[next], std::move(picture));
        // The size before the push is the index of the next free place, so the place is shown
        // first. If the second of three records has no picture, the third takes place 1.
        iconsPlacements[fetchedAds.size()].show();
        fetchedAds.push_back(std::move(candidates[next]));
    }
    // Set even if no picture came, since the icon buttons rely on it to stop waiting.
    adsFetched = true;
    if (fetchedAds.empty()) AdsPanel.hide();
}

// If the new fetch fails, the record keeps the picture it has. The index must be that of a fetched
// record.
Routine ServerIconAD::GetTextureForAds(int index) {
    TextureRef picture;
    co_await fetchPicture(fetchedAds[index].image_link, &picture);
    if (picture) takePicture(fetchedAds[index], std::move(picture));
}

void ServerIconAD::ShowAdIcon(int index, Object target) {
    // An index out of range or a record that is not ready leaves the target as it was.
    if (index < 0 || index >= std::ssize(fetchedAds) || !fetchedAds[index].ready) return;
    const IconAd& icon = fetchedAds[index];
    Sprite& sprite = target.get<Sprite>();
    sprite.frames = {icon.spriteRunTime};
    sprite.frame = 0;
    // At 100 pixels to a unit, a picture of 256 by 128 becomes 2.56 by 1.28 units.
    sprite.size = Vec2{icon.myTexture->width, icon.myTexture->height} / PixelsPerUnit;
    // The old touch area goes first, so that a repeated call does not leave one of the former size
    // beside the new one.
    if (TouchArea* old = target.tryGet<TouchArea>()) old->remove();
    target.add<TouchArea>(Vec3{sprite.size, 0.2f});
}

Routine ServerIconAD::GetTexture(int index) {
    co_await GetTextureForAds(index);
    if (!fetchedAds[index].ready) co_return;
    // Without a data folder the copy is skipped. A failed write is only logged, as the icon in
    // memory is already in use.
    if (const platform::DataFolder* folder = prefs::folder()) {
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
    // An empty address means there is no picture to ask for.
    if (settings().promotionPictureAddress.empty()) co_return;
    TextureRef picture;
    co_await fetchPicture(settings().promotionPictureAddress, &picture);
}

}  // namespace roadshow
