/*
 * Sends requests to a local test server and checks both what arrives there and what the caller
 * gets back, then checks which addresses may be opened outside. A request is started by Get or
 * Post, but its result shows only as frames are stepped. Tests therefore either step through
 * Finish or look at the server's side without stepping.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/OpenUrl.h"
#include "engine/platform/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

class WebRequestTest : public WorldTest {
protected:
    LoopbackServer server;

    // Steps frames until the request is done and returns a copy of it. The first check demands
    // that even an address that cannot work is not reported as done before a frame has run.
    WebRequest Finish(const WebRequestPtr& request) {
        EXPECT_FALSE(request->isDone);
        for (; !request->isDone; Step()) std::this_thread::yield();
        return *request;
    }
};

TEST_F(WebRequestTest, APostGoesOutWithoutAFrameAndIsAnsweredInOne) {
    server.AnswerWith(200, "thanks");
    const auto request = WebRequest::Post(server.Url("/v6?q=" + PercentEncode("é &~")), R"({"a":"ж"})");

    // No Step has run since the Post, so the request must have left by itself.
    const auto received = server.Requests(1).at(0);
    EXPECT_EQ(received.method, "POST");
    // é is two bytes in UTF-8, hence %C3%A9; the tilde needs no escape and stays.
    EXPECT_EQ(received.target, "/v6?q=%C3%A9%20%26~");
    EXPECT_EQ(received.contentType, "application/json");
    EXPECT_EQ(received.body, R"({"a":"ж"})");
    EXPECT_EQ(Finish(request).text, "thanks");
    EXPECT_FALSE(request->Failed());
}

TEST_F(WebRequestTest, BadAddressesRefusalsAndErrorStatusesFail) {
    server.AnswerWith(500, "");
    const std::string withoutScheme = server.Url().substr(std::string("http://").size());
    // The temporary server is gone at the end of this statement, leaving an address where nothing
    // answers.
    const std::string refusing = LoopbackServer().Url();
    for (const std::string& url :
         {server.Url(), refusing, withoutScheme, std::string("file:///etc/passwd")}) {
        EXPECT_TRUE(Finish(WebRequest::Get(url)).Failed()) << url;
    }
    // The address without a scheme names this same server, so guessing http for it would make the
    // count 2.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebRequestTest, QuittingWaitsForAForgottenRequestButGivesUpOnAStalledOne) {
    LoopbackServer stalled;
    stalled.NeverAnswer();
    const auto hopeless = WebRequest::Get(stalled.Url());
    // The returned pointer is dropped at once, so the request has to stay alive without its
    // caller.
    WebRequest::Post(server.Url(), "{}");

    world.Quit();
    EXPECT_EQ(server.Requests().size(), 1u);
    Step();
    EXPECT_FALSE(hopeless->isDone);
}

using OpenUrlTest = WorldTest;

TEST_F(OpenUrlTest, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
    OnOpenUrl().Add([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://a.example", "file:///etc/passwd", "--help", "HTTP://b.example"})
        OpenUrl(url);
    // The scheme is compared without regard to case, and the address is passed on as written.
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example", "HTTP://b.example"));
    EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace
}  // namespace Testing
