/*
 * Builds a criteria screen's controls from a list of Row descriptions, then lays them out, fills
 * them from the database and reads them back by name. The constructor makes each row's tick (a box
 * or a caption) and its one or two inputs, keeps the ticks by row index in m_ticks, and registers
 * every named widget in m_controls. Every later lookup goes through control(), so a widget is
 * reachable only under a name given in its row. The two addTo overloads place those same widgets,
 * load fills the lists once a Database is at hand, and the getters turn each widget's state into
 * text, ids, dates or times.
 */
#include "kits/CriteriaForm.h"

#include "data/FormData.h"
#include "kits/IdLists.h"
#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// Creates one input of the given kind as a child of the screen, named so that control() can find
// it. List and TypedList differ only in the last argument given to ShiftScreenKit::combo, and
// Choices comes from IdLists::create as a list of entries that carry ids.
QWidget *makeInput(QWidget *screen, CriteriaForm::Input kind, const char *name)
{
    switch (kind) {
    case CriteriaForm::Input::Text:
        return named(new QLineEdit(screen), QString::fromLatin1(name));
    case CriteriaForm::Input::Date:
        return named(new DatePicker(screen), QString::fromLatin1(name));
    case CriteriaForm::Input::List:
        return ShiftScreenKit::combo(screen, name, false);
    case CriteriaForm::Input::TypedList:
        return ShiftScreenKit::combo(screen, name, true);
    case CriteriaForm::Input::OpenList: {
        auto *list = named(new QComboBox(screen), QString::fromLatin1(name));
        list->setEditable(true);
        return list;
    }
    case CriteriaForm::Input::Choices:
        return IdLists::create(screen, name);
    case CriteriaForm::Input::Time: {
        auto *box = named(new QTimeEdit(screen), QString::fromLatin1(name));
        box->setDisplayFormat(u"HH:mm"_s);
        return box;
    }
    }
    // Reached only for a value outside the enum; the constructor would then register a null
    // control under that name.
    return nullptr;
}

} // namespace

CriteriaForm::Row CriteriaForm::employeeId(const char *check, const char *from, const char *to)
{
    // Fields after the caption fill in declaration order (input, name, to). With no table and
    // Fill::None, load leaves both boxes alone, and copiesFirst keeps its default of true, so
    // leaving the first box copies its text into the second.
    return {check, QCoreApplication::translate("CriteriaForm", "&Employee ID"), Input::Text, from, to};
}

CriteriaForm::Row CriteriaForm::firstName(const char *check, const char *input, const QString &table)
{
    // A text row with a table and a column: load wires type-ahead on the box from that column
    // instead of filling a list.
    return {check,       QCoreApplication::translate("CriteriaForm", "&First Name"),
            Input::Text, input,
            nullptr,     Fill::None,
            table,       u"emp_empfirstname"_s};
}

CriteriaForm::Row CriteriaForm::lastName(const char *check, const char *input, const QString &table)
{
    return {check,       QCoreApplication::translate("CriteriaForm", "&Last Name"),
            Input::Text, input,
            nullptr,     Fill::None,
            table,       u"emp_emplastname"_s};
}

CriteriaForm::Row CriteriaForm::codeList(const char *check, const QString &caption, const char *input,
                                         const QString &table, const QString &names, const QString &ids)
{
    // Fill::NamesAndIds makes load fill the list through FillTwoLists with names as the shown
    // column and ids as the id column, then leave no entry chosen.
    return {check, caption, Input::List, input, nullptr, Fill::NamesAndIds, table, names, ids};
}

CriteriaForm::Row CriteriaForm::fixedList(const char *check, const QString &caption, const char *input,
                                          const QStringList &items, int chosen, bool ticked)
{
    // The items go into the combo in the constructor. Fill::None makes load skip the row, so the
    // chosen entry set there survives loading.
    return {check, caption, Input::List, input, nullptr, Fill::None, {}, {}, {}, items, chosen, ticked};
}

