/*
 * Plays the part of an advertising network by queueing events in the shared Network, which
 * delivers them in onInput. An advert's state and its events therefore move apart: load() leaves
 * loaded_ alone until the Loaded event is delivered, while show() and close() change shown_ at
 * once.
 */
#include "platform/adverts/adverts.h"

#include <utility>

namespace platform::adverts {

void Advert::load(const Request& request) {
    if (network().onRequest) network().onRequest(*this, request);
    if (network().failsToLoad) {
        raise(Event::FailedToLoad, "no advert is available");
    } else {
        raise(Event::Loaded);
    }
}

void Advert::show() {
    if (format != Format::Banner) {
        // Showing spends the load even if it then fails, so another try needs a new load().
        if (!std::exchange(loaded_, false)) return;
        // An interstitial has no event for failing to show: it just seems to have been closed.
        if (network().failsToShow)
            return raise(format == Format::Rewarded ? Event::FailedToShow : Event::Closed,
                         "it cannot be shown");
        raise(Event::Opening);
    }
    // A banner gets here unloaded too; showing() holds it back until its Loaded event is
    // delivered.
    shown_ = true;
    network().lastShown_[format] = weak_from_this();
}

void Advert::watchToEnd() {
    if (shown_ && format == Format::Rewarded) raise(Event::EarnedReward);
}

void Advert::close() {
    if (std::exchange(shown_, false)) raise(Event::Closed);
}

void Advert::raise(Event event, std::string message) {
    // The weak reference lets an advert die with events still queued; those are then dropped.
    network().pending_.push_back([weak = weak_from_this(), event, message = std::move(message)] {
        const AdvertRef advert = weak.lock();
        if (!advert) return;
        if (event == Event::Loaded) advert->loaded_ = true;
        // A copy, since a handler may detach itself.
        if (const auto handler = advert->handler) handler(event, message);
    });
}

void Network::initialise(std::function<void()> completed) {
    pending_.push_back(std::move(completed));
}

AdvertRef Network::showing(Format format) const {
    const auto last = lastShown_.find(format);
    const AdvertRef advert = last == lastShown_.end() ? nullptr : last->second.lock();
    return advert && advert->showing() ? advert : nullptr;
}

void Network::onInput() {
    // The queue is emptied first, so events raised by a handler wait for the next frame and cannot
    // disturb this loop.
    for (const auto& deliver : std::exchange(pending_, {})) deliver();
}

}  // namespace platform::adverts
