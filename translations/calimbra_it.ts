<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Activity</name>
    <message>
        <source>Indique le nombre de boules actives de ce boulier.
<byte value="xd"/>Elles sont du côté de la butée violette.</source>
        <translation>Scrivi quante palline sono attive su questo abaco.
<byte value="xd"/>Sono dalla parte del fermo viola.</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Place les boules pour représenter le nombre proposé.</source>
        <translation>Sposta le palline per comporre il numero.</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Leggi 2</translation>
    </message>
</context>
<context>
    <name>AudioSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : %1.
</source>
        <translation>calimbra: voce disattivata: %1.
</translation>
    </message>
    <message>
        <source>aucune sortie audio</source>
        <translation>nessuna uscita audio</translation>
    </message>
    <message>
        <source>la sortie audio refuse le son de la synthèse</source>
        <translation>l&apos;uscita audio non accetta il suono della sintesi vocale</translation>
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
        <translation>Uso: calimbra [opzioni]
Calimbra: leggere e formare i numeri fino a 10 su un abaco.

Opzioni:
  --dossier CARTELLA Tiene le schede degli alunni in CARTELLA (creata se
                     non esiste) invece della cartella indicata in
                     ~/.config/Apps_Varnel/calimbra.conf, poi in
                     /etc/xdg/Apps_Varnel/calimbra.conf (chiave «dossier»),
                     altrimenti in ~/Apps_Varnel/Eleves/Calimbra1/.
  -h, --help         Mostra questo aiuto ed esce.
  -v, --version      Mostra la versione ed esce.
</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>Tapez « calimbra --help » pour voir les options.
</source>
        <translation>Digitate «calimbra --help» per vedere le opzioni.
</translation>
    </message>
    <message>
        <source>calimbra : option inconnue « %1%2 ».
</source>
        <translation>calimbra: opzione sconosciuta «%1%2».
</translation>
    </message>
    <message>
        <source>calimbra : il manque la valeur de l&apos;option « %1 ».
</source>
        <translation>calimbra: manca il valore dell'opzione «%1».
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
        <translation>calimbra: argomento inatteso «%1».
</translation>
    </message>
    <message>
        <source>calimbra : l&apos;option « --dossier » attend le nom d&apos;un dossier.
</source>
        <translation>calimbra: l'opzione «--dossier» richiede il nome di una cartella.
</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>accès refusé</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>il disco o la condivisione è di sola lettura</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>un fichier porte déjà ce nom</source>
        <translation>esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;existe pas</source>
        <translation>una parte del percorso non esiste</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>non c'è più spazio</translation>
    </message>
    <message>
        <source>le partage ne répond plus</source>
        <translation>la condivisione non risponde più</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » ne peut pas être lu (%2) : le dossier des élèves qu&apos;il indique n&apos;est pas utilisé.</source>
        <translation>Il file delle impostazioni «%1» non si può leggere (%2): la cartella degli alunni che indica non viene usata.</translation>
    </message>
    <message>
        <source>Dans le fichier de réglages « %1 », la valeur de « %2 » n&apos;est pas utilisée : %3.</source>
        <translation>Nel file delle impostazioni «%1», il valore di «%2» non viene usato: %3.</translation>
    </message>
    <message>
        <source>« %1 » désigne le dossier personnel d&apos;un autre utilisateur ; écrivez le chemin complet du dossier</source>
        <translation>«%1» indica la cartella personale di un altro utente; scrivete il percorso completo della cartella</translation>
    </message>
    <message>
        <source>un guillemet n&apos;y est pas fermé</source>
        <translation>una virgoletta non è chiusa</translation>
    </message>
    <message>
        <source>elle contient un caractère nul</source>
        <translation>contiene un carattere nullo</translation>
    </message>
    <message>
        <source>le partage qui le contient</source>
        <translation>la condivisione che la contiene</translation>
    </message>
    <message>
        <source>le partage « %1 » qui le contient</source>
        <translation>la condivisione «%1» che la contiene</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être atteint : %2 n&apos;est pas là (réseau débranché, serveur arrêté, partage pas encore monté ?).</source>
        <translation>La cartella degli alunni «%1» non è raggiungibile: %2 non c'è (rete scollegata, server spento, condivisione non ancora montata?).</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra démarre quand même, mais personne ne pourra s&apos;inscrire ni enregistrer ses résultats.</source>
        <translation>
<byte value="xd"/>Calimbra si avvia comunque, ma non si potranno aggiungere alunni né salvare risultati.</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra ne crée rien à sa place sur cet ordinateur. Personne ne pourra s&apos;inscrire ni enregistrer ses résultats : relancez Calimbra une fois le partage revenu.</source>
        <translation>
<byte value="xd"/>Calimbra non crea un&apos;altra cartella al suo posto su questo computer. Non si potranno aggiungere alunni né salvare risultati: riavviate Calimbra quando la condivisione sarà di nuovo disponibile.</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être créé : %2.</source>
        <translation>La cartella degli alunni «%1» non si può creare: %2.</translation>
    </message>
    <message>
        <source>On ne peut pas écrire dans le dossier des élèves « %1 » : %2.</source>
        <translation>Non si può scrivere nella cartella degli alunni «%1»: %2.</translation>
    </message>
    <message>
        <source>Attention : le dossier des élèves « %1 » est sur un partage de type « %2 ». Avec ce type de partage, Calimbra ne peut pas garantir que deux ordinateurs qui enregistrent en même temps la partie du même élève n&apos;effacent pas l&apos;un le résultat de l&apos;autre.
<byte value="xd"/>Si plusieurs ordinateurs utilisent ce dossier, préférez un partage NFS, SMB ou sshfs.</source>
        <translation>Attenzione: la cartella degli alunni «%1» è su una condivisione di tipo «%2». Con questo tipo di condivisione, Calimbra non può garantire che due computer che salvano nello stesso momento la partita dello stesso alunno non cancellino l'uno il risultato dell'altro.
