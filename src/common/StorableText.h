#pragma once

#include <QString>

// What no database engine stores unchanged: a NUL character (PostgreSQL's driver cuts the
// statement there) and half of a surrogate pair (SQLite swallows the next character, PostgreSQL
// writes "?"). The data layer refuses such text; the text boxes drop those characters.
namespace TextStorage {

bool isStorable(const QString &text);
// The text without those characters.
QString storable(const QString &text);

} // namespace TextStorage
