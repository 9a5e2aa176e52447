#pragma once

#include "kits/CriteriaForm.h"
#include "reports/EmployeeCriteria.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class Database;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QWidget;

// The employee criteria rows of the overtime, holiday and weekend searches, made as the
// screen's own children under the names its keyboard order and tests know.
class ReportEmployeeCriteriaControls
{
public:
    struct Captions
    {
        QString city = QCoreApplication::translate("ReportEmployeeCriteriaControls", "&City");
        QString callCenter = QCoreApplication::translate("ReportEmployeeCriteriaControls", "Call Center");
    };

    ReportEmployeeCriteriaControls(QWidget *screen, const Captions &captions);

    // Fills the lists (in the screen's guarded load) and wires the type-ahead.
    void load(Database &db);
    // Tick boxes in column 0, their values in columns 1 and 2, from firstRow on.
    void addTo(QGridLayout &grid, int firstRow = 0) const;
    EmployeeCriteria read() const;
    void focus(EmployeeCriteria::Field field) const;

private:
    CriteriaForm m_form;
};

// Helpers of the report criteria screens.
namespace ReportScreens {

// "Jan" … "Dec".
QStringList monthNames();
// The years first … last as list texts.
QStringList years(int first, int last);
// The chosen entry's text; empty while nothing is chosen.
QString chosenText(const QComboBox *box);
// The ids of the selected items of a list whose items carry their id.
QList<int> selectedIds(const QListWidget *list);
// Fills a list with names whose items carry their id.
void fillIdList(Database &db, QListWidget *list, const QString &table, const QString &nameColumn,
                const QString &idColumn);

} // namespace ReportScreens
