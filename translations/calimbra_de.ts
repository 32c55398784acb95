<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Activity</name>
    <message>
        <source>Indique le nombre de boules actives de ce boulier.
<byte value="xd"/>Elles sont du côté de la butée violette.</source>
        <translation>Tippe ein, wie viele Kugeln auf diesem Rechenrahmen aktiv sind.
<byte value="xd"/>Das sind die Kugeln beim lila Anschlag.</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Legen</translation>
    </message>
    <message>
        <source>Place les boules pour représenter le nombre proposé.</source>
        <translation>Schiebe die Kugeln, bis sie die Zahl zeigen.</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Lesen 2</translation>
    </message>
</context>
<context>
    <name>AudioSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : %1.
</source>
        <translation>calimbra: Die Stimme schweigt: %1.
</translation>
    </message>
    <message>
        <source>aucune sortie audio</source>
        <translation>keine Audioausgabe</translation>
    </message>
    <message>
        <source>la sortie audio refuse le son de la synthèse</source>
        <translation>die Audioausgabe lehnt den Klang der Sprachausgabe ab</translation>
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
        <translation>Aufruf: calimbra [Optionen]
Calimbra: Zahlen bis 10 auf einem Rechenrahmen lesen und legen.

Optionen:
  --dossier ORDNER   Legt die Karteikarten der Kinder in ORDNER ab (wird
                     angelegt, falls nötig) statt in dem Ordner aus
                     ~/.config/Apps_Varnel/calimbra.conf, dann aus
                     /etc/xdg/Apps_Varnel/calimbra.conf (Schlüssel „dossier“),
                     sonst in ~/Apps_Varnel/Eleves/Calimbra1/.
  -h, --help         Zeigt diese Hilfe und beendet das Programm.
  -v, --version      Zeigt die Version und beendet das Programm.
</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Tapez « calimbra --help » pour voir les options.
</source>
        <translation>Geben Sie „calimbra --help“ ein, um die Optionen zu sehen.
</translation>
    </message>
    <message>
        <source>calimbra : option inconnue « %1%2 ».
</source>
        <translation>calimbra: unbekannte Option „%1%2“.
</translation>
    </message>
    <message>
        <source>calimbra : il manque la valeur de l&apos;option « %1 ».
</source>
        <translation>calimbra: Der Option „%1“ fehlt ein Wert.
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
        <translation>calimbra: unerwartetes Argument „%1“.
</translation>
    </message>
    <message>
        <source>calimbra : l&apos;option « --dossier » attend le nom d&apos;un dossier.
</source>
        <translation>calimbra: Die Option „--dossier“ erwartet den Namen eines Ordners.
</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>accès refusé</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>der Datenträger oder die Freigabe ist schreibgeschützt</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>un fichier porte déjà ce nom</source>
        <translation>eine Datei trägt bereits diesen Namen</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;existe pas</source>
        <translation>ein Teil des Pfades existiert nicht</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>es ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>le partage ne répond plus</source>
        <translation>die Freigabe reagiert nicht mehr</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » ne peut pas être lu (%2) : le dossier des élèves qu&apos;il indique n&apos;est pas utilisé.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden (%2): Der darin genannte Schülerordner wird nicht verwendet.</translation>
    </message>
    <message>
        <source>Dans le fichier de réglages « %1 », la valeur de « %2 » n&apos;est pas utilisée : %3.</source>
        <translation>In der Einstellungsdatei „%1“ wird der Wert von „%2“ nicht verwendet: %3.</translation>
    </message>
    <message>
        <source>« %1 » désigne le dossier personnel d&apos;un autre utilisateur ; écrivez le chemin complet du dossier</source>
        <translation>„%1“ bezeichnet den persönlichen Ordner eines anderen Benutzers; schreiben Sie den vollständigen Pfad des Ordners</translation>
    </message>
    <message>
        <source>un guillemet n&apos;y est pas fermé</source>
        <translation>ein Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>elle contient un caractère nul</source>
        <translation>er enthält ein Nullzeichen</translation>
    </message>
    <message>
        <source>le partage qui le contient</source>
        <translation>Die Freigabe, die ihn enthält,</translation>
    </message>
    <message>
        <source>le partage « %1 » qui le contient</source>
        <translation>Die Freigabe „%1“, die ihn enthält,</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être atteint : %2 n&apos;est pas là (réseau débranché, serveur arrêté, partage pas encore monté ?).</source>
        <translation>Der Schülerordner „%1“ ist nicht erreichbar: %2 ist nicht da (Netzwerk getrennt, Server aus, Freigabe noch nicht eingehängt?).</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra démarre quand même, mais personne ne pourra s&apos;inscrire ni enregistrer ses résultats.</source>
        <translation>
<byte value="xd"/>Calimbra startet trotzdem, aber niemand kann sich eintragen oder Ergebnisse speichern.</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra ne crée rien à sa place sur cet ordinateur. Personne ne pourra s&apos;inscrire ni enregistrer ses résultats : relancez Calimbra une fois le partage revenu.</source>
        <translation>
<byte value="xd"/>Calimbra legt auf diesem Computer keinen Ersatzordner an. Niemand kann sich eintragen oder Ergebnisse speichern: Starten Sie Calimbra neu, sobald die Freigabe wieder da ist.</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être créé : %2.</source>
        <translation>Der Schülerordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>On ne peut pas écrire dans le dossier des élèves « %1 » : %2.</source>
        <translation>In den Schülerordner „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Attention : le dossier des élèves « %1 » est sur un partage de type « %2 ». Avec ce type de partage, Calimbra ne peut pas garantir que deux ordinateurs qui enregistrent en même temps la partie du même élève n&apos;effacent pas l&apos;un le résultat de l&apos;autre.
<byte value="xd"/>Si plusieurs ordinateurs utilisent ce dossier, préférez un partage NFS, SMB ou sshfs.</source>
        <translation>Achtung: Der Schülerordner „%1“ liegt auf einer Freigabe vom Typ „%2“. Bei diesem Typ kann Calimbra nicht garantieren, dass zwei Computer, die gleichzeitig die Runde desselben Kindes speichern, nicht gegenseitig ihr Ergebnis löschen.
