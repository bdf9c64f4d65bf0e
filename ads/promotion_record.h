#pragma once

#include "core/state/engine.h"
#include "platform/ui/sprite.h"
#include "platform/web/record.h"

namespace roadshow {

/// One promoted application, as the promotion server describes it.
struct IconAd {
    static IconAd CreateIconFromJSON(const web::Record& json);

    int id = 0;
    std::string bundle_id;  ///< Its name in the store.
    std::string image_url;
    bool active = false;
    std::string image_link;  ///< Where its icon is fetched from.
    std::string hit_link;

    TextureRef myTexture;
    platform::SpriteFrame spriteRunTime;
    bool ready = false;  ///< Its icon has arrived.

    void CallIcon() const;  ///< Opens its page in the store.
    void Display() const;   ///< Writes it to the debug log.
};

}  // namespace roadshow
