/*
 * Startup windows: a timed splash, the frameless login screen, the database chooser and the
 * first-Admin dialog. frmsplash closes itself after the given milliseconds and then emits
 * finished. frmlogin sends the name and password to LoginService, retrying on a busy database as
 * the user chooses, and emits loggedIn with the session. Its Database button, shown only after
 * showDatabase got a file chooser, opens frmdatabase and emits databaseChosen for a different
 * location. frmfirstadmin creates the first Admin through UserSetup and keeps the trimmed name.
 */
#include "users/screens/frmlogin.h"

#include "common/Platform.h"
#include "data/Database.h"
#include "data/DatabaseAddress.h"
#include "shell/StartupOptions.h"
#include "shell/widgets/Colours.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString darkRedStyle()
{
    const QColor red = Colours::fromStored(Colours::darkRed);
    return QStringLiteral("color: white; background-color: %1;").arg(red.name());
}

QLabel *whiteOnRed(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(darkRedStyle());
    return label;
}
} // namespace

frmsplash::frmsplash(int showForMs, QWidget *parent)
    : QWidget(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmsplash"));
    setWindowTitle(tr("Welcome to Rotaweave"));
    setFixedSize(Colours::twipsToPixels(7200), Colours::twipsToPixels(4200));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setText(tr("<div style='font-size:28pt; font-weight:bold;'>Rotaweave</div>"
                        "<div style='font-size:11pt;'>Shift scheduling for call centres</div>"));
    picture->setStyleSheet(QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                          "stop:0 #800000, stop:1 #2a2a6a);"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    // Centres the splash on the primary screen's available area; with no primary screen it stays
    // where the system placed it.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this] {
        // close comes before finished, so the splash is gone when the receiver starts the next
        // step.
        close();
        emit finished();
    });
    // Single-shot, so finished is emitted exactly once per splash.
    timer->start(showForMs);
}

frmlogin::frmlogin(LoginService &login, Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
    , m_login(login)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmlogin"));
    setWindowTitle(tr("Login Screen"));
    setFixedSize(Colours::twipsToPixels(4230) + 40, Colours::twipsToPixels(3120) + 20);
    setStyleSheet(QStringLiteral("frmlogin { background-color: %1; }")
                      .arg(Colours::fromStored(Colours::darkRed).name()));
    // Without this attribute a plain QWidget does not paint its stylesheet background, and the
    // dark red would not show.
    setAttribute(Qt::WA_StyledBackground);

    Label2 = whiteOnRed(tr("Login Screen"), "Label2", this);
    Label2->setAlignment(Qt::AlignCenter);
    QFont banner = Label2->font();
    banner.setBold(true);
    banner.setPointSizeF(banner.pointSizeF() * 1.4);
    Label2->setFont(banner);
    lbluername = whiteOnRed(tr("User Name"), "lbluername", this);
    lblpassword = whiteOnRed(tr("Password"), "lblpassword", this);
    txtusername = new QLineEdit(this);
    txtusername->setObjectName(QStringLiteral("txtusername"));
    txtpassword = new QLineEdit(this);
    txtpassword->setObjectName(QStringLiteral("txtpassword"));
    txtpassword->setEchoMode(QLineEdit::Password);
    cmdlogin = new QPushButton(tr("&Login"), this);
    cmdlogin->setObjectName(QStringLiteral("cmdlogin"));
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));

    lbldatabase = whiteOnRed(QString(), "lbldatabase", this);
    cmddatabase = new QPushButton(tr("&Database..."), this);
    cmddatabase->setObjectName(QStringLiteral("cmddatabase"));
    // Hidden until showDatabase is given a non-null file chooser.
    cmddatabase->hide();

    auto *form = new QFormLayout;
    form->addRow(lbluername, txtusername);
    form->addRow(lblpassword, txtpassword);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmddatabase);
    buttons->addStretch();
    buttons->addWidget(cmdlogin);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addStretch();
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(lbldatabase);
    layout->addLayout(buttons);
    // The fixed height grows by the database label's height and one spacing, making room for the
    // line added under the form.
    setFixedHeight(height() + lbldatabase->sizeHint().height() + layout->spacing());

    // Enter in the name box moves to the password, and Enter in the password logs in.
    connect(txtusername, &QLineEdit::returnPressed, txtpassword, qOverload<>(&QWidget::setFocus));
    connect(txtpassword, &QLineEdit::returnPressed, this, &frmlogin::tryLogin);
    connect(cmdlogin, &QPushButton::clicked, this, &frmlogin::tryLogin);
    connect(cmdexit, &QPushButton::clicked, this, [this] {
        // The window closes before the receiver is asked to exit.
        close();
        emit exitRequested();
    });
    connect(cmddatabase, &QPushButton::clicked, this, [this] {
        // m_fileChooser is dereferenced here; this is reachable only because the button is visible
        // only when showDatabase received a non-null chooser. A cancelled dialog, or choosing the
        // current location, emits nothing.
        frmdatabase dialog(m_location, *m_fileChooser, m_prompter, this);
        if (dialog.exec() == QDialog::Accepted && dialog.chosen() != m_location)
            emit databaseChosen(dialog.chosen());
    });
    // The login window opens at the top-left corner of the screen.
    move(0, 0);
}

