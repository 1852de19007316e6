/*
 * Every 10 ms a timer looks for an active modal widget and answers it, so that a test can run code
 * that blocks in a dialog.
 */
#pragma once

#include "app/LoginDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace kel::test {

// Closes the program's modal windows as a person would: the log-in dialog
// gets the password and OK, message boxes their default answer.
class LoginAnswerer
{
public:
    LoginAnswerer()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_pLast || !modal->isVisible())
                return;
            // Noted before answering, so a later tick does not answer the same window again.
            m_pLast = modal;
            if (auto* login = qobject_cast<CLoginDlg*>(modal)) {
                auto* ok = login->findChild<QPushButton*>(QStringLiteral("ok"));
                if (!QTest::qWaitFor([ok] { return ok->isEnabled(); }, 5000))
                    return;
                login->findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("ashpw"));
                ok->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes.append(box->text());
                // A box without an OK button gets No, so it must have one of the two.
                box->button(box->button(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No)->click();
            }
        });
        m_timer.start();
    }

    QStringList boxes;

private:
    QTimer m_timer;
    // A QPointer turns null when its window is deleted, so a new window at the same address still
    // counts as new.
    QPointer<QWidget> m_pLast;
};

} // namespace kel::test
