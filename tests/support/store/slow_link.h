#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace korvel::test {

/// A network link to a server that is far away, on a port of this machine: what a client sends there reaches the
/// server `delay` later, and the server's answers come back at once. Several bytes on their way at a time share the
/// wait, as on a real link, so each round trip costs the delay once however many packets it takes.
///
/// It also counts the round trips that it carries: each time the client sends after the server has answered it.
class SlowLink {
public:
    SlowLink(const QString& host, int port);
    ~SlowLink();
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;

    /// Where the clients connect instead of the server.
    int port() const { return port_; }

    void setDelay(std::chrono::milliseconds delay) { delayMs_ = static_cast<int>(delay.count()); }
    /// The round trips of all its connections so far.
    int roundTrips() const { return roundTrips_; }

private:
    void carry();

    QString host_;
    int serverPort_;
    int listener_ = -1;
    int port_ = 0;
    int wakeUp_[2] = {-1, -1};
    std::atomic<int> delayMs_ = 0;
    std::atomic<int> roundTrips_ = 0;
    std::atomic<bool> isClosing_ = false;
    std::thread carrier_;
};

} // namespace korvel::test
