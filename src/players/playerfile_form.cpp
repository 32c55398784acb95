// Loading a player, saving a round's result. The name travels from the
// player list to the game's player record; the level and the lines travel
// from the file to that record, and from the record to the screen and back
// to the file.

#include "players/paths.h"
#include "players/playerstore.h"
#include "players/rosterlist.h"
#include "ui/controls.h"
#include "ui/tform1.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

using namespace calimbra;

// Loads the player named by ComboBox1's text: the file of the name's bytes as
// the folder listed them (chosenFileName). ListBox1 is emptied and the name
// chosen first, whatever follows. A name without a file (or "", ".",
// "..", a name with "/") stops there, silently. Otherwise, on success: the
// level is the level line's value, ListBox1 shows every line, "Jouer" is
// enabled and the caption names the player. On a failure (unreadable file,
// not a regular file, bad level line) ListBox1 stays empty, the level and the
// caption are kept, and "Jouer" is disabled: that player cannot be played.
void TForm1::chargeinfos()
{
    ListBox1->clear();
    Player &player = m_game.player;
    player.choose(ComboBox1->currentText(), chosenFileName(ComboBox1));
    if (!nativePlayerFileExists(player.fileName))
        return;

    BitBtn1->setEnabled(false);
    player.load(readPlayerFile(nativePlayerFilePath(player.fileName)));
    showPlayer();
}

void TForm1::showPlayer()
{
    const Player &player = m_game.player;
    ListBox1->setItems(player.lines);
    BitBtn1->setEnabled(true);
    setWindowTitle(QStringLiteral(" Identifier une quantité en constellation. Tu es ") + player.joueur
                   + QStringLiteral(" et tu joues au niveau ") + QString::number(player.niveau)
                   + QLatin1Char('.'));
}

// Rewrites the player's file (fileName, the bytes of its name, in the data
// folder) from the player record: "Ton niveau :", the level, the lines read
// from the third on, byte for byte, and the result line. Nothing is
// written without points, for the player "null", a second time in the same
// round, or for a player whose file did not load. dejaEnregistre becomes 1
// unless the write fails (the former file is then intact and the failure goes
// on). The list shows the name of the player saved, even when a registration
// since the load has put "Qui joue ?" back into it.
void TForm1::enregistrer(const QByteArray &fileName, const QString &resultLine)
{
    if (m_game.mustSave()) {
        Player &player = m_game.player;
        writeFileSafely(nativeDataFolder() + fileName, player.savedFile(resultLine));
        player.saved(resultLine);
        ComboBox1->setEditText(player.joueur);
        showPlayer();
    }
    m_game.dejaEnregistre = 1;
}

// The end of a round with points: the game decides pass or stay, the result
// line goes to the file, Label4 tells the outcome, centred in Fini, and the
// points go back to 0. With 0 points nothing at all changes. A failed write
// stops it after the level was raised: Label4 and the points are then left as
// they were.
void TForm1::sauveResultat()
{
    const std::optional<Game::RoundEnd> end = m_game.endRound(QDate::currentDate());
    if (!end)
        return;
    enregistrer(m_game.player.fileName, end->line);
    Label4->setCaption(m_game.verdictText(end->passed));
    Label4->move((Fini->width() - Label4->width()) / 2, Label4->y());
    m_game.points = 0;
}