void frmlogin::showDatabase(const QString &location, FileChooser *fileChooser)
{
    m_location = location;
    m_fileChooser = fileChooser;
    const QString text = tr("Database: %1").arg(QDir::toNativeSeparators(location));
    // A long path keeps its start and its file name; the whole of it is the tool tip.
    const int room = width() - 2 * layout()->contentsMargins().left();
    lbldatabase->setText(lbldatabase->fontMetrics().elidedText(text, Qt::ElideMiddle, room));
    lbldatabase->setToolTip(text);
    // A null chooser hides the button again, so a later showDatabase can withdraw the choice.
    cmddatabase->setVisible(fileChooser != nullptr);
}

frmdatabase::frmdatabase(const QString &current, FileChooser &fileChooser, Prompter &prompter,
                         QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmdatabase"));
    setWindowTitle(tr("Choose the Database"));
    // Whether the current location looks like a PostgreSQL address decides which radio starts
    // checked and which box is pre-filled; the other box starts empty.
    const bool onServer = DatabaseAddress::looksLikePostgres(current);
    optfile =
        new QRadioButton(tr("A database &file (on this computer or a shared folder)"), this);
    optfile->setObjectName(QStringLiteral("optfile"));
    // The file is shown with native separators; accept converts them back before parsing.
    txtfile = new QLineEdit(onServer ? QString() : QDir::toNativeSeparators(current), this);
    txtfile->setObjectName(QStringLiteral("txtfile"));
    cmdbrowse = new QPushButton(tr("&Browse..."), this);
    cmdbrowse->setObjectName(QStringLiteral("cmdbrowse"));
    optserver = new QRadioButton(tr("A shared &PostgreSQL database"), this);
    optserver->setObjectName(QStringLiteral("optserver"));
    auto *where = new QButtonGroup(this);
    where->addButton(optfile);
    where->addButton(optserver);
    txtserver = new QLineEdit(onServer ? current : QString(), this);
    txtserver->setObjectName(QStringLiteral("txtserver"));
    txtserver->setPlaceholderText(tr("postgresql://user@host:5432/dbname"));
    auto *hint = new QLabel(tr("The password is read from ~/.pgpass (or the file PGPASSFILE "
                               "names), never typed here."),
                            this);
    hint->setWordWrap(true);
    (onServer ? optserver : optfile)->setChecked(true);
    auto *box = new QDialogButtonBox(this);
    cmdok = box->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdcancel = box->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(optfile, 0, 0, 1, 2);
    grid->addWidget(txtfile, 1, 0);
    grid->addWidget(cmdbrowse, 1, 1);
    grid->addWidget(optserver, 2, 0, 1, 2);
    grid->addWidget(txtserver, 3, 0, 1, 2);
    grid->addWidget(hint, 4, 0, 1, 2);
    grid->addWidget(box, 5, 0, 1, 2);
    setMinimumWidth(Colours::twipsToPixels(7000));

    // Only the chosen kind's inputs are enabled. Connecting optfile's toggled alone is enough,
    // because in the exclusive button group checking optserver unchecks optfile, which also fires
    // toggled.
    const auto follow = [this] {
        txtfile->setEnabled(optfile->isChecked());
        cmdbrowse->setEnabled(optfile->isChecked());
        txtserver->setEnabled(optserver->isChecked());
    };
    // Run once so the initial enabled state matches the preset radio.
    follow();
    connect(optfile, &QRadioButton::toggled, this, follow);
    // fileChooser is captured by reference, so the chooser must outlive the dialog.
    connect(cmdbrowse, &QPushButton::clicked, this, [this, &fileChooser] {
        const QString file = fileChooser.chooseFileToOpen(tr("Choose the Database"),
                                                          tr("Rotaweave databases (*.db);;All files (*)"));
        // An empty choice, as from a cancelled file dialog, keeps the text already typed.
        if (!file.isEmpty())
            txtfile->setText(QDir::toNativeSeparators(file));
    });
    // accepted goes to the overriding accept, which may refuse and keep the dialog open.
    connect(box, &QDialogButtonBox::accepted, this, &frmdatabase::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmdatabase::accept()
{
    const QString text = optfile->isChecked() ? QDir::fromNativeSeparators(txtfile->text().trimmed())
                                              : txtserver->text().trimmed();
    // Only the server choice gets this shape check; a file path goes straight to parse.
    if (optserver->isChecked() && !DatabaseAddress::looksLikePostgres(text)) {
        m_prompter.message(tr("Write the address as postgresql://user@host:port/dbname."));
        return;
    }
    QString error;
    const DatabaseAddress address = DatabaseAddress::parse(text, &error);
    // Any refusal returns before QDialog::accept, leaving the dialog open with the user's text.
    if (!error.isEmpty()) {
        m_prompter.message(error);
        return;
    }
    // m_chosen takes the parsed address's toString, not the raw text.
    m_chosen = address.toString();
    QDialog::accept();
}

void frmlogin::tryLogin()
{
    // The check writes (the failed-attempt count): another workstation's write is waited for with
    // the same busy question as every later step of the login; Cancel leaves the screen as it is.
    for (;;) {
        try {
            const LoginService::Result result =
                m_login.authenticate(txtusername->text(), txtpassword->text());
            // Any outcome other than LoggedIn shows its message and leaves the screen open for
            // another try.
            if (result.outcome != LoginService::Outcome::LoggedIn) {
                m_prompter.message(result.message);
                return;
            }
            emit loggedIn(result.session);
            return;
        } catch (const DbError &e) {
            // An error that is not a busy database is shown as critical and ends this attempt.
            if (!e.isBusy()) {
                m_prompter.critical(e.message());
                return;
            }
            // Choice 0 loops and authenticates again with the texts as they are at that moment;
            // any other choice returns.
            if (m_prompter.choose(busyQuestion(e), retryButtons(), PromptIcon::Exclamation) != 0)
                return;
        }
    }
}

frmfirstadmin::frmfirstadmin(Database &db, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmfirstadmin"));
    setWindowTitle(tr("Create the first Admin"));
    auto *intro = new QLabel(tr("This database has no users yet. Create the first Admin account; "
                                "user name and password need at least 5 characters."),
                             this);
    intro->setWordWrap(true);
    txtusername = new QLineEdit(this);
    txtusername->setObjectName(QStringLiteral("txtusername"));
    txtpassword = new QLineEdit(this);
    txtpassword->setObjectName(QStringLiteral("txtpassword"));
    txtpassword->setEchoMode(QLineEdit::Password);
    txtretypepw = new QLineEdit(this);
    txtretypepw->setObjectName(QStringLiteral("txtretypepw"));
    txtretypepw->setEchoMode(QLineEdit::Password);
    cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // As the default button, Save is pressed by Enter in any field. Exit is not auto-default, so
    // Enter never becomes a reject when Exit has the focus.
    cmdSave->setDefault(true);
    cmdexit = new QPushButton(tr("E&xit"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));
    cmdexit->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(tr("User Name"), txtusername);
    form->addRow(tr("Password"), txtpassword);
    form->addRow(tr("Re-Type Pw"), txtretypepw);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdexit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &frmfirstadmin::save);
    connect(cmdexit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmfirstadmin::save()
{
    try {
        const QString refusal =
            UserSetup::createFirstAdmin(m_db, txtusername->text(), txtpassword->text(), txtretypepw->text());
        // An empty refusal means the account was created; otherwise the refusal is shown and the
        // dialog stays open for correction.
        if (!refusal.isEmpty()) {
            m_prompter.information(refusal);
            return;
        }
        // The name is kept trimmed, as names are stored.
        m_created = txtusername->text().trimmed();
        m_prompter.message(tr("Record Saved"));
        accept();
    } catch (const DbError &e) {
        // A database error is shown, and the dialog stays open so the user can try again.
        m_prompter.critical(e.message());
    }
}
