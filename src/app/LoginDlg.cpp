/*
 * Builds a modal log-in form, fills it from stored accounts and turns what the user leaves in it
 * into a connection request. Stored data reaches the controls through showStored(); on the way
 * back form() takes a snapshot of them, which m_accounts checks, saves, removes or accepts. A
 * saved password may arrive after the fields are shown, so m_nFetchSerial and m_bFetching track
 * the fetch under way, and code that changes the password has to respect both.
 * LoginDialogRequester makes a fresh dialog for each request, and only the session and the profile
 * carry over between showings.
 */
#include "app/LoginDlg.h"

#include "app/PasswordStore.h"
#include "common/Profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Limits in characters. QLineEdit applies them to text set by code too: a stored host of 45
// characters would be shown, and read back by form(), as its first 40.
constexpr int kAccountNameLimit = 60;
constexpr int kHostnameLimit = 40;
constexpr int kUserIdLimit = 10;
constexpr int kPasswordLimit = 20;
constexpr int kLastLoginLimit = 100;

QPushButton* makeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus
    // would then take the Enter key from OK.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeEdit(int limit, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(limit);
    return edit;
}

} // namespace

CLoginDlg::CLoginDlg(kel::Profile& profile, kel::LoginSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_accounts(profile, session.passwords)
{
    buildWindow();
    connectControls();

    // The list has to be filled first, because showAccountName() looks for the opening account
    // among its entries.
    fillAccountList();
    const kel::StoredLogin opening = m_accounts.opening();
    showAccountName(opening.account);
    showStored(opening);
    m_pSavePassword->setChecked(m_accounts.savePasswordChecked());
    m_pLoginOnStartup->setChecked(m_accounts.loginOnStartupChecked());
    // serviceChanged reports later changes only, so the state at opening is read here.
    showServiceState();
}

// The controls are child widgets that the base class deletes after this body, so m_pAccountName is
// still valid here.
CLoginDlg::~CLoginDlg()
{
    // Hiding a dialog that is still shown moves the focus out of the account
    // field, which may report a choice; this object can no longer take it.
    disconnect(m_pAccountName, nullptr, this, nullptr);
}

void CLoginDlg::buildWindow()
{
    setWindowTitle(tr("Kelvara Login Dialog"));

    m_pAccountName = new QComboBox(this);
    // Must come before the calls below: a combo box has a line edit and a completer only while it
    // is editable.
    m_pAccountName->setEditable(true);
    // Pressing Enter on a new name must not add it to the list; entries come from
    // fillAccountList() alone.
    m_pAccountName->setInsertPolicy(QComboBox::NoInsert);
    m_pAccountName->lineEdit()->setMaxLength(kAccountNameLimit);
    // Leaving the field with a listed name typed loads that account; the
    // letter case has to match, as names in other letters are new accounts.
    m_pAccountName->completer()->setCaseSensitivity(Qt::CaseSensitive);
    m_pAccountName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pNew = makeButton(tr("New"), this);
    m_pDelete = makeButton(tr("Delete"), this);
    auto* accountLabel = new QLabel(tr("Account Name:"), this);
    accountLabel->setBuddy(m_pAccountName);

    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(accountLabel);
    accountRow->addWidget(m_pAccountName, 1);
    accountRow->addWidget(m_pNew);
    accountRow->addWidget(m_pDelete);

    auto* information = new QGroupBox(tr("Account Information"), this);
    m_pHostname = makeEdit(kHostnameLimit, information);
    // Room for a usual host name such as "nngs.computer-go.org" and more.
    m_pHostname->setMinimumWidth(m_pHostname->fontMetrics().averageCharWidth() * 30);
    m_pPort = new QLineEdit(information);
    // An empty field is still possible, since a validator only limits what can be typed; form()
    // deals with that. Zero is allowed because Clear and New put it there.
    m_pPort->setValidator(new QIntValidator(0, 65535, m_pPort));
    m_pUserId = makeEdit(kUserIdLimit, information);
    m_pPassword = makeEdit(kPasswordLimit, information);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pLastLogin = makeEdit(kLastLoginLimit, information);
    m_pLastLogin->setReadOnly(true);
    // Keeps the field out of the Tab order while its text can still be selected with the mouse and
    // copied.
    m_pLastLogin->setFocusPolicy(Qt::ClickFocus);
    m_pClear = makeButton(tr("Clear"), information);
    m_pSave = makeButton(tr("Save"), information);

    const auto label = [information](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, information);
        shown->setBuddy(buddy);
        return shown;
    };
    auto* fields = new QGridLayout;
    fields->addWidget(label(tr("Hostname"), m_pHostname), 0, 0);
    fields->addWidget(m_pHostname, 0, 1);
    fields->addWidget(label(tr("Port"), m_pPort), 0, 2);
    fields->addWidget(m_pPort, 0, 3);
    fields->addWidget(label(tr("User ID"), m_pUserId), 1, 0);
    fields->addWidget(m_pUserId, 1, 1);
    fields->addWidget(label(tr("Password"), m_pPassword), 1, 2);
    fields->addWidget(m_pPassword, 1, 3);
    fields->addWidget(label(tr("Last Login:"), m_pLastLogin), 2, 0);
    fields->addWidget(m_pLastLogin, 2, 1, 1, 3);
    fields->setColumnStretch(1, 1);

    auto* informationButtons = new QHBoxLayout;
    informationButtons->addStretch(1);
    informationButtons->addWidget(m_pClear);
    informationButtons->addWidget(m_pSave);

    auto* informationLayout = new QVBoxLayout(information);
    informationLayout->addLayout(fields);
    informationLayout->addLayout(informationButtons);

    m_pGuest = new QCheckBox(tr("Login as guest"), this);
    m_pSavePassword = new QCheckBox(tr("Save password"), this);
    m_pLoginOnStartup = new QCheckBox(tr("Login on Startup"), this);
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_pGuest);
    checks->addWidget(m_pSavePassword);
    checks->addWidget(m_pLoginOnStartup);
    checks->addStretch(1);

    m_pServiceNote = new QLabel(
        tr("No secret service can be reached: saved passwords are kept for this run only."), this);
    m_pServiceNote->setWordWrap(true);
    m_pServiceNote->hide();

    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setDefault(true);
    m_pCancel = makeButton(tr("Cancel"), this);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(m_pOk);
    closing->addWidget(m_pCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(accountRow);
    layout->addWidget(information);
    layout->addLayout(checks);
    layout->addWidget(m_pServiceNote);
    layout->addLayout(closing);
    // Ties the dialog to its size hint, so it grows and shrinks by itself when the service note is
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Names by which the controls can be found, in tests and by accessibility tools.
    const std::pair<QWidget*, const char*> named[] = {
        {m_pAccountName, "accountName"},
        {m_pHostname, "hostname"},
        {m_pPort, "port"},
        {m_pUserId, "userId"},
        {m_pPassword, "password"},
        {m_pLastLogin, "lastLogin"},
        {m_pGuest, "guest"},
        {m_pSavePassword, "savePassword"},
        {m_pLoginOnStartup, "loginOnStartup"},
        {m_pServiceNote, "serviceNote"},
        {m_pOk, "ok"},
        {m_pCancel, "cancel"},
        {m_pDelete, "delete"},
        {m_pNew, "new"},
        {m_pClear, "clear"},
        {m_pSave, "save"},
    };
    for (const auto& [widget, name] : named)
        widget->setObjectName(QLatin1String(name));
}

