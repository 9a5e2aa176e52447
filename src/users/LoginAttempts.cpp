/*
 * Throttles login guesses per typed name with a counter row in tblloginwait, keyed by a digest of
 * the folded name. The digest key lives in tblmeta and is made at random on first use. admit reads
 * or creates that key inside its own transaction, checks whether the name's wait has passed, and
 * if it has, records the attempt as one more failure before any password is checked. succeeded
 * deletes the row so counting restarts, while failed only appends a row to tblloginfail for the
 * user log.
 */
#include "users/LoginAttempts.h"

#include "common/Platform.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <algorithm>
#include <sodium.h>
#include <stdexcept>

namespace {

const QString keyName = QStringLiteral("login_name_key");

// Failures that cost nothing, the first wait, and the longest.
constexpr int freeFailures = 3;
constexpr int firstWait = 2;
constexpr int longestWait = 60;

// Initialises libsodium once per process; the result is kept in a static, so a failed
// initialisation makes every later call throw as well.
void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

QVariant storedKey(Database &db)
{
    return db.scalar(QStringLiteral("SELECT meta_value FROM tblmeta WHERE meta_key = ?"), {keyName});
}

} // namespace

// Doubles from firstWait: 3 failures wait 2 s, 4 wait 4 s, 5 wait 8 s; at 8 failures the loop
// reaches 64 and the result is cut to 60. The wait < longestWait test stops the doubling early, so
// a very large count cannot overflow.
int LoginAttempts::waitSeconds(int failures)
{
    if (failures < freeFailures)
        return 0;
    int wait = firstWait;
    for (int n = freeFailures; n < failures && wait < longestWait; ++n)
        wait *= 2;
    return std::min(wait, longestWait);
}

QString LoginAttempts::foldedName(const QString &typedName)
{
    return typedName.trimmed().toCaseFolded();
}

QString LoginAttempts::digest(const QByteArray &key, const QString &typedName)
{
    ensureSodium();
    const QByteArray name = foldedName(typedName).toUtf8();
    // The same folded name and key always give the same hex text, so every workstation finds the
    // same counter row for a name.
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(name.constData()),
                       quint64(name.size()), reinterpret_cast<const unsigned char *>(key.constData()),
                       size_t(key.size()));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex());
}

QByteArray LoginAttempts::key(Database &db)
{
    // A null value means tblmeta has no key row yet.
    QVariant stored = storedKey(db);
    if (stored.isNull()) {
        // Made once per database. Two workstations may both find none: the first insert wins
        // and both read the one that was kept.
        ensureSodium();
        unsigned char fresh[crypto_generichash_KEYBYTES];
        randombytes_buf(fresh, sizeof fresh);
        const QString hex =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(fresh), sizeof fresh).toHex());
        sodium_memzero(fresh, sizeof fresh);
        db.execute(QStringLiteral("INSERT INTO tblmeta (meta_key, meta_value) VALUES (?, ?) "
                                  "ON CONFLICT (meta_key) DO NOTHING"),
                   {keyName, hex});
        stored = storedKey(db);
    }
    // Text that does not decode to exactly crypto_generichash_KEYBYTES bytes is reported as a
    // damaged key rather than used.
    const QByteArray key = QByteArray::fromHex(stored.toString().toLatin1());
    if (key.size() != crypto_generichash_KEYBYTES)
        throw DbError(
            QCoreApplication::translate("LoginAttempts", "The database's login key is damaged (tblmeta, %1).")
                .arg(keyName));
    return key;
}

LoginAttempts::Admission LoginAttempts::admit(const QString &typedName)
{
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    Admission admission;
    // The key lookup, the count read and the count write all happen inside this one transaction.
    Transaction tx(m_db);
    admission.nameDigest = digest(key(m_db), typedName);
    int failures = 0;
    bool counted = false;
    {
        Query q = m_db.query(
            QStringLiteral("SELECT lw_Failures, lw_NextAllowed FROM tblloginwait WHERE lw_NameDigest = ?"),
            {admission.nameDigest});
        if (q.next()) {
            counted = true;
            failures = q.integer(0);
            // Left time is rounded up to whole seconds: 1500 ms left gives (1500 + 999) / 1000 =
            // 2.
            const qint64 left = q.value(1).toLongLong() - now;
            // A wait never runs longer than the count sets, whatever the clock of the workstation
            // that set it said: clocks that disagree must not lock anyone out.
            if (left > 0 && left <= qint64(waitSeconds(failures)) * 1000)
                admission.waitSeconds = int((left + 999) / 1000);
        }
    }
    // A wait still running returns here with the count unchanged; the commit still keeps a key
    // made by this call.
    if (admission.waitSeconds > 0) {
        tx.commit();
        return admission;
    }
    // This attempt is counted now: after 3 earlier failures the count becomes 4 and the next
    // attempt is allowed 4 s from now.
    ++failures;
    const qint64 next = now + qint64(waitSeconds(failures)) * 1000;
    if (counted)
        m_db.execute(
            QStringLiteral(
                "UPDATE tblloginwait SET lw_Failures = ?, lw_NextAllowed = ? WHERE lw_NameDigest = ?"),
            {failures, next, admission.nameDigest});
    else
        m_db.insert(QStringLiteral("tblloginwait"),
                    {{QStringLiteral("lw_NameDigest"), admission.nameDigest},
                     {QStringLiteral("lw_Failures"), failures},
                     {QStringLiteral("lw_NextAllowed"), next}});
    tx.commit();
    return admission;
}

void LoginAttempts::failed(std::optional<int> userId)
{
    const QDateTime now = m_clock.now();
    // An unmatched name is logged with a null int user id; this table is separate from the wait
    // counter.
    m_db.insert(
        QStringLiteral("tblloginfail"),
        {{QStringLiteral("lf_UserID"), userId ? QVariant(*userId) : QVariant(QMetaType::fromType<int>())},
         {QStringLiteral("lf_Dt"), now.date()},
         {QStringLiteral("lf_Time"), now.time()}});
}

void LoginAttempts::succeeded(const QString &nameDigest)
{
    // With the row gone, the next admit for this name finds no count and starts from 0.
    m_db.execute(QStringLiteral("DELETE FROM tblloginwait WHERE lw_NameDigest = ?"), {nameDigest});
}
