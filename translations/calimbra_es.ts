<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Activity</name>
    <message>
        <source>Indique le nombre de boules actives de ce boulier.
<byte value="xd"/>Elles sont du côté de la butée violette.</source>
        <translation>Escribe cuántas bolas activas tiene este ábaco.
<byte value="xd"/>Están del lado del tope violeta.</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Formar</translation>
    </message>
    <message>
        <source>Place les boules pour représenter le nombre proposé.</source>
        <translation>Mueve las bolas para formar el número.</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Leer 2</translation>
    </message>
</context>
<context>
    <name>AudioSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : %1.
</source>
        <translation>calimbra: sin voz: %1.
</translation>
    </message>
    <message>
        <source>aucune sortie audio</source>
        <translation>no hay salida de audio</translation>
    </message>
    <message>
        <source>la sortie audio refuse le son de la synthèse</source>
        <translation>la salida de audio no acepta el sonido de la síntesis de voz</translation>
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
        <translation>Uso: calimbra [opciones]
Calimbra: leer y formar los números hasta el 10 en un ábaco.

Opciones:
  --dossier CARPETA  Guarda las fichas de los alumnos en CARPETA (creada
                     si no existe) en lugar de la carpeta indicada en
                     ~/.config/Apps_Varnel/calimbra.conf, luego en
                     /etc/xdg/Apps_Varnel/calimbra.conf (clave «dossier»),
                     o si no en ~/Apps_Varnel/Eleves/Calimbra1/.
  -h, --help         Muestra esta ayuda y sale.
  -v, --version      Muestra la versión y sale.
</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Tapez « calimbra --help » pour voir les options.
</source>
        <translation>Escriba «calimbra --help» para ver las opciones.
</translation>
    </message>
    <message>
        <source>calimbra : option inconnue « %1%2 ».
</source>
        <translation>calimbra: opción desconocida «%1%2».
</translation>
    </message>
    <message>
        <source>calimbra : il manque la valeur de l&apos;option « %1 ».
</source>
        <translation>calimbra: falta el valor de la opción «%1».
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
        <translation>calimbra: argumento inesperado «%1».
</translation>
    </message>
    <message>
        <source>calimbra : l&apos;option « --dossier » attend le nom d&apos;un dossier.
</source>
        <translation>calimbra: la opción «--dossier» espera el nombre de una carpeta.
</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>accès refusé</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>el disco o la carpeta de red es de solo lectura</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>un fichier porte déjà ce nom</source>
        <translation>ya hay un archivo con ese nombre</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;existe pas</source>
        <translation>una parte de la ruta no existe</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>no queda espacio</translation>
    </message>
    <message>
        <source>le partage ne répond plus</source>
        <translation>la carpeta de red ya no responde</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » ne peut pas être lu (%2) : le dossier des élèves qu&apos;il indique n&apos;est pas utilisé.</source>
        <translation>No se puede leer el archivo de ajustes «%1» (%2): no se usa la carpeta de los alumnos que indica.</translation>
    </message>
    <message>
        <source>Dans le fichier de réglages « %1 », la valeur de « %2 » n&apos;est pas utilisée : %3.</source>
        <translation>En el archivo de ajustes «%1», no se usa el valor de «%2»: %3.</translation>
    </message>
    <message>
        <source>« %1 » désigne le dossier personnel d&apos;un autre utilisateur ; écrivez le chemin complet du dossier</source>
        <translation>«%1» indica la carpeta personal de otro usuario; escriba la ruta completa de la carpeta</translation>
    </message>
    <message>
        <source>un guillemet n&apos;y est pas fermé</source>
        <translation>hay unas comillas sin cerrar</translation>
    </message>
    <message>
        <source>elle contient un caractère nul</source>
        <translation>contiene un carácter nulo</translation>
    </message>
    <message>
        <source>le partage qui le contient</source>
        <translation>la carpeta de red que la contiene</translation>
    </message>
    <message>
        <source>le partage « %1 » qui le contient</source>
        <translation>la carpeta de red «%1» que la contiene</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être atteint : %2 n&apos;est pas là (réseau débranché, serveur arrêté, partage pas encore monté ?).</source>
        <translation>No se puede acceder a la carpeta de los alumnos «%1»: %2 no está disponible (¿red desconectada, servidor apagado, carpeta de red aún sin montar?).</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra démarre quand même, mais personne ne pourra s&apos;inscrire ni enregistrer ses résultats.</source>
        <translation>
<byte value="xd"/>Calimbra se inicia de todos modos, pero no se podrán añadir alumnos ni guardar resultados.</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Calimbra ne crée rien à sa place sur cet ordinateur. Personne ne pourra s&apos;inscrire ni enregistrer ses résultats : relancez Calimbra une fois le partage revenu.</source>
        <translation>
<byte value="xd"/>Calimbra no crea otra carpeta en su lugar en este ordenador. No se podrán añadir alumnos ni guardar resultados: vuelva a abrir Calimbra cuando la carpeta de red esté disponible.</translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être créé : %2.</source>
        <translation>No se puede crear la carpeta de los alumnos «%1»: %2.</translation>
    </message>
    <message>
        <source>On ne peut pas écrire dans le dossier des élèves « %1 » : %2.</source>
        <translation>No se puede escribir en la carpeta de los alumnos «%1»: %2.</translation>
    </message>
    <message>
        <source>Attention : le dossier des élèves « %1 » est sur un partage de type « %2 ». Avec ce type de partage, Calimbra ne peut pas garantir que deux ordinateurs qui enregistrent en même temps la partie du même élève n&apos;effacent pas l&apos;un le résultat de l&apos;autre.
<byte value="xd"/>Si plusieurs ordinateurs utilisent ce dossier, préférez un partage NFS, SMB ou sshfs.</source>
        <translation>Atención: la carpeta de los alumnos «%1» está en una carpeta de red de tipo «%2». Con este tipo de carpeta, Calimbra no puede garantizar que, si dos ordenadores guardan a la vez la partida del mismo alumno, uno no borre el resultado del otro.
<byte value="xd"/>Si varios ordenadores usan esta carpeta, es preferible una carpeta de red NFS, SMB o sshfs.</translation>
    </message>
