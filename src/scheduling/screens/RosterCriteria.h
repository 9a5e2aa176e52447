#pragma once

#include "kits/CriteriaForm.h"
#include "scheduling/Roster.h"

#include <QString>
#include <array>

class Database;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

// The filters and the "Order By" options both roster criteria screens offer, made as the
// screen's own children under the names the tests and the keyboard order know: the filters
// are the rows of a criteria form.
class RosterCriteria
{
public:
    explicit RosterCriteria(QWidget *screen);

    // The controls the roster screens and their tests reach directly; every other one is found
    // by its name through the form.
    QCheckBox *chkdept;
    QListWidget *lstdept;
    QCheckBox *chkteamld;
    QListWidget *lstteamld;
    QLineEdit *txtempID2;
    QCheckBox *chkshiftid;
    QComboBox *cmbshiftid;
    // "Order By": Employee ID, First Name, Last Name, ShiftID, Department.
    std::array<QRadioButton *, 5> orderBy {};

    // Fills the lists from the database.
    void load(Database &db);
    // The criteria form and the order frame, laid out from firstRow on.
    void addTo(QGridLayout &grid, int firstRow) const;
    Roster::Filter filter() const;
    // "Team Leader :: " and the name for one selected team leader, "Multiple Team Leader"
    // for several, nothing otherwise.
    QString teamLeaderCaption() const;
    // Ticks "&Employee ID" with id in both boxes.
    void setEmployee(int id);

private:
    QWidget *m_screen;
    CriteriaForm m_form;
};
