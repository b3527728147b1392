#include "engine/net/HttpHead.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace
{

// A one-thread HTTP server on 127.0.0.1: each connection gets the next canned response (the last one
// repeats) and is closed. An empty response means "accept, then never answer".
class LocalServer
{
public:
    explicit LocalServer(std::vector<std::string> responses) : _responses(std::move(responses))
    {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_listener, 16);
        _thread = std::thread([this] { Serve(); });
    }

    ~LocalServer()
    {
        _stop = true;
        _thread.join();
        close(_listener);
    }

    std::string Url(const std::string& path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    std::vector<std::string> Requests() const
    {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    bool WaitReadable(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        while (!_stop)
            if (poll(&p, 1, 10) > 0)
                return true;
        return false;
    }

    void Serve()
    {
        size_t served = 0;
        while (WaitReadable(_listener))
        {
            int client = accept(_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client))
            {
                ssize_t n = recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
            }
            {
                std::lock_guard lock(_mutex);
                _requests.push_back(request);
            }
            const std::string& response = _responses[std::min(served++, _responses.size() - 1)];
            if (response.empty())
                WaitReadable(client); // holds the connection open until the client gives up or the test ends
            else
                send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    std::vector<std::string> _responses;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
};

std::string Response(const std::string& statusLine, const std::string& headers = "")
{
    // A HEAD answer announces a body it does not send; the client must not wait for it.
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: 123456\r\nConnection: close\r\n" + headers +
           "\r\n";
}

// A proxy named in the environment would otherwise carry the loopback requests away from the test server.
const bool NoProxyForLoopback = []
{
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    return true;
}();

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
        LocalServer server({Response(c.StatusLine, "Location: /elsewhere\r\n")});
        auto result = HttpHead(server.Url("/probe?x=1"), 5);
        EXPECT_EQ(result.Outcome, c.Outcome);
        EXPECT_EQ(result.StatusCode, c.Status);
        EXPECT_EQ(result.Ok, c.Outcome == HttpOutcome::Success);
        EXPECT_EQ(result.Error.empty(), result.Ok) << result.Error;
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << "one request, no redirect followed";
        EXPECT_EQ(requests[0].rfind("HEAD /probe?x=1 HTTP/1.1\r\n", 0), 0u) << requests[0];
    }
}

TEST(HttpHead, FollowsRedirectsOnlyWhenAsked)
{
    LocalServer server({Response("302 Found", "Location: /final\r\n"), Response("200 OK")});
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
    EXPECT_EQ(result.StatusCode, 0);
    EXPECT_FALSE(result.Error.empty());
}

TEST(HttpHead, SilentServerEndsAtTheTimeOut)
{
    LocalServer server({""});
    auto result = HttpHead(server.Url(), 0.1);
    EXPECT_EQ(result.Outcome, HttpOutcome::ConnectionError);
    EXPECT_NE(result.Error.find("imed out"), std::string::npos) << result.Error;
}

TEST(HttpHead, RefusesWhatItShouldNotRequest)
{
    struct Case
    {
        std::string Url;
        double Timeout;
    };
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
    LocalServer server({Response("200 OK")});
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { ok += HttpHead(server.Url(), 5).Ok ? 1 : 0; });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(ok, 8);
}
