#pragma once

#include <QString>

#include <optional>

namespace kel {

// What the log-in dialog hands to the Connect command.
struct LoginRequest
{
    QString host;
    int port = 0;
    QString userId;
    QString password;    // empty for a guest log-in
    QString accountName; // the saved account used, "" for none
    bool asGuest = false;
};

// Runs the log-in dialog; nothing when it is cancelled.
class LoginRequester
{
public:
    virtual ~LoginRequester() = default;
    virtual std::optional<LoginRequest> requestLogin() = 0;
};

} // namespace kel
