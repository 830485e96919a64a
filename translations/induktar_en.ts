<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>InfoPage</name>
    <message>
        <source>Der Ringversuch zur Lenzschen Regel</source>
        <translation>The induction ring and Lenz&apos;s rule</translation>
    </message>
    <message>
        <source>Der Versuch</source>
        <translation>The experiment</translation>
    </message>
    <message>
        <source>Die Erklärung: Lenzsche Regel</source>
        <translation>The explanation: Lenz&apos;s rule</translation>
    </message>
    <message>
        <source>Das sich aufbauende Magnetfeld induziert im Ring einen Strom, dessen Magnetfeld dem Feld des Elektromagneten entgegengerichtet ist: Ring und Magnet stoßen sich ab. Bricht das Feld beim Ausschalten zusammen, so unterstützt das Feld des induzierten Stroms das Feld des Magneten: Der Ring wird angezogen.</source>
        <translation>The growing magnetic field induces a current in the ring whose magnetic field opposes the field of the electromagnet: ring and magnet repel each other. When the field collapses on switching off, the field of the induced current supports the field of the magnet: the ring is attracted.</translation>
    </message>
    <message>
        <source>Was das Programm zeigt</source>
        <translation>What the program shows</translation>
    </message>
    <message>
        <source>Die Zeichen am Ring</source>
        <translation>The markers on the ring</translation>
    </message>
    <message>
        <source>Punkt: Der Strom fließt auf den Betrachter zu.</source>
        <translation>Dot: the current flows towards the viewer.</translation>
    </message>
    <message>
        <source>Kreuz: Der Strom fließt vom Betrachter weg.</source>
        <translation>Cross: the current flows away from the viewer.</translation>
    </message>
    <message>
        <source>Zeitverlauf</source>
        <translation>Time course</translation>
    </message>
    <message>
        <source>Ein Aluminiumring hängt vor dem Eisenkern eines Elektromagneten. Beim Einschalten bewegt er sich vom Kern weg, beim Ausschalten zum Magneten hin; Umpolen ändert daran nichts.</source>
        <translation>An aluminium ring hangs in front of the iron core of an electromagnet. Switching on pushes it away from the core, switching off pulls it in; reversing the polarity changes nothing.</translation>
    </message>
    <message>
        <source>Das Programm zeichnet die Feldlinien des Rings und des Elektromagneten und, mit „Felder&#xa0;addieren“, ihre Überlagerung: Sie zeigt, wie der Ring beim Einschalten abgestoßen und beim Ausschalten angezogen wird.</source>
        <translation>The program draws the field lines of the ring and of the electromagnet and, with “Add&#xa0;the&#xa0;fields”, their superposition, which shows the ring repelled on switching on and attracted on switching off.</translation>
    </message>
    <message>
        <source>„Zeitverlauf …“ zeigt Spulenstrom, Fluss, Ringstrom und Kraft maßstabsgerecht für fünf Ringe; das Bild zeigt die Feldlinien im gewählten Augenblick, „Abspielen“ den Vorgang in Zeitlupe.</source>
        <translation>“Time course …” shows the coil current, the flux, the ring current and the force to scale for five rings; the picture shows the field lines at the chosen instant, “Play” the event in slow motion.</translation>
    </message>
    <message>
        <source>Punkt und Kreuz auf den Querschnitten zeigen die Richtung des induzierten Stroms (Kontextmenü des Bildes): als Elektronenfluss (Linke-Hand-Regel) oder technische Stromrichtung (Rechte-Hand-Regel).</source>
        <translation>Dot and cross on the cross-sections show the direction of the induced current (picture&apos;s context menu): as the electrons&apos; flow (left-hand rule) or as the conventional current (right-hand rule).</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Feldlinien am Induktionsring</source>
        <translation>Induction Ring Field Lines</translation>
    </message>
    <message>
        <source>Zeichnet die Magnetfeldlinien des Thomsonschen Ringversuchs (Lenzsche Regel)</source>
        <translation>Draw the magnetic field lines of the induction-ring experiment (Lenz&apos;s rule)</translation>
    </message>
    <message>
        <source>Physik;Magnet;Induktion;Lenz;Feldlinien;</source>
        <extracomment>Search words of the desktop entry, each ended by a semicolon.</extracomment>
        <translation>physics;magnet;induction;Lenz;field lines;</translation>
    </message>
    <message>
        <source>Magnetfeldlinien des Ringversuchs zur Lenzschen Regel</source>
        <translation>Magnetic field lines of the induction-ring experiment</translation>
    </message>
    <message>
        <source>Induktar zeichnet für den Physikunterricht die Magnetfeldlinien des Ringversuchs. Ein Aluminiumring hängt vor einem Elektromagneten: Beim Einschalten wird der Ring abgestoßen, beim Ausschalten angezogen.</source>
        <translation>Induktar draws the magnetic field lines of the induction-ring experiment for physics lessons. An aluminium ring hangs in front of an electromagnet: switching the magnet on pushes the ring away, switching it off pulls it in.</translation>
    </message>
    <message>
        <source>Das Programm zeigt das Feld des im Ring induzierten Stroms, das Feld des Elektromagneten oder beide addiert, beim Ein- oder Ausschalten, mit verschiebbarem Magneten, mehreren Färbungen und Zeichen für die Richtung des induzierten Stroms, als Elektronenflussrichtung oder als technische Stromrichtung. Die Bilder lassen sich für Arbeitsblätter kopieren oder speichern. Das Programm spricht Deutsch und Englisch.</source>
        <translation>The program shows the field of the current induced in the ring, the field of the electromagnet, or both added, for switching on or off, with a movable magnet, several colourings and markers for the direction of the induced current, as the electrons&apos; flow or as the conventional current. Pictures can be copied to the clipboard or saved for worksheets. The program speaks German and English.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Strg+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Bild als SVG speichern …</source>
        <translation>Save picture as SVG …</translation>
    </message>
    <message>
        <source>Strg+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Feldlinien.svg</source>
        <translation>Field lines.svg</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Drehen Sie das Gerät: Quer gehalten wird das Bild größer.</source>
        <translation>Turn the device sideways for a larger picture.</translation>
    </message>
    <message>
        <source>Drehen Sie das Gerät: Hochkant gehalten wird das Bild größer.</source>
        <translation>Turn the device upright for a larger picture.</translation>
    </message>
    <message>
        <source>Feldlinien werden gezeichnet</source>
        <translation>Drawing field lines</translation>
    </message>
    <message>
        <source>Feldlinienbild fertig</source>
        <translation>Field line picture finished</translation>
    </message>
    <message>
        <source>Induktar ist beendet. Sie können dieses Fenster jetzt schließen.</source>
        <translation>Induktar has ended. You can close this window now.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Beim Zeichnen ist ein Fehler aufgetreten. Bitte laden Sie die Seite neu.</source>
        <translation>An error occurred while drawing. Please reload the page.</translation>
    </message>
    <message>
        <source>Der Browser lässt das Bild nicht in die Zwischenablage. Sie können es stattdessen als Datei speichern.</source>
        <translation>The browser does not let the picture into the clipboard. You can save it as a file instead.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Diagramme als SVG speichern …</source>
        <translation>Save graphs as SVG …</translation>
    </message>
    <message>
        <source>Der Browser lässt den Link nicht in die Zwischenablage. Hier ist er zum Kopieren von Hand:</source>
        <translation>The browser keeps the link from the clipboard. Here it is to copy by hand:</translation>
    </message>
