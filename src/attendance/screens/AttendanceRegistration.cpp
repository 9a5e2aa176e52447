/*
 * Registers the attendance screens and the named commands that other screens use to open them with
 * an argument. Each argument is read as a QVariantMap. Missing keys, or an argument that is not a
 * map, give 0 or empty values through toInt and toString. Every command shows its screen before
 * loading the requested entry, record, late entry or bookings into it.
 */
#include "attendance/screens/AttendanceReportScreens.h"
#include "attendance/screens/LateScreens.h"
#include "attendance/screens/frmempabsencemain.h"
#include "attendance/screens/frmempdiscmain.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

// The employee panel's hand-over: a new entry for the row's employee.
template<class T> void openForEmployee(ScreenHost &host, const QVariant &argument)
{
    // The screen is shown even for an argument that is not a map, so a plain open gives an empty
    // entry screen.
    T *screen = host.show<T>();
    if (argument.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap employee = argument.toMap();
    screen->showEmployee(employee.value(u"empId"_s).toInt(), employee.value(u"empName"_s).toString());
}

int number(const QVariant &argument, const QString &key)
{
    // For example, an argument without entryId gives 0.
    return argument.toMap().value(key).toInt();
}

} // namespace

void registerAttendanceScreens(ScreenRegistry &registry)
{
    registry.addScreenCommand(u"frmempabsencemain"_s, openForEmployee<frmempabsencemain>);
    registry.addCommand(u"frmempabsencemain.modifyEntry"_s, [](ScreenHost &host, const QVariant &argument) {
        host.show<frmempabsencemain>()->openEntry(number(argument, u"entryId"_s));
    });
    registry.addScreenCommand(u"frmempdiscmain"_s, openForEmployee<frmempdiscmain>);
    registry.addCommand(u"frmempdiscmain.modifyRecord"_s, [](ScreenHost &host, const QVariant &argument) {
        host.show<frmempdiscmain>()->openRecord(number(argument, u"recordId"_s));
    });

    registry.addScreen<frmLateEmp>(u"frmLateEmp"_s);
    registry.addCommand(u"frmLateEmp.fromRoster"_s, [](ScreenHost &host, const QVariant &argument) {
        const QVariantMap booking = argument.toMap();
        // showBookings puts today in place of a missing or invalid date.
        host.show<frmLateEmp>()->showBookings(booking.value(u"date"_s).toDate(),
                                              booking.value(u"employeeId"_s).toInt(),
                                              booking.value(u"shift"_s).toString());
    });
    registry.addCommand(u"frmmodifylateemp.modifyLate"_s, [](ScreenHost &host, const QVariant &argument) {
        auto *screen = host.show<frmmodifylateemp>();
        // An entry deleted meanwhile leaves nothing to change.
        if (!screen->openLate(number(argument, u"lateId"_s)) && screen->lateId() == 0)
            screen->closeScreen();
    });

    registry.addScreen<frmreportofabsent>(u"frmreportofabsent"_s);
    registry.addScreen<frmreportofdesipline>(u"frmreportofdesipline"_s);
    registry.addScreen<frmreportoflate>(u"frmreportoflate"_s);
}