<byte value="xd"/>Wenn mehrere Computer diesen Ordner nutzen, verwenden Sie besser eine NFS-, SMB- oder sshfs-Freigabe.</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>Une partie de %1 est en train d&apos;être enregistrée : rien n&apos;a été changé. Réessayez dans un instant.</source>
        <translation>Gerade wird eine Runde von %1 gespeichert: Es wurde nichts geändert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;est plus dans le dossier (renommée ou archivée sur un autre ordinateur ?) : rien n&apos;a été changé.</source>
        <translation>Die Karteikarte von %1 ist nicht mehr im Ordner (an einem anderen Computer umbenannt oder archiviert?): Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 : %2. Rien n&apos;a été changé.</source>
        <translation>%1: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Le niveau doit être un nombre entier de 1 ou plus.</source>
        <translation>Die Stufe muss eine ganze Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>Le niveau de %1 n&apos;a pas pu être changé</source>
        <translation>Die Stufe von %1 konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>%1 joue maintenant au niveau %2.</source>
        <translation>%1 spielt jetzt auf Stufe %2.</translation>
    </message>
    <message>
        <source>Le nouveau nom est vide.</source>
        <translation>Der neue Name ist leer.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir « / » ni être « . » ou « .. ».</source>
        <translation>Ein Name darf kein „/“ enthalten und nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas commencer par un point : la fiche serait cachée.</source>
        <translation>Ein Name darf nicht mit einem Punkt beginnen: Die Karteikarte wäre sonst versteckt.</translation>
    </message>
    <message>
        <source>Ce nom est trop long pour le dossier des élèves.</source>
        <translation>Dieser Name ist für den Schülerordner zu lang.</translation>
    </message>
    <message>
        <source>C&apos;est déjà son nom.</source>
        <translation>Das ist schon sein Name.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être renommée</source>
        <translation>Die Karteikarte von %1 konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Le nom « %1 » est déjà pris dans le dossier des élèves : rien n&apos;a été changé.</source>
        <translation>Der Name „%1“ ist im Schülerordner schon vergeben: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 s&apos;appelle maintenant %2.</source>
        <translation>%1 heißt jetzt %2.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être archivée</source>
        <translation>Die Karteikarte von %1 konnte nicht archiviert werden</translation>
    </message>
    <message>
        <source>Le nom de l&apos;archive ne peut pas être vide, commencer par un point ni contenir « / ».</source>
        <translation>Der Name des Archivs darf nicht leer sein, nicht mit einem Punkt beginnen und kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>le dossier « %1 » ne peut pas être créé</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » a déjà une fiche nommée %2 : rien n&apos;a été changé.</source>
        <translation>Das Archiv „%1“ enthält schon eine Karteikarte namens %2: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>La fiche de %1 est rangée dans l&apos;archive « %2 ».</source>
        <translation>Die Karteikarte von %1 liegt jetzt im Archiv „%2“.</translation>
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
        <translation>Calimbra: Fehler</translation>
    </message>
    <message>
        <source>Tu peux continuer ou quitter le programme.</source>
        <translation>Du kannst weitermachen oder das Programm beenden.</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2.</source>
        <translation>Es kann keine Zahl gezogen werden: Die größte verlangte Zahl (%1) ist größer als %2.</translation>
    </message>
    <message>
        <source>Tirage impossible : il faut au moins deux nombres possibles de %1 à %2.</source>
        <translation>Es kann keine Zahl gezogen werden: Es werden mindestens zwei mögliche Zahlen von %1 bis %2 benötigt.</translation>
    </message>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2, le nombre de boules du boulier.</source>
        <translation>Es kann keine Zahl gezogen werden: Die größte verlangte Zahl (%1) ist größer als %2, die Anzahl der Kugeln des Rechenrahmens.</translation>
    </message>
</context>
<context>
    <name>FolderReport</name>
    <message>
        <source>
<byte value="xd"/>Calimbra utilise le dossier des élèves « %1 ».</source>
        <translation>
<byte value="xd"/>Calimbra verwendet den Schülerordner „%1“.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Pas de ligne de niveau</source>
        <translation>Keine Stufenzeile</translation>
    </message>
    <message>
        <source>Ligne de niveau invalide : « %1 »</source>
        <translation>Ungültige Stufenzeile: „%1“</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>il n&apos;existe pas</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>der Datenträger oder die Freigabe ist schreibgeschützt</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>es ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>le partage ou le disque ne répond pas</source>
        <translation>die Freigabe oder der Datenträger reagiert nicht</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Fichier illisible : </source>
        <translation>Unlesbare Datei: </translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être lu : %2.</source>
        <translation>Der Schülerordner „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>une barre par jour</source>
        <translation>ein Balken pro Tag</translation>
    </message>
    <message>
        <source>une barre par semaine</source>
        <translation>ein Balken pro Woche</translation>
    </message>
    <message>
        <source>une barre par mois</source>
        <translation>ein Balken pro Monat</translation>
    </message>
    <message>
        <source>une barre par groupe de %1 parties</source>
        <translation>ein Balken pro Gruppe von %1 Runden</translation>
    </message>
    <message>
        <source>du jour</source>
        <translation>des Tages</translation>
    </message>
    <message>
        <source>de la semaine</source>
        <translation>der Woche</translation>
    </message>
    <message>
        <source>du mois</source>
        <translation>des Monats</translation>
    </message>
    <message>
        <source>du groupe</source>
        <translation>der Gruppe</translation>
    </message>
    <message>
        <source>partie de 10 points ou plus</source>
        <translation>Runde mit 10 Punkten oder mehr</translation>
    </message>
    <message>
        <source>parties réussies %1 (10 points ou plus)</source>
        <translation>geschaffte Runden %1 (10 Punkte oder mehr)</translation>
    </message>
    <message>
        <source>partie de moins de 10 points</source>
        <translation>Runde mit weniger als 10 Punkten</translation>
    </message>
    <message>
        <source>autres parties %1</source>
        <translation>andere Runden %1</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 Zeile(n) der Datei sind keine Ergebnisse und werden nicht gezählt.</translation>
    </message>
    <message>
        <source>Nom;Niveau;Parties jouées;Dernière partie;Points de la dernière partie;Meilleurs points;Parties réussies;Remarque<byte value="xd"/>
