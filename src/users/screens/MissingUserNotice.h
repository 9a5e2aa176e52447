#pragma once

class Database;
class Prompter;
class QString;

// The account screens say "Access Denied" when they become active while the logged-in user
// no longer exists (deleted from another session); once, not at every activation, and again
// only after the user was back in between.
class MissingUserNotice
{
public:
    void check(Database &db, Prompter &prompter, const QString &userName);

private:
    bool m_told = false;
};
