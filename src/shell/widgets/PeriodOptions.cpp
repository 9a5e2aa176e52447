/*
 * Builds a search screen's period controls as children of the screen, lays them out in a grid, and
 * reads their state into a DatePeriod. The five option buttons line up with DatePeriod::Kind by
 * index, which both select() and readInto() rely on. The month list starts with nothing chosen,
 * and the year lists are editable.
 */
#include "shell/widgets/PeriodOptions.h"

#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
DatePicker *picker(const char *name, const QDate &today, QWidget *parent)
{
    // Made without allowEmpty, so the picker always holds a real date.
    auto *p = new DatePicker(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setValue(today);
    return p;
}

QComboBox *yearList(const char *name, const QStringList &years, int selected, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->addItems(years);
    // When the year is not in the list, findText gives -1 and nothing is selected.
    combo->setCurrentIndex(combo->findText(QString::number(selected)));
    return combo;
}
} // namespace

PeriodOptions::PeriodOptions(QWidget *screen, const QStringList &captions, const QStringList &months,
                             const QStringList &years, const QDate &today)
    : m_screen(screen)
{
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        // captions.value() gives an empty caption for a missing entry, so fewer than five captions
        // still make five buttons.
        Option1[i] = new QRadioButton(captions.value(qsizetype(i)), screen);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    }
    ScreenParts::OptionGroup(screen, {Option1.begin(), Option1.end()});
    DTPicker1 = picker("DTPicker1", today, screen);
    DTPicker2 = picker("DTPicker2", today, screen);
    DTPicker3 = picker("DTPicker3", today, screen);
    Combo1 = new QComboBox(screen);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(months);
    // With no month chosen, readInto() gives month 0.
    Combo1->setCurrentIndex(-1);
    Combo6 = yearList("Combo6", years, today.year(), screen);
    Combo2 = yearList("Combo2", years, today.year(), screen);
}

void PeriodOptions::addTo(QGridLayout &grid, int firstRow) const
{
    grid.addWidget(Option1[0], firstRow, 0);
    grid.addWidget(DTPicker1, firstRow, 1);
    grid.addWidget(Option1[1], firstRow + 1, 0);
    grid.addWidget(DTPicker2, firstRow + 1, 1);
    grid.addWidget(new QLabel(QCoreApplication::translate("PeriodOptions", "  to"), m_screen), firstRow + 1, 2);
    grid.addWidget(DTPicker3, firstRow + 1, 3);
    grid.addWidget(Option1[2], firstRow + 2, 0);
    grid.addWidget(Combo1, firstRow + 2, 1);
    grid.addWidget(Combo6, firstRow + 2, 3);
    grid.addWidget(Option1[3], firstRow + 3, 0);
    grid.addWidget(Combo2, firstRow + 3, 1);
    grid.addWidget(Option1[4], firstRow + 4, 0);
}

void PeriodOptions::select(DatePeriod::Kind kind)
{
    // The Kind value is used as the array index, so it must lie in 0 to 4.
    Option1[std::size_t(kind)]->setChecked(true);
}

void PeriodOptions::readInto(DatePeriod &period) const
{
    // When several are checked the last one wins; when none is checked period.period keeps what it
    // had.
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        if (Option1[i]->isChecked())
            period.period = DatePeriod::Kind(int(i));
    }
    period.date = DTPicker1->value();
    period.from = DTPicker2->value();
    period.to = DTPicker3->value();
    // The index counts from 0, so January (index 0) gives 1 and no choice (-1) gives 0.
    period.month = Combo1->currentIndex() + 1;
    period.monthYear = Combo6->currentText();
    period.year = Combo2->currentText();
}
