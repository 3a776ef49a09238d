<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Tallymar</source>
        <translation>À propos de Tallymar</translation>
    </message>
    <message>
        <source>Tallymar (v1.0)</source>
        <translation>Tallymar (version 1.0)</translation>
    </message>
    <message>
        <source>Made with Qt 6 and C++20</source>
        <translation>Réalisé avec Qt 6 et C++20</translation>
    </message>
    <message>
        <source>Written by the Tallymar developers</source>
        <translation>Écrit par les développeurs de Tallymar</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Report a problem in the Tallymar project&apos;s issue tracker</source>
        <translation>Signalez un problème dans le suivi des tickets du projet Tallymar</translation>
    </message>
    <message>
        <source>Tallymar - time well kept</source>
        <translation>Tallymar – le temps bien compté</translation>
    </message>
</context>
<context>
    <name>ActivitiesPage</name>
    <message>
        <source>Save the activity descriptions</source>
        <translation>Enregistrer les descriptions des activités</translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation>Ajouter une nouvelle activité</translation>
    </message>
    <message>
        <source>Delete an activity</source>
        <translation>Supprimer une activité</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée le</translation>
    </message>
    <message>
        <source>Activity description</source>
        <translation>Description de l’activité</translation>
    </message>
    <message>
        <source>Save descriptions</source>
        <translation>Enregistrer les descriptions</translation>
    </message>
    <message numerus="yes">
        <source>Delete the activity “%1” and its time on %n day(s)?</source>
        <translation>
            <numerusform>Supprimer l’activité «&#xa0;%1&#xa0;» et son temps sur %n jour&#xa0;?</numerusform>
            <numerusform>Supprimer l’activité «&#xa0;%1&#xa0;» et son temps sur %n jours&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the activity “%1”?</source>
        <translation>Supprimer l’activité «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Supprimer l’activité</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings it back until you close the program; “Save descriptions” makes the deletion permanent.</source>
        <translation>Édition &gt; Annuler la rétablit tant que le programme reste ouvert&#xa0;; «&#xa0;Enregistrer les descriptions&#xa0;» rend la suppression définitive.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Ne plus demander</translation>
    </message>
</context>
<context>
    <name>ActivityMatch</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (clé %2)</translation>
    </message>
    <message>
        <source>%1 fits more than one activity: %2; give more of the description, or the key</source>
        <translation>%1 correspond à plus d’une activité&#xa0;: %2&#xa0;; donnez davantage de la description, ou la clé</translation>
    </message>
    <message>
        <source>Name an activity: its description, the start of it, or its key</source>
        <translation>Nommez une activité&#xa0;: sa description, le début de celle-ci, ou sa clé</translation>
    </message>
    <message>
        <source>There is no activity %1; there are no activities yet</source>
        <translation>Il n’y a pas d’activité %1&#xa0;; il n’y a encore aucune activité</translation>
    </message>
    <message>
        <source>There is no activity %1; the closest is %2</source>
        <translation>Il n’y a pas d’activité %1&#xa0;; la plus proche est %2</translation>
    </message>
    <message>
        <source>There is no activity %1; the closest are %2</source>
        <translation>Il n’y a pas d’activité %1&#xa0;; les plus proches sont %2</translation>
    </message>
    <message>
        <source>Tallymar is waiting for an answer in its window; answer it first</source>
        <translation>Tallymar attend une réponse dans sa fenêtre&#xa0;; répondez-y d’abord</translation>
    </message>
    <message>
        <source>Nothing was timed yet, so there is no last activity; name one</source>
        <translation>Rien n’a encore été chronométré, il n’y a donc pas de dernière activité&#xa0;; nommez-en une</translation>
    </message>
