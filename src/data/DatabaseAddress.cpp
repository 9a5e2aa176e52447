#include "data/DatabaseAddress.h"

#include <QUrl>

bool DatabaseAddress::looksLikePostgres(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

DatabaseAddress DatabaseAddress::file(const QString &path)
{
    DatabaseAddress a;
    a.path = path;
    return a;
}

DatabaseAddress DatabaseAddress::parse(const QString &text, QString *error)
{
    const auto refuse = [&](const QString &why) {
        if (error)
            *error = why;
        return DatabaseAddress {};
    };
    if (error)
        error->clear();
    const QString t = text.trimmed();
    if (!looksLikePostgres(t)) {
        if (t.isEmpty())
            return refuse(QStringLiteral("No database was given."));
        return file(t);
    }
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid())
        return refuse(QStringLiteral("The database address %1 cannot be read: %2").arg(t, url.errorString()));
    if (!url.password().isEmpty())
        return refuse(QStringLiteral("The database address must not carry a password: keep it in ~/.pgpass "
                                     "(or the file PGPASSFILE names)."));
    DatabaseAddress a;
    a.kind = Kind::Postgres;
    a.host = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
    a.port = url.port(5432);
    a.name = url.path().mid(1);
    a.user = url.userName();
    if (a.name.isEmpty() || a.name.contains(u'/'))
        return refuse(
            QStringLiteral(
                "The database address %1 names no database: write postgresql://user@host:port/dbname.")
                .arg(t));
    return a;
}

QString DatabaseAddress::toString() const
{
    if (!isPostgres())
        return path;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setHost(host);
    url.setPort(port);
    url.setUserName(user);
    url.setPath(u'/' + name);
    return url.toString();
}
