#include "employees/screens/frmNewTL.h"

#include "employees/screens/EntryWidgets.h"
#include "shell/Platform.h"
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::optional<int> chosenId(const QComboBox *combo)
{
    const QVariant id = FormHelpers::SelectedId(combo);
    return id.isNull() ? std::nullopt : std::optional<int>(id.toInt());
}
} // namespace

frmNewTL::frmNewTL(MDIRotaweave &main)
    : Screen(main, Screen::Kind::Entry)
{
    setWindowTitle(QStringLiteral("New Team Leader"));
    setEscPrompt(QStringLiteral("Do You want to exit"));
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Personal Information"), this);
    auto *form = new QFormLayout(group);
    txtfn = EntryWidgets::lineEdit(this, "txtfn");
    txtln = EntryWidgets::lineEdit(this, "txtln");
    txtaddress = EntryWidgets::lineEdit(this, "txtaddress");
    cmbcity = EntryWidgets::codeList(this, "cmbcity");
    cmbProvince = EntryWidgets::codeList(this, "cmbProvince");
    MaskEdBox3 = EntryWidgets::masked(this, "MaskEdBox3", MaskedEdit::Kind::PostalCode);
    // A team leader's postal code keeps the letters as typed.
    MaskEdBox3->setInputMask(QStringLiteral("NNN NNN;_"));
    MaskEdBox1 = EntryWidgets::masked(this, "MaskEdBox1", MaskedEdit::Kind::Phone);
    MaskEdBox2 = EntryWidgets::masked(this, "MaskEdBox2", MaskedEdit::Kind::Phone);
    DTPDOB = EntryWidgets::datePicker(this, "DTPDOB", false);
    cmbGender = EntryWidgets::codeList(this, "cmbGender");
    chkActive = EntryWidgets::checkBox(this, "chkActive", QStringLiteral("&Active"));
    form->addRow(QStringLiteral("First Name*"), txtfn);
    form->addRow(QStringLiteral("Last Name*"), txtln);
    form->addRow(QStringLiteral("Address"), txtaddress);
    form->addRow(QStringLiteral("City*"), cmbcity);
    form->addRow(QStringLiteral("Province*"), cmbProvince);
    form->addRow(QStringLiteral("Postal Code"), MaskEdBox3);
    form->addRow(QStringLiteral("Home Phone"), MaskEdBox1);
    form->addRow(QStringLiteral("Cell Phone"), MaskEdBox2);
    form->addRow(QStringLiteral("Birth Date*"), DTPDOB);
    form->addRow(QStringLiteral("Gender*"), cmbGender);
    form->addRow(chkActive);
    outer->addWidget(group);
    outer->addWidget(new QLabel(
        QStringLiteral("Press CTRL+N to add new record and F5 to Refresh at City && Province."), this));
    auto *buttons = new QHBoxLayout;
    cmdsave = EntryWidgets::button(this, "cmdsave", QStringLiteral("&Save"));
    cmdAddNew = EntryWidgets::button(this, "cmdAddNew", QStringLiteral("A&dd New"));
    cmdexit = EntryWidgets::button(this, "cmdexit", QStringLiteral("E&xit"));
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdAddNew);
    buttons->addWidget(cmdexit);
    outer->addLayout(buttons);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    cmbGender->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    FormHelpers::AttachCodeListKeys(cmbcity, main, QStringLiteral("frmcitymain"), QStringLiteral("tblcity"),
        QStringLiteral("ci_city"), QStringLiteral("ci_cityid"));
    FormHelpers::AttachCodeListKeys(cmbProvince, main, QStringLiteral("frmprovincemain"),
        QStringLiteral("tblProvince"), QStringLiteral("pr_province"), QStringLiteral("pr_provinceid"));
    connect(cmdsave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { startEmpty(); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);
    startEmpty();
}

void frmNewTL::fillLists()
{
    guarded([&] {
        FormHelpers::FillTwoLists(
            db(), QStringLiteral("tblcity"), cmbcity, QStringLiteral("ci_city"), QStringLiteral("ci_cityid"));
        FormHelpers::FillTwoLists(db(), QStringLiteral("tblProvince"), cmbProvince,
            QStringLiteral("pr_province"), QStringLiteral("pr_provinceid"));
    });
}

void frmNewTL::startEmpty()
{
    m_leaderId = 0;
    for (QLineEdit *box : {txtfn, txtln, txtaddress})
        box->clear();
    for (MaskedEdit *box : {MaskEdBox1, MaskEdBox2, MaskEdBox3})
        box->clear();
    for (QComboBox *combo : {cmbcity, cmbProvince, cmbGender})
        combo->setCurrentIndex(-1);
    DTPDOB->setValue(clock().today());
    chkActive->setChecked(true);
    Label1->clear();
    cmdsave->setText(QStringLiteral("&Save"));
    fillLists();
    txtfn->setFocus();
}

bool frmNewTL::modify(int leaderId)
{
    bool found = false;
    guarded([&] {
        const auto leader = TeamLeaders::load(db(), leaderId);
        if (!leader)
            return;
        fillLists();
        m_leaderId = leader->id;
        txtfn->setText(leader->firstName);
        txtln->setText(leader->lastName);
        txtaddress->setText(leader->address);
        FormHelpers::SelectId(cmbcity, leader->cityId ? QVariant(*leader->cityId) : QVariant());
        FormHelpers::SelectId(cmbProvince, leader->provinceId ? QVariant(*leader->provinceId) : QVariant());
        MaskEdBox3->setMaskedText(leader->postalCode);
        MaskEdBox1->setMaskedText(leader->telHome);
        MaskEdBox2->setMaskedText(leader->telCell);
        if (leader->birthDate.isValid())
            DTPDOB->setValue(leader->birthDate);
        cmbGender->setCurrentIndex(cmbGender->findText(leader->gender));
        chkActive->setChecked(leader->active);
        Label1->setText(QString::number(leaderId));
        cmdsave->setText(QStringLiteral("&Modify"));
        found = true;
    });
    return found;
}

TeamLeader frmNewTL::record() const
{
    TeamLeader t;
    t.id = m_leaderId;
    t.firstName = txtfn->text();
    t.lastName = txtln->text();
    t.address = txtaddress->text();
    t.cityId = chosenId(cmbcity);
    t.provinceId = chosenId(cmbProvince);
    t.postalCode = MaskEdBox3->maskedText();
    t.telHome = MaskEdBox1->maskedText();
    t.telCell = MaskEdBox2->maskedText();
    t.birthDate = DTPDOB->value();
    t.gender = cmbGender->currentText();
    t.active = chkActive->isChecked();
    return t;
}

void frmNewTL::save()
{
    const TeamLeader leader = record();
    if (const auto refusal = TeamLeaders::validate(leader)) {
        prompter().message(refusal->message);
        QWidget *field = nullptr;
        switch (refusal->field) {
        case TeamLeaderField::FirstName:
            field = txtfn;
            break;
        case TeamLeaderField::LastName:
            field = txtln;
            break;
        case TeamLeaderField::City:
            field = cmbcity;
            break;
        case TeamLeaderField::Province:
            field = cmbProvince;
            break;
        case TeamLeaderField::Gender:
            field = cmbGender;
            break;
        }
        field->setFocus();
        return;
    }
    const bool modifying = isModifyMode();
    if (!guarded([&] { TeamLeaders::save(db(), leader); }))
        return;
    prompter().message(QStringLiteral("Record Saved"));
    if (modifying)
        closeScreen();
    else
        startEmpty();
}
