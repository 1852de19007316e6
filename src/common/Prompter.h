#pragma once

#include <QString>

namespace kel {

// Modal message boxes. The calls return only when the user has answered;
// while one is open the server link only buffers what arrives and goes on
// dispatching, in order, after the answer.
class Prompter
{
public:
    virtual ~Prompter() = default;

    virtual void inform(const QString& text) = 0;      // OK
    virtual bool askYesNo(const QString& text) = 0;    // true for Yes
    virtual bool askOkCancel(const QString& text) = 0; // true for OK
};

} // namespace kel
