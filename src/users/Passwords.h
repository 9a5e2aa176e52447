#pragma once

#include <QString>

// Passwords are kept only as Argon2id hash strings (libsodium); the salt and the cost
// travel inside the string, so a stored hash verifies on any machine.
namespace Passwords {

QString hash(const QString &password);
// Exact comparison: letter case counts. A value that is not a hash never verifies.
bool verify(const QString &password, const QString &storedHash);

} // namespace Passwords
