/*
 * Qt Test cases for ShiftDefinitions' save, load and remove, each run on a fresh TestServices
 * database holding ShiftFixture's base rows. validForm builds a night-shift form that passes the
 * checks; each case changes parts of it and compares the SaveOutcome, the texts and icons
 * t.prompter recorded, and the tblshift row count. remove reads the prompter's preset yes or no
 * answer, and the tables that name a shift decide whether it may go.
 */
#include "ShiftFixture.h"
#include "shifts/ShiftDefinitions.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace ShiftDefinitions;
// QFETCH needs both enums registered as metatypes to carry them in data rows.
Q_DECLARE_METATYPE(ShiftDefinitions::Field)
Q_DECLARE_METATYPE(PromptIcon)

namespace {

// Each reference field carries both the text shown and the id of a fixture row, and the times are
// given in masked "hh:mm" form; 22:00 to 06:00 crosses midnight.
ShiftForm validForm(const ShiftFixture &f)
{
    ShiftForm form;
    form.shiftId = QStringLiteral("N1");
    form.description = QStringLiteral("Night");
    form.departmentId = f.department;
    form.keyText = QStringLiteral("Blue");
    form.keyId = f.key;
    form.pagerText = QStringLiteral("P1");
    form.pagerId = f.pager;
    form.teamLeaderText = QStringLiteral("Lead");
    form.teamLeaderId = f.leader;
    form.start = QStringLiteral("22:00");
    form.end = QStringLiteral("06:00");
    form.timeCard = QStringLiteral("07:30");
    // Monday to Friday, counting from Sunday first.
    form.days = {false, true, true, true, true, true, false};
    return form;
}

} // namespace

