<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Activity</name>
    <message>
        <source>Indique le nombre de boules actives de ce boulier.
<byte value="xd"/>Elles sont du côté de la butée violette.</source>
        <translation>Type how many beads are active on this abacus.
<byte value="xd"/>They are on the side of the purple stop.</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Place les boules pour représenter le nombre proposé.</source>
        <translation>Move the beads to show the number.</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Read 2</translation>
    </message>
</context>
<context>
    <name>AudioSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : %1.
</source>
        <translation>calimbra: the voice is silent: %1.
</translation>
    </message>
    <message>
        <source>aucune sortie audio</source>
        <translation>no audio output</translation>
    </message>
    <message>
        <source>la sortie audio refuse le son de la synthèse</source>
        <translation>the audio output rejects the synthesized sound</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Utilisation : calimbra [options]
Calimbra : lire et construire les nombres jusqu&apos;à 10 sur un boulier.

Options :
  --dossier DOSSIER  Range les fiches des élèves dans DOSSIER (créé s&apos;il
                     n&apos;existe pas) au lieu du dossier réglé dans
                     ~/.config/Apps_Varnel/calimbra.conf, puis dans
                     /etc/xdg/Apps_Varnel/calimbra.conf (clé « dossier »),
                     ou à défaut de ~/Apps_Varnel/Eleves/Calimbra1/.
  -h, --help         Affiche cette aide et quitte.
  -v, --version      Affiche la version et quitte.
</source>
        <translation>Usage: calimbra [options]
Calimbra: read and build the numbers up to 10 on an abacus.

Options:
  --dossier FOLDER   Keeps the students&apos; records in FOLDER (created if it
                     does not exist) instead of the folder set in
                     ~/.config/Apps_Varnel/calimbra.conf, then in
                     /etc/xdg/Apps_Varnel/calimbra.conf (key &quot;dossier&quot;),
                     or else ~/Apps_Varnel/Eleves/Calimbra1/.
  -h, --help         Shows this help and quits.
  -v, --version      Shows the version and quits.
</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Tapez « calimbra --help » pour voir les options.
</source>
        <translation>Type "calimbra --help" to see the options.
</translation>
    </message>
    <message>
        <source>calimbra : option inconnue « %1%2 ».
</source>
        <translation>calimbra: unknown option "%1%2".
</translation>
    </message>
    <message>
        <source>calimbra : il manque la valeur de l&apos;option « %1 ».
</source>
        <translation>calimbra: the option "%1" needs a value.
</translation>
    </message>
    <message>
        <source>Calimbra %1
</source>
        <translation>Calimbra %1
</translation>
    </message>
    <message>
        <source>calimbra : argument inattendu « %1 ».
</source>
        <translation>calimbra: unexpected argument "%1".
</translation>
    </message>
    <message>
        <source>calimbra : l&apos;option « --dossier » attend le nom d&apos;un dossier.
</source>
        <translation>calimbra: the option "--dossier" expects the name of a folder.
</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>the disk or share is read-only</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>un fichier porte déjà ce nom</source>
        <translation>a file already has this name</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;existe pas</source>
        <translation>part of the path does not exist</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>there is no space left</translation>
    </message>
    <message>
        <source>le partage ne répond plus</source>
        <translation>the share is no longer responding</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » ne peut pas être lu (%2) : le dossier des élèves qu&apos;il indique n&apos;est pas utilisé.</source>
        <translation>The settings file “%1” cannot be read (%2): the students&apos; folder it names is not used.</translation>
    </message>
    <message>
        <source>Dans le fichier de réglages « %1 », la valeur de « %2 » n&apos;est pas utilisée : %3.</source>
        <translation>In the settings file “%1”, the value of “%2” is not used: %3.</translation>
    </message>
    <message>
        <source>« %1 » désigne le dossier personnel d&apos;un autre utilisateur ; écrivez le chemin complet du dossier</source>
        <translation>“%1” names another user's home folder; write the folder's full path</translation>
    </message>
    <message>
        <source>un guillemet n&apos;y est pas fermé</source>
        <translation>a quotation mark is not closed</translation>
    </message>
    <message>
        <source>elle contient un caractère nul</source>
        <translation>it contains a null character</translation>
    </message>
    <message>
        <source>le partage qui le contient</source>
        <translation>the share that holds it</translation>
    </message>
    <message>
        <source>le partage « %1 » qui le contient</source>
        <translation>the share “%1” that holds it</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être atteint : %2 n&apos;est pas là (réseau débranché, serveur arrêté, partage pas encore monté ?).</source>
        <translation>The students&apos; folder “%1” cannot be reached: %2 is not there (network unplugged, server down, share not mounted yet?).</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra démarre quand même, mais personne ne pourra s&apos;inscrire ni enregistrer ses résultats.</source>
        <translation>
<byte value="xd"/>Calimbra starts anyway, but no new player can be added and no results can be saved.</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra ne crée rien à sa place sur cet ordinateur. Personne ne pourra s&apos;inscrire ni enregistrer ses résultats : relancez Calimbra une fois le partage revenu.</source>
        <translation>
<byte value="xd"/>Calimbra does not create a replacement folder on this computer. No new player can be added and no results can be saved: start Calimbra again once the share is back.</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être créé : %2.</source>
        <translation>The students&apos; folder “%1” cannot be created: %2.</translation>
    </message>
    <message>
        <source>On ne peut pas écrire dans le dossier des élèves « %1 » : %2.</source>
        <translation>The students&apos; folder “%1” cannot be written to: %2.</translation>
    </message>
    <message>
        <source>Attention : le dossier des élèves « %1 » est sur un partage de type « %2 ». Avec ce type de partage, Calimbra ne peut pas garantir que deux ordinateurs qui enregistrent en même temps la partie du même élève n&apos;effacent pas l&apos;un le résultat de l&apos;autre.
