/*
 * Runs one HTTP exchange on a curl multi handle, a little further with each `poll`. The
 * constructor sets up the transfer, curl hands the body to `receive` during `poll`, and `finish`
 * or `fail` settles the response. Once `over` is set, `poll` leaves curl alone and the response no
 * longer changes.
 */
#include <curl/curl.h>

#include <cmath>

#include "platform/web/web.h"

namespace platform::web {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 5;

}  // namespace

struct Request::Transfer {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::size_t mostBytes = 0;
    Response response;
    bool over = false;

    // Curl wants the easy handle taken out before either is cleaned up, and the members are
    // destroyed after this body has run.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        // Refusing a piece makes curl end the transfer with `CURLE_WRITE_ERROR`, which `finish`
        // reports as too long an answer.
        if (transfer.response.body.size() + size > transfer.mostBytes) return CURL_WRITEFUNC_ERROR;
        transfer.response.body.append(data, size);
        return size;
    }

    void fail(std::string reason) {
        response.error = std::move(reason);
        response.body.clear();
        over = true;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        over = true;
        // An HTTP status such as 404 is no failure here. After a real one the status stays, but
        // the partial body is dropped.
        if (result != CURLE_OK)
            fail(result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result));
    }
};

Request::Request(const std::string& address, Limits limits) : transfer_(std::make_unique<Transfer>()) {
    transfer_->mostBytes = limits.bytes;
    CURL* easy = transfer_->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    // At least 1, because 0 tells curl to set no time limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(limits.seconds * 1000)));
    // Or giving up would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer_.get());
    // A failure here sets `over`, so the first `poll` already returns true.
    if (const CURLMcode code = curl_multi_add_handle(transfer_->multi.get(), easy))
        transfer_->fail(curl_multi_strerror(code));
}

// Defined here, where `Transfer` is complete, as `unique_ptr` needs that to delete it.
Request::~Request() = default;

bool Request::poll() {
    if (transfer_->over) return true;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(transfer_->multi.get(), &count)) {
        transfer_->fail(curl_multi_strerror(code));
    } else if (const CURLMsg* done = curl_multi_info_read(transfer_->multi.get(), &count)) {
        transfer_->finish(done->data.result);
    }
    return transfer_->over;
}

const Response& Request::response() const {
    return transfer_->response;
}

}  // namespace platform::web
