#include "core/hud/street_map.h"

#include <optional>
#include <queue>

namespace roadshow {

namespace {

/// Ends of runs nearer than this are one corner.
constexpr float SameCorner = 1;
/// Within this of a street's middle line a point is on it.
constexpr float OnTheStreet = 8;

/// Every running run, with its ends numbered as corners.
struct Network {
    struct Link {
        int from, to;
        bool oneWay;
    };

    std::vector<Vec3> corners;
    std::vector<Link> links;

    explicit Network(const std::vector<const StreetMap*>& maps) {
        for (const StreetMap* streets : maps)
            for (const StreetMap::Run& run : streets->runs)
                links.push_back({corner(run.from), corner(run.to), run.oneWay});
    }

    int corner(Vec3 point) {
        point = flat(point);
        for (std::size_t index = 0; index < corners.size(); ++index)
            if (glm::distance(corners[index], point) < SameCorner) return static_cast<int>(index);
        corners.push_back(point);
        return static_cast<int>(corners.size()) - 1;
    }

    /// Where a point comes nearest to the streets.
    struct Foot {
        std::size_t link = 0;
        Vec3 point{0};
        float gap = std::numeric_limits<float>::infinity();
    };

    Foot foot(Vec3 point) const {
        Foot best;
        for (std::size_t index = 0; index < links.size(); ++index) {
            const Vec3 from = corners[links[index].from], to = corners[links[index].to];
            const Vec3 run = to - from;
            const float share = clamp01(glm::dot(point - from, run) / std::max(glm::dot(run, run), 1e-6f));
            const Vec3 onRun = from + run * share;
            const float gap = glm::distance(onRun, point);
            if (gap < best.gap) best = {index, onRun, gap};
        }
        return best;
    }

    /// The corners between two feet, shortest first, by Dijkstra's search from both ends of the first run.
    std::vector<Vec3> between(const Foot& start, const Foot& end) const {
        constexpr float Unreached = std::numeric_limits<float>::infinity();
        std::vector<float> cost(corners.size(), Unreached);
        std::vector<int> before(corners.size(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const Link& departure = links[start.link];
        for (const int corner : {departure.from, departure.to}) {
            if (departure.oneWay && corner == departure.from) continue;
            cost[corner] = glm::distance(start.point, corners[corner]);
            open.emplace(cost[corner], corner);
        }
        while (!open.empty()) {
            const auto [reached, at] = open.top();
            open.pop();
            if (reached > cost[at]) continue;
            for (const Link& link : links) {
                const int next = link.from == at ? link.to : link.to == at && !link.oneWay ? link.from : -1;
                if (next < 0) continue;
                const float through = reached + glm::distance(corners[at], corners[next]);
                if (through >= cost[next]) continue;
                cost[next] = through;
                before[next] = at;
                open.emplace(through, next);
            }
        }
        int last = -1;
        float best = Unreached;
        const Link& arrival = links[end.link];
        for (const int corner : {arrival.from, arrival.to}) {
            if (arrival.oneWay && corner == arrival.to) continue;
            const float total = cost[corner] + glm::distance(corners[corner], end.point);
            if (total < best) best = total, last = corner;
        }
        std::vector<Vec3> way;
        for (int at = last; at >= 0; at = before[at]) way.insert(way.begin(), corners[at]);
        return way;
    }
};

/// The running maps, and the network of their streets, which is made again only once they change: the
/// arrow asks for a way every frame.
struct RunningMaps {
    std::vector<const StreetMap*> maps;

    const Network& network() {
        std::size_t runs = 0;
        for (const StreetMap* streets : maps) runs += streets->runs.size();
        // A map's runs may still be filled in after it starts to run.
        if (!network_ || runs != runs_) network_.emplace(maps), runs_ = runs;
        return *network_;
    }
    void changed() { network_.reset(); }

private:
    std::optional<Network> network_;
    std::size_t runs_ = 0;
};

}  // namespace

void StreetMap::onEnable() {
    service<RunningMaps>().maps.push_back(this);
    service<RunningMaps>().changed();
}

void StreetMap::onDisable() {
    std::erase(service<RunningMaps>().maps, this);
    service<RunningMaps>().changed();
}

std::vector<Vec3> StreetMap::way(Vec3 from, Vec3 to) {
    const Network& network = service<RunningMaps>().network();
    if (network.links.empty()) return {to};
    const Network::Foot start = network.foot(flat(from)), end = network.foot(flat(to));
    // Nearer the goal than the streets, or on the goal's own street, the way is straight.
    if (glm::distance(flat(from), flat(to)) <= start.gap || start.link == end.link) return {to};

    std::vector<Vec3> way{start.point};
    std::ranges::copy(network.between(start, end), std::back_inserter(way));
    way.push_back(end.point);
    way.push_back(to);
    for (Vec3& corner : way) corner.y = to.y;
    // On a street already, the way goes straight on along it rather than to its middle first.
    if (start.gap < OnTheStreet) way.erase(way.begin());
    return way;
}

Vec3 StreetMap::along(Vec3 from, const std::vector<Vec3>& way, float distance) {
    for (const Vec3 corner : way) {
        const float leg = glm::distance(flat(from), flat(corner));
        if (leg >= distance) return glm::mix(from, corner, distance / leg);
        distance -= leg;
        from = corner;
    }
    return way.empty() ? from : way.back();
}

}  // namespace roadshow
