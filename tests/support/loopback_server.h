#pragma once

#include <memory>
#include <string>

/// A real HTTP server on this machine. A path that has been given no answer gets status 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Each sets how a path is answered from now on, and returns the path's address.
    std::string serve(const std::string& path, std::string body, int status = 200);
    std::string redirect(const std::string& path, std::string target);
    /// An answer that never ends, and comes so many bytes at a time.
    std::string stream(const std::string& path, std::size_t bytesPerMillisecond);

    int requestsFor(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
