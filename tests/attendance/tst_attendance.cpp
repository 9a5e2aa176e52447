/*
 * Tests the save, modify, list, delete and total rules of the attendance entry code through
 * TestServices, whose database holds the rows and whose prompter records each message shown. Every
 * test that touches the database builds its own TestServices and AttendanceFixture, so nothing
 * carries over between tests. The fixture supplies employees, bookings and lookup ids, and its
 * count helper gives how many rows a table holds. Data-driven tests pair a _data method, which
 * adds named columns and rows, with a test method that fetches the same names in the same order.
 * Each call is judged by the exact prompter texts, the field to focus and the resulting row count.
 */
#include "AttendanceFixture.h"
#include "attendance/EmployeeRecords.h"
#include "attendance/LateEntries.h"
#include "attendance/TrackingEntries.h"
#include "support/TestSupport.h"

#include <QTest>

// The entry rules of tracking entries, employee records and late entries.
class TestAttendance : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so every comparison of formatted dates and times below is
    // made under the locale useTestLocale sets.
    void initTestCase() { useTestLocale(); }

    void trackingSaveRefusals_data();
    void trackingSaveRefusals();
    void trackingNeedsABookingOfAnyStatus();
    void trackingModifyChangesItsOwnRowAndTestsDuplicates();

    void recordSaveRefusals_data();
    void recordSaveRefusals();
    void recordModifyChangesOnlyTheChosenRecord();

    void lateListsConfirmedBookingsEarliestFirst();
    void lateHourRuleAgainstTheShiftLength_data();
    void lateHourRuleAgainstTheShiftLength();
    void lateIsRefusedWithoutABookingAndTwiceForOne();
    void lateModifyChangesItsRowAndKeepsTheRules();
    void lateDeleteAsksAndTellsOnlyWhatWent();
    void lateTotals_data();
    void lateTotals();

private:
    // The date every test books and saves on. Other dates are reached with addDays from it, so the
    // expected formatted date texts below follow from this value.
    const QDate day {2026, 12, 14};
};

// ---- tracking ----

void TestAttendance::trackingSaveRefusals_data()
{
    // Each column is fetched by name in trackingSaveRefusals, so names and types must match its
    // QFETCH lines. focus is stored as int so the Field enum can be compared through int.
    QTest::addColumn<QString>("employeeText");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    using F = TrackingEntries::Field;
    // Each row breaks one rule while the others are met, so the single expected message names that
    // rule. The employee text here is two blanks, so text of only blanks counts as no employee.
    QTest::newRow("no employee") << "  " << false << "Sick"
                                 << "02:00"
                                 << "Please fill Employee Name" << int(F::Employee);
    QTest::newRow("no description") << "Smith Ann" << true << ""
                                    << "02:00"
                                    << "Please fill Absent Description " << int(F::Description);
    // A mask with blanks left counts as untyped and gets its own message. The next two rows are
    // fully typed but refused as invalid: 00:45 is under an hour and 01:75 has more than 59
    // minutes.
    QTest::newRow("hour untyped") << "Smith Ann" << true << "Sick"
                                  << "0_:__"
                                  << "Please fill Hour " << int(F::Hours);
    QTest::newRow("under an hour") << "Smith Ann" << true << "Sick"
                                   << "00:45"
                                   << "Please fill Valid Hour " << int(F::Hours);
    QTest::newRow("minutes past 59") << "Smith Ann" << true << "Sick"
                                     << "01:75"
                                     << "Please fill Valid Hour " << int(F::Hours);
    // listed is false, so no employee id goes with the lower-case text. The refusal shows that
    // text without an id is not accepted as an employee.
    QTest::newRow("name in another case") << "smith ann" << false << "Sick"
                                          << "02:00"
                                          << "Sorry, Selected item not available" << int(F::Employee);
    // 01:00 is saved while 00:45 above is refused, so one whole hour is the smallest valid value.
    QTest::newRow("saved") << "Smith Ann" << true << "Sick"
                           << "01:00"
                           << "Record Saved" << int(F::None);
}