CriteriaForm::Row CriteriaForm::activeStatus(const char *check, const char *input)
{
    // chosen 0 selects "Active", the first item, and the row starts ticked.
    return fixedList(check, QCoreApplication::translate("CriteriaForm", "Stat&us"), input,
                     {u"Active"_s, u"Non-Active"_s}, 0, true);
}

CriteriaForm::Row CriteriaForm::dateRange(const char *check, const QString &caption, const char *from,
                                          const char *to)
{
    return {check, caption, Input::Date, from, to};
}

CriteriaForm::Row CriteriaForm::timeRange(const char *check, const QString &caption, const char *from,
                                          const char *to)
{
    return {check, caption, Input::Time, from, to};
}

CriteriaForm::Row CriteriaForm::choices(const char *check, const QString &caption, const char *list,
                                        const QString &table, const QString &names, const QString &ids,
                                        const char *selectAll, const char *clearAll, const QStringList &buttons,
                                        Tick tick)
{
    // The aggregate stops at idColumn because tick, selectAll, clearAll and buttons come after
    // items, chosen and the flags in Row's declaration order, so they are set one by one.
    Row row {check, caption, Input::Choices, list, nullptr, Fill::NamesAndIds, table, names, ids};
    row.tick = tick;
    row.selectAll = selectAll;
    row.clearAll = clearAll;
    row.buttons = buttons;
    return row;
}

// Works row by row: first the tick, then the inputs, then the label buddy, then the Choices
// buttons. The buddy and button steps look up widgets that earlier steps of the same row
// registered.
CriteriaForm::CriteriaForm(QWidget *screen, const QList<Row> &rows)
    : m_screen(screen)
    , m_rows(rows)
{
    for (const Row &row : m_rows) {
        QWidget *tick = nullptr;
        // A Box row gets a tick box that starts as row.ticked. A Label row gets a plain caption,
        // and its check name may be null.
        if (row.tick == Tick::Box) {
            QCheckBox *box = ShiftScreenKit::checkBox(screen, row.check, row.caption);
            box->setChecked(row.ticked);
            tick = box;
        } else {
            tick = new QLabel(row.caption, screen);
            if (row.check)
                tick->setObjectName(QString::fromLatin1(row.check));
        }
        // Appended for every row, so m_ticks[i] always belongs to m_rows[i]; both addTo overloads
        // index by that.
        m_ticks.append(tick);
        if (row.check)
            m_controls.insert(QString::fromLatin1(row.check), tick);
        // The first input, then the range's second one; a null second name is skipped, so single
        // rows make only one input.
        for (const char *name : {row.name, row.to}) {
            if (!name)
                continue;
            QWidget *input = makeInput(screen, row.input, name);
            m_controls.insert(QString::fromLatin1(name), input);
            // Fixed items apply only to combo inputs. A chosen value of -1 leaves no entry
            // selected.
            if (auto *list = qobject_cast<QComboBox *>(input); list && !row.items.isEmpty()) {
                list->addItems(row.items);
                list->setCurrentIndex(row.chosen);
            }
        }
        // Only Label rows get here. The caption's mnemonic then moves focus to the row's input.
        if (auto *label = qobject_cast<QLabel *>(tick))
            label->setBuddy(control(row.name));
        // Each Choices list gets its two buttons, registered under their own names so that addTo
        // can place them. IdLists wires the buttons to the list.
        if (row.input == Input::Choices) {
            auto *list = input<QListWidget>(row.name);
            auto *all = ShiftScreenKit::button(screen, row.selectAll, row.buttons.value(0));
            auto *none = ShiftScreenKit::button(screen, row.clearAll, row.buttons.value(1));
            m_controls.insert(QString::fromLatin1(row.selectAll), all);
            m_controls.insert(QString::fromLatin1(row.clearAll), none);
            IdLists::connectSelectButtons(list, all, none);
        }
        // Leaving the first box of a text range copies it into the second: one value by default.
        if (row.to && row.input == Input::Text && row.copiesFirst) {
            auto *from = input<QLineEdit>(row.name);
            auto *to = input<QLineEdit>(row.to);
            QObject::connect(from, &QLineEdit::editingFinished, to,
                             [from, to] { to->setText(from->text()); });
        }
    }
}

