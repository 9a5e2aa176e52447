#include "kits/CriteriaForm.h"

#include "kits/ShiftScreenKit.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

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
    case CriteriaForm::Input::Time: {
        auto *box = named(new QTimeEdit(screen), QString::fromLatin1(name));
        box->setDisplayFormat(u"HH:mm"_s);
        return box;
    }
    }
    return nullptr;
}

} // namespace

CriteriaForm::Row CriteriaForm::employeeId(const char *check, const char *from, const char *to)
{
    return {check, u"&Employee ID"_s, Input::Text, from, to};
}

CriteriaForm::Row CriteriaForm::firstName(const char *check, const char *input, const QString &table)
{
    return {check, u"&First Name"_s, Input::Text, input, nullptr, Fill::None, table, u"emp_empfirstname"_s};
}

CriteriaForm::Row CriteriaForm::lastName(const char *check, const char *input, const QString &table)
{
    return {check, u"&Last Name"_s, Input::Text, input, nullptr, Fill::None, table, u"emp_emplastname"_s};
}

CriteriaForm::Row CriteriaForm::codeList(const char *check, const QString &caption, const char *input,
                                         const QString &table, const QString &names, const QString &ids)
{
    return {check, caption, Input::List, input, nullptr, Fill::NamesAndIds, table, names, ids};
}

CriteriaForm::Row CriteriaForm::fixedList(const char *check, const QString &caption, const char *input,
                                          const QStringList &items, int chosen, bool ticked)
{
    return {check, caption, Input::List, input, nullptr, Fill::None, {}, {}, {}, items, chosen, ticked};
}

CriteriaForm::Row CriteriaForm::activeStatus(const char *check, const char *input)
{
    return fixedList(check, u"Stat&us"_s, input, {u"Active"_s, u"Non-Active"_s}, 0, true);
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

CriteriaForm::CriteriaForm(QWidget *screen, const QList<Row> &rows)
    : m_screen(screen)
    , m_rows(rows)
{
    for (const Row &row : m_rows) {
        QCheckBox *box = ShiftScreenKit::checkBox(screen, row.check, row.caption);
        box->setChecked(row.ticked);
        m_controls.insert(QString::fromLatin1(row.check), box);
        for (const char *name : {row.name, row.to}) {
            if (!name)
                continue;
            QWidget *input = makeInput(screen, row.input, name);
            m_controls.insert(QString::fromLatin1(name), input);
            if (auto *list = qobject_cast<QComboBox *>(input); list && !row.items.isEmpty()) {
                list->addItems(row.items);
                list->setCurrentIndex(row.chosen);
            }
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

void CriteriaForm::addTo(QGridLayout &grid, int firstRow) const
{
    int line = firstRow;
    for (const Row &row : m_rows) {
        grid.addWidget(check(row.check), line, 0);
        if (row.to) {
            grid.addWidget(control(row.name), line, 1);
            grid.addWidget(new QLabel(QCoreApplication::translate("CriteriaForm", "To"), m_screen), line, 2);
            grid.addWidget(control(row.to), line++, 3);
        } else {
            grid.addWidget(control(row.name), line++, 1, 1, 3);
        }
    }
}

void CriteriaForm::addTo(ShiftScreenKit::CriteriaRows &rows, qsizetype first, qsizetype count) const
{
    for (const Row &row : m_rows.mid(first, count)) {
        if (row.to)
            rows.range(check(row.check), control(row.name), control(row.to));
        else
            rows.single(check(row.check), control(row.name));
    }
}

void CriteriaForm::load(Database &db) const
{
    for (const Row &row : m_rows) {
        if (row.input == Input::Text && !row.table.isEmpty()) {
            FormHelpers::AutoCompleteColumn(input<QLineEdit>(row.name), db, row.column, row.table);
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
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->setEditText(QString());
        if (row.typeAhead)
            FormHelpers::AutoCompleteColumn(list->lineEdit(), db, row.column, row.table);
    }
}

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

bool CriteriaForm::ticked(const char *check) const
{
    return this->check(check)->isChecked();
}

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

QDate CriteriaForm::date(const char *name) const
{
    return input<DatePicker>(name)->value();
}

void CriteriaForm::focus(const char *name) const
{
    control(name)->setFocus();
}
