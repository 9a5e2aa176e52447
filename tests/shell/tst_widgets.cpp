/*
 * Qt Test cases for the form helpers, the schedule grid, the colour conversions and the input
 * widgets. Slots that need data fill a TestDb, attach a helper to a real Qt widget, drive it with
 * QTest key events and compare what the widget then shows. Grid, GridModel and Table share one
 * layout: table row 0 holds the horizontal header texts, so model row n shows table row n+1, while
 * columns line up one to one. Stored colours keep blue in the high byte and red in the low byte,
 * which is why the type named blue stores 0xFF0000.
 */
#include "data/FormData.h"
#include "reports/CommunicationReports.h"
#include "scheduling/Schedule.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Inputs.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>

class TestWidgets : public BothEnginesTest
{
    Q_OBJECT
private slots:
    // initTestCase runs once before the other slots, so each slot sees the test locale.
    void initTestCase() { useTestLocale(); }
    void autoCompleteSelectsTheCompletedTail();
    void autoCompleteTwoColumns();
    void listFillers();
    void fillTwoListsKeepsNamesAndIdsTogether();
    void selectMatchingListEntryIsExact();
    void digitsOnlyKey_data();
    void digitsOnlyKey();
    void gridShowsALargeSchedule();
    void gridSelectionEndsWhereTheUserStopped();
    void rowsColouredByOutputAndEmployeeType();
    void storedColoursAreBlueGreenRed();
    void maskedBoxesKeepUnderscores();
    void datePickerMayBeEmpty();
    void textBoxesDropWhatCannotBeStored();
    void textOnColouredCellsAndHeadersIsReadable();
    void columnsFitTheirContent();
};

void TestWidgets::autoCompleteSelectsTheCompletedTail()
{
    // Two of the three names share the prefix "Sm", but only "Smith" starts with "smi", so the
    // completion cannot pick "Smythe".
    TestDb db;
    for (const char *name : {"Smythe", "Smith", "Jones"})
        db->insert(QStringLiteral("tblemployee"),
                   {{QStringLiteral("emp_emplastname"), QString::fromLatin1(name)}});
    QLineEdit box;
    FormHelpers::AutoCompleteColumn(&box, *db, QStringLiteral("emp_emplastname"),
                                    QStringLiteral("tblemployee"));
    // The lookup ignores case: lower-case "smi" completes to the stored spelling "Smith", and the
    // untyped tail "th" is left selected so that further typing replaces it.
    QTest::keyClicks(&box, QStringLiteral("smi"));
    QCOMPARE(box.text(), QStringLiteral("Smith"));
    QCOMPARE(box.selectedText(), QStringLiteral("th"));
    // Backspace removes the selected tail and does not complete again.
    QTest::keyClick(&box, Qt::Key_Backspace);
    // After Backspace the box holds just the three typed letters, still in the stored case, with
    // nothing selected.
    QCOMPARE(box.text(), QStringLiteral("Smi"));
    QCOMPARE(box.selectedText(), QString());
    // A % typed by the user is a character, not a wildcard.
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("%"));
    // No row starts with a literal percent sign, so the box keeps only what was typed.
    QCOMPARE(box.text(), QStringLiteral("%"));
    // Leading blanks are ignored in the look-up.
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("  jo"));
    // The blanks are dropped from the text as well: the box shows "Jones", not "  Jones", with
    // "nes" selected.
    QCOMPARE(box.text(), QStringLiteral("Jones"));
    QCOMPARE(box.selectedText(), QStringLiteral("nes"));
}

void TestWidgets::autoCompleteTwoColumns()
{
    TestDb db;
    db->insert(QStringLiteral("tblemployee"),
               {{QStringLiteral("emp_emplastname"), QStringLiteral("O'Neil")},
                {QStringLiteral("emp_empfirstname"), QStringLiteral("Ann")}});
    QLineEdit box;
    FormHelpers::AutoCompleteTwoColumns(&box, *db, QStringLiteral("emp_emplastname"),
                                        QStringLiteral("emp_empfirstname"), QStringLiteral("tblemployee"));
    // The apostrophe is part of the typed prefix, and the two columns are joined with one space,
    // giving "O'Neil Ann" with everything after "O'" selected.
    QTest::keyClicks(&box, QStringLiteral("o'"));
    QCOMPARE(box.text(), QStringLiteral("O'Neil Ann"));
    QCOMPARE(box.selectedText(), QStringLiteral("Neil Ann"));
}

