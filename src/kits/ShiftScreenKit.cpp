/*
 * Layout helpers of the shift screens: a button row right-aligned behind a stretch, and an
 * enlarged bold centred heading. CriteriaRows places a tick box and its inputs in a four-column
 * grid, moving down one row per call.
 */
#include "kits/ShiftScreenKit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace ShiftScreenKit {

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

QLabel *heading(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    // Four points above the label's own font size.
    font.setPointSize(font.pointSize() + 4);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

CriteriaRows::CriteriaRows(QWidget *screen)
    : m_screen(screen)
    , m_grid(new QGridLayout)
{
}

void CriteriaRows::single(QCheckBox *check, QWidget *input)
{
    m_grid->addWidget(check, m_row, 0);
    // The single input spans columns 1 to 3, the same width as a range's from, "To" and to cells.
    m_grid->addWidget(input, m_row++, 1, 1, 3);
}

void CriteriaRows::range(QCheckBox *check, QWidget *from, QWidget *to)
{
    m_grid->addWidget(check, m_row, 0);
    m_grid->addWidget(from, m_row, 1);
    m_grid->addWidget(new QLabel(QCoreApplication::translate("ShiftScreenKit", "To"), m_screen), m_row, 2);
    m_grid->addWidget(to, m_row++, 3);
}

} // namespace ShiftScreenKit
