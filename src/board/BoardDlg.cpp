/*
 * Shows one game and keeps both its own fields and the main window in step with it. Changes of the
 * BoardModel arrive through the connections made in connectBoard and end in a repaint, a refreshed
 * field or an outgoing signal. Input runs the other way: a click goes through clickBoard and a
 * menu choice through runCommand, to the model, the server link or a signal. Painting, hit testing
 * and partial repaints share the rectangles that layOut computes, so layOut follows a change of
 * window size, chat height or coordinates. The board and the services are held by reference and
 * must outlive the window.
 */
#include "board/BoardDlg.h"

#include "board/AlarmDlg.h"
#include "board/BoardBitmaps.h"
#include "board/BoardClick.h"
#include "board/BoardCommands.h"
#include "board/BoardModel.h"
#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/SoundPlayer.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>

using namespace kel;

namespace {

// These stay untranslated literals until tr() looks them up at the point of use. The context given
// here must equal the class name, or tr() finds no translation.
const char* const kTitleTip = QT_TRANSLATE_NOOP("CBoardDlg", "Match title (White vs Black)");
const char* const kWhiteClockTip = QT_TRANSLATE_NOOP("CBoardDlg", "White's remaining time");
const char* const kBlackClockTip = QT_TRANSLATE_NOOP("CBoardDlg", "Black's remaining time");
constexpr int kKeyboardMenuOffset = 5;

// The field takes focus neither by Tab nor by click. Its parent owns it, so nothing here has to
// delete it.
QLineEdit* readOnlyField(const QString& name, const QString& tip, const QFont& font,
                         QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFont(font);
    field->setToolTip(tip);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// Picks out the commands that runCommand hands to OwnGameCommands. A command listed here never
// reaches the switch in runCommand; an empty result sends it there.
std::optional<OwnGameCommand> ownGameCommandOf(BoardMenuCommand command)
{
    switch (command) {
    case BoardMenuCommand::Undo: return OwnGameCommand::Undo;
    case BoardMenuCommand::Pass: return OwnGameCommand::Pass;
    case BoardMenuCommand::Done: return OwnGameCommand::Done;
    case BoardMenuCommand::Adjourn: return OwnGameCommand::Adjourn;
    case BoardMenuCommand::Resign: return OwnGameCommand::Resign;
    case BoardMenuCommand::Sealed: return OwnGameCommand::Sealed;
    case BoardMenuCommand::Score: return OwnGameCommand::Score;
    default: return std::nullopt;
    }
}

} // namespace

CBoardDlg::CBoardDlg(BoardModel& board, const BoardServices& services, QWidget* parent)
    : QWidget(parent), m_board(board), m_services(services),
      m_commands(services.link, services.prompter, services.argument, services.sound)
{
    m_font = QFont(QStringLiteral("Courier New"), 10);
    // Where Courier New is not installed, the hint steers font matching towards a typewriter face.
    m_font.setStyleHint(QFont::TypeWriter);
    const QFontMetrics metrics(m_font);
    // Some fonts report a negative leading, which must not shrink the line. A height of 16 with a
    // leading of -1 gives 16 + 0 + 5 = 21.
    m_nLineHeight = metrics.height() + std::max(0, metrics.leading()) + 5;
    m_style.font = m_font;
    m_style.lineHeight = m_nLineHeight;

    // Everything is drawn on the window colour of text fields.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    // Qt fills the window with the Window colour before paintEvent runs, so the board is painted
    // over a fresh background.
    setAutoFillBackground(true);
    // Without tracking, move events come only while a button is held, and status pane 5 would not
    // follow the pointer.
    setMouseTracking(true);

    m_pTitle = readOnlyField(QStringLiteral("title"), tr(kTitleTip), m_font, this);
    m_pWhiteClock = readOnlyField(QStringLiteral("whiteClock"), tr(kWhiteClockTip), m_font, this);
    m_pBlackClock = readOnlyField(QStringLiteral("blackClock"), tr(kBlackClockTip), m_font, this);
    m_pKibitz = new QPlainTextEdit(this);
    m_pKibitz->setObjectName(QStringLiteral("kibitz"));
    m_pKibitz->setReadOnly(true);
    m_pKibitz->setFont(m_font);
    m_pKibitz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The keys work only while the focus is on this board or one of its children. With the
    // window-wide default, two boards visible in one window would both claim them, and Qt does not
    // emit activated for an ambiguous shortcut.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { stepThroughRecord(false); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { stepThroughRecord(true); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] {
        showMenu(true, mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset)));
    });

    // The fields must exist by now, since connectBoard wires kibitzCleared straight to m_pKibitz.
    // The refreshes follow because the model may already hold a game whose signals went out before
    // this window was connected.
    connectBoard();
    refreshTitle();
    refreshClocks();
    layOut();
}

