<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Tallymar</source>
        <translation>Über Tallymar</translation>
    </message>
    <message>
        <source>Tallymar (v1.0)</source>
        <translation>Tallymar (Version 1.0)</translation>
    </message>
    <message>
        <source>Made with Qt 6 and C++20</source>
        <translation>Erstellt mit Qt 6 und C++20</translation>
    </message>
    <message>
        <source>Written by the Tallymar developers</source>
        <translation>Geschrieben von den Tallymar-Entwicklern</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer</translation>
    </message>
    <message>
        <source>Report a problem in the Tallymar project&apos;s issue tracker</source>
        <translation>Probleme bitte im Fehlerverfolgungssystem des Tallymar-Projekts melden</translation>
    </message>
    <message>
        <source>Tallymar - time well kept</source>
        <translation>Tallymar – gut erfasste Zeit</translation>
    </message>
</context>
<context>
    <name>ActivitiesPage</name>
    <message>
        <source>Save the activity descriptions</source>
        <translation>Tätigkeitsbeschreibungen speichern</translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation>Neue Tätigkeit hinzufügen</translation>
    </message>
    <message>
        <source>Delete an activity</source>
        <translation>Tätigkeit löschen</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Tätigkeiten</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Activity description</source>
        <translation>Tätigkeitsbeschreibung</translation>
    </message>
    <message>
        <source>Save descriptions</source>
        <translation>Beschreibungen speichern</translation>
    </message>
    <message numerus="yes">
        <source>Delete the activity “%1” and its time on %n day(s)?</source>
        <translation>
            <numerusform>Die Tätigkeit „%1“ und ihre Zeit an %n Tag löschen?</numerusform>
            <numerusform>Die Tätigkeit „%1“ und ihre Zeit an %n Tagen löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the activity “%1”?</source>
        <translation>Die Tätigkeit „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Tätigkeit löschen</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings it back until you close the program; “Save descriptions” makes the deletion permanent.</source>
        <translation>Bearbeiten &gt; Rückgängig holt sie zurück, bis das Programm geschlossen wird; „Beschreibungen speichern“ macht das Löschen endgültig.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>ActivityMatch</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (Schlüssel %2)</translation>
    </message>
    <message>
        <source>%1 fits more than one activity: %2; give more of the description, or the key</source>
        <translation>%1 passt zu mehr als einer Tätigkeit: %2; bitte mehr von der Beschreibung oder den Schlüssel angeben</translation>
    </message>
    <message>
        <source>Name an activity: its description, the start of it, or its key</source>
        <translation>Bitte eine Tätigkeit nennen: ihre Beschreibung, deren Anfang oder ihren Schlüssel</translation>
    </message>
    <message>
        <source>There is no activity %1; there are no activities yet</source>
        <translation>Es gibt keine Tätigkeit %1; es gibt noch keine Tätigkeiten</translation>
    </message>
    <message>
        <source>There is no activity %1; the closest is %2</source>
        <translation>Es gibt keine Tätigkeit %1; am ähnlichsten ist %2</translation>
    </message>
    <message>
        <source>There is no activity %1; the closest are %2</source>
        <translation>Es gibt keine Tätigkeit %1; am ähnlichsten sind %2</translation>
    </message>
    <message>
        <source>Tallymar is waiting for an answer in its window; answer it first</source>
        <translation>Tallymar wartet in seinem Fenster auf eine Antwort; bitte zuerst dort antworten</translation>
    </message>
    <message>
        <source>Nothing was timed yet, so there is no last activity; name one</source>
        <translation>Es wurde noch keine Zeit gemessen, daher gibt es keine letzte Tätigkeit; bitte eine nennen</translation>
    </message>
</context>
<context>
    <name>AddActivityDialog</name>
    <message>
        <source>Add a new activity</source>
        <translation>Neue Tätigkeit hinzufügen</translation>
    </message>
    <message>
        <source>Save activity</source>
        <translation>Tätigkeit speichern</translation>
    </message>
    <message>
        <source>Activity &amp;description:</source>
        <translation>Tätigkeits&amp;beschreibung:</translation>
    </message>
