#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport
{

// An HTTP server on 127.0.0.1 for the network tests. Each connection gets the next canned response (the
// last one repeats), a HEAD request the head only, and is then closed. An empty response means "accept,
// then never answer", until the client gives up or the server stops. The server can go down (its port
// then refuses connections) and come back on the same port.
class LocalHttpServer
{
public:
    // Answers 200 with an empty body.
    LocalHttpServer();
    // Full responses: status line, headers and body.
    explicit LocalHttpServer(std::vector<std::string> responses);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Start();
    void Stop();

    // Replaces the canned responses, starting again from the first.
    void SetResponses(std::vector<std::string> responses);
    void SetResponse(std::string response) { SetResponses({std::move(response)}); }
    void SetStatus(int status, const std::string& body = "");

    std::string Url(const std::string& path = "/") const;
    int RequestCount() const { return _requestCount; }
    // The raw head of every request received, in order.
    std::vector<std::string> Requests() const;

private:
    bool WaitReadable(int fd);
    void Serve();
    std::string NextResponse();

    int _listener = -1;
    int _port = 0;
    bool _running = false;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requestCount{0};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<std::string> _responses;
    size_t _served = 0;
    std::vector<std::string> _requests;
};

} // namespace TestSupport
