#pragma once

#include <QString>

// Passwords are kept only as Argon2id hash strings (libsodium); the salt and the cost
// travel inside the string, so a stored hash verifies on any machine.
namespace Passwords {

QString hash(const QString &password);
// Exact comparison: letter case counts. A value that is not a hash never verifies.
bool verify(const QString &password, const QString &storedHash);
// The hash of a random password nobody knows, made once per run with the cost of every stored
// hash: the login checks a name that matches no user against it, so that answer takes as long
// as a wrong password and tells nothing about which names exist.
const QString &dummyHash();

} // namespace Passwords