CBoardDlg::~CBoardDlg() = default;

void CBoardDlg::connectBoard()
{
    BoardModel* board = &m_board;
    connect(board, &BoardModel::pointsChanged, this, &CBoardDlg::repaintPoints);
    // QWidget::update is overloaded; qOverload<>() picks the version without arguments, which
    // repaints the whole window, whereas pointsChanged repaints single cells.
    connect(board, &BoardModel::boardChanged, this, qOverload<>(&QWidget::update));
    connect(board, &BoardModel::layoutChanged, this, &CBoardDlg::layOut);
    connect(board, &BoardModel::titleChanged, this, &CBoardDlg::refreshTitle);
    // The tip is kept as well as shown, because refreshTitle sets the field's tip again from
    // m_strTitleToolTip at each title change.
    connect(board, &BoardModel::titleToolTipChanged, this, [this](const QString& tip) {
        m_strTitleToolTip = tip;
        m_pTitle->setToolTip(tip);
    });
    connect(board, &BoardModel::clocksChanged, this, &CBoardDlg::refreshClocks);
    connect(board, &BoardModel::kibitzAppended, this, &CBoardDlg::appendKibitz);
    connect(board, &BoardModel::kibitzCleared, m_pKibitz, &QPlainTextEdit::clear);
    connect(board, &BoardModel::prisonersChanged, this, &CBoardDlg::announcePrisoners);
    connect(board, &BoardModel::handicapChanged, this, [this](int handicap) {
        emit matchInfoChanged(MatchInfoField::Handicap, QString::number(handicap));
    });
    // The format must match the one in refreshFrame: both write pane 2, and setStatusPane compares
    // texts. Move 7 becomes "7" with two spaces before it in both places.
    connect(board, &BoardModel::lastMoveChanged, this,
            [this](int move) { setStatusPane(2, QString::asprintf("%3d", move), false); });
    // What the main window shows of the board (move numbers, result or pass,
    // caption, komi) follows the changes of the position, the kibitz lines
    // that may carry the result, the caption and the komi.
    const auto refreshFrameOn = [this, board](auto changed) {
        connect(board, changed, this, [this] { refreshFrame(false); });
    };
    refreshFrameOn(&BoardModel::pointsChanged);
    refreshFrameOn(&BoardModel::boardChanged);
    refreshFrameOn(&BoardModel::prisonersChanged);
    refreshFrameOn(&BoardModel::kibitzAppended);
    refreshFrameOn(&BoardModel::captionChanged);
    refreshFrameOn(&BoardModel::komiChanged);
    refreshFrameOn(&BoardModel::engineThinkingChanged);
    connect(board, &BoardModel::soundRequested, this,
            [this](Sound sound) { m_services.sound.play(sound); });
    connect(board, &BoardModel::messageRequested, this,
            [this](const QString& text) { m_services.prompter.inform(text); });
    connect(board, &BoardModel::alarmChanged, this, &CBoardDlg::showAlarm);
}

bool CBoardDlg::isIgs() const
{
    return m_services.link.record().isIgs();
}

// Built anew at each call from the current layout and board size, so callers never work with a
// grid from before a resize.
BoardGeometry CBoardDlg::boardGeometry() const
{
    return BoardGeometry(m_layout.board, m_board.record().boardSize());
}

void CBoardDlg::setBoardColour(const QColor& colour)
{
    m_style.boardColour = colour;
    update();
}

// One flag goes to the layout and the other to the painter. They change together, or the painter
// would draw by a setting the layout was not made for.
void CBoardDlg::setShowCoordinates(bool on)
{
    m_bShowCoordinates = on;
    m_style.coordinates = on;
    layOut();
}

// A negative height counts as 0.
void CBoardDlg::setChatHeight(int height)
{
    m_nChatHeight = std::max(0, height);
    layOut();
}