void TestWidgets::listFillers()
{
    TestDb db;
    QComboBox combo;
    combo.addItems({QStringLiteral("kept")});
    // FillListColumn empties the combo first, so the pre-added "kept" entry goes even though
    // tblcity has no rows.
    FormHelpers::FillListColumn(*db, QStringLiteral("tblcity"), &combo, QStringLiteral("ci_city"));
    QCOMPARE(combo.count(), 0); // cleared even when the table is empty
    combo.addItem(QStringLiteral("kept"));
    FormHelpers::FillTwoLists(*db, QStringLiteral("tblcity"), &combo, QStringLiteral("ci_city"),
                              QStringLiteral("ci_cityid"));
    QCOMPARE(combo.count(), 1); // an empty table leaves the lists as they were

    // Two "Admin" rows and one row with a null type: the distinct fill adds "Admin" and
    // "Scheduler" once each after the existing "first", giving 3.
    for (const char *type : {"Admin", "Scheduler", "Admin"})
        db->insert(QStringLiteral("tbluser"), {{QStringLiteral("us_Type"), QString::fromLatin1(type)}});
    db->insert(QStringLiteral("tbluser"), {{QStringLiteral("us_UN"), QStringLiteral("x")}}); // null type
    QListWidget list;
    list.addItem(QStringLiteral("first"));
    FormHelpers::FillListDistinct(*db, QStringLiteral("tbluser"), &list, QStringLiteral("us_Type"));
    QCOMPARE(list.count(), 3); // not cleared; nulls left out
    // A plain column list keeps the table's order even where an index on the column is sorted.
    for (const char *name : {"zed", "adam"})
        db->insert(QStringLiteral("tbluser"), {{QStringLiteral("us_UN"), QString::fromLatin1(name)}});
    // The combo is cleared again, and the three type-only rows have null names that are skipped,
    // so index 0 is "x" and the later rows follow in insertion order.
    FormHelpers::FillListColumn(*db, QStringLiteral("tbluser"), &combo, QStringLiteral("us_UN"));
    QCOMPARE(combo.itemText(1), QStringLiteral("zed"));
    QCOMPARE(combo.itemText(2), QStringLiteral("adam"));
    // A table name carrying a second statement is rejected with DbError instead of being run.
    QVERIFY_THROWS_EXCEPTION(DbError,
                             FormHelpers::FillListColumn(*db, QStringLiteral("tbluser; DROP TABLE tbluser"),
                                                         &combo, QStringLiteral("us_UN")));
}

void TestWidgets::fillTwoListsKeepsNamesAndIdsTogether()
{
    TestDb db;
    QList<qint64> ids;
    // ids keeps the row ids in insertion order, so ids[0] is Quebec and ids[1] is montreal.
    for (const char *city : {"Quebec", "montreal", "Laval"})
        ids << db->insert(QStringLiteral("tblcity"),
                          {{QStringLiteral("ci_city"), QString::fromLatin1(city)}});
    // A row with no city name, which the fill leaves out: three entries, not four.
    db->insert(QStringLiteral("tblcity"), {});
    QComboBox combo;
    FormHelpers::FillTwoLists(*db, QStringLiteral("tblcity"), &combo, QStringLiteral("ci_city"),
                              QStringLiteral("ci_cityid"));
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(0), QStringLiteral("Laval"));
    QCOMPARE(combo.itemText(1), QStringLiteral("montreal")); // ordered without regard to case
    combo.setCurrentIndex(1);
    // Sorting keeps each id with its name: index 1 is montreal and yields ids[1], and Quebec's id
    // ids[0] is found at index 2, after Laval and montreal.
    QCOMPARE(FormHelpers::SelectedId(&combo).toLongLong(), ids[1]);
    QCOMPARE(FormHelpers::SelectId(&combo, ids[0]), 2);
}