<byte value="xd"/>Se più computer usano questa cartella, preferite una condivisione NFS, SMB o sshfs.</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>Une partie de %1 est en train d&apos;être enregistrée : rien n&apos;a été changé. Réessayez dans un instant.</source>
        <translation>Si sta salvando una partita di %1: non è stato cambiato nulla. Riprovate tra un momento.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;est plus dans le dossier (renommée ou archivée sur un autre ordinateur ?) : rien n&apos;a été changé.</source>
        <translation>La scheda di %1 non è più nella cartella (rinominata o archiviata su un altro computer?): non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>%1 : %2. Rien n&apos;a été changé.</source>
        <translation>%1: %2. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Le niveau doit être un nombre entier de 1 ou plus.</source>
        <translation>Il livello deve essere un numero intero da 1 in su.</translation>
    </message>
    <message>
        <source>Le niveau de %1 n&apos;a pas pu être changé</source>
        <translation>Non è stato possibile cambiare il livello di %1</translation>
    </message>
    <message>
        <source>%1 joue maintenant au niveau %2.</source>
        <translation>%1 ora gioca al livello %2.</translation>
    </message>
    <message>
        <source>Le nouveau nom est vide.</source>
        <translation>Il nuovo nome è vuoto.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir « / » ni être « . » ou « .. ».</source>
        <translation>Un nome non può contenere «/» né essere «.» o «..».</translation>
    </message>
    <message>
        <source>Un nom ne peut pas commencer par un point : la fiche serait cachée.</source>
        <translation>Un nome non può cominciare con un punto: la scheda sarebbe nascosta.</translation>
    </message>
    <message>
        <source>Ce nom est trop long pour le dossier des élèves.</source>
        <translation>Questo nome è troppo lungo per la cartella degli alunni.</translation>
    </message>
    <message>
        <source>C&apos;est déjà son nom.</source>
        <translation>È già il suo nome.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être renommée</source>
        <translation>Non è stato possibile rinominare la scheda di %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Le nom « %1 » est déjà pris dans le dossier des élèves : rien n&apos;a été changé.</source>
        <translation>Il nome «%1» è già usato nella cartella degli alunni: non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>%1 s&apos;appelle maintenant %2.</source>
        <translation>%1 ora si chiama %2.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être archivée</source>
        <translation>Non è stato possibile archiviare la scheda di %1</translation>
    </message>
    <message>
        <source>Le nom de l&apos;archive ne peut pas être vide, commencer par un point ni contenir « / ».</source>
        <translation>Il nome dell'archivio non può essere vuoto, cominciare con un punto né contenere «/».</translation>
    </message>
    <message>
        <source>le dossier « %1 » ne peut pas être créé</source>
        <translation>la cartella «%1» non si può creare</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » a déjà une fiche nommée %2 : rien n&apos;a été changé.</source>
        <translation>L'archivio «%1» ha già una scheda chiamata %2: non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>La fiche de %1 est rangée dans l&apos;archive « %2 ».</source>
        <translation>La scheda di %1 è stata spostata nell&apos;archivio «%2».</translation>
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
        <translation>Calimbra: errore</translation>
    </message>
    <message>
        <source>Tu peux continuer ou quitter le programme.</source>
        <translation>Puoi continuare o uscire dal programma.</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2.</source>
        <translation>Estrazione impossibile: il numero più grande richiesto (%1) supera %2.</translation>
    </message>
    <message>
        <source>Tirage impossible : il faut au moins deux nombres possibles de %1 à %2.</source>
        <translation>Estrazione impossibile: servono almeno due numeri possibili da %1 a %2.</translation>
    </message>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2, le nombre de boules du boulier.</source>
        <translation>Estrazione impossibile: il numero più grande richiesto (%1) supera %2, il numero di palline dell'abaco.</translation>
    </message>
</context>
<context>
    <name>FolderReport</name>
    <message>
        <source>
<byte value="xd"/>Calimbra utilise le dossier des élèves « %1 ».</source>
        <translation>
<byte value="xd"/>Calimbra usa la cartella degli alunni «%1».</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Pas de ligne de niveau</source>
        <translation>Manca la riga del livello</translation>
    </message>
    <message>
        <source>Ligne de niveau invalide : « %1 »</source>
        <translation>Riga del livello non valida: «%1»</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>accesso negato</translation>
    </message>
    <message>
        <source>il n&apos;existe pas</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>il disco o la condivisione è di sola lettura</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>non c'è più spazio</translation>
    </message>
    <message>
        <source>le partage ou le disque ne répond pas</source>
        <translation>la condivisione o il disco non risponde</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Fichier illisible : </source>
        <translation>File illeggibile: </translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être lu : %2.</source>
        <translation>La cartella degli alunni «%1» non si può leggere: %2.</translation>
    </message>
    <message>
        <source>une barre par jour</source>
        <translation>una barra al giorno</translation>
    </message>
    <message>
        <source>une barre par semaine</source>
        <translation>una barra alla settimana</translation>
    </message>
    <message>
        <source>une barre par mois</source>
        <translation>una barra al mese</translation>
    </message>
    <message>
        <source>une barre par groupe de %1 parties</source>
        <translation>una barra per gruppo di %1 partite</translation>
    </message>
    <message>
        <source>du jour</source>
        <translation>del giorno</translation>
    </message>
    <message>
        <source>de la semaine</source>
        <translation>della settimana</translation>
    </message>
    <message>
        <source>du mois</source>
        <translation>del mese</translation>
    </message>
    <message>
        <source>du groupe</source>
        <translation>del gruppo</translation>
    </message>
    <message>
        <source>partie de 10 points ou plus</source>
        <translation>partita da 10 punti o più</translation>
    </message>
    <message>
        <source>parties réussies %1 (10 points ou plus)</source>
        <translation>partite riuscite %1 (10 punti o più)</translation>
    </message>
    <message>
        <source>partie de moins de 10 points</source>
        <translation>partita con meno di 10 punti</translation>
    </message>
    <message>
        <source>autres parties %1</source>
        <translation>altre partite %1</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 riga/righe del file non sono risultati e non vengono contate.</translation>
    </message>
    <message>
        <source>Nom;Niveau;Parties jouées;Dernière partie;Points de la dernière partie;Meilleurs points;Parties réussies;Remarque<byte value="xd"/>
