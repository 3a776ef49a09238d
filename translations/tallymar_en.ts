<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Tallymar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar (v1.0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made with Qt 6 and C++20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Tallymar developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a problem in the Tallymar project&apos;s issue tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar - time well kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivitiesPage</name>
    <message>
        <source>Save the activity descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete an activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete the activity “%1” and its time on %n day(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the activity “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &gt; Undo brings it back until you close the program; “Save descriptions” makes the deletion permanent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivityMatch</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fits more than one activity: %2; give more of the description, or the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name an activity: its description, the start of it, or its key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no activity %1; there are no activities yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no activity %1; the closest is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no activity %1; the closest are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar is waiting for an answer in its window; answer it first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was timed yet, so there is no last activity; name one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddActivityDialog</name>
    <message>
        <source>Add a new activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity &amp;description:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Away</name>
    <message>
        <source>This desktop offers no idle time: only the screen lock is watched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time away is read from %1 and the screen lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a source of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s idle monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s screen saver service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the login manager (logind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has run for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tallymar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is being timed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComingBackDialog</name>
    <message>
        <source>You were away from %1 to %2 (%3) while &quot;%4&quot; was being timed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

What should become of the time you were away?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the time away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard it and stop timing</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report, start, stop, toggle, status, activities, or nothing to open the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[command]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the data files in &lt;folder&gt; instead of the folder the program starts in; the window creates it when missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: the first day, YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: the last day, YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: text (default), csv, pdf, or the chart as svg or png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: the file to write (default: standard output; required for pdf, svg and png).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: round each time to 1, 10, 15, 30 or 60 minutes, or 0 for no rounding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: include the notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: leave the notes out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: include activities without time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report: only activities with time spent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status, activities: write JSON instead of lines of text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start, toggle: how long to wait for a window started for the purpose to answer (default 30).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try &apos;tallymar --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json and --wait go with a command: tallymar status --json ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report options need the command: tallymar report ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is not a date in the form YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format &apos;%1&apos; is not one of text, csv, pdf, svg, png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format %1 needs --output FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rounding &apos;%1&apos; is not one of 0, 1, 10, 15, 30, 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-folder needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the report to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program cannot write SVG or PNG files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program cannot write PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tallymar --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 since %2, today %3 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not timing, today %1 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tallymar window did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tallymar window closed before it answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tallymar window ended before it answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tallymar window did not answer within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing %1 (%2 today)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped %1 (%2 today)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; try &apos;tallymar --help&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 belongs to the report command, not to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start needs an activity: tallymar start ACTIVITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json goes with status and activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--wait goes with start and toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--wait needs a number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No session bus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is being timed: Tallymar is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar is not running; its window lists the activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tallymar window cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tallymar window of this session keeps its data in %1, not in %2; one window answers at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is being timed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTimeDialog</name>
    <message>
        <source>Edit time spent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal time entered, retry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(&amp;enter a value up to 23:59:59)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Unable to read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 in %3, line %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1) in %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved, but the system could not confirm that it is safely on disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unfinished archiving in &quot;%1&quot; cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you quit without saving, the times, notes and activities recorded since the last save are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar is already running in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar cannot open its lock file &quot;%1&quot;, so it cannot tell whether it is already running in this folder (perhaps for another user). Make the file readable, or remove it when no copy of Tallymar runs here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as a folder: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart is too large for a PNG image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The activity descriptions have changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select or deselect an activity...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the activity description too...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your custom report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for using Tallymar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acti&amp;vities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New activity…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start/stop the selected activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Correct time…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete activity…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the note box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a tab in the note box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next or previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+PgDown, Ctrl+PgUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A menu, a page or a labelled field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;gister time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report/se&amp;ttings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterPage</name>
    <message>
        <source>running since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activities yet: press Ctrl+N or right-click here to add one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for using Tallymar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register time &amp;spent on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register time spent on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit time spent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time today:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note for the selected activity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for using Tallymar! Type the note of the selected activity here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note for the selected activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportChart</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars of the time per activity, and per %1 stacked by activity, from %2. The table below lists their values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time recorded from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSettingsPage</name>
    <message>
        <source>en</source>
        <comment>the language of the names of the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the start and end date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weeks begin on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks begin on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (as the locale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report and program settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Report settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report &amp;start date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report e&amp;nd date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Only display activities with time spent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Include notes in report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Round time off to... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quarters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>half hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round time off to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Program settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update time spent every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data ever&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete activity information after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days (0 = no autodelete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive deleted activity infor&amp;mation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before &amp;deleting an activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As&amp;k after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes away (0 = off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close to the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind when nothing is timed, re&amp;peating every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes (0 = off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind when one activity e&amp;xceeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours (0 = off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s idle time…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document stopped at page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; stopped at page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job on &quot;%1&quot; failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar - Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;With charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print and export with charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print report, Preview and the PDF export add the charts after the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Printed %n page(s) on &quot;%1&quot;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Tallymar - Print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images of the chart (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawings of the chart (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the report as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for using Tallymar!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tallymar: nothing is being timed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymar: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activities today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>new activity “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deletion of “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discarding the time away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start of “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop of “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