</context>
<context>
    <name>Desk</name>
    <message>
        <source>Une partie de %1 est en train d&apos;être enregistrée : rien n&apos;a été changé. Réessayez dans un instant.</source>
        <translation>Se está guardando una partida de %1: no se ha cambiado nada. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;est plus dans le dossier (renommée ou archivée sur un autre ordinateur ?) : rien n&apos;a été changé.</source>
        <translation>La ficha de %1 ya no está en la carpeta (¿se ha renombrado o archivado en otro ordenador?): no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 : %2. Rien n&apos;a été changé.</source>
        <translation>%1: %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Le niveau doit être un nombre entier de 1 ou plus.</source>
        <translation>El nivel debe ser un número entero, de 1 en adelante.</translation>
    </message>
    <message>
        <source>Le niveau de %1 n&apos;a pas pu être changé</source>
        <translation>No se ha podido cambiar el nivel de %1</translation>
    </message>
    <message>
        <source>%1 joue maintenant au niveau %2.</source>
        <translation>%1 juega ahora en el nivel %2.</translation>
    </message>
    <message>
        <source>Le nouveau nom est vide.</source>
        <translation>El nombre nuevo está vacío.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir « / » ni être « . » ou « .. ».</source>
        <translation>Un nombre no puede contener «/» ni ser «.» o «..».</translation>
    </message>
    <message>
        <source>Un nom ne peut pas commencer par un point : la fiche serait cachée.</source>
        <translation>Un nombre no puede empezar por un punto: la ficha quedaría oculta.</translation>
    </message>
    <message>
        <source>Ce nom est trop long pour le dossier des élèves.</source>
        <translation>Este nombre es demasiado largo para la carpeta de los alumnos.</translation>
    </message>
    <message>
        <source>C&apos;est déjà son nom.</source>
        <translation>Ya se llama así.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être renommée</source>
        <translation>No se ha podido renombrar la ficha de %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Le nom « %1 » est déjà pris dans le dossier des élèves : rien n&apos;a été changé.</source>
        <translation>El nombre «%1» ya está ocupado en la carpeta de los alumnos: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 s&apos;appelle maintenant %2.</source>
        <translation>%1 se llama ahora %2.</translation>
    </message>
    <message>
        <source>La fiche de %1 n&apos;a pas pu être archivée</source>
        <translation>No se ha podido archivar la ficha de %1</translation>
    </message>
    <message>
        <source>Le nom de l&apos;archive ne peut pas être vide, commencer par un point ni contenir « / ».</source>
        <translation>El nombre del histórico no puede estar vacío, empezar por un punto ni contener «/».</translation>
    </message>
    <message>
        <source>le dossier « %1 » ne peut pas être créé</source>
        <translation>no se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » a déjà une fiche nommée %2 : rien n&apos;a été changé.</source>
        <translation>El histórico «%1» ya tiene una ficha llamada %2: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>La fiche de %1 est rangée dans l&apos;archive « %2 ».</source>
        <translation>La ficha de %1 está guardada en el histórico «%2».</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Calimbra : erreur</source>
        <translation>Calimbra: error</translation>
    </message>
    <message>
        <source>Tu peux continuer ou quitter le programme.</source>
        <translation>Puedes seguir o salir del programa.</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2.</source>
        <translation>No se puede sacar un número: el mayor número pedido (%1) supera %2.</translation>
    </message>
    <message>
        <source>Tirage impossible : il faut au moins deux nombres possibles de %1 à %2.</source>
        <translation>No se puede sacar un número: hacen falta al menos dos números posibles de %1 a %2.</translation>
    </message>
    <message>
        <source>Tirage impossible : le plus grand nombre demandé (%1) dépasse %2, le nombre de boules du boulier.</source>
        <translation>No se puede sacar un número: el mayor número pedido (%1) supera %2, el número de bolas del ábaco.</translation>
    </message>
</context>
<context>
    <name>FolderReport</name>
    <message>
        <source>
<byte value="xd"/>Calimbra utilise le dossier des élèves « %1 ».</source>
        <translation>
<byte value="xd"/>Calimbra usa la carpeta de los alumnos «%1».</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Pas de ligne de niveau</source>
        <translation>Falta la línea del nivel</translation>
    </message>
    <message>
        <source>Ligne de niveau invalide : « %1 »</source>
        <translation>Línea de nivel no válida: «%1»</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <source>il n&apos;existe pas</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>le disque ou le partage est en lecture seule</source>
        <translation>el disco o la carpeta de red es de solo lectura</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place</source>
        <translation>no queda espacio</translation>
    </message>
    <message>
        <source>le partage ou le disque ne répond pas</source>
        <translation>la carpeta de red o el disco no responde</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Fichier illisible : </source>
        <translation>Archivo ilegible: </translation>
    </message>
    <message>
        <source>Le dossier des élèves « %1 » ne peut pas être lu : %2.</source>
        <translation>No se puede leer la carpeta de los alumnos «%1»: %2.</translation>
    </message>
    <message>
        <source>une barre par jour</source>
        <translation>una barra por día</translation>
    </message>
    <message>
        <source>une barre par semaine</source>
        <translation>una barra por semana</translation>
    </message>
    <message>
        <source>une barre par mois</source>
        <translation>una barra por mes</translation>
    </message>
    <message>
        <source>une barre par groupe de %1 parties</source>
        <translation>una barra por grupo de %1 partidas</translation>
    </message>
    <message>
        <source>du jour</source>
        <translation>del día</translation>
    </message>
    <message>
        <source>de la semaine</source>
        <translation>de la semana</translation>
    </message>
    <message>
        <source>du mois</source>
        <translation>del mes</translation>
    </message>
    <message>
        <source>du groupe</source>
        <translation>del grupo</translation>
    </message>
    <message>
        <source>partie de 10 points ou plus</source>
        <translation>partida de 10 puntos o más</translation>
    </message>
    <message>
        <source>parties réussies %1 (10 points ou plus)</source>
        <translation>partidas superadas %1 (10 puntos o más)</translation>
    </message>
    <message>
        <source>partie de moins de 10 points</source>
        <translation>partida de menos de 10 puntos</translation>
    </message>
    <message>
        <source>autres parties %1</source>
        <translation>otras partidas %1</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 línea(s) del archivo no son resultados y no se cuentan.</translation>
    </message>
    <message>
        <source>Nom;Niveau;Parties jouées;Dernière partie;Points de la dernière partie;Meilleurs points;Parties réussies;Remarque<byte value="xd"/>
