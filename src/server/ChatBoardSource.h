#pragma once

namespace kel {

// The board selected in the board tab view, as the chat window sees it: its
// kind (1 the user plays on it, -1 the user observes it) and its game number.
struct ChatBoard
{
    int kind = 0;
    int game = 0;
};

// Tells the chat window which board is selected now.
class ChatBoardSource
{
public:
    virtual ~ChatBoardSource() = default;
    virtual ChatBoard currentChatBoard() const = 0;
};

} // namespace kel
