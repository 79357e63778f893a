/*
 * Relays TCP connections between local clients and a server, holding back what the clients send.
 * One thread does all the carrying: it polls the sockets, queues each piece read with the moment
 * it may go, and sends the pieces that are due. The owner's thread shares only atomics with it,
 * and wakes it through a pipe to end it. The listening socket is ready before the thread starts,
 * so clients can connect as soon as the object exists.
 */
#include "support/store/slow_link.h"

#include "platform/system/runtime_error.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <list>

namespace korvel::test {
namespace {

using Moment = std::chrono::steady_clock::time_point;

void fail(const QString& what)
{
    throw RuntimeError{ErrorCode::InvalidArgument, what + ": " + QString::fromLocal8Bit(std::strerror(errno))};
}

void makeQuick(int socket)
{
    const int on = 1;
    // Without this, the system may hold back small packets to join them, which would add waits of
    // its own to the delay. The sockets are also made non-blocking, since one thread serves all
    // the links and must not get stuck on one.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
}

int connectTo(const QString& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return -1;
    int socket = -1;
    // A name can resolve to several addresses, such as an IPv6 and an IPv4 one; they are tried in
    // turn until one connects. The result is -1 when none does.
    for (const addrinfo* address = found; address && socket < 0; address = address->ai_next) {
        socket = ::socket(address->ai_family, address->ai_socktype, address->ai_protocol);
        if (socket >= 0 && ::connect(socket, address->ai_addr, address->ai_addrlen) != 0) {
            ::close(socket);
            socket = -1;
        }
    }
    freeaddrinfo(found);
    return socket;
}

/// What one end sent and the other has not had yet, each piece with the moment it may go.
struct Direction {
    int from = -1;
    int to = -1;
    std::deque<std::pair<Moment, QByteArray>> pieces;
    // How many bytes of the front piece have gone already. It goes back to 0 whenever that piece
    // is removed.
    qsizetype sentOfFirst = 0;
    bool isEnded = false; ///< the sending end has closed

    bool hasDuePiece(Moment now) const { return !pieces.empty() && pieces.front().first <= now; }

    /// Sends what is due, as far as the receiving end takes it.
    void deliver(Moment now)
    {
        while (hasDuePiece(now)) {
            const QByteArray& bytes = pieces.front().second;
            const ssize_t sent = ::send(to, bytes.constData() + sentOfFirst, bytes.size() - sentOfFirst, MSG_NOSIGNAL);
            // A full send buffer ends up here as well: the piece stays at the front, and the next
            // round goes on from the same byte.
            if (sent < 0)
                return;
            sentOfFirst += sent;
            if (sentOfFirst < bytes.size())
                return;
            pieces.pop_front();
            sentOfFirst = 0;
        }
    }
};

struct Link {
    Direction toServer;
    Direction toClient;
    /// The server has answered since the client last sent: what the client sends next begins a round trip.
    bool isAnswered = true;

    bool isOver() const
    {
        // An end that has closed may still have pieces on their way, so the link lasts until these
        // are delivered. One finished direction is enough to end both.
        return (toServer.isEnded && toServer.pieces.empty()) || (toClient.isEnded && toClient.pieces.empty());
    }
};

/// Reads what there is: false when the end has closed.
bool receive(int socket, QByteArray& bytes)
{
    std::array<char, 65536> buffer;
    const ssize_t read = ::recv(socket, buffer.data(), buffer.size(), 0);
    if (read > 0)
        bytes = QByteArray{buffer.data(), read};
    // Having nothing to read on a non-blocking socket is not a close, so it gives true with the
    // bytes left empty. A read of 0 bytes is the close.
    return read > 0 || (read < 0 && (errno == EAGAIN || errno == EINTR));
}

} // namespace

SlowLink::SlowLink(const QString& host, int port) : host_{host}, serverPort_{port}
{
    // The port is left at 0, so the system picks a free one, which getsockname then reports. Only
    // this machine can reach it, as it is bound to the loopback address.
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(wakeUp_) != 0)
        fail("The slow link cannot listen");
    port_ = ntohs(address.sin_port);
    carrier_ = std::thread{[this] { carry(); }};
}

SlowLink::~SlowLink()
{
    isClosing_ = true;
    const char stop = 0;
    // The flag alone would not be seen while the thread sleeps in poll; the byte makes the pipe
    // readable and wakes it. The descriptors are closed after the join, when the thread no longer
    // uses them.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp_[1], &stop, 1);
    carrier_.join();
    for (const int descriptor : {listener_, wakeUp_[0], wakeUp_[1]})
        ::close(descriptor);
}

void SlowLink::carry()
{
    std::list<Link> links;
    while (!isClosing_) {
        const Moment now = std::chrono::steady_clock::now();
        std::vector<pollfd> watched{{wakeUp_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        std::optional<Moment> nextDue;
        for (Link& link : links) {
            for (Direction* direction : {&link.toServer, &link.toClient}) {
                // A closed end stays readable, so watching it further would make every poll return
                // at once.
                if (!direction->isEnded)
                    watched.push_back({direction->from, POLLIN, 0});
                // Waiting for room to send is only asked for when a piece is due; otherwise its
                // moment limits the sleep instead.
                if (direction->hasDuePiece(now))
                    watched.push_back({direction->to, POLLOUT, 0});
                else if (!direction->pieces.empty())
                    nextDue = std::min(nextDue.value_or(Moment::max()), direction->pieces.front().first);
            }
        }
        // Rounded up, because a wait cut to whole milliseconds would wake too early: with 0.4 ms
        // left, it would be 0 and the loop would spin. With no piece waiting, -1 sleeps until a
        // socket or the pipe stirs.
        const int timeout =
            nextDue ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*nextDue - now).count()) : -1;
        if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
            return;

        if (watched[1].revents & POLLIN) {
            const int client = ::accept(listener_, nullptr, nullptr);
            const int server = client < 0 ? -1 : connectTo(host_, serverPort_);
            if (server < 0) {
                if (client >= 0)
                    ::close(client);
            } else {
                makeQuick(client);
                makeQuick(server);
                Link& link = links.emplace_back();
                link.toServer.from = link.toClient.to = client;
                link.toServer.to = link.toClient.from = server;
            }
        }

        // Read again after the sleep, since the time taken before it would date the pieces too
        // early and shorten their delay.
        const Moment arrived = std::chrono::steady_clock::now();
        const auto delay = std::chrono::milliseconds{delayMs_.load()};
        for (Link& link : links) {
            for (Direction* direction : {&link.toServer, &link.toClient}) {
                const bool isFromClient = direction == &link.toServer;
                QByteArray bytes;
                if (direction->isEnded)
                    continue;
                if (!receive(direction->from, bytes))
                    direction->isEnded = true;
                if (bytes.isEmpty())
                    continue;
                // Only the first piece after an answer counts: three pieces in a row from the
                // client are one round trip, and the next one counts after the server has sent
                // something.
                if (isFromClient && std::exchange(link.isAnswered, false))
                    ++roundTrips_;
                if (!isFromClient)
                    link.isAnswered = true;
                direction->pieces.emplace_back(isFromClient ? arrived + delay : arrived, std::move(bytes));
            }
            link.toServer.deliver(arrived);
            link.toClient.deliver(arrived);
        }
        links.remove_if([](const Link& link) {
            if (!link.isOver())
                return false;
            ::close(link.toServer.from);
            ::close(link.toServer.to);
            return true;
        });
    }
    // Links still open when the loop ends lose whatever they had queued.
    for (const Link& link : links) {
        ::close(link.toServer.from);
        ::close(link.toServer.to);
    }
}

} // namespace korvel::test