</context>
<context>
    <name>Away</name>
    <message>
        <source>This desktop offers no idle time: only the screen lock is watched.</source>
        <translation>Dieser Desktop meldet keine Leerlaufzeit: nur die Bildschirmsperre wird beobachtet.</translation>
    </message>
    <message>
        <source>Time away is read from %1 and the screen lock.</source>
        <translation>Die Abwesenheit wird aus %1 und der Bildschirmsperre gelesen.</translation>
    </message>
    <message>
        <source>a source of its own</source>
        <translation>einer eigenen Quelle</translation>
    </message>
    <message>
        <source>GNOME&apos;s idle monitor</source>
        <translation>dem Leerlaufmonitor von GNOME</translation>
    </message>
    <message>
        <source>the desktop&apos;s screen saver service</source>
        <translation>dem Bildschirmschonerdienst des Desktops</translation>
    </message>
    <message>
        <source>the X server</source>
        <translation>dem X-Server</translation>
    </message>
    <message>
        <source>the login manager (logind)</source>
        <translation>der Anmeldeverwaltung (logind)</translation>
    </message>
    <message>
        <source>%1 has run for %2.</source>
        <translation>%1 läuft seit %2.</translation>
    </message>
    <message>
        <source>Keep timing</source>
        <translation>Weiter messen</translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation>Zeitmessung beenden</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>Show Tallymar</source>
        <translation>Tallymar anzeigen</translation>
    </message>
    <message>
        <source>Nothing is being timed.</source>
        <translation>Keine Zeitmessung.</translation>
    </message>
</context>
<context>
    <name>ComingBackDialog</name>
    <message>
        <source>You were away from %1 to %2 (%3) while &quot;%4&quot; was being timed.</source>
        <translation>Sie waren von %1 bis %2 (%3) abwesend, während die Zeit für „%4“ lief.</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>

What should become of the time you were away?</source>
        <translation>

Was soll mit der Zeit Ihrer Abwesenheit geschehen?</translation>
    </message>
    <message>
        <source>Keep the time</source>
        <translation>Zeit behalten</translation>
    </message>
    <message>
        <source>Discard the time away</source>
        <translation>Abwesenheit verwerfen</translation>
    </message>
    <message>
        <source>Discard it and stop timing</source>
        <translation>Verwerfen und Zeitmessung beenden</translation>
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
        <translation>Erfasst die Zeit, die Sie für Tätigkeiten aufwenden, Tag für Tag.

Ohne Befehl öffnet das Programm sein Fenster. Der Befehl
  report --from JJJJ-MM-TT --to JJJJ-MM-TT [--format text|csv|pdf|svg|png] [--output DATEI]
         [--rounding MINUTEN] [--notes] [--all-activities] [--data-folder ORDNER]
schreibt den Bericht des Datenordners über diese Tage (svg und png: sein Diagramm) und endet.
Er liest die Datendateien nur, auch während das Fensterprogramm im selben Ordner läuft.
Nicht angegebene Optionen übernehmen die zuletzt im Fenster verwendeten Berichtseinstellungen.

Die Befehle
  start TÄTIGKEIT, stop, toggle [TÄTIGKEIT], status [--json], activities [--json]
fragen das laufende Fenster über den Sitzungsbus; start und toggle öffnen das Fenster, wenn
keines läuft. TÄTIGKEIT ist eine Beschreibung, ihr Schlüssel oder der Anfang einer
Beschreibung, der zu keiner anderen passt, in beliebiger Groß- und Kleinschreibung.

