#pragma once
#include <QByteArray>
#include <QList>
#include <optional>

namespace Informes {

// Joins PDF files written by Qt's PDF writer into one holding their pages in turn: the
// first file's catalogue, information and page tree, and of each other file what its
// pages use (contents, resources, fonts, images). Nothing inside a page changes. Empty
// when a file is not laid out as that writer lays its files (one cross-reference table,
// a flat page tree).
std::optional<QByteArray> UnePdf(const QList<QByteArray>& archivos);

} // namespace Informes
