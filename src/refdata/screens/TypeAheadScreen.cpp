#include "refdata/screens/TypeAheadScreen.h"

#include "refdata/screens/RefdataWidgets.h"
#include "shell/widgets/Grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

TypeAheadScreen::TypeAheadScreen(MDIRotaweave &main, Screen::Kind kind)
    : Screen(main, kind)
    , MSHFlexGrid1(new Grid(this))
{
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // The list has no header row.
    MSHFlexGrid1->horizontalHeader()->hide();
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this](int row, int) { loadRow(row); });
    RefdataWidgets::onKey(MSHFlexGrid1, [this](int key) {
        const int row = MSHFlexGrid1->row();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            loadRow(row);
            return true;
        }
        if (key == Qt::Key_Up && row <= 1) {
            loadRow(row);
            m_search->setFocus();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            loadRow(row); // the row current when the key is pressed; the grid then moves on
        return false;
    });
}

void TypeAheadScreen::setUpSearch(QLineEdit *search, QLabel *hiddenNumber)
{
    m_search = search;
    m_number = hiddenNumber;
    m_number->setVisible(false);
    connect(m_search, &QLineEdit::textEdited, this, [this] { fillList(); });
    RefdataWidgets::onKey(m_search, [this](int key) {
        if (key != Qt::Key_Down)
            return false;
        if (MSHFlexGrid1->rows() > 1) {
            if (MSHFlexGrid1->row() < 1)
                MSHFlexGrid1->setCurrent(1, 0);
            loadRow(MSHFlexGrid1->row());
            MSHFlexGrid1->setFocus();
        }
        return true;
    });
}

void TypeAheadScreen::fillList()
{
    guarded([&] { MSHFlexGrid1->setTable(fetch(m_search->text())); });
}

void TypeAheadScreen::loadRow(int row)
{
    if (row < 1 || row >= MSHFlexGrid1->rows())
        return;
    const QStringList cells = MSHFlexGrid1->rowTexts(row);
    m_loaded = LoadedEntry {cells.value(numberColumn()).toLongLong(), cells.value(0)};
    m_search->setText(cells.value(0));
    m_number->setText(cells.value(numberColumn()));
    showRow(cells);
}

void TypeAheadScreen::forgetLoaded()
{
    m_loaded.reset();
    m_number->clear();
}

std::optional<LoadedEntry> TypeAheadScreen::loadedWhileShown(const QString &box) const
{
    if (box.trimmed().isEmpty())
        return std::nullopt;
    return m_loaded;
}

void TypeAheadScreen::restartSearch()
{
    m_search->clear();
    fillList();
    m_search->setFocus();
}
