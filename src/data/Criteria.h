#pragma once

#include <QString>
#include <QVariantList>

class Prompter;
class SqlDialect;

// Grows the WHERE text of a search together with the values it binds: " where " before the
// first condition, " and " before the others. An empty value asks the user to fill it
// ("Please Fill " + the column name as the screen passes it) and raises the error flag,
// which the screen tests before it runs the search.
struct DatePeriod;

class Criteria
{
public:
    Criteria(Prompter &prompter, const SqlDialect &dialect)
        : m_prompter(prompter)
        , m_dialect(dialect)
    {
    }

    // column = value. The empty-value message names the column as the screen calls it: named,
    // when the statement's column is spelled otherwise (qualified by a table alias, say).
    void addEquals(const QString &column, const QString &value, const QString &named = {});
    // column starts with value; % and _ typed by the user match only themselves.
    void addLike(const QString &column, const QString &value, const QString &named = {});
    // "column = ?" for a particular date, "column >= ? AND column <= ?" for a range, and
    // nothing when the period sets no bound. column is pasted as it is: pass a column name.
    void addPeriod(const DatePeriod &period, const QString &column);
    // Any other condition with its own placeholders, joined like the others; no empty test.
    void addClause(const QString &condition, const QVariantList &values = {});

    // Screens raise it themselves for their own empty-field checks.
    void setError() { m_error = true; }
    bool hasError() const { return m_error; }
    bool isEmpty() const { return m_where.isEmpty(); }

    // "" or " where … and …", ready to follow the FROM part.
    QString where() const { return m_where; }
    QVariantList values() const { return m_values; }

private:
    bool refuseEmpty(const QString &column, const QString &value);

    Prompter &m_prompter;
    const SqlDialect &m_dialect;
    QString m_where;
    QVariantList m_values;
    bool m_error = false;
};