void CLoginDlg::connectControls()
{
    // activated is sent for the user's choices only, so setCurrentIndex() in showAccountName()
    // does not reload the account.
    connect(m_pAccountName, &QComboBox::activated, this, &CLoginDlg::onAccountChosen);
    connect(m_pClear, &QPushButton::clicked, this, &CLoginDlg::onClear);
    connect(m_pSave, &QPushButton::clicked, this, &CLoginDlg::onSave);
    connect(m_pNew, &QPushButton::clicked, this, &CLoginDlg::onNew);
    connect(m_pDelete, &QPushButton::clicked, this, &CLoginDlg::onDelete);
    // clicked, unlike toggled, is not sent by setChecked(), so setGuest() can set the box without
    // running the swap in onGuestClicked().
    connect(m_pGuest, &QCheckBox::clicked, this, &CLoginDlg::onGuestClicked);
    // textEdited is sent for typing but not for setText(), so a password filled in by code does
    // not count as the user's own input.
    connect(m_pPassword, &QLineEdit::textEdited, this, &CLoginDlg::onPasswordEdited);
    connect(m_pOk, &QPushButton::clicked, this, &CLoginDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CLoginDlg::reject);
    connect(&m_session.passwords, &kel::PasswordStore::serviceChanged, this,
            &CLoginDlg::showServiceState);
}

// Rebuilds the list and keeps the text in the name field. Names that differ only in letter case
// count as equal and stay in the order m_accounts gave them: "b", "A", "a" becomes "A", "a", "b".
void CLoginDlg::fillAccountList()
{
    QStringList names = m_accounts.names();
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // clear() empties the edit text along with the entries, so it is held here and put back at the
    // end.
    const QString typed = m_pAccountName->currentText();
    m_pAccountName->clear();
    m_pAccountName->addItems(names);
    showAccountName(typed);
}

