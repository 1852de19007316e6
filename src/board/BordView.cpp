/*
 * Shows the registry's boards as tabs, one page with one CBoardDlg for each, and links them to the
 * main window. The registry's signals add and select tabs, and the tab control's currentChanged
 * goes back to the registry, so both hold the same current index. Tab indexes and registry indexes
 * are used interchangeably and must stay in step. Menu commands arrive in runCommand, which
 * carries them out here or hands them to the window in front. Keys come through an event filter on
 * the whole application. Colour, coordinates and chat height are read from the profile first and
 * copied into each window as it is made.
 */
#include "board/BordView.h"

#include "board/BoardCommands.h"
#include "board/BoardKeys.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BoardViewDialogs.h"
#include "board/FullScreenDlg.h"
#include "common/ConnectionRecord.h"
#include "common/Profile.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kel;
namespace defaults = kel::settings::defaults;

namespace {

// Set in each colour value written to the profile. It lies above the 24 colour bits, so
// colourFromProfile drops it again.
constexpr int kProfilePaletteFlag = 0x02000000;

// The chat area's height from the profile, kept within what the layout
// dialog allows.
int chatHeightFrom(int value)
{
    return std::clamp(value, BoardLayoutDlg::kMinChatHeight, BoardLayoutDlg::kMaxChatHeight);
}

// The commands the view carries out itself; every other one goes to the
// board window in front.
bool isViewCommand(BoardMenuCommand command)
{
    using C = BoardMenuCommand;
    // This list must agree with the switch in runCommand: a command handled there but missing here
    // goes to the board window, and its case is never reached.
    switch (command) {
    case C::Recycle:
    case C::SlaveBoard:
    case C::Synchronized:
    case C::RemoveSlave:
    case C::FullScreen:
    case C::NewBoard:
    case C::ClearKibitz:
    case C::Print:
    case C::PrintPreview:
    case C::ContinuousPlay:
    case C::ContinuousPlaySetup:
    case C::AutoForwardSetup:
    case C::UseBitmapStone:
    case C::UseBitmapBoard:
    case C::ChangeBoardColour:
    case C::SetDefaultColour:
    case C::BoardLayout: return true;
    default: return false;
    }
}

// Enter and Esc have nothing to do in the board tabs.
bool isSwallowed(const QKeyEvent& event)
{
    // Qt has separate codes for the main Enter key (Key_Return) and the one on the keypad
    // (Key_Enter), so both are tested.
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

CBordView::CBordView(const BoardViewServices& services, QWidget* parent)
    : QWidget(parent),
      m_services(services), m_boardServices{services.registry.link(), services.prompter,
                                            services.argument, services.sound, m_bitmaps},
      m_pModalDialogs(std::make_unique<ModalBoardViewDialogs>()), m_pDialogs(m_pModalDialogs.get())
{
    setObjectName(QStringLiteral("boardTabs"));
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("boardTabControl"));
    m_pTabs->setDocumentMode(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);

    m_continuousPlay.setInterval(kDefaultContinuousPlayMs);
    connect(&m_continuousPlay, &QTimer::timeout, this,
            [this] { m_services.registry.link().SendCommand(QStringLiteral(">"), false); });

    // Must come before the first addBoardWindow, which copies these values into the new window.
    readProfile();

    BoardRegistry& registry = m_services.registry;
    connect(&registry, &BoardRegistry::boardAdded, this, &CBordView::addBoardWindow);
    connect(&registry, &BoardRegistry::boardSelected, m_pTabs, &QTabWidget::setCurrentIndex);
    // The released board's index is ignored: there is one continuous play timer for the whole
    // view, so the release of whichever board stops it.
    connect(&registry, &BoardRegistry::boardReleased, this, [this] { setContinuousPlay(false); });
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CBordView::showCurrentBoard);
    // Each new board comes to the front; boards made before the view keep
    // the registry's choice.
    const int current = registry.currentIndex();
    // Each call brings its new tab to the front, and showCurrentBoard then overwrites the
    // registry's current index. That is why the index was saved before this loop and is put back
    // after it.
    for (int i = 0; i < registry.count(); ++i)
        addBoardWindow(i);
    // With an empty registry the view asks for a first board, whose window is made through
    // boardAdded. The signals therefore have to be connected by now.
    if (registry.count() == 0)
        registry.addBoard();
    else if (current >= 0)
        m_pTabs->setCurrentIndex(current);

