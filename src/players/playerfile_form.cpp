// Loading a player, saving a round's result.

#include "game/state.h"
#include "players/paths.h"
#include "players/playerfile.h"
#include "ui/controls.h"
#include "ui/tform1.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

#include <limits>

using namespace calimbra;

// Loads the player named by ComboBox1's text. ListBox1 is emptied and joueur
// set first, whatever follows. A name without a file (or "", ".", "..", a
// name with "/") stops there, silently. Otherwise, on success: niveau is the
// level line's value, ListBox1 shows every line, "Jouer" is enabled and the
// caption names the player. On a failure (unreadable file, not a regular file,
// bad level line) ListBox1 stays empty, niveau and the caption are kept, and
// "Jouer" is disabled: that player cannot be played, so no save can replace
// the history with the level of somebody else.
void TForm1::chargeinfos()
{
    ListBox1->clear();
    joueur = ComboBox1->currentText();
    m_joueurCharge = false;
    if (!playerFileExists(joueur))
        return;

    BitBtn1->setEnabled(false);
    const QStringList lines = splitLines(readPlayerFile(playerFilePath(joueur)));
    ligne = lines.value(0);
    ligne = lines.value(1);   // a file of fewer than two lines gives ""
    niveau = parseLevel(ligne);
    ListBox1->setItems(lines);
    if (!lines.isEmpty())
        ligne = lines.constLast();

    m_joueurCharge = true;
    BitBtn1->setEnabled(true);
    setWindowTitle(QStringLiteral(" Identifier une quantité en constellation. Tu es ") + joueur
                   + QStringLiteral(" et tu joues au niveau ") + QString::number(niveau)
                   + QLatin1Char('.'));
}

// Rewrites the player's file as "Ton niveau :", niveau, the lines of ListBox1
// from the third on and the result line, then reloads it. Nothing is written
// without points, for the player "null", a second time in the same round, or
// for a player whose file did not load. dejaEnregistre becomes 1 unless the
// write fails (the former file is then intact and the failure goes on).
void TForm1::enregistrer(const QString &fileName, const QString &resultLine)
{
    if (points != 0 && joueur != u"null" && dejaEnregistre != 1 && m_joueurCharge) {
        writeFileSafely(dataFolder() + fileName, savedPlayerFile(niveau, ListBox1->items(), resultLine));
        // The reload is of the player just saved, even when a registration
        // since the load has put "Qui joue ?" back into the combo box.
        ComboBox1->setEditText(joueur);
        chargeinfos();
    }
    dejaEnregistre = 1;
}

// The end of a round with points: 10 or more raise niveau by one, fewer keep
// it; the result line goes to the file, Label4 tells the outcome, centred in
// Fini, and points goes back to 0. With 0 points nothing at all changes. A
// failed write stops it after the level was raised: Label4 and points are
// then left as they were.
void TForm1::sauveResultat()
{
    if (points == 0)
        return;
    const QDate today = QDate::currentDate();
    const int played = niveau;
    if (points >= 10) {
        // The largest level stays where it is rather than wrap to a negative one.
        if (played < std::numeric_limits<int>::max())
            niveau = played + 1;
        enregistrer(joueur, resultLine(today, played, nombreMin, nombreMax, points));
        Label4->setCaption(QStringLiteral("Bravo !\n\rTu passes au niveau ") + QString::number(niveau)
                           + QLatin1Char('.'));
    } else {
        enregistrer(joueur, resultLine(today, played, nombreMin, nombreMax, points));
        Label4->setCaption(QStringLiteral("Pas assez de points.\n\rTu restes au niveau ")
                           + QString::number(niveau) + QLatin1Char('.'));
    }
    Label4->move((Fini->width() - Label4->width()) / 2, Label4->y());
    points = 0;
}
