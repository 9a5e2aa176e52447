/*
 * Tests PeriodOptions, which creates its radio buttons, date pickers and combo boxes as named
 * children of the widget it is given and seeds them from the given date. It can lay them out in a
 * grid and read the checked option and the fields into a DatePeriod. The first slot checks the
 * widget names and their starting values. The second checks the layout, a read with nothing
 * checked, and a month read whose range follows the chosen month and year.
 */
#include "shell/widgets/Inputs.h"
#include "shell/widgets/PeriodOptions.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QTest>

class TestPeriodOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }

    void controlsKeepTheirNamesAndStartingValues()
    {
        QWidget screen;
        PeriodOptions p(&screen, {"a", "b", "c", "d", "e"}, {"Jan", "Feb"}, {"2025", "2026", "2027"},
                        QDate(2026, 12, 13));
        // The five captions give radio buttons named Option1_0 to Option1_4, held in p.Option1 in
        // the same order.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(screen.findChild<QRadioButton *>(QStringLiteral("Option1_%1").arg(i)), p.Option1[i]);
        for (const char *name : {"DTPicker1", "DTPicker2", "DTPicker3"})
            QCOMPARE(screen.findChild<DatePicker *>(QLatin1String(name))->value(), QDate(2026, 12, 13));
        // The month combo starts with nothing chosen, while Combo6 and Combo2 both start on the
        // year of the given date, 2026.
        QCOMPARE(screen.findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex(), -1);
        QCOMPARE(screen.findChild<QComboBox *>(QStringLiteral("Combo6"))->currentText(),
                 QStringLiteral("2026"));
        QCOMPARE(screen.findChild<QComboBox *>(QStringLiteral("Combo2"))->currentText(),
                 QStringLiteral("2026"));
        QCOMPARE(p.Option1[1]->text(), QStringLiteral("b"));

        // A year list without today's year starts with nothing chosen.
        QWidget other;
        PeriodOptions q(&other, {"a", "b", "c", "d", "e"}, {"Jan"}, {"2000"}, QDate(2026, 12, 13));
        QCOMPARE(q.Combo2->currentIndex(), -1);
    }

    void readsTheCheckedOptionAndTheBoxes()
    {
        QWidget screen;
        auto *grid = new QGridLayout(&screen);
        PeriodOptions p(&screen, {"a", "b", "c", "d", "e"}, {"Jan", "Feb", "Mar"}, {"2024", "2026"},
                        QDate(2026, 12, 13));
        p.addTo(*grid);
        // After addTo the grid has five rows, as many as there are options.
        QCOMPARE(grid->rowCount(), 5);

        DatePeriod none;
        none.period = DatePeriod::Kind::Year;
        p.readInto(none); // nothing checked: the request keeps its own choice
        QCOMPARE(none.period, DatePeriod::Kind::Year);
        QCOMPARE(none.month, 0);

        p.select(DatePeriod::Kind::Month);
        p.Combo1->setCurrentIndex(1);
        p.Combo6->setCurrentText(QStringLiteral("2024"));
        // Combo2 takes free text, so "20x6", which is not in its list, is read back exactly as
        // typed.
        p.Combo2->setCurrentText(QStringLiteral("20x6"));
        p.DTPicker2->setValue(QDate(2026, 1, 5));
        DatePeriod period;
        p.readInto(period);
        QCOMPARE(period.period, DatePeriod::Kind::Month);
        // Index 1 reads as month 2, so months count from 1. The range takes Combo6's year 2024 and
        // gives February 1 to 29, since 2024 is a leap year. The date field keeps its starting
        // value because only DTPicker2 was changed.
        QCOMPARE(period.month, 2);
        QCOMPARE(period.monthYear, QStringLiteral("2024"));
        QCOMPARE(period.year, QStringLiteral("20x6"));
        QCOMPARE(period.date, QDate(2026, 12, 13));
        QCOMPARE(period.from, QDate(2026, 1, 5));
        QVERIFY(period.range() == (DateRange {QDate(2024, 2, 1), QDate(2024, 2, 29)}));

        p.select(DatePeriod::Kind::Complete);
        p.readInto(period);
        QCOMPARE(period.period, DatePeriod::Kind::Complete);
    }
};

QTEST_MAIN(TestPeriodOptions)
#include "tst_periodoptions.moc"
