#pragma once

#include "shell/Table.h"

#include <QString>
#include <QStringList>

class MDIRotaweave;

// What every Export button of the reference screens hands to the spreadsheet export.
namespace RefdataExport {

// A report grid as shown, under the screen's title.
void exportTable(MDIRotaweave &main, const Table &table, const QString &screen);
// A code list: the names of its list, in the order shown, one per row.
void exportCodeList(MDIRotaweave &main, const QStringList &items, const QString &screen);

} // namespace RefdataExport
