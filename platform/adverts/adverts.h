// A stand-in for an advertising network. It sends nothing anywhere: it keeps track of which adverts are
// loaded and showing, and the game draws house adverts to match. Every event arrives at the start of the next
// frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/service.h"

namespace platform::adverts {

enum class Format { Banner, Interstitial, Rewarded };
enum class Event { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed, LeavingApplication };

struct Request {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

/// One advert, which leaves the screen when its last owner lets go of it. A banner can be shown and hidden at
/// will; the others are spent by showing and must be loaded anew.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    Advert(Format format, std::string unit) : format(format), unit(std::move(unit)) {}

    const Format format;
    const std::string unit;
    /// The message explains a failure.
    std::function<void(Event, const std::string& message)> handler;

    void load(const Request& request);
    bool loaded() const { return loaded_; }
    void show();
    void hide() { shown_ = false; }
    bool showing() const { return shown_ && (loaded_ || format != Format::Banner); }

    // What the viewer does.
    void watchToEnd();
    void close();

private:
    void raise(Event event, std::string message = {});

    bool loaded_ = false;
    bool shown_ = false;
};

using AdvertRef = std::shared_ptr<Advert>;

/// What all adverts share.
class Network final : public System {
public:
    bool consent = false;  ///< To personalised adverts, as passed on to the networks behind this one.
    bool pausesInBackground = false;

    // For trying out how the game takes a bad day on the network.
    bool failsToLoad = false;
    bool failsToShow = false;
    std::function<void(const Advert&, const Request&)> onRequest;

    void initialise(std::function<void()> completed);
    /// The advert of a format that is on the screen, or null.
    AdvertRef showing(Format format) const;

private:
    friend class Advert;

    void onInput() override;

    std::vector<std::function<void()>> pending_;
    std::map<Format, std::weak_ptr<Advert>> lastShown_;
};

inline Network& network() {
    return service<Network>();
}

}  // namespace platform::adverts
