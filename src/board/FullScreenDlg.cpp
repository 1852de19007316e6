/*
 * Shows one board window's model on a borderless window over the whole screen, painting the board
 * itself and filling child widgets with the title, clocks, counters and kibitz text. open() binds
 * a board window, and follow() links that window's model signals to the refresh and repaint
 * methods until dismiss() cuts them. Clicks, record steps, menu choices and typed lines go back
 * out to the model, the board window or the server link. The connection record's m_bFullScreen and
 * the board window's own full-screen state are set together in open() and cleared together in
 * dismiss(), so a change to one needs the same change to the other.
 */
#include "board/FullScreenDlg.h"

#include "board/BoardClick.h"
#include "board/BoardDlg.h"
#include "board/BoardKeys.h"
#include "board/BoardLayout.h"
#include "board/BoardMenus.h"
#include "board/BoardModel.h"
#include "board/BoardPainter.h"
#include "board/BoardRegistry.h"
#include "common/BoardKind.h"
#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/SoundPlayer.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <functional>

namespace kel {

// The up and down arrows that step the shown move, without a number of their own.
class SpinArrows : public QAbstractSpinBox
{
public:
    explicit SpinArrows(QWidget* parent) : QAbstractSpinBox(parent) {}

    // Gets the signed step count from stepBy(); while it is empty the arrows do nothing.
    std::function<void(int)> stepped;
    void stepBy(int steps) override
    {
        if (stepped)
            stepped(steps);
    }

protected:
    // The box holds no value that could reach a limit, so both arrows stay enabled and
    // CFullScreenDlg::step() decides whether a move is possible.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

} // namespace kel

using namespace kel;

namespace {

// Distance in pixels from the window's top-left corner at which a menu opened by key appears,
// since there is no mouse position to use.
constexpr int kKeyboardMenuOffset = 5;

QLineEdit* readOnlyField(const QString& name, const QString& text, const QFont& font,
                         QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFont(font);
    // Keeps the field out of the tab order and out of reach of clicks, so the keyboard focus stays
    // on the input line.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

QLabel* label(const QString& name, const QString& text, const QFont& font, QWidget* parent)
{
    auto* field = new QLabel(text, parent);
    field->setObjectName(name);
    field->setFont(font);
    return field;
}

// Writes only a changed text. refreshPanel() also runs from paintEvent(), where an unconditional
// write could cause repaint after repaint.
void setText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

} // namespace

// The registry, the connection record taken from its link, and the other services are held by
// reference, so they must outlive this window.
CFullScreenDlg::CFullScreenDlg(BoardRegistry& registry, Prompter& prompter, SoundPlayer& sound,
                               BoardBitmaps& bitmaps, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_registry(registry), m_record(registry.link().record()), m_prompter(prompter),
      m_sound(sound), m_bitmaps(bitmaps)
{
    setObjectName(QStringLiteral("fullScreen"));
    setWindowTitle(QStringLiteral("Kelvara"));
    QPalette colours = palette();
    // Gives the window the background and text colours of edit fields, so the labels and the
    // painted frame match the read-only fields.
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    setPalette(colours);
    setAutoFillBackground(true);

    m_font = QFont(QStringLiteral("Courier New"), 10);
    m_font.setStyleHint(QFont::TypeWriter);
    setFont(m_font);
    const QFontMetrics metrics(m_font);
    // A font may report a negative leading, which must not shrink the line: height 16 and leading
    // -1 give 16 + 0 + 5 = 21. layoutFullScreen() expects the extra 5 to be included.
    m_nLineHeight = metrics.height() + std::max(0, metrics.leading()) + 5;

    m_pTitle = readOnlyField(QStringLiteral("title"), QString(), m_font, this);
    m_pWhiteClock =
        readOnlyField(QStringLiteral("whiteClock"), QStringLiteral("W:  0:00"), m_font, this);
    m_pBlackClock =
        readOnlyField(QStringLiteral("blackClock"), QStringLiteral("B:  0:00"), m_font, this);
    m_pHandicap = label(QStringLiteral("handicap"), tr("Handi: %1").arg(0), m_font, this);
    m_pKomi = label(QStringLiteral("komi"), tr("Komi: %1").arg(0.5), m_font, this);
    m_pWhiteDead = label(QStringLiteral("whiteDead"), tr("W Dead: %1").arg(0, 2), m_font, this);
    m_pBlackDead = label(QStringLiteral("blackDead"), tr("B Dead: %1").arg(0, 2), m_font, this);
    m_pLastMove = readOnlyField(QStringLiteral("lastMove"), QStringLiteral("0"), m_font, this);
    m_pShownMove = readOnlyField(QStringLiteral("shownMove"), QStringLiteral("0"), m_font, this);
    for (QLineEdit* counter : {m_pLastMove, m_pShownMove})
        counter->setAlignment(Qt::AlignRight);
    m_pSpin = new SpinArrows(this);
    m_pSpin->setObjectName(QStringLiteral("spin"));
    m_pSpin->setFocusPolicy(Qt::NoFocus);
    // Reduces a larger step to a single move: 10 becomes 1 and -10 becomes -1.
    m_pSpin->stepped = [this](int steps) { step(steps > 0 ? 1 : -1); };
    m_pKibitz = new QPlainTextEdit(this);
    m_pKibitz->setObjectName(QStringLiteral("kibitz"));
    m_pKibitz->setReadOnly(true);
    m_pKibitz->setFont(m_font);
    m_pKibitz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pInput = new QLineEdit(this);
    m_pInput->setObjectName(QStringLiteral("input"));
    m_pInput->setFont(m_font);
    m_pDismiss = new QPushButton(tr("Dismiss"), this);
    m_pDismiss->setObjectName(QStringLiteral("dismiss"));
    m_pDismiss->setFont(m_font);
    m_pDismiss->setAutoDefault(false);

    connect(m_pInput, &QLineEdit::returnPressed, this, &CFullScreenDlg::sendInput);
    connect(m_pDismiss, &QPushButton::clicked, this, &CFullScreenDlg::dismiss);
    // Must come after the last child is made. The search is recursive, so it also reaches inner
    // widgets such as the spin box's own edit field, and the window's keys work wherever the focus
    // is.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    layOut();
}

CFullScreenDlg::~CFullScreenDlg()
{
    // The flag belongs to the shared connection record, so it is cleared here only if this window
    // is still showing; after dismiss() it is already false.
    if (isVisible())
        m_record.m_bFullScreen = false;
    if (m_pWindow != nullptr)
        m_pWindow->setFullScreen(false);
}

// Dereferences m_pWindow, a QPointer that turns null when the board window is destroyed, so
// callers must know that it is set.
BoardModel& CFullScreenDlg::board() const
{
    return m_pWindow->board();
}

bool CFullScreenDlg::open(int tabIndex, CBoardDlg& window)
{
    // The parent decides which monitor is used; without a parent it is the monitor of the board
    // window.
    QWidget* owner = parentWidget() != nullptr ? parentWidget() : &window;
    const QScreen* screen = owner->screen();
    // Tested before anything is changed, so a refusal leaves the current board and both
    // full-screen flags as they were.
    if (screen != nullptr && !fullScreenSupported(screen->geometry().size())) {
        m_prompter.inform(tr("Full screen option is not supported on vertical monitors"));
        return false;
    }
    // When another board takes over without a dismiss(), the former window must leave full-screen
    // state before its pointer is overwritten.
    if (m_pWindow != nullptr && m_pWindow != &window)
        m_pWindow->setFullScreen(false);
    m_nTabIndex = tabIndex;
    m_pWindow = &window;
    BoardModel& shown = window.board();
    m_pTitle->setText(shown.title());
    // Shows a long title from its beginning, as setText() leaves the cursor at the end.
    m_pTitle->setCursorPosition(0);
    refreshClocks();
    m_pKibitz->setPlainText(window.kibitzText());
    m_pKibitz->verticalScrollBar()->setValue(m_pKibitz->verticalScrollBar()->maximum());
    follow(shown);

    m_record.m_bFullScreen = true;
    window.setFullScreen(true);
    // Needed even if the window keeps its size, because the new board may have a different number
    // of lines.
    layOut();
    // Moves the window onto the chosen monitor first, because showFullScreen() fills the screen
    // the window is on.
    if (screen != nullptr)
        setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    m_pInput->setFocus();
    update();
    return true;
}

// Hides the window without destroying it. m_pWindow and m_nTabIndex keep their values, so
// m_pWindow being set does not mean the window is visible.
void CFullScreenDlg::dismiss()
{
    m_record.m_bFullScreen = false;
    m_pInput->clear();
    if (m_pWindow != nullptr)
        m_pWindow->setFullScreen(false);
    // A hidden window need not track the model; open() copies the current state and connects
    // again.
    for (const QMetaObject::Connection& connection : std::as_const(m_following))
        disconnect(connection);
    m_following.clear();
    hide();
    if (QWidget* owner = parentWidget()) {
        owner->window()->activateWindow();
        owner->window()->setFocus();
    }
    emit dismissed();
}

// Replaces the former connections rather than adding to them; otherwise the previous board would
// go on changing this panel, and reopening the same board would append each kibitz line twice.
void CFullScreenDlg::follow(BoardModel& shown)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_following))
        disconnect(connection);
    m_following = {
        connect(&shown, &BoardModel::pointsChanged, this, &CFullScreenDlg::repaintPoints),
        connect(&shown, &BoardModel::boardChanged, this, qOverload<>(&QWidget::update)),
        connect(&shown, &BoardModel::layoutChanged, this, &CFullScreenDlg::layOut),
        connect(&shown, &BoardModel::titleChanged, this,
                [this] {
                    m_pTitle->setText(board().title());
                    m_pTitle->setCursorPosition(0);
                }),
        connect(&shown, &BoardModel::clocksChanged, this, &CFullScreenDlg::refreshClocks),
        connect(&shown, &BoardModel::kibitzAppended, this, &CFullScreenDlg::appendKibitz),
        connect(&shown, &BoardModel::kibitzCleared, m_pKibitz, &QPlainTextEdit::clear),
        connect(&shown, &BoardModel::prisonersChanged, this, &CFullScreenDlg::refreshPanel),
        connect(&shown, &BoardModel::handicapChanged, this, &CFullScreenDlg::refreshPanel),
        connect(&shown, &BoardModel::komiChanged, this, &CFullScreenDlg::refreshPanel),
    };
}