Rückgabewert: 0 erledigt, 1 die Daten oder die Ausgabedatei konnten nicht gelesen oder
geschrieben werden, oder eine unbekannte oder mehrdeutige Tätigkeit, 2 falsche Argumente,
3 kein Sitzungsbus, oder das Fenster hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>report, start, stop, toggle, status, activities, or nothing to open the window.</source>
        <translation>report, start, stop, toggle, status, activities, oder nichts, um das Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>[command]</source>
        <translation>[Befehl]</translation>
    </message>
    <message>
        <source>Keep the data files in &lt;folder&gt; instead of the folder the program starts in; the window creates it when missing.</source>
        <translation>Die Datendateien in &lt;Ordner&gt; statt im Startordner des Programms führen; das Fenster legt ihn an, wenn er fehlt.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>report: the first day, YYYY-MM-DD.</source>
        <translation>report: der erste Tag, JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>report: the last day, YYYY-MM-DD.</source>
        <translation>report: der letzte Tag, JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>report: text (default), csv, pdf, or the chart as svg or png.</source>
        <translation>report: text (Vorgabe), csv, pdf oder das Diagramm als svg oder png.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>report: the file to write (default: standard output; required for pdf, svg and png).</source>
        <translation>report: die zu schreibende Datei (Vorgabe: Standardausgabe; nötig für pdf, svg und png).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>report: round each time to 1, 10, 15, 30 or 60 minutes, or 0 for no rounding.</source>
        <translation>report: jede Zeit auf 1, 10, 15, 30 oder 60 Minuten runden, oder 0 für keine Rundung.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>report: include the notes.</source>
        <translation>report: die Notizen aufnehmen.</translation>
    </message>
    <message>
        <source>report: leave the notes out.</source>
        <translation>report: die Notizen weglassen.</translation>
    </message>
    <message>
        <source>report: include activities without time.</source>
        <translation>report: auch Tätigkeiten ohne Zeit aufnehmen.</translation>
    </message>
    <message>
        <source>report: only activities with time spent.</source>
        <translation>report: nur Tätigkeiten mit aufgewendeter Zeit.</translation>
    </message>
    <message>
        <source>status, activities: write JSON instead of lines of text.</source>
        <translation>status, activities: JSON statt Textzeilen schreiben.</translation>
    </message>
    <message>
        <source>start, toggle: how long to wait for a window started for the purpose to answer (default 30).</source>
        <translation>start, toggle: wie lange auf die Antwort eines eigens gestarteten Fensters gewartet wird (Vorgabe 30).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1 Try &apos;tallymar --help&apos; for more information.</source>
        <translation>%1 Mehr dazu mit „tallymar --help“.</translation>
    </message>
    <message>
        <source>--json and --wait go with a command: tallymar status --json ...</source>
        <translation>--json und --wait gehören zu einem Befehl: tallymar status --json …</translation>
    </message>
    <message>
        <source>The report options need the command: tallymar report ...</source>
        <translation>Die Berichtsoptionen brauchen den Befehl: tallymar report …</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 ist erforderlich</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is not a date in the form YYYY-MM-DD</source>
        <translation>--%1 „%2“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 und --%2 schließen einander aus</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; is not one of text, csv, pdf, svg, png</source>
        <translation>--format „%1“ ist keines von text, csv, pdf, svg, png</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--format %1 needs --output FILE</source>
        <translation>--format %1 braucht --output DATEI</translation>
    </message>
    <message>
        <source>--rounding &apos;%1&apos; is not one of 0, 1, 10, 15, 30, 60</source>
        <translation>--rounding „%1“ ist keines von 0, 1, 10, 15, 30, 60</translation>
    </message>
    <message>
        <source>--data-folder needs a folder</source>
        <translation>--data-folder braucht einen Ordner</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>Der Datenordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>Unable to write the report to standard output: %1</source>
        <translation>Der Bericht kann nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>This program cannot write SVG or PNG files</source>
        <translation>Dieses Programm kann keine SVG- oder PNG-Dateien schreiben</translation>
    </message>
    <message>
        <source>This program cannot write PDF files</source>
        <translation>Dieses Programm kann keine PDF-Dateien schreiben</translation>
    </message>
    <message>
        <source>Try &apos;tallymar --help&apos; for more information.</source>
        <translation>Mehr dazu mit „tallymar --help“.</translation>
    </message>
    <message>
        <source>Not timing</source>
        <translation>Keine Zeitmessung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Tallymar is not running</source>
        <translation>Tallymar läuft nicht</translation>
    </message>
    <message>
        <source>%1 since %2, today %3 in all</source>
        <translation>%1 seit %2, heute insgesamt %3</translation>
    </message>
    <message>
        <source>Not timing, today %1 in all</source>
        <translation>Keine Zeitmessung, heute insgesamt %1</translation>
    </message>
    <message>
        <source>The Tallymar window did not answer</source>
        <translation>Das Tallymar-Fenster hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The Tallymar window closed before it answered</source>
        <translation>Das Tallymar-Fenster wurde vor seiner Antwort geschlossen</translation>
    </message>
    <message>
        <source>The Tallymar window ended before it answered</source>
        <translation>Das Tallymar-Fenster hat sich vor seiner Antwort beendet</translation>
    </message>
    <message>
        <source>The Tallymar window did not answer within %1 seconds</source>
        <translation>Das Tallymar-Fenster hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>Timing %1 (%2 today)</source>
        <translation>Zeitmessung für %1 (heute %2)</translation>
    </message>
    <message>
        <source>Stopped %1 (%2 today)</source>
        <translation>%1 angehalten (heute %2)</translation>
    </message>
    <message>
        <source>%1; try &apos;tallymar --help&apos;</source>
        <translation>%1; mehr dazu mit „tallymar --help“</translation>
    </message>
    <message>
        <source>--%1 belongs to the report command, not to %2</source>
        <translation>--%1 gehört zum Befehl report, nicht zu %2</translation>
    </message>
    <message>
        <source>start needs an activity: tallymar start ACTIVITY</source>
        <translation>start braucht eine Tätigkeit: tallymar start TÄTIGKEIT</translation>
    </message>
    <message>
        <source>%1 takes no activity</source>
        <translation>%1 nimmt keine Tätigkeit</translation>
    </message>
    <message>
        <source>--json goes with status and activities</source>
        <translation>--json gehört zu status und activities</translation>
    </message>
    <message>
        <source>--wait goes with start and toggle</source>
        <translation>--wait gehört zu start und toggle</translation>
    </message>
    <message>
        <source>--wait needs a number of seconds</source>
        <translation>--wait braucht eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>No session bus: %1</source>
        <translation>Kein Sitzungsbus: %1</translation>
    </message>
    <message>
        <source>Nothing is being timed: Tallymar is not running</source>
        <translation>Keine Zeitmessung: Tallymar läuft nicht</translation>
    </message>
    <message>
        <source>Tallymar is not running; its window lists the activities</source>
        <translation>Tallymar läuft nicht; sein Fenster listet die Tätigkeiten</translation>
    </message>
    <message>
        <source>The Tallymar window cannot be started</source>
        <translation>Das Tallymar-Fenster kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>The Tallymar window of this session keeps its data in %1, not in %2; one window answers at a time</source>
        <translation>Das Tallymar-Fenster dieser Sitzung führt seine Daten in %1, nicht in %2; es antwortet immer nur ein Fenster</translation>
    </message>
    <message>
        <source>Nothing is being timed</source>
        <translation>Keine Zeitmessung</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Unbekannter Befehl „%1“</translation>
    </message>
