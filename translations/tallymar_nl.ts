<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Tallymar</source>
        <translation>Over Tallymar</translation>
    </message>
    <message>
        <source>Tallymar (v1.0)</source>
        <translation>Tallymar (versie 1.0)</translation>
    </message>
    <message>
        <source>Made with Qt 6 and C++20</source>
        <translation>Gemaakt met Qt 6 en C++20</translation>
    </message>
    <message>
        <source>Written by the Tallymar developers</source>
        <translation>Geschreven door de ontwikkelaars van Tallymar</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Vrije software onder de GNU General Public License, versie 3 of later</translation>
    </message>
    <message>
        <source>Report a problem in the Tallymar project&apos;s issue tracker</source>
        <translation>Meld een probleem in de issuetracker van het Tallymar-project</translation>
    </message>
    <message>
        <source>Tallymar - time well kept</source>
        <translation>Tallymar – tijd goed bijgehouden</translation>
    </message>
</context>
<context>
    <name>ActivitiesPage</name>
    <message>
        <source>Save the activity descriptions</source>
        <translation>Omschrijvingen van de activiteiten opslaan</translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation>Nieuwe activiteit toevoegen</translation>
    </message>
    <message>
        <source>Delete an activity</source>
        <translation>Activiteit verwijderen</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Activiteiten</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Aangemaakt</translation>
    </message>
    <message>
        <source>Activity description</source>
        <translation>Omschrijving van de activiteit</translation>
    </message>
    <message>
        <source>Save descriptions</source>
        <translation>Omschrijvingen opslaan</translation>
    </message>
    <message numerus="yes">
        <source>Delete the activity “%1” and its time on %n day(s)?</source>
        <translation>
            <numerusform>De activiteit ‘%1’ en de tijd ervan op %n dag verwijderen?</numerusform>
            <numerusform>De activiteit ‘%1’ en de tijd ervan op %n dagen verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the activity “%1”?</source>
        <translation>De activiteit ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation>Activiteit verwijderen</translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings it back until you close the program; “Save descriptions” makes the deletion permanent.</source>
        <translation>Bewerken &gt; Ongedaan maken haalt haar terug tot u het programma sluit; ‘Omschrijvingen opslaan’ maakt het verwijderen definitief.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Niet meer vragen</translation>
    </message>
</context>
<context>
    <name>ActivityMatch</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (sleutel %2)</translation>
    </message>
    <message>
        <source>%1 fits more than one activity: %2; give more of the description, or the key</source>
        <translation>%1 past bij meer dan één activiteit: %2; geef meer van de omschrijving, of de sleutel</translation>
    </message>
    <message>
        <source>Name an activity: its description, the start of it, or its key</source>
        <translation>Noem een activiteit: haar omschrijving, het begin ervan, of haar sleutel</translation>
    </message>
    <message>
        <source>There is no activity %1; there are no activities yet</source>
        <translation>Er is geen activiteit %1; er zijn nog geen activiteiten</translation>
    </message>
    <message>
        <source>There is no activity %1; the closest is %2</source>
        <translation>Er is geen activiteit %1; het meest gelijkend is %2</translation>
    </message>
    <message>
        <source>There is no activity %1; the closest are %2</source>
        <translation>Er is geen activiteit %1; het meest gelijkend zijn %2</translation>
    </message>
    <message>
        <source>Tallymar is waiting for an answer in its window; answer it first</source>
        <translation>Tallymar wacht in zijn venster op een antwoord; beantwoord dat eerst</translation>
    </message>
    <message>
        <source>Nothing was timed yet, so there is no last activity; name one</source>
        <translation>Er is nog geen tijd bijgehouden, dus er is geen laatste activiteit; noem er een</translation>
    </message>