void CBoardDlg::layOut()
{
    m_layout = layoutBoardWindow(size(), m_nLineHeight, m_nChatHeight, m_bShowCoordinates,
                                 m_board.record().boardSize());
    m_pTitle->setGeometry(m_layout.title);
    m_pWhiteClock->setGeometry(m_layout.whiteClock);
    m_pBlackClock->setGeometry(m_layout.blackClock);
    m_pKibitz->setGeometry(m_layout.kibitz);
    update();
}

void CBoardDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void CBoardDlg::repaintPoints(const QList<BoardPoint>& points)
{
    const BoardGeometry board = boardGeometry();
    // Only the cells of the given points are marked for repainting. A point outside the current
    // board size is skipped before cellRect is asked for it.
    for (const BoardPoint point : points)
        if (point.isOn(board.boardSize()))
            update(board.cellRect(point));
}

void CBoardDlg::refreshTitle()
{
    m_pTitle->setText(m_board.title());
    m_pTitle->setCursorPosition(0); // a long title shows its beginning
    // A special tip belongs to the title it came with. Once the title is empty the tip is
    // forgotten, and the next line falls back to the general text.
    if (m_board.title().isEmpty())
        m_strTitleToolTip.clear();
    m_pTitle->setToolTip(m_strTitleToolTip.isEmpty() ? tr(kTitleTip) : m_strTitleToolTip);
}

void CBoardDlg::refreshClocks()
{
    const QString white = m_board.whiteClockText();
    const QString black = m_board.blackClockText();
    m_pWhiteClock->setText(white);
    m_pBlackClock->setText(black);
    // Without times the tips explain what the fields are; with times they repeat the clock text
    // behind a label.
    if (!m_board.hasClockTimes()) {
        m_pWhiteClock->setToolTip(tr(kWhiteClockTip));
        m_pBlackClock->setToolTip(tr(kBlackClockTip));
    } else {
        m_pWhiteClock->setToolTip(tr("W Time: ") + white);
        m_pBlackClock->setToolTip(tr("B Time: ") + black);
    }
    // Clock changes double as the retry for an alarm that showAlarm had to hold back.
    showAlarmIfInFront();
}

void CBoardDlg::appendKibitz(const QString& text)
{
    QString plain = text;
    // Lines may end in "\r\n"; only the "\n" is kept, so "a\r\n" is inserted as "a\n".
    plain.remove(QLatin1Char('\r'));
    // Text is inserted at the text cursor, which the user can move by clicking or selecting.
    // Without this step new lines would land in the middle of the text or replace the selection.
    m_pKibitz->moveCursor(QTextCursor::End);
    m_pKibitz->insertPlainText(plain);
    m_pKibitz->verticalScrollBar()->setValue(m_pKibitz->verticalScrollBar()->maximum());
}

QString CBoardDlg::kibitzText() const
{
    return m_pKibitz->toPlainText();
}

bool CBoardDlg::hasKibitz() const
{
    // The document is asked directly, which avoids building the whole text as kibitzText does.
    return !m_pKibitz->document()->isEmpty();
}

void CBoardDlg::scrollKibitzToEnd()
{
    m_pKibitz->verticalScrollBar()->setValue(m_pKibitz->verticalScrollBar()->maximum());
}

void CBoardDlg::showAlarm(bool shown)
{
    if (!shown) {
        // Deleting the dialog also clears the QPointer, so a later call with true builds a new
        // one. With no dialog the delete does nothing.
        delete m_pAlarmDlg;
        return;
    }
    if (m_pAlarmDlg == nullptr) {
        m_pAlarmDlg = new AlarmDlg(m_board, this);
        m_pAlarmDlg->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    showAlarmIfInFront();
}

void CBoardDlg::showAlarmIfInFront()
{
    // The alarm comes up (without taking the focus) only while the user
    // works in this program; until then it waits for the next tick.
    if (m_pAlarmDlg != nullptr && !m_pAlarmDlg->isVisible() && window()->isActiveWindow())
        m_pAlarmDlg->show();
}

void CBoardDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The event's rectangle encloses what was marked for repainting, for example the cells from
    // repaintPoints, and lets the painter limit its work to it.
    paintBoard(painter, m_board, boardGeometry(), m_style, m_services.bitmaps, event->rect());
}