    // Ctrl+Left and Ctrl+Right belong to the board in front wherever the
    // focus is inside the view, also over the main window's accelerators.
    qApp->installEventFilter(this);
    registry.link().views().addView(*this);
}

void CBordView::showFirstBoard()
{
    if (count() > 0)
        setCurrentIndex(0);
}

// Auto forward is kept by each board, so the loop goes through all of them, not just the one in
// front. Continuous play has its own timer and is left alone.
void CBordView::stopAutoForward()
{
    BoardRegistry& registry = m_services.registry;
    for (int i = 0; i < registry.count(); ++i)
        registry.board(i).setAutoForward(false);
}

CBordView::~CBordView()
{
    qApp->removeEventFilter(this);
    // The dialog was created with window() as its parent, so inside a larger window it would not
    // go together with the view. Deleting a null pointer does nothing, which covers a dialog that
    // was never opened.
    delete m_pFullScreen;
}

// Switches are stored as integers and any value but 0 counts as on; the view itself writes 1 or 0.
void CBordView::readProfile()
{
    const Profile& profile = m_services.profile;
    m_boardColour = colourFromProfile(profile.read(defaults::BoardColor));
    m_bitmaps.setUseTexture(profile.read(defaults::BitmapBoard) != 0);
    m_bitmaps.setUseStones(profile.read(defaults::BitmapStone) != 0);
    m_bShowCoordinates = profile.read(defaults::ShowBoardCoordinate) != 0;
    m_nChatHeight = chatHeightFrom(profile.read(defaults::ChatAreaHeight));
}

