#pragma once

namespace roadshow {

/// Adds the lasting object that draws whatever the advert network is showing, as adverts for our own modes.
void addHouseAdverts();

}  // namespace roadshow