// Sends a pane's text only when it differs from the last one sent, unless forced. A pane never
// written holds no value, which differs even from an empty text, so the first call gets through.
// The index must lie in 0 to 5; at() throws for anything else.
void CBoardDlg::setStatusPane(int pane, const QString& text, bool force)
{
    std::optional<QString>& shown = m_statusPanes.at(static_cast<size_t>(pane));
    if (!force && shown == text)
        return;
    // Stored before the signal goes out, so a slot that leads back here with the same text stops
    // at the test above.
    shown = text;
    emit statusPaneChanged(pane, text);
}

QString CBoardDlg::thinkingText()
{
    return tr("thinking…");
}

// Runs after almost every change of the model, so each value is compared with what was last sent.
// With force set, everything goes out regardless.
void CBoardDlg::refreshFrame(bool force)
{
    const MoveRecord& record = m_board.record();
    setStatusPane(2, QString::asprintf("%3d", m_board.lastMoveNumberShown()), force);
    setStatusPane(3, QString::asprintf("%3d", m_board.shownMoveNumberShown()), force);

    const int shown = record.shownMove();
    // The first case that applies wins: a thinking engine, then the result, then a pass as the
    // last shown move. The result appears only at the latest position, so stepping back hides it.
    // With no handicap, a pass shown as move 1 gives 1 % 2 = 1 and "B PASS", as move 2 "W PASS".
    // If no case applies, the empty text clears the pane.
    QString state;
    if (m_board.isEngineThinking())
        state = thinkingText();
    else if (m_board.showsLatestPosition() && !m_board.result().isEmpty())
        state = m_board.result();
    else if (const MoveEntry* last = record.entry(shown - 1);
             last != nullptr && last->colour == kPass)
        state = (shown - record.handicap()) % 2 == 0 ? QStringLiteral("W PASS")
                                                     : QStringLiteral("B PASS");
    setStatusPane(4, state, force);

    if (force || m_strCaptionShown != m_board.caption()) {
        m_strCaptionShown = m_board.caption();
        emit captionChanged(m_board.caption());
    }
    // Komi is compared as formatted text, so a change below the shown decimal, such as 5.5 to
    // 5.52, sends nothing.
    const QString komi = QString::asprintf("%.1f", record.komi());
    if (force || m_strKomiShown != komi) {
        m_strKomiShown = komi;
        emit matchInfoChanged(MatchInfoField::Komi, komi);
    }
}

// The counts go out at each call without being compared with earlier ones, so there is no force
// flag here.
void CBoardDlg::announcePrisoners()
{
    const MoveRecord& record = m_board.record();
    emit matchInfoChanged(MatchInfoField::WhiteDead, QString::number(record.shownBlackPrisoners()));
    emit matchInfoChanged(MatchInfoField::BlackDead, QString::number(record.shownWhitePrisoners()));
}

// The main window may be showing another board's values while this board still remembers its own
// as sent. Forcing the refresh overrides that memory; without it, unchanged texts would be held
// back and the other board's would stay on display.
void CBoardDlg::announceToFrame()
{
    const MoveRecord& record = m_board.record();
    emit matchInfoChanged(MatchInfoField::Handicap, QString::number(record.handicap()));
    announcePrisoners();
    refreshFrame(true);
    // The pointer's point is not known at this moment, so the pane starts empty until the next
    // mouse move.
    setStatusPane(5, QString(), true);
}

void CBoardDlg::mousePressEvent(QMouseEvent* event)
{
    // Other buttons play no move; the context menu comes through contextMenuEvent.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const std::optional<BoardPoint> point = boardGeometry().pointAt(event->position().toPoint());
    if (!point)
        return;
    // The click has already acted on the game when this returns, and the prompter may have asked
    // the user something meanwhile. What remains below is only what the window itself has to show
    // or pass on.
    const ClickOutcome outcome = clickBoard(m_board, *point, m_services.link, m_services.prompter);
    // The tip must be stored before refreshTitle, which reads it; in the other order the field
    // would keep its old tip until the next refresh.
    if (!outcome.titleToolTip.isEmpty())
        m_strTitleToolTip = outcome.titleToolTip;
    refreshTitle();
    repaintPoints(outcome.repaint);
    if (!outcome.kibitzText.isEmpty())
        emit chatRequested(QStringLiteral("kibitz"), QString::number(m_board.gameNumber()),
                           outcome.kibitzText);
    if (outcome.localMove)
        emit localMoveRequested(*outcome.localMove);
    update();
}

