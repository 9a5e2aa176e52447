#include "data/DatabaseAddress.h"

#include <QCoreApplication>
#include <QUrl>

bool DatabaseAddress::looksLikePostgres(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

bool DatabaseAddress::carriesPassword(const QString &text)
{
    // Without "://" the text is a file path and never counts as carrying a password.
    const qsizetype scheme = text.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return false;
    // The authority ends at the first '/', '?' or '#'; a ':' before its last '@' starts a password.
    const QString rest = text.mid(scheme + 3);
    qsizetype end = rest.size();
    for (const QChar stop : {u'/', u'?', u'#'}) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    const QString authority = rest.left(end);
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0 && authority.left(at).contains(u':'))
        return true;
    // libpq also takes the password as a parameter of the address.
    const qsizetype query = rest.indexOf(u'?');
    if (query < 0)
        return false;
    // Each &-separated parameter's name, before any '=', is trimmed and compared without case, so
    // ?sslmode=require&Password=x is refused.
    const QStringList parameters = rest.mid(query + 1).split(u'&');
    for (const QString &parameter : parameters) {
        if (parameter.section(u'=', 0, 0).trimmed().compare(QLatin1String("password"), Qt::CaseInsensitive)
            == 0)
            return true;
    }
    return false;
}

QString DatabaseAddress::passwordRefusal()
{
    return QCoreApplication::translate("DatabaseAddress",
                                       "The database address must not carry a password: keep it in ~/.pgpass "
                                       "(or the file PGPASSFILE names).");
}

DatabaseAddress DatabaseAddress::file(const QString &path)
{
    DatabaseAddress a;
    a.path = path;
    return a;
}

DatabaseAddress DatabaseAddress::parse(const QString &text, QString *error)
{
    // A refused text yields a default, file-kind address with an empty path.
    const auto refuse = [&](const QString &why) {
        if (error)
            *error = why;
        return DatabaseAddress {};
    };
    // Cleared first, so an empty error after the call means the address parsed.
    if (error)
        error->clear();
    const QString t = text.trimmed();
    // Refused before anything else, so no message below can show it.
    if (carriesPassword(t))
        return refuse(passwordRefusal());
    if (!looksLikePostgres(t)) {
        if (t.isEmpty())
            return refuse(QCoreApplication::translate("DatabaseAddress", "No database was given."));
        return file(t);
    }
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid())
        return refuse(
            QCoreApplication::translate("DatabaseAddress", "The database address %1 cannot be read: %2")
                .arg(t, url.errorString()));
    // A second check on the parsed URL, in case its reading finds a password the text scan did
    // not.
    if (!url.password().isEmpty())
        return refuse(passwordRefusal());
    DatabaseAddress a;
    a.kind = Kind::Postgres;
    a.host = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
    a.port = url.port(5432);
    // The path's leading '/' is dropped: /rota gives rota. An empty name, or one like a/b, is
    // refused below.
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