void CLoginDlg::showAccountName(const QString& name)
{
    // The entry of that very name becomes the current one, so that leaving
    // the field does not take the name for a new choice and reload it.
    const int entry = m_pAccountName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_pAccountName->setCurrentIndex(entry);
    // Has to follow setCurrentIndex(): for a name not in the list the index is -1, which blanks
    // the edit text.
    m_pAccountName->setEditText(name);
}

kel::LoginForm CLoginDlg::form() const
{
    kel::LoginForm form;
    form.account = m_pAccountName->currentText();
    form.host = m_pHostname->text();
    bool isNumber = false;
    const int port = m_pPort->text().toInt(&isNumber);
    // Empty text, text that is no number and a number isValidPort() refuses all become 0, so
    // m_accounts gets one value for every unusable port.
    form.port = isNumber && kel::Accounts::isValidPort(port) ? port : 0;
    form.userId = m_pUserId->text();
    form.password = m_pPassword->text();
    form.guest = m_pGuest->isChecked();
    form.savePassword = m_pSavePassword->isChecked();
    form.loginOnStartup = m_pLoginOnStartup->isChecked();
    return form;
}

void CLoginDlg::showStored(const kel::StoredLogin& stored)
{
    m_pHostname->setText(stored.host);
    m_pPort->setText(QString::number(stored.port));
    m_pUserId->setText(stored.userId);
    m_pLastLogin->setText(stored.lastLogin);
    // Before the password is dealt with, because the answer to a fetch goes to a different place
    // while the guest box is checked.
    setGuest(false);
    if (stored.plainPassword.isEmpty()) {
        // Removes the previous account's password while the new one is fetched, and makes any
        // earlier answer stale.
        setPassword(QString());
        fetchPassword(stored.passwordSlot);
    } else {
        setPassword(stored.plainPassword);
        // The answer only tells whether the password could be kept, should it be saved.
        if (m_session.passwords.service() == kel::PasswordStore::Service::Unknown)
            m_session.passwords.fetch(stored.passwordSlot, this, [](const QString&) {});
    }
}

void CLoginDlg::setPassword(const QString& password)
{
    // A value set here wins over an answer still on its way.
    ++m_nFetchSerial;
    m_bFetching = false;
    m_pPassword->setText(password);
    updateButtons();
}

// Asks the store for a password and fills it in when the answer comes. Each request takes a new
// serial: if this one gets 6 and setPassword() then raises the counter to 7, the answer for 6 is
// dropped.
void CLoginDlg::fetchPassword(const QString& slot)
{
    const quint64 serial = ++m_nFetchSerial;
    m_bFetching = true;
    updateButtons();
    m_session.passwords.fetch(slot, this, [this, serial](const QString& password) {
        if (serial != m_nFetchSerial)
            return;
        m_bFetching = false;
        // As a guest the password field stays blank, so the answer joins the values put aside and
        // appears when the box is unchecked.
        if (m_pGuest->isChecked())
            m_session.asidePassword = password;
        else
            m_pPassword->setText(password);
        updateButtons();
    });
}

// Sets the box and the enabled states only. The texts and the values put aside are left alone, so
// after New or Delete the fields stay blank instead of getting the old user back.
void CLoginDlg::setGuest(bool on)
{
    m_pGuest->setChecked(on);
    m_pUserId->setEnabled(!on);
    m_pPassword->setEnabled(!on);
    updateButtons();
}

void CLoginDlg::updateButtons()
{
    // Until a saved password has arrived, OK and Save would act on an empty one.
    const bool waiting = m_bFetching && !m_pGuest->isChecked();
    // A guest needs no saved password, so with a fetch under way and the guest box checked OK is
    // enabled while Save still waits.
    m_pOk->setEnabled(!waiting);
    m_pSave->setEnabled(!m_bFetching);
}

void CLoginDlg::showServiceState()
{
    m_pServiceNote->setVisible(m_session.passwords.service() ==
                               kel::PasswordStore::Service::Unreachable);
}

void CLoginDlg::onAccountChosen(int index)
{
    if (index < 0)
        return;
    // Replaces whatever was typed in the fields, saved or not, with the stored data.
    showStored(m_accounts.account(m_pAccountName->itemText(index)));
}

void CLoginDlg::onClear()
{
    m_pHostname->clear();
    m_pPort->setText(QStringLiteral("0"));
    // As a guest the user ID and password stay as they are, and so does a fetch still under way.
    if (!m_pGuest->isChecked()) {
        m_pUserId->clear();
        setPassword(QString());
    }
}

