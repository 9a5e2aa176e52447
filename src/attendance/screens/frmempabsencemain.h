#pragma once

#include "attendance/screens/AttendanceEntryScreen.h"

class DatePicker;
class MaskedEdit;

// Adds a tracking entry for a booked day of an employee, or changes one from the tracking
// report.
class frmempabsencemain : public AttendanceEntryScreen
{
    Q_OBJECT
public:
    explicit frmempabsencemain(ScreenHost &host);

    void save();
    // Modify mode for the entry with that number, its fields loaded; false when it is gone.
    bool openEntry(int entryId);

    DatePicker *DTPdate;
    QComboBox *cmbabsentdescription; // descriptions; each entry's data is its tracking code
    MaskedEdit *txthour;
    QLabel *Label7;
};
