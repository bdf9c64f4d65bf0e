/*
 * Builds a store page address from the configured host, percent-encoding the id so that it stays
 * one query value.
 */
#include "core/state/settings.h"

#include "platform/web/web.h"

namespace roadshow {

void openStorePage(std::string_view applicationId) {
    web::openAddress(settings().storeHost + "/store/apps/details?id=" + web::percentEncoded(applicationId));
}

}  // namespace roadshow
