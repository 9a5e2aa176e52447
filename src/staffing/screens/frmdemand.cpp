/*
 * Edits one call centre's weekly demand and its staffing settings. Choosing a centre loads its
 * settings into the boxes and its week into DemandModel, with m_loading set so that the loading
 * itself is not counted as a change. Cell edits, day copies and setting changes mark the screen
 * changed (a star in the title) and recompute the staffing line for the current cell with
 * ErlangC::staff and the settings shown. Switching centre or importing asks before unsaved changes
 * are dropped. Changing the interval needs a saved week, because Demand::changeInterval converts
 * the stored demand and the screen is then reloaded.
 */
#include "staffing/screens/frmdemand.h"

#include "common/DateText.h"
#include "common/Platform.h"
#include "shell/widgets/ScreenParts.h"
#include "staffing/screens/DemandModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {
template<class W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A spin box with a percent suffix, limited to the given range.
QSpinBox *percentBox(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(minimum, maximum);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}
} // namespace

frmdemand::frmdemand(ScreenHost &host)
    : Screen(host, Kind::Entry)
{
    setWindowTitle(tr("Call Demand"));
    cmbcentre = named(new QComboBox(this), "cmbcentre");
    cmbinterval = named(new QComboBox(this), "cmbinterval");
    // Each item carries its minutes as data; showSettings and putBack find items by that value.
    for (int minutes : Demand::intervalChoices())
        cmbinterval->addItem(tr("%1 minutes").arg(minutes), minutes);
    // The goal box reaches 100 % so that the refusal can be told, not silently clamped.
    txtgoalpercent = percentBox(this, "txtgoalpercent", 0, 100);
    txtgoalseconds = named(new QSpinBox(this), "txtgoalseconds");
    txtgoalseconds->setRange(0, 3600);
    txtgoalseconds->setSuffix(tr(" s"));
    // Max. occupancy starts at 1 and shrinkage stops at 99, the ranges Goal documents; a shrinkage
    // of 100 would leave agentsToSchedule clamping it to 99 behind the user's back.
    txtmaxoccupancy = percentBox(this, "txtmaxoccupancy", 1, 100);
    txtshrinkage = percentBox(this, "txtshrinkage", 0, 99);

    m_model = new DemandModel(this);
    grdDemand = named(new QTableView(this), "grdDemand");
    grdDemand->setModel(m_model);
    grdDemand->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdDemand->setMinimumSize(640, 320);
    lblstaffing = named(new QLabel(this), "lblstaffing");
    lblstaffing->setWordWrap(true);

    cmbcopyfrom = named(new QComboBox(this), "cmbcopyfrom");
    lstcopyto = named(new QListWidget(this), "lstcopyto");
    for (int day = 1; day <= 7; ++day) {
        cmbcopyfrom->addItem(DateText::weekdayName(day), day);
        auto *item = new QListWidgetItem(DateText::weekdayName(day), lstcopyto);
        item->setData(Qt::UserRole, day);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The height fits all seven weekdays plus the frame, so the list needs no scrolling.
    lstcopyto->setMaximumHeight(lstcopyto->sizeHintForRow(0) * 7 + 2 * lstcopyto->frameWidth() + 4);
    cmdcopy = named(new QPushButton(tr("C&opy Day"), this), "cmdcopy");
    cmdimport = named(new QPushButton(tr("&Import CSV..."), this), "cmdimport");
    cmdexportcsv = named(new QPushButton(tr("Export CS&V..."), this), "cmdexportcsv");
    cmdsave = named(new QPushButton(tr("&Save"), this), "cmdsave");
    cmdexit = named(new QPushButton(tr("E&xit"), this), "cmdexit");

    auto *settings = new QGridLayout;
    settings->addWidget(new QLabel(tr("Call Center"), this), 0, 0);
    settings->addWidget(cmbcentre, 0, 1, 1, 3);
    settings->addWidget(new QLabel(tr("Interval"), this), 0, 4);
    settings->addWidget(cmbinterval, 0, 5);
    settings->addWidget(new QLabel(tr("Service goal"), this), 1, 0);
    settings->addWidget(txtgoalpercent, 1, 1);
    settings->addWidget(new QLabel(tr("answered within"), this), 1, 2);
    settings->addWidget(txtgoalseconds, 1, 3);
    settings->addWidget(new QLabel(tr("Max. occupancy"), this), 1, 4);
    settings->addWidget(txtmaxoccupancy, 1, 5);
    settings->addWidget(new QLabel(tr("Shrinkage"), this), 1, 6);
    settings->addWidget(txtshrinkage, 1, 7);

    auto *copy = new QGroupBox(tr("Copy a day"), this);
    auto *copyLayout = new QVBoxLayout(copy);
    copyLayout->addWidget(new QLabel(tr("From"), copy));
    copyLayout->addWidget(cmbcopyfrom);
    copyLayout->addWidget(new QLabel(tr("To"), copy));
    copyLayout->addWidget(lstcopyto);
    copyLayout->addWidget(cmdcopy);
    copyLayout->addStretch();

    auto *body = new QHBoxLayout;
    body->addWidget(grdDemand, 1);
    body->addWidget(copy);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(body, 1);
    layout->addWidget(lblstaffing);
    layout->addLayout(ScreenParts::ButtonRow({cmdimport, cmdexportcsv, cmdsave, cmdexit}));

    connect(cmbcentre, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { centreChosen(); }); });
    connect(cmbinterval, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { intervalChosen(); }); });
    for (QSpinBox *box : {txtgoalpercent, txtgoalseconds, txtmaxoccupancy, txtshrinkage}) {
        // The boxes are set by code while a centre loads; m_loading keeps that from marking the
        // screen changed, but the staffing line is still refreshed.
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!m_loading)
                setChanged(true);
            showStaffing();
        });
    }
    connect(m_model, &DemandModel::edited, this, [this] {
        setChanged(true);
        showStaffing();
    });
    // This must come after setModel, because the view replaces its selection model when a model is
    // set.
    connect(grdDemand->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { showStaffing(); });
    connect(cmdcopy, &QPushButton::clicked, this, [this] { copyDay(); });
    connect(cmdimport, &QPushButton::clicked, this, [this] { guarded([this] { importCsv(); }); });
    connect(cmdexportcsv, &QPushButton::clicked, this, [this] { guarded([this] { exportCsv(); }); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(cmdexit, &QPushButton::clicked, this, &Screen::closeScreen);

    setFirstField(cmbcentre);
    guarded([this] { loadCentres(); });
}

int frmdemand::centreId() const
{
    return cmbcentre->currentData().toInt();
}

CentreSettings frmdemand::settingsShown() const
{
    CentreSettings s;
    s.intervalMinutes = m_model->week().intervalMinutes();
    s.goal.percent = txtgoalpercent->value();
    s.goal.seconds = txtgoalseconds->value();
    s.goal.maxOccupancy = txtmaxoccupancy->value();
    s.goal.shrinkage = txtshrinkage->value();
    return s;
}

void frmdemand::loadCentres()
{
    // Blocking stops clear and addItem from firing centreChosen; loadCentre is called directly
    // instead, with no unsaved-changes prompt.
    const QSignalBlocker blocker(cmbcentre);
    cmbcentre->clear();
    for (const auto &[id, name] : Demand::centres(db()))
        cmbcentre->addItem(name, id);
    loadCentre();
}

void frmdemand::loadCentre()
{
    // m_loading covers showSettings, whose spin-box signals are not blocked; setChanged(false)
    // then clears any flag left by the previous centre.
    m_loading = true;
    m_shownCentre = centreId();
    // With no centre, the default settings and an empty week of their interval are shown.
    const CentreSettings s = m_shownCentre > 0 ? Demand::settings(db(), m_shownCentre) : CentreSettings {};
    showSettings(s);
    m_model->setWeek(m_shownCentre > 0 ? Demand::load(db(), m_shownCentre) : WeekDemand(s.intervalMinutes));
    m_loading = false;
    setChanged(false);
    const bool any = m_shownCentre > 0;
    // With no centre, only the combo and the settings boxes stay usable.
    for (QWidget *w :
         std::initializer_list<QWidget *> {cmbinterval, grdDemand, cmdcopy, cmdimport, cmdexportcsv, cmdsave})
        w->setEnabled(any);
    showStaffing();
}

void frmdemand::showSettings(const CentreSettings &s)
{
    // Blocking the combo keeps intervalChosen, and with it a conversion, from running while
    // settings are shown. If the minutes are not among the choices, findData gives -1 and the
    // combo shows nothing.
    const QSignalBlocker blocker(cmbinterval);
    cmbinterval->setCurrentIndex(cmbinterval->findData(s.intervalMinutes));
    txtgoalpercent->setValue(s.goal.percent);
    txtgoalseconds->setValue(s.goal.seconds);
    txtmaxoccupancy->setValue(s.goal.maxOccupancy);
    txtshrinkage->setValue(s.goal.shrinkage);
}

bool frmdemand::mayDropChanges()
{
    // The user is only asked when there is something to lose.
    return !m_changed
        || prompter().confirm(tr("The demand shown has changes that are not saved. Drop them?"));
}

void frmdemand::setChanged(bool changed)
{
    m_changed = changed;
    const QString title = tr("Call Demand");
    setWindowTitle(changed ? title + QStringLiteral(" *") : title);
}

void frmdemand::centreChosen()
{
    // Reselecting the shown centre, for example after it was put back below, does nothing.
    if (centreId() == m_shownCentre)
        return;
    if (!mayDropChanges()) {
        // Puts the shown centre back without firing this handler again.
        const QSignalBlocker blocker(cmbcentre);
        cmbcentre->setCurrentIndex(cmbcentre->findData(m_shownCentre));
        return;
    }
    loadCentre();
}

void frmdemand::intervalChosen()
{
    const int minutes = cmbinterval->currentData().toInt();
    const auto putBack = [this] {
        const QSignalBlocker blocker(cmbinterval);
        cmbinterval->setCurrentIndex(cmbinterval->findData(m_model->week().intervalMinutes()));
    };
    if (minutes == m_model->week().intervalMinutes() || m_shownCentre <= 0)
        return;
    // Unsaved edits would be lost: the conversion works on the stored week and loadCentre reloads
    // it.
    if (m_changed) {
        prompter().information(tr("Save the demand before changing the interval: the stored demand is "
                                  "what is converted."));
        putBack();
        return;
    }
    // On refusal or failure, the combo shows the week's current interval again.
    if (!Demand::changeInterval(db(), prompter(), m_shownCentre, minutes)) {
        putBack();
        return;
    }
    loadCentre();
}

bool frmdemand::save()
{
    if (m_shownCentre <= 0)
        return false;
    // Settings and week are saved together; on failure the screen stays marked changed.
    if (!Demand::save(db(), prompter(), m_shownCentre, settingsShown(), m_model->week()))
        return false;
    setChanged(false);
    prompter().message(tr("Record Saved"));
    return true;
}

void frmdemand::copyDay()
{
    QList<int> to;
    for (int i = 0; i < lstcopyto->count(); ++i) {
        if (lstcopyto->item(i)->checkState() == Qt::Checked)
            to << lstcopyto->item(i)->data(Qt::UserRole).toInt();
    }
    if (to.isEmpty()) {
        prompter().information(tr("Tick the days to copy to."));
        return;
    }
    // Working on a copy lets a copy onto days that already match leave the screen unchanged.
    WeekDemand week = m_model->week();
    week.copyDay(cmbcopyfrom->currentData().toInt(), to);
    if (week == m_model->week())
        return;
    m_model->setWeek(week);
    setChanged(true);
    showStaffing();
}

bool frmdemand::importCsv()
{
    // The import is followed by a reload from the database, which would drop unsaved edits.
    if (m_shownCentre <= 0 || !mayDropChanges())
        return false;
    const QString path =
        services().fileChooser.chooseFileToOpen(tr("Import Demand"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return false;
    if (!Demand::importCsv(db(), prompter(), m_shownCentre, path))
        return false;
    loadCentre();
    return true;
}

bool frmdemand::exportCsv()
{
    if (m_shownCentre <= 0)
        return false;
    const QString path = services().fileChooser.chooseFileToSave(
        tr("Export Demand"), cmbcentre->currentText() + QStringLiteral(".csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return false;
    // The week is written as shown, unsaved edits included.
    return Demand::writeCsv(m_model->week(), prompter(), path);
}

void frmdemand::showStaffing()
{
    const QModelIndex index = grdDemand->currentIndex();
    if (!index.isValid()) {
        lblstaffing->setText(tr("Choose a cell to see the agents its demand needs."));
        return;
    }
    const WeekDemand &week = m_model->week();
    const int day = DemandModel::weekdayOf(index);
    const int slot = DemandModel::slotOf(index);
    const WeekDemand::Cell cell = week.at(day, slot);
    const CentreSettings s = settingsShown();
    // The row header gives the slot's clock time, such as "Mon 09:30".
    const QString when = tr("%1 %2").arg(DateText::weekdayName(day).left(3),
                                         m_model->headerData(slot, Qt::Vertical, Qt::DisplayRole).toString());
    // Settings that Demand::refusal rejects, such as a 100 % goal that agentsNeeded cannot meet,
    // are explained here instead of being computed.
    if (const auto why = Demand::refusal(s)) {
        lblstaffing->setText(when + QStringLiteral(": ") + *why);
        return;
    }
    // For example, 100 calls of 180 s in 30 minutes give 10 Erlangs; an 85 % occupancy cap then
    // asks for at least ceil(10 / 0.85) = 12 agents. needed is 0 only when calls or handle time is
    // 0.
    const ErlangC::Staffing st = ErlangC::staff(cell.calls, cell.aht, week.intervalMinutes(), s.goal);
    if (st.needed == 0) {
        lblstaffing->setText(tr("%1: no calls expected.").arg(when));
        return;
    }
    // needed always exceeds the traffic, so the average speed of answer shown here is finite.
    lblstaffing->setText(tr("%1: %2 Erlangs; %3 agents needed, %4 to schedule; service level %5 %, "
                            "average speed of answer %6 s, occupancy %7 %.")
                             .arg(when)
                             .arg(st.traffic, 0, 'f', 2)
                             .arg(st.needed)
                             .arg(st.toSchedule)
                             .arg(st.serviceLevel * 100, 0, 'f', 1)
                             .arg(st.averageSpeedOfAnswer, 0, 'f', 1)
                             .arg(st.occupancy * 100, 0, 'f', 1));
}