</source>
        <translation>Nombre;Nivel;Partidas jugadas;Última partida;Puntos de la última partida;Mejor puntuación;Partidas superadas;Observación<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>PlayerSave</name>
    <message>
        <source>sa fiche est occupée par un autre ordinateur depuis plus de %1 secondes</source>
        <translation>otro ordenador está usando su ficha desde hace más de %1 segundos</translation>
    </message>
    <message>
        <source>le dossier des élèves « %1 » ne peut pas être atteint (le partage réseau est-il débranché ?)</source>
        <translation>no se puede acceder a la carpeta de los alumnos «%1» (¿está desconectada la carpeta de red?)</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place sur le disque ou le partage du dossier des élèves</source>
        <translation>no queda espacio en el disco o en la carpeta de red de los alumnos</translation>
    </message>
    <message>
        <source>le disque ou le partage du dossier des élèves est en lecture seule</source>
        <translation>el disco o la carpeta de red de los alumnos es de solo lectura</translation>
    </message>
    <message>
        <source>Calimbra n&apos;a pas le droit d&apos;écrire « %1 »</source>
        <translation>Calimbra no tiene permiso para escribir «%1»</translation>
    </message>
    <message>
        <source>« %1 » est un lien vers un autre fichier, que Calimbra ne suit pas</source>
        <translation>«%1» es un enlace a otro archivo, que Calimbra no sigue</translation>
    </message>
    <message>
        <source>Ce résultat est gardé sur cet ordinateur : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1, ou au prochain démarrage de Calimbra.</source>
        <translation>Este resultado se conserva en este ordenador: se escribirá en la ficha la próxima vez que se guarde una partida de %1, o al próximo inicio de Calimbra.</translation>
    </message>
    <message>
        <source>Ce résultat est gardé tant que Calimbra reste ouvert : il sera écrit dans la fiche au prochain enregistrement d&apos;une partie de %1. Il n&apos;a pas pu être gardé sur cet ordinateur : il sera perdu si Calimbra est fermé avant.</source>
        <translation>Este resultado se conserva mientras Calimbra siga abierto: se escribirá en la ficha la próxima vez que se guarde una partida de %1. No se ha podido conservar en este ordenador: se perderá si Calimbra se cierra antes.</translation>
    </message>
    <message>
        <source>Message pour l&apos;adulte : le résultat de la partie de %1 n&apos;a pas pu être écrit dans sa fiche : %2.
<byte value="xd"/></source>
        <translation>Mensaje para el adulto: el resultado de la partida de %1 no se ha podido escribir en su ficha: %2.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>PlayerStore</name>
    <message>
        <source>« %1 » est un lien vers un autre fichier, pas une fiche d&apos;élève : Calimbra ne suit pas les liens du dossier des élèves.</source>
        <translation>«%1» es un enlace a otro archivo, no la ficha de un alumno: Calimbra no sigue los enlaces de la carpeta de los alumnos.</translation>
    </message>
    <message>
        <source>: ce n&apos;est pas un fichier ordinaire</source>
        <translation>: no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>toutes les parties</source>
        <translation>todas las partidas</translation>
    </message>
    <message>
        <source>jusqu&apos;au %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>depuis le %1</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>année scolaire %1-%2</source>
        <translation>curso %1-%2</translation>
    </message>
    <message>
        <source>le %1</source>
        <translation>el %1</translation>
    </message>
    <message>
        <source>du %1 au %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>%1 jours</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 jour</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 parties</source>
        <translation>%1 partidas</translation>
    </message>
    <message>
        <source>%1 partie</source>
        <translation>%1 partida</translation>
    </message>
    <message>
        <source>« à aider » : %1 au même niveau sans le réussir, ou ce niveau joué depuis %2 sans le réussir, ou une moyenne des %3 dernières parties plus basse d&apos;au moins %4 points que celle des %3 d&apos;avant ;</source>
        <translation>«necesita ayuda»: %1 en el mismo nivel sin superarlo, o ese nivel jugado desde hace %2 sin superarlo, o una media de las %3 últimas partidas al menos %4 puntos más baja que la de las %3 anteriores;</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans les %1 ;</source>
        <translation>«progresa»: un nivel superado en los últimos %1;</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … jours » : aucune partie depuis %1 ou plus ;</source>
        <translation>«no juega desde hace … días»: ninguna partida desde hace %1 o más;</translation>
    </message>
    <message>
        <source>« régulier » : joue, sans être bloqué ni avoir réussi de niveau récemment.</source>
        <translation>«constante»: juega, sin estar atascado ni haber superado un nivel recientemente.</translation>
    </message>
    <message>
        <source>fiche illisible</source>
        <translation>ficha ilegible</translation>
    </message>
    <message>
        <source>pas encore joué</source>
        <translation>aún no ha jugado</translation>
    </message>
    <message>
        <source>n&apos;a pas joué depuis %1</source>
        <translation>no juega desde hace %1</translation>
    </message>
    <message>
        <source>Dernière partie le %1.</source>
        <translation>Última partida el %1.</translation>
    </message>
    <message>
        <source>à aider</source>
        <translation>necesita ayuda</translation>
    </message>
    <message>
        <source>Niveau %1 joué %2 sans être réussi, depuis le %3.</source>
        <translation>Nivel %1 jugado %2 sin superarlo, desde el %3.</translation>
    </message>
    <message>
        <source>%1 fois</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <source>une fois</source>
        <translation>una vez</translation>
    </message>
    <message>
        <source>Points en baisse : %1 en moyenne sur les %2 dernières parties, contre %3 avant.</source>
        <translation>Puntos a la baja: %1 de media en las %2 últimas partidas, frente a %3 antes.</translation>
    </message>
    <message>
        <source>en progrès</source>
        <translation>progresa</translation>
    </message>
    <message>
        <source>Niveau %1 réussi le %2.</source>
        <translation>Nivel %1 superado el %2.</translation>
    </message>
    <message>
        <source>régulier</source>
        <translation>constante</translation>
    </message>
    <message>
        <source>pièce de cinq</source>
        <translation>pieza de cinco</translation>
    </message>
    <message>
        <source>barre au milieu</source>
        <translation>barra en el centro</translation>
    </message>
    <message>
        <source>butée à gauche</source>
        <translation>tope a la izquierda</translation>
    </message>
    <message>
        <source>sur le boulier avec la pièce de cinq boules</source>
        <translation>en el ábaco con la pieza de cinco bolas</translation>
    </message>
    <message>
        <source>sur le boulier à barre</source>
        <translation>en el ábaco con barra</translation>
    </message>
    <message>
        <source>sur le boulier</source>
        <translation>en el ábaco</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>jusqu&apos;à %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>lire les nombres %1 %2</source>
        <translation>leer los números %1 %2</translation>
    </message>
    <message>
        <source>lire les nombres %1 répartis des deux côtés de la barre</source>
        <translation>leer los números %1 repartidos a los dos lados de la barra</translation>
    </message>
    <message>
        <source>représenter les nombres %1 %2</source>
        <translation>formar los números %1 %2</translation>
    </message>
    <message>
        <source>Sait %1.</source>
        <translation>Sabe %1.</translation>
    </message>
    <message>
        <source>A réussi tous les niveaux de Calimbra.</source>
        <translation>Ha superado todos los niveles de Calimbra.</translation>
    </message>
    <message>
        <source>S&apos;exerce maintenant à %1.</source>
        <translation>Ahora aprende a %1.</translation>
    </message>
    <message>
        <source>Commence maintenant à %1.</source>
        <translation>Empieza ahora a %1.</translation>
    </message>
    <message>
        <source>Élève;Date;Niveau;Activité;Boulier;Nombres;Points;Réussie<byte value="xd"/>
