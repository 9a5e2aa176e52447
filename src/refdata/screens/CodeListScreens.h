#pragma once

#include "refdata/CodeLists.h"
#include "shell/widgets/Screen.h"

#include <QPointer>
#include <functional>
#include <optional>

class ColourButton;
class DatePicker;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SimpleCombo;

// One screen for every code list: its description decides the table, the captions, the
// messages and the rules. The lists' own classes below only name the list they serve.
class CodeListScreen : public Screen
{
    Q_OBJECT
public:
    CodeListScreen(ScreenHost &host, CodeListKind kind);

    const CodeListInfo &list() const { return m_list; }
    const CodeLists::Items &items() const { return m_items; }
    // Refills the name and number lists; the dialogs call it after a save.
    void refreshList();
    // What Export writes: the names in the order shown.
    QStringList exportItems() const;

    QLabel *heading; // lblcity, lblkey, lblcomm, lblpayday
    SimpleCombo *names; // cmbcity, cmbprovince, … (the list's name list)
    QComboBox *numbers; // cmbcityid, … (hidden, the numbers in the same order)
    QPushButton *cmdnew;
    QPushButton *cmdmodify;
    QPushButton *cmddelete;
    QPushButton *cmdexport;
    QPushButton *cmdexit;

private:
    void newItem();
    void modifyItem();
    void deleteItem();
    void exportList();

    const CodeListInfo &m_list;
    CodeLists::Items m_items;
    bool m_refreshed = false;
};

class frmcitymain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmcitymain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::City)
    {
    }
    void city_pop() { refreshList(); }
};

class frmprovincemain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmprovincemain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::Province)
    {
    }
    void province_pop() { refreshList(); }
};

class frmpositionmain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmpositionmain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::CallCenter)
    {
    }
    void position_pop() { refreshList(); }
};

class frmemptypemain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmemptypemain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::EmployeeType)
    {
    }
    void emptype_pop() { refreshList(); }
};

class frmkeymain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmkeymain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::Key)
    {
    }
    void key_pop() { refreshList(); }
};

class frmdeptmain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmdeptmain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::Department)
    {
    }
    void dept_pop() { refreshList(); }
};

class frmreasonmain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmreasonmain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::LateReason)
    {
    }
    void reason_pop() { refreshList(); }
};

class frmdisccodemain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmdisccodemain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::RecordCode)
    {
    }
    void disccode_pop() { refreshList(); }
};

class frmdisctypemain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmdisctypemain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::RecordType)
    {
    }
    void disctype_pop() { refreshList(); }
};

class frmcommunicationmain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmcommunicationmain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::CommunicationType)
    {
    }
    void comm_pop() { refreshList(); }
};

// The pay days: the same list screen over dates, opened by the "Pa&yday" menu item.
class frmpaydaymain : public CodeListScreen
{
    Q_OBJECT
public:
    explicit frmpaydaymain(ScreenHost &host)
        : CodeListScreen(host, CodeListKind::PayDay)
    {
    }
    void payday_pop() { refreshList(); }
};

// What the add and rename dialogs share: they serve the list of the screen that opened them,
// show a date box in place of the name box for pay days and a colour for employee types, and
// after a save close and refresh the opener.
class CodeListDialog : public Screen
{
    Q_OBJECT
public:
    CodeListDialog(ScreenHost &host, const QString &caption);

    std::optional<CodeListKind> mode() const { return m_mode; }

    DatePicker *DTPDate = nullptr;
    ColourButton *cmdcolor = nullptr;

protected:
    // Creates the date box and the colour button, both hidden until a list wants them.
    void addDateAndColour();
    // Serves opener's list under caption; nameBox gives way to the date box for dates.
    const CodeListInfo &serve(CodeListScreen *opener, const QString &caption, QLineEdit *nameBox);
    // Runs the dialog's save for the list served; a save closes the dialog and refreshes the
    // opener.
    void saveAndClose(const std::function<CodeLists::SaveResult(const CodeListInfo &)> &save);

private:
    std::optional<CodeListKind> m_mode;
    QPointer<CodeListScreen> m_opener;
};

// The add dialog shared by every code list; the opening screen sets its mode.
class frmnew : public CodeListDialog
{
    Q_OBJECT
public:
    explicit frmnew(ScreenHost &host);

    // Serves the opener's list: captions, table, messages; the opener is refreshed after a save.
    void setMode(CodeListScreen *opener);

    QLabel *lblname;
    QLineEdit *txtname;
    QPushButton *cmdsave;
    QPushButton *cmdExit;

private:
    void save();
};

// The rename dialog shared by every code list.
class frmmodify : public CodeListDialog
{
    Q_OBJECT
public:
    explicit frmmodify(ScreenHost &host);

    // Serves the opener's list for the item at index of its lists.
    void setMode(CodeListScreen *opener, int index);

    QLabel *lbloldname;
    QLineEdit *txtOldName;
    QLabel *lblnewname;
    QLineEdit *txtNewName;
    QLabel *lblID;
    QPushButton *cmdModify;
    QPushButton *Command2;

private:
    void modify();
};
