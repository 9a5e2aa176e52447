/*
 * Layout helpers for the shift screens. buttonRow puts a stretch before the buttons so they sit at
 * the right. heading builds a centred bold label four points larger than its inherited font.
 */
#include "shifts/screens/ShiftScreenKit.h"

#include <QHBoxLayout>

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
    font.setPointSize(font.pointSize() + 4);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace ShiftScreenKit
