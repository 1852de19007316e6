#pragma once

#include <QMainWindow>

namespace kel {
class Profile;
}

// A frame window that opens where and as the user left it: the first time it
// is activated it takes its placement from the profile section "Frame
// Window", and when it closes it writes the placement back.
class CZuvFrameWnd : public QMainWindow
{
    Q_OBJECT

public:
    explicit CZuvFrameWnd(kel::Profile& profile, QWidget* parent = nullptr);

    // Shows the window: the first time minimised, maximised or normal as it
    // was left (with its bars' state restored first), later only brought
    // to the front.
    void ActivateFrame();

protected:
    kel::Profile& profile() const { return m_profile; }

    // Whether the window may close now; false keeps it open.
    virtual bool canClose() { return true; }
    // The derived frame's own state: restored before the placement is
    // applied, saved after it is written.
    virtual void restoreFrameState() {}
    virtual void saveFrameState() {}

    void closeEvent(QCloseEvent* event) override;

private:
    void restorePlacement();
    void savePlacement();

    kel::Profile& m_profile;
    bool m_bFirstShow = true;
};
