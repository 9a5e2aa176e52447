/*
 * Registers each reference-data screen with the shell's registry under a name string equal to its
 * class name. It also binds the payday command to opening the pay day list screen through the
 * host.
 */
#include "refdata/screens/CodeListScreens.h"
#include "refdata/screens/HolidayScreens.h"
#include "refdata/screens/OutputScreens.h"
#include "refdata/screens/PagerScreens.h"
#include "refdata/screens/ReferenceReportScreens.h"
#include "refdata/screens/TrackingCodeScreens.h"
#include "shell/widgets/ScreenHost.h"
#include "shell/widgets/ScreenRegistry.h"

void registerRefdataScreens(ScreenRegistry &registry)
{
    // The eleven code list screens, each a CodeListScreen over one CodeListKind.
    registry.addScreen<frmcitymain>(QStringLiteral("frmcitymain"));
    registry.addScreen<frmprovincemain>(QStringLiteral("frmprovincemain"));
    registry.addScreen<frmpositionmain>(QStringLiteral("frmpositionmain"));
    registry.addScreen<frmemptypemain>(QStringLiteral("frmemptypemain"));
    registry.addScreen<frmkeymain>(QStringLiteral("frmkeymain"));
    registry.addScreen<frmdeptmain>(QStringLiteral("frmdeptmain"));
    registry.addScreen<frmreasonmain>(QStringLiteral("frmreasonmain"));
    registry.addScreen<frmdisccodemain>(QStringLiteral("frmdisccodemain"));
    registry.addScreen<frmdisctypemain>(QStringLiteral("frmdisctypemain"));
    registry.addScreen<frmcommunicationmain>(QStringLiteral("frmcommunicationmain"));
    registry.addScreen<frmpaydaymain>(QStringLiteral("frmpaydaymain"));
    // Each list screen is registered just before its add screen.
    registry.addScreen<frmmodifydelofholiday>(QStringLiteral("frmmodifydelofholiday"));
    registry.addScreen<frmholiday>(QStringLiteral("frmholiday"));
    registry.addScreen<frmmodifydelpager>(QStringLiteral("frmmodifydelpager"));
    registry.addScreen<frmpagermain>(QStringLiteral("frmpagermain"));
    registry.addScreen<frmmodifydelAbcode>(QStringLiteral("frmmodifydelAbcode"));
    registry.addScreen<frmabsentcode>(QStringLiteral("frmabsentcode"));
    registry.addScreen<frmcommtype>(QStringLiteral("frmcommtype"));
    registry.addScreen<frmcommtypenew>(QStringLiteral("frmcommtypenew"));
    // The report screens. The holiday, pager and output lists open theirs through openReport.
    registry.addScreen<frmreportofholiday>(QStringLiteral("frmreportofholiday"));
    registry.addScreen<frmreportofpager>(QStringLiteral("frmreportofpager"));
    registry.addScreen<frmreportofcommtype>(QStringLiteral("frmreportofcommtype"));
    registry.addScreen<frmreportAbCode>(QStringLiteral("frmreportAbCode"));
    // The command's QVariant argument is ignored; running it always shows the pay day screen.
    registry.addScreenCommand(Commands::payday,
                              [](ScreenHost &host, const QVariant &) { host.show<frmpaydaymain>(); });
}
