/*
 * Collects the server's text, shows it in one insert per turn of the event loop and keeps it
 * within a character limit. AppendText filters and queues, and flushText inserts, first dropping
 * older text while the new text does not fit. The strip hands its paint and pointer events to the
 * view, which looks up the line at that height, classifies it and opens a chat on a left press. A
 * right press stores the line's text, and the context menu's actions work from that stored text
 * later. The run counter is written after the first paint or, failing that, by the destructor.
 */
#include "server/terminal/KelView.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "common/Profile.h"
#include "common/ChatOpening.h"
#include "server/KnownServers.h"
#include "server/ServerSettings.h"
#include "server/terminal/SpeakerActions.h"
#include "server/terminal/WelcomeText.h"

#include <QContextMenuEvent>
#include <QFontDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kDefaults = QStringLiteral("Kelvara Defaults");
const QString kFontName = QStringLiteral("Terminal Font Name");
const QString kFontSize = QStringLiteral("Terminal Font Size");
const QString kRunCounter = QStringLiteral("Run Counter");
const QString kDefaultFontName = QStringLiteral("Courier New");
constexpr int kDefaultFontSize = 10;
constexpr int kLargestFontSize = 200;
// Characters of a line that are looked at. A tell whose closing star lies beyond them is still a
// tell, but its speaker comes out empty.
constexpr int kLineReadLimit = 200;

struct ButtonColours
{
    QColor face;
    QColor light;
    QColor dark;
};

ButtonColours buttonColours(kel::TerminalLineKind kind)
{
    switch (kind) {
    case kel::TerminalLineKind::Tell:
        return {QColor(250, 80, 80), QColor(250, 120, 120), QColor(100, 50, 50)};
    case kel::TerminalLineKind::Shout:
        return {QColor(80, 250, 80), QColor(120, 250, 120), QColor(50, 100, 50)};
    case kel::TerminalLineKind::Yell:
        return {QColor(80, 80, 250), QColor(120, 120, 250), QColor(50, 50, 100)};
    case kel::TerminalLineKind::None: break;
    }
    return {};
}

QString lineText(const QTextBlock& block)
{
    return block.isValid() ? block.text().left(kLineReadLimit) : QString();
}

} // namespace

// The strip left of the text: it paints and reports the pointer; the view
// keeps the state.
class CKelView::SpeakerStrip : public QWidget
{
public:
    explicit SpeakerStrip(CKelView* view) : QWidget(view), m_pView(view)
    {
        setObjectName(QStringLiteral("speakerStrip"));
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override { m_pView->paintStrip(event); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_pView->hoverStrip(event->position().toPoint());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // A right press has to store its line before the context menu event arrives, because the
        // menu is enabled from the stored kind.
        if (event->button() == Qt::LeftButton)
            m_pView->pressStrip(event->position().toPoint());
        else if (event->button() == Qt::RightButton)
            m_pView->rememberContextLine(event->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pView->releaseStrip();
    }
    void leaveEvent(QEvent*) override { m_pView->leaveStrip(); }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        m_pView->showContextMenu(event->globalPos());
    }

private:
    CKelView* m_pView;
};

// The initialiser list runs buildContextMenu while the members declared after m_pContextMenu are
// not yet initialised, so that method may use the view as parent and receiver but must not read
// them. The view joins the link's views last, when font and introduction are in place.
CKelView::CKelView(kel::ServerLink& link, kel::Profile& profile,
                   QWidget* parent)
    : QPlainTextEdit(parent), m_link(link), m_profile(profile),
      m_pStrip(new SpeakerStrip(this)), m_pContextMenu(buildContextMenu())
{
    setObjectName(QStringLiteral("terminal"));
    setReadOnly(true);
    // Keys may still select and copy; the mouse belongs to the strip.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(StripWidth, 0, 0, 0);
    viewport()->setCursor(Qt::ArrowCursor);

    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int) {
        // Scrolled or changed text moves lines under a resting pointer.
        if (m_bPointerInStrip)
            hoverStrip(m_ptStripPointer);
        m_pStrip->update();
    });

    applyFont(fontFromProfile());
    showWelcomeOnFirstStarts();
    link.views().addView(*this);
}

