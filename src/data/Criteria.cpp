/*
 * Builds a search's WHERE text and its bound values side by side. Each add method appends one
 * condition and exactly as many values as that condition has placeholders, so the values stay in
 * placeholder order. Equals and Like refuse an empty value, which tells the user and sets the
 * error flag instead of adding anything.
 */
#include "data/Criteria.h"

#include "common/DatePeriod.h"
#include "common/Platform.h"
#include "data/SqlDialect.h"
#include <QCoreApplication>

bool Criteria::refuseEmpty(const QString &column, const QString &value)
{
    // Only a truly empty text is refused. A value of spaces passes and is searched for as it
    // stands.
    if (!value.isEmpty())
        return false;
    m_prompter.message(QCoreApplication::translate("Criteria", "Please Fill ") + column);
    m_error = true;
    return true;
}

void Criteria::addEquals(const QString &column, const QString &value, const QString &named)
{
    if (!refuseEmpty(named.isEmpty() ? column : named, value))
        addClause(column + QStringLiteral("=?"), {value});
}

void Criteria::addLike(const QString &column, const QString &value, const QString &named)
{
    if (!refuseEmpty(named.isEmpty() ? column : named, value))
        addClause(m_dialect.likeClause(column), {SqlDialect::likePrefix(value)});
}

void Criteria::addClause(const QString &condition, const QVariantList &values)
{
    m_where += (m_where.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + condition;
    // Values go on in the order their conditions were joined, which is the order of the "?" marks
    // in where().
    m_values += values;
}

void Criteria::addPeriod(const DatePeriod &period, const QString &column)
{
    if (period.period == DatePeriod::Kind::ParticularDate) {
        addClause(column + QStringLiteral(" = ?"), {period.date});
        return;
    }
    // A period with no range adds nothing and binds no values.
    if (const auto days = period.range())
        addClause(column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?"),
                  {days->first, days->last});
}