void TestAttendance::trackingSaveRefusals()
{
    QFETCH(QString, employeeText);
    QFETCH(bool, listed);
    QFETCH(QString, description);
    QFETCH(QString, hours);
    QFETCH(QString, message);
    QFETCH(int, focus);
    TestServices t;
    AttendanceFixture f(*t.db);
    // A booking on the day is made in every row, since a save without one is refused (see
    // trackingNeedsABookingOfAnyStatus). Without it, each row would stop at the shift check
    // instead of its own rule.
    f.book(f.ann, "DAY", day);
    TrackingEntries::Form form;
    form.employeeText = employeeText;
    form.employeeId = listed ? QVariant(f.ann) : QVariant();
    form.date = day;
    form.description = description;
    // The code follows the description. An empty description also leaves the code null, so that
    // row fails on the description alone.
    form.code = description.isEmpty() ? QVariant() : QVariant(QStringLiteral("SK"));
    form.hours = hours;
    const TrackingEntries::Outcome out = TrackingEntries::save(*t.db, t.prompter, form);
    // Exactly one message is expected, so a save that warned and then also said Record Saved would
    // fail here.
    QCOMPARE(t.prompter.texts(), QStringList {message});
    QCOMPARE(int(out.focus), focus);
    // The table holds a row only when save reports saved, so every refusal must write nothing.
    QCOMPARE(f.count(QStringLiteral("tblEmpAbsense")), out.saved ? 1 : 0);
    if (out.saved) {
        // load's result is checked before use. The text 01:00 comes back as a QTime of one hour,
        // and the empty comments stay empty.
        const auto entry = TrackingEntries::load(*t.db, out.entryId);
        QVERIFY(entry);
        QCOMPARE(entry->hours, QTime(1, 0));
        QCOMPARE(entry->code, QStringLiteral("SK"));
        QVERIFY(entry->comments.isEmpty());
    }
}

void TestAttendance::trackingNeedsABookingOfAnyStatus()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    // Form fields in order: id of the entry to modify (0 for a new one), employee text, employee
    // id, date, description, code, hours text and comments.
    TrackingEntries::Form form {0,
                                QStringLiteral("Smith Ann"),
                                f.ann,
                                day,
                                QStringLiteral("Sick"),
                                QStringLiteral("SK"),
                                QStringLiteral("02:00"),
                                QString()};
    // No booking exists yet, so the save is refused with a message that names the employee in
    // upper case and the date.
    QVERIFY(!TrackingEntries::save(*t.db, t.prompter, form).saved);
    QCOMPARE(t.prompter.last(),
             QStringLiteral("Employee :: SMITH ANN have no shift on DATE :: 12/14/2026. "
                            "Sorry, Can't proceed ahead. "));
    // A declined or released booking still counts.
    f.book(f.ann, "DAY", day, 0);
    QVERIFY(TrackingEntries::save(*t.db, t.prompter, form).saved);
    // One entry per employee and date.
    t.prompter.clear();
    QVERIFY(!TrackingEntries::save(*t.db, t.prompter, form).saved);
    // The prompter was cleared first, so this list holds only the duplicate message. The count of
    // 1 shows the refused save wrote nothing.
    QCOMPARE(t.prompter.texts(), QStringList {"Sorry, Record allready Exists!!!"});
    QCOMPARE(f.count(QStringLiteral("tblEmpAbsense")), 1);
}

