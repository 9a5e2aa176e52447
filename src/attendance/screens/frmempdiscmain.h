#pragma once

#include "attendance/screens/AttendanceEntryScreen.h"

class DatePicker;

// Adds a record to an employee's file, or changes the one chosen in the records report.
class frmempdiscmain : public AttendanceEntryScreen
{
    Q_OBJECT
public:
    explicit frmempdiscmain(ScreenHost &host);

    void save();
    // Modify mode for the record with that number, its fields loaded; false when it is gone.
    bool openRecord(int recordId);

    DatePicker *DTPdate;
    QComboBox *cmbreason; // record codes; each entry's data is its number
    QComboBox *cmbdisciplinetype; // record types; each entry's data is its number
    DatePicker *DTPactiondate;
    QLabel *Label7;

private:
    void fillLists();
};