</context>
<context>
    <name>AddActivityDialog</name>
    <message>
        <source>Add a new activity</source>
        <translation>Nieuwe activiteit toevoegen</translation>
    </message>
    <message>
        <source>Save activity</source>
        <translation>Activiteit opslaan</translation>
    </message>
    <message>
        <source>Activity &amp;description:</source>
        <translation>&amp;Omschrijving van de activiteit:</translation>
    </message>
</context>
<context>
    <name>Away</name>
    <message>
        <source>This desktop offers no idle time: only the screen lock is watched.</source>
        <translation>Dit bureaublad geeft geen inactieve tijd: alleen de schermvergrendeling wordt gevolgd.</translation>
    </message>
    <message>
        <source>Time away is read from %1 and the screen lock.</source>
        <translation>De afwezige tijd wordt gelezen uit %1 en de schermvergrendeling.</translation>
    </message>
    <message>
        <source>a source of its own</source>
        <translation>een eigen bron</translation>
    </message>
    <message>
        <source>GNOME&apos;s idle monitor</source>
        <translation>de inactiviteitsmonitor van GNOME</translation>
    </message>
    <message>
        <source>the desktop&apos;s screen saver service</source>
        <translation>de schermbeveiligingsdienst van het bureaublad</translation>
    </message>
    <message>
        <source>the X server</source>
        <translation>de X-server</translation>
    </message>
    <message>
        <source>the login manager (logind)</source>
        <translation>het aanmeldbeheer (logind)</translation>
    </message>
    <message>
        <source>%1 has run for %2.</source>
        <translation>%1 loopt al %2.</translation>
    </message>
    <message>
        <source>Keep timing</source>
        <translation>Tijd laten lopen</translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation>Tijd stoppen</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>Show Tallymar</source>
        <translation>Tallymar tonen</translation>
    </message>
    <message>
        <source>Nothing is being timed.</source>
        <translation>Er wordt geen tijd bijgehouden.</translation>
    </message>
</context>
<context>
    <name>ComingBackDialog</name>
    <message>
        <source>You were away from %1 to %2 (%3) while &quot;%4&quot; was being timed.</source>
        <translation>U was weg van %1 tot %2 (%3) terwijl de tijd voor ‘%4’ werd bijgehouden.</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Welkom terug</translation>
    </message>
    <message>
        <source>

What should become of the time you were away?</source>
        <translation>

Wat moet er gebeuren met de tijd dat u weg was?</translation>
    </message>
    <message>
        <source>Keep the time</source>
        <translation>Tijd behouden</translation>
    </message>
    <message>
        <source>Discard the time away</source>
        <translation>Afwezige tijd weggooien</translation>
    </message>
    <message>
        <source>Discard it and stop timing</source>
        <translation>Weggooien en tijd stoppen</translation>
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
        <translation>Registreert de tijd die u aan activiteiten besteedt, dag voor dag.

Zonder opdracht opent het programma zijn venster. De opdracht
  report --from JJJJ-MM-DD --to JJJJ-MM-DD [--format text|csv|pdf|svg|png] [--output BESTAND]
         [--rounding MINUTEN] [--notes] [--all-activities] [--data-folder MAP]
schrijft het rapport van de gegevensmap over die dagen (svg en png: de grafiek ervan) en stopt.
Zij leest de gegevensbestanden alleen, ook terwijl het vensterprogramma in dezelfde map draait.
Opties die niet zijn opgegeven nemen de rapportinstellingen die het laatst in het venster
zijn gebruikt.

De opdrachten
  start ACTIVITEIT, stop, toggle [ACTIVITEIT], status [--json], activities [--json]
vragen het draaiende venster via de sessiebus; start en toggle openen het venster als er
geen draait. ACTIVITEIT is een omschrijving, haar sleutel, of het begin van een omschrijving
dat bij geen andere past, in hoofd- of kleine letters.

