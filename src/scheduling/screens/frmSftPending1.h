#pragma once

#include "kits/CriteriaForm.h"
#include "scheduling/PendingShifts.h"
#include "shell/widgets/Screen.h"

#include <optional>

class DatePicker;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// The pending shifts' criteria: a date with its week (Sunday to Saturday) or its month, and
// the team leaders, departments, shift code and description of the shifts to list.
class frmSftPending1 : public Screen
{
    Q_OBJECT
public:
    explicit frmSftPending1(ScreenHost &host);

    PendingShifts::Filter filter() const;
    // Fills frmSftPending2; false when the criteria stopped the search.
    bool search();
    // Another screen's shortcut: the date, a search with the option as it stands, then closed.
    void searchDateAndClose(QDate date);
    // The toolbar's this week / next week: "Weekly" from date; the screen stays open.
    void searchWeek(QDate date);

    DatePicker *dtp1;
    QRadioButton *optWeek;
    QRadioButton *OptMonth;
    // Of the criteria rows, those other code reaches directly; the rest are found by name.
    QCheckBox *chkShiftId;
    QComboBox *cmbShiftId;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    // Made after the date and its options, so the keyboard follows the screen from the top.
    std::optional<CriteriaForm> m_form;
};
