#pragma once

namespace kel {

struct ConnectionRecord;

// What the board-tab view asks of the document beyond what its boards ask:
// whether a server is connected, and the full-screen flag that keeps the
// document's pop-up windows away while a board covers the screen.
class BoardViewHost
{
public:
    virtual ~BoardViewHost() = default;
    virtual bool isConnected() const = 0;
    virtual void setFullScreen(bool on) = 0;
};

// The board-tab view's side of the document's connection record.
class ConnectionViewHost : public BoardViewHost
{
public:
    explicit ConnectionViewHost(ConnectionRecord& record) : m_record(record) {}

    bool isConnected() const override;
    void setFullScreen(bool on) override;

private:
    ConnectionRecord& m_record;
};

} // namespace kel
