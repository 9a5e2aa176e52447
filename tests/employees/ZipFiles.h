/*
 * Writes zip archives from a list of named entries and reads them back in archive order. read()
 * returns each entry's name, its uncompressed bytes and its raw stored bytes, so a test can check
 * that an entry was copied without being recompressed. entry() picks the uncompressed bytes of one
 * entry by name and returns empty bytes when no entry has that name.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <tuple>

// Small zip archives for the letter tests, made and read with the same minizip the program uses.
namespace ZipFiles {

struct Entry
{
    QString name;
    QByteArray data;
    bool stored = false; // no compression (the .odt mimetype must be so)
};

inline bool write(const QString &path, const QList<Entry> &entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const Entry &e : entries) {
        zip_fileinfo info {};
        // Every entry gets the same fixed timestamp instead of the current time.
        info.dosDate = 0x5a2d6000;
        // Once one step fails, && skips every step for the remaining entries, but the archive is
        // still closed below and the result is false.
        ok = ok
            && zipOpenNewFileInZip64(zip, e.name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                     e.stored ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0)
                == ZIP_OK
            && zipWriteInFileInZip(zip, e.data.constData(), unsigned(e.data.size())) == ZIP_OK
            && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// name, uncompressed data, stored (raw) bytes — in the order of the archive.
using Read = QList<std::tuple<QString, QByteArray, QByteArray>>;

inline QByteArray readOpen(unzFile zip)
{
    QByteArray data;
    char buffer[8192];
    int n = 0;
    // The loop reads until unzReadCurrentFile returns 0 at the end of the entry or a negative
    // error code, and returns whatever was read up to that point.
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        data.append(buffer, n);
    unzCloseCurrentFile(zip);
    return data;
}

inline Read read(const QString &path)
{
    Read entries;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return entries;
    for (int s = unzGoToFirstFile(zip); s == UNZ_OK; s = unzGoToNextFile(zip)) {
        char name[512] = {};
        unz_file_info64 info {};
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        unzOpenCurrentFile(zip);
        const QByteArray data = readOpen(zip);
        int method = 0, level = 0;
        // The last argument 1 opens the same entry in raw mode, so the second read gives its bytes
        // as stored in the archive, still compressed when the entry was deflated.
        unzOpenCurrentFile2(zip, &method, &level, 1);
        const QByteArray raw = readOpen(zip);
        entries.append({QString::fromUtf8(name), data, raw});
    }
    unzClose(zip);
    return entries;
}

inline QByteArray entry(const QString &path, const QString &name)
{
    for (const auto &[n, data, raw] : read(path)) {
        if (n == name)
            return data;
    }
    return {};
}

} // namespace ZipFiles
