#pragma once

#include <QString>
#include <QStringList>

// Writes an address block at the very beginning of a word-processor document, one paragraph
// per line, by editing the document file itself: the main text part of a .docx
// (word/document.xml) or an .odt (content.xml) gets the new paragraphs, every other part of
// the package is copied byte for byte. The document is replaced only once a complete new
// copy has been written next to it, so a failure leaves it as it was.
namespace EmployeeLetter {

// The document formats that can be edited, for the file dialog.
QString fileFilter();

// Empty on success, otherwise the message to show (the document is then unchanged).
QString insertAddressBlock(const QString &path, const QStringList &lines);

} // namespace EmployeeLetter
