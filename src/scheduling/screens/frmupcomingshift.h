#pragma once

#include "kits/CriteriaForm.h"
#include "scheduling/PendingShifts.h"
#include "shell/widgets/Screen.h"

#include <optional>

class DatePicker;
class QPushButton;

// The upcoming pending shifts' criteria: a date (its Monday-to-Sunday week) and the
// departments and team leaders of the shifts.
class frmupcomingshift : public Screen
{
    Q_OBJECT
public:
    explicit frmupcomingshift(ScreenHost &host);

    PendingShifts::Filter filter() const;
    void search();

    DatePicker *dtp1;
    QPushButton *cmdsearch;
    QPushButton *cmdexit;

private:
    // Made after the date, so the keyboard follows the screen from the top.
    std::optional<CriteriaForm> m_form;
};
