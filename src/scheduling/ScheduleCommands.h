#pragma once

#include <QString>

// The commands the schedule and switch screens register or run (see the command contracts in
// docs/architecture.md). A name with nothing behind it does nothing.
namespace ScheduleCommands {

// Registered here, filling the communication log.
inline const QString fillBooking = QStringLiteral("frmcallmain.fillBooking");
inline const QString fillShift = QStringLiteral("frmcallmain.fillShift");
inline const QString logQuickCommunication = QStringLiteral("frmcallmain.quickCommunication");
// Registered here: the switch screen with the schedule's employee.
inline const QString setRequestingEmployee = QStringLiteral("frmswitch.setRequestingEmployee");
// Registered by the availability, pending-shift and roster screens.
inline const QString availabilityPeriod = QStringLiteral("frmempavail.setPeriod");
inline const QString pendingDate = QStringLiteral("frmSftPending1.searchDate");
inline const QString rosterDate = QStringLiteral("frmrostermain.searchDate");

} // namespace ScheduleCommands