</context>
<context>
    <name>EditTimeDialog</name>
    <message>
        <source>Edit time spent</source>
        <translation>Aufgewendete Zeit bearbeiten</translation>
    </message>
    <message>
        <source>Save time</source>
        <translation>Zeit speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Illegal time entered, retry!</source>
        <translation>Ungültige Zeit eingegeben, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>(&amp;enter a value up to 23:59:59)</source>
        <translation>(einen Wert bis 23:59:59 &amp;eingeben)</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Dezimalzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>„%1“ ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 in %3, line %4</source>
        <translation>„%1“ ist kein gültiger Wert (%2) in %3, Zeile %4</translation>
    </message>
    <message>
        <source>List index out of bounds (%1) in %2, line %3</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1) in %2, Zeile %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but the system could not confirm that it is safely on disk: %2</source>
        <translation>„%1“ wurde gespeichert, aber das System konnte nicht bestätigen, dass die Datei sicher auf dem Datenträger liegt: %2</translation>
    </message>
    <message>
        <source>The unfinished archiving in &quot;%1&quot; cannot be read</source>
        <translation>Die unvollendete Archivierung in „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>If you quit without saving, the times, notes and activities recorded since the last save are lost.</source>
        <translation>Wenn Sie ohne Speichern beenden, gehen die seit dem letzten Speichern erfassten Zeiten, Notizen und Tätigkeiten verloren.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Tallymar is already running in this folder</source>
        <translation>Tallymar läuft bereits in diesem Ordner</translation>
    </message>
    <message>
        <source>Tallymar cannot open its lock file &quot;%1&quot;, so it cannot tell whether it is already running in this folder (perhaps for another user). Make the file readable, or remove it when no copy of Tallymar runs here</source>
        <translation>Tallymar kann seine Sperrdatei „%1“ nicht öffnen und kann daher nicht feststellen, ob es in diesem Ordner bereits läuft (vielleicht für einen anderen Benutzer). Machen Sie die Datei lesbar oder entfernen Sie sie, wenn hier keine Tallymar-Instanz läuft</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as a folder: %2</source>
        <translation>„%1“ kann nicht als Ordner verwendet werden: %2</translation>
    </message>
    <message>
        <source>The chart is too large for a PNG image</source>
        <translation>Das Diagramm ist zu groß für ein PNG-Bild</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The activity descriptions have changes that are not saved.</source>
        <translation>Die Tätigkeitsbeschreibungen haben ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Select or deselect an activity...</source>
        <translation>Tätigkeit auswählen oder abwählen …</translation>
    </message>
    <message>
        <source>You can change the activity description too...</source>
        <translation>Sie können auch die Tätigkeitsbeschreibung ändern …</translation>
    </message>
    <message>
        <source>Create your custom report...</source>
        <translation>Erstellen Sie Ihren eigenen Bericht …</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar...</source>
        <translation>Danke, dass Sie Tallymar verwenden …</translation>
    </message>
    <message>
        <source>Acti&amp;vities</source>
        <translation>Tätig&amp;keiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Save descriptions</source>
        <translation>Beschreibungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Export report…</source>
        <translation>Bericht &amp;exportieren …</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>Bericht &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;New activity…</source>
        <translation>&amp;Neue Tätigkeit …</translation>
    </message>
    <message>
        <source>&amp;Start/stop the selected activity</source>
        <translation>Zeitmessung der gewählten Tätigkeit &amp;starten/anhalten</translation>
    </message>
    <message>
        <source>S&amp;top timing</source>
        <translation>Zeitmessung &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Correct time…</source>
        <translation>Zeit &amp;korrigieren …</translation>
    </message>
    <message>
        <source>&amp;Delete activity…</source>
        <translation>Tätigkeit &amp;löschen …</translation>
    </message>
    <message>
        <source>&amp;Create report</source>
        <translation>Bericht &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Tallymar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;Tätigkeit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Be&amp;richt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Leave the note box</source>
        <translation>Notizfeld verlassen</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Type a tab in the note box</source>
        <translation>Tabulator im Notizfeld eingeben</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Strg+Tab</translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation>Nächste oder vorige Seite</translation>
    </message>
    <message>
        <source>Ctrl+PgDown, Ctrl+PgUp</source>
        <translation>Strg+Bild ab, Strg+Bild auf</translation>
    </message>
    <message>
        <source>A menu, a page or a labelled field</source>
        <translation>Ein Menü, eine Seite oder ein beschriftetes Feld</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Re&amp;gister time</source>
        <translation>Zeit er&amp;fassen</translation>
    </message>
    <message>
        <source>Report/se&amp;ttings</source>
        <translation>Bericht/Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Über</translation>
    </message>
