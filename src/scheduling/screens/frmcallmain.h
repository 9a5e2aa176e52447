#pragma once

#include "scheduling/BookingRequest.h"
#include "shell/widgets/Screen.h"

#include <QDate>
#include <array>
#include <memory>
#include <optional>

class BookingQuestions;
class BookingQuestionBoxes;
class DatePicker;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;

// Values other screens hand to the communication log before the scheduler finishes it.
struct CallPrefill
{
    QString employee; // as listed: last name, a blank, first name
    QString shift;
    QDate from;
    QDate to;
    QString communication;
    QString output;
};

// The communication log: the scheduler records a call with an employee and its output; Save
// books, releases or notes the shift for every date of the series.
class frmcallmain : public Screen
{
    Q_OBJECT
public:
    explicit frmcallmain(ScreenHost &host);
    ~frmcallmain() override;

    // Command names other screens register to be filled from the log's shortcuts; a shortcut
    // whose screen is not there does nothing. Arguments are QVariantMaps with the keys named
    // (the pending shifts take a bare date).
    static const QString commSearchCommand; // employeeId, from, to
    static const QString rosterMonthCommand; // employeeId, month, year
    static const QString availabilityCommand; // shift, date
    static const QString pendingCommand; // a QDate
    static const QString performanceCommand; // name, employeeId
    // Registered by the schedule screen: fills the log from its selection (argument: the letter).
    static const QString scheduleQuickCommand;

    // The toolbar's V / F / LOA / B / S without a schedule open: today, "Incomming Call", the letter.
    void quickCommunication(const QString &letter);
    void prefill(const CallPrefill &values);
    // A booking begun on the schedule or the availability list: the communication type and
    // output when given, the dates, the employee chosen by id as a click does; a listed shift
    // is chosen (trained check) and the focus goes to the communication type, otherwise the
    // shift box is emptied and takes the focus.
    void fillBooking(int employeeId, const QString &shift, const QDate &from, const QDate &to,
                     const QString &communication = {}, const QString &output = {});
    // A shift and its dates copied from a grid; the employee typed stays and is chosen again.
    void fillShift(const QString &shift, const QDate &from, const QDate &to);
    // The employee shortcut panel: the employee chosen by id (the name where the id is not
    // listed), and the shift when one is given.
    void fillForEmployee(int employeeId, const QString &name, const QString &shift = {});
    // Opens the stored communication for change: Save becomes "&Modify" and updates that row.
    // The From Date is the communication's date, the To Date the date given (a selection of
    // several rows ends there) or the same date; the communication date keeps its value.
    bool enterModifyMode(qint64 callId, const QDate &to = {});

    // The four list checks: does the typed text name an entry of its list?
    bool cmbChk(); // shows "Sorry, Selected item not available" when not
    bool cmbChkShiftid() const;
    bool cmbChkComm() const;
    bool cmbChkType() const;

    // New: Save adds communications; Modify: Save changes the stored one (modifyCallId).
    enum class Mode { New, Modify };
    Mode mode() const { return m_modifyCallId ? Mode::Modify : Mode::New; }
    std::optional<qint64> modifyCallId() const { return m_modifyCallId; }

    // Who answers the booking questions: the booking windows unless set (tests answer them
    // by type); nullptr restores the windows. The log does not own it.
    void setBookingQuestions(BookingQuestions *questions);

    BookingRequest request() const;
    void save();
    void check();

    QComboBox *cmbemptype;
    QComboBox *cmbempcode;
    DatePicker *DTPDate;
    QTimeEdit *DTPTime;
    QComboBox *cmbcomm;
    QComboBox *cmbCommID;
    QComboBox *cmbtype;
    QComboBox *cmbTypeID;
    QComboBox *cmbTypeCat;
    QComboBox *cmbshiftid;
    QLineEdit *txtmemo;
    QLineEdit *txtTelHome;
    QLineEdit *txtTelCell;
    QLineEdit *txtEmpType;
    QLineEdit *txtPosition;
    QLineEdit *txthours;
    QLineEdit *txtCons;
    QLabel *lblpresent;
    QLabel *lblTrained;
    DatePicker *dtpfrom;
    QRadioButton *Opttodate;
    DatePicker *dtpto;
    QRadioButton *Optenddate;
    QLineEdit *txtretimes;
    QRadioButton *Optdailyr;
    QRadioButton *optweekly;
    QRadioButton *optmothly;
    QGroupBox *FraDaily;
    QRadioButton *optevery;
    QLineEdit *txtdailydays;
    QRadioButton *Optselected;
    std::array<QCheckBox *, 14> chkDay {};
    QGroupBox *Fraweek;
    QLineEdit *txtweek;
    QGroupBox *FraMonthly;
    QRadioButton *Optday;
    QLineEdit *txtmonthday;
    QLineEdit *txtmonth;
    QRadioButton *optsel;
    QComboBox *CmbDay;
    QComboBox *cmbDay1;
    QLineEdit *txtmonth1;
    QPushButton *cmdChk;
    QPushButton *cmdsave;
    QPushButton *cmdadd;
    QPushButton *cmdexit;
    QGroupBox *Frame1;
    std::array<QPushButton *, 7> cmdShortcut {};
    QLabel *Label17;
    QLabel *Label1;
    QTimer *Timer1;
    QTimer *Timer2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void installKeyPreview();
    QWidget *buildRecurrence();
    void connectControls();
    void setDefaults();
    void load();
    void fillEmployees();
    void fillCommunicationTypes();
    void fillOutputs();
    void fillShifts();
    void selectEmployee();
    // Chooses the listed employee with this id, so a namesake is never taken instead; the
    // name's first entry when the id is not listed.
    void chooseEmployee(int employeeId, const QString &name);
    void chooseShift();
    // A communication type handed over by another screen: the list entry of that name chosen
    // without regard to case; a name the list lacks is said at once and left typed.
    void takeCommunicationType(const QString &handed);
    void showPattern();
    void resetToNew();
    void prepareLists();
    void focusField(BookingField field);
    static bool shortcutKey(int key);
    bool controlKey(QWidget *widget, QKeyEvent *key);
    void runShortcut(int index);
    std::optional<int> listedId(const QComboBox *visible, const QComboBox *ids) const;

    BookingQuestions &bookingQuestions();

    QObject *m_keyPreview = nullptr;
    std::optional<qint64> m_modifyCallId;
    BookingQuestions *m_questions = nullptr;
    std::unique_ptr<BookingQuestionBoxes> m_boxes;
};