</source>
        <translation>Alumno;Fecha;Nivel;Actividad;Ábaco;Números;Puntos;Superada<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>sí</translation>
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
        <translation>la síntesis de voz eSpeak NG no arranca (¿faltan los datos espeak-ng-data?)</translation>
    </message>
    <message>
        <source>eSpeak NG n&apos;a pas de voix « %1 »</source>
        <translation>eSpeak NG no tiene la voz «%1»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tu n&apos;as rien écrit</source>
        <translation>No has escrito nada</translation>
    </message>
    <message>
        <source>Consigne</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>Tu es ...</source>
        <translation>Eres ...</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Activité :</source>
        <translation>Actividad:</translation>
    </message>
    <message>
        <source>boulier 1</source>
        <translation>ábaco 1</translation>
    </message>
    <message>
        <source>boulier 2</source>
        <translation>ábaco 2</translation>
    </message>
    <message>
        <source>boulier 3</source>
        <translation>ábaco 3</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Représenter</source>
        <translation>Formar</translation>
    </message>
    <message>
        <source>Lire 2</source>
        <translation>Leer 2</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Vérifier</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Tu passes</source>
        <translation>Pasas</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Autre joueur</source>
        <translation>Otro jugador</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32</source>
        <translation>Número de niveles: 32</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Inscrire nouveau joueur ici.</source>
        <translation>Escribe aquí tu nombre.</translation>
    </message>
    <message>
        <source>Inscrire</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Mode apprentissage</source>
        <translation>Modo práctica</translation>
    </message>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Marco de la respuesta: aún sin revisar</translation>
    </message>
    <message>
        <source>Tige du boulier, barre violette au milieu</source>
        <translation>Varilla del ábaco, barra violeta en el centro</translation>
    </message>
    <message>
        <source>Tige du boulier, butée violette à gauche</source>
        <translation>Varilla del ábaco, tope violeta a la izquierda</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Número que formar</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Pieza de cinco bolas</translation>
    </message>
    <message>
        <source>Pouce levé : vérifier les boules</source>
        <translation>Pulgar arriba: revisar las bolas</translation>
    </message>
    <message>
        <source>Ta réponse</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Fin de la partie</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Choix du joueur</source>
        <translation>Elegir jugador</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Temps et points</source>
        <translation>Tiempo y puntos</translation>
    </message>
    <message>
        <source>Logo de Calimbra</source>
        <translation>Logotipo de Calimbra</translation>
    </message>
    <message>
        <source>Nom du nouveau joueur</source>
        <translation>Nombre del jugador nuevo</translation>
    </message>
    <message>
        <source>Fiche du joueur</source>
        <translation>Ficha del jugador</translation>
    </message>
    <message>
        <source>Dossiers</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Bola %1</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Niveau précédent</source>
        <translation>Nivel anterior</translation>
    </message>
    <message>
        <source>Niveau suivant</source>
        <translation>Nivel siguiente</translation>
    </message>
    <message>
        <source>Changer de joueur</source>
        <translation>Cambiar de jugador</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Fond plein écran</source>
        <translation>Fondo a pantalla completa</translation>
    </message>
    <message>
        <source>Déplaçable</source>
        <translation>Movible</translation>
    </message>
    <message>
        <source>Taille (au prochain démarrage)</source>
        <translation>Tamaño (al próximo inicio)</translation>
    </message>
    <message>
        <source>Normale</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Adaptée à l&apos;écran</source>
        <translation>Ajustado a la pantalla</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>%1, tu es au niveau %2.</source>
        <translation>%1, estás en el nivel %2.</translation>
    </message>
    <message>
        <source> Titre. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Título. Eres %1 y juegas en el nivel %2.</translation>
    </message>
    <message>
        <source>Les derniers résultats de %1 n&apos;ont pas pu être enregistrés ni gardés sur cet ordinateur : ils sont perdus.</source>
        <translation>Los últimos resultados de %1 no se han podido guardar ni conservar en este ordenador: se han perdido.</translation>
    </message>
    <message>
        <source> Identifier une quantité en constellation. Tu es %1 et tu joues au niveau %2.</source>
        <translation> Reconocer una cantidad de un vistazo. Eres %1 y juegas en el nivel %2.</translation>
    </message>
    <message>
        <source>Le chemin du dossier des élèves est trop long : aucun nouvel élève ne peut y être inscrit, même avec un prénom très court.
