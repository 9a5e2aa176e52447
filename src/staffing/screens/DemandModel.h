#pragma once

#include "staffing/Demand.h"

#include <QAbstractTableModel>

// The demand grid: one row per interval of the day, two columns per weekday (calls and
// handle time), Monday first. Cells take numbers with a decimal point, 0 or more.
class DemandModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DemandModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const WeekDemand &week() const { return m_week; }
    void setWeek(const WeekDemand &week);

    // The weekday (1 = Monday) and the interval of a cell.
    static int weekdayOf(const QModelIndex &index) { return index.column() / 2 + 1; }
    static int slotOf(const QModelIndex &index) { return index.row(); }

signals:
    void edited();

private:
    WeekDemand m_week;
};