</context>
<context>
    <name>MaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Ungültige Eingabe. Mit der Esc-Taste werden die Änderungen verworfen</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>running since %1</source>
        <translation>läuft seit %1</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Tätigkeit</translation>
    </message>
    <message>
        <source>Time spent</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation>Neue Tätigkeit hinzufügen</translation>
    </message>
    <message>
        <source>No activities yet: press Ctrl+N or right-click here to add one</source>
        <translation>Noch keine Tätigkeiten: Strg+N drücken oder hier rechts klicken, um eine hinzuzufügen</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar</source>
        <translation>Danke, dass Sie Tallymar verwenden</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Gestartet um:</translation>
    </message>
    <message>
        <source>Stopped at:</source>
        <translation>Angehalten um:</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>angehalten um %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>Register time &amp;spent on:</source>
        <translation>Zeit erfassen &amp;am:</translation>
    </message>
    <message>
        <source>Register time spent on:</source>
        <translation>Zeit erfassen am:</translation>
    </message>
    <message>
        <source>Edit time spent</source>
        <translation>Aufgewendete Zeit bearbeiten</translation>
    </message>
    <message>
        <source>Total time today:</source>
        <translation>Heute gesamt:</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Not started:</source>
        <translation>Nicht gestartet:</translation>
    </message>
    <message>
        <source>Activities of the day</source>
        <translation>Tätigkeiten des Tages</translation>
    </message>
    <message>
        <source>&amp;Note for the selected activity:</source>
        <translation>&amp;Notiz zur gewählten Tätigkeit:</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar! Type the note of the selected activity here.</source>
        <translation>Danke, dass Sie Tallymar verwenden! Hier die Notiz zur gewählten Tätigkeit eingeben.</translation>
    </message>
    <message>
        <source>Note for the selected activity</source>
        <translation>Notiz zur gewählten Tätigkeit</translation>
    </message>
