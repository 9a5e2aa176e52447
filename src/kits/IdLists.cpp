/*
 * Builds multi-select list widgets whose items show a name and carry a row id under Qt::UserRole,
 * and reads back the ids or names of the selected items in display order. The Select all and Clear
 * all buttons act on the list directly.
 */
#include "kits/IdLists.h"

#include <QListWidget>
#include <QPushButton>

namespace IdLists {

QListWidget *create(QWidget *parent, const char *objectName)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    return list;
}

void fill(QListWidget *list, const FormData::NamedIds &entries)
{
    list->clear();
    // Loops over the names and reads the id at the same index, so entries.ids must hold at least
    // as many entries as entries.names.
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        auto *item = new QListWidgetItem(entries.names[i], list);
        item->setData(Qt::UserRole, entries.ids[i]);
    }
}

QList<int> selectedIds(const QListWidget *list)
{
    QList<int> ids;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            ids << list->item(i)->data(Qt::UserRole).toInt();
    }
    return ids;
}

QStringList selectedNames(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            names << list->item(i)->text();
    }
    return names;
}

void connectSelectButtons(QListWidget *list, QPushButton *selectAll, QPushButton *clearAll)
{
    QObject::connect(selectAll, &QPushButton::clicked, list, [list] { list->selectAll(); });
    QObject::connect(clearAll, &QPushButton::clicked, list, [list] { list->clearSelection(); });
}

} // namespace IdLists