<byte value="xd"/>Si plusieurs ordinateurs utilisent ce dossier, préférez un partage NFS, SMB ou sshfs.</source>
        <translation>Warning: the students&apos; folder “%1” is on a share of type “%2”. With this type of share, Calimbra cannot guarantee that two computers saving the same student&apos;s round at the same time will not erase each other&apos;s result.
<byte value="xd"/>If several computers use this folder, use an NFS, SMB or sshfs share instead.</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>Une partie de %1 est en train d&apos;être enregistrée : rien n&apos;a été changé. Réessayez dans un instant.</source>
        <translation>One of %1&apos;s rounds is being saved: nothing was changed. Try again in a moment.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;est plus dans le dossier (renommée ou archivée sur un autre ordinateur ?) : rien n&apos;a été changé.</source>
        <translation>%1's record is no longer in the folder (renamed or archived on another computer?): nothing was changed.</translation>
    </message>
    <message>
        <source>%1 : %2. Rien n&apos;a été changé.</source>
        <translation>%1: %2. Nothing was changed.</translation>
    </message>
    <message>
        <source>Le niveau doit être un nombre entier de 1 ou plus.</source>
        <translation>The level must be a whole number, 1 or more.</translation>
    </message>
    <message>
        <source>Le niveau de %1 n&apos;a pas pu être changé</source>
        <translation>%1's level could not be changed</translation>
    </message>
    <message>
        <source>%1 joue maintenant au niveau %2.</source>
        <translation>%1 now plays at level %2.</translation>
    </message>
    <message>
        <source>Le nouveau nom est vide.</source>
        <translation>The new name is empty.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir « / » ni être « . » ou « .. ».</source>
        <translation>A name cannot contain “/” or be “.” or “..”.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas commencer par un point : la fiche serait cachée.</source>
        <translation>A name cannot start with a dot: the record would be hidden.</translation>
    </message>
    <message>
        <source>Ce nom est trop long pour le dossier des élèves.</source>
        <translation>This name is too long for the students&apos; folder.</translation>
    </message>
    <message>
        <source>C&apos;est déjà son nom.</source>
        <translation>That is already their name.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être renommée</source>
        <translation>%1's record could not be renamed</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Le nom « %1 » est déjà pris dans le dossier des élèves : rien n&apos;a été changé.</source>
        <translation>The name “%1” is already taken in the students&apos; folder: nothing was changed.</translation>
    </message>
    <message>
        <source>%1 s&apos;appelle maintenant %2.</source>
        <translation>%1 is now called %2.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être archivée</source>
        <translation>%1's record could not be archived</translation>
    </message>
    <message>
        <source>Le nom de l&apos;archive ne peut pas être vide, commencer par un point ni contenir « / ».</source>
        <translation>The archive's name cannot be empty, start with a dot or contain “/”.</translation>
    </message>
    <message>
        <source>le dossier « %1 » ne peut pas être créé</source>
        <translation>the folder “%1” cannot be created</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » a déjà une fiche nommée %2 : rien n&apos;a été changé.</source>
        <translation>The archive “%1” already holds a record named %2: nothing was changed.</translation>
    </message>
    <message>
        <source>La fiche de %1 est rangée dans l&apos;archive « %2 ».</source>
        <translation>%1's record is stored in the archive “%2”.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Calimbra : erreur</source>
        <translation>Calimbra: error</translation>
    </message>
    <message>
        <source>Tu peux continuer ou quitter le programme.</source>
        <translation>You can continue or quit the program.</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2.</source>
        <translation>Cannot draw a number: the largest number asked for (%1) is above %2.</translation>
    </message>
    <message>
        <source>Tirage impossible : il faut au moins deux nombres possibles de %1 à %2.</source>
        <translation>Cannot draw a number: at least two possible numbers from %1 to %2 are needed.</translation>
    </message>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2, le nombre de boules du boulier.</source>
        <translation>Cannot draw a number: the largest number asked for (%1) is above %2, the number of beads on the abacus.</translation>
    </message>
</context>
<context>
    <name>FolderReport</name>
    <message>
        <source>
<byte value="xd"/>Calimbra utilise le dossier des élèves « %1 ».</source>
        <translation>
<byte value="xd"/>Calimbra uses the students&apos; folder “%1”.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Pas de ligne de niveau</source>
        <translation>No level line</translation>
    </message>
    <message>
        <source>Ligne de niveau invalide : « %1 »</source>
        <translation>Invalid level line: “%1”</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>il n&apos;existe pas</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>the disk or share is read-only</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>there is no space left</translation>
    </message>
    <message>
        <source>le partage ou le disque ne répond pas</source>
        <translation>the share or disk is not responding</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Fichier illisible : </source>
        <translation>Unreadable file: </translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être lu : %2.</source>
        <translation>The students&apos; folder “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>une barre par jour</source>
        <translation>one bar per day</translation>
    </message>
    <message>
        <source>une barre par semaine</source>
        <translation>one bar per week</translation>
    </message>
    <message>
        <source>une barre par mois</source>
        <translation>one bar per month</translation>
    </message>
    <message>
        <source>une barre par groupe de %1 parties</source>
        <translation>one bar per group of %1 rounds</translation>
    </message>
    <message>
        <source>du jour</source>
        <translation>of the day</translation>
    </message>
    <message>
        <source>de la semaine</source>
        <translation>of the week</translation>
    </message>
    <message>
        <source>du mois</source>
        <translation>of the month</translation>
    </message>
    <message>
        <source>du groupe</source>
        <translation>of the group</translation>
    </message>
    <message>
        <source>partie de 10 points ou plus</source>
        <translation>round with 10 points or more</translation>
    </message>
    <message>
        <source>parties réussies %1 (10 points ou plus)</source>
        <translation>passed rounds %1 (10 points or more)</translation>
    </message>
    <message>
        <source>partie de moins de 10 points</source>
        <translation>round with fewer than 10 points</translation>
    </message>
    <message>
        <source>autres parties %1</source>
        <translation>other rounds %1</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 line(s) of the file are not results and are not counted.</translation>
    </message>
    <message>
        <source>Nom;Niveau;Parties jouées;Dernière partie;Points de la dernière partie;Meilleurs points;Parties réussies;Remarque<byte value="xd"/>
