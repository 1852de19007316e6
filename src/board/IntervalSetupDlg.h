#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;

namespace kel {

// On or off, and every how many seconds.
struct IntervalForm
{
    bool on = false;
    int seconds = 0;
};

// The setup of auto forward ("Kelvara Auto Forward Setup") and of
// continuous play ("Kelvara Continuous Play Setup"): a check box with the
// current state and "Every" so many "Seconds", 0 to 600. A number out of
// range is refused and the dialog stays open.
class IntervalSetupDlg : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { AutoForward, ContinuousPlay };
    static constexpr int kMaxSeconds = 600;

    IntervalSetupDlg(Kind kind, const IntervalForm& current, QWidget* parent = nullptr);

    IntervalForm form() const { return m_form; }
    // Shows the refusal of a number out of range (a message box by default).
    void setRangeMessage(std::function<void(const QString&)> show)
    {
        m_rangeMessage = std::move(show);
    }

    void accept() override;

private:
    IntervalForm m_form;
    QCheckBox* m_pOn = nullptr;
    QLineEdit* m_pSeconds = nullptr;
    std::function<void(const QString&)> m_rangeMessage;
};

} // namespace kel
