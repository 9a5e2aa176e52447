/*
 * Builds the named controls used by the employee and team-leader screens. Every maker passes its
 * new widget through named(). Masked boxes also get an event filter that colours them while they
 * have focus. The last two helpers convert between a name/id list's current entry and an optional
 * id.
 */
#include "employees/screens/EntryWidgets.h"

#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Event filter that gives the watched widget the search focus colour on focus-in and clears that
// colour on focus-out.
class SearchFocusColour final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *widget = qobject_cast<QWidget *>(watched)) {
            if (event->type() == QEvent::FocusIn)
                FormHelpers::SetSearchFocusColour(widget);
            else if (event->type() == QEvent::FocusOut)
                FormHelpers::ClearFocusColour(widget);
        }
        // Returning false passes every event, focus events included, on to the widget as usual.
        return false;
    }
};

} // namespace

namespace EntryWidgets {

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    return named(new QLineEdit(parent), name);
}

QComboBox *codeList(QWidget *parent, const char *name)
{
    auto *combo = named(new QComboBox(parent), name);
    combo->setEditable(false);
    combo->setMinimumContentsLength(14);
    return combo;
}

MaskedEdit *masked(QWidget *parent, const char *name, MaskedEdit::Kind kind)
{
    auto *box = named(new MaskedEdit(kind, parent), name);
    // The property marks the box, and the filter below supplies its colour. The filter is parented
    // to the box, so Qt deletes it together with the box.
    box->setProperty(FormHelpers::noFocusColourProperty, true);
    box->installEventFilter(new SearchFocusColour(box));
    return box;
}

DatePicker *datePicker(QWidget *parent, const char *name, bool allowEmpty)
{
    return named(new DatePicker(parent, allowEmpty), name);
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QPushButton(caption, parent), name);
}

std::optional<int> chosenId(const QComboBox *combo)
{
    const QVariant id = FormHelpers::SelectedId(combo);
    // A null id from SelectedId means nothing is chosen and becomes nullopt; any other id is read
    // as an int.
    return id.isNull() ? std::nullopt : std::optional<int>(id.toInt());
}

void chooseId(QComboBox *combo, const std::optional<int> &id)
{
    // An empty optional becomes a null QVariant, the reverse of chosenId's rule.
    FormHelpers::SelectId(combo, id ? QVariant(*id) : QVariant());
}

} // namespace EntryWidgets
