#pragma once

#include "fill/FillProblem.h"
#include "fill/FillSolver.h"
#include "shell/widgets/Screen.h"
#include "shell/widgets/ShownRows.h"

#include <QList>

class QCheckBox;

class Grid;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

// Fill the open slots of a period in one step: the proposal (who takes each slot, two
// alternates and why), the slots left open with their reasons, and the scheduler's approval:
// a call list through the communication log, or booking the ticked rows directly.
class frmfill : public Screen
{
    Q_OBJECT
public:
    explicit frmfill(ScreenHost &host);

    void propose();
    // Opens the communication log on the first ticked row, then each next one.
    void startCallList();
    void nextCall();
    void bookTicked();
    // The names behind the counts of the current unfilled row.
    void showNames();
    // Ticks or clears the current proposal row.
    void toggleTick();

    QList<int> tickedSlots() const;
    const Fill::Problem &problem() const { return m_problem; }
    const Fill::Proposal &proposal() const { return m_proposal; }

    QDateEdit *dtpFrom;
    QDateEdit *dtpTo;
    QComboBox *cmbCentre;
    QComboBox *cmbDepartment;
    QComboBox *cmbShift;
    QCheckBox *chkShortfall; // cover the centre's staffing shortfall first
    QPushButton *cmdPropose;
    QLabel *lblHeadline;
    Grid *M; // the proposal; column 0 ticks the row
    Grid *M2; // the unfilled slots
    QComboBox *cmbCommType;
    QComboBox *cmbOutput;
    QPushButton *cmdCallList;
    QPushButton *cmdNextCall;
    QPushButton *cmdBook;
    QPushButton *cmdNames;
    QPushButton *cmdexport;
    QPushButton *cmdExportUnfilled;
    QPushButton *cmdExit;
    QLabel *lblCall;

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillLists();
    void openCall();
    bool slotTakenNow(int slot);

    Fill::Problem m_problem;
    Fill::Proposal m_proposal;
    Fill::SolveOptions m_options;
    QList<int> m_rowSlots; // proposal grid row − 1 → slot
    QList<int> m_unfilledSlots;
    QList<int> m_calls; // the call list's slots
    int m_call = -1;
    ShownRows m_callShown; // the call whose slot was last seen open
};