int CriteriaForm::addTo(QGridLayout &grid, int firstRow, const CriteriaLayout &layout) const
{
    int line = firstRow;
    int slot = 0; // criteria already on this line
    int lists = 0; // multi-select lists already on this band of three lines
    // Closes a band holding one or two lists by moving three lines down. An empty band moves
    // nothing.
    const auto endLists = [&] {
        if (lists > 0)
            line += 3;
        lists = 0;
    };
    // Closes a partly filled shared line. It does nothing when slot is 0, which is always the case
    // with perLine 1.
    const auto endLine = [&] {
        if (slot > 0)
            ++line;
        slot = 0;
    };
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        if (row.input == Input::Choices) {
            // The tick, the list under it and its buttons under the list, two lists a band.
            endLine();
            const int column = 2 * lists;
            grid.addWidget(m_ticks[i], line, column);
            grid.addWidget(control(row.name), line + 1, column, 1, 2);
            QHBoxLayout *buttons = nullptr;
            if (layout.buttonsRight) {
                buttons = ScreenParts::ButtonRow({static_cast<QPushButton *>(control(row.selectAll)),
                                                  static_cast<QPushButton *>(control(row.clearAll))});
            } else {
                buttons = new QHBoxLayout;
                buttons->addWidget(control(row.selectAll));
                buttons->addWidget(control(row.clearAll));
            }
            grid.addLayout(buttons, line + 2, column, 1, 2);
            // A second list closes the band. A lone list stays open until the next non-list row or
            // the end of the rows.
            if (++lists == 2)
                endLists();
            continue;
        }
        // Any open band of lists closes before a plain row is placed under it.
        endLists();
        if (layout.perLine > 1) {
            Q_ASSERT_X(!row.to, "CriteriaForm", "a range stands alone on its line");
            grid.addWidget(m_ticks[i], line, 2 * slot);
            grid.addWidget(control(row.name), line, 2 * slot + 1);
            if (++slot == layout.perLine)
                endLine();
            continue;
        }
        // One criterion a line. With rangeTo, a range puts "To" in column 2 between its boxes, and
        // a single input spans columns 1-3. Without it, the columns are used one by one.
        grid.addWidget(m_ticks[i], line, 0);
        if (row.to && layout.rangeTo) {
            grid.addWidget(control(row.name), line, 1);
            grid.addWidget(new QLabel(QCoreApplication::translate("CriteriaForm", "To"), m_screen), line, 2);
            grid.addWidget(control(row.to), line, 3);
        } else if (row.to) {
            grid.addWidget(control(row.name), line, 1);
            grid.addWidget(control(row.to), line, 2);
        } else if (layout.rangeTo) {
            grid.addWidget(control(row.name), line, 1, 1, 3);
        } else {
            grid.addWidget(control(row.name), line, 1);
        }
        ++line;
    }
    // Flushes a band or a shared line still open after the last row, so the returned line is
    // always free.
    endLists();
    endLine();
    return line;
}

// The static_cast assumes every row in the span has Tick::Box. Example: with 4 rows, first 2 and
// count 3, last is min(4, 5) = 4, so rows 2 and 3 are added.
void CriteriaForm::addTo(ShiftScreenKit::CriteriaRows &rows, qsizetype first, qsizetype count) const
{
    const qsizetype last = count < 0 ? m_rows.size() : std::min(m_rows.size(), first + count);
    for (qsizetype i = first; i < last; ++i) {
        const Row &row = m_rows[i];
        auto *box = static_cast<QCheckBox *>(m_ticks[i]);
        if (row.to)
            rows.range(box, control(row.name), control(row.to));
        else
            rows.single(box, control(row.name));
    }
}

