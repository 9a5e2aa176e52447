// A call centre's demand and settings: storage, interval changes and the CSV form, on both
// engines.
#include "StaffingFixture.h"
#include "staffing/Demand.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The four cells match the four data rows of the CSV in csvRoundTrip, so changing one needs the
// other changed too.
WeekDemand someWeek()
{
    // Days run from 1 for Monday to 7 for Sunday. Slots count 30-minute steps from midnight, so
    // slot 18 is 09:00 and slot 47 is 23:30.
    WeekDemand week(30);
    week.set(1, 18, {100, 180}); // Monday 09:00
    week.set(1, 19, {50, 240});
    week.set(3, 0, {2.5, 300}); // Wednesday midnight
    week.set(7, 47, {1, 600}); // Sunday 23:30
    return week;
}

// The file name is always the same and the file is truncated, so a second call in one directory
// replaces the first file. A failed open aborts the whole run, not just one test.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("demand.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

} // namespace

class TestDemand : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    // Each test slot builds its own TestServices, so no stored rows carry over from one test to
    // the next.
    void storedAndReadBack()
    {
        TestServices t;
        StaffingFixture f(*t.db);
        const int centre = int(f.centre);
        // A centre without settings has the defaults and expects no calls.
        QCOMPARE(Demand::settings(*t.db, centre), CentreSettings {});
        QVERIFY(Demand::load(*t.db, centre).isEmpty());

        CentreSettings s;
        // The goal fields are percent, seconds, occupancy and shrinkage, in the same order as the
        // Goal rows in the Erlang C tests.
        s.goal = {90, 15, 80, 25};
        QVERIFY(Demand::save(*t.db, t.prompter, centre, s, someWeek()));
        QCOMPARE(Demand::settings(*t.db, centre), s);
        QCOMPARE(Demand::load(*t.db, centre), someWeek());
        // Saving again replaces, and another centre is untouched.
        Demand::store(*t.db, int(f.otherCentre), CentreSettings {}, someWeek());
        WeekDemand less(30);
        less.set(2, 20, {7, 200});
        QVERIFY(Demand::save(*t.db, t.prompter, centre, s, less));
        QCOMPARE(Demand::load(*t.db, centre), less);
        QCOMPARE(Demand::load(*t.db, int(f.otherCentre)), someWeek());
        // Save reports through the prompter. An empty list shows that valid settings with a week
        // in the stored interval raise no message.
        QVERIFY(t.prompter.shown.isEmpty());
    }

    // Each row breaks one bound: a goal of 100 % or more, zero occupancy, or 100 % shrinkage. Only
    // the start of the message is compared.
    void settingsRefused_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("occupancy");
        QTest::addColumn<int>("shrinkage");
        QTest::addColumn<QString>("message");
        QTest::newRow("goal 100 %") << 100 << 85 << 30 << "The service goal must be below 100 %";
        QTest::newRow("goal 120 %") << 120 << 85 << 30 << "The service goal must be below 100 %";
        QTest::newRow("occupancy 0") << 80 << 0 << 30 << "The maximum occupancy";
        QTest::newRow("shrinkage 100 %") << 80 << 85 << 100 << "The shrinkage";
    }
    void settingsRefused()
    {
        QFETCH(int, percent);
        QFETCH(int, occupancy);
        QFETCH(int, shrinkage);
        QFETCH(QString, message);
        TestServices t;
        StaffingFixture f(*t.db);
        // A stored week is put in first so the test can show that a refused save leaves both the
        // settings and the demand as they were.
        Demand::store(*t.db, int(f.centre), CentreSettings {}, someWeek());
        CentreSettings s;
        s.goal = {percent, 20, occupancy, shrinkage};
        // The empty 30-minute week would replace someWeek if the save went through.
        QVERIFY(!Demand::save(*t.db, t.prompter, int(f.centre), s, WeekDemand(30)));
        QVERIFY2(t.prompter.last().startsWith(message), qPrintable(t.prompter.last()));
        QCOMPARE(Demand::settings(*t.db, int(f.centre)), CentreSettings {});
        QCOMPARE(Demand::load(*t.db, int(f.centre)), someWeek());
    }

    void intervalConversion()
    {
        const WeekDemand week = someWeek();
        // Shorter: the calls shared evenly, the handle time kept.
        const WeekDemand quarter = Demand::converted(week, 15);
        QCOMPARE(quarter.slotsPerDay(), 96);
        // Monday 09:00, slot 18 of 48, becomes slots 36 and 37 of 96, each holding half of the 100
        // calls.
        QCOMPARE(quarter.at(1, 36), (WeekDemand::Cell {50, 180}));
        QCOMPARE(quarter.at(1, 37), (WeekDemand::Cell {50, 180}));
        // Wednesday's 2.5 calls at midnight split into 1.25 at slot 0 and 1.25 at slot 1.
        QCOMPARE(quarter.at(3, 1), (WeekDemand::Cell {1.25, 300}));
        // And back again, unchanged.
        QCOMPARE(Demand::converted(quarter, 30), week);
        // Longer: the calls added up, the handle time weighted by them.
        const WeekDemand hour = Demand::converted(week, 60);
        QCOMPARE(hour.slotsPerDay(), 24);
        QCOMPARE(hour.at(1, 9).calls, 150.0);
        // Slots 18 and 19 fall in hour 9, giving 100 + 50 = 150 calls. The weighted handle time is
        // (18000 + 12000) / 150 = 200 s.
        QCOMPARE(hour.at(1, 9).aht, (100.0 * 180 + 50.0 * 240) / 150);
        QCOMPARE(hour.at(7, 23), (WeekDemand::Cell {1, 600}));
        // An hour with no calls in either half becomes an empty cell.
        QCOMPARE(hour.at(2, 9), (WeekDemand::Cell {}));
    }

    void changingTheIntervalAsksAndConverts()
    {
        TestServices t;
        StaffingFixture f(*t.db);
        const int centre = int(f.centre);
        CentreSettings s;
        s.goal.percent = 90;
        Demand::store(*t.db, centre, s, someWeek());

        // A queued no makes changeInterval return false and keep the stored week.
        t.prompter.answerNo();
        QVERIFY(!Demand::changeInterval(*t.db, t.prompter, centre, 60));
        QCOMPARE(Demand::load(*t.db, centre), someWeek());

        t.prompter.answerYes();
        QVERIFY(Demand::changeInterval(*t.db, t.prompter, centre, 60));
        QVERIFY(t.prompter.last().startsWith(QStringLiteral("Change the interval from 30 to 60 minutes?")));
        QCOMPARE(Demand::settings(*t.db, centre).intervalMinutes, 60);
        QCOMPARE(Demand::settings(*t.db, centre).goal.percent, 90); // the goal stays
        QCOMPARE(Demand::load(*t.db, centre), Demand::converted(someWeek(), 60));
        // Checks that the queued yes was taken, so the change asked before it converted.
        QVERIFY(t.prompter.allAnswersUsed());

        // A week still in the old interval (a screen opened before the change) is not saved over it.
        t.prompter.clear();
        // The stored interval is now 60 minutes, but this week is still in 30-minute slots, so
        // save refuses and the converted week stays.
        QVERIFY(!Demand::save(*t.db, t.prompter, centre, s, someWeek()));
        QCOMPARE(Demand::load(*t.db, centre), Demand::converted(someWeek(), 60));
    }

    void csvRoundTrip()
    {
        TestServices t;
        StaffingFixture f(*t.db);
        const int centre = int(f.centre);
        QTemporaryDir dir;
        // The input has a byte order mark, CRLF line ends, a blank line, a lower-case weekday and
        // 50.0 for 50, and import accepts all of them. toCsv writes none of them back.
        const QByteArray csv = "\xEF\xBB\xBFweekday,start,calls,aht_seconds\r\n"
                               "Mon,09:00,100,180\r\n"
                               "mon,09:30,50.0,240\r\n"
                               "\r\n"
                               "Wed,00:00,2.5,300\r\n"
                               "Sun,23:30,1,600\r\n";
        QVERIFY(Demand::importCsv(*t.db, t.prompter, centre, writeFile(dir, csv)));
        QCOMPARE(Demand::load(*t.db, centre), someWeek());
        // Output uses LF line ends, the capitalised weekday and the shortest number form.
        QCOMPARE(Demand::toCsv(someWeek()),
                 QByteArray("weekday,start,calls,aht_seconds\n"
                            "Mon,09:00,100,180\n"
                            "Mon,09:30,50,240\n"
                            "Wed,00:00,2.5,300\n"
                            "Sun,23:30,1,600\n"));
        const QString out = dir.filePath(QStringLiteral("out.csv"));
        QVERIFY(Demand::exportCsv(*t.db, t.prompter, centre, out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // fromCsv takes the interval that start times are checked against, and the parsed cells
        // come back in its week member.
        QCOMPARE(Demand::fromCsv(file.readAll(), 30).week, someWeek());
    }

    void csvRefusalsImportNothing_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        const QByteArray header = "weekday,start,calls,aht_seconds\n";
        QTest::newRow("no header") << QByteArray("Mon,09:00,10,180\n") << "Line 1: The first line must be";
        QTest::newRow("empty file") << QByteArray() << "Line 1: The first line must be";
        QTest::newRow("weekday") << header + "Mon,09:00,10,180\nMonday,09:30,1,1\n"
                                 << "Line 3: \"Monday\" is not a weekday";
        QTest::newRow("time form") << header + "Mon,9:00,10,180\n"
                                   << "Line 2: \"9:00\" is not a time HH:MM.";
        QTest::newRow("time of day") << header + "Mon,24:00,10,180\n"
                                     << "Line 2: \"24:00\" is not a time";
        QTest::newRow("off the interval") << header + "Mon,09:10,10,180\n"
                                          << "Line 2: 09:10 does not start a 30-minute interval.";
        QTest::newRow("decimal comma") << header + "Mon,09:00,\"10,5\",180\n"
                                       << "Line 2: A line holds four values";
        QTest::newRow("not a number") << header + "Mon,09:00,ten,180\n"
                                      << "Line 2: \"ten\" is not a number of calls";
        QTest::newRow("negative calls") << header + "Mon,09:00,-1,180\n"
                                        << "Line 2: \"-1\" is not a number of calls";
        QTest::newRow("handle time") << header + "Mon,09:00,10,\n"
                                     << "Line 2: \"\" is not a handle time";
        QTest::newRow("twice") << header + "Mon,09:00,10,180\nTue,09:00,1,1\nmon,09:00,3,100\n"
                               << "Line 4: mon 09:00 is given twice.";
        QTest::newRow("not UTF-8") << header + "Mon,09:00,10,180\nTue,09:00,1,1\xff\n"
                                   << "Line 3: The line is not UTF-8 text.";
    }
    void csvRefusalsImportNothing()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        TestServices t;
        StaffingFixture f(*t.db);
        const int centre = int(f.centre);
        CentreSettings s;
        // A shrinkage other than the default lets the final check show that a failed import also
        // leaves the settings as stored.
        s.goal.shrinkage = 20;
        Demand::store(*t.db, centre, s, someWeek());
        QTemporaryDir dir;
        // Refusal can come on the last line, after good ones, and none of those earlier lines may
        // be stored.
        QVERIFY(!Demand::importCsv(*t.db, t.prompter, centre, writeFile(dir, csv)));
        QVERIFY2(t.prompter.last().startsWith(message), qPrintable(t.prompter.last()));
        QVERIFY(t.prompter.last().endsWith(QStringLiteral("Nothing was imported.")));
        QCOMPARE(Demand::load(*t.db, centre), someWeek());
        QCOMPARE(Demand::settings(*t.db, centre), s);
    }

    void copyDay()
    {
        WeekDemand week = someWeek();
        // Copies Monday onto Tuesday, Saturday and Monday itself. Listing the source day among the
        // targets leaves it as it was.
        week.copyDay(1, {2, 6, 1});
        QCOMPARE(week.at(2, 18), (WeekDemand::Cell {100, 180}));
        QCOMPARE(week.at(6, 19), (WeekDemand::Cell {50, 240}));
        // Wednesday was not a target, so its 09:00 stays empty.
        QCOMPARE(week.at(3, 18), (WeekDemand::Cell {}));
        QCOMPARE(week.at(3, 0), (WeekDemand::Cell {2.5, 300})); // untouched days keep theirs
    }
};

QTEST_GUILESS_MAIN(TestDemand)
#include "tst_demand.moc"
