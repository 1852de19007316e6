#include "app/FramePlacement.h"

#include "common/Profile.h"

#include <QStringList>

namespace kel {

namespace {

// Below this a window cannot show its menus; such a rectangle is not the
// user's choice but damage.
constexpr int minimumSide = 100;

} // namespace

QString formatRectangle(const QRect& rect)
{
    return QString::asprintf("%04d %04d %04d %04d", rect.left(), rect.top(),
                             rect.left() + rect.width(), rect.top() + rect.height());
}

QRect parseRectangle(const QString& text)
{
    // The numbers stand in fields of four characters and a blank; splitting
    // at the blanks reads the same and also copes with wider numbers.
    const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int value[4] = {};
    for (int i = 0; i < 4 && i < fields.size(); ++i)
        value[i] = fields[i].toInt(); // 0 when unreadable
    return QRect(QPoint(value[0], value[1]), QPoint(value[2] - 1, value[3] - 1));
}

QRect defaultFrameRectangle(const QRect& screen)
{
    const int width = screen.width() * 8 / 10;
    const int height = screen.height() * 8 / 10;
    return QRect(screen.left() + (screen.width() - width) / 2,
                 screen.top() + (screen.height() - height) / 2, width, height);
}

FramePlacement readFramePlacement(const Profile& profile, const QRect& screen, const QRect& desktop)
{
    FramePlacement placement;
    placement.iconic = profile.read(settings::frame::Iconic) != 0;
    placement.maximized = profile.read(settings::frame::Maximized) != 0;
    const QRect saved = parseRectangle(profile.read(settings::frame::Rectangle));
    const bool usable =
        saved.width() >= minimumSide && saved.height() >= minimumSide && saved.intersects(desktop);
    placement.normal = usable ? saved : defaultFrameRectangle(screen);
    return placement;
}

void writeFramePlacement(Profile& profile, const FramePlacement& placement)
{
    profile.write(settings::frame::Iconic, placement.iconic ? 1 : 0);
    profile.write(settings::frame::Maximized, placement.maximized ? 1 : 0);
    profile.write(settings::frame::Rectangle, formatRectangle(placement.normal));
}

QSize readTerminalArea(const Profile& profile, const QSize& client)
{
    const QSize saved = parseRectangle(profile.read(settings::frame::Terminal)).size();
    if (saved.width() > 0 && saved.height() > 0)
        return saved;
    return QSize(client.width() / 2, client.height() / 2);
}

void writeTerminalArea(Profile& profile, const QSize& area)
{
    profile.write(settings::frame::Terminal, formatRectangle(QRect(QPoint(0, 0), area)));
}

} // namespace kel
