#pragma once

#include "shell/widgets/Inputs.h"

#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// Small makers for the controls of the employee and team-leader screens: each control gets
// its given name as objectName, so tests and other screens find it.
namespace EntryWidgets {

QLineEdit *lineEdit(QWidget *parent, const char *name);
// A list the user chooses from (no free text); starts with nothing chosen.
QComboBox *codeList(QWidget *parent, const char *name);
// Masked boxes take the pale green focus colour on every screen.
MaskedEdit *masked(QWidget *parent, const char *name, MaskedEdit::Kind kind);
DatePicker *datePicker(QWidget *parent, const char *name, bool allowEmpty);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption);
QPushButton *button(QWidget *parent, const char *name, const QString &caption);

// The id chosen in a name/id list, or nothing; and choosing by id (nothing: no choice).
std::optional<int> chosenId(const QComboBox *combo);
void chooseId(QComboBox *combo, const std::optional<int> &id);

} // namespace EntryWidgets
