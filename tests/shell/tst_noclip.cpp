/*
 * Opens every registered screen in a main window, once with the desktop font and once with it
 * doubled, then checks the open screens for three kinds of cut text: visible labels, captioned
 * buttons and grid header sections smaller than their text needs. It also checks that the active
 * screen's focus is on an input widget or on a child of one. The data function makes one row per
 * screen and scale. The test function swaps the application font for that row, and a scope guard
 * puts it back even when a check fails. A separate slot checks that the toolbar's tool buttons and
 * the form menu actions carry icons.
 */
#include "shell/screens/MDIRotaweave.h"
#include "shell/widgets/FormHelpers.h"
#include "shell/widgets/Grid.h"
#include "shell/widgets/Screen.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// Every registered screen opens with each caption whole, with the desktop's font and with one
// twice as large, and with the focus in a field.
class TestNoClip : public BothEnginesTest
{
    Q_OBJECT
private slots:
    void initTestCase() { useTestLocale(); }
    void everyScreenShowsWholeCaptionsAndFocusesAField_data();
    void everyScreenShowsWholeCaptionsAndFocusesAField();
    void toolbarAndMenusCarryPictures();
};

namespace {

// Builds the fault text from the widget's class name, its object name and the text it shows, so a
// failure points to a specific widget.
QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// What of the screen is cut: captions smaller than their text, header sections narrower than
// their caption.
QStringList clipped(const Screen *screen)
{
    QStringList faults;
    // Records a fault when the widget is short in either dimension; for example, an 80x20 label
    // needing 95x20 adds "… 80x20 < 95x20".
    auto check = [&](const QWidget *widget, const QString &text, QSize needed) {
        if (widget->width() < needed.width() || widget->height() < needed.height())
            faults << describe(widget, text)
                    + QStringLiteral(" %1x%2 < %3x%4")
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(needed.width())
                          .arg(needed.height());
    };
    const auto labels = screen->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Hidden labels and labels with no text are skipped, since nothing in them can be cut.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A word-wrapped label reflows to its width, so only the height its text needs at the
        // present width is checked; the needed width of 0 always passes.
        if (label->wordWrap())
            check(label, label->text(), QSize(0, label->heightForWidth(label->width())));
        else
            check(label, label->text(), label->sizeHint());
    }
    const auto buttons = screen->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        // Only push buttons, check boxes and radio buttons count as captioned; tool buttons and
        // any other buttons are left out.
        const bool captioned = qobject_cast<const QPushButton *>(button)
            || qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button);
        if (captioned && button->isVisible() && !button->text().isEmpty())
            check(button, button->text(), button->sizeHint());
    }
    const auto grids = screen->findChildren<Grid *>();
    for (const Grid *grid : grids) {
        if (!grid->isVisible())
            continue;
        const QHeaderView *header = grid->horizontalHeader();
        for (int col = 0; col < grid->cols(); ++col) {
            // A shown section is cut when its size is below the header's hint for it; the fault
            // quotes the grid's text at row 0 of that column.
            if (!header->isSectionHidden(col) && header->sectionSize(col) < header->sectionSizeHint(col))
                faults << describe(grid, grid->text(0, col))
                        + QStringLiteral(" column %1 is %2 < %3")
                              .arg(col)
                              .arg(header->sectionSize(col))
                              .arg(header->sectionSizeHint(col));
        }
    }
    return faults;
}

} // namespace

void TestNoClip::everyScreenShowsWholeCaptionsAndFocusesAField_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("scale");
    // Each screen gets two rows, named "name x1" and "name x2" through the %g format.
    for (const QString &screen : ScreenRegistry::withAllScreens().screenNames()) {
        for (const qreal scale : {1.0, 2.0})
            QTest::addRow("%s x%g", qPrintable(screen), scale) << screen << scale;
    }
}

void TestNoClip::everyScreenShowsWholeCaptionsAndFocusesAField()
{
    QFETCH(QString, screen);
    QFETCH(qreal, scale);
    const QFont desktopFont = QApplication::font();
    QFont font = desktopFont;
    font.setPointSizeF(desktopFont.pointSizeF() * scale);
    // The font is set before the main window is built, so its widgets are created under the scaled
    // font.
    QApplication::setFont(font);
    auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });

    TestServices t;
    // The id the test database assigns to the new user is the one passed into the session.
    const int id = t.db.addUser(QStringLiteral("someone"), QStringLiteral("secret"), QStringLiteral("Admin"));
    MDIRotaweave main(t.services(), Session {QStringLiteral("someone"), QStringLiteral("Admin"), id, 1},
                      ScreenRegistry::withAllScreens());
    // A desktop with a font twice as large has the room for a main window twice as large.
    main.resize(main.size() * scale);
    main.show();
    QApplication::setActiveWindow(&main);
    // Opening the screen must succeed, so the row's name has to be a command the main window
    // accepts.
    QVERIFY(main.runCommand(screen));
    // Several event-loop passes let pending layout and focus events run before any size or focus
    // is read.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QStringList faults;
    // Faults from every open screen are gathered, so a single failure message lists all of them.
    for (const Screen *open : main.openScreens())
        faults += clipped(open);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));

    // The active screen has its focus in a field, when it has any.
    if (QMdiSubWindow *active = main.mdiArea()->activeSubWindow()) {
        auto *open = qobject_cast<Screen *>(active->widget());
        // Screens with no input field are exempt from the focus check.
        if (open && FormHelpers::FirstInput(open)) {
            QWidget *focus = open->focusWidget();
            QVERIFY2(focus, "no focus in the screen");
            // Focus on a direct child of an input widget counts as focus in that input.
            const bool input = FormHelpers::IsInput(focus)
                || (focus->parentWidget() && FormHelpers::IsInput(focus->parentWidget()));
            QVERIFY2(input, qPrintable(describe(focus, QString()) + QStringLiteral(" has the focus")));
        }
    }
    // The subwindows are closed and their events processed before the test function returns.
    main.mdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
}

void TestNoClip::toolbarAndMenusCarryPictures()
{
    TestServices t;
    MDIRotaweave main(t.services(), Session {QStringLiteral("someone"), QStringLiteral("Admin"), 1, 1},
                      ScreenRegistry::withAllScreens());
    const auto tools = main.findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^cmdTool_")));
    // Exactly 21 tool buttons with the cmdTool_ prefix are expected, each giving a non-null pixmap
    // at 24 pixels and showing its text under the icon.
    QCOMPARE(tools.size(), 21);
    for (const QToolButton *tool : tools) {
        QVERIFY2(!tool->icon().pixmap(24).isNull(), qPrintable(tool->text()));
        QCOMPARE(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    const auto actions =
        main.menuBar()->findChildren<QAction *>(QRegularExpression(QStringLiteral("^mnu_frm")));
    // There must be more than 40 menu actions with the mnu_frm prefix, each with an icon that
    // yields a pixmap at 16 pixels.
    QVERIFY(actions.size() > 40);
    for (const QAction *action : actions)
        QVERIFY2(!action->icon().pixmap(16).isNull(), qPrintable(action->text()));
}

QTEST_MAIN(TestNoClip)
#include "tst_noclip.moc"