</source>
        <translation>Name;Level;Rounds played;Last round;Last round&apos;s score;Best score;Rounds passed;Note<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>PlayerSave</name>
    <message>
        <source>sa fiche est occupée par un autre ordinateur depuis plus de %1 secondes</source>
        <translation>their record has been in use by another computer for more than %1 seconds</translation>
    </message>
    <message>
        <source>le dossier des élèves « %1 » ne peut pas être atteint (le partage réseau est-il débranché ?)</source>
        <translation>the students&apos; folder “%1” cannot be reached (is the network share disconnected?)</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place sur le disque ou le partage du dossier des élèves</source>
        <translation>there is no space left on the disk or share of the students&apos; folder</translation>
    </message>
    <message>
        <source>le disque ou le partage du dossier des élèves est en lecture seule</source>
        <translation>the disk or share of the students&apos; folder is read-only</translation>
    </message>
    <message>
        <source>Calimbra n&apos;a pas le droit d&apos;écrire « %1 »</source>
        <translation>Calimbra is not allowed to write “%1”</translation>
    </message>
    <message>
        <source>« %1 » est un lien vers un autre fichier, que Calimbra ne suit pas</source>
        <translation>“%1” is a link to another file, which Calimbra does not follow</translation>
    </message>
    <message>
        <source>Ce résultat est gardé sur cet ordinateur : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1, ou au prochain démarrage de Calimbra.</source>
        <translation>This result is kept on this computer: it will be written to the record the next time a round of %1 is saved, or the next time Calimbra starts.</translation>
    </message>
    <message>
        <source>Ce résultat est gardé tant que Calimbra reste ouvert : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1. Il n&apos;a pas pu être gardé sur cet ordinateur : il sera perdu si Calimbra est fermé avant.</source>
        <translation>This result is kept while Calimbra stays open: it will be written to the record the next time a round of %1 is saved. It could not be kept on this computer: it will be lost if Calimbra is closed before then.</translation>
    </message>
    <message>
        <source>Message pour l&apos;adulte : le résultat de la partie de %1 n&apos;a pas pu être écrit dans sa fiche : %2.
<byte value="xd"/></source>
        <translation>Message for a grown-up: the result of %1&apos;s round could not be written to their record: %2.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>PlayerStore</name>
    <message>
        <source>« %1 » est un lien vers un autre fichier, pas une fiche d&apos;élève : Calimbra ne suit pas les liens du dossier des élèves.</source>
        <translation>“%1” is a link to another file, not a student&apos;s record: Calimbra does not follow links in the students&apos; folder.</translation>
    </message>
    <message>
        <source>: ce n&apos;est pas un fichier ordinaire</source>
        <translation>: this is not a regular file</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>toutes les parties</source>
        <translation>all rounds</translation>
    </message>
    <message>
        <source>jusqu&apos;au %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>depuis le %1</source>
        <translation>since %1</translation>
    </message>
    <message>
        <source>année scolaire %1-%2</source>
        <translation>school year %1-%2</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>du %1 au %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 jours</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 jour</source>
        <translation>%1 day</translation>
    </message>
    <message>
        <source>%1 parties</source>
        <translation>%1 rounds</translation>
    </message>
    <message>
        <source>%1 partie</source>
        <translation>%1 round</translation>
    </message>
    <message>
        <source>« à aider » : %1 au même niveau sans le réussir, ou ce niveau joué depuis %2 sans le réussir, ou une moyenne des %3 dernières parties plus basse d&apos;au moins %4 points que celle des %3 d&apos;avant ;</source>
        <translation>“needs help”: %1 at the same level without passing it, or that level played for %2 without passing it, or an average over the last %3 rounds at least %4 points lower than over the %3 before;</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans les %1 ;</source>
        <translation>“making progress”: a level passed within the last %1;</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … jours » : aucune partie depuis %1 ou plus ;</source>
        <translation>“has not played for … days”: no round for %1 or more;</translation>
    </message>
    <message>
        <source>« régulier » : joue, sans être bloqué ni avoir réussi de niveau récemment.</source>
        <translation>“steady”: plays, without being stuck or having passed a level lately.</translation>
    </message>
    <message>
        <source>fiche illisible</source>
        <translation>unreadable record</translation>
    </message>
    <message>
        <source>pas encore joué</source>
        <translation>not played yet</translation>
    </message>
    <message>
        <source>n&apos;a pas joué depuis %1</source>
        <translation>has not played for %1</translation>
    </message>
    <message>
        <source>Dernière partie le %1.</source>
        <translation>Last round on %1.</translation>
    </message>
    <message>
        <source>à aider</source>
        <translation>needs help</translation>
    </message>
    <message>
        <source>Niveau %1 joué %2 sans être réussi, depuis le %3.</source>
        <translation>Level %1 played %2 since %3 without being passed.</translation>
    </message>
    <message>
        <source>%1 fois</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>une fois</source>
        <translation>once</translation>
    </message>
    <message>
        <source>Points en baisse : %1 en moyenne sur les %2 dernières parties, contre %3 avant.</source>
        <translation>Points dropping: %1 on average over the last %2 rounds, compared with %3 before.</translation>
    </message>
    <message>
        <source>en progrès</source>
        <translation>making progress</translation>
    </message>
    <message>
        <source>Niveau %1 réussi le %2.</source>
        <translation>Level %1 passed on %2.</translation>
    </message>
    <message>
        <source>régulier</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>pièce de cinq</source>
        <translation>five-bead piece</translation>
    </message>
    <message>
        <source>barre au milieu</source>
        <translation>bar in the middle</translation>
    </message>
    <message>
        <source>butée à gauche</source>
        <translation>stop on the left</translation>
    </message>
    <message>
        <source>sur le boulier avec la pièce de cinq boules</source>
        <translation>on the abacus with the five-bead piece</translation>
    </message>
    <message>
        <source>sur le boulier à barre</source>
        <translation>on the abacus with the bar</translation>
    </message>
    <message>
        <source>sur le boulier</source>
        <translation>on the abacus</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>jusqu&apos;à %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>lire les nombres %1 %2</source>
        <translation>read numbers %1 %2</translation>
    </message>
    <message>
        <source>lire les nombres %1 répartis des deux côtés de la barre</source>
        <translation>read numbers %1 split across both sides of the bar</translation>
    </message>
    <message>
        <source>représenter les nombres %1 %2</source>
        <translation>build numbers %1 %2</translation>
    </message>
    <message>
        <source>Sait %1.</source>
        <translation>Can %1.</translation>
    </message>
    <message>
        <source>A réussi tous les niveaux de Calimbra.</source>
        <translation>Has passed every level of Calimbra.</translation>
    </message>
    <message>
        <source>S&apos;exerce maintenant à %1.</source>
        <translation>Is now learning to %1.</translation>
    </message>
    <message>
        <source>Commence maintenant à %1.</source>
        <translation>Is just starting to %1.</translation>
    </message>
    <message>
        <source>Élève;Date;Niveau;Activité;Boulier;Nombres;Points;Réussie<byte value="xd"/>