void TestWidgets::selectMatchingListEntryIsExact()
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("AM"), QStringLiteral("am"), QStringLiteral("PM")});
    combo.setCurrentIndex(2);
    // "am" equals entry 1 exactly, so the current index moves from 2 to 1.
    combo.setEditText(QStringLiteral("am"));
    FormHelpers::SelectMatchingListEntry(&combo);
    QCOMPARE(combo.currentIndex(), 1);
    combo.setEditText(QStringLiteral("Am"));
    FormHelpers::SelectMatchingListEntry(&combo);
    // "Am" matches no entry exactly (entry 0 is "AM"), so the index stays where the previous call
    // left it.
    QCOMPARE(combo.currentIndex(), 1);
}

void TestWidgets::digitsOnlyKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Each row pairs the characters typed with the text the box keeps: digits and the decimal
    // point pass, while letters, minus signs and commas are dropped.
    QTest::newRow("decimal") << "7.5"
                             << "7.5";
    QTest::newRow("letters swallowed") << "4a0b"
                                       << "40";
    QTest::newRow("signs swallowed") << "-3,2"
                                     << "32";
}

void TestWidgets::digitsOnlyKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QWidget form;
    auto *box = new QLineEdit(&form);
    auto *next = new QLineEdit(&form);
    FormHelpers::DigitsOnlyKey(box, next);
    // The form is shown and the box is focused so that Return can move the focus to the next
    // field.
    form.show();
    box->setFocus();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), kept);
    QTest::keyClick(box, Qt::Key_Backspace);
    // Backspace is not swallowed: it removes the last kept character, so "40" becomes "4".
    QCOMPARE(box->text(), kept.chopped(1));
    QTest::keyClick(box, Qt::Key_Return);
    // QTRY_VERIFY polls because the focus change may arrive after the key event; focus cannot move
    // while the window is inactive, so that case is accepted too.
    QTRY_VERIFY(next->hasFocus() || !form.isActiveWindow());
}

void TestWidgets::gridShowsALargeSchedule()
{
    Grid grid;
    grid.resize(900, 600);
    grid.show();
    // 500 data rows under the header row and 366 columns, each given a width of 900 in the table's
    // stored unit.
    Table table(501, 366);
    for (int c = 0; c < 366; ++c) {
        table.setText(0, c, QStringLiteral("D%1").arg(c));
        table.setColWidth(c, 900);
    }
    for (int r = 1; r <= 500; ++r) {
        for (int c = 0; c < 366; ++c)
            table.setText(r, c, QStringLiteral("S%1").arg((r * c) % 97));
        table.setBackground(r, 0, 0x00FF00);
    }
    grid.setTable(std::move(table));
    // Lets the shown grid handle its pending layout and paint events before the checks.
    QCoreApplication::processEvents();
    // rows() counts the header row too, so it is 501 for 500 data rows.
    QCOMPARE(grid.rows(), 501);
    QCOMPARE(grid.cols(), 366);
    QCOMPARE(grid.text(500, 365), QStringLiteral("S%1").arg((500 * 365) % 97));
    QCOMPARE(grid.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("D3"));
    // colWidth returns the stored width unchanged, while the view's columnWidth holds its pixel
    // conversion for this widget.
    QCOMPARE(grid.colWidth(10), 900);
    QCOMPARE(grid.columnWidth(10), Colours::twipsToPixels(900, &grid));
}

