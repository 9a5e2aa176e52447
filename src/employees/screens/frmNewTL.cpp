/*
 * Adds team leaders, or edits one once modify has loaded it, using the shared PersonalFields group
 * plus an Active box. record gathers a TeamLeader from m_leaderId, the personal fields and the
 * box. save validates it, writes it, and then closes the screen in modify mode or starts an empty
 * form otherwise. m_leaderId is the only mode state: startEmpty sets it to zero and modify sets it
 * to the loaded id. The city and province lists are refilled both on a fresh start and before a
 * record is shown.
 */
#include "employees/screens/frmNewTL.h"

#include "common/Platform.h"
#include "employees/screens/EntryWidgets.h"
#include "employees/screens/PersonalFields.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"
#include "shell/widgets/ScreenHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmNewTL::frmNewTL(ScreenHost &host)
    : Screen(host, Screen::Kind::Entry)
{
    setWindowTitle(tr("New Team Leader"));
    setEscPrompt(tr("Do You want to exit"));
    auto *outer = new QVBoxLayout(this);
    // The copied pointers below give the screen named access to the widgets that the
    // PersonalFields group owns.
    m_personal = PersonalFields::create(this, host, "txtaddress");
    txtfn = m_personal.txtfn;
    txtln = m_personal.txtln;
    txtaddress = m_personal.address;
    cmbcity = m_personal.cmbcity;
    cmbProvince = m_personal.cmbProvince;
    MaskEdBox3 = m_personal.MaskEdBox3;
    // A team leader's postal code keeps the letters as typed.
    MaskEdBox3->setInputMask(QStringLiteral("NNN NNN;_"));
    MaskEdBox1 = m_personal.MaskEdBox1;
    MaskEdBox2 = m_personal.MaskEdBox2;
    DTPDOB = m_personal.DTPDOB;
    cmbGender = m_personal.cmbGender;
    // The Active box joins the personal form's rows, so it sits inside the same group.
    chkActive = EntryWidgets::checkBox(this, "chkActive", tr("&Active"));
    m_personal.form->addRow(chkActive);
    outer->addWidget(m_personal.group);
    outer->addWidget(FormHelpers::HintLabel(
        tr("Press CTRL+N to add new record and F5 to Refresh at City && Province."), this));
    auto *buttons = new QHBoxLayout;
    cmdsave = EntryWidgets::button(this, "cmdsave", tr("&Save"));
    cmdAddNew = EntryWidgets::button(this, "cmdAddNew", tr("A&dd New"));
    cmdexit = EntryWidgets::button(this, "cmdexit", tr("E&xit"));
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdAddNew);
    buttons->addWidget(cmdexit);
    outer->addLayout(buttons);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    connect(cmdsave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { startEmpty(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    startEmpty();
}

void frmNewTL::fillLists()
{
    guarded([&] { m_personal.fillLists(db()); });
}

void frmNewTL::startEmpty()
{
    // Zero puts the screen back in new-record mode, so save will clear the form rather than close
    // it.
    m_leaderId = 0;
    m_personal.clear(clock().today());
    // New team leaders start out active.
    chkActive->setChecked(true);
    Label1->clear();
    cmdsave->setText(tr("&Save"));
    fillLists();
    txtfn->setFocus();
}

bool frmNewTL::modify(int leaderId)
{
    bool found = false;
    guarded([&] {
        const auto leader = TeamLeaders::load(db(), leaderId);
        // An unknown id leaves the form untouched and found false.
        if (!leader)
            return;
        fillLists();
        // Set before the fields are shown, so isModifyMode is already true and record carries the
        // id into the save.
        m_leaderId = leader->id;
        m_personal.show(*leader);
        chkActive->setChecked(leader->active);
        Label1->setText(QString::number(leaderId));
        cmdsave->setText(tr("&Modify"));
        found = true;
    });
    return found;
}

TeamLeader frmNewTL::record() const
{
    TeamLeader t;
    t.id = m_leaderId;
    m_personal.read(t);
    t.active = chkActive->isChecked();
    return t;
}

void frmNewTL::save()
{
    const TeamLeader leader = record();
    // A refusal carries a message and the field it concerns; that field's widget gets the focus,
    // so the user lands on the value to correct.
    if (const auto refusal = TeamLeaders::validate(leader)) {
        prompter().message(refusal->message);
        QWidget *field = m_personal.widget(refusal->field);
        field->setFocus();
        return;
    }
    // Read before saving, because it decides between closing the screen and clearing the form.
    const bool modifying = isModifyMode();
    if (!guarded([&] { TeamLeaders::save(db(), leader); }))
        return;
    prompter().message(tr("Record Saved"));
    if (modifying)
        closeScreen();
    else
        startEmpty();
}