</source>
        <translation>Student;Date;Level;Activity;Abacus;Numbers;Points;Passed<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>la synthèse vocale eSpeak NG ne démarre pas (données espeak-ng-data absentes ?)</source>
        <translation>the eSpeak NG speech synthesis does not start (espeak-ng-data missing?)</translation>
    </message>
    <message>
        <source>eSpeak NG n&apos;a pas de voix « %1 »</source>
        <translation>eSpeak NG has no voice "%1"</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tu n&apos;as rien écrit</source>
        <translation>You didn&apos;t type anything</translation>
    </message>
    <message>
        <source>Consigne</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Tu es ...</source>
        <translation>You are ...</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Activité :</source>
        <translation>Activity:</translation>
    </message>
    <message>
        <source>boulier 1</source>
        <translation>abacus 1</translation>
    </message>
    <message>
        <source>boulier 2</source>
        <translation>abacus 2</translation>
    </message>
    <message>
        <source>boulier 3</source>
        <translation>abacus 3</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Read 2</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Vérifier</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Tu passes</source>
        <translation>Well done</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Autre joueur</source>
        <translation>Other player</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32</source>
        <translation>Number of levels: 32</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>Who is playing?</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Inscrire nouveau joueur ici.</source>
        <translation>Write a new player's name here.</translation>
    </message>
    <message>
        <source>Inscrire</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Mode apprentissage</source>
        <translation>Practice mode</translation>
    </message>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Answer frame: not checked yet</translation>
    </message>
    <message>
        <source>Tige du boulier, barre violette au milieu</source>
        <translation>Abacus rod, purple bar in the middle</translation>
    </message>
    <message>
        <source>Tige du boulier, butée violette à gauche</source>
        <translation>Abacus rod, purple stop on the left</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Number to build</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Five-bead piece</translation>
    </message>
    <message>
        <source>Pouce levé : vérifier les boules</source>
        <translation>Thumbs up: check the beads</translation>
    </message>
    <message>
        <source>Ta réponse</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Fin de la partie</source>
        <translation>End of the round</translation>
    </message>
    <message>
        <source>Choix du joueur</source>
        <translation>Player choice</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Temps et points</source>
        <translation>Time and points</translation>
    </message>
    <message>
        <source>Logo de Calimbra</source>
        <translation>Calimbra logo</translation>
    </message>
    <message>
        <source>Nom du nouveau joueur</source>
        <translation>New player's name</translation>
    </message>
    <message>
        <source>Fiche du joueur</source>
        <translation>Player's record</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Bead %1</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Niveau précédent</source>
        <translation>Previous level</translation>
    </message>
    <message>
        <source>Niveau suivant</source>
        <translation>Next level</translation>
    </message>
    <message>
        <source>Changer de joueur</source>
        <translation>Change player</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Fond plein écran</source>
        <translation>Full-screen background</translation>
    </message>
    <message>
        <source>Déplaçable</source>
        <translation>Movable</translation>
    </message>
    <message>
        <source>Taille (au prochain démarrage)</source>
        <translation>Size (after restart)</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Adaptée à l&apos;écran</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>%1, tu es au niveau %2.</source>
        <translation>%1, you are at level %2.</translation>
    </message>
    <message>
        <source> Titre. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Title. You are %1 and you are playing level %2.</translation>
    </message>
    <message>
        <source>Les derniers résultats de %1 n&apos;ont pas pu être enregistrés ni gardés sur cet ordinateur : ils sont perdus.</source>
        <translation>%1&apos;s latest results could not be saved or kept on this computer: they are lost.</translation>
    </message>
    <message>
        <source> Identifier une quantité en constellation. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Recognize a quantity at a glance. You are %1 and you are playing level %2.</translation>
    </message>
    <message>
        <source>Le chemin du dossier des élèves est trop long : aucun nouvel élève ne peut y être inscrit, même avec un prénom très court.
