#pragma once

#include <QStringView>

namespace kel {

// The interpreter of the code-9 information lines, as the consumer set sees it.
class InfoLineHandler
{
public:
    virtual ~InfoLineHandler() = default;

    virtual void HandleInfoLineIgs(QStringView text) = 0;
    virtual void HandleInfoLineOther(QStringView text) = 0;
};

} // namespace kel
