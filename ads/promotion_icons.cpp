#include "ads/promotion_icons.h"

#include "ads/promotion.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace roadshow {
namespace {

/// The overlay has a camera of its own, which for an object on it takes the main camera's place.
const Camera& cameraThatDraws(Object object) {
    for (const Camera* camera : Camera::all())
        if (camera->layers & maskOf(object.layer())) return *camera;
    return Camera::main();
}

}  // namespace

// Closing the panel ends the wait, so it begins again each time the button is shown.
void TSIconAds::onEnable() {
    if (showingAd) return;
    showButton(false);
    stopRoutines();
    runRoutine(WaitForAdsToBeFetched());
}

Routine TSIconAds::WaitForAdsToBeFetched() {
    const Ref<ServerIconAD> server = ServerIconAD::serverAdInstance();
    while (true) {
        co_await seconds(server->waitTime.seconds);
        if (indexOfAd < std::ssize(server->fetchedAds) && server->fetchedAds[indexOfAd].ready)
            co_return ShowAdIcon();
        if (server->adsFetched) co_return;
    }
}

void TSIconAds::ShowAdIcon() {
    self().get<Image>().frames = {ServerIconAD::serverAdInstance()->fetchedAds[indexOfAd].spriteRunTime};
    showingAd = true;
    self().get<Button>().addClickListener([icon = Ref{*this}] { icon->onclick(); });
    showButton(true);
}

void TSIconAds::onclick() {
    if (showingAd) ServerIconAD::serverAdInstance()->fetchedAds[indexOfAd].CallIcon();
}

void TSIconAds::showButton(bool shown) {
    self().get<Image>().setEnabled(shown);
    self().get<Button>().setEnabled(shown);
}

void ScaleIcons::onEnable() {
    const Camera& camera = cameraThatDraws(self());
    const float scale = camera.halfHeight * ScalePerHalfHeight;
    const Vec3 position = self().position();
    self().setLocalScale({scale, scale, 1});
    self().setPosition({camera.screenToWorld({0, 0}, 0).x, position.y, position.z});
}

}  // namespace roadshow
