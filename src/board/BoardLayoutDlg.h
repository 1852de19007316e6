#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;

namespace kel {

// The layout of one board window, and whether it becomes the default.
struct BoardLayoutForm
{
    bool showCoordinates = false;
    int chatHeight = 70;
    bool asDefault = false;
};

// "Kelvara Board Layout Dialog": the coordinates of the board, the
// kibitz area's minimum height (10 to 300) and whether this layout becomes
// the default of new boards. A height out of range is refused and the
// dialog stays open.
class BoardLayoutDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMinChatHeight = 10;
    static constexpr int kMaxChatHeight = 300;

    explicit BoardLayoutDlg(const BoardLayoutForm& current, QWidget* parent = nullptr);

    BoardLayoutForm form() const { return m_form; }
    void setRangeMessage(std::function<void(const QString&)> show)
    {
        m_rangeMessage = std::move(show);
    }

    void accept() override;

private:
    BoardLayoutForm m_form;
    QCheckBox* m_pCoordinates = nullptr;
    QLineEdit* m_pChatHeight = nullptr;
    QCheckBox* m_pDefault = nullptr;
    std::function<void(const QString&)> m_rangeMessage;
};

} // namespace kel