</context>
<context>
    <name>AddActivityDialog</name>
    <message>
        <source>Add a new activity</source>
        <translation>Ajouter une nouvelle activité</translation>
    </message>
    <message>
        <source>Save activity</source>
        <translation>Enregistrer l’activité</translation>
    </message>
    <message>
        <source>Activity &amp;description:</source>
        <translation>&amp;Description de l’activité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Away</name>
    <message>
        <source>This desktop offers no idle time: only the screen lock is watched.</source>
        <translation>Ce bureau ne fournit pas de temps d’inactivité&#xa0;: seul le verrouillage de l’écran est surveillé.</translation>
    </message>
    <message>
        <source>Time away is read from %1 and the screen lock.</source>
        <translation>Le temps d’absence est lu depuis %1 et le verrouillage de l’écran.</translation>
    </message>
    <message>
        <source>a source of its own</source>
        <translation>une source propre</translation>
    </message>
    <message>
        <source>GNOME&apos;s idle monitor</source>
        <translation>le moniteur d’inactivité de GNOME</translation>
    </message>
    <message>
        <source>the desktop&apos;s screen saver service</source>
        <translation>le service d’économiseur d’écran du bureau</translation>
    </message>
    <message>
        <source>the X server</source>
        <translation>le serveur X</translation>
    </message>
    <message>
        <source>the login manager (logind)</source>
        <translation>le gestionnaire de connexion (logind)</translation>
    </message>
    <message>
        <source>%1 has run for %2.</source>
        <translation>%1 est en cours depuis %2.</translation>
    </message>
    <message>
        <source>Keep timing</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation>Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Démarrer %1</translation>
    </message>
    <message>
        <source>Show Tallymar</source>
        <translation>Afficher Tallymar</translation>
    </message>
    <message>
        <source>Nothing is being timed.</source>
        <translation>Rien n’est chronométré.</translation>
    </message>
</context>
<context>
    <name>ComingBackDialog</name>
    <message>
        <source>You were away from %1 to %2 (%3) while &quot;%4&quot; was being timed.</source>
        <translation>Vous étiez absent de %1 à %2 (%3) pendant que «&#xa0;%4&#xa0;» était chronométrée.</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>

What should become of the time you were away?</source>
        <translation>

Que faire du temps de votre absence&#xa0;?</translation>
    </message>
    <message>
        <source>Keep the time</source>
        <translation>Garder le temps</translation>
    </message>
    <message>
        <source>Discard the time away</source>
        <translation>Retirer le temps d’absence</translation>
    </message>
    <message>
        <source>Discard it and stop timing</source>
        <translation>Le retirer et arrêter le chronomètre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Registers the time you spend on activities, day by day.

Without a command the program opens its window. The command
  report --from YYYY-MM-DD --to YYYY-MM-DD [--format text|csv|pdf|svg|png] [--output FILE]
         [--rounding MINUTES] [--notes] [--all-activities] [--data-folder DIR]
writes the report of the data folder over those days (svg and png: its chart) and ends.
It only reads the data
files, also while the window program runs in the same folder. Options not given take the
report settings last used in the window.

The commands
  start ACTIVITY, stop, toggle [ACTIVITY], status [--json], activities [--json]
ask the running window on the session bus; start and toggle open the window when none
runs. ACTIVITY is a description, its key, or the start of a description that fits no
other, in any letter case.

Exit status: 0 done, 1 the data or the output file could not be read or written, or
an unknown or ambiguous activity, 2 bad arguments, 3 no session bus, or the window did
not answer.</source>
        <translation>Enregistre le temps que vous passez sur vos activités, jour après jour.

Sans commande, le programme ouvre sa fenêtre. La commande
  report --from AAAA-MM-JJ --to AAAA-MM-JJ [--format text|csv|pdf|svg|png] [--output FICHIER]
         [--rounding MINUTES] [--notes] [--all-activities] [--data-folder DOSSIER]
