#include "data/Criteria.h"

#include "data/SqlDialect.h"
#include "shell/Platform.h"

bool Criteria::refuseEmpty(const QString &column, const QString &value)
{
    if (!value.isEmpty())
        return false;
    m_prompter.message(QStringLiteral("Please Fill ") + column);
    m_error = true;
    return true;
}

void Criteria::addEquals(const QString &column, const QString &value)
{
    if (!refuseEmpty(column, value))
        addClause(column + QStringLiteral("=?"), {value});
}

void Criteria::addLike(const QString &column, const QString &value)
{
    if (!refuseEmpty(column, value))
        addClause(m_dialect.likeClause(column), {SqlDialect::likePrefix(value)});
}

void Criteria::addClause(const QString &condition, const QVariantList &values)
{
    m_where += (m_where.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + condition;
    m_values += values;
}
