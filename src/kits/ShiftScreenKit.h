#pragma once

#include "shell/widgets/Named.h"
#include "common/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

class QGridLayout;
class QHBoxLayout;

// Small pieces the shift, cancellation and training screens share.
namespace ShiftScreenKit {

using ::named;

inline QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QPushButton(caption, parent), name);
}

inline QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

// A combo for a code list: typing allowed or not; no completer or insertion of its own, so
// only the shared type-ahead and the list decide what it holds.
inline QComboBox *combo(QWidget *parent, const char *name, bool editable)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(editable);
    if (editable) {
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    return box;
}

// The buttons of a screen, right-aligned in one row, in the order given.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);

// A centred bold caption over a screen.
QLabel *heading(QWidget *parent, const QString &text);

// The rows of a criteria form: a tick box, then one input across the row or a range of two
// inputs with "To" between them.
class CriteriaRows
{
public:
    explicit CriteriaRows(QWidget *screen);
    void single(QCheckBox *check, QWidget *input);
    void range(QCheckBox *check, QWidget *from, QWidget *to);
    QGridLayout *layout() const { return m_grid; }

private:
    QWidget *m_screen;
    QGridLayout *m_grid;
    int m_row = 0;
};

} // namespace ShiftScreenKit