<byte value="xd"/>« %1 »
<byte value="xd"/>Les élèves déjà inscrits peuvent jouer. Pour inscrire un nouvel élève, indiquez à Calimbra un dossier au chemin plus court.</source>
        <translation>The path of the students&apos; folder is too long: no new student can be added to it, even with a very short first name.
<byte value="xd"/>“%1”
<byte value="xd"/>Students already added can play. To add a new student, give Calimbra a folder with a shorter path.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir le caractère « / ».
<byte value="xd"/>Écris ton nom sans ce caractère.</source>
        <translation>A name cannot contain the character “/”.
<byte value="xd"/>Write your name without it.</translation>
    </message>
    <message>
        <source>Ce nom est trop long.
<byte value="xd"/>Écris un nom plus court, par exemple ton prénom.</source>
        <translation>This name is too long.
<byte value="xd"/>Write a shorter name, for example your first name.</translation>
    </message>
    <message>
        <source>C&apos;est fini pour cette fois.</source>
        <translation>Time&apos;s up!</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32 
<byte value="xd"/>Passage au niveau suivant : 10 points minimum.</source>
        <translation>Number of levels: 32 
<byte value="xd"/>To reach the next level: 10 points or more.</translation>
    </message>
    <message>
        <source>Calimbra, le boulier pour apprendre à lire et à construire les nombres jusqu&apos;à 10, par l&apos;équipe Calimbra (2026).
<byte value="xd"/>Contact : calimbra@example.org
<byte value="xd"/>Version %1
<byte value="xd"/>Au clavier, pour représenter un nombre : flèche gauche, flèche haut ou + ajoute une boule ; flèche droite, flèche bas ou − en retire une ; Entrée vérifie, comme le pouce.
<byte value="xd"/>Pour compter les boules, avec un lecteur d&apos;écran : Tab depuis la réponse va sur la première boule, les flèches passent d&apos;une boule à l&apos;autre, Échap revient à la réponse.
<byte value="xd"/>Menus : Alt+F pour Fichier, Alt+I pour Information, F10.</source>
        <translation>Calimbra, the abacus for learning to read and build the numbers up to 10, by the Calimbra team (2026).
<byte value="xd"/>Contact: calimbra@example.org
<byte value="xd"/>Version %1
<byte value="xd"/>With the keyboard, to build a number: left arrow, up arrow or + adds a bead; right arrow, down arrow or − takes one away; Enter checks, like the thumb.
<byte value="xd"/>To count the beads with a screen reader: Tab from the answer goes to the first bead, the arrow keys move from bead to bead, Escape goes back to the answer.
<byte value="xd"/>Menus: Alt+F for File, Alt+I for Information, F10.</translation>
    </message>
</context>
<context>
    <name>calimbra::Game</name>
    <message>
        <source>Bravo !
<byte value="xd"/>Tu passes au niveau %1.</source>
        <translation>Well done!
<byte value="xd"/>You move up to level %1.</translation>
    </message>
    <message>
        <source>Pas assez de points.
<byte value="xd"/>Tu restes au niveau %1.</source>
        <translation>Not enough points.
<byte value="xd"/>You stay at level %1.</translation>
    </message>
</context>
<context>
    <name>calimbra::LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Calimbra sera en français au prochain démarrage.</source>
        <translation>Calimbra will be in English the next time it starts.</translation>
    </message>
</context>
<context>
    <name>calimbra::ScreenReader</name>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Answer frame: not checked yet</translation>
    </message>
    <message>
        <source>Cadre de la réponse : juste</source>
        <translation>Answer frame: right</translation>
    </message>
    <message>
        <source>Cadre de la réponse : fausse</source>
        <translation>Answer frame: wrong</translation>
    </message>
    <message>
        <source>aucun point</source>
        <translation>no points</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Aucune boule.</source>
        <translation>No beads.</translation>
    </message>
    <message>
        <source>1 boule.</source>
        <translation>1 bead.</translation>
    </message>
    <message>
        <source>%1 boules.</source>
        <translation>%1 beads.</translation>
    </message>
    <message>
        <source>alerte Calimbra. C&apos;est fini pour cette fois. OK bouton.</source>
        <translation>alert Calimbra. Time&apos;s up! OK button.</translation>
    </message>
    <message>
        <source>C&apos;est juste ! %1.</source>
        <translation>That's right! %1.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas juste.</source>
        <translation>That's not right.</translation>
    </message>
    <message>
        <source>C&apos;est juste !</source>
        <translation>That's right!</translation>
    </message>
    <message>
        <source>Bravo ! %1. Tu passes au niveau %2.</source>
        <translation>Well done! %1. You move up to level %2.</translation>
    </message>
    <message>
        <source>Pas assez de points : %1. Tu restes au niveau %2.</source>
        <translation>Not enough points: %1. You stay at level %2.</translation>
    </message>
    <message>
        <source>Temps restant, </source>
        <translation>Time left, </translation>
    </message>
    <message>
        <source>, active</source>
        <translation>, active</translation>
    </message>
    <message>
        <source>, inactive</source>
        <translation>, inactive</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Bead %1</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Five-bead piece</translation>
    </message>
    <message>
        <source>Cadre de la réponse : </source>
        <translation>Answer frame: </translation>
    </message>
    <message>
        <source>pas encore jugée</source>
        <translation>not checked yet</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1</source>
        <translation>Number to build: %1</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Number to build</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1.</source>
        <translation>Number to build: %1.</translation>
    </message>
    <message>
        <source> Tape ta réponse. Pour compter les boules, appuie sur Tab, puis sur les flèches.</source>
        <translation> Type your answer. To count the beads, press Tab, then the arrow keys.</translation>
    </message>
    <message>
        <source>Combien de boules actives ?</source>
        <translation>How many active beads?</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>Who is playing?</translation>
    </message>
    <message>
        <source>Niveau %1 : %2. Pour commencer, appuie sur Entrée.</source>
        <translation>Level %1: %2. To start, press Enter.</translation>
    </message>
    <message>
        <source>Mode apprentissage. Choisis un boulier et une activité.</source>
        <translation>Practice mode. Choose an abacus and an activity.</translation>
    </message>
    <message>
        <source>Nouveau joueur inscrit : %1.</source>
        <translation>New player added: %1.</translation>
    </message>
    <message>
        <source>Temps restant : %1 secondes.</source>
        <translation>%1 seconds left.</translation>
    </message>