écrit le rapport du dossier de données sur ces jours (svg et png&#xa0;: son graphique) et se termine.
Elle ne fait que lire les fichiers de données, même quand le programme à fenêtre tourne dans le
même dossier. Les options non données reprennent les paramètres de rapport utilisés en dernier
dans la fenêtre.

Les commandes
  start ACTIVITÉ, stop, toggle [ACTIVITÉ], status [--json], activities [--json]
interrogent la fenêtre ouverte sur le bus de session&#xa0;; start et toggle ouvrent la fenêtre si
aucune n’est ouverte. ACTIVITÉ est une description, sa clé, ou le début d’une description qui
ne correspond à aucune autre, sans tenir compte de la casse.

Code de sortie&#xa0;: 0 fait, 1 les données ou le fichier de sortie n’ont pas pu être lus ou écrits,
ou une activité inconnue ou ambiguë, 2 arguments incorrects, 3 pas de bus de session, ou la
fenêtre n’a pas répondu.</translation>
    </message>
    <message>
        <source>report, start, stop, toggle, status, activities, or nothing to open the window.</source>
        <translation>report, start, stop, toggle, status, activities, ou rien pour ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>[command]</source>
        <translation>[commande]</translation>
    </message>
    <message>
        <source>Keep the data files in &lt;folder&gt; instead of the folder the program starts in; the window creates it when missing.</source>
        <translation>Garder les fichiers de données dans &lt;dossier&gt; au lieu du dossier de démarrage du programme&#xa0;; la fenêtre le crée s’il manque.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>report: the first day, YYYY-MM-DD.</source>
        <translation>report&#xa0;: le premier jour, AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>report: the last day, YYYY-MM-DD.</source>
        <translation>report&#xa0;: le dernier jour, AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>report: text (default), csv, pdf, or the chart as svg or png.</source>
        <translation>report&#xa0;: text (par défaut), csv, pdf, ou le graphique en svg ou png.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>report: the file to write (default: standard output; required for pdf, svg and png).</source>
        <translation>report&#xa0;: le fichier à écrire (par défaut&#xa0;: la sortie standard&#xa0;; obligatoire pour pdf, svg et png).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>report: round each time to 1, 10, 15, 30 or 60 minutes, or 0 for no rounding.</source>
        <translation>report&#xa0;: arrondir chaque temps à 1, 10, 15, 30 ou 60 minutes, ou 0 pour ne pas arrondir.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>report: include the notes.</source>
        <translation>report&#xa0;: inclure les notes.</translation>
    </message>
    <message>
        <source>report: leave the notes out.</source>
        <translation>report&#xa0;: omettre les notes.</translation>
    </message>
    <message>
        <source>report: include activities without time.</source>
        <translation>report&#xa0;: inclure les activités sans temps.</translation>
    </message>
    <message>
        <source>report: only activities with time spent.</source>
        <translation>report&#xa0;: seulement les activités avec du temps passé.</translation>
    </message>
    <message>
        <source>status, activities: write JSON instead of lines of text.</source>
        <translation>status, activities&#xa0;: écrire du JSON au lieu de lignes de texte.</translation>
    </message>
    <message>
        <source>start, toggle: how long to wait for a window started for the purpose to answer (default 30).</source>
        <translation>start, toggle&#xa0;: combien de temps attendre la réponse d’une fenêtre ouverte pour l’occasion (30 par défaut).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>%1 Try &apos;tallymar --help&apos; for more information.</source>
        <translation>%1 Essayez «&#xa0;tallymar --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>--json and --wait go with a command: tallymar status --json ...</source>
        <translation>--json et --wait vont avec une commande&#xa0;: tallymar status --json …</translation>
    </message>
    <message>
        <source>The report options need the command: tallymar report ...</source>
        <translation>Les options de rapport demandent la commande&#xa0;: tallymar report …</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 est obligatoire</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is not a date in the form YYYY-MM-DD</source>
        <translation>--%1 «&#xa0;%2&#xa0;» n’est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 et --%2 s’excluent</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; is not one of text, csv, pdf, svg, png</source>
        <translation>--format «&#xa0;%1&#xa0;» n’est pas l’un de text, csv, pdf, svg, png</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>--format %1 needs --output FILE</source>
        <translation>--format %1 demande --output FICHIER</translation>
    </message>
    <message>
        <source>--rounding &apos;%1&apos; is not one of 0, 1, 10, 15, 30, 60</source>
        <translation>--rounding «&#xa0;%1&#xa0;» n’est pas l’un de 0, 1, 10, 15, 30, 60</translation>
    </message>
    <message>
        <source>--data-folder needs a folder</source>
        <translation>--data-folder demande un dossier</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>Le dossier de données %1 n’existe pas</translation>
    </message>
    <message>
        <source>Unable to write the report to standard output: %1</source>
        <translation>Impossible d’écrire le rapport sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>This program cannot write SVG or PNG files</source>
        <translation>Ce programme ne peut pas écrire de fichiers SVG ou PNG</translation>
    </message>
    <message>
        <source>This program cannot write PDF files</source>
        <translation>Ce programme ne peut pas écrire de fichiers PDF</translation>
    </message>
    <message>
        <source>Try &apos;tallymar --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;tallymar --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Not timing</source>
        <translation>Pas de chronomètre</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Tallymar is not running</source>
        <translation>Tallymar n’est pas lancé</translation>
    </message>
    <message>
        <source>%1 since %2, today %3 in all</source>
        <translation>%1 depuis %2, aujourd’hui %3 en tout</translation>
    </message>
    <message>
        <source>Not timing, today %1 in all</source>
        <translation>Pas de chronomètre, aujourd’hui %1 en tout</translation>
    </message>
    <message>
        <source>The Tallymar window did not answer</source>
        <translation>La fenêtre de Tallymar n’a pas répondu</translation>
    </message>
    <message>
        <source>The Tallymar window closed before it answered</source>
        <translation>La fenêtre de Tallymar s’est fermée avant de répondre</translation>
    </message>
    <message>
        <source>The Tallymar window ended before it answered</source>
        <translation>La fenêtre de Tallymar s’est terminée avant de répondre</translation>
    </message>
    <message>
        <source>The Tallymar window did not answer within %1 seconds</source>
        <translation>La fenêtre de Tallymar n’a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>Timing %1 (%2 today)</source>
        <translation>Chronomètre sur %1 (%2 aujourd’hui)</translation>
    </message>
    <message>
        <source>Stopped %1 (%2 today)</source>
        <translation>%1 arrêtée (%2 aujourd’hui)</translation>
    </message>
    <message>
        <source>%1; try &apos;tallymar --help&apos;</source>
        <translation>%1&#xa0;; essayez «&#xa0;tallymar --help&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 belongs to the report command, not to %2</source>
        <translation>--%1 appartient à la commande report, pas à %2</translation>
    </message>
    <message>
        <source>start needs an activity: tallymar start ACTIVITY</source>
        <translation>start demande une activité&#xa0;: tallymar start ACTIVITÉ</translation>
    </message>
    <message>
        <source>%1 takes no activity</source>
        <translation>%1 ne prend pas d’activité</translation>
    </message>
    <message>
        <source>--json goes with status and activities</source>
        <translation>--json va avec status et activities</translation>
    </message>
    <message>
        <source>--wait goes with start and toggle</source>
        <translation>--wait va avec start et toggle</translation>
    </message>
    <message>
        <source>--wait needs a number of seconds</source>
        <translation>--wait demande un nombre de secondes</translation>
    </message>
    <message>
        <source>No session bus: %1</source>
        <translation>Pas de bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing is being timed: Tallymar is not running</source>
        <translation>Rien n’est chronométré&#xa0;: Tallymar n’est pas lancé</translation>
    </message>
    <message>
        <source>Tallymar is not running; its window lists the activities</source>
        <translation>Tallymar n’est pas lancé&#xa0;; sa fenêtre liste les activités</translation>
    </message>
    <message>
        <source>The Tallymar window cannot be started</source>
        <translation>La fenêtre de Tallymar ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>The Tallymar window of this session keeps its data in %1, not in %2; one window answers at a time</source>
        <translation>La fenêtre de Tallymar de cette session garde ses données dans %1, pas dans %2&#xa0;; une seule fenêtre répond à la fois</translation>
    </message>
    <message>
        <source>Nothing is being timed</source>
        <translation>Rien n’est chronométré</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>EditTimeDialog</name>
    <message>
        <source>Edit time spent</source>
        <translation>Modifier le temps passé</translation>
    </message>
    <message>
        <source>Save time</source>
        <translation>Enregistrer le temps</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Illegal time entered, retry!</source>
        <translation>Heure saisie non valide, réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>(&amp;enter a value up to 23:59:59)</source>
        <translation>(&amp;saisissez une valeur jusqu’à 23:59:59)</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une heure valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 in %3, line %4</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur valide (%2) dans %3, ligne %4</translation>
    </message>
    <message>
        <source>List index out of bounds (%1) in %2, line %3</source>
        <translation>Index de liste hors limites (%1) dans %2, ligne %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but the system could not confirm that it is safely on disk: %2</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré, mais le système n’a pas pu confirmer qu’il se trouve en sécurité sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>The unfinished archiving in &quot;%1&quot; cannot be read</source>
        <translation>L’archivage inachevé dans «&#xa0;%1&#xa0;» ne peut pas être lu</translation>
    </message>
    <message>
        <source>If you quit without saving, the times, notes and activities recorded since the last save are lost.</source>
        <translation>Si vous quittez sans enregistrer, les temps, notes et activités saisis depuis le dernier enregistrement sont perdus.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Tallymar is already running in this folder</source>
        <translation>Tallymar est déjà lancé dans ce dossier</translation>
    </message>
    <message>
        <source>Tallymar cannot open its lock file &quot;%1&quot;, so it cannot tell whether it is already running in this folder (perhaps for another user). Make the file readable, or remove it when no copy of Tallymar runs here</source>
        <translation>Tallymar ne peut pas ouvrir son fichier de verrou «&#xa0;%1&#xa0;» et ne peut donc pas savoir s’il est déjà lancé dans ce dossier (peut-être pour un autre utilisateur). Rendez le fichier lisible, ou supprimez-le si aucune copie de Tallymar n’est lancée ici</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: %2</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as a folder: %2</source>
        <translation>Impossible d’utiliser «&#xa0;%1&#xa0;» comme dossier&#xa0;: %2</translation>
    </message>
    <message>
        <source>The chart is too large for a PNG image</source>
        <translation>Le graphique est trop grand pour une image PNG</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>The activity descriptions have changes that are not saved.</source>
        <translation>Les descriptions des activités ont des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Les enregistrer avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Select or deselect an activity...</source>
        <translation>Sélectionnez ou désélectionnez une activité…</translation>
    </message>
    <message>
        <source>You can change the activity description too...</source>
        <translation>Vous pouvez aussi modifier la description de l’activité…</translation>
    </message>
    <message>
        <source>Create your custom report...</source>
        <translation>Créez votre rapport sur mesure…</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar...</source>
        <translation>Merci d’utiliser Tallymar…</translation>
    </message>
    <message>
        <source>Acti&amp;vities</source>
        <translation>Ac&amp;tivités</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Save descriptions</source>
        <translation>&amp;Enregistrer les descriptions</translation>
    </message>
    <message>
        <source>&amp;Export report…</source>
        <translation>E&amp;xporter le rapport…</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>&amp;Imprimer le rapport</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;New activity…</source>
        <translation>&amp;Nouvelle activité…</translation>
    </message>
    <message>
        <source>&amp;Start/stop the selected activity</source>
        <translation>&amp;Démarrer/arrêter l’activité sélectionnée</translation>
    </message>
    <message>
        <source>S&amp;top timing</source>
        <translation>A&amp;rrêter le chronomètre</translation>
    </message>
    <message>
        <source>&amp;Correct time…</source>
        <translation>&amp;Corriger le temps…</translation>
    </message>
    <message>
        <source>&amp;Delete activity…</source>
        <translation>&amp;Supprimer l’activité…</translation>
    </message>
    <message>
        <source>&amp;Create report</source>
        <translation>&amp;Créer le rapport</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;Activité</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Leave the note box</source>
        <translation>Quitter le champ de note</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Type a tab in the note box</source>
        <translation>Taper une tabulation dans le champ de note</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation>Page suivante ou précédente</translation>
    </message>
    <message>
        <source>Ctrl+PgDown, Ctrl+PgUp</source>
        <translation>Ctrl+Pg suiv, Ctrl+Pg préc</translation>
    </message>
    <message>
        <source>A menu, a page or a labelled field</source>
        <translation>Un menu, une page ou un champ étiqueté</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+lettre soulignée</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Re&amp;gister time</source>
        <translation>&amp;Saisie du temps</translation>
    </message>
    <message>
        <source>Report/se&amp;ttings</source>
        <translation>Rapport/&amp;paramètres</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À pr&amp;opos</translation>
    </message>
</context>
<context>
    <name>MaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valeur saisie non valide. Utilisez la touche Échap pour abandonner les modifications</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>running since %1</source>
        <translation>en cours depuis %1</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Time spent</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation>Ajouter une nouvelle activité</translation>
    </message>
    <message>
        <source>No activities yet: press Ctrl+N or right-click here to add one</source>
        <translation>Aucune activité pour l’instant&#xa0;: appuyez sur Ctrl+N ou cliquez ici avec le bouton droit pour en ajouter une</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar</source>
        <translation>Merci d’utiliser Tallymar</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Démarré à&#xa0;:</translation>
    </message>
    <message>
        <source>Stopped at:</source>
        <translation>Arrêté à&#xa0;:</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>arrêté à %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non démarré</translation>
    </message>
    <message>
        <source>Register time &amp;spent on:</source>
        <translation>Temps passé &amp;le&#xa0;:</translation>
    </message>
    <message>
        <source>Register time spent on:</source>
        <translation>Temps passé le&#xa0;:</translation>
    </message>
    <message>
        <source>Edit time spent</source>
        <translation>Modifier le temps passé</translation>
    </message>
    <message>
        <source>Total time today:</source>
        <translation>Total du jour&#xa0;:</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Heure actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Not started:</source>
        <translation>Non démarré&#xa0;:</translation>
    </message>
    <message>
        <source>Activities of the day</source>
        <translation>Activités du jour</translation>
    </message>
    <message>
        <source>&amp;Note for the selected activity:</source>
        <translation>&amp;Note de l’activité sélectionnée&#xa0;:</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar! Type the note of the selected activity here.</source>
        <translation>Merci d’utiliser Tallymar&#xa0;! Tapez ici la note de l’activité sélectionnée.</translation>
    </message>
    <message>
        <source>Note for the selected activity</source>
        <translation>Note de l’activité sélectionnée</translation>
    </message>
</context>
<context>
    <name>ReportChart</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Bars of the time per activity, and per %1 stacked by activity, from %2. The table below lists their values.</source>
        <translation>Barres du temps par activité, et par %1 empilées par activité, %2. Le tableau ci-dessous en donne les valeurs.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>No time recorded from %1</source>
        <translation>Aucun temps saisi %1</translation>
    </message>
    <message>
        <source>Time from %1</source>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Time per activity</source>
        <translation>Temps par activité</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>réel</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>arrondi</translation>
    </message>
    <message>
        <source> rounded</source>
        <translation> arrondi</translation>
    </message>
    <message>
        <source>Chart values</source>
        <translation>Valeurs du graphique</translation>
    </message>
    <message>
        <source>Per activity</source>
        <translation>Par activité</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation>Temps par jour</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Temps par semaine</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Temps par mois</translation>
    </message>
</context>
<context>
    <name>ReportSettingsPage</name>
    <message>
        <source>en</source>
        <comment>the language of the names of the days</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mois dernier</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Sets the start and end date: %1</source>
        <translation>Règle les dates de début et de fin&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Weeks begin on</source>
        <translation>Les semaines commencent &amp;le</translation>
    </message>
    <message>
        <source>Weeks begin on</source>
        <translation>Les semaines commencent le</translation>
    </message>
    <message>
        <source>%1 (as the locale)</source>
        <translation>%1 (selon les paramètres régionaux)</translation>
    </message>
    <message>
        <source>Report and program settings</source>
        <translation>Paramètres du rapport et du programme</translation>
    </message>
    <message>
        <source> Report settings </source>
        <translation> Paramètres du rapport </translation>
    </message>
    <message>
        <source>Report &amp;start date:</source>
        <translation>Dé&amp;but du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Report e&amp;nd date:</source>
        <translation>Fi&amp;n du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Only display activities with time spent</source>
        <translation>Uniquement les activités avec du te&amp;mps passé</translation>
    </message>
    <message>
        <source>&amp;Include notes in report</source>
        <translation>&amp;Inclure les notes dans le rapport</translation>
    </message>
    <message>
        <source> Round time off to... </source>
        <translation> Arrondir le temps à… </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>quarters</source>
        <translation>quarts d’heure</translation>
    </message>
    <message>
        <source>half hours</source>
        <translation>demi-heures</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ne pas arrondir</translation>
    </message>
    <message>
        <source>Round time off to...</source>
        <translation>Arrondir le temps à…</translation>
    </message>
    <message>
        <source>Create report</source>
        <translation>Créer le rapport</translation>
    </message>
    <message>
        <source> Program settings </source>
        <translation> Paramètres du programme </translation>
    </message>
    <message>
        <source>&amp;Update time spent every</source>
        <translation>Mettre à &amp;jour le temps toutes les</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Save data ever&amp;y</source>
        <translation>Enre&amp;gistrer les données toutes les</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>De&amp;lete activity information after</source>
        <translation>S&amp;upprimer les données après</translation>
    </message>
    <message>
        <source>days (0 = no autodelete)</source>
        <translation>jours (0 = jamais)</translation>
    </message>
    <message>
        <source>Archive deleted activity infor&amp;mation</source>
        <translation>Arc&amp;hiver les données supprimées</translation>
    </message>
    <message>
        <source>Ask before &amp;deleting an activity</source>
        <translation>Demander a&amp;vant de supprimer</translation>
    </message>
    <message>
        <source>As&amp;k after</source>
        <translation>D&amp;emander au bout de</translation>
    </message>
    <message>
        <source>minutes away (0 = off)</source>
        <translation>minutes d’absence (0 = jamais)</translation>
    </message>
    <message>
        <source>&amp;Close to the tray</source>
        <translation>Fermer dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Remind when nothing is timed, re&amp;peating every</source>
        <translation>Rappeler quand rien n’est &amp;chronométré, toutes les</translation>
    </message>
    <message>
        <source>minutes (0 = off)</source>
        <translation>minutes (0 = jamais)</translation>
    </message>
    <message>
        <source>Remind when one activity e&amp;xceeds</source>
        <translation>Rappeler &amp;quand une activité dépasse</translation>
    </message>
    <message>
        <source>hours (0 = off)</source>
        <translation>heures (0 = jamais)</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s idle time…</source>
        <translation>Recherche du temps d’inactivité du bureau…</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The PDF document stopped at page %1</source>
        <translation>Le document PDF s’est arrêté à la page %1</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; could not be started</source>
        <translation>L’impression sur «&#xa0;%1&#xa0;» n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; stopped at page %2</source>
        <translation>L’impression sur «&#xa0;%1&#xa0;» s’est arrêtée à la page %2</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; failed</source>
        <translation>L’impression sur «&#xa0;%1&#xa0;» a échoué</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Aucune imprimante n’est installée</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’est pas disponible</translation>
    </message>
    <message>
        <source>Tallymar - Report</source>
        <translation>Tallymar – Rapport</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Close report</source>
        <translation>Fermer le rapport</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;With charts</source>
        <translation>&amp;Avec les graphiques</translation>
    </message>
    <message>
        <source>Print and export with charts</source>
        <translation>Imprimer et exporter avec les graphiques</translation>
    </message>
    <message>
        <source>Print report, Preview and the PDF export add the charts after the text</source>
        <translation>«&#xa0;Imprimer le rapport&#xa0;», «&#xa0;Aperçu&#xa0;» et l’export PDF ajoutent les graphiques après le texte</translation>
    </message>
    <message numerus="yes">
        <source>Printed %n page(s) on &quot;%1&quot;</source>
        <translation>
            <numerusform>%n page imprimée sur «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>%n pages imprimées sur «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>Tallymar - Print preview</source>
        <translation>Tallymar – Aperçu avant impression</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG images of the chart (*.png)</source>
        <translation>Images PNG du graphique (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings of the chart (*.svg)</source>
        <translation>Dessins SVG du graphique (*.svg)</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Saved the report as %1</source>
        <translation>Rapport enregistré sous %1</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar!</source>
        <translation>Merci d’utiliser Tallymar&#xa0;!</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Page hint</source>
        <translation>Conseil de la page</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tallymar: nothing is being timed</source>
        <translation>Tallymar&#xa0;: rien n’est chronométré</translation>
    </message>
    <message>
        <source>Tallymar: %1</source>
        <translation>Tallymar&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tallymar: %1 / %2</source>
        <translation>Tallymar&#xa0;: %1 / %2</translation>
    </message>
    <message>
        <source>No activities today</source>
        <translation>Aucune activité aujourd’hui</translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation>Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>Hide the window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Show the window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>new activity “%1”</source>
        <translation>nouvelle activité «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>deletion of “%1”</source>
        <translation>suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>discarding the time away</source>
        <translation>retrait du temps d’absence</translation>
    </message>
    <message>
        <source>description edit</source>
        <translation>modification de la description</translation>
    </message>
    <message>
        <source>note change</source>
        <translation>modification de la note</translation>
    </message>
    <message>
        <source>time correction</source>
        <translation>correction du temps</translation>
    </message>
    <message>
        <source>start of “%1”</source>
        <translation>démarrage de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>stop of “%1”</source>
        <translation>arrêt de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
</TS>
