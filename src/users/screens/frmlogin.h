#pragma once

#include "users/LoginService.h"

#include <QDialog>
#include <QWidget>

class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class FileChooser;

// The splash shown while the program starts: a picture and nothing to act on.
class frmsplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmsplash(int showForMs = 5000, QWidget *parent = nullptr);

signals:
    void finished();
};

// The login screen: a user name and password checked against the user table.
class frmlogin : public QWidget
{
    Q_OBJECT
public:
    frmlogin(LoginService &login, Prompter &prompter, QWidget *parent = nullptr);

    QLabel *Label2;
    QLabel *lbluername;
    QLineEdit *txtusername;
    QLabel *lblpassword;
    QLineEdit *txtpassword;
    QPushButton *cmdlogin;
    QPushButton *cmdexit;
    QLabel *lbldatabase; // which database the login opens
    QPushButton *cmddatabase;

    // Shows the database the login opens; choosing another is offered only when fileChooser
    // is given (the program's start, not a test of the login alone).
    void showDatabase(const QString &location, FileChooser *fileChooser);

signals:
    // A user name and password matched; the session is not recorded yet.
    void loggedIn(const Session &session);
    void exitRequested();
    // The user chose another database (a file or a PostgreSQL address), checked readable.
    void databaseChosen(const QString &address);

private:
    void tryLogin();

    LoginService &m_login;
    Prompter &m_prompter;
    FileChooser *m_fileChooser = nullptr;
    QString m_location;
};

// Chooses the database to work on: a file (this computer or a shared folder) or a shared
// PostgreSQL database by its address.
class frmdatabase : public QDialog
{
    Q_OBJECT
public:
    frmdatabase(const QString &current, FileChooser &fileChooser, Prompter &prompter,
                QWidget *parent = nullptr);

    QRadioButton *optfile;
    QLineEdit *txtfile;
    QPushButton *cmdbrowse;
    QRadioButton *optserver;
    QLineEdit *txtserver;
    QPushButton *cmdok;
    QPushButton *cmdcancel;

    QString chosen() const { return m_chosen; }

private:
    void accept() override;

    Prompter &m_prompter;
    QString m_chosen;
};

// Asks for the first Admin account of an empty database.
class frmfirstadmin : public QDialog
{
    Q_OBJECT
public:
    frmfirstadmin(Database &db, Prompter &prompter, QWidget *parent = nullptr);

    QLineEdit *txtusername;
    QLineEdit *txtpassword;
    QLineEdit *txtretypepw;
    QPushButton *cmdSave;
    QPushButton *cmdexit;

    QString createdName() const { return m_created; }

private:
    void save();

    Database &m_db;
    Prompter &m_prompter;
    QString m_created;
};
