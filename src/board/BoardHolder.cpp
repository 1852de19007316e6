/*
 * Puts board windows on tabs and lets only the window of the selected tab speak to the main
 * window. addBoard wraps a window in a page and relays its signals through a check of the current
 * tab, so messages from boards behind are dropped. A tab change makes the new front window
 * announce its state again, which makes up for what was dropped. Lookups go from tab index to page
 * to window, and follow ties tab indexes to registry indexes.
 */
#include "board/BoardHolder.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"

#include <QVBoxLayout>

namespace kel {

namespace {
const QString kFreeTabText = QStringLiteral("#    0");
}

BoardHolder::BoardHolder(const BoardServices& services, QWidget* parent)
    : QTabWidget(parent), m_services(services)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (CBoardDlg* window = currentBoardWindow())
            window->announceToFrame();
    });
}

CBoardDlg* BoardHolder::addBoard(BoardModel& board)
{
    // The board sits 5 pixels in from the page's left and top, 3 from the
    // other sides.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 3, 3);
    auto* window = new CBoardDlg(board, m_services, page);
    layout->addWidget(window);
    const int index = addTab(page, kFreeTabText);

    // The index is looked up at the time of the change and not captured, so the text reaches the
    // right tab even if tabs have moved since.
    connect(&board, &BoardModel::tabTextChanged, this, [this, page](const QString& text) {
        setTabText(indexOf(page), text);
    });
    // Only the board in front speaks to the main window.
    const auto inFront = [this, window] { return window == currentBoardWindow(); };
    connect(window, &CBoardDlg::statusPaneChanged, this, [this, inFront](int pane, const QString& text) {
        if (inFront())
            emit statusPaneChanged(pane, text);
    });
    connect(window, &CBoardDlg::captionChanged, this, [this, inFront](const QString& caption) {
        if (inFront())
            emit captionChanged(caption);
    });
    connect(window, &CBoardDlg::matchInfoChanged, this, [this, inFront](MatchInfoField field, const QString& text) {
        if (inFront())
            emit matchInfoChanged(field, text);
    });
    connect(window, &CBoardDlg::commandRequested, this, [this, inFront](BoardMenuCommand command) {
        if (inFront())
            emit commandRequested(command);
    });
    connect(window, &CBoardDlg::chatRequested, this,
            [this, inFront](const QString& command, const QString& target, const QString& message) {
                if (inFront())
                    emit chatRequested(command, target, message);
            });
    // The first tab becomes current inside addTab, before the relays above are connected, so what
    // the window announced then reached nobody. It is announced again here; a tab added behind
    // another waits for its selection.
    if (index == currentIndex())
        window->announceToFrame();
    return window;
}

CBoardDlg* BoardHolder::boardWindow(int index) const
{
    // With no tabs the current index is -1, widget gives null and the result is null, so callers
    // have to check it.
    QWidget* page = widget(index);
    return page != nullptr ? page->findChild<CBoardDlg*>() : nullptr;
}

CBoardDlg* BoardHolder::windowOf(const BoardModel& board) const
{
    for (int i = 0; i < count(); ++i)
        if (CBoardDlg* window = boardWindow(i); window != nullptr && &window->board() == &board)
            return window;
    return nullptr;
}

CBoardDlg* BoardHolder::currentBoardWindow() const
{
    return boardWindow(currentIndex());
}

bool BoardHolder::isCurrent(const BoardModel& board) const
{
    const CBoardDlg* window = currentBoardWindow();
    return window != nullptr && &window->board() == &board;
}

void BoardHolder::showBoard(const BoardModel& board)
{
    // The tab widget knows the page, not the window inside it, hence the parent. A board without a
    // window leaves the selection as it is.
    if (CBoardDlg* window = windowOf(board))
        setCurrentWidget(window->parentWidget());
}

void BoardHolder::follow(BoardRegistry& registry)
{
    const auto hold = [this, &registry](int index) {
        BoardModel& board = registry.board(index);
        CBoardDlg* window = addBoard(board);
        connect(window, &CBoardDlg::releaseRequested, &registry,
                [&registry, &board] { registry.CloseBoardGame(board.m_nGameNumber, false); });
    };
    // Starting at count() skips boards that have a tab already: with 2 tabs and 5 boards, boards
    // 2, 3 and 4 are added. This keeps tab i on board i only if the existing tabs hold the
    // registry's first boards in order.
    for (int i = count(); i < registry.count(); ++i)
        hold(i);
    connect(&registry, &BoardRegistry::boardAdded, this, hold);
    connect(&registry, &BoardRegistry::boardSelected, this, &QTabWidget::setCurrentIndex);
    // The two selections drive each other without looping, because QTabWidget emits currentChanged
    // only when the index really changes.
    connect(this, &QTabWidget::currentChanged, &registry, &BoardRegistry::setCurrentIndex);
    // Tabs added above were selected before the connection existed, so the registry is told the
    // current index once by hand.
    registry.setCurrentIndex(currentIndex());
}

} // namespace kel