<byte value="xd"/>« %1 »
<byte value="xd"/>Les élèves déjà inscrits peuvent jouer. Pour inscrire un nouvel élève, indiquez à Calimbra un dossier au chemin plus court.</source>
        <translation>La ruta de la carpeta de los alumnos es demasiado larga: no se puede añadir ningún alumno nuevo, ni siquiera con un nombre muy corto.
<byte value="xd"/>«%1»
<byte value="xd"/>Los alumnos ya añadidos pueden jugar. Para añadir un alumno nuevo, indique a Calimbra una carpeta con una ruta más corta.</translation>
    </message>
    <message>
        <source>Un nom ne peut pas contenir le caractère « / ».
<byte value="xd"/>Écris ton nom sans ce caractère.</source>
        <translation>Un nombre no puede llevar el carácter «/».
<byte value="xd"/>Escribe tu nombre sin ese carácter.</translation>
    </message>
    <message>
        <source>Ce nom est trop long.
<byte value="xd"/>Écris un nom plus court, par exemple ton prénom.</source>
        <translation>Este nombre es demasiado largo.
<byte value="xd"/>Escribe un nombre más corto, por ejemplo, solo tu nombre.</translation>
    </message>
    <message>
        <source>C&apos;est fini pour cette fois.</source>
        <translation>Se acabó por esta vez.</translation>
    </message>
    <message>
        <source>Nombre de niveaux disponibles : 32 
<byte value="xd"/>Passage au niveau suivant : 10 points minimum.</source>
        <translation>Número de niveles: 32 
<byte value="xd"/>Para pasar de nivel: 10 puntos o más.</translation>
    </message>
    <message>
        <source>Calimbra, le boulier pour apprendre à lire et à construire les nombres jusqu&apos;à 10, par l&apos;équipe Calimbra (2026).
<byte value="xd"/>Contact : calimbra@example.org
<byte value="xd"/>Version %1
<byte value="xd"/>Au clavier, pour représenter un nombre : flèche gauche, flèche haut ou + ajoute une boule ; flèche droite, flèche bas ou − en retire une ; Entrée vérifie, comme le pouce.
<byte value="xd"/>Pour compter les boules, avec un lecteur d&apos;écran : Tab depuis la réponse va sur la première boule, les flèches passent d&apos;une boule à l&apos;autre, Échap revient à la réponse.
<byte value="xd"/>Menus : Alt+F pour Fichier, Alt+I pour Information, F10.</source>
        <translation>Calimbra, el ábaco para aprender a leer y a formar los números hasta el 10, por el equipo Calimbra (2026).
<byte value="xd"/>Contacto: calimbra@example.org
<byte value="xd"/>Versión %1
<byte value="xd"/>Con el teclado, para formar un número: flecha izquierda, flecha arriba o + añade una bola; flecha derecha, flecha abajo o − quita una; Intro revisa, como el pulgar.
<byte value="xd"/>Para contar las bolas con un lector de pantalla: Tab desde la respuesta va a la primera bola, las flechas pasan de una bola a otra, Esc vuelve a la respuesta.
<byte value="xd"/>Menús: Alt+A para Archivo, Alt+I para Información, F10.</translation>
    </message>
</context>
<context>
    <name>calimbra::Game</name>
    <message>
        <source>Bravo !
<byte value="xd"/>Tu passes au niveau %1.</source>
        <translation>¡Muy bien!
<byte value="xd"/>Pasas al nivel %1.</translation>
    </message>
    <message>
        <source>Pas assez de points.
<byte value="xd"/>Tu restes au niveau %1.</source>
        <translation>Te faltan puntos.
<byte value="xd"/>Sigues en el nivel %1.</translation>
    </message>
</context>
<context>
    <name>calimbra::LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Calimbra sera en français au prochain démarrage.</source>
        <translation>Calimbra estará en español a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>calimbra::ScreenReader</name>
    <message>
        <source>Cadre de la réponse : pas encore jugée</source>
        <translation>Marco de la respuesta: aún sin revisar</translation>
    </message>
    <message>
        <source>Cadre de la réponse : juste</source>
        <translation>Marco de la respuesta: correcta</translation>
    </message>
    <message>
        <source>Cadre de la réponse : fausse</source>
        <translation>Marco de la respuesta: incorrecta</translation>
    </message>
    <message>
        <source>aucun point</source>
        <translation>ningún punto</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>Aucune boule.</source>
        <translation>Ninguna bola.</translation>
    </message>
    <message>
        <source>1 boule.</source>
        <translation>1 bola.</translation>
    </message>
    <message>
        <source>%1 boules.</source>
        <translation>%1 bolas.</translation>
    </message>
    <message>
        <source>alerte Calimbra. C&apos;est fini pour cette fois. OK bouton.</source>
        <translation>alerta Calimbra. Se acabó por esta vez. Aceptar botón.</translation>
    </message>
    <message>
        <source>C&apos;est juste ! %1.</source>
        <translation>¡Correcto! %1.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas juste.</source>
        <translation>No es correcto.</translation>
    </message>
    <message>
        <source>C&apos;est juste !</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Bravo ! %1. Tu passes au niveau %2.</source>
        <translation>¡Muy bien! %1. Pasas al nivel %2.</translation>
    </message>
    <message>
        <source>Pas assez de points : %1. Tu restes au niveau %2.</source>
        <translation>Te faltan puntos: tienes %1. Sigues en el nivel %2.</translation>
    </message>
    <message>
        <source>Temps restant, </source>
        <translation>Tiempo restante, </translation>
    </message>
    <message>
        <source>, active</source>
        <translation>, activa</translation>
    </message>
    <message>
        <source>, inactive</source>
        <translation>, inactiva</translation>
    </message>
    <message>
        <source>Boule %1</source>
        <translation>Bola %1</translation>
    </message>
    <message>
        <source>Pièce de cinq boules</source>
        <translation>Pieza de cinco bolas</translation>
    </message>
    <message>
        <source>Cadre de la réponse : </source>
        <translation>Marco de la respuesta: </translation>
    </message>
    <message>
        <source>pas encore jugée</source>
        <translation>aún sin revisar</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1</source>
        <translation>Número que formar: %1</translation>
    </message>
    <message>
        <source>Nombre à représenter</source>
        <translation>Número que formar</translation>
    </message>
    <message>
        <source>Nombre à représenter : %1.</source>
        <translation>Número que formar: %1.</translation>
    </message>
    <message>
        <source> Tape ta réponse. Pour compter les boules, appuie sur Tab, puis sur les flèches.</source>
        <translation> Escribe tu respuesta. Para contar las bolas, pulsa Tab y luego las flechas.</translation>
    </message>
    <message>
        <source>Combien de boules actives ?</source>
        <translation>¿Cuántas bolas activas hay?</translation>
    </message>
    <message>
        <source>Qui joue ?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Niveau %1 : %2. Pour commencer, appuie sur Entrée.</source>
        <translation>Nivel %1: %2. Para empezar, pulsa Intro.</translation>
    </message>
    <message>
        <source>Mode apprentissage. Choisis un boulier et une activité.</source>
        <translation>Modo práctica. Elige un ábaco y una actividad.</translation>
    </message>
    <message>
        <source>Nouveau joueur inscrit : %1.</source>
        <translation>Jugador nuevo añadido: %1.</translation>
    </message>
    <message>
        <source>Temps restant : %1 secondes.</source>
        <translation>Tiempo restante: %1 segundos.</translation>
    </message>