void CLoginDlg::onSave()
{
    kel::LoginForm typed = form();
    const kel::LoginProblem problem = m_accounts.save(typed);
    if (problem != kel::LoginProblem::None) {
        showMessage(problemText(problem));
        return;
    }
    // Must precede the refill, which keeps the text it finds in the field. The name comes from
    // typed as save() left it.
    m_pAccountName->setEditText(typed.account);
    fillAccountList();
}

void CLoginDlg::onNew()
{
    showAccountName(QString());
    m_pHostname->clear();
    m_pPort->setText(QStringLiteral("0"));
    m_pUserId->clear();
    setPassword(QString());
    setGuest(false);
}

void CLoginDlg::onDelete()
{
    kel::LoginForm typed = form();
    const kel::LoginProblem problem = m_accounts.remove(typed);
    if (problem != kel::LoginProblem::None) {
        showMessage(problemText(problem));
        return;
    }
    // Emptied before the refill, which would otherwise put the deleted name back.
    m_pAccountName->setEditText(QString());
    fillAccountList();
    m_pHostname->clear();
    m_pPort->setText(QStringLiteral("0"));
    m_pUserId->clear();
    setPassword(QString());
    setGuest(false);
}

void CLoginDlg::onGuestClicked(bool on)
{
    if (on) {
        // Both texts are put aside before the fields are overwritten. If a fetch is still under
        // way the password is empty here, and the answer fills it in later.
        m_session.asideUserId = m_pUserId->text();
        m_session.asidePassword = m_pPassword->text();
        m_pUserId->setText(QStringLiteral("guest"));
        // Not setPassword(), which would cancel a fetch whose answer is still wanted once the
        // guest box is unchecked.
        m_pPassword->clear();
    } else {
        m_pUserId->setText(m_session.asideUserId);
        m_pPassword->setText(m_session.asidePassword);
    }
    setGuest(on);
}

void CLoginDlg::onPasswordEdited()
{
    // Typing wins over a saved password still on its way: the new serial makes its answer stale,
    // and OK and Save become available at once.
    if (m_bFetching) {
        ++m_nFetchSerial;
        m_bFetching = false;
        updateButtons();
    }
}

void CLoginDlg::accept()
{
    // accept() can be called without the button, so the wait for a password is enforced here as
    // well.
    if (!m_pOk->isEnabled())
        return;
    kel::LoginForm typed = form();
    const kel::LoginOutcome outcome = m_accounts.accept(typed);
    // A problem and acceptance are judged separately, so a message may come with either result.
    // The dialog closes both ways, and m_request changes only on acceptance.
    if (outcome.problem != kel::LoginProblem::None)
        showMessage(problemText(outcome.problem));
    if (outcome.accepted)
        m_request = outcome.request;
    finish(outcome.accepted);
}

// QDialog also comes here for Escape and for the window's close button, so the check boxes are
// handed on in those cases too.
void CLoginDlg::reject()
{
    m_accounts.keepChecks(form());
    finish(false);
}

void CLoginDlg::finish(bool ok)
{
    if (QWidget* owner = parentWidget())
        owner->window()->activateWindow();
    if (ok)
        QDialog::accept();
    else
        QDialog::reject();
}

void CLoginDlg::showMessage(const QString& text)
{
    // Blocks until the user answers, so accept() closes the dialog only after the message has been
    // read.
    QMessageBox::warning(this, tr("Kelvara"), text);
}

QString CLoginDlg::problemText(kel::LoginProblem problem) const
{
    // Without a default label, compilers can warn when a new LoginProblem value has no text here.
    // None yields an empty string.
    switch (problem) {
    case kel::LoginProblem::None: break;
    case kel::LoginProblem::NoAccountName: return tr("Please Specify Account Name!");
    case kel::LoginProblem::NoHostname: return tr("Hostname Required!");
    case kel::LoginProblem::NoPort: return tr("Port Number Required!");
    case kel::LoginProblem::NoUserId: return tr("Username Required!");
    case kel::LoginProblem::NoAccountToDelete:
        return tr("Please Select the Account Name You'd Like to Delete!");
    case kel::LoginProblem::NoPassword: return tr("Password is required.");
    }
    return QString();
}

namespace kel {

// The profile and the session are kept by reference and must outlive this object.
LoginDialogRequester::LoginDialogRequester(Profile& profile, LoginSession& session, QWidget* parent)
    : m_profile(profile), m_session(session), m_pParent(parent)
{
}

std::optional<LoginRequest> LoginDialogRequester::requestLogin()
{
    // Another copy of the program may have saved an account meanwhile.
    m_profile.refresh();
    CLoginDlg dialog(m_profile, m_session, m_pParent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // request() refers into the local dialog; the returned optional holds its own copy.
    return dialog.request();
}

} // namespace kel
