// The toolbar images: drawn at any size, kept once drawn, and redrawn when
// the colours they are drawn in change.
#include "app/ToolIcons.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

using kel::Command;

namespace {

// How many pixels of the image are not fully transparent.
int inkedPixels(const QPixmap& pixmap)
{
    // A fixed format with an alpha channel makes the count independent of how the platform stores
    // its pixmaps.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

} // namespace

TEST(ToolIcons, CommandImagesAreDrawnAtTheSizeAskedAndDisabledOnesDiffer)
{
    for (const Command command : {Command::Connect, Command::Done, Command::ShowMatchInfobar}) {
        const QIcon icon = kel::commandIcon(command);
        for (const int side : {16, 24, 48}) {
            const QPixmap normal = icon.pixmap(QSize(side, side));
            EXPECT_EQ(normal.size(), QSize(side, side));
            // More than a twentieth of the area must be inked, which catches a blank image: over
            // 12 pixels at 16, 28 at 24 and 115 at 48.
            EXPECT_GT(inkedPixels(normal), side * side / 20) << int(command) << " at " << side;
        }
        EXPECT_NE(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage(), icon.pixmap(QSize(24, 24)).toImage());
    }
}

TEST(ToolIcons, AnImageOnceDrawnIsSharedByEveryIconOfItsCommand)
{
    const QSize size(24, 24);
    const QPixmap first = kel::commandIcon(Command::Connect).pixmap(size);
    // Two icons made separately give pixmaps with one cache key, so the second is the stored image
    // and not a fresh drawing that merely looks alike.
    EXPECT_EQ(kel::commandIcon(Command::Connect).pixmap(size).cacheKey(), first.cacheKey());
    // Compares pixels, since differing keys would not show that the two commands look different.
    EXPECT_NE(kel::commandIcon(Command::Disconnect).pixmap(size).toImage(), first.toImage());
    EXPECT_NE(kel::commandIcon(Command::Connect).pixmap(QSize(32, 32)).cacheKey(), first.cacheKey());
}

TEST(ToolIcons, TheChevronsFollowThePalette)
{
    const QPalette original = QApplication::palette();
    // One icon is kept throughout, so it has to notice the palette change by itself.
    const QIcon chevrons = kel::extensionIcon(Qt::Horizontal);
    const QImage before = chevrons.pixmap(QSize(16, 16)).toImage();

    QPalette red = original;
    red.setColor(QPalette::ButtonText, Qt::red);
    QApplication::setPalette(red);
    const QImage after = chevrons.pixmap(QSize(16, 16)).toImage();
    // The palette belongs to the whole application, so it is put back before anything is checked.
    QApplication::setPalette(original);

    EXPECT_NE(before, after);
    EXPECT_EQ(chevrons.pixmap(QSize(16, 16)).toImage(), before);
}
