#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

// Every #include "…" in src/ looks down: a file names only its own folder or one its row of the
// floor table in docs/architecture.md allows. The table is read from the record itself, so the
// record and this check cannot drift apart.
class TestIncludeFloors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFolderHasARow();
    void everyIncludeLooksDown();
    void rulesRefuseWhatLooksUp_data();
    void rulesRefuseWhatLooksUp();

private:
    QString m_root;
};

namespace {

// One row of the table: a folder (a "*" stands for any one name: "*/screens") and what it may
// include besides its own files.
struct FloorRule
{
    QString folder;
    QStringList allowed;
};

bool folderMatches(const QString &pattern, const QString &folder)
{
    const QStringList want = pattern.split(u'/');
    const QStringList have = folder.split(u'/');
    if (want.size() != have.size())
        return false;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want[i] != u"*" && want[i] != have[i])
            return false;
    }
    return true;
}

// The rows between the record's markers: | `folder` | `a` `b` … |.
QList<FloorRule> readRules(const QString &record, QString *error)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(record);
        return {};
    }
    QList<FloorRule> rules;
    bool inside = false;
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line == u"<!-- include-floors -->") {
            inside = true;
            continue;
        }
        if (line == u"<!-- /include-floors -->")
            break;
        if (!inside || !line.startsWith(u'|'))
            continue;
        const QStringList cells = line.split(u'|');
        if (cells.size() < 4)
            continue;
        const auto folder = quoted.match(cells[1]);
        if (!folder.hasMatch())
            continue; // the heading and its rule
        FloorRule rule {folder.captured(1), {}};
        for (auto it = quoted.globalMatch(cells[2]); it.hasNext();)
            rule.allowed << it.next().captured(1);
        rules << rule;
    }
    if (rules.isEmpty())
        *error = QStringLiteral("no rows between <!-- include-floors --> and <!-- /include-floors --> in %1")
                     .arg(record);
    return rules;
}

// A folder's own row: an exact one before a pattern.
const FloorRule *ruleFor(const QList<FloorRule> &rules, const QString &folder)
{
    for (const FloorRule &rule : rules) {
        if (rule.folder == folder)
            return &rule;
    }
    for (const FloorRule &rule : rules) {
        if (folderMatches(rule.folder, folder))
            return &rule;
    }
    return nullptr;
}

// The folder a file of src/ belongs to: "reports", "reports/screens", "shell/widgets", "data/steps".
QString folderOf(const QString &path)
{
    const QStringList parts = path.split(u'/');
    if (parts.size() > 2)
        return parts[0] + u'/' + parts[1];
    return parts[0];
}

bool allowed(const QList<FloorRule> &rules, const QString &from, const QString &to)
{
    if (from == to)
        return true;
    const FloorRule *rule = ruleFor(rules, from);
    if (!rule)
        return false;
    for (const QString &pattern : rule->allowed) {
        if (folderMatches(pattern, to))
            return true;
    }
    return false;
}

QStringList sourceFiles(const QString &root)
{
    QStringList files;
    QDirIterator it(root + QStringLiteral("/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root + QStringLiteral("/src")).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

void TestIncludeFloors::initTestCase()
{
    const QString record = QFINDTESTDATA("../../docs/architecture.md");
    QVERIFY2(!record.isEmpty(), "docs/architecture.md not found beside the tests");
    m_root = QFileInfo(record).absolutePath() + QStringLiteral("/..");
}

void TestIncludeFloors::everyFolderHasARow()
{
    QString error;
    const QList<FloorRule> rules = readRules(m_root + QStringLiteral("/docs/architecture.md"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList missing;
    for (const QString &file : sourceFiles(m_root)) {
        const QString folder = folderOf(file);
        if (!ruleFor(rules, folder) && !missing.contains(folder))
            missing << folder;
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("folders without a row in the floor table of docs/architecture.md: ")
                        + missing.join(QStringLiteral(", "))));
}

void TestIncludeFloors::everyIncludeLooksDown()
{
    QString error;
    const QList<FloorRule> rules = readRules(m_root + QStringLiteral("/docs/architecture.md"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    QStringList wrong;
    int seen = 0;
    for (const QString &file : sourceFiles(m_root)) {
        QFile source(m_root + QStringLiteral("/src/") + file);
        QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString from = folderOf(file);
        QTextStream in(&source);
        for (int line = 1; !in.atEnd(); ++line) {
            const auto match = include.match(in.readLine());
            if (!match.hasMatch())
                continue;
            ++seen;
            const QString target = match.captured(1);
            const QString to = target.contains(u'/') ? folderOf(target) : QString();
            if (to.isEmpty() || !allowed(rules, from, to))
                wrong << QStringLiteral("src/%1:%2: includes \"%3\"; %4 may not include %5")
                             .arg(file)
                             .arg(line)
                             .arg(target, from,
                                  to.isEmpty() ? QStringLiteral("a path without its folder") : to);
        }
    }
    QVERIFY(seen > 100); // the scan really read the tree
    QVERIFY2(wrong.isEmpty(), qPrintable(u'\n' + wrong.join(u'\n')));
}

// The rules themselves, on the record's table: looking down passes, up or sideways fails.
void TestIncludeFloors::rulesRefuseWhatLooksUp_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("screens use shared widgets") << "reports/screens"
                                                << "shell/widgets" << true;
    QTest::newRow("screens use kits") << "attendance/screens"
                                      << "kits" << true;
    QTest::newRow("screens use any feature's core") << "employees/screens"
                                                    << "reports" << true;
    QTest::newRow("screens never another's screens") << "shifts/screens"
                                                     << "reports/screens" << false;
    QTest::newRow("widgets never a feature") << "shell/widgets"
                                             << "reports" << false;
    QTest::newRow("widgets use the export") << "shell/widgets"
                                            << "export" << true;
    QTest::newRow("main window never a feature") << "shell/screens"
                                                 << "users/screens" << false;
    QTest::newRow("main window never a feature core") << "shell/screens"
                                                      << "users" << false;
    QTest::newRow("core on a lower core") << "reports"
                                          << "scheduling" << true;
    QTest::newRow("core never on a higher core") << "scheduling"
                                                 << "reports" << false;
    QTest::newRow("core never a widget") << "reports"
                                         << "shell/widgets" << false;
    QTest::newRow("data never a feature") << "data"
                                          << "users" << false;
    QTest::newRow("export under the features") << "export"
                                               << "reports" << false;
    QTest::newRow("kits never a screen") << "kits"
                                         << "reports/screens" << false;
    QTest::newRow("start-up uses the login") << "app"
                                             << "users/screens" << true;
    QTest::newRow("unknown folder") << "nowhere"
                                    << "common" << false;
}

void TestIncludeFloors::rulesRefuseWhatLooksUp()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    QString error;
    const QList<FloorRule> rules = readRules(m_root + QStringLiteral("/docs/architecture.md"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(::allowed(rules, from, to), allowed);
}

QTEST_GUILESS_MAIN(TestIncludeFloors)
#include "tst_includefloors.moc"
