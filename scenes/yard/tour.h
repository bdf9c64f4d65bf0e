#pragma once

#include "platform/ui/text.h"
#include "scenes/yard/booth.h"

namespace roadshow::yard {

struct Exhibit {
    const char* title;
    const char* caption;
    void (*build)(const Booth&);
};

/// Takes its object, on which the cameras ride, from one exhibit to the next.
class Tour final : public Component {
public:
    struct Stop {
        Exhibit exhibit{};
        Object plot;
        Booth booth;
    };

    std::vector<Stop> stops;  ///< The first lies outside the fair.
    Object fair;              ///< Hidden, with `guide`, while the visitor is outside.
    Object guide;
    Object controls;  ///< Where the exhibits' buttons go.
    Object sun;
    Ref<Text> title, caption;

    void next() { goTo(current_ + 1); }
    void previous() { goTo(current_ + stops.size() - 1); }
    void again() { goTo(current_); }

    const Operations& operations() const override;

private:
    void onCreate() override { goTo(0); }
    void onAfterFrame() override;
    void goTo(std::size_t stop);
    void rebuild(Stop& stop);
    void closeIn(float share);

    std::size_t current_ = 0;
};

}  // namespace roadshow::yard