</context>
<context>
    <name>PageStart</name>
    <message>
        <source>Induktar kann in diesem Browser nicht laufen.</source>
        <comment>title</comment>
        <translation>Induktar cannot run in this browser.</translation>
    </message>
    <message>
        <source>Der Browser führt kein WebAssembly aus, oder es ist abgeschaltet.</source>
        <comment>noWebAssembly</comment>
        <translation>The browser runs no WebAssembly, or it is switched off.</translation>
    </message>
    <message>
        <source>Der Browser erlaubt der Seite keinen Hintergrundprozess (Web Worker).</source>
        <comment>noWorker</comment>
        <translation>The browser does not allow the page a background process (web worker).</translation>
    </message>
    <message>
        <source>Im Browser sind Skripte abgeschaltet.</source>
        <comment>noScripts</comment>
        <translation>Scripts are switched off in the browser.</translation>
    </message>
    <message>
        <source>Beim Start ist ein Fehler aufgetreten.</source>
        <comment>failed</comment>
        <translation>An error occurred at start.</translation>
    </message>
    <message>
        <source>Öffnen Sie die Datei in einem anderen aktuellen Browser (Firefox, Chrome, Edge oder Safari), oder nutzen Sie das Desktop-Programm Induktar.</source>
        <comment>advice</comment>
        <translation>Open the file in another up-to-date browser (Firefox, Chrome, Edge or Safari), or use the Induktar desktop program.</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Ring und Elektromagnet im Abstand von %1 mm, Südpol links.</source>
        <translation>Ring and electromagnet %1 mm apart, south pole on the left.</translation>
    </message>
    <message>
        <source>Ring und Elektromagnet im Abstand von %1 mm, Nordpol links.</source>
        <translation>Ring and electromagnet %1 mm apart, north pole on the left.</translation>
    </message>
    <message>
        <source>Feld des Ringstroms</source>
        <translation>field of the ring current</translation>
    </message>
    <message>
        <source>Feld des Elektromagneten</source>
        <translation>field of the electromagnet</translation>
    </message>
    <message>
        <source>beide Felder addiert, vom Ring aus</source>
        <translation>both fields added, starting at the ring</translation>
    </message>
    <message>
        <source>beide Felder addiert, vom Elektromagneten aus</source>
        <translation>both fields added, starting at the electromagnet</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>in Graustufen nach der Feldstärke</source>
        <translation>in grey levels by field strength</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Keine Feldlinien gezeichnet.</source>
        <translation>No field lines drawn.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Feldlinien beim Einschalten: %1.</source>
        <translation>Field lines when switching on: %1.</translation>
    </message>
    <message>
        <source>Feldlinien beim Ausschalten: %1.</source>
        <translation>Field lines when switching off: %1.</translation>
    </message>
    <message>
        <source>Elektronenflussrichtung</source>
        <translation>electron flow</translation>
    </message>
    <message>
        <source>technische Stromrichtung</source>
        <translation>conventional current</translation>
    </message>
    <message>
        <source>oben Kreuz, unten Punkt</source>
        <translation>cross on top, dot at the bottom</translation>
    </message>
    <message>
        <source>oben Punkt, unten Kreuz</source>
        <translation>dot on top, cross at the bottom</translation>
    </message>
    <message>
        <source>Zeichen am Ring (%1): %2.</source>
        <translation>Markers on the ring (%1): %2.</translation>
    </message>
    <message>
        <source>Schwarzer Hintergrund.</source>
        <translation>Black background.</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>„%1“ lässt sich nicht schreiben (%2).</source>
        <translation>“%1” cannot be written (%2).</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>JPEG-Bild (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP-Bild (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>„%1“ endet nicht auf .png, .jpg, .jpeg oder .bmp.</source>
        <translation>“%1” does not end in .png, .jpg, .jpeg or .bmp.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner.</source>
        <translation>“%1” is a folder.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht anlegen (%2).</source>
        <translation>“%1” cannot be created (%2).</translation>
    </message>
    <message>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>Nur die gezeichneten Punkte schreiben, alles andere durchsichtig.</source>
        <translation>Write only the plotted pixels, everything else transparent.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Diese Hilfe zeigen.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Die Version zeigen.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>%1 (siehe --help)</source>
        <translation>%1 (see --help)</translation>
    </message>
    <message>
        <source>--output %1 fehlt</source>
        <translation>--output %1 is required</translation>
    </message>
    <message>
        <source>Ein PNG in N-facher Größe, 1 bis 8 (Vorgabe 1).</source>
        <translation>A PNG at N times the size, 1 to 8 (default 1).</translation>
    </message>
    <message>
        <source>--scale gilt nur für PNG: SVG und PDF sind in jeder Größe scharf</source>
        <translation>--scale is for PNG pictures: SVG and PDF are sharp at any size</translation>
    </message>
    <message>
        <source>--time und --step nennen beide den Zeitpunkt: nur eines</source>
        <translation>--time and --step both name the instant: only one of them</translation>
    </message>
    <message>
        <source>Was entsteht: ein Bild (.png, .svg oder .pdf) oder der zeitliche Verlauf als Tabelle (.csv) (Pflicht).</source>
        <translation>What to write: a picture (.png, .svg or .pdf) or the time course as a table (.csv) (required).</translation>
    </message>
    <message>
        <source>Zeichnet die Feldlinien des Ringversuchs in eine PNG-, SVG- oder PDF-Datei oder schreibt seinen zeitlichen Verlauf in eine CSV-Datei.</source>
        <translation>Draws the field lines of the induction-ring experiment into a PNG, SVG or PDF file, or writes its time course into a CSV file.</translation>
    </message>
    <message>
        <source>--%1 gilt nicht für die Tabelle (.csv)</source>
        <translation>--%1 is not for the table (.csv)</translation>
    </message>
    <message>
        <source>eine Datei, die auf .png, .svg, .pdf oder .csv endet</source>
        <translation>a file ending in .png, .svg, .pdf or .csv</translation>
    </message>
    <message>
        <source>Statt des Feldlinienbilds die Diagramme des zeitlichen Verlaufs mit ihrer Beschriftung (.png, .svg oder .pdf); mit --time steht der Zeiger dort.</source>
        <translation>The graphs of the time course with their caption instead of the field lines (.png, .svg or .pdf); with --time the cursor stands there.</translation>
    </message>
    <message>
        <source>--graphs schreibt ein Bild (.png, .svg oder .pdf), ohne --scale und --lines-only</source>
        <translation>--graphs writes a picture (.png, .svg or .pdf), without --scale and --lines-only</translation>
    </message>
    <message>
        <source>Das Bild zu dieser Stellung des Schiebereglers im Fenster „Zeitverlauf“ über dem Teil, den es zuerst zeigt (1000: dessen Ende; für den frei hängenden Ring der ganze Verlauf): dasselbe Bild wie dort.</source>
        <translation>The picture for this position of the slider in the window “Time course” over the part it shows first (1000: its end; for the ring hanging free the whole course): the same picture as there.</translation>
    </message>
</context>
<context>
    <name>RenderOutput</name>
    <message>
        <source>das Bild für „%1“ lässt sich nicht kodieren</source>
        <translation>cannot encode the picture for &apos;%1&apos;</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht schreiben: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Wo die Feldlinien beginnen: magnet oder ring (Vorgabe magnet).</source>
        <translation>Where the field lines start: magnet or ring (default magnet).</translation>
    </message>
    <message>
        <source>Die Felder von Ring und Elektromagnet addieren.</source>
        <translation>Add the ring&apos;s and the electromagnet&apos;s fields.</translation>
    </message>
    <message>
        <source>Den Magneten ein- oder ausschalten: on oder off (Vorgabe on).</source>
        <translation>Switching the magnet on or off (default on).</translation>
    </message>
    <message>
        <source>Wie schnell sich das Feld des Magneten ändert: large oder small (Vorgabe large).</source>
        <translation>Rate of change of the magnet&apos;s field: large or small (default large).</translation>
    </message>
    <message>
        <source>Färbung der Linien: single, grey oder two (Vorgabe grey).</source>
        <translation>Line colouring: single, grey or two (default grey).</translation>
    </message>
    <message>
        <source>Auf schwarzem Hintergrund zeichnen.</source>
        <translation>Draw on the black background.</translation>
    </message>
    <message>
        <source>Den Elektromagneten umpolen.</source>
        <translation>Reverse the electromagnet&apos;s polarity.</translation>
    </message>
    <message>
        <source>Stellung des Elektromagneten, 0 bis 100 (Vorgabe 40).</source>
        <translation>Position of the electromagnet, 0 to 100 (default 40).</translation>
    </message>
    <message>
        <source>Was die Zeichen am Ring zeigen: electrons, die Elektronenflussrichtung, oder conventional, die technische Stromrichtung (Vorgabe electrons).</source>
        <translation>What the markers on the ring show: electrons, the electron flow, or conventional, the conventional current (default electrons).</translation>
    </message>
    <message>
        <source>Sprache der Beschriftung, der Hilfe und der Meldungen (Vorgabe: die Sprache des Systems).</source>
        <translation>Language of the labels, the help and the messages (default: the system&apos;s language).</translation>
    </message>
    <message>
        <source>„Linien mitführen“: jede Änderung zeigt das ganze Bild.</source>
        <translation>“Lines follow”: every change shows the whole picture.</translation>
    </message>
    <message>
        <source>Das Fenster „Zeitverlauf“ öffnen.</source>
        <translation>Open the window “Time course”.</translation>
    </message>
    <message>
        <source>Der Ring im zeitlichen Verlauf: aluminium, copper, cold-aluminium (in flüssigem Stickstoff), superconducting oder slotted (geschlitzt) (Vorgabe aluminium).</source>
        <translation>The ring of the time course: aluminium, copper, cold-aluminium (in liquid nitrogen), superconducting or slotted (default aluminium).</translation>
    </message>
    <message>
        <source>aluminium, copper, cold-aluminium, superconducting oder slotted</source>
        <translation>aluminium, copper, cold-aluminium, superconducting or slotted</translation>
    </message>
    <message>
        <source>eine Zahl von Millisekunden, etwa 12 oder 2.5</source>
        <translation>a number of milliseconds, such as 12 or 2.5</translation>
    </message>
    <message>
        <source>0 bis %1 ms</source>
        <translation>0 to %1 ms</translation>
    </message>
    <message>
        <source>„%1“ (unbekannt)</source>
        <translation>&apos;%1&apos; (unknown)</translation>
    </message>
    <message>
        <source>„%1“ (doppelt)</source>
        <translation>&apos;%1&apos; (repeated)</translation>
    </message>
    <message>
        <source>„%1“ (nur „%2“)</source>
        <translation>&apos;%1&apos; (just &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>„%1“ (zu lang)</source>
        <translation>&apos;%1&apos; (too long)</translation>
    </message>
    <message>
        <source>„%1“ (erlaubt %2)</source>
        <translation>&apos;%1&apos; (accepts %2)</translation>
    </message>
    <message>
        <source>Unbekannte Option &apos;%1&apos; (siehe --help)</source>
        <translation>Unknown option &apos;%1&apos; (see --help)</translation>
    </message>
    <message>
        <source>unerwartetes Wort „%1“: jede Einstellung ist eine Option (siehe --help)</source>
        <translation>unexpected word &apos;%1&apos;: every setting is an option (see --help)</translation>
    </message>
    <message>
        <source>--%1 ist mehrfach angegeben</source>
        <translation>--%1 given more than once</translation>
    </message>
    <message>
        <source>Wert fehlt: --%1 erlaubt %2</source>
        <translation>missing value: --%1 accepts %2</translation>
    </message>
    <message>
        <source>--%1 ist ein Schalter ohne Wert</source>
        <translation>--%1 is a switch without a value</translation>
    </message>
    <message>
        <source>„%1“ ist zu lang</source>
        <translation>&apos;%1&apos; is too long</translation>
    </message>
    <message>
        <source>--%1 erlaubt %2</source>
        <translation>--%1 accepts %2</translation>
    </message>
    <message>
        <source>ungültiger Wert „%1“: --%2 erlaubt %3</source>
        <translation>bad value &apos;%1&apos;: --%2 accepts %3</translation>
    </message>
    <message>
        <source> und %1 weitere</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Aus der Adresse nicht übernommen: %1.</source>
        <translation>Not taken from the address: %1.</translation>
    </message>
    <message>
        <source>Der Strom der Spule im zeitlichen Verlauf: dc, Gleichstrom, ein- oder ausgeschaltet, oder ac, Wechselstrom (Vorgabe dc).</source>
        <translation>The coil&apos;s current in the time course: dc, direct current, switched on or off, or ac, alternating current (default dc).</translation>
    </message>
    <message>
        <source>Die Frequenz des Wechselstroms in Hz, 10 bis 1000 (Vorgabe 50); nur mit --drive ac.</source>
        <translation>The frequency of the alternating current in Hz, 10 to 1000 (default 50); only with --drive ac.</translation>
    </message>
    <message>
        <source>eine ganze Zahl von Hertz von 10 bis 1000</source>
        <translation>a whole number of hertz from 10 to 1000</translation>
    </message>
    <message>
        <source>Der Ring hängt frei an einem 1 m langen Faden, statt festgehalten zu werden; der Verlauf dauert 2 s.</source>
        <translation>The ring hangs free on a thread 1 m long instead of being held; the course lasts 2 s.</translation>
    </message>
    <message>
        <source>den supraleitenden Ring: seine Masse bleibt offen</source>
        <translation>the superconducting ring: its mass is left open</translation>
    </message>
    <message>
        <source>„%1“ (nur mit „%2“)</source>
        <translation>&apos;%1&apos; (only with &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>„%1“ (nicht für %2)</source>
        <translation>&apos;%1&apos; (not for %2)</translation>
    </message>
    <message>
        <source>--%1 gilt nur mit --%2</source>
        <translation>--%1 is only for --%2</translation>
    </message>
    <message>
        <source>--%1 gilt nicht für %2</source>
        <translation>--%1 is not for %2</translation>
    </message>
    <message>
        <source>Wie stark das Bild eines Zeitpunkts das Feld des Rings zeichnet: still, wie in den Standbildern, seinem Stromverlauf folgend, oder scale, maßstäblich (Vorgabe still).</source>
        <translation>How strongly the picture of an instant draws the ring&apos;s field: still, as in the still pictures, following its current&apos;s course, or scale, to scale (default still).</translation>
    </message>
    <message>
        <source>Das Bild zu diesem Zeitpunkt nach dem Schalten, in Millisekunden vom Anfang bis zum Ende des Verlaufs (10 τ mit τ = 10 ms bei large, 20 ms bei small; 10 Perioden bei ac; 2 s mit --ring-free), das Feld des Rings wie --ring-field sagt.</source>
        <translation>The picture at this instant after switching, in milliseconds from the start to the end of the course (10 τ with τ = 10 ms with large, 20 ms with small; 10 periods with ac; 2 s with --ring-free), the ring&apos;s field as --ring-field says.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1 – bitte auf dem Desktop starten.</source>
        <translation>%1 – please start it on the desktop.</translation>
    </message>
    <message>
        <source>kein Bildschirm erreichbar (%1)</source>
        <translation>no screen reachable (%1)</translation>
    </message>
    <message>
        <source>kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)</source>
        <translation>no screen found (DISPLAY is not set)</translation>
    </message>
    <message>
        <source>Aufruf: induktar [Optionen]</source>
        <translation>Usage: induktar [options]</translation>
    </message>
    <message>
        <source>Zeigt die Feldlinien des Ringversuchs zur Lenzschen Regel und seinen zeitlichen Verlauf.</source>
        <translation>Shows the field lines of the induction-ring experiment on Lenz&apos;s rule and its course in time.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Diese Hilfe zeigen.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Die Version zeigen.</source>
        <translation>Show the version.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Elektromagnet</source>
        <translation>Electromagnet</translation>
    </message>
    <message>
        <source>Start der Feldlinien</source>
        <translation>Field lines start at</translation>
    </message>
    <message>
        <source>Ring </source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Felder addieren</source>
        <translation>Add the fields</translation>
    </message>
    <message>
        <source>Elektromagneten verschieben</source>
        <translation>Move the electromagnet</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>einschalten</source>
        <translation>switch on</translation>
    </message>
    <message>
        <source>ausschalten</source>
        <translation>switch off</translation>
    </message>
    <message>
        <source> umpolen</source>
        <translation>reverse polarity</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>Feldlinienbild</source>
        <translation>Field line picture</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>einfarbig</source>
        <translation>one colour</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>grey levels</translation>
    </message>
    <message>
        <source>zweifarbig</source>
        <translation>two colours</translation>
    </message>
    <message>
        <source>schwarzer Hintergrund</source>
        <translation>black background</translation>
    </message>
    <message>
        <source>Linien mitführen</source>
        <translation>Lines follow</translation>
    </message>
    <message>
        <source>zum Programm</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Induktar von Varnoll</source>
        <translation>Induktar by Varnoll</translation>
    </message>
    <message>
        <source>Elektronenflussrichtung</source>
        <translation>electron flow</translation>
    </message>
    <message>
        <source>technische Stromrichtung</source>
        <translation>conventional current</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden: %1</source>
        <translation>The picture could not be saved: %1</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Feldlinien.png</source>
        <extracomment>The name the save dialog proposes for the picture.</extracomment>
        <translation>Field lines.png</translation>
    </message>
    <message>
        <source>Druckvorschau …</source>
        <translation>Print preview …</translation>
    </message>
    <message>
        <source>Zeitverlauf …</source>
        <translation>Time course …</translation>
    </message>
    <message>
        <source>Diagramme speichern …</source>
        <translation>Save graphs …</translation>
    </message>
    <message>
        <source>Diagramme speichern</source>
        <translation>Save graphs</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Tabelle speichern …</source>
        <translation>Save table …</translation>
    </message>
    <message>
        <source>Tabelle speichern</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Diagramme kopieren</source>
        <translation>Copy graphs</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden: %1</source>
        <translation>The file could not be saved: %1</translation>
    </message>
    <message>
        <source>Link zu dieser Einstellung kopieren</source>
        <translation>Copy link to this setting</translation>
    </message>
    <message>
        <source>Magnetfeldänderung dB/dt  beim Ein- und Ausschalten </source>
        <translation>Change of the field dB/dt when switching on and off</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Diagramme drucken …</source>
        <translation>Print graphs …</translation>
    </message>
    <message>
        <source>In die Zwischenablage kopiert.</source>
        <translation>Copied to the clipboard.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Kupfer</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Aluminium in flüssigem N₂</source>
        <translation>Aluminium in liquid N₂</translation>
    </message>
    <message>
        <source>supraleitend</source>
        <translation>Superconducting</translation>
    </message>
    <message>
        <source>geschlitzt</source>
        <translation>Slotted</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>Zeitverlauf</source>
        <translation>Time course</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Zeitachse</source>
        <translation>Time axis</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Beginning</translation>
    </message>
    <message>
        <source>ganzer Verlauf</source>
        <translation>whole course</translation>
    </message>
    <message>
        <source>Spulenstrom</source>
        <translation>Coil current</translation>
    </message>
    <message>
        <source>Gleichstrom</source>
        <translation>direct current</translation>
    </message>
    <message>
        <source>Wechselstrom</source>
        <translation>alternating current</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Aufhängung</source>
        <translation>Suspension</translation>
    </message>
    <message>
        <source>festgehalten</source>
        <translation>held</translation>
    </message>
    <message>
        <source>hängt frei</source>
        <translation>hanging free</translation>
    </message>
    <message>
        <source>Ringfeld maßstäblich</source>
        <translation>Ring field to scale</translation>
    </message>
</context>
<context>
    <name>TimeCourse</name>
    <message>
        <source>Aluminiumring</source>
        <translation>aluminium ring</translation>
    </message>
    <message>
        <source>Kupferring</source>
        <translation>copper ring</translation>
    </message>
    <message>
        <source>Aluminiumring in flüssigem Stickstoff</source>
        <translation>aluminium ring in liquid nitrogen</translation>
    </message>
    <message>
        <source>supraleitender Ring</source>
        <translation>superconducting ring</translation>
    </message>
    <message>
        <source>geschlitzter Ring</source>
        <translation>slotted ring</translation>
    </message>
    <message>
        <source>abgestoßen</source>
        <translation>pushed away</translation>
    </message>
    <message>
        <source>angezogen</source>
        <translation>pulled in</translation>
    </message>
    <message>
        <source>bleibt in Ruhe</source>
        <translation>stays at rest</translation>
    </message>
    <message>
        <source>Der Strom im supraleitenden Ring klingt nicht ab: Solange der Magnet eingeschaltet bleibt, wird der Ring abgestoßen.</source>
        <translation>The current in the superconducting ring does not die away: as long as the magnet stays on, the ring is pushed away.</translation>
    </message>
    <message>
        <source>Der Ring wurde erst bei eingeschaltetem Magneten supraleitend: Der Fluss durch ihn bleibt beim Ausschalten erhalten.</source>
        <translation>The ring became superconducting only with the magnet already on: the flux through it stays when the magnet is switched off.</translation>
    </message>
    <message>
        <source>Φm (Magnet)</source>
        <translation>Φm (magnet)</translation>
    </message>
    <message>
        <source>Φ (gesamt)</source>
        <translation>Φ (total)</translation>
    </message>
    <message>
        <source>Ringstrom I</source>
        <translation>Ring current I</translation>
    </message>
    <message>
        <source>Kraft F auf den Ring (positiv: abgestoßen)</source>
        <translation>Force F on the ring (positive: pushed away)</translation>
    </message>
    <message>
        <source>Zeit t</source>
        <translation>Time t</translation>
    </message>
    <message>
        <source>Einschalten des Elektromagneten: %1, Abstand %2 mm, τ = %3 ms.</source>
        <translation>Switching the electromagnet on: %1, distance %2 mm, τ = %3 ms.</translation>
    </message>
    <message>
        <source>Ausschalten des Elektromagneten: %1, Abstand %2 mm, τ = %3 ms.</source>
        <translation>Switching the electromagnet off: %1, distance %2 mm, τ = %3 ms.</translation>
    </message>
    <message>
        <source>Der Magnet ist umgepolt.</source>
        <translation>The magnet&apos;s polarity is reversed.</translation>
    </message>
    <message>
        <source>Vier Diagramme über derselben Zeitachse von 0 bis %1 ms: Spulenstrom, magnetischer Fluss durch den Ring, Ringstrom und Kraft auf den Ring.</source>
        <translation>Four graphs over the same time axis from 0 to %1 ms: coil current, magnetic flux through the ring, ring current and force on the ring.</translation>
    </message>
    <message>
        <source>Der Ringstrom erreicht seinen größten Betrag, %1 A, nach %2 ms.</source>
        <translation>The ring current reaches its largest magnitude, %1 A, after %2 ms.</translation>
    </message>
    <message>
        <source>Der Ring erhält einen Kraftstoß von %1 und wird %2.</source>
        <translation>The ring receives an impulse of %1 and is %2.</translation>
    </message>
    <message>
        <source>Im geschlitzten Ring fließt kein Strom, und auf ihn wirkt keine Kraft.</source>
        <translation>No current flows in the slotted ring, and no force acts on it.</translation>
    </message>
    <message>
        <source>Bei t = %1 ms: Spulenstrom %2 % des Endwerts, Fluss des Magneten %3, Gesamtfluss %4, Ringstrom %5 A, Kraft %6.</source>
        <translation>At t = %1 ms: coil current %2 % of its final value, flux of the magnet %3, total flux %4, ring current %5 A, force %6.</translation>
    </message>
    <message>
        <source>Kraftstoß J = %1: %2</source>
        <translation>Impulse J = %1: %2</translation>
    </message>
    <message>
        <source>Zeit t (s)</source>
        <translation>t_s</translation>
    </message>
    <message>
        <source>Fluss des Magneten Φm (Wb)</source>
        <translation>magnet_flux_Wb</translation>
    </message>
    <message>
        <source>Gesamtfluss Φ (Wb)</source>
        <translation>ring_flux_Wb</translation>
    </message>
    <message>
        <source>Ringstrom I (A)</source>
        <translation>ring_current_A</translation>
    </message>
    <message>
        <source>Kraft F (N)</source>
        <translation>force_N</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>aluminium</translation>
    </message>
    <message>
        <source>Kupfer</source>
        <translation>copper</translation>
    </message>
    <message>
        <source>Aluminium-kalt</source>
        <translation>cold-aluminium</translation>
    </message>
    <message>
        <source>supraleitend</source>
        <translation>superconducting</translation>
    </message>
    <message>
        <source>geschlitzt</source>
        <translation>slotted</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>switching on</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>switching off</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>umgepolt</source>
        <translation>reversed polarity</translation>
    </message>
    <message>
        <source>nicht umgepolt</source>
        <translation>normal polarity</translation>
    </message>
    <message>
        <source>ein</source>
        <translation>on</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Spulenstrom i (Anteil)</source>
        <translation>coil_current</translation>
    </message>
    <message>
        <source>Der supraleitende Ring bleibt festgehalten: Seine Masse lässt das Modell offen.</source>
        <translation>The superconducting ring stays held: the model leaves its mass open.</translation>
    </message>
    <message>
        <source>Lage des Rings x (m)</source>
        <translation>ring_position_m</translation>
    </message>
    <message>
        <source>im Mittel abgestoßen</source>
        <translation>pushed away on average</translation>
    </message>
    <message>
        <source>im Mittel angezogen</source>
        <translation>pulled in on average</translation>
    </message>
    <message>
        <source>im Mittel keine Kraft</source>
        <translation>no force on average</translation>
    </message>
    <message>
        <source>⟨F⟩ = %1: %2
Î = %3, %4° hinter i</source>
        <translation>⟨F⟩ = %1: %2
Î = %3, %4° behind i</translation>
    </message>
    <message>
        <source>Ausschlag %1 (%2)
höchstens %3</source>
        <translation>Swings out %1 (%2)
at most %3</translation>
    </message>
    <message>
        <source>Joulesche Leistung %1</source>
        <translation>Joule power %1</translation>
    </message>
    <message>
        <source>Ringfeld maßstäblich</source>
        <translation>Ring field to scale</translation>
    </message>
    <message>
        <source>Ringfeld verstärkt, wie in den Standbildern</source>
        <translation>Ring field strengthened, as in the still pictures</translation>
    </message>
    <message>
        <source>Netzsinus von Anfang an; Ein-, Ausschalten und dB/dt gelten nur für die Standbilder.</source>
        <translation>Mains sine from the start; switching and dB/dt only apply to the still pictures.</translation>
    </message>
    <message>
        <source>Energie vom Magneten %1:
Wärme %2, ½LI² %3</source>
        <translation>Energy from the magnet %1:
heat %2, ½LI² %3</translation>
    </message>
    <message>
        <source>½mv² höchstens %1</source>
        <translation>½mv² at most %1</translation>
    </message>
    <message>
        <source>i / Endwert</source>
        <translation>i / final value</translation>
    </message>
    <message>
        <source>i / Amplitude</source>
        <translation>i / amplitude</translation>
    </message>
    <message>
        <source>I / größter Betrag</source>
        <translation>I / largest magnitude</translation>
    </message>
    <message>
        <source>L·I</source>
        <translation>L·I</translation>
    </message>
    <message>
        <source>⟨F⟩ = %1</source>
        <translation>⟨F⟩ = %1</translation>
    </message>
    <message>
        <source>Auslenkung x des Rings (positiv: vom Magneten weg)</source>
        <translation>Displacement x of the ring (positive: away from the magnet)</translation>
    </message>
    <message>
        <source>Bis zum Ende gibt der Magnet dem Ring %1 Energie: %2 werden zu Joulescher Wärme, %3 stecken im Magnetfeld des Ringstroms.</source>
        <translation>By the end the magnet gives the ring %1 of energy: %2 become Joule heat, %3 are stored in the field of the ring current.</translation>
    </message>
    <message>
        <source>Die Bewegungsenergie des Rings erreicht höchstens %1.</source>
        <translation>The ring&apos;s kinetic energy reaches at most %1.</translation>
    </message>
    <message>
        <source>Ein fünftes Diagramm zeigt die Auslenkung des Rings.</source>
        <translation>A fifth graph shows the ring&apos;s displacement.</translation>
    </message>
    <message>
        <source>⟨F⟩ = %1 in der letzten Periode: %2
Î = %3, %4° hinter i</source>
        <translation>⟨F⟩ = %1 in the last period: %2
Î = %3, %4° behind i</translation>
    </message>
    <message>
        <source>Wechselstrom %1 Hz (Schalten und dB/dt entfallen)</source>
        <translation>alternating current %1 Hz (switching and dB/dt do not apply)</translation>
    </message>
    <message>
        <source>%1, dB/dt %2</source>
        <translation>%1, dB/dt %2</translation>
    </message>
    <message>
        <source>Wechselstrom-%1Hz</source>
        <translation>AC-%1Hz</translation>
    </message>
    <message>
        <source>%1, %2, Abstand %3 mm, %4, %5</source>
        <translation>%1, %2, distance %3 mm, %4, %5</translation>
    </message>
    <message>
        <source>hängt frei</source>
        <translation>hanging free</translation>
    </message>
    <message>
        <source>festgehalten</source>
        <translation>held</translation>
    </message>
    <message>
        <source>Zeitverlauf-%1-%2</source>
        <translation>Time-course-%1-%2</translation>
    </message>
    <message>
        <source>-frei</source>
        <translation>-free</translation>
    </message>
    <message>
        <source>Wechselstrom von %1 Hz im Elektromagneten: %2, Abstand %3 mm.</source>
        <translation>Alternating current of %1 Hz in the electromagnet: %2, distance %3 mm.</translation>
    </message>
    <message>
        <source>Der Ring hängt frei an seinem Faden.</source>
        <translation>The ring hangs free on its thread.</translation>
    </message>
    <message>
        <source>Der Ringstrom hat die Amplitude %1 A und läuft dem Spulenstrom um %2° nach (φ = %3°).</source>
        <translation>The ring current has an amplitude of %1 A and lags the coil current by %2° (φ = %3°).</translation>
    </message>
    <message>
        <source>Im Mittel wirkt auf den Ring die Kraft %1: Er wird %2.</source>
        <translation>On average the force on the ring is %1: it is %2.</translation>
    </message>
    <message>
        <source>In der letzten Periode wirkt auf den Ring im Mittel die Kraft %1: Er wird %2.</source>
        <translation>Over the last period the force on the ring is %1 on average: it is %2.</translation>
    </message>
    <message>
        <source>Der Ring schwingt am weitesten %1 aus, nach %2 s; er ist höchstens %3 cm/s schnell.</source>
        <translation>The ring swings out farthest by %1, after %2 s; its top speed is %3 cm/s.</translation>
    </message>
    <message>
        <source>Bei t = %1 ms: Spulenstrom %2 % der Amplitude, Fluss des Magneten %3, Gesamtfluss %4, Ringstrom %5 A, Kraft %6.</source>
        <translation>At t = %1 ms: coil current %2 % of its amplitude, flux of the magnet %3, total flux %4, ring current %5 A, force %6.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>--language braucht eine Sprache: %1</source>
        <translation>--language needs a language: %1</translation>
    </message>
    <message>
        <source>--language kennt „%1“ nicht; möglich sind: %2</source>
        <translation>--language does not know &apos;%1&apos;; it takes: %2</translation>
    </message>
</context>
</TS>
