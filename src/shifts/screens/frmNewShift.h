#pragma once

#include "shell/widgets/Screen.h"
#include "shifts/ShiftDefinitions.h"

#include <array>

class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Creates a shift, or changes one opened from the shifts report (modify mode).
class frmNewShift : public Screen
{
    Q_OBJECT
public:
    explicit frmNewShift(ScreenHost &host);

    // Modify mode: the shift loaded by its code, the code box disabled, Save reading "&Modify".
    // False when no such shift exists.
    bool openForModify(const QString &shiftId);
    bool isModifyMode() const;

    QLineEdit *txtShiftID;
    QLineEdit *txtDesc;
    QComboBox *cmbDept;
    QComboBox *cmbKey;
    QComboBox *cmbPager;
    QComboBox *cmbempleader;
    MaskedEdit *MEStart;
    MaskedEdit *MEEnd;
    MaskedEdit *METotal;
    MaskedEdit *METimeCard;
    QLineEdit *txtscore;
    std::array<QCheckBox *, 7> chkDay {};
    QPushButton *cmdsave;
    QPushButton *cmdaddnew;
    QPushButton *cmdexit;
    QLabel *Label7;

private:
    void fillLists();
    void startOver();
    void timeChanged(MaskedEdit *box);
    void save();
    void focusField(ShiftDefinitions::Field field);
};
