#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The few places where the database engines differ. Callers write portable SQL and ask the
// dialect for the rest, so another engine needs a new dialect and no change elsewhere.
class SqlDialect
{
public:
    enum class Engine { Sqlite, Postgres };

    virtual ~SqlDialect() = default;
    static std::unique_ptr<SqlDialect> create(Engine engine);

    virtual Engine engine() const = 0;
    virtual QString qtDriver() const = 0;

    // Column types for the schema.
    virtual QString autoNumberPrimaryKey() const = 0;
    // Text compared without regard to case in =, LIKE, ORDER BY and DISTINCT.
    virtual QString textType() const = 0;
    virtual QString integerType() const { return QStringLiteral("INTEGER"); }
    virtual QString numberType() const = 0;
    virtual QString dateType() const = 0;
    virtual QString timeType() const = 0;

    // The statements that open a write transaction. Write transactions take turns on both
    // engines, so a read-then-write (a number taken, a shift checked free) cannot interleave
    // with another workstation's; readers never wait.
    virtual QStringList beginTransaction() const = 0;

    // "column LIKE ? ESCAPE '\'": bind likePrefix(typed text) to its placeholder.
    QString likeClause(const QString &column) const;
    // The typed text with %, _ and the escape character made literal, then a trailing %.
    static QString likePrefix(const QString &typed);

    // Extracted date parts as integers.
    virtual QString yearOf(const QString &expression) const = 0;
    virtual QString monthOf(const QString &expression) const = 0;
    // Sunday = 1 … Saturday = 7.
    virtual QString weekdayOf(const QString &expression) const = 0;

    // The value as the engine stores it: dates and times in one unambiguous form.
    virtual QVariant toStorage(const QVariant &value) const;
};
