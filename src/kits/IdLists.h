#pragma once

#include "data/FormData.h"

#include <QList>
#include <QStringList>

class QListWidget;
class QPushButton;
class QWidget;

// The multi-select lists of the schedule, roster, pending and availability criteria: names shown, the
// row ids kept beside them, "Select all" / "Clear all" buttons.
namespace IdLists {

QListWidget *create(QWidget *parent, const char *objectName);
void fill(QListWidget *list, const FormData::NamedIds &entries);
QList<int> selectedIds(const QListWidget *list);
QStringList selectedNames(const QListWidget *list);
void connectSelectButtons(QListWidget *list, QPushButton *selectAll, QPushButton *clearAll);

} // namespace IdLists
