/*
 * Shows a WeekDemand as an editable table with one row per interval of the day and two adjacent
 * columns per weekday: the even column holds calls and the odd one holds handle time. weekdayOf
 * and slotOf turn a view index into the week's day and slot. setData parses the typed text, stores
 * it in the held week and tells both the view (dataChanged) and the screen (edited). setWeek swaps
 * the whole week inside a model reset, which is how a new interval length changes the row count.
 */
#include "staffing/screens/DemandModel.h"

#include "common/DateText.h"
#include "common/HoursText.h"

#include <QLocale>
#include <cmath>

DemandModel::DemandModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int DemandModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_week.slotsPerDay();
}

int DemandModel::columnCount(const QModelIndex &parent) const
{
    // Seven weekdays times two columns each.
    return parent.isValid() ? 0 : 14;
}

QVariant DemandModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const WeekDemand::Cell cell = m_week.at(weekdayOf(index), slotOf(index));
    // Column 5 gives weekday 5 / 2 + 1 = 3 and, being odd, the handle time.
    const double value = index.column() % 2 == 0 ? cell.calls : cell.aht;
    switch (role) {
    case Qt::DisplayRole:
        // A zero shows as a blank cell, but the editor still starts from "0".
        return value == 0 ? QString() : QString::number(value, 'g', 10);
    case Qt::EditRole:
        return QString::number(value, 'g', 10);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool DemandModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString().trimmed();
    double number = 0;
    if (!text.isEmpty()) {
        bool ok = false;
        // The C locale is tried first so that a point is accepted in any locale; the user's locale
        // is only the fallback.
        number = QLocale::c().toDouble(text, &ok);
        if (!ok)
            number = QLocale().toDouble(text, &ok); // the user's own decimal sign
        // Empty text stores 0; negative, infinite or unparsable input is refused and the cell
        // keeps its value.
        if (!ok || !std::isfinite(number) || number < 0)
            return false;
    }
    WeekDemand::Cell cell = m_week.at(weekdayOf(index), slotOf(index));
    (index.column() % 2 == 0 ? cell.calls : cell.aht) = number;
    // Retyping the same value emits nothing, so it does not mark the screen as changed.
    if (cell == m_week.at(weekdayOf(index), slotOf(index)))
        return true;
    m_week.set(weekdayOf(index), slotOf(index), cell);
    emit dataChanged(index, index);
    emit edited();
    return true;
}

Qt::ItemFlags DemandModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant DemandModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return HoursText::clock(section * m_week.intervalMinutes());
    const QString day = DateText::weekdayName(section / 2 + 1).left(3);
    return section % 2 == 0 ? tr("%1 calls").arg(day) : tr("%1 AHT (s)").arg(day);
}

void DemandModel::setWeek(const WeekDemand &week)
{
    beginResetModel();
    m_week = week;
    endResetModel();
}
