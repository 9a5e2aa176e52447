#pragma once

#include <QString>

// Who is logged in, as the main window hands it to every screen.
struct Session
{
    QString username; // as typed at login, not as stored
    QString usertype; // "Admin" or "Scheduler"
    int userID = 0;
    int sessionid = 0;

    bool isAdmin() const { return usertype == QLatin1String("Admin"); }
};
