/*
 * Fetches from a loopback server that each test fills with its own answers, and checks status,
 * body and error of the response. Requests do not block; the fixture polls them until they are
 * done.
 */
#include "platform/web/web.h"

#include <thread>

#include "tests/support/loopback_server.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/world_test.h"

namespace {

using namespace platform;

class Web : public WorldTest {
protected:
    static web::Response fetch(const std::string& address, web::Limits limits = {}) {
        web::Request request(address, limits);
        while (!request.poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request.response();
    }

    LoopbackServer server;
};

TEST_F(Web, FollowsRedirectsAndReportsTheStatus) {
    // The length is given because the text would otherwise end at the zero byte, and the body must
    // come through whole.
    const std::string body("a\0b", 3);
    const web::Response found = fetch(server.redirect("/old", server.serve("/new", body)));
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(found.body, body);

    const web::Response refused = fetch(server.serve("/busy", "later", 503));
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.status, 503);
    // This address leads back to itself, so the fetch ends only if it gives up on following.
    EXPECT_FALSE(fetch(server.redirect("/circle", "/circle")).ok());
}

TEST_F(Web, FetchesNothingButHttp) {
    const ScratchFolder folder;
    folder.write("secret", "secret");
    // The file exists, so an empty body shows that the request was refused, not that there was
    // nothing to read.
    const std::string file = "file://" + (folder.path / "secret").string();
    for (const std::string& address : {file, server.redirect("/file", file), std::string{}}) {
        const web::Response response = fetch(address);
        EXPECT_NE(response.error, "") << address;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Web, GivesUpOnAnAnswerThatIsTooLongOrTooSlow) {
    // An answer of exactly the permitted length still fits.
    EXPECT_TRUE(fetch(server.serve("/fits", std::string(1000, 'x')), {.bytes = 1000}).ok());
    EXPECT_EQ(fetch(server.stream("/flood", 10'000), {.bytes = 100'000}).error, "The answer is too long");

    const std::string trickle = server.stream("/trickle", 1);
    // The first poll finds the answer unfinished, and the request is destroyed while it is still
    // under way.
    EXPECT_FALSE(web::Request(trickle).poll());
    const web::Response slow = fetch(trickle, {.seconds = 0.2f});
    EXPECT_FALSE(slow.ok());
    // What arrived before the time ran out is not handed on.
    EXPECT_EQ(slow.body, "");
}

}  // namespace
