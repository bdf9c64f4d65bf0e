/*
 * Runs an HTTP server on a thread of its own and answers each path as the test last told it to.
 * The public methods store an answer under its path, and the handler looks it up and counts the
 * request. Both sides share these maps under one mutex.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

using namespace std::chrono_literals;

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requests;

    std::string set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
        // The address holds the port, so this is of use only once the constructor has bound one.
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        // Counted before the lookup, so requests for unknown paths count too. The 404 stands
        // unless an answer replaces it. Answers run under the lock and must not call back into
        // set.
        ++requests[request.path];
        response.status = 404;
        if (answers.contains(request.path)) answers[request.path](response);
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // Keeps clients that heed this variable from sending local requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    state_->server.set_keep_alive_max_count(1);
    state_->server.Get(".*", std::bind_front(&State::handle, state_.get()));
    // Bound before the thread starts, so the port is known and a failure can be thrown from here.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("no port is free on the loopback interface");
    // The wait that follows matters to the destructor: stop() acts only on a running server, and
    // join() would otherwise never return.
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::serve(const std::string& path, std::string body, int status) {
    return state_->set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        // Copies the body, so the same path can be asked for again.
        response.set_content(body, "application/octet-stream");
    });
}

std::string LoopbackServer::redirect(const std::string& path, std::string target) {
    return state_->set(
        path, [target = std::move(target)](httplib::Response& response) { response.set_redirect(target); });
}

std::string LoopbackServer::stream(const std::string& path, std::size_t bytesPerMillisecond) {
    // Called again and again after the handler has returned, so an endless answer does not hold
    // the lock. A failed write, as when the client has gone, ends it.
    const auto pour = [chunk = std::string(bytesPerMillisecond, ' ')](std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(1ms);
        return sink.write(chunk.data(), chunk.size());
    };
    return state_->set(path, [pour](httplib::Response& response) {
        response.status = 200;
        response.set_chunked_content_provider("application/octet-stream", pour);
    });
}

int LoopbackServer::requestsFor(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    // A path never asked for is entered here with 0.
    return state_->requests[path];
}
