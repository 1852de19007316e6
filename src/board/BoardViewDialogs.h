#pragma once

#include "board/BoardLayoutDlg.h"
#include "board/IntervalSetupDlg.h"

#include <QColor>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace kel {

// The modal dialogs of the board-tab view's commands: what the user chose,
// or nothing when cancelled.
class BoardViewDialogs
{
public:
    virtual ~BoardViewDialogs() = default;
    virtual std::optional<QColor> chooseBoardColour(const QColor& current, QWidget* parent) = 0;
    virtual std::optional<BoardLayoutForm> editBoardLayout(const BoardLayoutForm& current,
                                                           QWidget* parent) = 0;
    virtual std::optional<IntervalForm>
    editInterval(IntervalSetupDlg::Kind kind, const IntervalForm& current, QWidget* parent) = 0;
    // The print preview of the pages `print` draws on the printer it is given.
    virtual void previewPrint(const std::function<void(QPrinter&)>& print, QWidget* parent) = 0;
};

// The standard colour dialog and the program's own setup dialogs.
class ModalBoardViewDialogs : public BoardViewDialogs
{
public:
    std::optional<QColor> chooseBoardColour(const QColor& current, QWidget* parent) override;
    std::optional<BoardLayoutForm> editBoardLayout(const BoardLayoutForm& current,
                                                   QWidget* parent) override;
    std::optional<IntervalForm> editInterval(IntervalSetupDlg::Kind kind,
                                             const IntervalForm& current, QWidget* parent) override;
    void previewPrint(const std::function<void(QPrinter&)>& print, QWidget* parent) override;
};

} // namespace kel
