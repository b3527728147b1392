/*
 * Plays canned HTTP responses to clients on the loopback interface and records what they sent. One
 * background thread serves a single connection at a time, with one request each, while the test
 * changes the responses or reads the requests under the shared mutex. Stop raises a flag that each
 * wait checks, then joins the thread.
 */
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace TestSupport
{
namespace
{

// A proxy named in the environment would otherwise carry the loopback requests away from the test server.
// Set before main, while no other thread can be reading the environment.
const bool NoProxyForLoopback = []
{
    // The last argument, 1, replaces a value that is already set. Both spellings are written
    // because clients differ in which one they read.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    return true;
}();

} // namespace

LocalHttpServer::LocalHttpServer()
    : LocalHttpServer({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"})
{
}

LocalHttpServer::LocalHttpServer(std::vector<std::string> responses) : _responses(std::move(responses))
{
    (void)NoProxyForLoopback;
    // The list is never left empty, since NextResponse takes size() - 1. An empty string in it
    // means that no answer is sent.
    if (_responses.empty())
        _responses.emplace_back();
    Start();
}

LocalHttpServer::~LocalHttpServer()
{
    Stop();
}

void LocalHttpServer::Start()
{
    if (_running)
        return;
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    // Lets a restarted server bind its old port while earlier connections are still in TIME_WAIT.
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(_port));
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        ADD_FAILURE() << "the test server could not bind port " << _port;
    // With port 0 the system picks a free one, and this reads it back. It stays in _port, so a
    // later Start asks for the same port and earlier URLs still fit.
    socklen_t length = sizeof(address);
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    listen(_listener, 16);
    // Cleared before the thread starts, or Serve would return at once.
    _stop = false;
    _running = true;
    _thread = std::thread([this] { Serve(); });
}

void LocalHttpServer::Stop()
{
    if (!_running)
        return;
    _stop = true;
    // Joined before the listener is closed, because the thread polls that descriptor until it
    // ends.
    _thread.join();
    close(_listener);
    _running = false;
}

void LocalHttpServer::SetResponses(std::vector<std::string> responses)
{
    std::lock_guard lock(_mutex);
    _responses = std::move(responses);
    if (_responses.empty())
        _responses.emplace_back();
    // The new list plays from its first entry; the recorded requests are kept.
    _served = 0;
}

void LocalHttpServer::SetStatus(int status, const std::string& body)
{
    SetResponse("HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

std::string LocalHttpServer::Url(const std::string& path) const
{
    // The path follows the port directly, so it has to begin with a slash.
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LocalHttpServer::Requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

bool LocalHttpServer::WaitReadable(int fd)
{
    // Polls in slices of 5 ms so that a raised _stop is noticed soon. A hang-up also counts as
    // readable, and recv then returns 0.
    pollfd p{fd, POLLIN, 0};
    while (!_stop)
        if (poll(&p, 1, 5) > 0)
            return true;
    return false;
}

std::string LocalHttpServer::NextResponse()
{
    std::lock_guard lock(_mutex);
    // The last response repeats: with two in the list, the calls give entries 0, 1, 1 and so on.
    return _responses[std::min(_served++, _responses.size() - 1)];
}

void LocalHttpServer::Serve()
{
    while (WaitReadable(_listener))
    {
        int client = accept(_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        std::string request;
        char buffer[1024];
        // Reads up to the blank line that ends the head. A body is not waited for, so only the
        // part that arrived with the head is recorded.
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client))
        {
            ssize_t n = recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<size_t>(n));
        }
        {
            // The lock ends with this block because NextResponse takes the same mutex.
            std::lock_guard lock(_mutex);
            _requests.push_back(request);
        }
        std::string response = NextResponse();
        if (response.empty())
        {
            // Keeps the client waiting unanswered until it sends more, hangs up or the server
            // stops. No other connection is served meanwhile.
            WaitReadable(client);
        }
        else
        {
            // A HEAD request gets the head alone, with its Content-Length unchanged; the 4 keeps
            // the closing blank line.
            if (const size_t headEnd = response.find("\r\n\r\n");
                request.rfind("HEAD ", 0) == 0 && headEnd != std::string::npos)
                response.resize(headEnd + 4);
            // Without MSG_NOSIGNAL, a client that has already gone would raise SIGPIPE and end the
            // test process.
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
        }
        // Raised after the send, so a client may hold its answer a moment before the count
        // includes it.
        ++_requestCount;
        close(client);
    }
}

} // namespace TestSupport
