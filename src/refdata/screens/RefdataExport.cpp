#include "refdata/screens/RefdataExport.h"

#include "shell/screens/MDIRotaweave.h"

namespace RefdataExport {

void exportTable(MDIRotaweave &main, const Table &table, const QString &screen)
{
    // export: wired by the lead
    Q_UNUSED(main);
    Q_UNUSED(table);
    Q_UNUSED(screen);
}

void exportCodeList(MDIRotaweave &main, const QStringList &items, const QString &screen)
{
    // export: wired by the lead
    Q_UNUSED(main);
    Q_UNUSED(items);
    Q_UNUSED(screen);
}

} // namespace RefdataExport
