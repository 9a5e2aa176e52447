/*
 * Provides the shared behaviour of type-ahead list screens. The constructor builds the grid and
 * the search box with their key handling. finishScreen, called by the subclass once its fields
 * exist, adds the buttons, the layout and the Admin check, then fills the grid. fillList records
 * the database's data version with the search text in ShownRows, so that activated() refills only
 * when something was written since. loadRow turns a grid row into the loaded entry, which Modify
 * and Delete in the subclasses then use.
 */
#include "refdata/screens/TypeAheadScreen.h"

#include "refdata/screens/RefdataWidgets.h"
#include "shell/widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using RefdataWidgets::named;

TypeAheadScreen::TypeAheadScreen(ScreenHost &host, const TypeAheadListInfo &info)
    : Screen(host, info.kind)
    , MSHFlexGrid1(new Grid(this))
    , m_info(info)
{
    // tr here looks the text up in the TypeAheadScreen context, which matches the
    // QT_TRANSLATE_NOOP marks on the caption.
    setWindowTitle(tr(m_info.caption));
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // The list has no header row.
    MSHFlexGrid1->horizontalHeader()->hide();
    connect(MSHFlexGrid1, &Grid::cellDoubleClicked, this, [this](int row, int) { loadRow(row); });
    // Row 0 is never loaded, because loadRow accepts only rows 1 to rows()-1. On row 3, Down loads
    // row 3 and then lets the grid move to row 4. Up on row 1 loads that row and sends the focus
    // back to the search box, swallowing the key.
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

    m_search = named(new QLineEdit(this), m_info.searchBox);
    m_number = named(new QLabel(this), m_info.numberLabel);
    m_number->setVisible(false);
    // textEdited fires only for user edits, not for setText. loadRow's setText on the search box
    // therefore does not refill the list.
    connect(m_search, &QLineEdit::textEdited, this, [this] { fillList(); });
    // Down in the search box is always swallowed. If the grid has data rows, the current row
    // becomes at least row 1, that row is loaded and the focus moves to the grid.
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

void TypeAheadScreen::finishScreen(const RefdataWidgets::FieldRows &fields)
{
    // The buttons are created only here, so they stay null until the subclass calls finishScreen.
    cmdnew = named(new QPushButton(tr("&New"), this), QStringLiteral("cmdnew"));
    cmdmodify = named(new QPushButton(tr("&Modify"), this), QStringLiteral("cmdmodify"));
    cmddelete = named(new QPushButton(tr("&Delete"), this), QStringLiteral("cmddelete"));
    cmdReport = named(new QPushButton(tr("&Report"), this), QStringLiteral("cmdReport"));
    cmdexit = named(new QPushButton(tr("E&xit"), this), QStringLiteral("cmdexit"));

    auto *layout = new QVBoxLayout(this);
    auto *search = new QFormLayout;
    search->addRow(tr(m_info.searchLabel), m_search);
    layout->addLayout(search);
    layout->addWidget(MSHFlexGrid1);
    layout->addLayout(RefdataWidgets::fieldForm(fields));
    layout->addWidget(m_number);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdnew, cmdmodify, cmddelete, cmdReport, cmdexit})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(cmdnew, &QPushButton::clicked, this, [this] { openAddScreen(); });
    connect(cmdmodify, &QPushButton::clicked, this, [this] { modifyLoaded(); });
    connect(cmddelete, &QPushButton::clicked, this, [this] { deleteLoaded(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { openReport(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    // Unless the list allows every user, only an Admin session keeps Modify and Delete enabled.
    if (!m_info.everyoneMayChange && !session().isAdmin()) {
        cmdmodify->setEnabled(false);
        cmddelete->setEnabled(false);
    }
    fillList();
}

void TypeAheadScreen::fillList()
{
    guarded([&] {
        // The version is taken before the fetch, so the recorded version is never newer than the
        // data the read could have seen.
        const quint64 seen = db().dataVersion();
        MSHFlexGrid1->setTable(fetch(m_search->text()));
        m_listShown.readAt(seen, m_search->text());
    });
}

void TypeAheadScreen::loadRow(int row)
{
    if (row < 1 || row >= MSHFlexGrid1->rows())
        return;
    const QStringList cells = MSHFlexGrid1->rowTexts(row);
    // The number is the numberColumn cell (column 2 unless overridden) read with toLongLong, which
    // gives 0 for non-numeric text. The name is column 0.
    m_loaded = LoadedEntry {cells.value(numberColumn()).toLongLong(), cells.value(0)};
    m_search->setText(cells.value(0));
    m_number->setText(cells.value(numberColumn()));
    showRow(cells);
}

void TypeAheadScreen::forgetLoaded()
{
    clearFields();
    m_loaded.reset();
    m_number->clear();
}

std::optional<LoadedEntry> TypeAheadScreen::loadedWhileShown(const QString &box) const
{
    // A box holding only spaces counts as blank.
    if (box.trimmed().isEmpty())
        return std::nullopt;
    return m_loaded;
}

void TypeAheadScreen::restartSearch()
{
    // Clearing first means fillList fetches with empty text.
    m_search->clear();
    fillList();
    m_search->setFocus();
}
