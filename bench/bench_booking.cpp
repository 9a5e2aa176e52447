// Books a 365-date daily series of an accepting output for one employee, every check passing,
// on a database of 500 employees, 80 shifts and a year of bookings; and the check run of it.
#include "data/Database.h"
#include "scheduling/BookingEngine.h"
#include "common/Platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class SilentPrompter final : public Prompter
{
public:
    void message(const QString &, PromptIcon) override { ++shown; }
    bool confirm(const QString &) override { return ++shown, true; }
    int choose(const QString &, const QStringList &, PromptIcon) override { return ++shown, 0; }
    int shown = 0;
};

const QDate yearStart(2027, 1, 1);

void fill(Database &db, int &employee, int &output, int &commType)
{
    Transaction tx(db);
    const QVariant pt =
        db.scalar(QStringLiteral("SELECT typ_emptypecode FROM tblEmpType WHERE typ_emptype = 'PT'"));
    for (int e = 0; e < 500; ++e) {
        Fields f = {{QStringLiteral("emp_emplastname"), QStringLiteral("Last%1").arg(e)},
                    {QStringLiteral("emp_empfirstname"), QStringLiteral("First%1").arg(e)},
                    {QStringLiteral("emp_emptype"), pt},
                    {QStringLiteral("emp_Active"), 1},
                    {QStringLiteral("emp_ConsecutiveDays"), 7},
                    {QStringLiteral("emp_MaxHourPerWeek"), 100},
                    {QStringLiteral("emp_av_2dtstatus"), 0},
                    {QStringLiteral("emp_av_fullavail"), 1}};
        for (const char *day : {"sun", "mon", "tue", "wed", "thr", "fri", "sat"})
            f.append({QStringLiteral("emp_av_") + QString::fromLatin1(day), 1});
        const int id = int(db.insert(QStringLiteral("tblemployee"), f));
        if (e == 0)
            employee = id;
    }
    for (int s = 0; s < 80; ++s) {
        const QTime start(6 + s % 12, 0);
        Fields f = {{QStringLiteral("sft_shiftid"), QStringLiteral("S%1").arg(s)},
                    {QStringLiteral("sft_starttime"), start},
                    {QStringLiteral("sft_endtime"), start.addSecs(8 * 3600)},
                    {QStringLiteral("sft_totalhours"), QTime(8, 0)}};
        for (const char *day : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
            f.append({QStringLiteral("sft_") + QString::fromLatin1(day), 1});
        db.insert(QStringLiteral("tblshift"), f);
    }
    db.insert(QStringLiteral("tblTrained"),
              {{QStringLiteral("tr_EmpID"), employee}, {QStringLiteral("tr_ShiftID"), QStringLiteral("S0")}});
    // A year of bookings: every shift but S0 filled every day by the other employees.
    int next = 1;
    for (int day = 0; day < 365; ++day) {
        for (int s = 1; s < 80; ++s) {
            db.insert(QStringLiteral("tblSchedule"),
                      {{QStringLiteral("sc_Dt"), yearStart.addDays(day)},
                       {QStringLiteral("sc_EmpID"), employee + 1 + next % 499},
                       {QStringLiteral("sc_ShiftID"), QStringLiteral("S%1").arg(s)},
                       {QStringLiteral("sc_status"), 1},
                       {QStringLiteral("sc_overtime"), 0}});
            ++next;
        }
    }
    output = int(db.insert(QStringLiteral("tblcommoutput"),
                           {{QStringLiteral("comm_type"), QStringLiteral("Accept")},
                            {QStringLiteral("comm_category"), QStringLiteral("Acceptance")}}));
    commType = int(db.insert(QStringLiteral("tblcommunication"),
                             {{QStringLiteral("com_commtype"), QStringLiteral("Outgoing call")}}));
    tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<Database> db = Database::openSqlite(dir.filePath(QStringLiteral("bench.db")));
    int employee = 0, output = 0, commType = 0;
    fill(*db, employee, output, commType);

    BookingRequest r;
    r.employeeText = QStringLiteral("Last0 First0");
    r.employeeId = employee;
    r.shiftId = QStringLiteral("S0");
    r.shiftListed = true;
    r.commTypeText = QStringLiteral("Outgoing call");
    r.commTypeId = commType;
    r.outputText = QStringLiteral("Accept");
    r.outputId = output;
    r.outputCategory = QStringLiteral("Acceptance");
    r.commDate = yearStart;
    r.commTime = QTime(9, 0);
    r.recurrence.from = yearStart;
    r.recurrence.to = yearStart.addDays(364);

    SilentPrompter prompter;
    BookingEngine engine(*db, prompter);
    QElapsedTimer timer;

    timer.start();
    const BookingOutcome checked = engine.check(r);
    const double checkMs = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    const BookingOutcome saved = engine.save(r);
    const double saveMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("save_series_365: %.1f ms\n", saveMs);
    std::printf("check_series_365: %.1f ms\n", checkMs);
    if (saved.written != 365 || checked.written != 365 || prompter.shown != 1) {
        std::fprintf(stderr, "unexpected result: saved %d, checked %d, boxes %d\n", saved.written,
                     checked.written, prompter.shown);
        return 1;
    }
    return 0;
}