void CBoardDlg::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<BoardPoint> point = boardGeometry().pointAt(event->position().toPoint());
    // Off the grid the pane is cleared. Moving about within one cell yields the same text, so
    // setStatusPane sends it once.
    setStatusPane(5, point ? pointText(*point, m_board.record().boardSize()) : QString(), false);
    QWidget::mouseMoveEvent(event);
}

void CBoardDlg::leaveEvent(QEvent* event)
{
    // No move event arrives once the pointer has left, so without this the last point would stay
    // in the pane.
    setStatusPane(5, QString(), false);
    QWidget::leaveEvent(event);
}

// The keyboard shortcuts do not pass through the menu's enabled states, so the model is asked here
// whether a step is possible.
void CBoardDlg::stepThroughRecord(bool forward)
{
    if (forward && m_board.canStepForward())
        m_board.stepForward();
    else if (!forward && m_board.canStepBack())
        m_board.stepBack();
}

BoardMenuState CBoardDlg::menuState() const
{
    BoardMenuState state = menuStateOf(m_board, m_services.bitmaps, isIgs());
    // The view's function runs last and can override what the board filled in. Unset, it is
    // skipped, because calling an empty std::function throws, and the defaults of BoardMenuState
    // stand.
    if (m_addViewState)
        m_addViewState(state);
    return state;
}

void CBoardDlg::setViewState(std::function<void(BoardMenuState&)> addViewState)
{
    m_addViewState = std::move(addViewState);
}

QMenu* CBoardDlg::createContextMenu(bool overBoard)
{
    // One state serves both the choice of entries and their enabled and ticked marks, so the two
    // cannot disagree.
    const BoardMenuState state = menuState();
    return buildMenu(overBoard ? boardMenuEntries(state) : outsideMenuEntries(), state, this);
}

void CBoardDlg::showMenu(bool overBoard, QPoint globalPos)
{
    QMenu* menu = createContextMenu(overBoard);
    // exec waits until the menu closes and returns null when the user dismisses it without
    // choosing.
    const QAction* chosen = menu->exec(globalPos);
    // The command is copied out of the action while the menu still exists. The menu is deleted
    // before the command runs, so it is gone by the time a command opens a dialog.
    const std::optional<BoardMenuCommand> command =
        chosen != nullptr ? std::optional(static_cast<BoardMenuCommand>(chosen->data().toInt()))
                          : std::nullopt;
    delete menu;
    if (command)
        runCommand(*command);
}

void CBoardDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // A keyboard request says nothing about where the pointer is, so it opens the board menu 5
    // pixels in from the window's top left corner, as Shift+F10 does.
    if (event->reason() == QContextMenuEvent::Keyboard)
        showMenu(true, mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset)));
    else
        showMenu(m_layout.board.contains(event->pos()), event->globalPos());
}

// Own-game commands go to OwnGameCommands, the cases below act on the model, the link or a signal,
// and the rest leave through commandRequested. A new enum value without a case takes that last way
// too. Enabled states are not consulted here.
void CBoardDlg::runCommand(BoardMenuCommand command)
{
    using C = BoardMenuCommand;
    const int game = m_board.gameNumber();
    const QString server = m_services.link.record().m_strServerKind;
    const QString opponent = OwnGameCommands::opponentOf(m_board);
    if (const std::optional<OwnGameCommand> own = ownGameCommandOf(command)) {
        runOwnGameCommand(*own);
        return;
    }
    switch (command) {
    case C::LocalResign:
        // The engine plays on while the user is asked; resignLocalGame()
        // does nothing when the game ended meanwhile.
        if (m_commands.confirmLocalResign())
            m_board.resignLocalGame();
        break;
    case C::LocalPass:
    case C::LocalDone: emit localCommandRequested(command); break;
    case C::Kibitz:
        emit chatRequested(QStringLiteral("kibitz"), QString::number(game), QString());
        break;
    // Unlike kibitz and chatter, say names no game, so its target stays empty.
    case C::Say: emit chatRequested(QStringLiteral("say"), QString(), QString()); break;
    case C::Chatter:
        emit chatRequested(QStringLiteral("chatter"), QString::number(game), QString());
        break;
    case C::StatsWhite: send(BoardCommands::stats(m_board.whiteName())); break;
    case C::StatsBlack: send(BoardCommands::stats(m_board.blackName())); break;
    case C::ResultWhite: send(BoardCommands::result(server, m_board.whiteName())); break;
    case C::ResultBlack: send(BoardCommands::result(server, m_board.blackName())); break;
    case C::TrailWhite: send(BoardCommands::trail(m_board.whiteName())); break;
    case C::TrailBlack: send(BoardCommands::trail(m_board.blackName())); break;
    case C::OpponentStats: send(BoardCommands::stats(opponent)); break;
    case C::OpponentResult: send(BoardCommands::result(server, opponent)); break;
    case C::OpponentStored: send(BoardCommands::stored(server, opponent)); break;
    case C::RefreshBoard: send(BoardCommands::refresh(server, game)); break;
    case C::Observers: send({BoardCommands::observers(game)}); break;
    case C::Unobserve: send({BoardCommands::unobserve(game)}); break;
    case C::Mark:
    // The outer braces make the list and the inner ones a BoardCommand with only its text set, so
    // it is sent without echo and without a pause.
    case C::MarkThisMove: send({{QStringLiteral("mark")}}); break;
    case C::MoveForward: send({{QStringLiteral(">")}}); break;
    case C::MoveBackward: send({{QStringLiteral("<")}}); break;
    case C::Title: askAndSend(QStringLiteral("title")); break;
    case C::Komi: askAndSend(QStringLiteral("komi")); break;
    case C::Handicap: askAndSend(QStringLiteral("handicap")); break;
    case C::Addtime: askAndSend(QStringLiteral("addtime")); break;
    case C::Previous: m_board.stepBack(); break;
    case C::Next: m_board.stepForward(); break;
    case C::ToBeginning: m_board.toBeginning(); break;
    case C::ToEnd: m_board.toEnd(); break;
    case C::AutoForward: m_board.setAutoForward(!m_board.isAutoForward()); break;
    default: emit commandRequested(command); break;
    }
}