// A terminal closed before it was ever painted (a frame that stayed
// minimised) still counts its start.
CKelView::~CKelView()
{
    recordStart();
}

QMenu* CKelView::buildContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("terminalContextMenu"));
    menu->addAction(tr("&Tell"), this, &CKelView::tellSpeaker);
    menu->addAction(tr("&Match"), this, &CKelView::matchSpeaker);
    menu->addSeparator();
    const auto addQuery = [this, menu](const QString& text, kel::SpeakerQuery query) {
        menu->addAction(text, this, [this, query] { querySpeaker(query); });
    };
    addQuery(tr("&Stats"), kel::SpeakerQuery::Stats);
    addQuery(tr("&Result"), kel::SpeakerQuery::Results);
    addQuery(tr("Store&d"), kel::SpeakerQuery::Stored);
    return menu;
}

// A blank name falls back to the default font, and a size outside 1 to 200 to 10 points: a stored
// 0 or 201 both give 10.
QFont CKelView::fontFromProfile() const
{
    QString name = m_profile.readText(kDefaults, kFontName, kDefaultFontName).trimmed();
    if (name.isEmpty())
        name = kDefaultFontName;
    int size = m_profile.readInt(kDefaults, kFontSize, kDefaultFontSize);
    if (size < 1 || size > kLargestFontSize)
        size = kDefaultFontSize;
    QFont font(name, size, QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void CKelView::applyFont(const QFont& font)
{
    setFont(font);
    m_pStrip->update();
}

void CKelView::setTerminalFont(const QFont& font)
{
    applyFont(font);
    // A font set in pixels reports -1 points. The profile keeps points, so the size is converted:
    // 16 pixels at 96 dots per inch are 16 * 72 / 96 = 12.
    int points = font.pointSize();
    if (points <= 0)
        points = int(std::lround(font.pixelSize() * 72.0 / logicalDpiY()));
    m_profile.writeText(kDefaults, kFontName, font.family());
    m_profile.writeInt(kDefaults, kFontSize, points);
}

void CKelView::OnTerminalFont()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font(), this, tr("Terminal Font"));
    if (ok)
        setTerminalFont(chosen);
}

void CKelView::showWelcomeOnFirstStarts()
{
    const int runs = m_profile.readInt(kDefaults, kRunCounter, 0);
    if (runs >= kel::WelcomeRunCount)
        return;
    setPlainText(kel::plainTerminalText(kel::welcomeText(kel::knownServers(m_profile))));
    // The start is counted once the text has been shown, so that writing the
    // profile file stays out of the way of the window's first paint.
    m_nRunsToRecord = runs + 1;
}

void CKelView::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    // Posted calls run once this paint has reached the screen.
    if (m_nRunsToRecord >= 0)
        QTimer::singleShot(0, this, &CKelView::recordStart);
}

void CKelView::recordStart()
{
    // Several paints may queue this call before the first one runs, and the destructor calls it
    // too; the -1 set below makes the later ones do nothing.
    if (m_nRunsToRecord < 0)
        return;
    m_profile.writeInt(kDefaults, kRunCounter, m_nRunsToRecord);
    m_nRunsToRecord = -1;
}

void CKelView::AppendText(QStringView text)
{
    const QString plain = kel::plainTerminalText(text);
    if (plain.isEmpty())
        return;
    // Only the append that finds the buffer empty posts a flush; later ones in the same turn join
    // it. Text with nothing left after filtering has returned above, as it would leave the buffer
    // empty and the next append would post again.
    if (m_strPending.isEmpty())
        QMetaObject::invokeMethod(this, &CKelView::flushText, Qt::QueuedConnection);
    m_strPending += plain;
    // Only the newest pane-full can show; the rest is let go in large steps.
    if (m_strPending.size() > 2 * qsizetype(m_nTextLimit))
        m_strPending.remove(0, m_strPending.size() - m_nTextLimit);
}