Afsluitstatus: 0 klaar, 1 de gegevens of het uitvoerbestand konden niet worden gelezen of
geschreven, of een onbekende of dubbelzinnige activiteit, 2 verkeerde argumenten, 3 geen
sessiebus, of het venster antwoordde niet.</translation>
    </message>
    <message>
        <source>report, start, stop, toggle, status, activities, or nothing to open the window.</source>
        <translation>report, start, stop, toggle, status, activities, of niets om het venster te openen.</translation>
    </message>
    <message>
        <source>[command]</source>
        <translation>[opdracht]</translation>
    </message>
    <message>
        <source>Keep the data files in &lt;folder&gt; instead of the folder the program starts in; the window creates it when missing.</source>
        <translation>De gegevensbestanden in &lt;map&gt; bewaren in plaats van in de map waarin het programma start; het venster maakt haar aan als ze ontbreekt.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>map</translation>
    </message>
    <message>
        <source>report: the first day, YYYY-MM-DD.</source>
        <translation>report: de eerste dag, JJJJ-MM-DD.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>report: the last day, YYYY-MM-DD.</source>
        <translation>report: de laatste dag, JJJJ-MM-DD.</translation>
    </message>
    <message>
        <source>report: text (default), csv, pdf, or the chart as svg or png.</source>
        <translation>report: text (standaard), csv, pdf, of de grafiek als svg of png.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formaat</translation>
    </message>
    <message>
        <source>report: the file to write (default: standard output; required for pdf, svg and png).</source>
        <translation>report: het te schrijven bestand (standaard: standaarduitvoer; vereist voor pdf, svg en png).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>report: round each time to 1, 10, 15, 30 or 60 minutes, or 0 for no rounding.</source>
        <translation>report: elke tijd afronden op 1, 10, 15, 30 of 60 minuten, of 0 voor geen afronding.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>report: include the notes.</source>
        <translation>report: de notities opnemen.</translation>
    </message>
    <message>
        <source>report: leave the notes out.</source>
        <translation>report: de notities weglaten.</translation>
    </message>
    <message>
        <source>report: include activities without time.</source>
        <translation>report: ook activiteiten zonder tijd opnemen.</translation>
    </message>
    <message>
        <source>report: only activities with time spent.</source>
        <translation>report: alleen activiteiten met bestede tijd.</translation>
    </message>
    <message>
        <source>status, activities: write JSON instead of lines of text.</source>
        <translation>status, activities: JSON schrijven in plaats van tekstregels.</translation>
    </message>
    <message>
        <source>start, toggle: how long to wait for a window started for the purpose to answer (default 30).</source>
        <translation>start, toggle: hoe lang te wachten tot een daarvoor gestart venster antwoordt (standaard 30).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>%1 Try &apos;tallymar --help&apos; for more information.</source>
        <translation>%1 Zie ‘tallymar --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>--json and --wait go with a command: tallymar status --json ...</source>
        <translation>--json en --wait horen bij een opdracht: tallymar status --json …</translation>
    </message>
    <message>
        <source>The report options need the command: tallymar report ...</source>
        <translation>De rapportopties hebben de opdracht nodig: tallymar report …</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 is vereist</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is not a date in the form YYYY-MM-DD</source>
        <translation>--%1 ‘%2’ is geen datum in de vorm JJJJ-MM-DD</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 en --%2 sluiten elkaar uit</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; is not one of text, csv, pdf, svg, png</source>
        <translation>--format ‘%1’ is niet een van text, csv, pdf, svg, png</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>--format %1 needs --output FILE</source>
        <translation>--format %1 heeft --output BESTAND nodig</translation>
    </message>
    <message>
        <source>--rounding &apos;%1&apos; is not one of 0, 1, 10, 15, 30, 60</source>
        <translation>--rounding ‘%1’ is niet een van 0, 1, 10, 15, 30, 60</translation>
    </message>
    <message>
        <source>--data-folder needs a folder</source>
        <translation>--data-folder heeft een map nodig</translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation>De gegevensmap %1 bestaat niet</translation>
    </message>
    <message>
        <source>Unable to write the report to standard output: %1</source>
        <translation>Het rapport kan niet naar de standaarduitvoer worden geschreven: %1</translation>
    </message>
    <message>
        <source>This program cannot write SVG or PNG files</source>
        <translation>Dit programma kan geen SVG- of PNG-bestanden schrijven</translation>
    </message>
    <message>
        <source>This program cannot write PDF files</source>
        <translation>Dit programma kan geen PDF-bestanden schrijven</translation>
    </message>
    <message>
        <source>Try &apos;tallymar --help&apos; for more information.</source>
        <translation>Zie ‘tallymar --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Not timing</source>
        <translation>Geen tijd bijgehouden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Tallymar is not running</source>
        <translation>Tallymar draait niet</translation>
    </message>
    <message>
        <source>%1 since %2, today %3 in all</source>
        <translation>%1 sinds %2, vandaag in totaal %3</translation>
    </message>
    <message>
        <source>Not timing, today %1 in all</source>
        <translation>Geen tijd bijgehouden, vandaag in totaal %1</translation>
    </message>
    <message>
        <source>The Tallymar window did not answer</source>
        <translation>Het Tallymar-venster antwoordde niet</translation>
    </message>
    <message>
        <source>The Tallymar window closed before it answered</source>
        <translation>Het Tallymar-venster sloot voordat het antwoordde</translation>
    </message>
    <message>
        <source>The Tallymar window ended before it answered</source>
        <translation>Het Tallymar-venster stopte voordat het antwoordde</translation>
    </message>
    <message>
        <source>The Tallymar window did not answer within %1 seconds</source>
        <translation>Het Tallymar-venster antwoordde niet binnen %1 seconden</translation>
    </message>
    <message>
        <source>Timing %1 (%2 today)</source>
        <translation>Tijd loopt voor %1 (vandaag %2)</translation>
    </message>
    <message>
        <source>Stopped %1 (%2 today)</source>
        <translation>%1 gestopt (vandaag %2)</translation>
    </message>
    <message>
        <source>%1; try &apos;tallymar --help&apos;</source>
        <translation>%1; zie ‘tallymar --help’</translation>
    </message>
    <message>
        <source>--%1 belongs to the report command, not to %2</source>
        <translation>--%1 hoort bij de opdracht report, niet bij %2</translation>
    </message>
    <message>
        <source>start needs an activity: tallymar start ACTIVITY</source>
        <translation>start heeft een activiteit nodig: tallymar start ACTIVITEIT</translation>
    </message>
    <message>
        <source>%1 takes no activity</source>
        <translation>%1 neemt geen activiteit</translation>
    </message>
    <message>
        <source>--json goes with status and activities</source>
        <translation>--json hoort bij status en activities</translation>
    </message>
    <message>
        <source>--wait goes with start and toggle</source>
        <translation>--wait hoort bij start en toggle</translation>
    </message>
    <message>
        <source>--wait needs a number of seconds</source>
        <translation>--wait heeft een aantal seconden nodig</translation>
    </message>
    <message>
        <source>No session bus: %1</source>
        <translation>Geen sessiebus: %1</translation>
    </message>
    <message>
        <source>Nothing is being timed: Tallymar is not running</source>
        <translation>Er wordt geen tijd bijgehouden: Tallymar draait niet</translation>
    </message>
    <message>
        <source>Tallymar is not running; its window lists the activities</source>
        <translation>Tallymar draait niet; zijn venster toont de activiteiten</translation>
    </message>
    <message>
        <source>The Tallymar window cannot be started</source>
        <translation>Het Tallymar-venster kan niet worden gestart</translation>
    </message>
    <message>
        <source>The Tallymar window of this session keeps its data in %1, not in %2; one window answers at a time</source>
        <translation>Het Tallymar-venster van deze sessie bewaart zijn gegevens in %1, niet in %2; er antwoordt één venster tegelijk</translation>
    </message>
    <message>
        <source>Nothing is being timed</source>
        <translation>Er wordt geen tijd bijgehouden</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Onbekende opdracht ‘%1’</translation>
    </message>
