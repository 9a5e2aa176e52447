#pragma once

#include "attendance/LateEntries.h"
#include "shell/widgets/Screen.h"

class DatePicker;
class Grid;
class MaskedEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

// Lists the confirmed bookings of a date and records how late the chosen one's employee came.
class frmLateEmp : public Screen
{
    Q_OBJECT
public:
    explicit frmLateEmp(ScreenHost &host);

    void search();
    void save();
    // Sets the date (also after a search locked it) and searches; with an employee and a shift,
    // the first row of that booking becomes current and the list takes the focus.
    void showBookings(const QDate &date, int employeeId = 0, const QString &shift = {});

    DatePicker *DTPicker1;
    QPushButton *cmdSearch;
    Grid *m1;
    MaskedEdit *MEStart;
    QComboBox *cmbreason; // late reasons; each entry's data is its number
    QLineEdit *txtremark;
    QPushButton *cmdSave;
    QPushButton *cmdAddNew;
    QPushButton *cmdExit;

private:
    QList<LateEntries::Booking> m_bookings; // row i + 1 of m1 is m_bookings[i]
};

// Changes the time, reason and remark of one late entry, opened from the late report.
class frmmodifylateemp : public Screen
{
    Q_OBJECT
public:
    explicit frmmodifylateemp(ScreenHost &host);

    // Loads the entry with that number; false when it is gone.
    bool openLate(int lateId);
    void modify();
    int lateId() const { return m_lateId; }

    QLineEdit *txtempid;
    QLineEdit *txtlname;
    QLineEdit *txtfname;
    DatePicker *dtpdt;
    QComboBox *cmbshiftid;
    MaskedEdit *time;
    QComboBox *cmbreason;
    QLineEdit *txtremark;
    QPushButton *cmdmodify;
    QPushButton *cmdexit;

private:
    int m_lateId = 0;
};