</source>
        <translation>Nome;Livello;Partite giocate;Ultima partita;Punti dell&apos;ultima partita;Punteggio migliore;Partite riuscite;Nota<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>PlayerSave</name>
    <message>
        <source>sa fiche est occupée par un autre ordinateur depuis plus de %1 secondes</source>
        <translation>la sua scheda è occupata da un altro computer da più di %1 secondi</translation>
    </message>
    <message>
        <source>le dossier des élèves « %1 » ne peut pas être atteint (le partage réseau est-il débranché ?)</source>
        <translation>la cartella degli alunni «%1» non è raggiungibile (la condivisione di rete è scollegata?)</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place sur le disque ou le partage du dossier des élèves</source>
        <translation>non c'è più spazio sul disco o sulla condivisione della cartella degli alunni</translation>
    </message>
    <message>
        <source>le disque ou le partage du dossier des élèves est en lecture seule</source>
        <translation>il disco o la condivisione della cartella degli alunni è di sola lettura</translation>
    </message>
    <message>
        <source>Calimbra n&apos;a pas le droit d&apos;écrire « %1 »</source>
        <translation>Calimbra non ha il permesso di scrivere «%1»</translation>
    </message>
    <message>
        <source>« %1 » est un lien vers un autre fichier, que Calimbra ne suit pas</source>
        <translation>«%1» è un collegamento a un altro file, che Calimbra non segue</translation>
    </message>
    <message>
        <source>Ce résultat est gardé sur cet ordinateur : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1, ou au prochain démarrage de Calimbra.</source>
        <translation>Questo risultato è conservato su questo computer: sarà scritto nella scheda al prossimo salvataggio di una partita di %1, o al prossimo avvio di Calimbra.</translation>
    </message>
    <message>
        <source>Ce résultat est gardé tant que Calimbra reste ouvert : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1. Il n&apos;a pas pu être gardé sur cet ordinateur : il sera perdu si Calimbra est fermé avant.</source>
        <translation>Questo risultato è conservato finché Calimbra resta aperto: sarà scritto nella scheda al prossimo salvataggio di una partita di %1. Non è stato possibile conservarlo su questo computer: andrà perso se Calimbra viene chiuso prima.</translation>
    </message>
    <message>
        <source>Message pour l&apos;adulte : le résultat de la partie de %1 n&apos;a pas pu être écrit dans sa fiche : %2.
<byte value="xd"/></source>
        <translation>Messaggio per l&apos;adulto: non è stato possibile scrivere il risultato della partita di %1 nella sua scheda: %2.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>PlayerStore</name>
    <message>
        <source>« %1 » est un lien vers un autre fichier, pas une fiche d&apos;élève : Calimbra ne suit pas les liens du dossier des élèves.</source>
        <translation>«%1» è un collegamento a un altro file, non la scheda di un alunno: Calimbra non segue i collegamenti della cartella degli alunni.</translation>
    </message>
    <message>
        <source>: ce n&apos;est pas un fichier ordinaire</source>
        <translation>: non è un file normale</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>toutes les parties</source>
        <translation>tutte le partite</translation>
    </message>
    <message>
        <source>jusqu&apos;au %1</source>
        <translation>fino al %1</translation>
    </message>
    <message>
        <source>depuis le %1</source>
        <translation>dal %1</translation>
    </message>
    <message>
        <source>année scolaire %1-%2</source>
        <translation>anno scolastico %1-%2</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>il %1</translation>
    </message>
    <message>
        <source>du %1 au %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>%1 jours</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 jour</source>
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 parties</source>
        <translation>%1 partite</translation>
    </message>
    <message>
        <source>%1 partie</source>
        <translation>%1 partita</translation>
    </message>
    <message>
        <source>« à aider » : %1 au même niveau sans le réussir, ou ce niveau joué depuis %2 sans le réussir, ou une moyenne des %3 dernières parties plus basse d&apos;au moins %4 points que celle des %3 d&apos;avant ;</source>
        <translation>«da aiutare»: %1 allo stesso livello senza superarlo, o quel livello giocato da %2 senza superarlo, o una media delle ultime %3 partite più bassa di almeno %4 punti rispetto alle %3 precedenti;</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans les %1 ;</source>
        <translation>«in miglioramento»: un livello superato negli ultimi %1;</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … jours » : aucune partie depuis %1 ou plus ;</source>
        <translation>«non gioca da … giorni»: nessuna partita da %1 o più;</translation>
    </message>
    <message>
        <source>« régulier » : joue, sans être bloqué ni avoir réussi de niveau récemment.</source>
        <translation>«costante»: gioca, senza essere bloccato né aver superato un livello di recente.</translation>
    </message>
    <message>
        <source>fiche illisible</source>
        <translation>scheda illeggibile</translation>
    </message>
    <message>
        <source>pas encore joué</source>
        <translation>non ha ancora giocato</translation>
    </message>
    <message>
        <source>n&apos;a pas joué depuis %1</source>
        <translation>non gioca da %1</translation>
    </message>
    <message>
        <source>Dernière partie le %1.</source>
        <translation>Ultima partita il %1.</translation>
    </message>
    <message>
        <source>à aider</source>
        <translation>da aiutare</translation>
    </message>
    <message>
        <source>Niveau %1 joué %2 sans être réussi, depuis le %3.</source>
        <translation>Livello %1 giocato %2 senza superarlo, dal %3.</translation>
    </message>
    <message>
        <source>%1 fois</source>
        <translation>%1 volte</translation>
    </message>
    <message>
        <source>une fois</source>
        <translation>una volta</translation>
    </message>
    <message>
        <source>Points en baisse : %1 en moyenne sur les %2 dernières parties, contre %3 avant.</source>
        <translation>Punti in calo: %1 in media nelle ultime %2 partite, contro %3 prima.</translation>
    </message>
    <message>
        <source>en progrès</source>
        <translation>in miglioramento</translation>
    </message>
    <message>
        <source>Niveau %1 réussi le %2.</source>
        <translation>Livello %1 superato il %2.</translation>
    </message>
    <message>
        <source>régulier</source>
        <translation>costante</translation>
    </message>
    <message>
        <source>pièce de cinq</source>
        <translation>tessera da cinque</translation>
    </message>
    <message>
        <source>barre au milieu</source>
        <translation>barra al centro</translation>
    </message>
    <message>
        <source>butée à gauche</source>
        <translation>fermo a sinistra</translation>
    </message>
    <message>
        <source>sur le boulier avec la pièce de cinq boules</source>
        <translation>sull&apos;abaco con la tessera da cinque palline</translation>
    </message>
    <message>
        <source>sur le boulier à barre</source>
        <translation>sull'abaco con la barra</translation>
    </message>
    <message>
        <source>sur le boulier</source>
        <translation>sull'abaco</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>jusqu&apos;à %1</source>
        <translation>fino a %1</translation>
    </message>
    <message>
        <source>lire les nombres %1 %2</source>
        <translation>leggere i numeri %1 %2</translation>
    </message>
    <message>
        <source>lire les nombres %1 répartis des deux côtés de la barre</source>
        <translation>leggere i numeri %1 divisi sui due lati della barra</translation>
    </message>
    <message>
        <source>représenter les nombres %1 %2</source>
        <translation>comporre i numeri %1 %2</translation>
    </message>
    <message>
        <source>Sait %1.</source>
        <translation>Sa %1.</translation>
    </message>
    <message>
        <source>A réussi tous les niveaux de Calimbra.</source>
        <translation>Ha superato tutti i livelli di Calimbra.</translation>
    </message>
    <message>
        <source>S&apos;exerce maintenant à %1.</source>
        <translation>Ora si esercita a %1.</translation>
    </message>
    <message>
        <source>Commence maintenant à %1.</source>
        <translation>Ora comincia a %1.</translation>
    </message>
    <message>
        <source>Élève;Date;Niveau;Activité;Boulier;Nombres;Points;Réussie<byte value="xd"/>
