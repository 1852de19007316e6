#pragma once

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "server/ChatBoard.h"

namespace kel {

// The chat window's view of the selected board: the board of the current tab.
class RegistryChatBoard : public ChatBoardSource
{
public:
    explicit RegistryChatBoard(const BoardRegistry& boards) : m_boards(boards) {}

    ChatBoard currentChatBoard() const override
    {
        const int index = m_boards.currentIndex();
        if (index < 0 || index >= m_boards.count())
            return {};
        const BoardModel& board = m_boards.board(index);
        return {board.kind(), board.gameNumber()};
    }

private:
    const BoardRegistry& m_boards;
};

} // namespace kel
