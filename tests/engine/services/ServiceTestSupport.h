#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace ServiceTests
{

// An HTTP server on 127.0.0.1 that can go down (its port then refuses connections) and come back on the
// same port. Every request gets the current response and the connection is closed.
class LocalHttpServer
{
public:
    LocalHttpServer() { Start(); }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Start()
    {
        if (_running)
            return;
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(_port));
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            ADD_FAILURE() << "the test server could not bind port " << _port;
        socklen_t length = sizeof(address);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        listen(_listener, 16);
        _stop = false;
        _running = true;
        _thread = std::thread([this] { Serve(); });
    }

    void Stop()
    {
        if (!_running)
            return;
        _stop = true;
        _thread.join();
        close(_listener);
        _running = false;
    }

    // A full response: status line, headers and body.
    void SetResponse(std::string response)
    {
        std::lock_guard lock(_mutex);
        _response = std::move(response);
    }
    void SetStatus(int status, const std::string& body = "")
    {
        SetResponse("HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    }

    std::string Url(const std::string& path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int RequestCount() const { return _requests; }

private:
    bool WaitReadable(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        while (!_stop)
            if (poll(&p, 1, 5) > 0)
                return true;
        return false;
    }

    void Serve()
    {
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
            std::string response;
            {
                std::lock_guard lock(_mutex);
                response = _response;
            }
            // HEAD gets the head only.
            if (request.rfind("HEAD ", 0) == 0)
                response = response.substr(0, response.find("\r\n\r\n") + 4);
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            ++_requests;
            close(client);
        }
    }

    int _listener = -1;
    int _port = 0;
    bool _running = false;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
    std::mutex _mutex;
    std::string _response = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
};

// A proxy named in the environment would otherwise carry the loopback requests away from the test server.
inline const bool NoProxyForLoopback = []
{
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    return true;
}();

// A scheduler on its own virtual clock, installed as the current one for the fixture's life.
class VirtualLoop
{
public:
    explicit VirtualLoop(double step = 1.0 / 60.0) { Clock.SetVirtual(true, step); }

    void Frame()
    {
        Clock.Advance(0);
        Sched.Tick();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Seconds(double seconds)
    {
        const double end = Clock.Time() + seconds - 1e-9;
        while (Clock.Time() < end)
            Frame();
    }
    // Frames until the condition holds. Work on worker threads takes real time, so a frame with nothing
    // new to do waits a millisecond; the bound is generous and only ever reached by a failing test.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 20000)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (condition())
                return true;
            Frame();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
};

} // namespace ServiceTests
