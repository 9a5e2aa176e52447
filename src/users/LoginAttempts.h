#pragma once

#include <QString>
#include <optional>

class Clock;
class Database;

// Slows down guessing at the login. Failed attempts are counted per typed name, in the database,
// so every workstation sees the same count: the first three are free, then each next attempt
// waits 2 s, 4 s, 8 s … at most 60 s after the one before. The account itself is never locked,
// and the right password clears the count.
//
// The typed name is kept only as a keyed digest (people type passwords into the name box): the
// key is made at random once per database, stored in it, and shared by every workstation.
class LoginAttempts
{
public:
    LoginAttempts(Database &db, const Clock &clock)
        : m_db(db)
        , m_clock(clock)
    {
    }

    struct Admission
    {
        // Seconds still to wait, rounded up; 0 when the attempt may go on.
        int waitSeconds = 0;
        // The keyed digest of the name, for succeeded().
        QString nameDigest;
    };
    // In one write transaction: when the name's waiting time has not passed, tells how long is
    // left and changes nothing. Otherwise counts this attempt as failed before the password is
    // checked (so attempts made at once on several workstations all count) and lets it go on.
    Admission admit(const QString &typedName);
    // The attempt failed: a row for the user log, with the user the name matched, if any.
    void failed(std::optional<int> userId);
    // The attempt succeeded: the name starts counting again from nothing.
    void succeeded(const QString &nameDigest);

    // The waiting time after this many failures in a row, in seconds.
    static int waitSeconds(int failures);
    // The name as the login matches it: outer blanks trimmed, every letter's case folded.
    static QString foldedName(const QString &typedName);
    // The digest of the folded name under the key, as hexadecimal text.
    static QString digest(const QByteArray &key, const QString &typedName);
    // The database's key, made on first use; call it inside a write transaction.
    static QByteArray key(Database &db);

private:
    Database &m_db;
    const Clock &m_clock;
};