void TestWidgets::gridSelectionEndsWhereTheUserStopped()
{
    Grid grid;
    Table table(6, 5);
    // A stored width of 0 hides the column rather than drawing it zero pixels wide.
    table.setColWidth(2, 0);
    grid.setTable(table);
    grid.show();
    QVERIFY(grid.isColumnHidden(2));
    grid.setCurrent(4, 3);
    QCOMPARE(grid.row(), 4);
    QCOMPARE(grid.col(), 3);
    // Extend the selection upwards and to the left, as shift-clicking would.
    grid.selectionModel()->select(QItemSelection(grid.model()->index(1, 1), grid.model()->index(3, 3)),
                                  QItemSelectionModel::ClearAndSelect);
    // The current row stays at table row 4, where the selection began; rowSel and colSel give the
    // far corner: model row 1 plus the header row, that is table row 2, and column 1.
    QCOMPARE(grid.row(), 4);
    QCOMPARE(grid.rowSel(), 2);
    QCOMPARE(grid.colSel(), 1);
    // selectedRows lists table rows, so model rows 1 to 3 come back as 2, 3 and 4.
    QCOMPARE(grid.selectedRows(), (QList<int> {2, 3, 4}));
    // Writing to table row 0 changes the header text, not a body cell.
    grid.setText(0, 1, QStringLiteral("Mon"));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Mon"));
}

void TestWidgets::rowsColouredByOutputAndEmployeeType()
{
    TestDb db;
    // Output "V" has the stored colour 255, which is red in this byte order; "Accept" has no
    // colour, so matching it colours nothing.
    db->insert(QStringLiteral("tblcommoutput"),
               {{QStringLiteral("comm_type"), QStringLiteral("V")}, {QStringLiteral("comm_color"), 255}});
    db->insert(QStringLiteral("tblcommoutput"), {{QStringLiteral("comm_type"), QStringLiteral("Accept")}});
    // Stored 0xFF0000 puts 255 in the blue byte; the employee row below refers to this type's id.
    const int blue = int(db->insert(
        QStringLiteral("tblEmpType"),
        {{QStringLiteral("typ_emptype"), QStringLiteral("Temp")}, {QStringLiteral("typ_color"), 0xFF0000}}));
    const qint64 emp = db->insert(QStringLiteral("tblemployee"), {{QStringLiteral("emp_emptype"), blue}});
    Grid grid;
    Table table(5, 3);
    table.setText(1, 1, QStringLiteral("v")); // outputs match without regard to case
    table.setText(2, 1, QStringLiteral("Accept"));
    table.setText(3, 1, QStringLiteral("none"));
    // The trailing blank does no harm because the id is read as the cell's leading number, as the
    // leadingNumber checks below show.
    table.setText(1, 2, QString::number(emp) + QStringLiteral(" "));
    table.setText(3, 2, QString::number(emp));
    grid.setTable(table);
    // Column 1 holds the output: row 1 ("v") matches "V", and the whole row, column 2 included,
    // turns red; row 2 matches "Accept" but stays uncoloured.
    FormHelpers::ColourRowsByOutput(*db, grid, 1);
    QCOMPARE(grid.cellBackground(1, 0), std::optional<int>(255));
    QCOMPARE(grid.cellBackground(1, 2), std::optional<int>(255));
    QCOMPARE(grid.cellBackground(2, 0), std::nullopt);
    // Column 2 holds the employee id: rows 1 and 3 name the Temp employee and turn blue, which
    // replaces row 1's red; row 4 has no id and gets no background.
    FormHelpers::ColourRowsByEmployeeType(*db, grid, 2);
    QCOMPARE(grid.cellBackground(1, 1), std::optional<int>(0xFF0000));
    QCOMPARE(grid.cellBackground(3, 0), std::optional<int>(0xFF0000));
    QCOMPARE(grid.cellBackground(4, 0), std::nullopt);
    // Model row 0 is table row 1, so BackgroundRole reports the blue set by the employee type as
    // QColor(0, 0, 255).
    QCOMPARE(grid.model()->data(grid.model()->index(0, 0), Qt::BackgroundRole).value<QColor>(),
             QColor(0, 0, 255));
    // leadingNumber skips leading blanks and reads digits up to the first other character; text
    // that starts with a letter gives 0.
    QCOMPARE(FormData::leadingNumber(QStringLiteral(" 12abc")), 12.0);
    QCOMPARE(FormData::leadingNumber(QStringLiteral("x1")), 0.0);
}