</context>
<context>
    <name>calimbra::display::Backdrop</name>
    <message>
        <source>Fond de Calimbra</source>
        <translation>Fondo de Calimbra</translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpEntry</name>
    <message>
        <source>Suivi des élèves…</source>
        <translation>Seguimiento de los alumnos…</translation>
    </message>
    <message>
        <source>Le suivi des élèves ne peut pas s&apos;ouvrir : son module est absent ou abîmé.
<byte value="xd"/></source>
        <translation>El seguimiento de los alumnos no se puede abrir: su módulo falta o está dañado.
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>calimbra::followup::FollowUpWindow</name>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.</source>
        <translation>%1 línea(s) del archivo no son resultados y no se cuentan.</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Parties jouées</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Dernière partie</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Derniers points</source>
        <translation>Última puntuación</translation>
    </message>
    <message>
        <source>Meilleurs points</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Parties réussies</source>
        <translation>Partidas superadas</translation>
    </message>
    <message>
        <source>%1 : niveau %2, nombres %3 à %4, %5 point(s)</source>
        <translation>%1: nivel %2, números del %3 al %4, %5 punto(s)</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>El %1</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>%1 : %2 partie(s), %3 réussie(s) ; moyenne %4 points, meilleure partie %5 points ; niveau %6 à la fin</source>
        <translation>%1: %2 partida(s), %3 superada(s); media %4 puntos, mejor partida %5 puntos; nivel %6 al final</translation>
    </message>
    <message>
        <source>%1 — %2 parties</source>
        <translation>%1 — %2 partidas</translation>
    </message>
    <message>
        <source>%1 — %2 partie</source>
        <translation>%1 — %2 partida</translation>
    </message>
    <message>
        <source>niveau joué</source>
        <translation>nivel jugado</translation>
    </message>
    <message>
        <source>Date du début de la période</source>
        <translation>Fecha de inicio del periodo</translation>
    </message>
    <message>
        <source>Date de la partie</source>
        <translation>Fecha de la partida</translation>
    </message>
    <message>
        <source>Suivi des élèves</source>
        <translation>Seguimiento de los alumnos</translation>
    </message>
    <message>
        <source>Tableau de la classe</source>
        <translation>Tabla de la clase</translation>
    </message>
    <message>
        <source>Graphique des progrès de l&apos;élève</source>
        <translation>Gráfico del progreso del alumno</translation>
    </message>
    <message>
        <source>Aucun élève n&apos;est inscrit pour l&apos;instant dans le dossier « %1 ».</source>
        <translation>Todavía no hay ningún alumno en la carpeta «%1».</translation>
    </message>
    <message>
        <source>Choisissez un élève dans le tableau pour voir ses progrès.</source>
        <translation>Elija un alumno en la tabla para ver su progreso.</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Le fichier de %1 ne peut pas être lu.
%2</source>
        <translation>No se puede leer el archivo de %1.
