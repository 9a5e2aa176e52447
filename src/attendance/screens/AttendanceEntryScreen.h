#pragma once

#include "shell/widgets/Screen.h"

#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the tracking and record entry screens share: the employee box over every employee
// (last name first, type-ahead), the comment box, Save / Add New / Exit, and the new and
// modify modes. Esc closes them at once.
class AttendanceEntryScreen : public Screen
{
    Q_OBJECT
public:
    bool isModifyMode() const { return modifiedId() > 0; }
    // The number of the row being changed; 0 in new mode.
    int modifiedId() const;
    // Another list's employee, in new mode: chosen by his number when it is listed, else by name.
    void showEmployee(int employeeId, const QString &name);

    QComboBox *cmbemptype; // the employees; each entry's data is its number (the hidden list)
    QLineEdit *txtcomments;
    QLabel *Label1; // not shown: the number of the row being changed in modify mode
    QPushButton *cmdsave;
    QPushButton *cmdadd;
    QPushButton *cmdexit;

protected:
    AttendanceEntryScreen(ScreenHost &host, const QString &caption);

    // Connects the buttons; openEmpty opens the screen again, empty, after Add New closed it.
    void wireButtons(std::function<void()> save, std::function<void(ScreenHost &)> openEmpty);
    void fillEmployees();
    // Chooses the employee by number, reading the list again when he joined it since.
    void selectEmployee(int employeeId);
    // The employee's number when the box's text is exactly one of the entries.
    QVariant chosenEmployee() const;
    // Modify mode for the row with that number (Save reads "&Modify"); 0 is new mode.
    void setModifiedId(int id);
};
