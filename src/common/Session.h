#pragma once

#include <QString>

// Who is logged in, as the main window hands it to every screen.
struct Session
{
    QString username; // as typed at login, not as stored
    QString usertype; // "Admin" or "Scheduler"
    int userID = 0;
    int sessionid = 0;

    // Letter case ignored, as the user table's own comparison (and the count of Admins that
    // keeps the last one) reads the type.
    bool isAdmin() const
    {
        return usertype.trimmed().compare(QLatin1String("Admin"), Qt::CaseInsensitive) == 0;
    }
};