%2</translation>
    </message>
    <message>
        <source>Le niveau de %1 ne peut pas être lu dans son fichier (%2).</source>
        <translation>No se puede leer el nivel de %1 en su archivo (%2).</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas encore joué de partie.</source>
        <translation>%1 todavía no ha jugado ninguna partida.</translation>
    </message>
    <message>
        <source> Ses parties sont montrées ci-dessous.</source>
        <translation> Sus partidas se muestran debajo.</translation>
    </message>
    <message>
        <source>Tableau de la classe (*.csv)</source>
        <translation>Tabla de la clase (*.csv)</translation>
    </message>
    <message>
        <source>Graphique de l&apos;élève (*.pdf)</source>
        <translation>Gráfico del alumno (*.pdf)</translation>
    </message>
    <message>
        <source>le tableau de la classe</source>
        <translation>la tabla de la clase</translation>
    </message>
    <message>
        <source>Choisissez d&apos;abord un élève qui a joué.</source>
        <translation>Elija primero un alumno que haya jugado.</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d 'de' MMMM 'de' yyyy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nombres</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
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
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Réussies</source>
        <translation>Superadas</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Niveau à la fin</source>
        <translation>Nivel al final</translation>
    </message>
    <message>
        <source>Suivi de %1</source>
        <translation>Seguimiento de %1</translation>
    </message>
    <message>
        <source>Exporté le %1 · %2 · %3 partie(s), %4 réussie(s)</source>
        <translation>Exportado el %1 · %2 · %3 partida(s), %4 superada(s)</translation>
    </message>
    <message>
        <source>niveau actuel %1</source>
        <translation>nivel actual %1</translation>
    </message>
    <message>
        <source>niveau actuel inconnu</source>
        <translation>nivel actual desconocido</translation>
    </message>
    <message>
        <source>Le niveau ne peut pas être lu dans le fichier (%1).</source>
        <translation>No se puede leer el nivel en el archivo (%1).</translation>
    </message>
    <message>
        <source>Calimbra · suivi de %1 · exporté le %2</source>
        <translation>Calimbra · seguimiento de %1 · exportado el %2</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Suivi de %1 (suite)</source>
        <translation>Seguimiento de %1 (continuación)</translation>
    </message>
    <message>
        <source>le graphique de %1</source>
        <translation>el gráfico de %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer %1 dans %2.</source>
        <translation>No se ha podido guardar %1 en %2.</translation>
    </message>
    <message>
        <source>%1 est enregistré dans « %2 ».</source>
        <translation>%1: archivo guardado en «%2».</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Le suivi des élèves est protégé par le code de l&apos;enseignant.</source>
        <translation>El seguimiento de los alumnos está protegido por el código del docente.</translation>
    </message>
    <message>
        <source>Code de l&apos;enseignant</source>
        <translation>Código del docente</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Code incorrect.</source>
        <translation>Código incorrecto.</translation>
    </message>
    <message>
        <source>Toutes les parties</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Cette année scolaire</source>
        <translation>Este curso</translation>
    </message>
    <message>
        <source>Du … au …</source>
        <translation>Del … al …</translation>
    </message>
    <message>
        <source>Premier jour de la période</source>
        <translation>Primer día del periodo</translation>
    </message>
    <message>
        <source>Dernier jour de la période</source>
        <translation>Último día del periodo</translation>
    </message>
    <message>
        <source>Classe ou archive montrée</source>
        <translation>Clase o histórico mostrado</translation>
    </message>
    <message>
        <source>Classe actuelle</source>
        <translation>Clase actual</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <translation>Histórico %1</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Relire les fiches : les parties enregistrées sur les autres ordinateurs apparaissent.</source>
        <translation>Volver a leer las fichas: aparecen las partidas guardadas en los otros ordenadores.</translation>
    </message>
    <message>
        <source>Règles…</source>
        <translation>Reglas…</translation>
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
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Résultats par activité</source>
        <translation>Resultados por actividad</translation>
    </message>
    <message>
        <source>Activité, boulier</source>
        <translation>Actividad, ábaco</translation>
    </message>
    <message>
        <source>Points en moyenne par partie</source>
        <translation>Puntos de media por partida</translation>
    </message>
    <message>
        <source>Commentaire de l&apos;enseignant pour les parents</source>
        <translation>Comentario del docente para las familias</translation>
    </message>
    <message>
        <source>Commentaire pour les parents, imprimé sur leur page</source>
        <translation>Comentario para las familias, impreso en su página</translation>
    </message>
    <message>
        <source>Changer le niveau…</source>
        <translation>Cambiar el nivel…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Archiver…</source>
        <translation>Archivar…</translation>
    </message>
    <message>
        <source>Page pour les parents…</source>
        <translation>Página para las familias…</translation>
    </message>
    <message>
        <source>&lt;b&gt;Par activité&lt;/b&gt;</source>
        <translation>&lt;b&gt;Por actividad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Commentaire pour les parents&lt;/b&gt;</source>
        <translation>&lt;b&gt;Comentario para las familias&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Pages des parents…</source>
        <translation>Páginas de las familias…</translation>
    </message>
    <message>
        <source>Toute la classe en un seul PDF, une page par élève</source>
        <translation>Toda la clase en un solo PDF, una página por alumno</translation>
    </message>
    <message>
        <source>Archiver la classe…</source>
        <translation>Archivar la clase…</translation>
    </message>
    <message>
        <source>Code enseignant…</source>
        <translation>Código del docente…</translation>
    </message>
    <message>
        <source>État au %1, d&apos;après les règles (bouton « Règles… ») :
</source>
        <translation>Estado a %1, según las reglas (botón «Reglas…»):
</translation>
    </message>
    <message>
        <source>L&apos;archive « %1 » est vide.</source>
        <translation>El histórico «%1» está vacío.</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas être créé</source>
        <translation>no se puede crear «%1»</translation>
    </message>
    <message>
        <source>Le commentaire de %1 n&apos;a pas pu être gardé : %2.</source>
        <translation>No se ha podido guardar el comentario de %1: %2.</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas joué de partie sur cette période (%2).</source>
        <translation>%1 no ha jugado ninguna partida en este periodo (%2).</translation>
    </message>
    <message>
        <source>Changer le niveau</source>
        <translation>Cambiar el nivel</translation>
    </message>
    <message>
        <source>Nouveau niveau de %1 (1 à %2) :</source>
        <translation>Nuevo nivel de %1 (1 a %2):</translation>
    </message>
    <message>
        <source>Mettre %1 au niveau %2 ?

Ses parties déjà jouées restent dans sa fiche.</source>
        <translation>¿Poner a %1 en el nivel %2?

Las partidas ya jugadas siguen en su ficha.</translation>
    </message>
    <message>
        <source>%1 est choisi dans la liste des joueurs de cet ordinateur : choisissez d&apos;abord un autre joueur (ou fermez Calimbra), puis recommencez.</source>
        <translation>%1 está elegido en la lista de jugadores de este ordenador: elija primero otro jugador (o cierre Calimbra) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Nouveau nom de %1 :</source>
        <translation>Nuevo nombre de %1:</translation>
    </message>
    <message>
        <source>Renommer %1 en %2 ?

L&apos;enfant choisira ensuite le nouveau nom dans la liste des joueurs ; ses parties et son niveau le suivent.</source>
        <translation>¿Renombrar a %1 como %2?

Después el alumno elegirá el nombre nuevo en la lista de jugadores; sus partidas y su nivel pasan al nombre nuevo.</translation>
    </message>
    <message>
        <source>Archiver la fiche de %1 dans « %2 » ?

%1 ne sera plus dans la liste des joueurs. Sa fiche reste lisible ici, en choisissant « Archive %2 ».</source>
        <translation>¿Archivar la ficha de %1 en «%2»?

%1 ya no estará en la lista de jugadores. Su ficha se puede seguir leyendo aquí, eligiendo «Histórico %2».</translation>
    </message>
    <message>
        <source>Archiver la classe</source>
        <translation>Archivar la clase</translation>
    </message>
    <message>
        <source>Nom de l&apos;archive (l&apos;année scolaire, par exemple) :</source>
        <translation>Nombre del histórico (el curso, por ejemplo):</translation>
    </message>
    <message>
        <source>Archiver les %1 fiches de la classe dans « %2 » ?

La liste des joueurs sera vide ; les fiches restent lisibles ici, en choisissant « Archive %2 ».</source>
        <translation>¿Archivar las %1 fichas de la clase en «%2»?