void TestWidgets::storedColoursAreBlueGreenRed()
{
    // fromStored takes the low byte as red and the high byte as blue: 0xEDE2FC gives red 0xFC,
    // green 0xE2 and blue 0xED; toStored reverses this.
    QCOMPARE(Colours::fromStored(0xEDE2FC), QColor(0xFC, 0xE2, 0xED));
    QCOMPARE(Colours::fromStored(16777215), QColor(Qt::white));
    QCOMPARE(Colours::toStored(QColor(0x12, 0x34, 0x56)), 0x563412);
}

void TestWidgets::maskedBoxesKeepUnderscores()
{
    MaskedEdit phone(MaskedEdit::Kind::Phone);
    // An untouched box counts as blank even though its masked text shows the literals and
    // underscores.
    QVERIFY(phone.isBlank());
    QCOMPARE(phone.maskedText(), QStringLiteral("(___)___-____"));
    // Six digits fill the area code and the exchange; the last four places keep their underscores,
    // so the box is not complete.
    QTest::keyClicks(&phone, QStringLiteral("514555"));
    QCOMPARE(phone.maskedText(), QStringLiteral("(514)555-____"));
    QVERIFY(!phone.isComplete());
    MaskedEdit postal(MaskedEdit::Kind::PostalCode);
    // Lower-case letters come out upper-case, and the mask supplies the space between the two
    // halves.
    QTest::keyClicks(&postal, QStringLiteral("h2x1y4"));
    QCOMPARE(postal.maskedText(), QStringLiteral("H2X 1Y4"));
    MaskedEdit time(MaskedEdit::Kind::Time);
    QCOMPARE(time.maskedText(), QStringLiteral("__:__"));
    // setMaskedText accepts text in masked form, and a fully filled "07:45" makes the box
    // complete.
    time.setMaskedText(QStringLiteral("07:45"));
    QVERIFY(time.isComplete());
    QCOMPARE(time.maskedText(), QStringLiteral("07:45"));
}

void TestWidgets::datePickerMayBeEmpty()
{
    // With its second argument true, the picker starts with a date yet accepts an invalid QDate as
    // empty.
    DatePicker picker(nullptr, true);
    QVERIFY(!picker.isEmpty());
    picker.setValue(QDate());
    QVERIFY(picker.isEmpty());
    picker.setValue(QDate(2024, 2, 29));
    QCOMPARE(picker.value(), QDate(2024, 2, 29));
    // Dates show as month/day/year without leading zeros.
    QCOMPARE(picker.displayFormat(), QStringLiteral("M/d/yyyy"));
}

void TestWidgets::textBoxesDropWhatCannotBeStored()
{
    const QString smile = QStringLiteral("😀");
    const QString nul(QChar(0));
    // Worked input: after "a", NUL and "b" come a lone high surrogate, a full pair and a lone low
    // surrogate; the NUL and both lone halves go, and the pair stays.
    QCOMPARE(StorableText::cleaned(QStringLiteral("a") + nul + QStringLiteral("b") + QChar(0xD83D) + smile
                                   + QChar(0xDE00)),
             QStringLiteral("ab") + smile);
    // Typed or pasted into a line edit (paste arrives as one edit) and into a memo.
    QLineEdit line;
    // keep makes the line edit clean its text when textEdited is emitted, which is why the insert
    // below is followed by a manual emit.
    StorableText::keep(&line);
    QTest::keyClicks(&line, QStringLiteral("ab"));
    // The inserted text carries a NUL and ends with a lone high surrogate, and both must go.
    line.insert(nul + QStringLiteral("c") + smile + QChar(0xD83D));
    emit line.textEdited(line.text()); // insert() is a program's edit; the user's paste emits this
    QCOMPARE(line.text(), QStringLiteral("abc") + smile);
    QPlainTextEdit memo;
    StorableText::keep(&memo);
    // In the plain-text memo a direct insertPlainText is cleaned with no signal emitted by the
    // test: the NUL and the lone low surrogate vanish.
    memo.insertPlainText(QStringLiteral("x") + nul + QStringLiteral("y") + QChar(0xDE00));
    QCOMPARE(memo.toPlainText(), QStringLiteral("xy"));
    QTextEdit rich;
    StorableText::keep(&rich);
    // The rich-text memo drops the trailing NUL in the same way.
    rich.insertPlainText(QStringLiteral("memo") + nul);
    QCOMPARE(rich.toPlainText(), QStringLiteral("memo"));
}

