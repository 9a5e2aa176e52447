#pragma once

#include "scheduling/Roster.h"
#include "scheduling/screens/RosterCriteria.h"
#include "shell/widgets/Screen.h"

#include <array>

class DatePicker;
class EmployeeShortcutPanel;
class Grid;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class RosterWarningBlink;

// The weekly roster's criteria: the roster's filters and a date, whose Monday-to-Sunday week
// is listed.
class frmRosterTabbed : public Screen
{
    Q_OBJECT
public:
    explicit frmRosterTabbed(ScreenHost &host);

    // Shows frmRosterTabbed1; false when the criteria stopped the search.
    bool search();

    RosterCriteria criteria;
    QRadioButton *optWeek_0;
    DatePicker *DTP1;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;
};

// The weekly roster: one tab per day, each with the roster of that day and its counts.
class frmRosterTabbed1 : public Screen
{
    Q_OBJECT
public:
    explicit frmRosterTabbed1(ScreenHost &host);

    void showWeek(const QList<Roster::WeekDay> &week, const QString &teamLeaderCaption);
    Grid *selectedGrid() const;
    bool isWarningBlinking(int tab) const;
    void exportSelectedTab();

    QLabel *Label7;
    QTabWidget *SSTab1;
    std::array<Grid *, 7> grids {}; // Flex1 … Flex7
    QPushButton *cmdexport;
    QPushButton *cmdExit;
    EmployeeShortcutPanel *shortcuts;

protected:
    void activated() override;

private:
    std::array<RosterWarningBlink *, 7> m_blinks {};
};
