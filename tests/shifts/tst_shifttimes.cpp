/*
 * Checks the pure time helpers used by the shift screens. They decide which masked texts are out
 * of range, when a typed mask gives a time, how a shift's minutes, total text and score follow
 * from its start and end, and how hour:minute texts are summed. Most slots are data-driven, and
 * none needs a database.
 */
#include "shifts/ShiftTimes.h"

#include <QTest>

class TestShiftTimes : public QObject
{
    Q_OBJECT
private slots:
    // A text counts as out of range as soon as either typed part is too large, even while the
    // other part is still blank. A partly typed part such as "6_" or "9_" is not judged yet.
    void outOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("empty") << "__:__" << false;
        QTest::newRow("23:59") << "23:59" << false;
        QTest::newRow("hours 24") << "24:00" << true;
        QTest::newRow("hours 25 typed, minutes not yet") << "25:__" << true;
        QTest::newRow("minutes 60") << "10:60" << true;
        QTest::newRow("minutes 6 so far") << "10:6_" << false;
        QTest::newRow("one hour digit") << "9_:__" << false;
        QTest::newRow("00:00") << "00:00" << false;
    }
    void outOfRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, cleared);
        QCOMPARE(ShiftTimes::outOfRange(text), cleared);
    }

    // Only a fully typed mask gives a time. A missing digit or an empty mask gives no value.
    void typedTime()
    {
        QCOMPARE(ShiftTimes::typedTime(QStringLiteral("07:05")), std::optional<QTime>(QTime(7, 5)));
        QVERIFY(!ShiftTimes::typedTime(QStringLiteral("07:0_")));
        QVERIFY(!ShiftTimes::typedTime(QStringLiteral("__:__")));
    }

    // An end earlier than the start wraps past midnight, and equal times give zero rather than a
    // full day. The scores here match minutes divided by 480, rounded to one decimal and written
    // without a leading zero. For example, 120 / 480 = 0.25 gives .3, and 1439 / 480 is just under
    // 3 and gives 3.0.
    void length_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("score");
        QTest::newRow("over midnight") << QTime(22, 0) << QTime(6, 0) << 480 << "08:00"
                                       << "1.0";
        QTest::newRow("equal times") << QTime(9, 0) << QTime(9, 0) << 0 << "00:00"
                                     << ".0";
        QTest::newRow("quarter hours") << QTime(9, 30) << QTime(17, 15) << 465 << "07:45"
                                       << "1.0";
        QTest::newRow("four hours") << QTime(8, 0) << QTime(12, 0) << 240 << "04:00"
                                    << ".5";
        QTest::newRow("twelve hours") << QTime(19, 0) << QTime(7, 0) << 720 << "12:00"
                                      << "1.5";
        QTest::newRow("two hours rounds up") << QTime(1, 0) << QTime(3, 0) << 120 << "02:00"
                                             << ".3";
        QTest::newRow("one minute to midnight") << QTime(0, 1) << QTime(0, 0) << 1439 << "23:59"
                                                << "3.0";
    }
    void length()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(int, minutes);
        QFETCH(QString, total);
        QFETCH(QString, score);
        const ShiftTimes::Length l = ShiftTimes::length(start, end);
        QCOMPARE(l.minutes, minutes);
        QCOMPARE(l.total, total);
        QCOMPARE(l.score, score);
    }

    // Minutes over 59 carry into hours. The hours part is not zero-padded, so 07:30 plus 00:30
    // reads 8:00.
    void sum_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("sum");
        QTest::newRow("minutes carried") << QStringList {"07:45", "08:30"} << "16:15";
        QTest::newRow("whole hours") << QStringList {"08:00", "04:00"} << "12:00";
        QTest::newRow("minutes make an hour") << QStringList {"07:30", "00:30"} << "8:00";
        QTest::newRow("several hours carried") << QStringList {"00:50", "00:50", "00:50", "00:50"} << "3:20";
    }
    void sum()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, sum);
        QCOMPARE(ShiftTimes::sumHoursMinutes(texts), sum);
    }
};

QTEST_GUILESS_MAIN(TestShiftTimes)
#include "tst_shifttimes.moc"
