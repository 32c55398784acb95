/*
 * Defines the program-wide variables declared in state.h; resetState gives them their start
 * values, and an initialiser at namespace scope calls it once during static initialisation.
 */
#include "game/state.h"

namespace calimbra {

int niveau;
int typeBoulier;
int typeBoulierApprentissage;
QString activite;
int nombreMin;
int nombreMax;
int nombre;
int nombrePrecedent;
int points;
int compteurTemps;
int compteurAttente;
qint64 tops;
int reponseValidee;
int dejaEnregistre;
int modeApprentissage;
bool boulesMobiles;
QString joueur;
const QString dossier = QStringLiteral("/Apps_Varnel/Eleves/Calimbra1/");
const quint32 couleurJauge = 0xAA10AA;
QString ligne;

// The QStrings it assigns are defined above that initialiser in this file, so they are constructed
// before it runs.
void resetState()
{
    niveau = 1;
    typeBoulier = 1;
    typeBoulierApprentissage = 1;
    activite = QStringLiteral("lire");
    nombreMin = 0;
    nombreMax = 0;
    nombre = 0;
    nombrePrecedent = 0;
    points = 0;
    compteurTemps = 0;
    compteurAttente = 0;
    tops = 0;
    reponseValidee = 0;
    dejaEnregistre = 0;
    modeApprentissage = 0;
    boulesMobiles = false;
    joueur.clear();
    ligne.clear();
}

namespace {
// The variables hold their initial values before any window exists.
const bool initialised = (resetState(), true);
} // namespace

} // namespace calimbra