</source>
        <translation>Alunno;Data;Livello;Attività;Abaco;Numeri;Punti;Riuscita<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>sì</translation>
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
        <translation>la sintesi vocale eSpeak NG non parte (mancano i dati espeak-ng-data?)</translation>
    </message>
    <message>
        <source>eSpeak NG n&apos;a pas de voix « %1 »</source>
        <translation>eSpeak NG non ha la voce «%1»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tu n&apos;as rien écrit</source>
        <translation>Non hai scritto niente</translation>
    </message>
    <message>
        <source>Consigne</source>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>Tu es ...</source>
        <translation>Sei ...</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Activité :</source>
        <translation>Attività:</translation>
    </message>
    <message>
        <source>boulier 1</source>
        <translation>abaco 1</translation>
    </message>
    <message>
        <source>boulier 2</source>
        <translation>abaco 2</translation>
    </message>
    <message>
        <source>boulier 3</source>
        <translation>abaco 3</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Leggi 2</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Vérifier</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Tu passes</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Autre joueur</source>
        <translation>Altro giocatore</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32</source>
        <translation>Numero di livelli: 32</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Inscrire nouveau joueur ici.</source>
        <translation>Scrivi qui il tuo nome.</translation>
    </message>
    <message>
        <source>Inscrire</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Mode apprentissage</source>
        <translation>Modalità pratica</translation>
    </message>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Cornice della risposta: non ancora verificata</translation>
    </message>
    <message>
        <source>Tige du boulier, barre violette au milieu</source>
        <translation>Asta dell'abaco, barra viola al centro</translation>
    </message>
    <message>
        <source>Tige du boulier, butée violette à gauche</source>
        <translation>Asta dell'abaco, fermo viola a sinistra</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Numero da comporre</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Tessera da cinque palline</translation>
    </message>
    <message>
        <source>Pouce levé : vérifier les boules</source>
        <translation>Pollice in su: verifica le palline</translation>
    </message>
    <message>
        <source>Ta réponse</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Fin de la partie</source>
        <translation>Fine della partita</translation>
    </message>
    <message>
        <source>Choix du joueur</source>
        <translation>Scelta del giocatore</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Temps et points</source>
        <translation>Tempo e punti</translation>
    </message>
    <message>
        <source>Logo de Calimbra</source>
        <translation>Logo di Calimbra</translation>
    </message>
    <message>
        <source>Nom du nouveau joueur</source>
        <translation>Nome del nuovo giocatore</translation>
    </message>
    <message>
        <source>Fiche du joueur</source>
        <translation>Scheda del giocatore</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Pallina %1</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Niveau précédent</source>
        <translation>Livello precedente</translation>
    </message>
    <message>
        <source>Niveau suivant</source>
        <translation>Livello successivo</translation>
    </message>
    <message>
        <source>Changer de joueur</source>
        <translation>Cambia giocatore</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Fond plein écran</source>
        <translation>Sfondo a schermo intero</translation>
    </message>
    <message>
        <source>Déplaçable</source>
        <translation>Spostabile</translation>
    </message>
    <message>
        <source>Taille (au prochain démarrage)</source>
        <translation>Dimensione (dal prossimo avvio)</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Adaptée à l&apos;écran</source>
        <translation>Adattata allo schermo</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>Informazioni su ...</translation>
    </message>
    <message>
        <source>%1, tu es au niveau %2.</source>
        <translation>%1, sei al livello %2.</translation>
    </message>
    <message>
        <source> Titre. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Titolo. Sei %1 e giochi al livello %2.</translation>
    </message>
    <message>
        <source>Les derniers résultats de %1 n&apos;ont pas pu être enregistrés ni gardés sur cet ordinateur : ils sont perdus.</source>
        <translation>Gli ultimi risultati di %1 non sono stati salvati né conservati su questo computer: sono andati persi.</translation>
    </message>
    <message>
        <source> Identifier une quantité en constellation. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Riconoscere una quantità a colpo d'occhio. Sei %1 e giochi al livello %2.</translation>
    </message>
    <message>
        <source>Le chemin du dossier des élèves est trop long : aucun nouvel élève ne peut y être inscrit, même avec un prénom très court.