La lista de jugadores quedará vacía; las fichas se pueden seguir leyendo aquí, eligiendo «Histórico %2».</translation>
    </message>
    <message>
        <source>%1 fiche(s) rangée(s) dans l&apos;archive « %2 ».</source>
        <translation>%1 ficha(s) guardada(s) en el histórico «%2».</translation>
    </message>
    <message>
        <source> Pas archivées : </source>
        <translation> Sin archivar: </translation>
    </message>
    <message>
        <source>Règles de l&apos;état des élèves</source>
        <translation>Reglas del estado de los alumnos</translation>
    </message>
    <message>
        <source>« à aider » après ce nombre de parties au même niveau sans le réussir :</source>
        <translation>«necesita ayuda» tras este número de partidas en el mismo nivel sin superarlo:</translation>
    </message>
    <message>
        <source>ou après ce nombre de jours au même niveau sans le réussir :</source>
        <translation>o tras este número de días en el mismo nivel sin superarlo:</translation>
    </message>
    <message>
        <source>« à aider » si la moyenne de ce nombre de dernières parties…</source>
        <translation>«necesita ayuda» si la media de este número de últimas partidas…</translation>
    </message>
    <message>
        <source>… baisse d&apos;au moins ce nombre de points :</source>
        <translation>… baja al menos este número de puntos:</translation>
    </message>
    <message>
        <source>« n&apos;a pas joué depuis … » après ce nombre de jours :</source>
        <translation>«no juega desde hace …» tras este número de días:</translation>
    </message>
    <message>
        <source>« en progrès » : un niveau réussi dans ce nombre de jours :</source>
        <translation>«progresa»: un nivel superado en este número de días:</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Les règles en usage :
</source>
        <translation>Las reglas en uso:
</translation>
    </message>
    <message>
        <source>Code enseignant</source>
        <translation>Código del docente</translation>
    </message>
    <message>
        <source>Nouveau code (laisser vide pour ne plus protéger le suivi) :</source>
        <translation>Código nuevo (déjelo vacío para dejar de proteger el seguimiento):</translation>
    </message>
    <message>
        <source>Code qui protégera le suivi des élèves (laisser vide pour ne pas en mettre) :</source>
        <translation>Código que protegerá el seguimiento de los alumnos (déjelo vacío para no poner ninguno):</translation>
    </message>
    <message>
        <source>Ne plus protéger le suivi des élèves par un code ?</source>
        <translation>¿Dejar de proteger el seguimiento de los alumnos con un código?</translation>
    </message>
    <message>
        <source>Le suivi des élèves n&apos;est plus protégé par un code.</source>
        <translation>El seguimiento de los alumnos ya no está protegido por un código.</translation>
    </message>
    <message>
        <source>Tapez le code une seconde fois :</source>
        <translation>Escriba el código por segunda vez:</translation>
    </message>
    <message>
        <source>Les deux codes tapés diffèrent : le code n&apos;a pas changé.</source>
        <translation>Los dos códigos escritos son distintos: el código no ha cambiado.</translation>
    </message>
    <message>
        <source>Le suivi des élèves est maintenant protégé par ce code, sur cet ordinateur et pour cet utilisateur.</source>
        <translation>El seguimiento de los alumnos está ahora protegido por este código, en este ordenador y para este usuario.</translation>
    </message>
    <message>
        <source>Toutes les parties de la classe, une ligne par partie (*.csv)</source>
        <translation>Todas las partidas de la clase, una línea por partida (*.csv)</translation>
    </message>
    <message>
        <source>Pages pour les parents (*.pdf)</source>
        <translation>Páginas para las familias (*.pdf)</translation>
    </message>
    <message>
        <source>Aucune fiche lisible à imprimer.</source>
        <translation>No hay ninguna ficha legible para imprimir.</translation>
    </message>
    <message>
        <source> (archive %1)</source>
        <translation> (histórico %1)</translation>
    </message>
    <message>
        <source>Les progrès de %1</source>
        <translation>Los progresos de %1</translation>
    </message>
    <message>
        <source>Les progrès de la classe %1</source>
        <translation>Los progresos de la clase %1</translation>
    </message>
    <message>
        <source>Classe : %1   ·   Période : %2   ·   Imprimé le %3</source>
        <translation>Clase: %1   ·   Periodo: %2   ·   Impreso el %3</translation>
    </message>
    <message>
        <source>Ce que %1 sait faire</source>
        <translation>Lo que %1 sabe hacer</translation>
    </message>
    <message>
        <source>Pas encore de partie.</source>
        <translation>Todavía no hay partidas.</translation>
    </message>
    <message>
        <source>Aucune partie sur cette période.</source>
        <translation>Ninguna partida en este periodo.</translation>
    </message>
    <message>
        <source>Sur cette période : %1 partie(s) jouée(s), dont %2 réussie(s) (10 points ou plus).</source>
        <translation>En este periodo: %1 partida(s) jugada(s), %2 de ellas superada(s) (10 puntos o más).</translation>
    </message>
    <message>
        <source>Par activité</source>
        <translation>Por actividad</translation>
    </message>
    <message>
        <source>Activité</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Boulier</source>
        <translation>Ábaco</translation>
    </message>
    <message>
        <source>Points en moyenne</source>
        <translation>Puntos de media</translation>
    </message>
    <message>
        <source>Le mot de l&apos;enseignant</source>
        <translation>Unas palabras del docente</translation>
    </message>
    <message>
        <source>Calimbra · %1</source>
        <translation>Calimbra · %1</translation>
    </message>
    <message>
        <source>la page de %1</source>
        <translation>la página de %1</translation>
    </message>
    <message>
        <source>les pages des parents (%1 élèves)</source>
        <translation>las páginas de las familias (%1 alumnos)</translation>
    </message>
    <message>
        <source>le tableau de toutes les parties de la classe</source>
        <translation>la tabla de todas las partidas de la clase</translation>
    </message>
</context>
<context>
    <name>calimbra::voice::ModuleSpeaker</name>
    <message>
        <source>calimbra : la voix se tait : le module %1 ne se charge pas (%2).
</source>
        <translation>calimbra: sin voz: el módulo %1 no se carga (%2).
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