// Red is in the lowest byte, then green, then blue: 0x00336699 gives red 0x99, green 0x66 and blue
// 0x33. Higher bits are ignored.
QColor CBordView::colourFromProfile(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The reverse of colourFromProfile, with the flag added: red 10, green 20, blue 30 becomes
// 0x021E140A, which reads back as 10, 20, 30. Transparency is not kept.
int CBordView::profileValueOf(const QColor& colour)
{
    return kProfilePaletteFlag | (colour.blue() << 16) | (colour.green() << 8) | colour.red();
}

// --- tabs

int CBordView::count() const
{
    return m_pTabs->count();
}

int CBordView::currentIndex() const
{
    return m_pTabs->currentIndex();
}

void CBordView::setCurrentIndex(int index)
{
    m_pTabs->setCurrentIndex(index);
}

QString CBordView::tabText(int index) const
{
    return m_pTabs->tabText(index);
}

// Null for an index without a tab, including the -1 that currentIndex() gives when there are no
// tabs. currentBoardWindow and currentBoard pass that null on.
CBoardDlg* CBordView::boardWindow(int index) const
{
    QWidget* page = m_pTabs->widget(index);
    return page != nullptr ? page->findChild<CBoardDlg*>() : nullptr;
}

CBoardDlg* CBordView::currentBoardWindow() const
{
    return boardWindow(currentIndex());
}

BoardModel* CBordView::currentBoard() const
{
    CBoardDlg* window = currentBoardWindow();
    return window != nullptr ? &window->board() : nullptr;
}

// Counts on boardAdded having inserted the tab by the time addBoard returns. As the board is added
// at the end, the last index is the new one.
int CBordView::newBoard()
{
    m_services.registry.addBoard();
    return count() - 1;
}

// Signals sent while the view is being constructed have no receiver outside it yet. Whoever
// connects afterwards can call this to have the front window announce itself again.
void CBordView::announceCurrentBoard()
{
    if (CBoardDlg* window = currentBoardWindow())
        window->announceToFrame();
}

void CBordView::addBoardWindow(int index)
{
    BoardModel& board = m_services.registry.board(index);
    // The board sits 5 pixels in from the tab's left and top, and is 8
    // pixels narrower and shorter than it.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 3, 3);
    auto* window = new CBoardDlg(board, m_boardServices, page);
    window->setBoardColour(m_boardColour);
    window->setShowCoordinates(m_bShowCoordinates);
    window->setChatHeight(m_nChatHeight);
    // The callback fills in what the view knows and the window does not: connection, continuous
    // play and full screen.
    window->setViewState([this, window](BoardMenuState& state) { addViewState(state, *window); });
    layout->addWidget(window);
    m_pTabs->insertTab(index, page, board.tabText());

    // The page is captured instead of the index, so the tab is looked up where it stands when the
    // text changes. Naming the view as context ends the connection with the view, though the board
    // belongs to the registry.
    connect(&board, &BoardModel::tabTextChanged, this, [this, page](const QString& text) {
        m_pTabs->setTabText(m_pTabs->indexOf(page), text);
    });
    // Only the board in front speaks to the main window.
    const auto inFront = [this, window] { return window == currentBoardWindow(); };
    // The test is made at each signal, not once at connection. What a window reports from behind
    // is dropped here; showCurrentBoard has it announce itself when it comes to the front.
    connect(window, &CBoardDlg::statusPaneChanged, this,
            [this, inFront](int pane, const QString& text) {
                if (inFront())
                    emit statusPaneChanged(pane, text);
            });
    connect(window, &CBoardDlg::captionChanged, this, [this, inFront](const QString& caption) {
        if (inFront())
            emit captionChanged(caption);
    });
    connect(window, &CBoardDlg::matchInfoChanged, this,
            [this, inFront](MatchInfoField field, const QString& text) {
                if (inFront())
                    emit matchInfoChanged(field, text);
            });
    connect(window, &CBoardDlg::commandRequested, this, [this, inFront](BoardMenuCommand command) {
        if (inFront())
            runCommand(command);
    });
    // Chat requests, local moves and local commands are passed on without the front test. The
    // local ones carry the tab index, so the receiver knows which board is meant.
    connect(window, &CBoardDlg::chatRequested, this, &CBordView::chatRequested);
    connect(window, &CBoardDlg::localMoveRequested, this, [this, page](BoardPoint point) {
        emit localMoveRequested(m_pTabs->indexOf(page), point, ClickMode::Window);
    });
    connect(window, &CBoardDlg::localCommandRequested, this,
            [this, page](BoardMenuCommand command) {
                emit localCommandRequested(m_pTabs->indexOf(page), command);
            });
    // A new board comes to the front.
    m_pTabs->setCurrentIndex(index);
}

// The registry learns the index first, so a receiver of the announcements or of
// currentBoardChanged that asks it gets the new board. When no tab is left, index is -1: the
// registry is still told, and nothing is announced.
void CBordView::showCurrentBoard(int index)
{
    m_services.registry.setCurrentIndex(index);
    CBoardDlg* window = boardWindow(index);
    if (window == nullptr)
        return;
    window->scrollKibitzToEnd();
    window->announceToFrame();
    emit currentBoardChanged(index);
}

// --- keys

void CBordView::stepCurrentBoard(int direction)
{
    BoardModel* board = currentBoard();
    if (board == nullptr)
        return;
    // Only the sign of direction counts. At either end of the record the board stays where it is.
    if (direction > 0 && board->canStepForward())
        board->stepForward();
    else if (direction < 0 && board->canStepBack())
        board->stepBack();
}

// True means the key is used up. A step key counts as used even when the board cannot step, so it
// does not go on to some other action at the end of a record.
bool CBordView::handleKey(QKeyEvent& event)
{
    if (const int direction = recordStepOf(event)) {
        stepCurrentBoard(direction);
        return true;
    }
    return isSwallowed(event);
}

void CBordView::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(*event))
        QWidget::keyPressEvent(event);
}

bool CBordView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of every object in the application, so those from elsewhere are
    // passed over. isAncestorOf stops at window borders: dialogs opened with the view as parent
    // are windows of their own, and Enter and Esc keep working in them.
    if (widget == nullptr || (widget != this && !isAncestorOf(widget)))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt sends ShortcutOverride ahead of the key press; accepting it makes Qt deliver the key as a
    // normal KeyPress, which then reaches handleKey below. Stepping here as well would move the
    // board twice for one press.
    if (type == QEvent::ShortcutOverride) {
        // The key press comes to the view instead of a shortcut.
        if (recordStepOf(*key) != 0 || isSwallowed(*key)) {
            event->accept();
            return true;
        }
        return false;
    }
    return handleKey(*key);
}

// --- commands

