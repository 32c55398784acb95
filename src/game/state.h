#pragma once

#include <QString>
#include <QtGlobal>

// The program-wide state. It lives for the whole run beside the main window,
// which holds only its controls. Flags are ints holding 0 or 1; levels,
// counters and numbers are 32-bit signed ints.
namespace calimbra {

extern int niveau;                    // current level, 1..32 in play (33+ is played as 29)
extern int typeBoulier;               // abacus kind in use: 1, 2 or 3
extern int typeBoulierApprentissage;  // abacus kind of the learning mode, kept between visits
extern QString activite;              // "lire", "representer" or "lire2"
extern int nombreMin;                 // numbers drawn are > nombreMin ("lire", "representer")
extern int nombreMax;                 // numbers drawn are <= nombreMax; 5..10 after a level set-up
extern int nombre;                    // number of the current exercise
extern int nombrePrecedent;           // number of the previous exercise; never drawn twice in a row
extern int points;                    // points of the current round
extern int compteurTemps;             // ticks of the round clock; the round ends at 100
extern int compteurAttente;           // ticks of the pause after a right answer; next exercise at 5
extern qint64 tops;                   // ticks of Timer1 since start-up; 64 bits: never overflows in practice
extern int reponseValidee;            // 1 once the current exercise was scored
extern int dejaEnregistre;            // 1 once the current round went through enregistrer
extern int modeApprentissage;         // 1 while the learning mode is on
extern bool boulesMobiles;            // clicking a ball moves balls
extern QString joueur;                // current player; "null" means none chosen
extern const QString dossier;         // data folder, appended to the home folder
extern const quint32 couleurJauge;    // 0xRRGGBB of the time gauge's background
extern QString ligne;                 // last line read from a player file

// Puts every variable back to its initial value (the values at program start).
void resetState();

} // namespace calimbra