</source>
        <translation>Name;Stufe;Gespielte Runden;Letzte Runde;Punkte der letzten Runde;Beste Punktzahl;Geschaffte Runden;Bemerkung<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>PlayerSave</name>
    <message>
        <source>sa fiche est occupée par un autre ordinateur depuis plus de %1 secondes</source>
        <translation>die Karteikarte ist seit mehr als %1 Sekunden von einem anderen Computer belegt</translation>
    </message>
    <message>
        <source>le dossier des élèves « %1 » ne peut pas être atteint (le partage réseau est-il débranché ?)</source>
        <translation>der Schülerordner „%1“ ist nicht erreichbar (ist die Netzwerkfreigabe getrennt?)</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place sur le disque ou le partage du dossier des élèves</source>
        <translation>auf dem Datenträger oder der Freigabe des Schülerordners ist kein Platz mehr</translation>
    </message>
    <message>
        <source>le disque ou le partage du dossier des élèves est en lecture seule</source>
        <translation>der Datenträger oder die Freigabe des Schülerordners ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Calimbra n&apos;a pas le droit d&apos;écrire « %1 »</source>
        <translation>Calimbra darf „%1“ nicht schreiben</translation>
    </message>
    <message>
        <source>« %1 » est un lien vers un autre fichier, que Calimbra ne suit pas</source>
        <translation>„%1“ ist ein Verweis auf eine andere Datei, dem Calimbra nicht folgt</translation>
    </message>
    <message>
        <source>Ce résultat est gardé sur cet ordinateur : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1, ou au prochain démarrage de Calimbra.</source>
        <translation>Dieses Ergebnis wird auf diesem Computer aufbewahrt: Es wird in die Karteikarte geschrieben, wenn das nächste Mal eine Runde von %1 gespeichert wird oder Calimbra das nächste Mal startet.</translation>
    </message>
    <message>
        <source>Ce résultat est gardé tant que Calimbra reste ouvert : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1. Il n&apos;a pas pu être gardé sur cet ordinateur : il sera perdu si Calimbra est fermé avant.</source>
        <translation>Dieses Ergebnis wird aufbewahrt, solange Calimbra geöffnet bleibt: Es wird in die Karteikarte geschrieben, wenn das nächste Mal eine Runde von %1 gespeichert wird. Auf diesem Computer konnte es nicht aufbewahrt werden: Es geht verloren, wenn Calimbra vorher geschlossen wird.</translation>
    </message>
    <message>
        <source>Message pour l&apos;adulte : le résultat de la partie de %1 n&apos;a pas pu être écrit dans sa fiche : %2.
<byte value="xd"/></source>
        <translation>Bitte einem Erwachsenen zeigen: Das Ergebnis der Runde von %1 konnte nicht in die Karteikarte geschrieben werden: %2.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>PlayerStore</name>
    <message>
        <source>« %1 » est un lien vers un autre fichier, pas une fiche d&apos;élève : Calimbra ne suit pas les liens du dossier des élèves.</source>
        <translation>„%1“ ist ein Verweis auf eine andere Datei, keine Karteikarte: Calimbra folgt keinen Verweisen im Schülerordner.</translation>
    </message>
    <message>
        <source>: ce n&apos;est pas un fichier ordinaire</source>
        <translation>: das ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>toutes les parties</source>
        <translation>alle Runden</translation>
    </message>
    <message>
        <source>jusqu&apos;au %1</source>
        <translation>bis zum %1</translation>
    </message>
    <message>
        <source>depuis le %1</source>
        <translation>seit dem %1</translation>
    </message>
    <message>
        <source>année scolaire %1-%2</source>
        <translation>Schuljahr %1/%2</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>am %1</translation>
    </message>
    <message>
        <source>du %1 au %2</source>
        <translation>vom %1 bis %2</translation>
    </message>
    <message>
        <source>%1 jours</source>
        <translation>%1 Tagen</translation>
    </message>
    <message>
        <source>%1 jour</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 parties</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>%1 partie</source>
        <translation>%1 Runde</translation>
    </message>
    <message>
        <source>« à aider » : %1 au même niveau sans le réussir, ou ce niveau joué depuis %2 sans le réussir, ou une moyenne des %3 dernières parties plus basse d&apos;au moins %4 points que celle des %3 d&apos;avant ;</source>
        <translation>„braucht Hilfe“: %1 auf derselben Stufe, ohne sie zu schaffen, oder diese Stufe seit %2 gespielt, ohne sie zu schaffen, oder ein Durchschnitt der letzten %3 Runden, der mindestens %4 Punkte unter dem der %3 Runden davor liegt;</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans les %1 ;</source>
        <translation>„macht Fortschritte“: eine Stufe in den letzten %1 geschafft;</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … jours » : aucune partie depuis %1 ou plus ;</source>
        <translation>„hat seit … Tagen nicht gespielt“: seit %1 oder länger keine Runde;</translation>
    </message>
    <message>
        <source>« régulier » : joue, sans être bloqué ni avoir réussi de niveau récemment.</source>
        <translation>„regelmäßig“: spielt, ohne festzustecken und ohne kürzlich eine Stufe geschafft zu haben.</translation>
    </message>
    <message>
        <source>fiche illisible</source>
        <translation>Karteikarte unlesbar</translation>
    </message>
    <message>
        <source>pas encore joué</source>
        <translation>noch nicht gespielt</translation>
    </message>
    <message>
        <source>n&apos;a pas joué depuis %1</source>
        <translation>hat seit %1 nicht gespielt</translation>
    </message>
    <message>
        <source>Dernière partie le %1.</source>
        <translation>Letzte Runde am %1.</translation>
    </message>
    <message>
        <source>à aider</source>
        <translation>braucht Hilfe</translation>
    </message>
    <message>
        <source>Niveau %1 joué %2 sans être réussi, depuis le %3.</source>
        <translation>Stufe %1 seit dem %3 %2 gespielt, ohne sie zu schaffen.</translation>
    </message>
    <message>
        <source>%1 fois</source>
        <translation>%1-mal</translation>
    </message>
    <message>
        <source>une fois</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>Points en baisse : %1 en moyenne sur les %2 dernières parties, contre %3 avant.</source>
        <translation>Punkte sinken: im Schnitt %1 in den letzten %2 Runden, vorher %3.</translation>
    </message>
    <message>
        <source>en progrès</source>
        <translation>macht Fortschritte</translation>
    </message>
    <message>
        <source>Niveau %1 réussi le %2.</source>
        <translation>Stufe %1 am %2 geschafft.</translation>
    </message>
    <message>
        <source>régulier</source>
        <translation>regelmäßig</translation>
    </message>
    <message>
        <source>pièce de cinq</source>
        <translation>Fünferplättchen</translation>
    </message>
    <message>
        <source>barre au milieu</source>
        <translation>Balken in der Mitte</translation>
    </message>
    <message>
        <source>butée à gauche</source>
        <translation>Anschlag links</translation>
    </message>
    <message>
        <source>sur le boulier avec la pièce de cinq boules</source>
        <translation>am Rechenrahmen mit dem Fünferplättchen</translation>
    </message>
    <message>
        <source>sur le boulier à barre</source>
        <translation>am Rechenrahmen mit Balken</translation>
    </message>
    <message>
        <source>sur le boulier</source>
        <translation>am Rechenrahmen</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>jusqu&apos;à %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>lire les nombres %1 %2</source>
        <translation>Zahlen %1 %2 lesen</translation>
    </message>
    <message>
        <source>lire les nombres %1 répartis des deux côtés de la barre</source>
        <translation>Zahlen %1 lesen, auf beide Seiten des Balkens verteilt</translation>
    </message>
    <message>
        <source>représenter les nombres %1 %2</source>
        <translation>Zahlen %1 %2 legen</translation>
    </message>
    <message>
        <source>Sait %1.</source>
        <translation>Kann %1.</translation>
    </message>
    <message>
        <source>A réussi tous les niveaux de Calimbra.</source>
        <translation>Hat alle Stufen von Calimbra geschafft.</translation>
    </message>
    <message>
        <source>S&apos;exerce maintenant à %1.</source>
        <translation>Übt gerade: %1.</translation>
    </message>
    <message>
        <source>Commence maintenant à %1.</source>
        <translation>Fängt gerade an: %1.</translation>
    </message>
    <message>
        <source>Élève;Date;Niveau;Activité;Boulier;Nombres;Points;Réussie<byte value="xd"/>
