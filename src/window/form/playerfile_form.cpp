// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a player, saving a round's result. The name travels from the
// player list to the game's player record; the level and the lines travel
// from the file to that record, and from the record to the screen and back
// to the file.

#include "core/players/paths.h"
#include "core/players/playersave.h"
#include "core/players/playerstore.h"
#include "window/form/rosterlist.h"
#include "window/form/tform1.h"
#include "window/widgets/controls.h"
#include "window/widgets/dialogs.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QScopeGuard>

using namespace calimbra;

// Loads the player named by ComboBox1's text: the file of the name's bytes as
// the folder listed them (chosenFileName). ListBox1 is emptied and the name
// chosen first, whatever follows. A name without a file (or "", ".",
// "..", a name with "/") stops there, silently. Otherwise, on success: the
// level is the level line's value, ListBox1 shows every line, "Jouer" is
// enabled and the caption names the player. On a failure (unreadable file,
// not a regular file, bad level line) ListBox1 stays empty, the level and the
// caption are kept, and "Jouer" is disabled: that player cannot be played.
// Rounds of the former player still pending (their file was locked, or
// its write failed) are written first; when that fails again they are lost,
// and the message or the error dialog says why.
void TForm1::chargeinfos()
{
    if (!m_game.player().pending.isEmpty()) {
        try {
            if (!savePending())
                dialogs::message(QStringLiteral("Les derniers résultats de %1 n'ont pas pu être enregistrés : "
                                                "sa fiche est occupée par un autre ordinateur.")
                                     .arg(m_game.player().joueur));
        } catch (const std::exception &e) {
            // The write failed: its reason is shown, and the next player is
            // loaded all the same (a broken disk never keeps a class from
            // changing players).
            dialogs::reportFailure(e);
        }
        m_game.dropPending();
    }
    ListBox1->clear();
    m_game.choosePlayer(ComboBox1->currentText(), chosenFileName(ComboBox1));
    if (!nativePlayerFileExists(m_game.player().fileName))
        return;

    BitBtn1->setEnabled(false);
    m_game.loadPlayer(readPlayerFile(nativePlayerFilePath(m_game.player().fileName)));
    showPlayer();
}

void TForm1::showPlayer()
{
    const Player &player = m_game.player();
    ListBox1->setItems(player.lines);
    BitBtn1->setEnabled(true);
    setWindowTitle(QStringLiteral(" Identifier une quantité en constellation. Tu es ") + player.joueur
                   + QStringLiteral(" et tu joues au niveau ") + QString::number(player.niveau)
                   + QLatin1Char('.'));
}

// Adds the result line to the player's file (fileName, the bytes of its
// name in the data folder, which is the player record's) under the player's
// lock, on top of the file as it is now: "Ton niveau :", the level, the
// lines from the third on as the file holds them (another computer's rounds
// saved since the load included), byte for byte, any rounds still pending,
// and the result line. Nothing is written without points, for the player
// "null", a second time in the same round, or for a player whose file did not
// load. When another program holds the file's lock for the whole wait, a
// message says so and the round stays pending for the next save.
// dejaEnregistre becomes 1 unless the write fails (the former file is then
// intact and the failure goes on). The list shows the name of the player
// saved, even when a registration since the load has put "Qui joue ?" back
// into it.
void TForm1::enregistrer(const QByteArray &fileName, const QString &resultLine)
{
    if (m_game.mustSave()) {
        Q_ASSERT(fileName == m_game.player().fileName);
        Q_UNUSED(fileName);
        if (m_game.save(nativeDataFolder(), resultLine) == SaveOutcome::Busy) {
            dialogs::message(busyText(m_game.player().joueur));
        } else {
            ComboBox1->setEditText(m_game.player().joueur);
            showPlayer();
        }
    }
    m_game.markSaved();
}

bool TForm1::savePending()
{
    const Player &player = m_game.player();
    if (player.pending.isEmpty() || !player.charge || player.joueur == u"null")
        return true;
    if (m_game.save(nativeDataFolder(), std::nullopt) == SaveOutcome::Busy)
        return false;
    showPlayer();
    return true;
}

void TForm1::showRoundVerdict(const QString &text)
{
    Label4->setCaption(text);
    Label4->move((Fini->width() - Label4->width()) / 2, Label4->y());
}

// The end of a round with points: the game decides pass or stay, the result
// line goes to the file, Label4 tells the outcome, centred in Fini, and the
// points go back to 0. With 0 points nothing of the round changes, but
// rounds still pending (their save found the file locked) are written. The
// round is judged once: when its write fails, the failure is reported, the
// line is kept for the next save, and the verdict and the points are set all
// the same, so that closing the window afterwards never raises the level a
// second time.
void TForm1::sauveResultat()
{
    const std::optional<Game::RoundEnd> end = m_game.endRound(QDate::currentDate());
    if (!end) {
        if (!savePending())
            dialogs::message(busyText(m_game.player().joueur));
        return;
    }
    const auto judged = qScopeGuard([this, passed = end->passed] {
        showRoundVerdict(m_game.verdictText(passed));
        m_game.clearPoints();
    });
    enregistrer(m_game.player().fileName, end->line);
}