void TestAttendance::trackingModifyChangesItsOwnRowAndTestsDuplicates()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.book(f.ann, "DAY", day);
    f.book(f.ann, "DAY", day.addDays(1));
    // addTracking writes the entries directly and returns their ids, so the modify below can
    // target second by id.
    const int first = f.addTracking(f.ann, day, "SK", QTime(2, 0));
    const int second = f.addTracking(f.ann, day.addDays(1), "SK", QTime(3, 0));
    // The same date as before is no duplicate of itself.
    TrackingEntries::Form form {second,
                                QStringLiteral("Smith Ann"),
                                f.ann,
                                day.addDays(1),
                                QStringLiteral("Absent"),
                                QStringLiteral("AB"),
                                QStringLiteral("04:30"),
                                QStringLiteral("late call")};
    // A non-zero id updates that row. second's hours become 4:30 while first keeps 2:00, so the
    // update is keyed by entry id and not by employee.
    QVERIFY(TrackingEntries::save(*t.db, t.prompter, form).saved);
    QCOMPARE(TrackingEntries::load(*t.db, second)->hours, QTime(4, 30));
    QCOMPARE(TrackingEntries::load(*t.db, first)->hours, QTime(2, 0));
    // Moving it onto the other entry's date is refused, and nothing changes.
    t.prompter.clear();
    form.date = day;
    // Now the date matches first, which is not the row being saved, so the duplicate check
    // refuses. second still having the later date shows nothing was written.
    QVERIFY(!TrackingEntries::save(*t.db, t.prompter, form).saved);
    QCOMPARE(t.prompter.texts(), QStringList {"Sorry, Record allready Exists!!!"});
    QCOMPARE(TrackingEntries::load(*t.db, second)->date, day.addDays(1));
}

// ---- records ----

void TestAttendance::recordSaveRefusals_data()
{
    QTest::addColumn<QString>("employeeText");
    QTest::addColumn<bool>("listed");
    // reason and type decide whether the lookup id is filled or left null, the same way listed
    // does for the employee id.
    QTest::addColumn<bool>("reason");
    QTest::addColumn<bool>("type");
    QTest::addColumn<QString>("message");
    // An empty employee text gets a general message, not one naming the employee field.
    QTest::newRow("no employee") << "" << false << true << true << "Please fill details";
    QTest::newRow("no reason") << "Smith Ann" << true << false << true << "Please fill Reason ";
    QTest::newRow("no type") << "Smith Ann" << true << true << false << "Please fill Employee's Record Type ";
    // Upper-case text without an id is refused as not available, like the tracking case.
    QTest::newRow("another case") << "SMITH ANN" << false << true << true
                                  << "Sorry, Selected item not available";
    QTest::newRow("saved") << "Smith Ann" << true << true << true << "Record Saved";
}

void TestAttendance::recordSaveRefusals()
{
    QFETCH(QString, employeeText);
    QFETCH(bool, listed);
    QFETCH(bool, reason);
    QFETCH(bool, type);
    QFETCH(QString, message);
    TestServices t;
    AttendanceFixture f(*t.db);
    // The action date may lie before the event; nothing compares them.
    EmployeeRecords::Form form {0,
                                employeeText,
                                listed ? QVariant(f.ann) : QVariant(),
                                day,
                                reason ? QVariant(f.warning) : QVariant(),
                                type ? QVariant(f.verbal) : QVariant(),
                                day.addDays(-3),
                                QString()};
    // Only one save runs before the check, so texts() holds just its message.
    const bool saved = EmployeeRecords::save(*t.db, t.prompter, form).saved;
    QCOMPARE(t.prompter.texts(), QStringList {message});
    QCOMPARE(f.count(QStringLiteral("tblEmpDisc")), saved ? 1 : 0);
    if (saved) {
        // A second record of the same employee, date and reason is stored as well.
        QVERIFY(EmployeeRecords::save(*t.db, t.prompter, form).saved);
        QCOMPARE(f.count(QStringLiteral("tblEmpDisc")), 2);
    }
}

