#pragma once

#include "shell/widgets/Screen.h"
#include "staffing/Demand.h"

class DemandModel;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;

// A call centre's expected calls and handle times, weekday by interval, with its service
// goal, maximum occupancy and shrinkage; copies a day to others and reads and writes CSV.
class frmdemand : public Screen
{
    Q_OBJECT
public:
    explicit frmdemand(ScreenHost &host);

    int centreId() const;
    CentreSettings settingsShown() const;
    bool hasChanges() const { return m_changed; }

    // The screen's actions, as its buttons run them.
    bool save();
    void copyDay();
    bool importCsv();
    bool exportCsv();

    QComboBox *cmbcentre;
    QComboBox *cmbinterval;
    QSpinBox *txtgoalpercent;
    QSpinBox *txtgoalseconds;
    QSpinBox *txtmaxoccupancy;
    QSpinBox *txtshrinkage;
    QTableView *grdDemand;
    QLabel *lblstaffing;
    QComboBox *cmbcopyfrom;
    QListWidget *lstcopyto;
    QPushButton *cmdcopy;
    QPushButton *cmdimport;
    QPushButton *cmdexportcsv;
    QPushButton *cmdsave;
    QPushButton *cmdexit;

private:
    void loadCentres();
    void loadCentre();
    void centreChosen();
    void intervalChosen();
    void showStaffing();
    void showSettings(const CentreSettings &settings);
    // Whether unsaved changes may be dropped (asks when there are some).
    bool mayDropChanges();
    void setChanged(bool changed);

    DemandModel *m_model;
    int m_shownCentre = 0;
    bool m_changed = false;
    bool m_loading = false;
};