<byte value="xd"/>« %1 »
<byte value="xd"/>Les élèves déjà inscrits peuvent jouer. Pour inscrire un nouvel élève, indiquez à Calimbra un dossier au chemin plus court.</source>
        <translation>Il percorso della cartella degli alunni è troppo lungo: non si può aggiungere nessun nuovo alunno, nemmeno con un nome molto corto.
<byte value="xd"/>«%1»
<byte value="xd"/>Gli alunni già aggiunti possono giocare. Per aggiungere un nuovo alunno, indicate a Calimbra una cartella con un percorso più corto.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir le caractère « / ».
<byte value="xd"/>Écris ton nom sans ce caractère.</source>
        <translation>Un nome non può contenere il carattere «/».
<byte value="xd"/>Scrivi il tuo nome senza questo carattere.</translation>
    </message>
    <message>
        <source>Ce nom est trop long.
<byte value="xd"/>Écris un nom plus court, par exemple ton prénom.</source>
        <translation>Questo nome è troppo lungo.
<byte value="xd"/>Scrivi un nome più corto, per esempio il tuo nome.</translation>
    </message>
    <message>
        <source>C&apos;est fini pour cette fois.</source>
        <translation>Per questa volta è finita.</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32 
<byte value="xd"/>Passage au niveau suivant : 10 points minimum.</source>
        <translation>Numero di livelli: 32 
<byte value="xd"/>Per passare di livello: almeno 10 punti.</translation>
    </message>
    <message>
        <source>Calimbra, le boulier pour apprendre à lire et à construire les nombres jusqu&apos;à 10, par l&apos;équipe Calimbra (2026).
<byte value="xd"/>Contact : calimbra@example.org
<byte value="xd"/>Version %1
<byte value="xd"/>Au clavier, pour représenter un nombre : flèche gauche, flèche haut ou + ajoute une boule ; flèche droite, flèche bas ou − en retire une ; Entrée vérifie, comme le pouce.
<byte value="xd"/>Pour compter les boules, avec un lecteur d&apos;écran : Tab depuis la réponse va sur la première boule, les flèches passent d&apos;une boule à l&apos;autre, Échap revient à la réponse.
<byte value="xd"/>Menus : Alt+F pour Fichier, Alt+I pour Information, F10.</source>
        <translation>Calimbra, l&apos;abaco per imparare a leggere e a costruire i numeri fino a 10, a cura del gruppo Calimbra (2026).
<byte value="xd"/>Contatto: calimbra@example.org
<byte value="xd"/>Versione %1
<byte value="xd"/>Con la tastiera, per comporre un numero: freccia sinistra, freccia su o + aggiunge una pallina; freccia destra, freccia giù o − ne toglie una; Invio verifica, come il pollice.
<byte value="xd"/>Per contare le palline con un lettore di schermo: Tab dalla risposta va alla prima pallina, le frecce passano da una pallina all&apos;altra, Esc torna alla risposta.
<byte value="xd"/>Menu: Alt+F per File, Alt+I per Informazioni, F10.</translation>
    </message>
</context>
<context>
    <name>calimbra::Game</name>
    <message>
        <source>Bravo !
<byte value="xd"/>Tu passes au niveau %1.</source>
        <translation>Ben fatto!
<byte value="xd"/>Passi al livello %1.</translation>
    </message>
    <message>
        <source>Pas assez de points.
<byte value="xd"/>Tu restes au niveau %1.</source>
        <translation>Ti servono più punti.
<byte value="xd"/>Resti al livello %1.</translation>
    </message>
</context>
<context>
    <name>calimbra::LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Calimbra sera en français au prochain démarrage.</source>
        <translation>Calimbra sarà in italiano dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>calimbra::ScreenReader</name>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Cornice della risposta: non ancora verificata</translation>
    </message>
    <message>
        <source>Cadre de la réponse : juste</source>
        <translation>Cornice della risposta: esatta</translation>
    </message>
    <message>
        <source>Cadre de la réponse : fausse</source>
        <translation>Cornice della risposta: sbagliata</translation>
    </message>
    <message>
        <source>aucun point</source>
        <translation>nessun punto</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>Aucune boule.</source>
        <translation>Nessuna pallina.</translation>
    </message>
    <message>
        <source>1 boule.</source>
        <translation>1 pallina.</translation>
    </message>
    <message>
        <source>%1 boules.</source>
        <translation>%1 palline.</translation>
    </message>
    <message>
        <source>alerte Calimbra. C&apos;est fini pour cette fois. OK bouton.</source>
        <translation>avviso Calimbra. Per questa volta è finita. OK pulsante.</translation>
    </message>
    <message>
        <source>C&apos;est juste ! %1.</source>
        <translation>Giusto! %1.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas juste.</source>
        <translation>Non è esatto.</translation>
    </message>
    <message>
        <source>C&apos;est juste !</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>Bravo ! %1. Tu passes au niveau %2.</source>
        <translation>Ben fatto! %1. Passi al livello %2.</translation>
    </message>
    <message>
        <source>Pas assez de points : %1. Tu restes au niveau %2.</source>
        <translation>Ti servono più punti: hai %1. Resti al livello %2.</translation>
    </message>
    <message>
        <source>Temps restant, </source>
        <translation>Tempo rimasto, </translation>
    </message>
    <message>
        <source>, active</source>
        <translation>, attiva</translation>
    </message>
    <message>
        <source>, inactive</source>
        <translation>, non attiva</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Pallina %1</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Tessera da cinque palline</translation>
    </message>
    <message>
        <source>Cadre de la réponse : </source>
        <translation>Cornice della risposta: </translation>
    </message>
    <message>
        <source>pas encore jugée</source>
        <translation>non ancora verificata</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1</source>
        <translation>Numero da comporre: %1</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Numero da comporre</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1.</source>
        <translation>Numero da comporre: %1.</translation>
    </message>
    <message>
        <source> Tape ta réponse. Pour compter les boules, appuie sur Tab, puis sur les flèches.</source>
        <translation> Scrivi la tua risposta. Per contare le palline, premi Tab e poi le frecce.</translation>
    </message>
    <message>
        <source>Combien de boules actives ?</source>
        <translation>Quante palline attive ci sono?</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Niveau %1 : %2. Pour commencer, appuie sur Entrée.</source>
        <translation>Livello %1: %2. Per iniziare, premi Invio.</translation>
    </message>
    <message>
        <source>Mode apprentissage. Choisis un boulier et une activité.</source>
        <translation>Modalità pratica. Scegli un abaco e un'attività.</translation>
    </message>
    <message>
        <source>Nouveau joueur inscrit : %1.</source>
        <translation>Nuovo giocatore aggiunto: %1.</translation>
    </message>
    <message>
        <source>Temps restant : %1 secondes.</source>
        <translation>Tempo rimasto: %1 secondi.</translation>
    </message>
