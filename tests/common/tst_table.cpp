/*
 * Exercises Table, a grid of cell texts, background colours and column widths. The tests cover
 * setting, clearing and overwriting texts, reads and writes outside the grid, resizing, and row
 * colours against cell colours. They also check equality by content, header setup and a
 * million-row fill. Most tests read back through text, rowTexts and background after a series of
 * writes.
 */
#include "common/Table.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestTable : public QObject
{
    Q_OBJECT
private slots:
    void textsRepeatAndChange()
    {
        Table t(5, 2);
        t.setText(1, 0, QStringLiteral("A"));
        t.setText(2, 0, QStringLiteral("B"));
        t.setText(3, 0, QStringLiteral("A"));
        t.setText(4, 0, QStringLiteral("A"));
        // Setting an empty QString clears the cell, so row 4 reads back as two null strings.
        t.setText(4, 0, QString()); // cleared again
        t.setText(1, 1, QStringLiteral("A"));
        t.setText(2, 1, QStringLiteral("A"));
        t.setText(2, 1, QStringLiteral("C")); // overwritten
        QCOMPARE(t.rowTexts(1), (QStringList {u"A"_s, u"A"_s}));
        QCOMPARE(t.rowTexts(2), (QStringList {u"B"_s, u"C"_s}));
        QCOMPARE(t.rowTexts(3), (QStringList {u"A"_s, QString()}));
        QCOMPARE(t.rowTexts(4), (QStringList {QString(), QString()}));
        // Reads outside the grid, by row or by column, give an empty string instead of failing.
        QCOMPARE(t.text(9, 0), QString());
        QCOMPARE(t.text(1, -1), QString());
        // A write outside the grid neither grows the table nor fails.
        t.setText(9, 0, QStringLiteral("outside")); // ignored
        QCOMPARE(t.rows(), 5);
    }

    // A column of row numbers never repeats, one of codes always does; both read back, also
    // when the same text is set in both and after a cell is set again.
    void uniqueAndRepeatingColumns()
    {
        // Column 1 cycles through the seven texts S0 to S6. Column 2 counts down from 6000 to 1.
        const int rows = 6000;
        Table t(rows + 1, 3);
        for (int r = 1; r <= rows; ++r) {
            t.setText(r, 0, QString::number(r));
            t.setText(r, 1, QStringLiteral("S%1").arg(r % 7));
            t.setText(r, 2, QString::number(rows + 1 - r));
        }
        // Row 5 takes "S3", a text column 1 also holds. Row 6 takes "7", which row 7 holds in this
        // column and row 5994 holds in column 2.
        t.setText(5, 0, QStringLiteral("S3"));
        t.setText(6, 0, QStringLiteral("7"));
        for (int r = 1; r <= rows; ++r) {
            const QString first = r == 5 ? u"S3"_s : r == 6 ? u"7"_s : QString::number(r);
            QCOMPARE(t.text(r, 0), first);
            QCOMPARE(t.text(r, 1), QStringLiteral("S%1").arg(r % 7));
            QCOMPARE(t.text(r, 2), QString::number(rows + 1 - r));
        }
        // Same content written bottom-up with the columns in reverse order, so equality must not
        // depend on write order.
        Table same(rows + 1, 3);
        for (int r = rows; r >= 1; --r) {
            same.setText(r, 2, QString::number(rows + 1 - r));
            same.setText(r, 1, QStringLiteral("S%1").arg(r % 7));
            same.setText(r, 0, r == 5 ? u"S3"_s : r == 6 ? u"7"_s : QString::number(r));
        }
        QVERIFY(t == same);
    }

    void resizeKeepsWhatFits_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("more rows") << 6 << 3;
        QTest::newRow("fewer rows") << 2 << 3;
        QTest::newRow("more columns") << 3 << 5;
        QTest::newRow("fewer columns") << 3 << 2;
        QTest::newRow("both grow") << 4 << 4;
        QTest::newRow("nothing") << 0 << 0;
    }

    void resizeKeepsWhatFits()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        Table t(3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                t.setText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        t.setBackground(1, 1, 255);
        t.setColWidth(2, 1500);
        t.resize(rows, cols);
        QCOMPARE(t.rows(), rows);
        QCOMPARE(t.cols(), cols);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const QString expected = r < 3 && c < 3 ? QStringLiteral("%1,%2").arg(r).arg(c) : QString();
                QCOMPARE(t.text(r, c), expected);
                // After any resize, only cell (1,1) may keep a colour, and only when it is still
                // inside the grid.
                QCOMPARE(t.background(r, c), (r == 1 && c == 1 ? std::optional<int>(255) : std::nullopt));
            }
        }
        // Column 2's width survives while the column exists. A new column 3 is expected at width
        // 1000.
        if (cols > 2)
            QCOMPARE(t.colWidth(2), 1500);
        if (cols > 3)
            QCOMPARE(t.colWidth(3), 1000);
    }

    void coloursByCellAndRow()
    {
        Table t(3, 3);
        QCOMPARE(t.background(1, 1), std::nullopt);
        // A row colour shows in cells that have no colour of their own; cell (1,2) overrides it
        // with its own value.
        t.setRowBackground(1, 0x00FFFF);
        t.setBackground(1, 2, 16777215);
        t.setBackground(2, 0, 0x00FFFF);
        // Setting nullopt removes the cell's colour again.
        t.setBackground(2, 0, std::nullopt);
        QCOMPARE(t.background(1, 0), std::optional<int>(0x00FFFF));
        QCOMPARE(t.background(1, 1), std::optional<int>(0x00FFFF));
        QCOMPARE(t.background(1, 2), std::optional<int>(16777215));
        QCOMPARE(t.background(2, 0), std::nullopt);
        QCOMPARE(t.background(0, 0), std::nullopt);
        // appendRow returns the new row's index. The new row starts without a colour.
        const int added = t.appendRow();
        QCOMPARE(t.background(added, 1), std::nullopt);
        // Clearing the row colour also clears the cell colour set inside that row: (1,2) goes from
        // 16777215 to nullopt.
        t.setRowBackground(1, std::nullopt);
        QCOMPARE(t.background(1, 2), std::nullopt);
    }

    // Two tables are equal by what they show, whatever order their texts were set in.
    void equalityIsByCells()
    {
        Table a(3, 2), b(3, 2);
        a.setText(1, 0, QStringLiteral("x"));
        a.setText(2, 1, QStringLiteral("y"));
        b.setText(2, 1, QStringLiteral("y"));
        b.setText(1, 0, QStringLiteral("x"));
        b.setText(1, 1, QStringLiteral("z"));
        // Writing a text and then clearing it leaves b equal to a.
        b.setText(1, 1, QString());
        QVERIFY(a == b);
        b.setBackground(2, 0, std::nullopt); // no colour either way
        QVERIFY(a == b);
        b.setBackground(2, 0, 12);
        QVERIFY(!(a == b));
        b.setBackground(2, 0, std::nullopt);
        b.setText(2, 1, QStringLiteral("Y"));
        QVERIFY(!(a == b));
        b.setText(2, 1, QStringLiteral("y"));
        // Column widths count toward equality, not only the cells.
        b.setColWidth(0, 10);
        QVERIFY(!(a == b));
    }

    void headerAndColumns()
    {
        Table t;
        // On a default table, setColumns gives a single header row and sets the widths.
        t.setColumns({QStringLiteral("Date"), QStringLiteral("Shift")}, {1000, 2500});
        QCOMPARE(t.rows(), 1);
        QCOMPARE(t.rowTexts(0), (QStringList {u"Date"_s, u"Shift"_s}));
        QCOMPARE(t.colWidth(1), 2500);
        t.appendRow();
        // Texts beyond the column count are dropped.
        t.setRowTexts(1, {QStringLiteral("01/02/2027"), QStringLiteral("S1"), QStringLiteral("dropped")});
        QCOMPARE(t.rowTexts(1), (QStringList {u"01/02/2027"_s, u"S1"_s}));
    }

    // A report over years: a million rows of twelve columns that repeat a few thousand texts
    // (what they hold is measured by bench_screens' table_1m_rows_mb).
    void millionRowsKeepTheirTexts()
    {
        Table t;
        t.setHeader(QStringList(12, QStringLiteral("Heading")));
        const int rows = 1000000;
        // The header row set above stays row 0. Data rows run from 1 to rows.
        t.resize(rows + 1, 12);
        for (int r = 1; r <= rows; ++r) {
            const QString date = QStringLiteral("%1/%2/2027").arg(r % 12 + 1).arg(r % 28 + 1);
            for (int c = 0; c < 12; ++c)
                t.setText(r, c, c == 0 ? date : QStringLiteral("Text %1").arg((r / 7 + c * 250) % 3000));
            if (r % 3 == 0)
                t.setRowBackground(r, 0xC0C0C0);
        }
        // For row 1000000: 1000000 % 12 + 1 = 5 and 1000000 % 28 + 1 = 9, giving "5/9/2027".
        QCOMPARE(t.text(rows, 0), QStringLiteral("%1/%2/2027").arg(rows % 12 + 1).arg(rows % 28 + 1));
        // 1000000 / 7 = 142857, and (142857 + 2750) % 3000 = 1607, giving "Text 1607".
        QCOMPARE(t.text(rows, 11), QStringLiteral("Text %1").arg((rows / 7 + 11 * 250) % 3000));
        // 999999 is divisible by 3, so its row is grey; 999998 leaves 2, so its row has no colour.
        QCOMPARE(t.background(999999, 4), std::optional<int>(0xC0C0C0));
        QCOMPARE(t.background(999998, 4), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestTable)
#include "tst_table.moc"