void TestAttendance::recordModifyChangesOnlyTheChosenRecord()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    // The two records share employee, date, reason and type and differ only in comments, so only
    // their ids tell them apart.
    const int first = f.addRecord(f.ann, day, f.warning, f.verbal, "first");
    const int second = f.addRecord(f.ann, day, f.warning, f.verbal, "second");
    EmployeeRecords::Form form {second, QStringLiteral("Smith Ann"), f.ann, day, f.praise, f.written,
                                day,    QStringLiteral("changed")};
    // Saving with id second changes that record's reason, type and comments only. The count
    // staying at 2 shows a modify never inserts.
    QVERIFY(EmployeeRecords::save(*t.db, t.prompter, form).saved);
    QCOMPARE(EmployeeRecords::load(*t.db, second)->comments, QStringLiteral("changed"));
    QCOMPARE(EmployeeRecords::load(*t.db, second)->reasonId, f.praise);
    QCOMPARE(EmployeeRecords::load(*t.db, first)->comments, QStringLiteral("first"));
    QCOMPARE(EmployeeRecords::load(*t.db, first)->reasonId, f.warning);
    QCOMPARE(f.count(QStringLiteral("tblEmpDisc")), 2);
}

// ---- late ----

void TestAttendance::lateListsConfirmedBookingsEarliestFirst()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    // Four bookings are made: Ann EVE and Bob DAY on the day, Ann's DAY on the day with status 0,
    // and Ann's DAY the next day. Only the first two are expected in the list.
    f.book(f.ann, "EVE", day);
    f.book(f.bob, "DAY", day);
    f.book(f.ann, "DAY", day, 0); // declined: never listed
    f.book(f.ann, "DAY", day.addDays(1));
    const LateEntries::DayBookings list = LateEntries::bookingsOn(*t.db, day);
    // rows() counts the heading row, so 3 means two bookings.
    QCOMPARE(list.table.rows(), 3);
    QCOMPARE(list.table.rowTexts(0),
             (QStringList {"Sr.No.", "EmpID", "Employee Name", "ShiftID", "Date", "Start Time", "End Time",
                           "Total Hours"}));
    // Bob's DAY booking is listed before Ann's EVE booking, though it was booked later. Serial
    // numbers start at 1, and Total Hours is end minus start: 17:00 - 09:00 = 08:00.
    QCOMPARE(list.table.rowTexts(1),
             (QStringList {"1", QString::number(f.bob), "Brown Bob", "DAY", "12/14/2026", "09:00", "17:00",
                           "08:00"}));
    QCOMPARE(list.table.text(2, 3), QStringLiteral("EVE"));
    // bookings leaves out the heading, so bookings[i] matches table row i + 1. Index 1 is Ann's
    // EVE booking.
    QCOMPARE(list.bookings.size(), 2);
    QCOMPARE(list.bookings[1].employeeId, f.ann);
    QCOMPARE(list.table.colWidth(2), 3000);
    // A date with no bookings gives an empty list and no refusal.
    QVERIFY(LateEntries::bookingsOn(*t.db, day.addDays(5)).bookings.isEmpty());
}

void TestAttendance::lateHourRuleAgainstTheShiftLength_data()
{
    QTest::addColumn<QString>("lateBy");
    QTest::addColumn<QString>("message");
    // The DAY shift runs from 09:00 to 17:00, eight hours. A late time equal to that is accepted
    // and one a minute longer is refused, so the bound is inclusive.
    QTest::newRow("as long as the shift") << "08:00"
                                          << " Record Saved ";
    QTest::newRow("a minute longer") << "08:01"
                                     << "Sorry, Late time should be less than the total Hours of the Shift";
    // 08:__ still has blanks in the mask, so it is caught as untyped and never compared with the
    // shift.
    QTest::newRow("untyped") << "08:__"
                             << "Please fill LATE Time";
}

