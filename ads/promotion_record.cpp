/*
 * Builds an `IconAd` from one JSON record of the promotion server, opens its store page and logs
 * its fields. The texture, the sprite and `ready` keep their defaults here, since the record names
 * a picture without holding it.
 */
#include "ads/promotion_record.h"

#include "core/state/settings.h"

namespace roadshow {

IconAd IconAd::CreateIconFromJSON(const web::Record& json) {
    return {.id = json.get<int>("id"),
            .bundle_id = json.get<std::string>("bundle_id"),
            .image_url = json.get<std::string>("image_url"),
            .active = json.get<bool>("active"),
            .image_link = json.get<std::string>("image_link"),
            .hit_link = json.get<std::string>("hit_link")};
}

void IconAd::CallIcon() const {
    openStorePage(bundle_id);
}

void IconAd::Display() const {
    platform::logDebug("{}--{}--{}--{}--{}--{}", id, bundle_id, image_url, active ? "True" : "False",
                       image_link, hit_link);
}

}  // namespace roadshow
