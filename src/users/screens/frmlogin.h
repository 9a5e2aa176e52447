#pragma once

#include "users/LoginService.h"

#include <QDialog>
#include <QWidget>

class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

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

signals:
    // A user name and password matched; the session is not recorded yet.
    void loggedIn(const Session &session);
    void exitRequested();

private:
    void tryLogin();

    LoginService &m_login;
    Prompter &m_prompter;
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