void CBordView::addViewState(BoardMenuState& state, const CBoardDlg& window) const
{
    state.connected = m_services.registry.link().record().m_bConnected;
    state.kibitzEmpty = !window.hasKibitz();
    state.continuousPlay = isContinuousPlay();
    state.fullScreen = isFullScreenShown();
}

// Both updateAction and runCommand ask here, so what a menu shows as disabled is also refused when
// it is triggered.
BoardCommandState CBordView::commandState(BoardMenuCommand command) const
{
    const CBoardDlg* window = currentBoardWindow();
    if (window == nullptr)
        return {};
    const BoardMenuState state = window->menuState();
    return {isCommandEnabled(command, state), isCommandChecked(command, state)};
}

void CBordView::updateAction(BoardMenuCommand command, QAction& action) const
{
    const BoardCommandState state = commandState(command);
    action.setEnabled(state.enabled);
    // The checked state is optional: a command without an on/off state leaves the action's check
    // mark untouched.
    if (state.checked) {
        action.setCheckable(true);
        action.setChecked(*state.checked);
    }
    if (command == BoardMenuCommand::ClearKibitz)
        action.setText(tr(kClearKibitzText));
}

// The enabled state is worked out again at the moment of running, since it may have changed after
// the menu was shown. The helpers called below use the current window or board without a null test
// and rely on the check made here.
void CBordView::runCommand(BoardMenuCommand command)
{
    using C = BoardMenuCommand;
    CBoardDlg* window = currentBoardWindow();
    if (window == nullptr || !commandState(command).enabled)
        return;
    if (!isViewCommand(command)) {
        window->runCommand(command);
        return;
    }
    BoardRegistry& registry = m_services.registry;
    BoardModel& board = window->board();
    const int index = currentIndex();
    switch (command) {
    case C::Recycle: registry.recycle(index); break;
    case C::SlaveBoard: registry.makeSlave(index); break;
    // Only a synchronised slave offers this: it ends the following.
    case C::Synchronized: board.setSynchronized(!board.isSynchronized()); break;
    case C::RemoveSlave: registry.removeSlave(index); break;
    case C::FullScreen: openFullScreen(); break;
    // Takes a board that is already free when there is one, so this command does not necessarily
    // add a tab, unlike newBoard().
    case C::NewBoard: registry.freeBoard(); break;
    case C::ClearKibitz: board.clearKibitz(); break;
    case C::Print: window->OnPrint(); break;
    case C::PrintPreview:
        m_pDialogs->previewPrint([window](QPrinter& printer) { window->printTo(printer); }, this);
        break;
    case C::ContinuousPlay: setContinuousPlay(!isContinuousPlay()); break;
    case C::ContinuousPlaySetup: setUpContinuousPlay(); break;
    case C::AutoForwardSetup: setUpAutoForward(); break;
    case C::UseBitmapStone: switchStones(); break;
    case C::UseBitmapBoard: switchTexture(); break;
    case C::ChangeBoardColour: changeBoardColour(); break;
    case C::SetDefaultColour: setDefaultColour(); break;
    case C::BoardLayout: changeBoardLayout(); break;
    default: break;
    }
}

// Starting a timer that already runs begins its interval anew, so the next command goes out a full
// interval from now.
void CBordView::setContinuousPlay(bool on)
{
    if (on)
        m_continuousPlay.start();
    else
        m_continuousPlay.stop();
}

void CBordView::setUpAutoForward()
{
    BoardModel& board = *currentBoard();
    // The board keeps milliseconds and the form shows seconds: 3000 appears as 3.
    const IntervalForm current{board.isAutoForward(), board.autoForwardInterval() / 1000};
    const std::optional<IntervalForm> chosen =
        m_pDialogs->editInterval(IntervalSetupDlg::Kind::AutoForward, current, this);
    if (!chosen)
        return;
    // Switching off leaves the interval alone, so the dialog offers the same value next time. When
    // switching on, the interval is set first, so that auto forward starts with it.
    if (chosen->on)
        board.setAutoForwardInterval(BoardCommands::autoForwardIntervalMs(chosen->seconds));
    board.setAutoForward(chosen->on);
}

