#pragma once

#include "core/state/engine.h"
#include "platform/render/sky.h"

namespace roadshow {

/// Changes between day and night, clear and rainy, every few minutes of a long ride.
class daynightrain final : public Component {
public:
    enum Weather { ClearDay, RainyDay, ClearNight, RainyNight };

    List<platform::SkyRef> skyboxes;  ///< By `Weather`.
    Object rain;
    Object cam;  ///< If it is hidden when rain is due, the weather stays as it is for good.

    void wait();  ///< Changes the weather.

private:
    void onStart() override;
};

}  // namespace roadshow
