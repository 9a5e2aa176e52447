#pragma once

#include "shell/widgets/Screen.h"

#include <optional>

class DatePicker;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimeEdit;

// Records a team leader's decision on a switch or swap of two employees' shifts, or changes a
// stored one (modify mode, opened from the switch report).
class frmswitch : public Screen
{
    Q_OBJECT
public:
    explicit frmswitch(ScreenHost &host);

    // The schedule's employee as the requesting one; his shifts fill on the next refill.
    void setRequestingEmployee(const QString &name);
    // Modify mode for a stored switch: false when it is no longer stored.
    bool enterModifyMode(qint64 switchId);
    std::optional<qint64> modifyId() const { return m_modifyId; }

    void save();
    // Refills one side's shift list (0 requesting, 1 accepting) from the bookings held.
    void refillShifts(int side);

    QComboBox *cmbemptype1;
    DatePicker *DTPdate1;
    QListWidget *lstShiftID1;
    QComboBox *cmbemptype2;
    DatePicker *dtpdate2;
    QListWidget *lstShiftID2;
    QComboBox *cmbempleader;
    QComboBox *cmboutput;
    DatePicker *DTdate;
    QTimeEdit *dttime;
    QLabel *Label1;
    QPushButton *cmdsave;
    QPushButton *cmdadd;
    QPushButton *cmdexit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void resetToNew();
    std::optional<int> chosenEmployee(QComboBox *names) const;

    std::optional<qint64> m_modifyId;
    // Set while a save runs, so its own changes do not refill the shift lists under it.
    bool m_refreshLock = false;
};