</context>
<context>
    <name>calimbra::display::Backdrop</name>
    <message>
        <source>Fond de Calimbra</source>
        <translation>Calimbra background</translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpEntry</name>
    <message>
        <source>Suivi des élèves…</source>
        <translation>Student progress…</translation>
    </message>
    <message>
        <source>Le suivi des élèves ne peut pas s&apos;ouvrir : son module est absent ou abîmé.
<byte value="xd"/></source>
        <translation>The student progress window cannot open: its module is missing or damaged.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpWindow</name>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 line(s) of the file are not results and are not counted.</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Parties jouées</source>
        <translation>Rounds played</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Last round</translation>
    </message>
    <message>
        <source>Derniers points</source>
        <translation>Last score</translation>
    </message>
    <message>
        <source>Meilleurs points</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>Parties réussies</source>
        <translation>Rounds passed</translation>
    </message>
    <message>
        <source>%1 : niveau %2, nombres %3 à %4, %5 point(s)</source>
        <translation>%1: level %2, numbers %3 to %4, %5 point(s)</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>On %1</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>%1 : %2 partie(s), %3 réussie(s) ; moyenne %4 points, meilleure partie %5 points ; niveau %6 à la fin</source>
        <translation>%1: %2 round(s), %3 passed; average %4 points, best round %5 points; level %6 at the end</translation>
    </message>
    <message>
        <source>%1 — %2 parties</source>
        <translation>%1 — %2 rounds</translation>
    </message>
    <message>
        <source>%1 — %2 partie</source>
        <translation>%1 — %2 round</translation>
    </message>
    <message>
        <source>niveau joué</source>
        <translation>level played</translation>
    </message>
    <message>
        <source>Date du début de la période</source>
        <translation>Date the period starts</translation>
    </message>
    <message>
        <source>Date de la partie</source>
        <translation>Date of the round</translation>
    </message>
    <message>
        <source>Suivi des élèves</source>
        <translation>Student progress</translation>
    </message>
    <message>
        <source>Tableau de la classe</source>
        <translation>Class table</translation>
    </message>
    <message>
        <source>Graphique des progrès de l&apos;élève</source>
        <translation>Chart of the student&apos;s progress</translation>
    </message>
    <message>
        <source>Aucun élève n&apos;est inscrit pour l&apos;instant dans le dossier « %1 ».</source>
        <translation>No student has been added to the folder “%1” yet.</translation>
    </message>
    <message>
        <source>Choisissez un élève dans le tableau pour voir ses progrès.</source>
        <translation>Choose a student in the table to see their progress.</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Le fichier de %1 ne peut pas être lu.
%2</source>
        <translation>%1's file cannot be read.
