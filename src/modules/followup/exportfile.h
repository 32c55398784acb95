// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace calimbra::followup {

// Preconditions: path names a file in an existing folder.
// Writes bytes to the file at path, whole or not at all, and leaves nothing
// else in its folder: the bytes go to an unnamed file of that folder
// (O_TMPFILE), checked written and synced, which is then given the name (a
// file already there is replaced in one rename and its mode kept). Where the
// file system has no unnamed files (a network share), a hidden temporary
// file of the folder takes its place for the time of the write and is
// removed on failure. Throws calimbra::Failure with the reason in French.
void writeExportFile(const QString &path, const QByteArray &bytes);

} // namespace calimbra::followup