// Sends in list order, each command with its own echo and pause. An empty list sends nothing,
// which is how an empty player name ends.
void CBoardDlg::send(const QList<BoardCommand>& commands)
{
    for (const BoardCommand& command : commands)
        m_services.link.SendCommand(command.text, command.echo, command.pauseMs);
}

void CBoardDlg::askAndSend(const QString& word)
{
    const std::optional<QString> argument = m_services.argument.askArgument(word, QString());
    // A cancelled prompt ends silently; only a prompt confirmed without text gets the message
    // below.
    if (!argument)
        return;
    // Trimming makes an argument of blanks count as empty: "   " becomes "", the list comes back
    // empty and the user is told. The send at the end then has nothing to do, so no early return
    // is needed.
    const QList<BoardCommand> commands = BoardCommands::withArgument(word, argument->trimmed());
    if (commands.isEmpty())
        m_services.prompter.inform(tr("Needs argument"));
    send(commands);
}

void CBoardDlg::runOwnGameCommand(OwnGameCommand command)
{
    // The full-screen flag is read at each run, so a change through setFullScreen counts from the
    // next command.
    m_commands.run(command, m_board, m_bFullScreen);
}

void CBoardDlg::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Kelvara"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

void CBoardDlg::printTo(QPrinter& printer)
{
    // Set here as well as in OnPrint, because printTo is public and takes any printer.
    printer.setDocName(QStringLiteral("Kelvara"));
    QPainter painter;
    // begin fails when the printer cannot be opened; nothing is printed then and no message
    // appears.
    if (!painter.begin(&printer))
        return;
    // The logical page keeps its proportions on any paper.
    const QRect page = painter.viewport();
    // A logical page of 1000 by 1400, say, on a printable area of 3000 by 3500 is limited by the
    // height: the factor is 2.5 and the target 2500 by 3500.
    const QSize target = kPrintPage.scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(QRect(page.topLeft(), target));
    // From here on paintPrintedBoard draws in kPrintPage units, and the painter maps them to the
    // target rectangle whatever the printer's resolution.
    painter.setWindow(QRect(QPoint(0, 0), kPrintPage));
    // Logical units that cover one printed inch. With a width of 1000, a target width of 2500 and
    // 300 dots per inch this is 1000 * 300 / 2500 = 120. The cast comes first so that the division
    // keeps its fraction.
    const double unitsPerInch =
        static_cast<double>(kPrintPage.width()) * printer.resolution() / target.width();
    // An inch has 72 points, so the last argument is logical units per point: 120 / 72 is about
    // 1.67. Sizes given in points thus come out the same on any paper.
    paintPrintedBoard(painter, m_board, unitsPerInch / 72.0);
    painter.end();
}
