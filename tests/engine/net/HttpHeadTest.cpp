/*
 * These tests drive HttpHead against a small local server and check the outcome, status code and
 * error text it hands back. Most cases give LocalHttpServer its canned answers, call HttpHead with
 * a URL of that server, and then read back the recorded requests to see what really went over the
 * wire. The failure cases need no answer: they use a port nobody listens on, a server that stays
 * silent, or arguments that have to be refused.
 */
#include "engine/net/HttpHead.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace
{

using TestSupport::LocalHttpServer;

// Each entry in headers must bring its own CRLF, because only the blank line that ends the header
// block is added after it.
std::string Response(const std::string& statusLine, const std::string& headers = "")
{
    // A HEAD answer announces a body it does not send; the client must not wait for it.
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: 123456\r\nConnection: close\r\n" + headers +
           "\r\n";
}

// Binding to port 0 lets the kernel pick a free port, which getsockname then reads back. Nothing
// listens on it once the socket is closed, so a connection there is refused at once.
int ClosedPort()
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

} // namespace

TEST(HttpHead, ReportsTheServersStatus)
{
    struct Case
    {
        std::string StatusLine;
        HttpOutcome Outcome;
        int Status;
    };
    const Case cases[] = {
        {"200 OK", HttpOutcome::Success, 200},
        {"204 No Content", HttpOutcome::Success, 204},
        {"301 Moved Permanently", HttpOutcome::Success, 301},
        {"404 Not Found", HttpOutcome::ProtocolError, 404},
        {"503 Service Unavailable", HttpOutcome::ProtocolError, 503},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.StatusLine);
        // The Location header goes out with every status, so the 301 case would lead to a second
        // request if redirects were followed by default.
        LocalHttpServer server({Response(c.StatusLine, "Location: /elsewhere\r\n")});
        auto result = HttpHead(server.Url("/probe?x=1"), 5);
        EXPECT_EQ(result.Outcome, c.Outcome);
        EXPECT_EQ(result.StatusCode, c.Status);
        EXPECT_EQ(result.Ok, c.Outcome == HttpOutcome::Success);
        EXPECT_EQ(result.Error.empty(), result.Ok) << result.Error;
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << "one request, no redirect followed";
        // rfind with position 0 can match only at the start, so this is a prefix test on the
        // request line, query string included.
        EXPECT_EQ(requests[0].rfind("HEAD /probe?x=1 HTTP/1.1\r\n", 0), 0u) << requests[0];
    }
}

TEST(HttpHead, FollowsRedirectsOnlyWhenAsked)
{
    LocalHttpServer server({Response("302 Found", "Location: /final\r\n"), Response("200 OK")});
    auto result = HttpHead(server.Url("/start"), 5, HttpHeadOptions{.FollowRedirects = true});
    EXPECT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.StatusCode, 200);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].rfind("HEAD /final ", 0), 0u) << requests[1];
}

TEST(HttpHead, ServerDownFailsAsAConnectionError)
{
    auto result = HttpHead("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", 5);
    EXPECT_EQ(result.Outcome, HttpOutcome::ConnectionError);
    EXPECT_FALSE(result.Ok);
    // With no answer there is no status to report, so the code stays 0.
    EXPECT_EQ(result.StatusCode, 0);
    EXPECT_FALSE(result.Error.empty());
}

TEST(HttpHead, SilentServerEndsAtTheTimeOut)
{
    LocalHttpServer server({""});
    auto result = HttpHead(server.Url(), 0.1);
    EXPECT_EQ(result.Outcome, HttpOutcome::ConnectionError);
    // Leaving out the first letter lets both "Timed out" and "timed out" match.
    EXPECT_NE(result.Error.find("imed out"), std::string::npos) << result.Error;
}

TEST(HttpHead, RefusesWhatItShouldNotRequest)
{
    struct Case
    {
        std::string Url;
        double Timeout;
    };
    // NaN needs its own row: it compares false with every number, so a plain "timeout <= 0" check
    // would let it through.
    const Case cases[] = {
        {"file:///etc/passwd", 1},
        {"ftp://127.0.0.1/", 1},
        {"", 1},
        {"not a url at all", 1},
        {"http://127.0.0.1/", 0},
        {"http://127.0.0.1/", -1},
        {"http://127.0.0.1/", std::nan("")},
    };
    for (const auto& c : cases)
    {
        auto result = HttpHead(c.Url, c.Timeout);
        EXPECT_EQ(result.Outcome, HttpOutcome::ConnectionError) << c.Url << " " << c.Timeout;
        EXPECT_FALSE(result.Error.empty()) << c.Url;
    }
}

TEST(HttpHead, ManyThreadsAtOnce)
{
    // This one listed answer has to serve all eight requests for the count to reach 8.
    LocalHttpServer server({Response("200 OK")});
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { ok += HttpHead(server.Url(), 5).Ok ? 1 : 0; });
    // The lambdas hold references to server and ok, so every thread must be joined before the
    // count is read and before either goes out of scope.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(ok, 8);
}