// Checked in this order: a text row with a table gets type-ahead; a Choices row is filled with
// names and ids; a combo is filled by its Fill kind. Date and time inputs are not combos, so they
// fall through the qobject_cast and are skipped.
void CriteriaForm::load(Database &db) const
{
    for (const Row &row : m_rows) {
        if (row.input == Input::Text && !row.table.isEmpty()) {
            FormHelpers::AutoCompleteColumn(input<QLineEdit>(row.name), db, row.column, row.table);
            continue;
        }
        if (row.input == Input::Choices) {
            IdLists::fill(input<QListWidget>(row.name), FormData::namesAndIds(db, row.table, row.column, row.idColumn));
            continue;
        }
        auto *list = qobject_cast<QComboBox *>(control(row.name));
        if (!list || row.fill == Fill::None)
            continue;
        switch (row.fill) {
        case Fill::NamesAndIds:
            FormHelpers::FillTwoLists(db, row.table, list, row.column, row.idColumn);
            break;
        case Fill::Column:
            FormHelpers::FillListColumn(db, row.table, list, row.column);
            break;
        case Fill::Distinct:
            FormHelpers::FillListDistinct(db, row.table, list, row.column);
            break;
        case Fill::None:
            break;
        }
        // A filled list starts with no entry chosen, and an editable one also with empty text.
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->setEditText(QString());
        // QComboBox has a line edit only while it is editable, so typeAhead only takes effect on
        // typed lists.
        if (row.typeAhead)
            FormHelpers::AutoCompleteColumn(list->lineEdit(), db, row.column, row.table);
    }
}

// Both ends of each date range are set, so a range starts as that single day.
void CriteriaForm::setDates(const QDate &date) const
{
    for (const Row &row : m_rows) {
        if (row.input != Input::Date)
            continue;
        for (const char *name : {row.name, row.to}) {
            if (name)
                input<DatePicker>(name)->setValue(date);
        }
    }
}

// Unknown names trip the assert in debug builds. In release builds this returns null, and callers
// then dereference it.
QWidget *CriteriaForm::control(const char *name) const
{
    QWidget *widget = m_controls.value(QString::fromLatin1(name));
    Q_ASSERT_X(widget, "CriteriaForm", name);
    return widget;
}

QCheckBox *CriteriaForm::check(const char *name) const
{
    return static_cast<QCheckBox *>(control(name));
}

// Matches a row by its tick name or its input name. The check is tested for null first because
// Label rows may have none.
const CriteriaForm::Row *CriteriaForm::rowNamed(const char *name) const
{
    for (const Row &row : m_rows) {
        if ((row.check && qstrcmp(row.check, name) == 0) || qstrcmp(row.name, name) == 0)
            return &row;
    }
    Q_ASSERT_X(false, "CriteriaForm", name);
    return nullptr;
}

// A Label row has no tick box to read. It counts as ticked once its input, read as a multi-select
// list, has any entry chosen. Every other row reads its tick box.
bool CriteriaForm::ticked(const char *check) const
{
    const Row *row = rowNamed(check);
    if (row && row->tick == Tick::Label)
        return !ids(row->name).isEmpty();
    return this->check(check)->isChecked();
}

// An editable combo returns its typed text even when no entry matches. A choice-only combo returns
// an empty string while its index is -1. A widget that is neither a text box nor a combo gives an
// empty string.
QString CriteriaForm::text(const char *name) const
{
    QWidget *widget = control(name);
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        if (list->isEditable())
            return list->currentText();
        return list->currentIndex() >= 0 ? list->currentText() : QString();
    }
    return {};
}

QVariant CriteriaForm::id(const char *name) const
{
    return FormHelpers::SelectedId(input<QComboBox>(name));
}

QTime CriteriaForm::time(const char *name) const
{
    return input<QTimeEdit>(name)->time();
}

QList<int> CriteriaForm::ids(const char *name) const
{
    return IdLists::selectedIds(input<QListWidget>(name));
}

QStringList CriteriaForm::names(const char *name) const
{
    return IdLists::selectedNames(input<QListWidget>(name));
}

QDate CriteriaForm::date(const char *name) const
{
    return input<DatePicker>(name)->value();
}

void CriteriaForm::focus(const char *name) const
{
    control(name)->setFocus();
}