%2</translation>
    </message>
    <message>
        <source>Le niveau de %1 ne peut pas être lu dans son fichier (%2).</source>
        <translation>%1&apos;s level cannot be read from their file (%2).</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas encore joué de partie.</source>
        <translation>%1 has not played a round yet.</translation>
    </message>
    <message>
        <source> Ses parties sont montrées ci-dessous.</source>
        <translation> Their rounds are shown below.</translation>
    </message>
    <message>
        <source>Tableau de la classe (*.csv)</source>
        <translation>Class table (*.csv)</translation>
    </message>
    <message>
        <source>Graphique de l&apos;élève (*.pdf)</source>
        <translation>Student&apos;s chart (*.pdf)</translation>
    </message>
    <message>
        <source>le tableau de la classe</source>
        <translation>the class table</translation>
    </message>
    <message>
        <source>Choisissez d&apos;abord un élève qui a joué.</source>
        <translation>First choose a student who has played.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>MMMM d, yyyy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>Réussies</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Niveau à la fin</source>
        <translation>Level at the end</translation>
    </message>
    <message>
        <source>Suivi de %1</source>
        <translation>%1&apos;s progress</translation>
    </message>
    <message>
        <source>Exporté le %1 · %2 · %3 partie(s), %4 réussie(s)</source>
        <translation>Exported on %1 · %2 · %3 round(s), %4 passed</translation>
    </message>
    <message>
        <source>niveau actuel %1</source>
        <translation>current level %1</translation>
    </message>
    <message>
        <source>niveau actuel inconnu</source>
        <translation>current level unknown</translation>
    </message>
    <message>
        <source>Le niveau ne peut pas être lu dans le fichier (%1).</source>
        <translation>The level cannot be read from the file (%1).</translation>
    </message>
    <message>
        <source>Calimbra · suivi de %1 · exporté le %2</source>
        <translation>Calimbra · %1&apos;s progress · exported on %2</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Suivi de %1 (suite)</source>
        <translation>%1&apos;s progress (continued)</translation>
    </message>
    <message>
        <source>le graphique de %1</source>
        <translation>%1&apos;s chart</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer %1 dans %2.</source>
        <translation>Could not save %1 to %2.</translation>
    </message>
    <message>
        <source>%1 est enregistré dans « %2 ».</source>
        <translation>%1 is saved in “%2”.</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le suivi des élèves est protégé par le code de l&apos;enseignant.</source>
        <translation>Student progress is protected by the teacher&apos;s code.</translation>
    </message>
    <message>
        <source>Code de l&apos;enseignant</source>
        <translation>Teacher's code</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Code incorrect.</source>
        <translation>Wrong code.</translation>
    </message>
    <message>
        <source>Toutes les parties</source>
        <translation>All rounds</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Cette année scolaire</source>
        <translation>This school year</translation>
    </message>
    <message>
        <source>Du … au …</source>
        <translation>From … to …</translation>
    </message>
    <message>
        <source>Premier jour de la période</source>
        <translation>First day of the period</translation>
    </message>
    <message>
        <source>Dernier jour de la période</source>
        <translation>Last day of the period</translation>
    </message>
    <message>
        <source>Classe ou archive montrée</source>
        <translation>Class or archive shown</translation>
    </message>
    <message>
        <source>Classe actuelle</source>
        <translation>Current class</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <translation>Archive %1</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Relire les fiches : les parties enregistrées sur les autres ordinateurs apparaissent.</source>
        <translation>Read the records again, to show rounds saved on other computers.</translation>
    </message>
    <message>
        <source>Règles…</source>
        <translation>Rules…</translation>
    </message>
    <message>
        <source>Période :</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>au</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Classe :</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Résultats par activité</source>
        <translation>Results by activity</translation>
    </message>
    <message>
        <source>Activité, boulier</source>
        <translation>Activity, abacus</translation>
    </message>
    <message>
        <source>Points en moyenne par partie</source>
        <translation>Average points per round</translation>
    </message>
    <message>
        <source>Commentaire de l&apos;enseignant pour les parents</source>
        <translation>Teacher's comment for the parents</translation>
    </message>
    <message>
        <source>Commentaire pour les parents, imprimé sur leur page</source>
        <translation>Comment for the parents, printed on their page</translation>
    </message>
    <message>
        <source>Changer le niveau…</source>
        <translation>Change level…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Archiver…</source>
        <translation>Archive…</translation>
    </message>
    <message>
        <source>Page pour les parents…</source>
        <translation>Parents' page…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Par activité&lt;/b&gt;</source>
        <translation>&lt;b&gt;By activity&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Commentaire pour les parents&lt;/b&gt;</source>
        <translation>&lt;b&gt;Comment for the parents&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pages des parents…</source>
        <translation>Parents' pages…</translation>
    </message>
    <message>
        <source>Toute la classe en un seul PDF, une page par élève</source>
        <translation>The whole class in one PDF, one page per student</translation>
    </message>
    <message>
        <source>Archiver la classe…</source>
        <translation>Archive the class…</translation>
    </message>
    <message>
        <source>Code enseignant…</source>
        <translation>Teacher's code…</translation>
    </message>
    <message>
        <source>État au %1, d&apos;après les règles (bouton « Règles… ») :
</source>
        <translation>Status as of %1, according to the rules (“Rules…” button):
</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » est vide.</source>
        <translation>The archive “%1” is empty.</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être créé</source>
        <translation>“%1” cannot be created</translation>
    </message>
    <message>
        <source>Le commentaire de %1 n&apos;a pas pu être gardé : %2.</source>
        <translation>The comment on %1 could not be saved: %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas joué de partie sur cette période (%2).</source>
        <translation>%1 has not played a round in this period (%2).</translation>
    </message>
    <message>
        <source>Changer le niveau</source>
        <translation>Change level</translation>
    </message>
    <message>
        <source>Nouveau niveau de %1 (1 à %2) :</source>
        <translation>New level for %1 (1 to %2):</translation>
    </message>
    <message>
        <source>Mettre %1 au niveau %2 ?

Ses parties déjà jouées restent dans sa fiche.</source>
        <translation>Move %1 to level %2?

The rounds already played stay in their record.</translation>
    </message>
    <message>
        <source>%1 est choisi dans la liste des joueurs de cet ordinateur : choisissez d&apos;abord un autre joueur (ou fermez Calimbra), puis recommencez.</source>
        <translation>%1 is selected in this computer&apos;s player list: first choose another player (or close Calimbra), then try again.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Nouveau nom de %1 :</source>
        <translation>New name for %1:</translation>
    </message>
    <message>
        <source>Renommer %1 en %2 ?

L&apos;enfant choisira ensuite le nouveau nom dans la liste des joueurs ; ses parties et son niveau le suivent.</source>
        <translation>Rename %1 to %2?

The child will then choose the new name in the player list; their rounds and level go with it.</translation>
    </message>
    <message>
        <source>Archiver la fiche de %1 dans « %2 » ?

%1 ne sera plus dans la liste des joueurs. Sa fiche reste lisible ici, en choisissant « Archive %2 ».</source>
        <translation>Archive %1's record in “%2”?

%1 will no longer be in the player list. The record can still be read here, by choosing “Archive %2”.</translation>
    </message>
    <message>
        <source>Archiver la classe</source>
        <translation>Archive the class</translation>
    </message>
    <message>
        <source>Nom de l&apos;archive (l&apos;année scolaire, par exemple) :</source>
        <translation>Name of the archive (the school year, for example):</translation>
    </message>
    <message>
        <source>Archiver les %1 fiches de la classe dans « %2 » ?