void CFullScreenDlg::layOut()
{
    // The constructor and early resize events get here before a board is bound, so the largest
    // board size stands in.
    const int size = m_pWindow != nullptr ? board().record().boardSize() : kMaxBoardSize;
    m_layout = layoutFullScreen(this->size(), m_nLineHeight, size);
    const bool panel = m_layout.panel;
    const auto place = [panel](QWidget* widget, const QRect& rect) {
        widget->setGeometry(rect);
        // Without a panel every placed widget is hidden, the input line included; with one, a
        // widget still disappears when the layout has no room for it and leaves its rectangle
        // empty.
        widget->setVisible(panel && !rect.isEmpty());
    };
    place(m_pTitle, m_layout.title);
    place(m_pWhiteClock, m_layout.whiteClock);
    place(m_pBlackClock, m_layout.blackClock);
    place(m_pHandicap, m_layout.handicap);
    place(m_pKomi, m_layout.komi);
    place(m_pWhiteDead, m_layout.whiteDead);
    place(m_pBlackDead, m_layout.blackDead);
    place(m_pLastMove, m_layout.lastMove);
    place(m_pShownMove, m_layout.shownMove);
    place(m_pSpin, m_layout.spin);
    place(m_pKibitz, m_layout.kibitz);
    place(m_pDismiss, m_layout.dismiss);
    place(m_pInput, m_layout.input);
    update();
}

void CFullScreenDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void CFullScreenDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's size in each direction, so a
    // 100 x 50 frame is drawn as 99 x 49 to keep its right and bottom edges inside.
    painter.drawRect(m_layout.frame.adjusted(0, 0, -1, -1));
    if (m_layout.panel) {
        painter.drawLine(m_layout.divider.topLeft(), m_layout.divider.bottomLeft());
        for (const QRect& line : m_layout.lines)
            painter.drawLine(line.topLeft(), line.topRight());
    }
    if (m_pWindow == nullptr)
        return;

    BoardPaintStyle style;
    style.boardColour = m_pWindow->boardColour();
    // Coordinates are shown here whatever the board window's own setting is.
    style.coordinates = true;
    style.lineHeight = m_nLineHeight;
    style.font = m_font;
    style.fullScreen = true;
    const BoardGeometry geometry(m_layout.board, board().record().boardSize());
    paintBoard(painter, board(), geometry, style, m_bitmaps, event->rect());
    // boardChanged only schedules a repaint, so this is where the move counters catch up after it.
    refreshPanel();
}

void CFullScreenDlg::refreshPanel()
{
    if (m_pWindow == nullptr)
        return;
    const BoardModel& shown = board();
    const MoveRecord& record = shown.record();
    const auto show = [](QLabel* field, const QString& text) {
        if (field->text() != text)
            field->setText(text);
    };
    // The numbers are padded to a fixed width so that they stay right-aligned in the fixed-pitch
    // font: komi 5.5 in a width of 7 becomes four blanks and "5.5".
    show(m_pHandicap, tr("Handi: %1").arg(record.handicap(), 6));
    show(m_pKomi, tr("Komi: %1").arg(record.komi(), 7, 'f', 1));
    show(m_pWhiteDead, tr("W Dead: %1").arg(record.shownBlackPrisoners(), 5));
    show(m_pBlackDead, tr("B Dead: %1").arg(record.shownWhitePrisoners(), 5));
    setText(m_pLastMove, QString::asprintf("%4d", shown.lastMoveNumberShown()));
    setText(m_pShownMove, QString::asprintf("%4d", shown.shownMoveNumberShown()));
}