</source>
        <translation>Kind;Datum;Stufe;Aufgabe;Rechenrahmen;Zahlen;Punkte;Geschafft<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>Synthesiser</name>
    <message>
        <source>la synthèse vocale eSpeak NG ne démarre pas (données espeak-ng-data absentes ?)</source>
        <translation>die Sprachausgabe eSpeak NG startet nicht (fehlen die Daten espeak-ng-data?)</translation>
    </message>
    <message>
        <source>eSpeak NG n&apos;a pas de voix « %1 »</source>
        <translation>eSpeak NG hat keine Stimme „%1“</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tu n&apos;as rien écrit</source>
        <translation>Du hast nichts eingetippt</translation>
    </message>
    <message>
        <source>Consigne</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Tu es ...</source>
        <translation>Du bist ...</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Activité :</source>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>boulier 1</source>
        <translation>Rahmen 1</translation>
    </message>
    <message>
        <source>boulier 2</source>
        <translation>Rahmen 2</translation>
    </message>
    <message>
        <source>boulier 3</source>
        <translation>Rahmen 3</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Legen</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Lesen 2</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Vérifier</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Tu passes</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Autre joueur</source>
        <translation>Anderes Kind</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32</source>
        <translation>Anzahl der Stufen: 32</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Inscrire nouveau joueur ici.</source>
        <translation>Neues Kind hier eintragen.</translation>
    </message>
    <message>
        <source>Inscrire</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Mode apprentissage</source>
        <translation>Übungsmodus</translation>
    </message>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Antwortrahmen: noch nicht geprüft</translation>
    </message>
    <message>
        <source>Tige du boulier, barre violette au milieu</source>
        <translation>Stange des Rechenrahmens, lila Balken in der Mitte</translation>
    </message>
    <message>
        <source>Tige du boulier, butée violette à gauche</source>
        <translation>Stange des Rechenrahmens, lila Anschlag links</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Zahl zum Legen</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Plättchen mit fünf Kugeln</translation>
    </message>
    <message>
        <source>Pouce levé : vérifier les boules</source>
        <translation>Daumen hoch: Kugeln prüfen</translation>
    </message>
    <message>
        <source>Ta réponse</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Fin de la partie</source>
        <translation>Ende der Runde</translation>
    </message>
    <message>
        <source>Choix du joueur</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Temps et points</source>
        <translation>Zeit und Punkte</translation>
    </message>
    <message>
        <source>Logo de Calimbra</source>
        <translation>Calimbra-Logo</translation>
    </message>
    <message>
        <source>Nom du nouveau joueur</source>
        <translation>Name des neuen Kindes</translation>
    </message>
    <message>
        <source>Fiche du joueur</source>
        <translation>Karteikarte des Kindes</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Kugel %1</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Niveau précédent</source>
        <translation>Vorherige Stufe</translation>
    </message>
    <message>
        <source>Niveau suivant</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>Changer de joueur</source>
        <translation>Kind wechseln</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Fond plein écran</source>
        <translation>Hintergrund im Vollbild</translation>
    </message>
    <message>
        <source>Déplaçable</source>
        <translation>Verschiebbar</translation>
    </message>
    <message>
        <source>Taille (au prochain démarrage)</source>
        <translation>Größe (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Adaptée à l&apos;écran</source>
        <translation>An den Bildschirm angepasst</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>%1, tu es au niveau %2.</source>
        <translation>%1, du bist auf Stufe %2.</translation>
    </message>
    <message>
        <source> Titre. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Titel. Du bist %1 und spielst auf Stufe %2.</translation>
    </message>
    <message>
        <source>Les derniers résultats de %1 n&apos;ont pas pu être enregistrés ni gardés sur cet ordinateur : ils sont perdus.</source>
        <translation>Die letzten Ergebnisse von %1 konnten weder gespeichert noch auf diesem Computer aufbewahrt werden: Diese Ergebnisse sind verloren.</translation>
    </message>
    <message>
        <source> Identifier une quantité en constellation. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Mengen auf einen Blick erkennen. Du bist %1 und spielst auf Stufe %2.</translation>
    </message>
    <message>
        <source>Le chemin du dossier des élèves est trop long : aucun nouvel élève ne peut y être inscrit, même avec un prénom très court.
<byte value="xd"/>« %1 »
<byte value="xd"/>Les élèves déjà inscrits peuvent jouer. Pour inscrire un nouvel élève, indiquez à Calimbra un dossier au chemin plus court.</source>
        <translation>Der Pfad des Schülerordners ist zu lang: Es kann kein neues Kind eingetragen werden, auch nicht mit einem sehr kurzen Vornamen.
<byte value="xd"/>„%1“
<byte value="xd"/>Bereits eingetragene Kinder können spielen. Um ein neues Kind einzutragen, geben Sie Calimbra einen Ordner mit kürzerem Pfad an.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir le caractère « / ».
<byte value="xd"/>Écris ton nom sans ce caractère.</source>
        <translation>Ein Name darf das Zeichen „/“ nicht enthalten.
<byte value="xd"/>Schreib deinen Namen ohne dieses Zeichen.</translation>
    </message>
    <message>
        <source>Ce nom est trop long.
<byte value="xd"/>Écris un nom plus court, par exemple ton prénom.</source>
        <translation>Dieser Name ist zu lang.
<byte value="xd"/>Schreib einen kürzeren Namen, zum Beispiel deinen Vornamen.</translation>
    </message>
    <message>
        <source>C&apos;est fini pour cette fois.</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32 
<byte value="xd"/>Passage au niveau suivant : 10 points minimum.</source>
        <translation>Anzahl der Stufen: 32 
<byte value="xd"/>Zur nächsten Stufe: mindestens 10 Punkte.</translation>
    </message>
    <message>
        <source>Calimbra, le boulier pour apprendre à lire et à construire les nombres jusqu&apos;à 10, par l&apos;équipe Calimbra (2026).
<byte value="xd"/>Contact : calimbra@example.org
<byte value="xd"/>Version %1
<byte value="xd"/>Au clavier, pour représenter un nombre : flèche gauche, flèche haut ou + ajoute une boule ; flèche droite, flèche bas ou − en retire une ; Entrée vérifie, comme le pouce.
<byte value="xd"/>Pour compter les boules, avec un lecteur d&apos;écran : Tab depuis la réponse va sur la première boule, les flèches passent d&apos;une boule à l&apos;autre, Échap revient à la réponse.
<byte value="xd"/>Menus : Alt+F pour Fichier, Alt+I pour Information, F10.</source>
        <translation>Calimbra, der Rechenrahmen zum Lesen und Legen der Zahlen bis 10, vom Calimbra-Team (2026).
<byte value="xd"/>Kontakt: calimbra@example.org
<byte value="xd"/>Version %1
<byte value="xd"/>Mit der Tastatur eine Zahl legen: Pfeil nach links, Pfeil nach oben oder + schiebt eine Kugel dazu; Pfeil nach rechts, Pfeil nach unten oder − nimmt eine weg; die Eingabetaste prüft, wie der Daumen.
<byte value="xd"/>Kugeln zählen mit einem Bildschirmleser: Tab von der Antwort aus führt zur ersten Kugel, die Pfeiltasten gehen von Kugel zu Kugel, Esc führt zur Antwort zurück.
<byte value="xd"/>Menüs: Alt+D für Datei, Alt+I für Information, F10.</translation>
    </message>
</context>
<context>
    <name>calimbra::Game</name>
    <message>
        <source>Bravo !
<byte value="xd"/>Tu passes au niveau %1.</source>
        <translation>Super!
<byte value="xd"/>Du kommst auf Stufe %1.</translation>
    </message>
    <message>
        <source>Pas assez de points.
<byte value="xd"/>Tu restes au niveau %1.</source>
        <translation>Nicht genug Punkte.
<byte value="xd"/>Du bleibst auf Stufe %1.</translation>
    </message>
</context>
<context>
    <name>calimbra::LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Calimbra sera en français au prochain démarrage.</source>
        <translation>Calimbra ist ab dem nächsten Start auf Deutsch.</translation>
    </message>
</context>
<context>
    <name>calimbra::ScreenReader</name>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Antwortrahmen: noch nicht geprüft</translation>
    </message>
    <message>
        <source>Cadre de la réponse : juste</source>
        <translation>Antwortrahmen: richtig</translation>
    </message>
    <message>
        <source>Cadre de la réponse : fausse</source>
        <translation>Antwortrahmen: falsch</translation>
    </message>
    <message>
        <source>aucun point</source>
        <translation>keine Punkte</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Aucune boule.</source>
        <translation>Keine Kugel.</translation>
    </message>
    <message>
        <source>1 boule.</source>
        <translation>1 Kugel.</translation>
    </message>
    <message>
        <source>%1 boules.</source>
        <translation>%1 Kugeln.</translation>
    </message>
    <message>
        <source>alerte Calimbra. C&apos;est fini pour cette fois. OK bouton.</source>
        <translation>Warnung Calimbra. Die Zeit ist um! OK Knopf.</translation>
    </message>
    <message>
        <source>C&apos;est juste ! %1.</source>
        <translation>Richtig! %1.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas juste.</source>
        <translation>Das stimmt nicht.</translation>
    </message>
    <message>
        <source>C&apos;est juste !</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Bravo ! %1. Tu passes au niveau %2.</source>
        <translation>Super! %1. Du kommst auf Stufe %2.</translation>
    </message>
    <message>
        <source>Pas assez de points : %1. Tu restes au niveau %2.</source>
        <translation>Nicht genug Punkte: %1. Du bleibst auf Stufe %2.</translation>
    </message>
    <message>
        <source>Temps restant, </source>
        <translation>Restzeit, </translation>
    </message>
    <message>
        <source>, active</source>
        <translation>, aktiv</translation>
    </message>
    <message>
        <source>, inactive</source>
        <translation>, nicht aktiv</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Kugel %1</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Plättchen mit fünf Kugeln</translation>
    </message>
    <message>
        <source>Cadre de la réponse : </source>
        <translation>Antwortrahmen: </translation>
    </message>
    <message>
        <source>pas encore jugée</source>
        <translation>noch nicht geprüft</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1</source>
        <translation>Zahl zum Legen: %1</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Zahl zum Legen</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1.</source>
        <translation>Zahl zum Legen: %1.</translation>
    </message>
    <message>
        <source> Tape ta réponse. Pour compter les boules, appuie sur Tab, puis sur les flèches.</source>
        <translation> Tippe deine Antwort ein. Zum Zählen der Kugeln drücke Tab und dann die Pfeiltasten.</translation>
    </message>
    <message>
        <source>Combien de boules actives ?</source>
        <translation>Wie viele Kugeln sind aktiv?</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Niveau %1 : %2. Pour commencer, appuie sur Entrée.</source>
        <translation>Stufe %1: %2. Zum Starten drücke die Eingabetaste.</translation>
    </message>
    <message>
        <source>Mode apprentissage. Choisis un boulier et une activité.</source>
        <translation>Übungsmodus. Wähle einen Rahmen und eine Aufgabe.</translation>
    </message>
    <message>
        <source>Nouveau joueur inscrit : %1.</source>
        <translation>Neues Kind eingetragen: %1.</translation>
    </message>
    <message>
        <source>Temps restant : %1 secondes.</source>
        <translation>Noch %1 Sekunden.</translation>
    </message>
</context>
<context>
    <name>calimbra::display::Backdrop</name>
    <message>
        <source>Fond de Calimbra</source>
        <translation>Calimbra-Hintergrund</translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpEntry</name>
    <message>
        <source>Suivi des élèves…</source>
        <translation>Lernstand der Klasse…</translation>
    </message>
    <message>
        <source>Le suivi des élèves ne peut pas s&apos;ouvrir : son module est absent ou abîmé.
<byte value="xd"/></source>
        <translation>Der Lernstand kann nicht geöffnet werden: Sein Modul fehlt oder ist beschädigt.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpWindow</name>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 Zeile(n) der Datei sind keine Ergebnisse und werden nicht gezählt.</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Parties jouées</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Letzte Runde</translation>
    </message>
    <message>
        <source>Derniers points</source>
        <translation>Letzte Punktzahl</translation>
    </message>
    <message>
        <source>Meilleurs points</source>
        <translation>Beste Punktzahl</translation>
    </message>
    <message>
        <source>Parties réussies</source>
        <translation>Geschaffte Runden</translation>
    </message>
    <message>
        <source>%1 : niveau %2, nombres %3 à %4, %5 point(s)</source>
        <translation>%1: Stufe %2, Zahlen %3 bis %4, %5 Punkt(e)</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>Am %1</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Vom %1 bis %2</translation>
    </message>
    <message>
        <source>%1 : %2 partie(s), %3 réussie(s) ; moyenne %4 points, meilleure partie %5 points ; niveau %6 à la fin</source>
        <translation>%1: %2 Runde(n), %3 geschafft; Durchschnitt %4 Punkte, beste Runde %5 Punkte; Stufe %6 am Ende</translation>
    </message>
    <message>
        <source>%1 — %2 parties</source>
        <translation>%1 — %2 Runden</translation>
    </message>
    <message>
        <source>%1 — %2 partie</source>
        <translation>%1 — %2 Runde</translation>
    </message>
    <message>
        <source>niveau joué</source>
        <translation>gespielte Stufe</translation>
    </message>
    <message>
        <source>Date du début de la période</source>
        <translation>Beginn des Zeitraums</translation>
    </message>
    <message>
        <source>Date de la partie</source>
        <translation>Datum der Runde</translation>
    </message>
    <message>
        <source>Suivi des élèves</source>
        <translation>Lernstand der Klasse</translation>
    </message>
    <message>
        <source>Tableau de la classe</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Graphique des progrès de l&apos;élève</source>
        <translation>Diagramm der Fortschritte des Kindes</translation>
    </message>
    <message>
        <source>Aucun élève n&apos;est inscrit pour l&apos;instant dans le dossier « %1 ».</source>
        <translation>Im Ordner „%1“ ist noch kein Kind eingetragen.</translation>
    </message>
    <message>
        <source>Choisissez un élève dans le tableau pour voir ses progrès.</source>
        <translation>Wählen Sie ein Kind in der Tabelle, um seine Fortschritte zu sehen.</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Le fichier de %1 ne peut pas être lu.
%2</source>
        <translation>Die Datei von %1 kann nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <source>Le niveau de %1 ne peut pas être lu dans son fichier (%2).</source>
        <translation>Die Stufe von %1 kann in der Datei nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas encore joué de partie.</source>
        <translation>%1 hat noch keine Runde gespielt.</translation>
    </message>
    <message>
        <source> Ses parties sont montrées ci-dessous.</source>
        <translation> Die Runden werden unten gezeigt.</translation>
    </message>
    <message>
        <source>Tableau de la classe (*.csv)</source>
        <translation>Klassenübersicht (*.csv)</translation>
    </message>
    <message>
        <source>Graphique de l&apos;élève (*.pdf)</source>
        <translation>Diagramm des Kindes (*.pdf)</translation>
    </message>
    <message>
        <source>le tableau de la classe</source>
        <translation>die Klassenübersicht</translation>
    </message>
    <message>
        <source>Choisissez d&apos;abord un élève qui a joué.</source>
        <translation>Wählen Sie zuerst ein Kind, das gespielt hat.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Réussies</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Niveau à la fin</source>
        <translation>Stufe am Ende</translation>
    </message>
    <message>
        <source>Suivi de %1</source>
        <translation>Lernstand von %1</translation>
    </message>
    <message>
        <source>Exporté le %1 · %2 · %3 partie(s), %4 réussie(s)</source>
        <translation>Exportiert am %1 · %2 · %3 Runde(n), %4 geschafft</translation>
    </message>
    <message>
        <source>niveau actuel %1</source>
        <translation>aktuelle Stufe %1</translation>
    </message>
    <message>
        <source>niveau actuel inconnu</source>
        <translation>aktuelle Stufe unbekannt</translation>
    </message>
    <message>
        <source>Le niveau ne peut pas être lu dans le fichier (%1).</source>
        <translation>Die Stufe kann in der Datei nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Calimbra · suivi de %1 · exporté le %2</source>
        <translation>Calimbra · Lernstand von %1 · exportiert am %2</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Suivi de %1 (suite)</source>
        <translation>Lernstand von %1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>le graphique de %1</source>
        <translation>das Diagramm von %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer %1 dans %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 est enregistré dans « %2 ».</source>
        <translation>%1 ist in „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Le suivi des élèves est protégé par le code de l&apos;enseignant.</source>
        <translation>Der Lernstand der Klasse ist durch den Zugangscode der Lehrkraft geschützt.</translation>
    </message>
    <message>
        <source>Code de l&apos;enseignant</source>
        <translation>Zugangscode der Lehrkraft</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Code incorrect.</source>
        <translation>Falscher Code.</translation>
    </message>
    <message>
        <source>Toutes les parties</source>
        <translation>Alle Runden</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Cette année scolaire</source>
        <translation>Dieses Schuljahr</translation>
    </message>
    <message>
        <source>Du … au …</source>
        <translation>Vom … bis …</translation>
    </message>
    <message>
        <source>Premier jour de la période</source>
        <translation>Erster Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Dernier jour de la période</source>
        <translation>Letzter Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Classe ou archive montrée</source>
        <translation>Angezeigte Klasse oder angezeigtes Archiv</translation>
    </message>
    <message>
        <source>Classe actuelle</source>
        <translation>Aktuelle Klasse</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <translation>Archiv %1</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Relire les fiches : les parties enregistrées sur les autres ordinateurs apparaissent.</source>
        <translation>Karteikarten neu lesen: Runden, die an anderen Computern gespeichert wurden, erscheinen.</translation>
    </message>
    <message>
        <source>Règles…</source>
        <translation>Regeln…</translation>
    </message>
    <message>
        <source>Période :</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>au</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Classe :</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Résultats par activité</source>
        <translation>Ergebnisse nach Aufgabe</translation>
    </message>
    <message>
        <source>Activité, boulier</source>
        <translation>Aufgabe, Rahmen</translation>
    </message>
    <message>
        <source>Points en moyenne par partie</source>
        <translation>Punkte im Schnitt pro Runde</translation>
    </message>
    <message>
        <source>Commentaire de l&apos;enseignant pour les parents</source>
        <translation>Kommentar der Lehrkraft für die Eltern</translation>
    </message>
    <message>
        <source>Commentaire pour les parents, imprimé sur leur page</source>
        <translation>Kommentar für die Eltern, steht auf ihrer Seite</translation>
    </message>
    <message>
        <source>Changer le niveau…</source>
        <translation>Stufe ändern…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Archiver…</source>
        <translation>Archivieren…</translation>
    </message>
    <message>
        <source>Page pour les parents…</source>
        <translation>Elternseite…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Par activité&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nach Aufgabe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Commentaire pour les parents&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kommentar für die Eltern&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pages des parents…</source>
        <translation>Elternseiten…</translation>
    </message>
    <message>
        <source>Toute la classe en un seul PDF, une page par élève</source>
        <translation>Die ganze Klasse in einem PDF, eine Seite pro Kind</translation>
    </message>
    <message>
        <source>Archiver la classe…</source>
        <translation>Klasse archivieren…</translation>
    </message>
    <message>
        <source>Code enseignant…</source>
        <translation>Zugangscode…</translation>
    </message>
    <message>
        <source>État au %1, d&apos;après les règles (bouton « Règles… ») :
</source>
        <translation>Stand am %1, nach den Regeln (Schaltfläche „Regeln…“):
</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » est vide.</source>
        <translation>Das Archiv „%1“ ist leer.</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être créé</source>
        <translation>„%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Le commentaire de %1 n&apos;a pas pu être gardé : %2.</source>
        <translation>Der Kommentar zu %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas joué de partie sur cette période (%2).</source>
        <translation>%1 hat in diesem Zeitraum keine Runde gespielt (%2).</translation>
    </message>
    <message>
        <source>Changer le niveau</source>
        <translation>Stufe ändern</translation>
    </message>
    <message>
        <source>Nouveau niveau de %1 (1 à %2) :</source>
        <translation>Neue Stufe für %1 (1 bis %2):</translation>
    </message>
    <message>
        <source>Mettre %1 au niveau %2 ?

Ses parties déjà jouées restent dans sa fiche.</source>
        <translation>%1 auf Stufe %2 setzen?

Die schon gespielten Runden bleiben auf der Karteikarte.</translation>
    </message>
    <message>
        <source>%1 est choisi dans la liste des joueurs de cet ordinateur : choisissez d&apos;abord un autre joueur (ou fermez Calimbra), puis recommencez.</source>
        <translation>%1 ist in der Spielerliste dieses Computers gewählt: Wählen Sie zuerst ein anderes Kind (oder schließen Sie Calimbra) und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Nouveau nom de %1 :</source>
        <translation>Neuer Name für %1:</translation>
    </message>
    <message>
        <source>Renommer %1 en %2 ?

L&apos;enfant choisira ensuite le nouveau nom dans la liste des joueurs ; ses parties et son niveau le suivent.</source>
        <translation>%1 in %2 umbenennen?

Das Kind wählt danach den neuen Namen in der Spielerliste; seine Runden und seine Stufe gehen mit.</translation>
    </message>
    <message>
        <source>Archiver la fiche de %1 dans « %2 » ?

%1 ne sera plus dans la liste des joueurs. Sa fiche reste lisible ici, en choisissant « Archive %2 ».</source>
        <translation>Die Karteikarte von %1 in „%2“ archivieren?

%1 steht dann nicht mehr in der Spielerliste. Die Karteikarte bleibt hier lesbar, wenn Sie „Archiv %2“ wählen.</translation>
    </message>
    <message>
        <source>Archiver la classe</source>
        <translation>Klasse archivieren</translation>
    </message>
    <message>
        <source>Nom de l&apos;archive (l&apos;année scolaire, par exemple) :</source>
        <translation>Name des Archivs (zum Beispiel das Schuljahr):</translation>
    </message>
    <message>
        <source>Archiver les %1 fiches de la classe dans « %2 » ?

La liste des joueurs sera vide ; les fiches restent lisibles ici, en choisissant « Archive %2 ».</source>
        <translation>Die %1 Karteikarten der Klasse in „%2“ archivieren?

Die Spielerliste ist dann leer; die Karteikarten bleiben hier lesbar, wenn Sie „Archiv %2“ wählen.</translation>
    </message>
    <message>
        <source>%1 fiche(s) rangée(s) dans l&apos;archive « %2 ».</source>
        <translation>%1 Karteikarte(n) im Archiv „%2“ abgelegt.</translation>
    </message>
    <message>
        <source> Pas archivées : </source>
        <translation> Nicht archiviert: </translation>
    </message>
    <message>
        <source>Règles de l&apos;état des élèves</source>
        <translation>Regeln für den Stand der Kinder</translation>
    </message>
    <message>
        <source>« à aider » après ce nombre de parties au même niveau sans le réussir :</source>
        <translation>„braucht Hilfe“ nach so vielen Runden auf derselben Stufe, ohne sie zu schaffen:</translation>
    </message>
    <message>
        <source>ou après ce nombre de jours au même niveau sans le réussir :</source>
        <translation>oder nach so vielen Tagen auf derselben Stufe, ohne sie zu schaffen:</translation>
    </message>
    <message>
        <source>« à aider » si la moyenne de ce nombre de dernières parties…</source>
        <translation>„braucht Hilfe“, wenn der Durchschnitt so vieler letzter Runden…</translation>
    </message>
    <message>
        <source>… baisse d&apos;au moins ce nombre de points :</source>
        <translation>… um mindestens so viele Punkte sinkt:</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … » après ce nombre de jours :</source>
        <translation>„hat seit … nicht gespielt“ nach so vielen Tagen:</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans ce nombre de jours :</source>
        <translation>„macht Fortschritte“: eine Stufe geschafft innerhalb so vieler Tage:</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Les règles en usage :
</source>
        <translation>Die geltenden Regeln:
</translation>
    </message>
    <message>
        <source>Code enseignant</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Nouveau code (laisser vide pour ne plus protéger le suivi) :</source>
        <translation>Neuer Code (leer lassen, um den Lernstand nicht mehr zu schützen):</translation>
    </message>
    <message>
        <source>Code qui protégera le suivi des élèves (laisser vide pour ne pas en mettre) :</source>
        <translation>Code, der den Lernstand der Klasse schützen soll (leer lassen für keinen Code):</translation>
    </message>
    <message>
        <source>Ne plus protéger le suivi des élèves par un code ?</source>
        <translation>Den Lernstand der Klasse nicht mehr mit einem Code schützen?</translation>
    </message>
    <message>
        <source>Le suivi des élèves n&apos;est plus protégé par un code.</source>
        <translation>Der Lernstand der Klasse ist nicht mehr durch einen Code geschützt.</translation>
    </message>
    <message>
        <source>Tapez le code une seconde fois :</source>
        <translation>Geben Sie den Code ein zweites Mal ein:</translation>
    </message>
    <message>
        <source>Les deux codes tapés diffèrent : le code n&apos;a pas changé.</source>
        <translation>Die beiden eingegebenen Codes sind verschieden: Der Code wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Le suivi des élèves est maintenant protégé par ce code, sur cet ordinateur et pour cet utilisateur.</source>
        <translation>Der Lernstand der Klasse ist jetzt durch diesen Code geschützt, an diesem Computer und für dieses Benutzerkonto.</translation>
    </message>
    <message>
        <source>Toutes les parties de la classe, une ligne par partie (*.csv)</source>
        <translation>Alle Runden der Klasse, eine Zeile pro Runde (*.csv)</translation>
    </message>
    <message>
        <source>Pages pour les parents (*.pdf)</source>
        <translation>Elternseiten (*.pdf)</translation>
    </message>
    <message>
        <source>Aucune fiche lisible à imprimer.</source>
        <translation>Keine lesbare Karteikarte zum Drucken.</translation>
    </message>
    <message>
        <source> (archive %1)</source>
        <translation> (Archiv %1)</translation>
    </message>
    <message>
        <source>Les progrès de %1</source>
        <translation>Die Fortschritte von %1</translation>
    </message>
    <message>
        <source>Les progrès de la classe %1</source>
        <translation>Die Fortschritte der Klasse %1</translation>
    </message>
    <message>
        <source>Classe : %1   ·   Période : %2   ·   Imprimé le %3</source>
        <translation>Klasse: %1   ·   Zeitraum: %2   ·   Gedruckt am %3</translation>
    </message>
    <message>
        <source>Ce que %1 sait faire</source>
        <translation>Was %1 schon kann</translation>
    </message>
    <message>
        <source>Pas encore de partie.</source>
        <translation>Noch keine Runde.</translation>
    </message>
    <message>
        <source>Aucune partie sur cette période.</source>
        <translation>Keine Runde in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Sur cette période : %1 partie(s) jouée(s), dont %2 réussie(s) (10 points ou plus).</source>
        <translation>In diesem Zeitraum: %1 Runde(n) gespielt, davon %2 geschafft (10 Punkte oder mehr).</translation>
    </message>
    <message>
        <source>Par activité</source>
        <translation>Nach Aufgabe</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Boulier</source>
        <translation>Rechenrahmen</translation>
    </message>
    <message>
        <source>Points en moyenne</source>
        <translation>Punkte im Schnitt</translation>
    </message>
    <message>
        <source>Le mot de l&apos;enseignant</source>
        <translation>Ein Wort der Lehrkraft</translation>
    </message>
    <message>
        <source>Calimbra · %1</source>
        <translation>Calimbra · %1</translation>
    </message>
    <message>
        <source>la page de %1</source>
        <translation>die Seite von %1</translation>
    </message>
    <message>
        <source>les pages des parents (%1 élèves)</source>
        <translation>die Elternseiten (%1 Kinder)</translation>
    </message>
    <message>
        <source>le tableau de toutes les parties de la classe</source>
        <translation>die Übersicht aller Runden der Klasse</translation>
    </message>
</context>
<context>
    <name>calimbra::voice::ModuleSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : le module %1 ne se charge pas (%2).
</source>
        <translation>calimbra: Die Stimme schweigt: Das Modul %1 lässt sich nicht laden (%2).
</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>« %1 » : %2</source>
        <extracomment>A file that could not be written: its path, then the reason.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
</context>
</TS>