void TestAttendance::lateHourRuleAgainstTheShiftLength()
{
    QFETCH(QString, lateBy);
    QFETCH(QString, message);
    TestServices t;
    AttendanceFixture f(*t.db);
    f.book(f.ann, "DAY", day);
    // bookings.value(0) takes the first listed booking, or a default-constructed one if none is
    // listed. The remaining fields are the late time text, the reason id and an empty text.
    LateEntries::Form form {LateEntries::bookingsOn(*t.db, day).bookings.value(0), lateBy, f.traffic,
                            QString()};
    const bool saved = LateEntries::save(*t.db, t.prompter, form).saved;
    QCOMPARE(t.prompter.texts(), QStringList {message});
    QCOMPARE(f.count(QStringLiteral("tbllateemp")), saved ? 1 : 0);
}

void TestAttendance::lateIsRefusedWithoutABookingAndTwiceForOne()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    f.book(f.ann, "DAY", day);
    f.book(f.ann, "EVE", day);
    // Ann has DAY and EVE bookings on the day. bookings[0] is DAY, as the duplicate message below
    // confirms.
    const QList<LateEntries::Booking> bookings = LateEntries::bookingsOn(*t.db, day).bookings;
    // The heading or a row past the list names no booking.
    LateEntries::Form form {std::nullopt, QStringLiteral("00:10"), f.traffic, QString()};
    // With no booking chosen, the save stops and moves focus to the booking list.
    QCOMPARE(int(LateEntries::save(*t.db, t.prompter, form).focus), int(LateEntries::Field::Booking));
    QCOMPARE(t.prompter.last(), QStringLiteral("Please Select Employee"));
    form.booking = bookings[0];
    form.reasonId = QVariant();
    QVERIFY(!LateEntries::save(*t.db, t.prompter, form).saved);
    QCOMPARE(t.prompter.last(), QStringLiteral("Please fill LATE REASON"));
    form.reasonId = f.traffic;
    // The first save with both booking and reason succeeds. Repeating it unchanged is refused, so
    // a booking takes one late entry at most.
    QVERIFY(LateEntries::save(*t.db, t.prompter, form).saved);
    QVERIFY(!LateEntries::save(*t.db, t.prompter, form).saved);
    QCOMPARE(t.prompter.last(), QStringLiteral("SMITH ANN  is already late for Shift DAY"));
    // Late on another shift of the same day is another entry.
    form.booking = bookings[1];
    // bookings[1] is the EVE booking. Two rows show the duplicate check tells shifts apart, not
    // only employee and date.
    QVERIFY(LateEntries::save(*t.db, t.prompter, form).saved);
    QCOMPARE(f.count(QStringLiteral("tbllateemp")), 2);
}

void TestAttendance::lateModifyChangesItsRowAndKeepsTheRules()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    // Both of Ann's entries are on the same day and differ by shift, so second is the EVE one.
    const int first = f.addLate(f.ann, day, "DAY", QTime(0, 10), f.traffic, "first");
    const int second = f.addLate(f.ann, day, "EVE", QTime(0, 20), f.traffic, "second");
    const auto entry = LateEntries::load(*t.db, second);
    QVERIFY(entry);
    // load also returns the employee's last name, not only the entry's own fields.
    QCOMPARE(entry->lastName, QStringLiteral("Smith"));
    // Change fields in order: late id, employee id as text, employee text, date, shift, late time
    // text, reason id and remark.
    LateEntries::Change change {second, QString::number(f.ann),   QStringLiteral("Smith Ann"),
                                day,    QStringLiteral("EVE"),    QStringLiteral("01:15"),
                                f.bus,  QStringLiteral("changed")};
    // modify answers Record Modified and changes only the entry with the given id. second's time
    // becomes 1:15 while first keeps 0:10 and its remark.
    QVERIFY(LateEntries::modify(*t.db, t.prompter, change).modified);
    QCOMPARE(t.prompter.texts(), QStringList {"Record Modified"});
    QCOMPARE(LateEntries::load(*t.db, second)->lateBy, QTime(1, 15));
    QCOMPARE(LateEntries::load(*t.db, first)->lateBy, QTime(0, 10));
    QCOMPARE(LateEntries::load(*t.db, first)->remark, QStringLiteral("first"));
    // Longer than the four-hour shift, or onto the other entry's booking: refused.
    t.prompter.clear();
    change.time = QStringLiteral("04:01");
    QVERIFY(!LateEntries::modify(*t.db, t.prompter, change).modified);
    // With a valid time again, moving to DAY finds first already on that booking, so the same
    // duplicate message as save appears.
    change.time = QStringLiteral("00:30");
    change.shift = QStringLiteral("DAY");
    QVERIFY(!LateEntries::modify(*t.db, t.prompter, change).modified);
    QCOMPARE(t.prompter.texts(),
             (QStringList {"Sorry, Late time should be less than the total Hours of the Shift",
                           "SMITH ANN  is already late for Shift DAY"}));
    t.prompter.clear();
    // A null reason is refused with a message worded differently from save's.
    change.reasonId = QVariant();
    QVERIFY(!LateEntries::modify(*t.db, t.prompter, change).modified);
    QCOMPARE(t.prompter.texts(), QStringList {"Please select Reason"});
}