</context>
<context>
    <name>calimbra::display::Backdrop</name>
    <message>
        <source>Fond de Calimbra</source>
        <translation>Sfondo di Calimbra</translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpEntry</name>
    <message>
        <source>Suivi des élèves…</source>
        <translation>Progressi degli alunni…</translation>
    </message>
    <message>
        <source>Le suivi des élèves ne peut pas s&apos;ouvrir : son module est absent ou abîmé.
<byte value="xd"/></source>
        <translation>La finestra dei progressi degli alunni non si può aprire: il modulo manca o è danneggiato.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpWindow</name>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 riga/righe del file non sono risultati e non vengono contate.</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Parties jouées</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>Derniers points</source>
        <translation>Ultimo punteggio</translation>
    </message>
    <message>
        <source>Meilleurs points</source>
        <translation>Punteggio migliore</translation>
    </message>
    <message>
        <source>Parties réussies</source>
        <translation>Partite riuscite</translation>
    </message>
    <message>
        <source>%1 : niveau %2, nombres %3 à %4, %5 point(s)</source>
        <translation>%1: livello %2, numeri da %3 a %4, %5 punto/i</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>Il %1</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Dal %1 al %2</translation>
    </message>
    <message>
        <source>%1 : %2 partie(s), %3 réussie(s) ; moyenne %4 points, meilleure partie %5 points ; niveau %6 à la fin</source>
        <translation>%1: %2 partita/e, %3 riuscita/e; media %4 punti, partita migliore %5 punti; livello %6 alla fine</translation>
    </message>
    <message>
        <source>%1 — %2 parties</source>
        <translation>%1 — %2 partite</translation>
    </message>
    <message>
        <source>%1 — %2 partie</source>
        <translation>%1 — %2 partita</translation>
    </message>
    <message>
        <source>niveau joué</source>
        <translation>livello giocato</translation>
    </message>
    <message>
        <source>Date du début de la période</source>
        <translation>Data di inizio del periodo</translation>
    </message>
    <message>
        <source>Date de la partie</source>
        <translation>Data della partita</translation>
    </message>
    <message>
        <source>Suivi des élèves</source>
        <translation>Progressi degli alunni</translation>
    </message>
    <message>
        <source>Tableau de la classe</source>
        <translation>Tabella della classe</translation>
    </message>
    <message>
        <source>Graphique des progrès de l&apos;élève</source>
        <translation>Grafico dei progressi dell'alunno</translation>
    </message>
    <message>
        <source>Aucun élève n&apos;est inscrit pour l&apos;instant dans le dossier « %1 ».</source>
        <translation>Non c'è ancora nessun alunno nella cartella «%1».</translation>
    </message>
    <message>
        <source>Choisissez un élève dans le tableau pour voir ses progrès.</source>
        <translation>Scegliete un alunno nella tabella per vederne i progressi.</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Le fichier de %1 ne peut pas être lu.
%2</source>
        <translation>Il file di %1 non si può leggere.
