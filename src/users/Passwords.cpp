/*
 * Wraps libsodium's password hashing. hash makes a hash string at the interactive cost limits,
 * verify checks a password against such a string, and dummyHash supplies one throwaway hash whose
 * check costs as much as a real one.
 */
#include "users/Passwords.h"

#include <sodium.h>
#include <stdexcept>

namespace {
void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

namespace Passwords {

QString hash(const QString &password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool verify(const QString &password, const QString &storedHash)
{
    ensureSodium();
    const QByteArray stored = storedHash.toLatin1();
    // crypto_pwhash_str_verify reads a NUL-terminated string that must fit in
    // crypto_pwhash_STRBYTES, so empty or too long text is rejected before the call.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

const QString &dummyHash()
{
    // A function-local static: made on the first call and reused for the rest of the run; 16
    // random bytes become 32 hex characters plus the NUL.
    static const QString made = [] {
        ensureSodium();
        unsigned char secret[16];
        randombytes_buf(secret, sizeof secret);
        char text[sizeof secret * 2 + 1];
        sodium_bin2hex(text, sizeof text, secret, sizeof secret);
        return hash(QString::fromLatin1(text));
    }();
    return made;
}

} // namespace Passwords