</context>
<context>
    <name>EditTimeDialog</name>
    <message>
        <source>Edit time spent</source>
        <translation>Bestede tijd bewerken</translation>
    </message>
    <message>
        <source>Save time</source>
        <translation>Tijd opslaan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Illegal time entered, retry!</source>
        <translation>Ongeldige tijd ingevoerd, probeer het opnieuw!</translation>
    </message>
    <message>
        <source>(&amp;enter a value up to 23:59:59)</source>
        <translation>(&amp;voer een waarde tot 23:59:59 in)</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Er kan niet naar %1 worden geschreven</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>‘%1’ is geen geldig decimaal getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>‘%1’ is geen geldige tijd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>‘%1’ is geen geldige datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 in %3, line %4</source>
        <translation>‘%1’ is geen geldige waarde (%2) in %3, regel %4</translation>
    </message>
    <message>
        <source>List index out of bounds (%1) in %2, line %3</source>
        <translation>Lijstindex buiten bereik (%1) in %2, regel %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but the system could not confirm that it is safely on disk: %2</source>
        <translation>‘%1’ is opgeslagen, maar het systeem kon niet bevestigen dat het veilig op de schijf staat: %2</translation>
    </message>
    <message>
        <source>The unfinished archiving in &quot;%1&quot; cannot be read</source>
        <translation>De onvoltooide archivering in ‘%1’ kan niet worden gelezen</translation>
    </message>
    <message>
        <source>If you quit without saving, the times, notes and activities recorded since the last save are lost.</source>
        <translation>Als u afsluit zonder op te slaan, gaan de tijden, notities en activiteiten die sinds de laatste keer opslaan zijn vastgelegd verloren.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Afsluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Tallymar is already running in this folder</source>
        <translation>Tallymar draait al in deze map</translation>
    </message>
    <message>
        <source>Tallymar cannot open its lock file &quot;%1&quot;, so it cannot tell whether it is already running in this folder (perhaps for another user). Make the file readable, or remove it when no copy of Tallymar runs here</source>
        <translation>Tallymar kan zijn vergrendelbestand ‘%1’ niet openen en kan dus niet nagaan of het al in deze map draait (misschien voor een andere gebruiker). Maak het bestand leesbaar, of verwijder het als hier geen Tallymar draait</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: %2</source>
        <translation>‘%1’ kan niet worden hernoemd: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>De map ‘%1’ kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as a folder: %2</source>
        <translation>‘%1’ kan niet als map worden gebruikt: %2</translation>
    </message>
    <message>
        <source>The chart is too large for a PNG image</source>
        <translation>De grafiek is te groot voor een PNG-afbeelding</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>Pagina’s</translation>
    </message>
    <message>
        <source>The activity descriptions have changes that are not saved.</source>
        <translation>De omschrijvingen van de activiteiten hebben wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Opslaan voor het sluiten?</translation>
    </message>
    <message>
        <source>Select or deselect an activity...</source>
        <translation>Selecteer een activiteit of hef de selectie op…</translation>
    </message>
    <message>
        <source>You can change the activity description too...</source>
        <translation>U kunt ook de omschrijving van de activiteit wijzigen…</translation>
    </message>
    <message>
        <source>Create your custom report...</source>
        <translation>Maak uw eigen rapport…</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar...</source>
        <translation>Bedankt voor het gebruik van Tallymar…</translation>
    </message>
    <message>
        <source>Acti&amp;vities</source>
        <translation>Acti&amp;viteiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Opnie&amp;uw: %1</translation>
    </message>
    <message>
        <source>&amp;Save descriptions</source>
        <translation>Omschrijvingen &amp;opslaan</translation>
    </message>
    <message>
        <source>&amp;Export report…</source>
        <translation>Rapport &amp;exporteren…</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>Rapport af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;New activity…</source>
        <translation>&amp;Nieuwe activiteit…</translation>
    </message>
    <message>
        <source>&amp;Start/stop the selected activity</source>
        <translation>Geselecteerde activiteit &amp;starten/stoppen</translation>
    </message>
    <message>
        <source>S&amp;top timing</source>
        <translation>Tijd s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Correct time…</source>
        <translation>Tijd &amp;corrigeren…</translation>
    </message>
    <message>
        <source>&amp;Delete activity…</source>
        <translation>Activiteit &amp;verwijderen…</translation>
    </message>
    <message>
        <source>&amp;Create report</source>
        <translation>Rapport &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Tallymar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation>&amp;Activiteit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Leave the note box</source>
        <translation>Notitieveld verlaten</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Type a tab in the note box</source>
        <translation>Een tab typen in het notitieveld</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation>Volgende of vorige pagina</translation>
    </message>
    <message>
        <source>Ctrl+PgDown, Ctrl+PgUp</source>
        <translation>Ctrl+PgDown, Ctrl+PgUp</translation>
    </message>
    <message>
        <source>A menu, a page or a labelled field</source>
        <translation>Een menu, een pagina of een veld met een label</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+onderstreepte letter</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Re&amp;gister time</source>
        <translation>Tijd re&amp;gistreren</translation>
    </message>
    <message>
        <source>Report/se&amp;ttings</source>
        <translation>Rapport/ins&amp;tellingen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Over</translation>
    </message>