void CKelView::flushText()
{
    if (m_strPending.isEmpty())
        return;
    QString plain = std::exchange(m_strPending, QString());
    if (plain.size() > m_nTextLimit)
        plain = plain.right(m_nTextLimit);
    // Halving repeats until the new text fits. With a limit of 100, 90 characters shown and 30
    // arriving, one pass removes at least 45 and leaves room. Each pass removes at least one
    // character, so the loop ends.
    while (documentLength() > 0 && documentLength() + plain.size() > m_nTextLimit)
        OnTextFull();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(plain);
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

void CKelView::OnTextFull()
{
    // The older half goes, up to the end of the line it cuts into.
    int cut = (documentLength() + 1) / 2;
    // With 101 characters the cut starts at 51. If that falls inside a line running from 40 to 69,
    // it moves to 70, where the next line starts. In the last line it stays, and that line is
    // split.
    const QTextBlock cutBlock = document()->findBlock(cut);
    if (cutBlock.isValid() && cutBlock.next().isValid() && cutBlock.position() != cut)
        cut = cutBlock.next().position();
    removeDocumentStart(cut);
}

int CKelView::documentLength() const
{
    return document()->characterCount() - 1;
}

void CKelView::removeDocumentStart(int count)
{
    QTextCursor start(document());
    // A new cursor stands at 0, so keeping the anchor selects the first count characters; the
    // clamp keeps the position one the document has.
    start.setPosition(std::clamp(count, 0, documentLength()), QTextCursor::KeepAnchor);
    start.removeSelectedText();
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

int CKelView::textLength() const
{
    return documentLength() + int(m_strPending.size());
}

void CKelView::removeLeadingText(int count)
{
    // Shown first, so that count applies to the same text that textLength measures, waiting
    // characters included.
    flushText();
    removeDocumentStart(count);
}

void CKelView::setTextLimit(int characters)
{
    // Text already shown is not cut here; the new limit is applied by the next append or flush.
    m_nTextLimit = std::max(1, characters);
}

void CKelView::OnClearWindow()
{
    // Text not shown yet came before the clearing.
    m_strPending.clear();
    clear();
}

bool CKelView::canClearWindow() const
{
    return !document()->isEmpty() || !m_strPending.isEmpty();
}

QString CKelView::clearWindowMenuText()
{
    return tr("&Clear Terminal Window");
}

void CKelView::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    // The strip is a child of the view, beside the viewport, with the same top and height. A y in
    // the strip is therefore also a viewport y, and blockAt and paintStrip rely on that.
    m_pStrip->setGeometry(contents.left(), contents.top(), StripWidth, viewport()->height());
}

QTextBlock CKelView::blockAt(int y) const
{
    // Blocks come in order from the top, so the search can stop at the first one that begins below
    // y. Under the last line the result is invalid, and lineText turns that into an empty string
    // of kind None.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRect rect = blockRect(block);
        if (rect.top() > y)
            break;
        if (y <= rect.bottom())
            return block;
    }
    return {};
}

QRect CKelView::blockRect(const QTextBlock& block) const
{
    return blockBoundingGeometry(block).translated(contentOffset()).toAlignedRect();
}

void CKelView::paintStrip(QPaintEvent*)
{
    QPainter painter(m_pStrip);
    painter.fillRect(m_pStrip->rect(), palette().color(QPalette::Button));
    if (m_nButtonLine < 0)
        return;
    const QTextBlock block = document()->findBlockByNumber(m_nButtonLine);
    if (!block.isValid())
        return;
    const QRect line = blockRect(block);
    // A line at top 100 with height 16 gets its button at 100 + 8 - 6 = 102, centred on the line.
    const QRect button(ButtonLeft, line.top() + line.height() / 2 - ButtonSize / 2, ButtonSize,
                       ButtonSize);
    const ButtonColours colours = buttonColours(m_buttonKind);
    painter.fillRect(button, colours.face);
    painter.setPen(m_bPressed ? colours.dark : colours.light);
    painter.drawLine(button.topLeft(), button.topRight());
    painter.drawLine(button.topLeft(), button.bottomLeft());
    painter.setPen(m_bPressed ? colours.light : colours.dark);
    painter.drawLine(button.bottomLeft(), button.bottomRight());
    painter.drawLine(button.topRight(), button.bottomRight());
}

