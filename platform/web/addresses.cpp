/*
 * Decides whether an address is worth trying, encodes text for addresses and passes addresses on
 * to be opened. The offline switch and the opener live in one `Host` service, which `reachable`
 * and `openAddress` consult. Until an opener is set, opening an address does no more than log it.
 */
#include <SDL_error.h>
#include <SDL_misc.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/runtime/log.h"
#include "platform/runtime/service.h"
#include "platform/web/web.h"

namespace platform::web {
namespace {

struct Host {
    bool offline = false;
    std::function<void(const std::string&)> opener;
};

std::string takeString(char* fromCurl) {
    const std::string text = fromCurl ? fromCurl : "";
    curl_free(fromCurl);
    return text;
}

bool onThisMachine(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts{curl_url(), curl_url_cleanup};
    char* part = nullptr;
    // An address that does not parse leaves `part` null, so the host is empty and does not count
    // as local.
    curl_url_set(parts.get(), CURLUPART_URL, address.c_str(), 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &part, 0);
    const std::string host = takeString(part);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool connected() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Not knowing is no reason not to try.
    bool found = false;
    // Loopback runs even with no network, so it does not count.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool reachable(const std::string& address) {
    // A local address needs no network, but the offline switch denies it too.
    return !service<Host>().offline && (onThisMachine(address) || connected());
}

void setOffline(bool offline) {
    service<Host>().offline = offline;
}

std::string percentEncoded(std::string_view text) {
    // For a length of 0 curl would call `strlen` on the data, which a view need not terminate.
    if (text.empty()) return {};
    return takeString(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

void openAddress(const std::string& address) {
    logDebug("Opening {}", address);
    if (const auto& opener = service<Host>().opener) opener(address);
}

void setOpener(std::function<void(const std::string&)> opener) {
    service<Host>().opener = std::move(opener);
}

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logWarning("{} cannot be opened: {}", address, SDL_GetError());
}

}  // namespace platform::web