</context>
<context>
    <name>MaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Ongeldige invoer. Gebruik de Esc-toets om de wijzigingen te laten vallen</translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>running since %1</source>
        <translation>loopt sinds %1</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Time spent</source>
        <translation>Bestede tijd</translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation>Nieuwe activiteit toevoegen</translation>
    </message>
    <message>
        <source>No activities yet: press Ctrl+N or right-click here to add one</source>
        <translation>Nog geen activiteiten: druk op Ctrl+N of klik hier met de rechtermuisknop om er een toe te voegen</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar</source>
        <translation>Bedankt voor het gebruik van Tallymar</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Gestart om:</translation>
    </message>
    <message>
        <source>Stopped at:</source>
        <translation>Gestopt om:</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>gestopt om %1</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>niet gestart</translation>
    </message>
    <message>
        <source>Register time &amp;spent on:</source>
        <translation>Tijd registreren o&amp;p:</translation>
    </message>
    <message>
        <source>Register time spent on:</source>
        <translation>Tijd registreren op:</translation>
    </message>
    <message>
        <source>Edit time spent</source>
        <translation>Bestede tijd bewerken</translation>
    </message>
    <message>
        <source>Total time today:</source>
        <translation>Totaal vandaag:</translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation>Huidige tijd:</translation>
    </message>
    <message>
        <source>Not started:</source>
        <translation>Niet gestart:</translation>
    </message>
    <message>
        <source>Activities of the day</source>
        <translation>Activiteiten van de dag</translation>
    </message>
    <message>
        <source>&amp;Note for the selected activity:</source>
        <translation>&amp;Notitie bij de geselecteerde activiteit:</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar! Type the note of the selected activity here.</source>
        <translation>Bedankt voor het gebruik van Tallymar! Typ hier de notitie bij de geselecteerde activiteit.</translation>
    </message>
    <message>
        <source>Note for the selected activity</source>
        <translation>Notitie bij de geselecteerde activiteit</translation>
    </message>