void TestWidgets::textOnColouredCellsAndHeadersIsReadable()
{
    // The schedule's weekday headers (pure blue and indigo among them), the graph's legend and a
    // few stored colours of the code lists: black or white text, whichever reads better, and
    // never less than 4.5:1.
    QList<int> stored;
    for (int day = 0; day < 7; ++day)
        stored << Schedule::weekdayColour(QDate(2026, 12, 14).addDays(day));
    for (int k = 1; k <= 12; ++k)
        stored << Colours::toStored(QColor::fromRgb(CommunicationReports::graphColour(k)));
    stored << 0x000000 << 0xFFFFFF << 0x777777 << 0x808080 << 0x0000FF << 0x800080;
    // Row 0 is the header row; both rows get the same background so the header and cell
    // foregrounds can be compared on one colour.
    Table table(2, int(stored.size()));
    for (int c = 0; c < stored.size(); ++c) {
        table.setBackground(0, c, stored[c]);
        table.setBackground(1, c, stored[c]);
    }
    GridModel model;
    model.setTable(table);
    for (int c = 0; c < stored.size(); ++c) {
        const QColor background = Colours::fromStored(stored[c]);
        const auto header = model.headerData(c, Qt::Horizontal, Qt::ForegroundRole).value<QColor>();
        // Model row 0 is table row 1, the first body row.
        const auto cell = model.data(model.index(0, c), Qt::ForegroundRole).value<QColor>();
        QCOMPARE(header, cell);
        QVERIFY2(header == QColor(Qt::black) || header == QColor(Qt::white), qPrintable(background.name()));
        // On failure the message prints the text colour, the background and the ratio found.
        QVERIFY2(Colours::contrast(header, background) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(header.name(), background.name())
                                .arg(Colours::contrast(header, background))));
    }
    // The two headers that had black text: pure blue and indigo now carry white.
    QCOMPARE(Colours::textOn(QColor(0, 0, 255)), QColor(Qt::white));
    QCOMPARE(Colours::textOn(QColor(75, 0, 130)), QColor(Qt::white));
    // Yellow is light enough that black text reads better.
    QCOMPARE(Colours::textOn(QColor(255, 255, 0)), QColor(Qt::black));
    // A plain cell keeps the style's text colour.
    Table plain(2, 1);
    model.setTable(plain);
    // With no background set, ForegroundRole returns an invalid QVariant, so the view falls back
    // to the style.
    QVERIFY(!model.data(model.index(0, 0), Qt::ForegroundRole).isValid());
}

void TestWidgets::columnsFitTheirContent()
{
    // A date column given too little room shows its dates whole; a roomy column keeps its width;
    // a hidden one stays hidden.
    Grid grid;
    Table table(3, 3);
    table.setText(0, 0, QStringLiteral("Date"));
    table.setText(1, 0, QStringLiteral("12/31/2026"));
    table.setText(2, 0, QStringLiteral("Wed 1 Dec 2027"));
    table.setText(1, 1, QStringLiteral("x"));
    table.setText(1, 2, QStringLiteral("hidden text that is long"));
    // Both widths are in the stored unit; 300 is too narrow for the longest date, and 2000 is
    // ample for "x".
    table.setColWidth(0, 300);
    table.setColWidth(1, 2000);
    table.setColWidth(2, 0);
    grid.setTable(table);
    // The date column is widened past the width of its longest text.
    QVERIFY(grid.columnWidth(0) > grid.fontMetrics().horizontalAdvance(QStringLiteral("Wed 1 Dec 2027")));
    // The roomy column keeps exactly the pixel conversion of its stored width.
    QCOMPARE(grid.columnWidth(1), Colours::twipsToPixels(2000, &grid));
    QVERIFY(grid.isColumnHidden(2));
    QCOMPARE(grid.colWidth(0), 300); // the export keeps the width it was given
}

// QTEST_MAIN creates a full QApplication, which the slots need because they show and focus real
// widgets.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