void CBordView::setUpContinuousPlay()
{
    const IntervalForm current{isContinuousPlay(), continuousPlayInterval() / 1000};
    const std::optional<IntervalForm> chosen =
        m_pDialogs->editInterval(IntervalSetupDlg::Kind::ContinuousPlay, current, this);
    if (!chosen)
        return;
    // One interval serves the whole view, unlike auto forward, where each board has its own.
    if (chosen->on)
        m_continuousPlay.setInterval(BoardCommands::continuousPlayIntervalMs(chosen->seconds));
    setContinuousPlay(chosen->on);
}

// --- full screen

CFullScreenDlg* CBordView::fullScreenDlg() const
{
    return m_pFullScreen;
}

bool CBordView::isFullScreenShown() const
{
    return m_pFullScreen != nullptr && m_pFullScreen->isVisible();
}

void CBordView::openFullScreen()
{
    // The dialog is made on first use and then kept, which also means its signal is connected just
    // once. Later calls only open it again for the tab in front.
    if (m_pFullScreen == nullptr) {
        m_pFullScreen = new CFullScreenDlg(m_services.registry, m_services.prompter,
                                           m_services.sound, m_bitmaps, window());
        connect(m_pFullScreen, &CFullScreenDlg::localMoveRequested, this, [this](BoardPoint point) {
            // The tab index is asked for when the move is made, because the kept dialog may have
            // been opened for another tab since it was connected.
            emit localMoveRequested(m_pFullScreen->tabIndex(), point, ClickMode::FullScreen);
        });
    }
    m_pFullScreen->open(currentIndex(), *currentBoardWindow());
}

// --- appearance

void CBordView::repaintBoards()
{
    // The bitmaps object is shared by the board windows and the full-screen dialog, so a switch
    // made from one tab changes how all of them are drawn.
    for (int i = 0; i < count(); ++i)
        if (CBoardDlg* window = boardWindow(i))
            window->update();
    if (isFullScreenShown())
        m_pFullScreen->update();
}

void CBordView::switchStones()
{
    m_bitmaps.setUseStones(!m_bitmaps.stoneSwitch());
    // Reads the switch back after turning it, so the new state is what gets stored.
    m_services.profile.write(defaults::BitmapStone, m_bitmaps.stoneSwitch() ? 1 : 0);
    repaintBoards();
}

void CBordView::switchTexture()
{
    m_bitmaps.setUseTexture(!m_bitmaps.textureSwitch());
    m_services.profile.write(defaults::BitmapBoard, m_bitmaps.textureSwitch() ? 1 : 0);
    repaintBoards();
}

// Affects only the window in front and stores nothing; the colour becomes the default only through
// setDefaultColour.
void CBordView::changeBoardColour()
{
    CBoardDlg* window = currentBoardWindow();
    if (const std::optional<QColor> colour =
            m_pDialogs->chooseBoardColour(window->boardColour(), this))
        window->setBoardColour(*colour);
}

// Other open windows keep their colours. The new default applies to windows made from now on, and
// to later runs through the profile.
void CBordView::setDefaultColour()
{
    m_boardColour = currentBoardWindow()->boardColour();
    m_services.profile.write(defaults::BoardColor, profileValueOf(m_boardColour));
}

void CBordView::changeBoardLayout()
{
    CBoardDlg* window = currentBoardWindow();
    // The last field, asDefault, starts as false, so each visit to the dialog needs a fresh choice
    // to change the defaults.
    const BoardLayoutForm current{window->showsCoordinates(), window->chatHeight(), false};
    const std::optional<BoardLayoutForm> chosen = m_pDialogs->editBoardLayout(current, this);
    if (!chosen)
        return;
    if (chosen->showCoordinates != current.showCoordinates)
        window->setShowCoordinates(chosen->showCoordinates);
    // Limited before the comparison, so the window and the stored default get the same height, one
    // within the allowed range.
    const int height = chatHeightFrom(chosen->chatHeight);
    if (height != current.chatHeight)
        window->setChatHeight(height);
    // Independent of the two tests above: an unchanged layout can still be made the default. It
    // reaches windows made later, not those already open.
    if (chosen->asDefault) {
        m_bShowCoordinates = chosen->showCoordinates;
        m_nChatHeight = height;
        m_services.profile.write(defaults::ShowBoardCoordinate, m_bShowCoordinates ? 1 : 0);
        m_services.profile.write(defaults::ChatAreaHeight, m_nChatHeight);
    }
}