</context>
<context>
    <name>ReportChart</name>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Bars of the time per activity, and per %1 stacked by activity, from %2. The table below lists their values.</source>
        <translation>Staven van de tijd per activiteit, en per %1 gestapeld per activiteit, %2. De tabel eronder geeft hun waarden.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>No time recorded from %1</source>
        <translation>Geen tijd geregistreerd van %1</translation>
    </message>
    <message>
        <source>Time from %1</source>
        <translation>Tijd van %1</translation>
    </message>
    <message>
        <source>Time per activity</source>
        <translation>Tijd per activiteit</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>werkelijk</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>afgerond</translation>
    </message>
    <message>
        <source> rounded</source>
        <translation> afgerond</translation>
    </message>
    <message>
        <source>Chart values</source>
        <translation>Waarden van de grafiek</translation>
    </message>
    <message>
        <source>Per activity</source>
        <translation>Per activiteit</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activiteit</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Afgerond</translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation>Tijd per dag</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tijd per week</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tijd per maand</translation>
    </message>
</context>
<context>
    <name>ReportSettingsPage</name>
    <message>
        <source>en</source>
        <comment>the language of the names of the days</comment>
        <translation>nl</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Sets the start and end date: %1</source>
        <translation>Stelt begin- en einddatum in: %1</translation>
    </message>
    <message>
        <source>&amp;Weeks begin on</source>
        <translation>Weken beginnen o&amp;p</translation>
    </message>
    <message>
        <source>Weeks begin on</source>
        <translation>Weken beginnen op</translation>
    </message>
    <message>
        <source>%1 (as the locale)</source>
        <translation>%1 (volgens de landinstelling)</translation>
    </message>
    <message>
        <source>Report and program settings</source>
        <translation>Rapport- en programma-instellingen</translation>
    </message>
    <message>
        <source> Report settings </source>
        <translation> Rapportinstellingen </translation>
    </message>
    <message>
        <source>Report &amp;start date:</source>
        <translation>Begindat&amp;um van het rapport:</translation>
    </message>
    <message>
        <source>Report e&amp;nd date:</source>
        <translation>&amp;Einddatum van het rapport:</translation>
    </message>
    <message>
        <source>&amp;Only display activities with time spent</source>
        <translation>Alleen activiteiten met be&amp;stede tijd tonen</translation>
    </message>
    <message>
        <source>&amp;Include notes in report</source>
        <translation>Notities in het rapport opne&amp;men</translation>
    </message>
    <message>
        <source> Round time off to... </source>
        <translation> Tijd afronden op… </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>quarters</source>
        <translation>kwartieren</translation>
    </message>
    <message>
        <source>half hours</source>
        <translation>halve uren</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uren</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niet afronden</translation>
    </message>
    <message>
        <source>Round time off to...</source>
        <translation>Tijd afronden op…</translation>
    </message>
    <message>
        <source>Create report</source>
        <translation>Rapport maken</translation>
    </message>
    <message>
        <source> Program settings </source>
        <translation> Programma-instellingen </translation>
    </message>
    <message>
        <source>&amp;Update time spent every</source>
        <translation>Bestede tijd bijwer&amp;ken elke</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Save data ever&amp;y</source>
        <translation>Gegevens opslaan e&amp;lke</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuut/minuten</translation>
    </message>
    <message>
        <source>De&amp;lete activity information after</source>
        <translation>Activiteitsgegevens verwij&amp;deren na</translation>
    </message>
    <message>
        <source>days (0 = no autodelete)</source>
        <translation>dagen (0 = nooit)</translation>
    </message>
    <message>
        <source>Archive deleted activity infor&amp;mation</source>
        <translation>Verwijderde gegevens ar&amp;chiveren</translation>
    </message>
    <message>
        <source>Ask before &amp;deleting an activity</source>
        <translation>Bevestiging vragen bij verwi&amp;jderen</translation>
    </message>
    <message>
        <source>As&amp;k after</source>
        <translation>Vragen &amp;na</translation>
    </message>
    <message>
        <source>minutes away (0 = off)</source>
        <translation>minuten afwezigheid (0 = uit)</translation>
    </message>
    <message>
        <source>&amp;Close to the tray</source>
        <translation>Bij sluiten naar het s&amp;ysteemvak</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Remind when nothing is timed, re&amp;peating every</source>
        <translation>Herinneren &amp;zolang er geen tijd loopt, elke</translation>
    </message>
    <message>
        <source>minutes (0 = off)</source>
        <translation>minuten (0 = uit)</translation>
    </message>
    <message>
        <source>Remind when one activity e&amp;xceeds</source>
        <translation>Herinneren als een act&amp;iviteit langer loopt dan</translation>
    </message>
    <message>
        <source>hours (0 = off)</source>
        <translation>uur (0 = uit)</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s idle time…</source>
        <translation>De inactieve tijd van het bureaublad wordt gezocht…</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>The PDF document stopped at page %1</source>
        <translation>Het PDF-document stopte bij pagina %1</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; could not be started</source>
        <translation>De afdruktaak op ‘%1’ kon niet worden gestart</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; stopped at page %2</source>
        <translation>De afdruktaak op ‘%1’ stopte bij pagina %2</translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; failed</source>
        <translation>De afdruktaak op ‘%1’ is mislukt</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Er is geen printer geïnstalleerd</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>De printer ‘%1’ is niet beschikbaar</translation>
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
        <translation>Rapport afdrukken</translation>
    </message>
    <message>
        <source>Close report</source>
        <translation>Rapport sluiten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Grafiek</translation>
    </message>
    <message>
        <source>&amp;With charts</source>
        <translation>&amp;Met grafieken</translation>
    </message>
    <message>
        <source>Print and export with charts</source>
        <translation>Met grafieken afdrukken en exporteren</translation>
    </message>
    <message>
        <source>Print report, Preview and the PDF export add the charts after the text</source>
        <translation>‘Rapport afdrukken’, ‘Voorbeeld’ en de PDF-export voegen de grafieken na de tekst toe</translation>
    </message>
    <message numerus="yes">
        <source>Printed %n page(s) on &quot;%1&quot;</source>
        <translation>
            <numerusform>%n pagina afgedrukt op ‘%1’</numerusform>
            <numerusform>%n pagina’s afgedrukt op ‘%1’</numerusform>
        </translation>
    </message>
    <message>
        <source>Tallymar - Print preview</source>
        <translation>Tallymar – Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>PNG images of the chart (*.png)</source>
        <translation>PNG-afbeeldingen van de grafiek (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings of the chart (*.svg)</source>
        <translation>SVG-tekeningen van de grafiek (*.svg)</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Rapport exporteren</translation>
    </message>
    <message>
        <source>Saved the report as %1</source>
        <translation>Rapport opgeslagen als %1</translation>
    </message>
    <message>
        <source>Thanks for using Tallymar!</source>
        <translation>Bedankt voor het gebruik van Tallymar!</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Page hint</source>
        <translation>Tip bij de pagina</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tallymar: nothing is being timed</source>
        <translation>Tallymar: er wordt geen tijd bijgehouden</translation>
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
        <translation>Vandaag geen activiteiten</translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation>Tijd stoppen</translation>
    </message>
    <message>
        <source>Hide the window</source>
        <translation>Venster verbergen</translation>
    </message>
    <message>
        <source>Show the window</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>new activity “%1”</source>
        <translation>nieuwe activiteit ‘%1’</translation>
    </message>
    <message>
        <source>deletion of “%1”</source>
        <translation>verwijderen van ‘%1’</translation>
    </message>
    <message>
        <source>discarding the time away</source>
        <translation>weggooien van de afwezige tijd</translation>
    </message>
    <message>
        <source>description edit</source>
        <translation>bewerken van de omschrijving</translation>
    </message>
    <message>
        <source>note change</source>
        <translation>wijziging van de notitie</translation>
    </message>
    <message>
        <source>time correction</source>
        <translation>correctie van de tijd</translation>
    </message>
    <message>
        <source>start of “%1”</source>
        <translation>starten van ‘%1’</translation>
    </message>
    <message>
        <source>stop of “%1”</source>
        <translation>stoppen van ‘%1’</translation>
    </message>
</context>
</TS>
