/*
 * Carries a main window's placement and its derived frame's state from one run to the next. The
 * first activation restores both and shows the window; a close that canClose() permits saves both.
 * m_bFirstShow tells that first activation from later ones, which leave the placement alone.
 */
#include "app/ZuvFrameWnd.h"

#include "app/FramePlacement.h"
#include "common/Profile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

CZuvFrameWnd::CZuvFrameWnd(kel::Profile& profile, QWidget* parent)
    : QMainWindow(parent), m_profile(profile)
{
}

void CZuvFrameWnd::ActivateFrame()
{
    if (!m_bFirstShow) {
        show();
        raise();
        activateWindow();
        return;
    }
    m_bFirstShow = false;
    restorePlacement();
}

void CZuvFrameWnd::closeEvent(QCloseEvent* event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    savePlacement();
    saveFrameState();
    event->accept();
}

void CZuvFrameWnd::restorePlacement()
{
    QRect screen(0, 0, 1024, 768);
    QRect desktop = screen;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screen = primary->availableGeometry();
        desktop = primary->availableVirtualGeometry();
    }
    const kel::FramePlacement placement = kel::readFramePlacement(m_profile, screen, desktop);

    restoreFrameState();
    setGeometry(placement.normal);
    if (placement.iconic) {
        // Starting minimised must not take the focus; the attribute is cleared after show() so
        // that later shows can activate the window.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowState(placement.maximized ? Qt::WindowMinimized | Qt::WindowMaximized
                                           : Qt::WindowMinimized);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    } else if (placement.maximized) {
        showMaximized();
    } else {
        show();
    }
}

void CZuvFrameWnd::savePlacement()
{
    kel::FramePlacement placement;
    placement.iconic = isMinimized();
    placement.maximized = windowState().testFlag(Qt::WindowMaximized);
    // normalGeometry() gives the unmaximised rectangle even while the window is maximised or
    // minimised, so the next run can still return to it.
    placement.normal = normalGeometry();
    kel::writeFramePlacement(m_profile, placement);
}