La liste des joueurs sera vide ; les fiches restent lisibles ici, en choisissant « Archive %2 ».</source>
        <translation>Archive the class's %1 records in “%2”?

The player list will be empty; the records can still be read here, by choosing “Archive %2”.</translation>
    </message>
    <message>
        <source>%1 fiche(s) rangée(s) dans l&apos;archive « %2 ».</source>
        <translation>%1 record(s) stored in the archive “%2”.</translation>
    </message>
    <message>
        <source> Pas archivées : </source>
        <translation> Not archived: </translation>
    </message>
    <message>
        <source>Règles de l&apos;état des élèves</source>
        <translation>Rules for the students&apos; status</translation>
    </message>
    <message>
        <source>« à aider » après ce nombre de parties au même niveau sans le réussir :</source>
        <translation>“needs help” after this many rounds at the same level without passing it:</translation>
    </message>
    <message>
        <source>ou après ce nombre de jours au même niveau sans le réussir :</source>
        <translation>or after this many days at the same level without passing it:</translation>
    </message>
    <message>
        <source>« à aider » si la moyenne de ce nombre de dernières parties…</source>
        <translation>“needs help” if the average of this many last rounds…</translation>
    </message>
    <message>
        <source>… baisse d&apos;au moins ce nombre de points :</source>
        <translation>… drops by at least this many points:</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … » après ce nombre de jours :</source>
        <translation>“has not played for …” after this many days:</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans ce nombre de jours :</source>
        <translation>“making progress”: a level passed within this many days:</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Les règles en usage :
</source>
        <translation>The rules in use:
</translation>
    </message>
    <message>
        <source>Code enseignant</source>
        <translation>Teacher's code</translation>
    </message>
    <message>
        <source>Nouveau code (laisser vide pour ne plus protéger le suivi) :</source>
        <translation>New code (leave empty to stop protecting Student progress):</translation>
    </message>
    <message>
        <source>Code qui protégera le suivi des élèves (laisser vide pour ne pas en mettre) :</source>
        <translation>Code that will protect Student progress (leave empty for none):</translation>
    </message>
    <message>
        <source>Ne plus protéger le suivi des élèves par un code ?</source>
        <translation>Stop protecting Student progress with a code?</translation>
    </message>
    <message>
        <source>Le suivi des élèves n&apos;est plus protégé par un code.</source>
        <translation>Student progress is no longer protected by a code.</translation>
    </message>
    <message>
        <source>Tapez le code une seconde fois :</source>
        <translation>Type the code a second time:</translation>
    </message>
    <message>
        <source>Les deux codes tapés diffèrent : le code n&apos;a pas changé.</source>
        <translation>The two codes typed differ: the code has not changed.</translation>
    </message>
    <message>
        <source>Le suivi des élèves est maintenant protégé par ce code, sur cet ordinateur et pour cet utilisateur.</source>
        <translation>Student progress is now protected by this code, on this computer and for this user.</translation>
    </message>
    <message>
        <source>Toutes les parties de la classe, une ligne par partie (*.csv)</source>
        <translation>Every round of the class, one line per round (*.csv)</translation>
    </message>
    <message>
        <source>Pages pour les parents (*.pdf)</source>
        <translation>Parents' pages (*.pdf)</translation>
    </message>
    <message>
        <source>Aucune fiche lisible à imprimer.</source>
        <translation>No readable record to print.</translation>
    </message>
    <message>
        <source> (archive %1)</source>
        <translation> (archive %1)</translation>
    </message>
    <message>
        <source>Les progrès de %1</source>
        <translation>%1's progress</translation>
    </message>
    <message>
        <source>Les progrès de la classe %1</source>
        <translation>Progress of class %1</translation>
    </message>
    <message>
        <source>Classe : %1   ·   Période : %2   ·   Imprimé le %3</source>
        <translation>Class: %1   ·   Period: %2   ·   Printed on %3</translation>
    </message>
    <message>
        <source>Ce que %1 sait faire</source>
        <translation>What %1 can do</translation>
    </message>
    <message>
        <source>Pas encore de partie.</source>
        <translation>No rounds yet.</translation>
    </message>
    <message>
        <source>Aucune partie sur cette période.</source>
        <translation>No rounds in this period.</translation>
    </message>
    <message>
        <source>Sur cette période : %1 partie(s) jouée(s), dont %2 réussie(s) (10 points ou plus).</source>
        <translation>In this period: %1 round(s) played, %2 of them passed (10 points or more).</translation>
    </message>
    <message>
        <source>Par activité</source>
        <translation>By activity</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Boulier</source>
        <translation>Abacus</translation>
    </message>
    <message>
        <source>Points en moyenne</source>
        <translation>Average points</translation>
    </message>
    <message>
        <source>Le mot de l&apos;enseignant</source>
        <translation>A word from the teacher</translation>
    </message>
    <message>
        <source>Calimbra · %1</source>
        <translation>Calimbra · %1</translation>
    </message>
    <message>
        <source>la page de %1</source>
        <translation>%1's page</translation>
    </message>
    <message>
        <source>les pages des parents (%1 élèves)</source>
        <translation>the parents&apos; pages (%1 students)</translation>
    </message>
    <message>
        <source>le tableau de toutes les parties de la classe</source>
        <translation>the table of every round of the class</translation>
    </message>
</context>
<context>
    <name>calimbra::voice::ModuleSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : le module %1 ne se charge pas (%2).
</source>
        <translation>calimbra: the voice is silent: the module %1 does not load (%2).
</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>« %1 » : %2</source>
        <extracomment>A file that could not be written: its path, then the reason.</extracomment>
        <translation>“%1”: %2</translation>
    </message>
</context>
</TS>
