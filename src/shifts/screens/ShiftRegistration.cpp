#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"
#include "shifts/screens/CancelScreens.h"
#include "shifts/screens/ShiftSearchScreens.h"
#include "shifts/screens/TrainingScreens.h"
#include "shifts/screens/frmNewShift.h"

#include <QVariantMap>

void registerShiftScreens(ScreenRegistry &registry)
{
    registry.addScreen<frmNewShift>(QStringLiteral("frmNewShift"));
    registry.addScreen<frmSftCancel>(QStringLiteral("frmSftCancel"));
    registry.addScreen<frmshiftsearch>(QStringLiteral("frmshiftsearch"));
    registry.addScreen<frmSftCanReport>(QStringLiteral("frmSftCanReport"));
    // The menu opens the training entry; the training list's shortcut hands its employee over.
    registry.addScreenCommand(
        QStringLiteral("frmtrainedmain"), [](ScreenHost &host, const QVariant &argument) {
            auto *screen = host.show<frmtrainedmain>();
            if (argument.typeId() == QMetaType::QVariantMap) {
                const QVariantMap employee = argument.toMap();
                screen->showEmployee(employee.value(QStringLiteral("empId")).toInt(),
                                     employee.value(QStringLiteral("empName")).toString());
            }
        });
    registry.addScreen<frmtrainedmodify>(QStringLiteral("frmtrainedmodify"));
    // The menu opens the search; an employee list's training shortcut hands its employee over.
    registry.addScreenCommand(QStringLiteral("frmTrainingReport"), openTrainingForEmployee);
    registry.addScreen<frmSpecificShiftReport>(QStringLiteral("frmSpecificShiftReport"));
}
