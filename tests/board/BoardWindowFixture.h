/*
 * Builds a working board window on faked services, so that tests can feed it game lines, click
 * points by name and look at the pixels. Lines go to the model, which the window shows; clicks go
 * to the window at the centre of the cell that its current layout gives. Members are constructed
 * in the order of declaration, and each one that takes others has to follow them: the window comes
 * last.
 */
#pragma once

#include "board/BoardBitmaps.h"
#include "board/BoardDlg.h"
#include "board/BoardModel.h"

#include "FakeBoardHost.h"
#include "RecordFakes.h"
#include "WindowFakes.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>

namespace kel::test {

// A board window over a board model, with every service it uses faked.
struct BoardWindow
{
    FakeBoardHost host;
    FakePrompter prompter;
    FakeArgumentPrompter argument;
    RecordingSound sound;
    BoardBitmaps bitmaps;
    BoardModel model{host};
    BoardServices services{host.serverLink, prompter, argument, sound, bitmaps};
    CBoardDlg window{model, services};

    // A window whose board area is `area` pixels square.
    explicit BoardWindow(int area = 400)
    {
        window.resize(sizeForBoardArea(area));
        window.show();
    }

    // Adds to the board what the window needs around it. With a line height of 15, a chat height
    // of 70 and no coordinates, an area of 400 gives 410 by 400 + 15 + 65 + 25 = 505.
    QSize sizeForBoardArea(int area) const
    {
        const int l = window.lineHeight();
        const int m = window.showsCoordinates() ? l : 0;
        return {area + m + 10, area + l + m + (window.chatHeight() - 5) + 25};
    }

    void lines(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            model.applyGameLine(QLatin1String(text));
    }

    BoardPoint point(const char* text) const { return pointFromText(QLatin1String(text), model.record().boardSize()); }
    QRect cell(const char* text) const
    {
        return BoardGeometry(window.boardRect(), model.record().boardSize()).cellRect(point(text));
    }
    void click(const char* text) { QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, cell(text).center()); }

    QImage picture() { return window.grab().toImage(); }
    QColor colourAt(const QImage& image, QPoint at) const { return image.pixelColor(at); }
};

} // namespace kel::test
