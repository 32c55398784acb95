// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace calimbra {

// The player who plays: the name chosen, the level, and the player file's
// lines as read (the list of the player-choice screen shows them). A save is
// computed from this record, and the record then holds what the file holds.
// The file's lines are kept twice: as the bytes read, which a save writes
// back unchanged, and decoded for showing; both lists have one entry per line.
struct Player
{
    QString joueur;          // the name chosen, as shown; "null" means nobody chosen
    QByteArray fileName;     // the name of joueur's file on disk, as bytes
    int niveau = 1;          // current level, 1..32 in play (33+ is played as 29)
    int levelRead = 1;       // the level of the file as last loaded or written: a save moves
                             // the file's level by niveau - levelRead (this computer's change)
    QStringList lines;       // the file's lines decoded from UTF-8, for showing; empty until loaded
    QList<QByteArray> lineBytes;   // the same lines, byte for byte, without line ends (when it
                             // does not match lines in length, lines are taken as set
                             // alone and their UTF-8 is saved)
    QString ligne;           // the last line read from the file
    bool charge = false;     // the file of joueur loaded without a failure
    QStringList pending;     // result lines of rounds whose save failed and that could not be
                             // kept in this computer's spool; the next save writes them
                             // before its own

    // A name is chosen: nothing of a file is known yet, nothing is pending. The file's name is
    // fileName (the bytes of a name as its folder lists it), or without it
    // the name's own bytes (QFile::encodeName).
    void choose(const QString &name);
    void choose(const QString &name, const QByteArray &fileName);

    // Takes the content of joueur's file: its lines, and the level of its
    // second line (a file of fewer than two lines has the level line "").
    // A level line that is not a whole number throws calimbra::Failure and
    // leaves lines empty, niveau as it was and the player not loaded, so no
    // save can replace the history with the level of somebody else.
    void load(QByteArrayView bytes);

    // The file a save writes for a round ending on resultLine: "Ton niveau :",
    // niveau (the file as read moved by this computer's change), the bytes of
    // the lines read from the third on, then resultLine.
    QByteArray savedFile(const QString &resultLine) const;

    // The file was written with savedFile(resultLine): the record now holds
    // its lines, exactly as reading it back would give them.
    void saved(const QString &resultLine);

    // The lines a save keeps when the file holds `current` now: its lines,
    // or the lines read when the file is missing (the save makes it again).
    // What another program saved since this one read the file is kept so.
    QList<QByteArray> linesKept(const std::optional<QByteArray> &current) const;

    // The level a save writes over the lines kept: the level their second
    // line holds, moved by this computer's change (niveau - levelRead) and by
    // otherChanges (rounds kept elsewhere and written now): a passed round
    // raises the file's level by one and a level command moves it by its
    // step, whatever another computer wrote meanwhile; a remembered level is
    // never written over the file's. When that line is not a whole number
    // (or missing), niveau and otherChanges. Kept within the range of int.
    int levelToSave(const QList<QByteArray> &kept, qint64 otherChanges = 0) const;

    // The file a save writes over the lines kept: "Ton niveau :",
    // levelToSave(kept), kept from the third line on, the pending lines, then
    // resultLine when there is one (none: only the pending rounds are written).
    QByteArray savedFile(const QList<QByteArray> &kept, const std::optional<QString> &resultLine) const;

    // The file was written at `level` over the lines kept, followed by
    // `rounds`: the record holds its lines, exactly as reading it back would
    // give them, niveau and levelRead are the level written, and nothing is
    // pending.
    void saved(const QList<QByteArray> &kept, int level, const QStringList &rounds);

    // saved() for a file written with savedFile(kept, resultLine).
    void saved(const QList<QByteArray> &kept, const std::optional<QString> &resultLine);
};

} // namespace calimbra