void CFullScreenDlg::refreshClocks()
{
    if (m_pWindow == nullptr)
        return;
    setText(m_pWhiteClock, QStringLiteral("W: ") + board().whiteClockText());
    setText(m_pBlackClock, QStringLiteral("B: ") + board().blackClockText());
}

void CFullScreenDlg::appendKibitz(const QString& text)
{
    QString plain = text;
    // Kibitz lines end in CR LF; the LF alone is enough to break the line.
    plain.remove(QLatin1Char('\r'));
    // insertPlainText() writes at the cursor and replaces a selection, so a click in the older
    // text would otherwise send new lines into the middle of it.
    m_pKibitz->moveCursor(QTextCursor::End);
    m_pKibitz->insertPlainText(plain);
    m_pKibitz->verticalScrollBar()->setValue(m_pKibitz->verticalScrollBar()->maximum());
}

void CFullScreenDlg::repaintPoints(const QList<BoardPoint>& points)
{
    const BoardGeometry geometry(m_layout.board, board().record().boardSize());
    // Repaints just the cells named, skipping points outside the board, which have no cell to
    // update.
    for (const BoardPoint point : points)
        if (point.isOn(geometry.boardSize()))
            update(geometry.cellRect(point));
    refreshPanel();
}

// Moves at most one entry and does nothing at either end of the record. The panel is refreshed in
// both cases.
void CFullScreenDlg::step(int direction)
{
    if (m_pWindow == nullptr)
        return;
    BoardModel& shown = board();
    if (direction > 0 && shown.canStepForward())
        shown.stepForward();
    else if (direction < 0 && shown.canStepBack())
        shown.stepBack();
    refreshPanel();
}

void CFullScreenDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pWindow == nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    BoardModel& shown = board();
    // Empty when the click misses the board, which then has no effect.
    const std::optional<BoardPoint> point =
        BoardGeometry(m_layout.board, shown.record().boardSize())
            .pointAt(event->position().toPoint());
    if (!point)
        return;
    const ClickOutcome outcome =
        clickBoard(shown, *point, m_registry.link(), m_prompter, ClickMode::FullScreen);
    if (outcome.refused)
        m_sound.play(Sound::Refused);
    // The suggested text replaces what was typed and waits in the input line; it is sent when the
    // user presses Return.
    if (!outcome.kibitzText.isEmpty()) {
        m_pInput->setText(outcome.kibitzText);
        m_pInput->setFocus();
    }
    repaintPoints(outcome.repaint);
    // A local move is passed on to whoever listens to the signal, and only when the click produced
    // one.
    if (outcome.localMove)
        emit localMoveRequested(*outcome.localMove);
    update();
}

void CFullScreenDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key opens the menu near the corner wherever the mouse is, while a right click must
    // be on the board.
    if (event->reason() == QContextMenuEvent::Keyboard)
        showMenu(mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset)));
    else if (m_layout.board.contains(event->pos()))
        showMenu(event->globalPos());
}

void CFullScreenDlg::showMenu(QPoint globalPos)
{
    if (m_pWindow == nullptr)
        return;
    const BoardMenuState state = m_pWindow->menuState();
    const QList<BoardMenuEntry> entries = fullScreenMenuEntries(state);
    if (entries.isEmpty())
        return;
    QMenu* menu = buildMenu(entries, state, this);
    // exec() runs its own event loop, so the board window may be gone when it returns; that is why
    // m_pWindow is tested again below.
    const QAction* chosen = menu->exec(globalPos);
    // The command is copied out of the action before the menu, which may own that action, is
    // deleted.
    const std::optional<BoardMenuCommand> command =
        chosen != nullptr ? std::optional(static_cast<BoardMenuCommand>(chosen->data().toInt()))
                          : std::nullopt;
    delete menu;
    if (command && m_pWindow != nullptr)
        m_pWindow->runCommand(*command);
}

// While disconnected the typed text stays in the line. Once connected it is cleared even if the
// board's kind allows no message.
void CFullScreenDlg::sendInput()
{
    if (m_pWindow == nullptr || !m_record.m_bConnected)
        return;
    const BoardModel& shown = board();
    const QString text = m_pInput->text().trimmed();
    m_pInput->clear();
    if (text.isEmpty())
        return;
    // "hello" becomes "say hello" in an own game and "kibitz 42 hello" when observing game 42. The
    // text is appended after arg() has run, so a "%1" typed by the user stays as it is.
    QString command;
    if (shown.kind() == BoardKind::OwnGame)
        command = QStringLiteral("say ") + text;
    else if (shown.kind() == BoardKind::Observed)
        command = QStringLiteral("kibitz %1 ").arg(shown.gameNumber()) + text;
    else
        return;
    m_registry.link().SendCommand(command, false);
    // Puts the user's own line into the board's chat, as "**id**: hello" with CR LF.
    m_registry.ToBoardChat(shown.gameNumber(), QStringLiteral("**") + m_record.m_strUserId +
                                                   QStringLiteral("**: ") + text +
                                                   QStringLiteral("\r\n"));
}

// Returns true when the key was used, which keeps it from the focused child. recordStepOf() gives
// 0 for keys that do not step the record.
bool CFullScreenDlg::handleKey(QKeyEvent* event)
{
    if (const int direction = recordStepOf(*event)) {
        step(direction);
        return true;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showMenu(mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset)));
        return true;
    }
    // Esc counts only without modifiers; combinations with it pass through.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        dismiss();
        return true;
    }
    return false;
}

void CFullScreenDlg::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

// Sees keys before the child they are meant for, so Esc and the step keys work while the input
// line has the focus. keyPressEvent() covers the window itself.
bool CFullScreenDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}