%2</translation>
    </message>
    <message>
        <source>Le niveau de %1 ne peut pas être lu dans son fichier (%2).</source>
        <translation>Il livello di %1 non si può leggere nel suo file (%2).</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas encore joué de partie.</source>
        <translation>%1 non ha ancora giocato nessuna partita.</translation>
    </message>
    <message>
        <source> Ses parties sont montrées ci-dessous.</source>
        <translation> Le sue partite sono mostrate qui sotto.</translation>
    </message>
    <message>
        <source>Tableau de la classe (*.csv)</source>
        <translation>Tabella della classe (*.csv)</translation>
    </message>
    <message>
        <source>Graphique de l&apos;élève (*.pdf)</source>
        <translation>Grafico dell'alunno (*.pdf)</translation>
    </message>
    <message>
        <source>le tableau de la classe</source>
        <translation>la tabella della classe</translation>
    </message>
    <message>
        <source>Choisissez d&apos;abord un élève qui a joué.</source>
        <translation>Scegliete prima un alunno che ha giocato.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Réussies</source>
        <translation>Riuscite</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Niveau à la fin</source>
        <translation>Livello alla fine</translation>
    </message>
    <message>
        <source>Suivi de %1</source>
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>Exporté le %1 · %2 · %3 partie(s), %4 réussie(s)</source>
        <translation>Esportato in data %1 · %2 · %3 partita/e, %4 riuscita/e</translation>
    </message>
    <message>
        <source>niveau actuel %1</source>
        <translation>livello attuale %1</translation>
    </message>
    <message>
        <source>niveau actuel inconnu</source>
        <translation>livello attuale sconosciuto</translation>
    </message>
    <message>
        <source>Le niveau ne peut pas être lu dans le fichier (%1).</source>
        <translation>Il livello non si può leggere nel file (%1).</translation>
    </message>
    <message>
        <source>Calimbra · suivi de %1 · exporté le %2</source>
        <translation>Calimbra · progressi di %1 · esportato in data %2</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Suivi de %1 (suite)</source>
        <translation>Progressi di %1 (seguito)</translation>
    </message>
    <message>
        <source>le graphique de %1</source>
        <translation>il grafico di %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer %1 dans %2.</source>
        <translation>Impossibile salvare %1 in %2.</translation>
    </message>
    <message>
        <source>%1 est enregistré dans « %2 ».</source>
        <translation>%1: file salvato in «%2».</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Le suivi des élèves est protégé par le code de l&apos;enseignant.</source>
        <translation>I progressi degli alunni sono protetti dal codice dell'insegnante.</translation>
    </message>
    <message>
        <source>Code de l&apos;enseignant</source>
        <translation>Codice dell'insegnante</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Code incorrect.</source>
        <translation>Codice errato.</translation>
    </message>
    <message>
        <source>Toutes les parties</source>
        <translation>Tutte le partite</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Cette année scolaire</source>
        <translation>Quest'anno scolastico</translation>
    </message>
    <message>
        <source>Du … au …</source>
        <translation>Dal … al …</translation>
    </message>
    <message>
        <source>Premier jour de la période</source>
        <translation>Primo giorno del periodo</translation>
    </message>
    <message>
        <source>Dernier jour de la période</source>
        <translation>Ultimo giorno del periodo</translation>
    </message>
    <message>
        <source>Classe ou archive montrée</source>
        <translation>Classe o archivio mostrato</translation>
    </message>
    <message>
        <source>Classe actuelle</source>
        <translation>Classe attuale</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <translation>Archivio %1</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Relire les fiches : les parties enregistrées sur les autres ordinateurs apparaissent.</source>
        <translation>Rileggere le schede: compaiono le partite salvate sugli altri computer.</translation>
    </message>
    <message>
        <source>Règles…</source>
        <translation>Regole…</translation>
    </message>
    <message>
        <source>Période :</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>au</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Classe :</source>
        <translation>Classe:</translation>
    </message>
    <message>
        <source>Résultats par activité</source>
        <translation>Risultati per attività</translation>
    </message>
    <message>
        <source>Activité, boulier</source>
        <translation>Attività, abaco</translation>
    </message>
    <message>
        <source>Points en moyenne par partie</source>
        <translation>Punti in media per partita</translation>
    </message>
    <message>
        <source>Commentaire de l&apos;enseignant pour les parents</source>
        <translation>Commento dell'insegnante per i genitori</translation>
    </message>
    <message>
        <source>Commentaire pour les parents, imprimé sur leur page</source>
        <translation>Commento per i genitori, stampato sulla loro pagina</translation>
    </message>
    <message>
        <source>Changer le niveau…</source>
        <translation>Cambia livello…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Archiver…</source>
        <translation>Archivia…</translation>
    </message>
    <message>
        <source>Page pour les parents…</source>
        <translation>Pagina per i genitori…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Par activité&lt;/b&gt;</source>
        <translation>&lt;b&gt;Per attività&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Commentaire pour les parents&lt;/b&gt;</source>
        <translation>&lt;b&gt;Commento per i genitori&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pages des parents…</source>
        <translation>Pagine dei genitori…</translation>
    </message>
    <message>
        <source>Toute la classe en un seul PDF, une page par élève</source>
        <translation>Tutta la classe in un solo PDF, una pagina per alunno</translation>
    </message>
    <message>
        <source>Archiver la classe…</source>
        <translation>Archivia la classe…</translation>
    </message>
    <message>
        <source>Code enseignant…</source>
        <translation>Codice insegnante…</translation>
    </message>
    <message>
        <source>État au %1, d&apos;après les règles (bouton « Règles… ») :
</source>
        <translation>Stato al %1, secondo le regole (pulsante «Regole…»):
</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » est vide.</source>
        <translation>L'archivio «%1» è vuoto.</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être créé</source>
        <translation>«%1» non si può creare</translation>
    </message>
    <message>
        <source>Le commentaire de %1 n&apos;a pas pu être gardé : %2.</source>
        <translation>Non è stato possibile salvare il commento su %1: %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas joué de partie sur cette période (%2).</source>
        <translation>%1 non ha giocato nessuna partita in questo periodo (%2).</translation>
    </message>
    <message>
        <source>Changer le niveau</source>
        <translation>Cambia livello</translation>
    </message>
    <message>
        <source>Nouveau niveau de %1 (1 à %2) :</source>
        <translation>Nuovo livello di %1 (da 1 a %2):</translation>
    </message>
    <message>
        <source>Mettre %1 au niveau %2 ?

Ses parties déjà jouées restent dans sa fiche.</source>
        <translation>Portare %1 al livello %2?

Le partite già giocate restano nella sua scheda.</translation>
    </message>
    <message>
        <source>%1 est choisi dans la liste des joueurs de cet ordinateur : choisissez d&apos;abord un autre joueur (ou fermez Calimbra), puis recommencez.</source>
        <translation>%1 è scelto nell'elenco dei giocatori di questo computer: scegliete prima un altro giocatore (o chiudete Calimbra), poi riprovate.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Nouveau nom de %1 :</source>
        <translation>Nuovo nome di %1:</translation>
    </message>
    <message>
        <source>Renommer %1 en %2 ?

L&apos;enfant choisira ensuite le nouveau nom dans la liste des joueurs ; ses parties et son niveau le suivent.</source>
        <translation>Rinominare %1 in %2?

Il bambino sceglierà poi il nuovo nome nell'elenco dei giocatori; le sue partite e il suo livello lo seguono.</translation>
    </message>
    <message>
        <source>Archiver la fiche de %1 dans « %2 » ?

%1 ne sera plus dans la liste des joueurs. Sa fiche reste lisible ici, en choisissant « Archive %2 ».</source>
        <translation>Archiviare la scheda di %1 in «%2»?

%1 non sarà più nell'elenco dei giocatori. La sua scheda resta leggibile qui, scegliendo «Archivio %2».</translation>
    </message>
    <message>
        <source>Archiver la classe</source>
        <translation>Archivia la classe</translation>
    </message>
    <message>
        <source>Nom de l&apos;archive (l&apos;année scolaire, par exemple) :</source>
        <translation>Nome dell'archivio (l'anno scolastico, per esempio):</translation>
    </message>
    <message>
        <source>Archiver les %1 fiches de la classe dans « %2 » ?

La liste des joueurs sera vide ; les fiches restent lisibles ici, en choisissant « Archive %2 ».</source>
        <translation>Archiviare le %1 schede della classe in «%2»?

