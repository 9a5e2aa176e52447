#pragma once

#include <QString>
#include <optional>

class Database;

// Duplicate tests for the reference lists and user names. Names are compared without regard to letter case
// in every script: the engine's own comparison folds only ASCII, so the column is read once
// and compared here.
namespace NameCheck {

bool sameIgnoringCase(const QString &a, const QString &b);

// Whether a row of table (other than the row whose idColumn is except) holds name in column.
bool exists(Database &db, const QString &table, const QString &column, const QString &name,
            const QString &idColumn = {}, std::optional<qint64> except = {});

} // namespace NameCheck
