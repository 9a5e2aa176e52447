#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

class Database;
class QCheckBox;
class QGridLayout;
class QListWidget;
class QWidget;
namespace ShiftScreenKit {
class CriteriaRows;
}

// How a form's rows stand on the screen's grid. By default one criterion a line, its tick box in
// column 0 and its input across columns 1-3 (a range with "To" between its two boxes).
struct CriteriaLayout
{
    // Criteria side by side on a line, each over two columns: its tick box and its input.
    int perLine = 1;
    // "To" between a range's boxes; without it the second box stands in column 2 and a single
    // input in column 1 alone.
    bool rangeTo = true;
    // A multi-select list's two buttons right-aligned under it, else spread across it.
    bool buttonsRight = true;
};

// A criteria screen's rows described as data: each row is a tick box and its input (or a range
// of two), named and captioned as the screen has always had them. The form makes the controls
// as the screen's own children, lays them out (tick boxes in column 0, an input across columns
// 1-3 or a range with "To" between), fills the lists, and reads the values back by name.
// Adding a criterion to a screen is one row.
class CriteriaForm
{
public:
    enum class Input {
        Text, // a text box
        Date, // a date picker
        List, // a choice-only list
        TypedList, // a list the user may also type in
        OpenList, // a list the user may type in, completed from its own entries, keeping what Enter adds
        Time, // a time box (hours and minutes)
        Choices // several entries chosen at once, each carrying its id, with its "Select all" and
                // "Clear all" buttons; multi-select lists stand two a line, each over two columns
    };
    // What stands before a row's input.
    enum class Tick {
        Box, // a tick box: the row counts while it is ticked
        Label // a caption (the input its buddy, its name may be null): the row counts once something is chosen
    };
    // Where a list's entries come from, read when the screen loads.
    enum class Fill {
        None, // empty, or the row's fixed items
        NamesAndIds, // names of a code list, each entry carrying its id (FillTwoLists)
        Column, // a column's values in the table's order
        Distinct // a column's distinct values
    };

    struct Row
    {
        const char *check; // the tick box's name
        QString caption;
        Input input = Input::Text;
        const char *name = nullptr; // the input's name
        const char *to = nullptr; // the second input of a range, or null
        Fill fill = Fill::None;
        QString table = {}; // the list's table, or the text box's type-ahead table
        QString column = {}; // the list's names, or the type-ahead column
        QString idColumn = {}; // the ids of a NamesAndIds list
        QStringList items = {}; // fixed entries of a list
        int chosen = -1; // the fixed entry chosen at the start
        bool ticked = false; // ticked at the start
        bool typeAhead = false; // a typed list also offers its list's names as the user types
        bool copiesFirst = true; // leaving the first box of a text range copies it into the second
        Tick tick = Tick::Box;
        const char *selectAll = nullptr; // a Choices list's two buttons
        const char *clearAll = nullptr;
        QStringList buttons = {}; // their captions
    };

    // Rows most criteria screens have, under each screen's own names.
    // "&Employee ID": a number range typed in two boxes.
    static Row employeeId(const char *check, const char *from, const char *to);
    // "&First Name" / "&Last Name", completed from the employees' names as typed.
    static Row firstName(const char *check, const char *input, const QString &table);
    static Row lastName(const char *check, const char *input, const QString &table);
    // A choice-only list of a code list's names, each carrying its id.
    static Row codeList(const char *check, const QString &caption, const char *input, const QString &table,
                        const QString &names, const QString &ids);
    // A choice-only list of fixed entries; chosen: the entry chosen at the start (-1: none).
    static Row fixedList(const char *check, const QString &caption, const char *input,
                         const QStringList &items, int chosen = -1, bool ticked = false);
    // "Stat&us": Active or Non-Active, ticked with "Active" at the start.
    static Row activeStatus(const char *check, const char *input);
    static Row dateRange(const char *check, const QString &caption, const char *from, const char *to);
    static Row timeRange(const char *check, const QString &caption, const char *from, const char *to);
    // A multi-select list of a table's names, each carrying its id; buttons: the captions of its
    // "Select all" and "Clear all" buttons, named selectAll and clearAll.
    static Row choices(const char *check, const QString &caption, const char *list, const QString &table,
                       const QString &names, const QString &ids, const char *selectAll, const char *clearAll,
                       const QStringList &buttons, Tick tick = Tick::Box);

    CriteriaForm(QWidget *screen, const QList<Row> &rows);

    // The rows laid out from firstRow on; returns the first line after them.
    int addTo(QGridLayout &grid, int firstRow = 0, const CriteriaLayout &layout = {}) const;
    // The rows first … first + count - 1 (all from first when count is -1) in a screen's own
    // criteria rows, where the screen puts rows of its own between the form's.
    void addTo(ShiftScreenKit::CriteriaRows &rows, qsizetype first = 0, qsizetype count = -1) const;
    // Fills the lists and wires the type-ahead (in the screen's guarded load); no list is left
    // with an entry chosen, but for the fixed entries the rows choose.
    void load(Database &db) const;

    // Every date picker of the form shows date.
    void setDates(const QDate &date) const;

    QCheckBox *check(const char *name) const;
    template<class W> W *input(const char *name) const { return static_cast<W *>(control(name)); }
    QWidget *control(const char *name) const;

    // A tick box's state; for a row of Tick::Label (named by its tick or its input), whether
    // something is chosen in its list.
    bool ticked(const char *check) const;
    // A text box's text, a typed list's text, a choice-only list's chosen entry ("" while none).
    QString text(const char *name) const;
    // The id the chosen entry of a NamesAndIds list carries; null while none.
    QVariant id(const char *name) const;
    QDate date(const char *name) const;
    QTime time(const char *name) const;
    // The ids and names of the entries chosen in a multi-select list, in list order.
    QList<int> ids(const char *name) const;
    QStringList names(const char *name) const;
    void focus(const char *name) const;

private:
    const Row *rowNamed(const char *name) const;

    QWidget *m_screen;
    QList<Row> m_rows;
    QList<QWidget *> m_ticks; // each row's tick box or caption
    QHash<QString, QWidget *> m_controls;
};
