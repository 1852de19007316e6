#pragma once

#include "app/Accounts.h"
#include "server/LoginRequest.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kel {

class PasswordStore;
class Profile;

// What the log-in dialog keeps from one showing to the next, for the life
// of the process.
struct LoginSession
{
    explicit LoginSession(PasswordStore& store) : passwords(store) {}

    PasswordStore& passwords;
    QString asideUserId; // what "Login as guest" put aside
    QString asidePassword;
};

} // namespace kel

// The log-in dialog: pick, edit, save or delete a server account, or log in
// as a guest. It never talks to a server; on OK it leaves the connection
// data in request().
class CLoginDlg : public QDialog
{
    Q_OBJECT

public:
    CLoginDlg(kel::Profile& profile, kel::LoginSession& session, QWidget* parent = nullptr);
    ~CLoginDlg() override;

    // After the dialog closed with OK: what the Connect command uses.
    const kel::LoginRequest& request() const { return m_request; }

    void accept() override; // OK
    void reject() override; // Cancel

protected:
    // Shows a fixed text in a modal box with an OK button.
    virtual void showMessage(const QString& text);

private:
    void buildWindow();
    void connectControls();
    void fillAccountList();
    void showAccountName(const QString& name);
    void showStored(const kel::StoredLogin& stored);
    void setPassword(const QString& password);
    void fetchPassword(const QString& slot);
    void setGuest(bool on);
    void updateButtons();
    void showServiceState();
    kel::LoginForm form() const;
    QString problemText(kel::LoginProblem problem) const;
    void finish(bool ok);

    void onAccountChosen(int index);
    void onClear();
    void onSave();
    void onNew();
    void onDelete();
    void onGuestClicked(bool on);
    void onPasswordEdited();

    kel::LoginSession& m_session;
    kel::Accounts m_accounts;
    kel::LoginRequest m_request;
    quint64 m_nFetchSerial = 0; // answers of earlier fetches are ignored
    bool m_bFetching = false;

    QComboBox* m_pAccountName = nullptr;
    QLineEdit* m_pHostname = nullptr;
    QLineEdit* m_pPort = nullptr;
    QLineEdit* m_pUserId = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pLastLogin = nullptr;
    QCheckBox* m_pGuest = nullptr;
    QCheckBox* m_pSavePassword = nullptr;
    QCheckBox* m_pLoginOnStartup = nullptr;
    QLabel* m_pServiceNote = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pClear = nullptr;
    QPushButton* m_pSave = nullptr;
};

namespace kel {

// Runs the log-in dialog modally for the Connect command.
class LoginDialogRequester : public LoginRequester
{
public:
    LoginDialogRequester(Profile& profile, LoginSession& session, QWidget* parent);

    std::optional<LoginRequest> requestLogin() override;

private:
    Profile& m_profile;
    LoginSession& m_session;
    QWidget* m_pParent;
};

} // namespace kel