void TestAttendance::lateDeleteAsksAndTellsOnlyWhatWent()
{
    TestServices t;
    AttendanceFixture f(*t.db);
    const int one = f.addLate(f.ann, day, "DAY", QTime(0, 10), f.traffic);
    const int two = f.addLate(f.bob, day, "DAY", QTime(0, 10), f.traffic);
    // No entry chosen (the empty or the total row): nothing asked, nothing told.
    QCOMPARE(LateEntries::remove(*t.db, t.prompter, {}), 0);
    QVERIFY(t.prompter.shown.isEmpty());
    // answerNo makes the next question answered No, so the question is shown but nothing goes and
    // 0 is returned.
    t.prompter.answerNo();
    QCOMPARE(LateEntries::remove(*t.db, t.prompter, {one}), 0);
    QCOMPARE(t.prompter.texts(), QStringList {"Do you want to Delete this Record"});
    t.prompter.clear();
    t.prompter.answerYes();
    // One question covers the whole list. Two ids give one question, one Record Deleted and a
    // return of 2 rows removed.
    QCOMPARE(LateEntries::remove(*t.db, t.prompter, {one, two}), 2);
    QCOMPARE(t.prompter.texts(), (QStringList {"Do you want to Delete this Record", "Record Deleted"}));
    t.prompter.clear();
    // Gone meanwhile: nothing went, so nothing is said to have gone.
    t.prompter.answerYes();
    // The return value counts rows actually removed. Because it is 0 here, Record Deleted is not
    // shown even though Yes was answered.
    QCOMPARE(LateEntries::remove(*t.db, t.prompter, {one}), 0);
    QCOMPARE(t.prompter.texts(), QStringList {"Do you want to Delete this Record"});
}

void TestAttendance::lateTotals_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("total");
    // Minutes are summed and carried into hours: 45 + 90 + 50 = 185 minutes = 3:05. The hour is
    // not padded, minutes keep two digits, and the empty text adds nothing.
    QTest::newRow("minutes carried, two digits") << QStringList {"00:45", "01:30", "00:50", ""} << "3:05";
    // 30 + 30 = 60 minutes carries to exactly 1:00.
    QTest::newRow("whole hours") << QStringList {"00:30", "00:30"} << "1:00";
    // 615 + 150 = 765 minutes = 12:45, so hours above nine print in two digits.
    QTest::newRow("two-digit minutes") << QStringList {"10:15", "02:30"} << "12:45";
}

void TestAttendance::lateTotals()
{
    QFETCH(QStringList, times);
    QFETCH(QString, total);
    // totalTime works on texts alone, so this test builds no services.
    QCOMPARE(LateEntries::totalTime(times), total);
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application object. The moc include supplies the
// meta-object code for the class declared in this .cpp.
QTEST_GUILESS_MAIN(TestAttendance)
#include "tst_attendance.moc"
