#pragma once

#include <QString>

// Where the centre's database lives: a SQLite file, or a shared PostgreSQL database written
// as postgresql://user@host:port/dbname. A password never travels in the address: libpq reads
// it from PGPASSFILE or ~/.pgpass, so it is neither typed on a command line nor kept in the
// user's settings.
struct DatabaseAddress
{
    enum class Kind { File, Postgres };

    Kind kind = Kind::File;
    QString path; // a file
    QString host; // PostgreSQL: a host name, an address, or a socket folder
    int port = 5432;
    QString name;
    QString user;

    // A text as the user writes it; error is set (and the address unusable) when it cannot be
    // read, names no database, or carries a password.
    static DatabaseAddress parse(const QString &text, QString *error = nullptr);
    static bool looksLikePostgres(const QString &text);
    // Whether a text written as an address carries a password (user:password@host, or a
    // password=… parameter). Such a text is refused before anything else and never shown.
    static bool carriesPassword(const QString &text);
    static QString passwordRefusal();
    static DatabaseAddress file(const QString &path);

    bool isPostgres() const { return kind == Kind::Postgres; }
    // The address as it is written back (settings, the login screen), never with a password.
    QString toString() const;
};