void CKelView::hoverStrip(const QPoint& position)
{
    m_bPointerInStrip = true;
    m_ptStripPointer = position;
    const QTextBlock block = blockAt(position.y());
    const kel::TerminalLineKind kind = kel::classifyTerminalLine(lineText(block));
    const int line = kind == kel::TerminalLineKind::None ? -1 : block.blockNumber();
    // Moving along the same button keeps it pressed; reaching another line or kind releases it
    // below.
    if (line == m_nButtonLine && kind == m_buttonKind)
        return;
    m_nButtonLine = line;
    m_buttonKind = kind;
    m_bPressed = false;
    m_pStrip->update();
}

void CKelView::leaveStrip()
{
    m_bPointerInStrip = false;
    m_nButtonLine = -1;
    m_buttonKind = kel::TerminalLineKind::None;
    m_bPressed = false;
    m_pStrip->update();
}

void CKelView::pressStrip(const QPoint& position)
{
    // Brings the button line up to date before it is used. It may also clear m_bPressed, so the
    // flag is set after it.
    hoverStrip(position);
    m_bPressed = true;
    m_pStrip->update();
    if (m_nButtonLine < 0 || !m_link.record().m_bConnected)
        return;
    const QString line = lineText(document()->findBlockByNumber(m_nButtonLine));
    if (const std::optional<kel::ChatOpening> opening = kel::chatOpeningForLine(line))
        m_link.views().openChat(*opening);
}

void CKelView::releaseStrip()
{
    m_bPressed = false;
    m_pStrip->update();
}

void CKelView::rememberContextLine(int y)
{
    const QString line = lineText(blockAt(y));
    m_contextKind = kel::classifyTerminalLine(line);
    // The text is stored rather than a block number, since lines can be removed from the start
    // while the menu is open.
    m_strContextLine = m_contextKind == kel::TerminalLineKind::None ? QString() : line;
}

void CKelView::showContextMenu(const QPoint& globalPosition)
{
    // The popup call below returns at once, so the connection can close while the menu is up;
    // contextSpeaker checks it again when an action is chosen.
    const bool enabled =
        m_link.record().m_bConnected && m_contextKind != kel::TerminalLineKind::None;
    for (QAction* action : m_pContextMenu->actions())
        action->setEnabled(enabled);
    m_pContextMenu->popup(globalPosition);
}

QString CKelView::contextSpeaker() const
{
    return m_link.record().m_bConnected ? kel::terminalLineSpeaker(m_strContextLine) : QString();
}

void CKelView::tellSpeaker()
{
    const QString speaker = contextSpeaker();
    if (!speaker.isEmpty())
        m_link.views().openChat(kel::greetingFor(speaker));
}

void CKelView::matchSpeaker()
{
    const QString speaker = contextSpeaker();
    if (speaker.isEmpty())
        return;
    const kel::MatchRequest request = kel::matchRequestFor(speaker, m_link.record());
    m_link.views().showMatchRequest(request.terms, request.kind);
}

void CKelView::querySpeaker(kel::SpeakerQuery query)
{
    const QString speaker = contextSpeaker();
    if (!speaker.isEmpty())
        m_link.SendCommand(kel::speakerQueryCommand(query, speaker, m_link.record()), false);
}

void CKelView::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu opened from the keyboard has no pointer position and appears near the view's corner;
    // it acts on the line of the last right press.
    if (event->reason() == QContextMenuEvent::Keyboard)
        showContextMenu(mapToGlobal(QPoint(5, 5)));
    else
        showContextMenu(event->globalPos());
}

void CKelView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        rememberContextLine(event->position().toPoint().y());
}

void CKelView::mouseReleaseEvent(QMouseEvent*) {}
void CKelView::mouseMoveEvent(QMouseEvent*) {}
void CKelView::mouseDoubleClickEvent(QMouseEvent*) {}