</context>
<context>
    <name>ReportChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Bars of the time per activity, and per %1 stacked by activity, from %2. The table below lists their values.</source>
        <translation>Balken der Zeit je Tätigkeit und je %1 nach Tätigkeit gestapelt, %2. Die Tabelle darunter listet ihre Werte.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>No time recorded from %1</source>
        <translation>Keine Zeit erfasst von %1</translation>
    </message>
    <message>
        <source>Time from %1</source>
        <translation>Zeit von %1</translation>
    </message>
    <message>
        <source>Time per activity</source>
        <translation>Zeit je Tätigkeit</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>tatsächlich</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>gerundet</translation>
    </message>
    <message>
        <source> rounded</source>
        <translation> gerundet</translation>
    </message>
    <message>
        <source>Chart values</source>
        <translation>Diagrammwerte</translation>
    </message>
    <message>
        <source>Per activity</source>
        <translation>Je Tätigkeit</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Tätigkeit</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Gerundet</translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation>Zeit je Tag</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Zeit je Woche</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Zeit je Monat</translation>
    </message>
</context>
<context>
    <name>ReportSettingsPage</name>
    <message>
        <source>en</source>
        <comment>the language of the names of the days</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Sets the start and end date: %1</source>
        <translation>Setzt Anfangs- und Enddatum: %1</translation>
    </message>
    <message>
        <source>&amp;Weeks begin on</source>
        <translation>&amp;Wochen beginnen am</translation>
    </message>
    <message>
        <source>Weeks begin on</source>
        <translation>Wochen beginnen am</translation>
    </message>
    <message>
        <source>%1 (as the locale)</source>
        <translation>%1 (wie im Gebietsschema)</translation>
    </message>
    <message>
        <source>Report and program settings</source>
        <translation>Bericht- und Programmeinstellungen</translation>
    </message>
    <message>
        <source> Report settings </source>
        <translation> Berichtseinstellungen </translation>
    </message>
    <message>
        <source>Report &amp;start date:</source>
        <translation>Berichts&amp;anfang:</translation>
    </message>
    <message>
        <source>Report e&amp;nd date:</source>
        <translation>Berichts&amp;ende:</translation>
    </message>
    <message>
        <source>&amp;Only display activities with time spent</source>
        <translation>Nur Tätigkeiten mit aufgewendeter Zeit an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Include notes in report</source>
        <translation>&amp;Notizen in den Bericht aufnehmen</translation>
    </message>
    <message>
        <source> Round time off to... </source>
        <translation> Zeit runden auf … </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>quarters</source>
        <translation>Viertelstunden</translation>
    </message>
    <message>
        <source>half hours</source>
        <translation>halbe Stunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nicht runden</translation>
    </message>
    <message>
        <source>Round time off to...</source>
        <translation>Zeit runden auf …</translation>
    </message>
    <message>
        <source>Create report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source> Program settings </source>
        <translation> Programmeinstellungen </translation>
    </message>
    <message>
        <source>&amp;Update time spent every</source>
        <translation>Laufende Zeit akt&amp;ualisieren alle</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Save data ever&amp;y</source>
        <translation>Daten s&amp;peichern alle</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>De&amp;lete activity information after</source>
        <translation>Tätigkeitsdaten &amp;löschen nach</translation>
    </message>
    <message>
        <source>days (0 = no autodelete)</source>
        <translation>Tagen (0 = nie löschen)</translation>
    </message>
    <message>
        <source>Archive deleted activity infor&amp;mation</source>
        <translation>Gelöschte Tätigkeitsdaten arch&amp;ivieren</translation>
    </message>
    <message>
        <source>Ask before &amp;deleting an activity</source>
        <translation>&amp;Vor dem Löschen einer Tätigkeit fragen</translation>
    </message>
    <message>
        <source>As&amp;k after</source>
        <translation>Nachfra&amp;gen nach</translation>
    </message>
    <message>
        <source>minutes away (0 = off)</source>
        <translation>Minuten Abwesenheit (0 = aus)</translation>
    </message>
    <message>
        <source>&amp;Close to the tray</source>
        <translation>Beim S&amp;chließen im Infobereich bleiben</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Remind when nothing is timed, re&amp;peating every</source>
        <translation>Erinnern, wenn keine Zeit läuft, wiederh&amp;olt alle</translation>
    </message>
    <message>
        <source>minutes (0 = off)</source>
        <translation>Minuten (0 = aus)</translation>
    </message>
    <message>
        <source>Remind when one activity e&amp;xceeds</source>
        <translation>Erinnern, wenn eine Tätigkeit länger l&amp;äuft als</translation>
    </message>
    <message>
        <source>hours (0 = off)</source>
        <translation>Stunden (0 = aus)</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s idle time…</source>
        <translation>Die Leerlaufzeit des Desktops wird gesucht …</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The PDF document stopped at page %1</source>
        <translation>Das PDF-Dokument brach bei Seite %1 ab</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; could not be started</source>
        <translation>Der Druckauftrag auf „%1“ konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; stopped at page %2</source>
        <translation>Der Druckauftrag auf „%1“ brach bei Seite %2 ab</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; failed</source>
        <translation>Der Druckauftrag auf „%1“ ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Es ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>Der Drucker „%1“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Tallymar - Report</source>
        <translation>Tallymar – Bericht</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Close report</source>
        <translation>Bericht schließen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;With charts</source>
        <translation>&amp;Mit Diagrammen</translation>
    </message>
    <message>
        <source>Print and export with charts</source>
        <translation>Mit Diagrammen drucken und exportieren</translation>
    </message>
    <message>
        <source>Print report, Preview and the PDF export add the charts after the text</source>
        <translation>„Bericht drucken“, „Vorschau“ und der PDF-Export fügen die Diagramme nach dem Text an</translation>
    </message>
    <message numerus="yes">
        <source>Printed %n page(s) on &quot;%1&quot;</source>
        <translation>
            <numerusform>%n Seite auf „%1“ gedruckt</numerusform>
            <numerusform>%n Seiten auf „%1“ gedruckt</numerusform>
        </translation>
    </message>
    <message>
        <source>Tallymar - Print preview</source>
        <translation>Tallymar – Druckvorschau</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG images of the chart (*.png)</source>
        <translation>PNG-Bilder des Diagramms (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings of the chart (*.svg)</source>
        <translation>SVG-Zeichnungen des Diagramms (*.svg)</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Saved the report as %1</source>
        <translation>Bericht gespeichert als %1</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar!</source>
        <translation>Danke, dass Sie Tallymar verwenden!</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Page hint</source>
        <translation>Hinweis zur Seite</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tallymar: nothing is being timed</source>
        <translation>Tallymar: keine Zeitmessung</translation>
    </message>
    <message>
        <source>Tallymar: %1</source>
        <translation>Tallymar: %1</translation>
    </message>
    <message>
        <source>Tallymar: %1 / %2</source>
        <translation>Tallymar: %1 / %2</translation>
    </message>
    <message>
        <source>No activities today</source>
        <translation>Heute keine Tätigkeiten</translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation>Zeitmessung beenden</translation>
    </message>
    <message>
        <source>Hide the window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Show the window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>new activity “%1”</source>
        <translation>neue Tätigkeit „%1“</translation>
    </message>
    <message>
        <source>deletion of “%1”</source>
        <translation>Löschen von „%1“</translation>
    </message>
    <message>
        <source>discarding the time away</source>
        <translation>Verwerfen der Abwesenheit</translation>
    </message>
    <message>
        <source>description edit</source>
        <translation>Bearbeiten der Beschreibung</translation>
    </message>
    <message>
        <source>note change</source>
        <translation>Änderung der Notiz</translation>
    </message>
    <message>
        <source>time correction</source>
        <translation>Korrektur der Zeit</translation>
    </message>
    <message>
        <source>start of “%1”</source>
        <translation>Start von „%1“</translation>
    </message>
    <message>
        <source>stop of “%1”</source>
        <translation>Anhalten von „%1“</translation>
    </message>
</context>
</TS>