L'elenco dei giocatori sarà vuoto; le schede restano leggibili qui, scegliendo «Archivio %2».</translation>
    </message>
    <message>
        <source>%1 fiche(s) rangée(s) dans l&apos;archive « %2 ».</source>
        <translation>%1 scheda/e spostata/e nell&apos;archivio «%2».</translation>
    </message>
    <message>
        <source> Pas archivées : </source>
        <translation> Non archiviate: </translation>
    </message>
    <message>
        <source>Règles de l&apos;état des élèves</source>
        <translation>Regole dello stato degli alunni</translation>
    </message>
    <message>
        <source>« à aider » après ce nombre de parties au même niveau sans le réussir :</source>
        <translation>«da aiutare» dopo questo numero di partite allo stesso livello senza superarlo:</translation>
    </message>
    <message>
        <source>ou après ce nombre de jours au même niveau sans le réussir :</source>
        <translation>o dopo questo numero di giorni allo stesso livello senza superarlo:</translation>
    </message>
    <message>
        <source>« à aider » si la moyenne de ce nombre de dernières parties…</source>
        <translation>«da aiutare» se la media di questo numero di ultime partite…</translation>
    </message>
    <message>
        <source>… baisse d&apos;au moins ce nombre de points :</source>
        <translation>… cala di almeno questo numero di punti:</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … » après ce nombre de jours :</source>
        <translation>«non gioca da …» dopo questo numero di giorni:</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans ce nombre de jours :</source>
        <translation>«in miglioramento»: un livello superato entro questo numero di giorni:</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Les règles en usage :
</source>
        <translation>Le regole in uso:
</translation>
    </message>
    <message>
        <source>Code enseignant</source>
        <translation>Codice insegnante</translation>
    </message>
    <message>
        <source>Nouveau code (laisser vide pour ne plus protéger le suivi) :</source>
        <translation>Nuovo codice (lasciate vuoto per non proteggere più i progressi):</translation>
    </message>
    <message>
        <source>Code qui protégera le suivi des élèves (laisser vide pour ne pas en mettre) :</source>
        <translation>Codice che proteggerà i progressi degli alunni (lasciate vuoto per non metterne):</translation>
    </message>
    <message>
        <source>Ne plus protéger le suivi des élèves par un code ?</source>
        <translation>Non proteggere più i progressi degli alunni con un codice?</translation>
    </message>
    <message>
        <source>Le suivi des élèves n&apos;est plus protégé par un code.</source>
        <translation>I progressi degli alunni non sono più protetti da un codice.</translation>
    </message>
    <message>
        <source>Tapez le code une seconde fois :</source>
        <translation>Digitate il codice una seconda volta:</translation>
    </message>
    <message>
        <source>Les deux codes tapés diffèrent : le code n&apos;a pas changé.</source>
        <translation>I due codici digitati sono diversi: il codice non è cambiato.</translation>
    </message>
    <message>
        <source>Le suivi des élèves est maintenant protégé par ce code, sur cet ordinateur et pour cet utilisateur.</source>
        <translation>I progressi degli alunni ora sono protetti da questo codice, su questo computer e per questo utente.</translation>
    </message>
    <message>
        <source>Toutes les parties de la classe, une ligne par partie (*.csv)</source>
        <translation>Tutte le partite della classe, una riga per partita (*.csv)</translation>
    </message>
    <message>
        <source>Pages pour les parents (*.pdf)</source>
        <translation>Pagine per i genitori (*.pdf)</translation>
    </message>
    <message>
        <source>Aucune fiche lisible à imprimer.</source>
        <translation>Nessuna scheda leggibile da stampare.</translation>
    </message>
    <message>
        <source> (archive %1)</source>
        <translation> (archivio %1)</translation>
    </message>
    <message>
        <source>Les progrès de %1</source>
        <translation>I progressi di %1</translation>
    </message>
    <message>
        <source>Les progrès de la classe %1</source>
        <translation>I progressi della classe %1</translation>
    </message>
    <message>
        <source>Classe : %1   ·   Période : %2   ·   Imprimé le %3</source>
        <translation>Classe: %1   ·   Periodo: %2   ·   Stampato in data %3</translation>
    </message>
    <message>
        <source>Ce que %1 sait faire</source>
        <translation>Che cosa sa fare %1</translation>
    </message>
    <message>
        <source>Pas encore de partie.</source>
        <translation>Ancora nessuna partita.</translation>
    </message>
    <message>
        <source>Aucune partie sur cette période.</source>
        <translation>Nessuna partita in questo periodo.</translation>
    </message>
    <message>
        <source>Sur cette période : %1 partie(s) jouée(s), dont %2 réussie(s) (10 points ou plus).</source>
        <translation>In questo periodo: %1 partita/e giocata/e, di cui %2 riuscita/e (10 punti o più).</translation>
    </message>
    <message>
        <source>Par activité</source>
        <translation>Per attività</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Boulier</source>
        <translation>Abaco</translation>
    </message>
    <message>
        <source>Points en moyenne</source>
        <translation>Punti in media</translation>
    </message>
    <message>
        <source>Le mot de l&apos;enseignant</source>
        <translation>Due parole dell'insegnante</translation>
    </message>
    <message>
        <source>Calimbra · %1</source>
        <translation>Calimbra · %1</translation>
    </message>
    <message>
        <source>la page de %1</source>
        <translation>la pagina di %1</translation>
    </message>
    <message>
        <source>les pages des parents (%1 élèves)</source>
        <translation>le pagine dei genitori (%1 alunni)</translation>
    </message>
    <message>
        <source>le tableau de toutes les parties de la classe</source>
        <translation>la tabella di tutte le partite della classe</translation>
    </message>
</context>
<context>
    <name>calimbra::voice::ModuleSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : le module %1 ne se charge pas (%2).
</source>
        <translation>calimbra: voce disattivata: il modulo %1 non si carica (%2).
</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>« %1 » : %2</source>
        <extracomment>A file that could not be written: its path, then the reason.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
</context>
</TS>
