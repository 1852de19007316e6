#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace kel {

// The pictures the boards draw with, shared by all boards: the two stones,
// the grey stone of a sent move, the last-move marker, the three point marks
// and the wood of the board. They are the program's own drawings, made at
// the pixel size a board needs on its screen (device pixel ratio included),
// so they stay sharp at every cell size and on high-density screens.
//
// When a picture cannot be made the boards fall back to plain colours and
// ellipses for the rest of the run; the switches say whether a board uses
// the pictures at all.
class BoardBitmaps
{
public:
    enum class Image { BlackStone, WhiteStone, SentStone, LastMove, MarkYellow, MarkBlue, MarkRed };

    BoardBitmaps();

    bool stonesAvailable() const { return m_bStonesAvailable; }
    bool textureAvailable() const { return m_bTextureAvailable; }
    // For good: the commands that would switch the pictures on stay disabled.
    void setStonesUnavailable() { m_bStonesAvailable = false; }
    void setTextureUnavailable() { m_bTextureAvailable = false; }

    bool usesStones() const { return m_bUseStones && m_bStonesAvailable; }
    bool usesTexture() const { return m_bUseTexture && m_bTextureAvailable; }
    bool stoneSwitch() const { return m_bUseStones; }
    bool textureSwitch() const { return m_bUseTexture; }
    void setUseStones(bool on) { m_bUseStones = on; }
    void setUseTexture(bool on) { m_bUseTexture = on; }

    // The picture for a cell of cellSize logical pixels; a null pixmap when
    // it could not be made (a stone picture then switches the stones off).
    QPixmap image(Image image, int cellSize, qreal devicePixelRatio);
    // The wood for a board of the size; null when unavailable.
    QPixmap texture(QSize size, qreal devicePixelRatio);

private:
    struct Key
    {
        Image image;
        int devicePixels;
        friend bool operator==(Key a, Key b)
        {
            return a.image == b.image && a.devicePixels == b.devicePixels;
        }
        friend size_t qHash(Key key, size_t seed)
        {
            return ::qHash(key.devicePixels * 8 + int(key.image), seed);
        }
    };

    bool m_bStonesAvailable = true;
    bool m_bTextureAvailable = true;
    bool m_bUseStones = true;
    bool m_bUseTexture = false;
    QHash<Key, QPixmap> m_images;
    QImage m_woodSource;
    QPixmap m_wood; // the source scaled to the last size asked for
};

} // namespace kel