class TestShiftDefinitions : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void savesNewShiftWithComputedLength()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        // Mode::New inserts a new shift; the stored total is computed from the start and end
        // rather than typed.
        const SaveOutcome out = save(*t.db, t.prompter, validForm(f), Mode::New);
        QVERIFY(out.saved);
        QCOMPARE(t.prompter.texts(), QStringList {"Record Saved"});
        const auto r = load(*t.db, QStringLiteral("n1")); // found whatever the case
        QVERIFY(r);
        QCOMPARE(r->shiftId, QStringLiteral("N1"));
        QCOMPARE(r->start, QTime(22, 0));
        QCOMPARE(r->end, QTime(6, 0));
        // The length across midnight: 22:00 to 06:00 gives 8:00.
        QCOMPARE(r->total, QTime(8, 0));
        QCOMPARE(r->timeCard, QTime(7, 30));
        // The score saved for this eight-hour length is "1.0".
        QCOMPARE(r->score, QStringLiteral("1.0"));
        QCOMPARE(r->teamLeaderId.toLongLong(), f.leader);
        QCOMPARE(r->days, (WeekDays {false, true, true, true, true, true, false}));
    }

    // Each row breaks the form in one more place, so the first check in order must win.
    void validationOrder_data()
    {
        QTest::addColumn<int>("brokenUpTo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Field>("focus");
        QTest::addColumn<PromptIcon>("icon");
        // The checks up to the time card show no icon; the day, list and existing-code checks show
        // Information.
        const auto ok = PromptIcon::None;
        const auto info = PromptIcon::Information;
        QTest::newRow("14 code exists") << 14 << "Record already Exist" << Field::ShiftId << info;
        QTest::newRow("13b team leader not listed")
            << 13 << "Please SELECT proper Team Leader" << Field::TeamLeader << info;
        QTest::newRow("13 pager not listed") << 12 << "Please SELECT proper Pager" << Field::Pager << info;
        QTest::newRow("12 key not listed") << 11 << "Please SELECT proper key" << Field::Key << info;
        QTest::newRow("11 no day") << 10 << "Please select at least one Week day" << Field::None << info;
        QTest::newRow("10 time card") << 9 << "Please enter valied time" << Field::TimeCard << ok;
        QTest::newRow("9 equal times") << 8 << "Please enter valied time" << Field::StartTime << ok;
        QTest::newRow("8 end") << 7 << "Please select End Time" << Field::EndTime << ok;
        QTest::newRow("7 start") << 6 << "Please select Start Time" << Field::StartTime << ok;
        QTest::newRow("6 pager") << 5 << "Please select Pager" << Field::Pager << ok;
        QTest::newRow("5 team leader") << 4 << "Please, Fill Team Leader" << Field::TeamLeader << ok;
        QTest::newRow("4 key") << 3 << "Please select Key" << Field::Key << ok;
        QTest::newRow("3 description") << 2 << "Please Fill Department Details" << Field::Description << ok;
        QTest::newRow("2 department") << 1 << "Please select Department" << Field::Department << ok;
        QTest::newRow("1 identifier") << 0 << "Please fill ShiftID" << Field::ShiftId << ok;
    }
    void validationOrder()
    {
        QFETCH(int, brokenUpTo);
        QFETCH(QString, message);
        QFETCH(Field, focus);
        QFETCH(PromptIcon, icon);
        TestServices t;
        ShiftFixture f(*t.db);
        // The table starts with one shift, so after a refused save the row count must still be 1.
        f.addShift(QStringLiteral("n1")); // the same code in another case
        ShiftForm form = validForm(f);
        // Breaks applied from the last check back to the one under test.
        const std::function<void()> breaks[] = {
            [&] { form.shiftId = QStringLiteral("  "); },
            [&] { form.departmentId = QVariant(); },
            [&] { form.description = QStringLiteral(" "); },
            [&] {
                form.keyText = QString();
                form.keyId = QVariant();
            },
            [&] { form.teamLeaderText = QStringLiteral(" "); },
            [&] {
                form.pagerText = QString();
                form.pagerId = QVariant();
            },
            [&] { form.start = QStringLiteral("2_:__"); },
            [&] { form.end = QStringLiteral("__:__"); },
            [&] { form.start = QStringLiteral("06:00"); }, // equal to the end: no length
            [&] { form.timeCard = QStringLiteral("07:__"); },
            [&] { form.days = {}; },
            [&] {
                form.keyText = QStringLiteral("blue");
                form.keyId = QVariant();
            }, // other case
            [&] {
                form.pagerText = QStringLiteral("p1");
                form.pagerId = QVariant();
            },
            [&] {
                form.teamLeaderText = QStringLiteral("Nobody");
                form.teamLeaderId = QVariant();
            },
            [] {}, // the code "N1" differs from "n1" only in case
        };
        // The breaks run from index 14 down to brokenUpTo, so lower breaks override higher ones:
        // for brokenUpTo 6, break 8 sets the start to 06:00 and break 6 then replaces it with
        // "2_:__".
        for (int i = 14; i >= brokenUpTo; --i)
            breaks[i]();
        // The first failing check in the save's order supplies the single message, its focus field
        // and its icon.
        const SaveOutcome out = save(*t.db, t.prompter, form, Mode::New);
        QVERIFY(!out.saved);
        QCOMPARE(out.focus, focus);
        QCOMPARE(t.prompter.texts(), QStringList {message});
        QCOMPARE(t.prompter.shown.first().icon, icon);
        QCOMPARE(f.count(QStringLiteral("tblshift")), 1);
    }

    // The check is on the score, so a length that scores ".0" is refused like equal times.
    void lengthWithoutScoreRefused_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("saved");
        QTest::newRow("equal") << "06:00"
                               << "06:00" << false;
        QTest::newRow("ten minutes") << "09:00"
                                     << "09:10" << false;
        // 23:50 to 00:13 wraps over midnight to 23 minutes and is still refused.
        QTest::newRow("23 minutes over midnight") << "23:50"
                                                  << "00:13" << false;
        QTest::newRow("24 minutes scores .1") << "09:00"
                                              << "09:24" << true;
    }
    void lengthWithoutScoreRefused()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, saved);
        TestServices t;
        ShiftFixture f(*t.db);
        ShiftForm form = validForm(f);
        form.start = start;
        form.end = end;
        const SaveOutcome out = save(*t.db, t.prompter, form, Mode::New);
        QCOMPARE(out.saved, saved);
        if (!saved) {
            QCOMPARE(t.prompter.texts(), QStringList {"Please enter valied time"});
            // A refused length puts the focus on the start time.
            QCOMPARE(out.focus, Field::StartTime);
        }
        QCOMPARE(f.count(QStringLiteral("tblshift")), saved ? 1 : 0);
    }

    void modifyChangesTheShiftByItsCode()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("D1"));
        ShiftForm form = validForm(f);
        form.shiftId = QStringLiteral("D1");
        form.start = QStringLiteral("09:30");
        form.end = QStringLiteral("17:15");
        // In Modify mode an existing code is updated in place instead of refused, so the count
        // stays 1.
        QVERIFY(save(*t.db, t.prompter, form, Mode::Modify).saved); // no "already exists" in modify mode
        QCOMPARE(f.count(QStringLiteral("tblshift")), 1);
        const auto r = load(*t.db, QStringLiteral("D1"));
        // 09:30 to 17:15 recomputes to 7:45, and the saved score stays "1.0".
        QCOMPARE(r->total, QTime(7, 45));
        QCOMPARE(r->score, QStringLiteral("1.0"));
        QCOMPARE(r->description, QStringLiteral("Night"));
    }

    void deleteRefusedByDependantsInOrder_data()
    {
        QTest::addColumn<QStringList>("dependants");
        QTest::addColumn<QString>("message");
        const QString trained = QStringLiteral(
            "Sorry, Can't delete the ShiftID as some Trained Employee is registered for this ShiftID");
        const QString call =
            QStringLiteral("Sorry, Can't delete the ShiftID as some Call is registered for this ShiftID");
        const QString schedule =
            QStringLiteral("Sorry, Can't delete the ShiftID as some Schedule is registered for this ShiftID");
        const QString late = QStringLiteral(
            "Sorry, Can't delete the ShiftID as some Late Employee is registered for this ShiftID");
        // Each row drops the first dependant table, which shows that the checks run trained, call,
        // schedule, late, and that only the first hit is reported.
        QTest::newRow("all four") << QStringList {"tblTrained", "tblcall", "tblSchedule", "tbllateemp"}
                                  << trained;
        QTest::newRow("call, booking, late") << QStringList {"tblcall", "tblSchedule", "tbllateemp"} << call;
        QTest::newRow("booking, late") << QStringList {"tblSchedule", "tbllateemp"} << schedule;
        QTest::newRow("late only") << QStringList {"tbllateemp"} << late;
    }
    void deleteRefusedByDependantsInOrder()
    {
        QFETCH(QStringList, dependants);
        QFETCH(QString, message);
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("D1"));
        const QHash<QString, QString> column = {{"tblTrained", "tr_ShiftID"},
                                                {"tblcall", "ca_ShiftID"},
                                                {"tblSchedule", "sc_ShiftID"},
                                                {"tbllateemp", "lt_ShiftID"}};
        // The dependant rows use "d1", so matching them against "D1" ignores case.
        for (const QString &table : dependants)
            t.db->insert(table, {{column.value(table), QStringLiteral("d1")}}); // code case ignored
        t.prompter.answerYes();
        QVERIFY(!remove(*t.db, t.prompter, QStringLiteral("D1")));
        // The confirmation is asked before the dependants are checked.
        QCOMPARE(t.prompter.texts(), (QStringList {"Do you want to Delete this Record", message}));
        QCOMPARE(t.prompter.shown.last().icon, PromptIcon::Information);
        QCOMPARE(f.count(QStringLiteral("tblshift")), 1);
    }

    void deleteIgnoresCancellationsAndNeedsYes()
    {
        TestServices t;
        ShiftFixture f(*t.db);
        f.addShift(QStringLiteral("D1"));
        // A cancellation of the shift does not block the delete, and it is left in place
        // afterwards.
        t.db->insert(QStringLiteral("tblSftCancel"),
                     {{"can_shiftid", "D1"}, {"can_date", QDate(2026, 1, 5)}});
        // A "no" answer leaves the shift untouched.
        t.prompter.answerNo();
        QVERIFY(!remove(*t.db, t.prompter, QStringLiteral("D1")));
        QCOMPARE(f.count(QStringLiteral("tblshift")), 1);
        t.prompter.answerYes();
        QVERIFY(remove(*t.db, t.prompter, QStringLiteral("D1")));
        QCOMPARE(t.prompter.last(), QStringLiteral("Record Deleted"));
        QCOMPARE(f.count(QStringLiteral("tblshift")), 0);
        QCOMPARE(f.count(QStringLiteral("tblSftCancel")), 1);
        t.prompter.clear();
        QVERIFY(!remove(*t.db, t.prompter, QString())); // an empty row: nothing asked
        QVERIFY(t.prompter.shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShiftDefinitions)
#include "tst_shiftdefinitions.moc"
