#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::web {

struct Limits {
    float seconds = 15;  ///< For the whole exchange.
    std::size_t bytes = 1 << 20;
};

struct Response {
    int status = 0;
    std::string body;
    std::string error;  ///< Why no whole answer came; empty if one did, whatever its status.

    bool ok() const { return error.empty() && status == 200; }
};

/// A GET over http or https that never blocks: `while (!request.poll()) co_await nextFrame();`.
/// Destroying it abandons the exchange.
class Request {
public:
    explicit Request(const std::string& address, Limits limits = {});
    ~Request();

    /// Moves the exchange on as far as it can go without waiting, and says whether it is over.
    bool poll();
    const Response& response() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

/// Whether there is a network on which the address could be tried. Nothing is sent.
bool reachable(const std::string& address);
/// Makes the current world's `reachable` deny every address, as if the cable were pulled.
void setOffline(bool offline);

/// Text made safe to stand as a value in an address.
std::string percentEncoded(std::string_view text);

/// Hands an address to the opener. A world begins with none, so a run with no window opens nothing.
void openAddress(const std::string& address);
void setOpener(std::function<void(const std::string&)> opener);
/// The opener for a desktop.
void openInBrowser(const std::string& address);

}  // namespace platform::web
