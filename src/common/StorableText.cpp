#include "common/StorableText.h"

#include <algorithm>

namespace {
// The length of the storable character at i (1, or 2 for a whole surrogate pair); 0 when the
// character there cannot be stored.
qsizetype storableAt(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.unicode() == 0 || c.isLowSurrogate())
        return 0;
    if (c.isHighSurrogate())
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 0;
    return 1;
}
} // namespace

bool TextStorage::isStorable(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = storableAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

QString TextStorage::storable(const QString &text)
{
    if (isStorable(text))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = storableAt(text, i);
        kept += text.mid(i, length);
        i += std::max<qsizetype>(length, 1);
    }
    return kept;
}
