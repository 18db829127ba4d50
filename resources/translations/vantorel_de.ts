<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddBussesDialog</name>
    <message>
        <source>Add Busses</source>
        <translation>Busse hinzufügen</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>A bus name may not begin with &quot;#&quot;.</source>
        <translation>Ein Busname darf nicht mit &quot;#&quot; beginnen.</translation>
    </message>
    <message>
        <source>Bus &quot;%1&quot; already exists.
 Please select another name.</source>
        <translation>Bus &quot;%1&quot; existiert bereits.
 Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Add Bus</source>
        <translation>Bus hinzufügen</translation>
    </message>
    <message>
        <source>Add custom bus</source>
        <translation>Benutzerdefinierten Bus hinzufügen</translation>
    </message>
    <message>
        <source>Please select a bus name:</source>
        <translation>Bitte wählen Sie einen Busnamen:</translation>
    </message>
    <message>
        <source>Custom Bus</source>
        <translation>Benutzerdefinierter Bus</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditor</name>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Custom %1 %2</source>
        <translation>Eigenes %1 %2</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> fps</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>shortcut goto first frame</comment>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <comment>shortcut goto last frame</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>0.0 / 0.0 / 0.0</source>
        <translation>0.0 / 0.0 / 0.0</translation>
    </message>
    <message>
        <source>No Objects</source>
        <translation>Keine Objekte</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>%1 Objekt</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>Total Length &lt;font color=%1&gt;%2&lt;/font&gt;</source>
        <translation>Gesamtlänge &lt;font color=%1&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Untitled Animation</source>
        <translation>Unbenannte Animation</translation>
    </message>
    <message>
        <source>Create new animation named &quot;%1&quot;</source>
        <translation>Neue Animation „%1“ anlegen</translation>
    </message>
    <message>
        <source>Enter Grid Value</source>
        <translation>Rasterwert eingeben</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Raster:</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Cut Area</source>
        <translation>Bereich ausschneiden</translation>
    </message>
    <message>
        <source>Can&apos;t paste to disabled layer.</source>
        <translation>Einfügen in gesperrte Ebene nicht möglich.</translation>
    </message>
    <message>
        <source>Delete selected Layers</source>
        <translation>Ausgewählte Ebenen löschen</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>A layer with number %1 already exists.
Please choose another layer number.</source>
        <translation>Eine Ebene mit der Nummer %1 gibt es bereits.
Bitte wählen Sie eine andere Ebenennummer.</translation>
    </message>
    <message>
        <source>A layer with name &quot;%1&quot; already exists.
Please choose another layer name.</source>
        <translation>Eine Ebene mit dem Namen „%1“ gibt es bereits.
Bitte wählen Sie einen anderen Ebenennamen.</translation>
    </message>
    <message>
        <source>Can&apos;t draw on disabled Layer.</source>
        <translation>Auf einer gesperrten Ebene kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Mirror Selection in both axis</source>
        <translation>Auswahl an beiden Achsen spiegeln</translation>
    </message>
    <message>
        <source>Mirror Selection vertically</source>
        <translation>Auswahl vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Selection horizontally</source>
        <translation>Auswahl horizontal spiegeln</translation>
    </message>
    <message>
        <source>Center Selected Items</source>
        <translation>Ausgewählte Objekte zentrieren</translation>
    </message>
    <message>
        <source>Maximize Selected Items</source>
        <translation>Ausgewählte Objekte maximieren</translation>
    </message>
    <message>
        <source>Flatten selected Objects</source>
        <translation>Ausgewählte Objekte abflachen</translation>
    </message>
    <message>
        <source>Wrap around Sphere</source>
        <translation>Um Kugel wickeln</translation>
    </message>
    <message>
        <source>Wrap around Cylinder</source>
        <translation>Um Zylinder wickeln</translation>
    </message>
    <message>
        <source>Wrap around Cone</source>
        <translation>Um Kegel wickeln</translation>
    </message>
    <message>
        <source>Invert Colors of selection</source>
        <translation>Farben der Auswahl invertieren</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>Akzente entfernen</translation>
    </message>
    <message>
        <source>group selected items</source>
        <translation>ausgewählte Objekte gruppieren</translation>
    </message>
    <message>
        <source>ungroup selected items</source>
        <translation>Gruppierung der ausgewählten Objekte aufheben</translation>
    </message>
    <message>
        <source>Boolean Union</source>
        <translation>Boolesche Vereinigung</translation>
    </message>
    <message>
        <source>Optimize selected Frames.</source>
        <translation>Ausgewählte Bilder optimieren.</translation>
    </message>
    <message>
        <source>Optimize Frame</source>
        <translation>Bild optimieren</translation>
    </message>
    <message>
        <source>All supported image types</source>
        <translation>Alle unterstützten Bildformate</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Image aspect ratio (%1:1) is different from current animation aspect ratio (%2:1). Set Animation aspect ratio to image aspect ratio?</source>
        <translation>Das Seitenverhältnis des Bildes (%1:1) weicht vom Seitenverhältnis der Animation (%2:1) ab. Seitenverhältnis der Animation auf das des Bildes setzen?</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Auto-advance background image to %1?</source>
        <translation>Hintergrundbild automatisch auf %1 weiterschalten?</translation>
    </message>
    <message>
        <source>Recolor from Background Image</source>
        <translation>Aus Hintergrundbild einfärben</translation>
    </message>
    <message>
        <source>Create Raster</source>
        <translation>Raster erstellen</translation>
    </message>
    <message>
        <source>Animation Title</source>
        <translation>Animationstitel</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>New animation title</source>
        <translation>Titel der neuen Animation</translation>
    </message>
    <message>
        <source>Please select a title for the new animation:</source>
        <translation>Bitte einen Titel für die neue Animation wählen:</translation>
    </message>
    <message>
        <source>An animation titled &quot;%1&quot; already exists.
 Please select another title.</source>
        <translation>Eine Animation mit dem Titel „%1“ gibt es bereits.
 Bitte einen anderen Titel wählen.</translation>
    </message>
    <message>
        <source>Open Animation Error</source>
        <translation>Fehler beim Öffnen der Animation</translation>
    </message>
    <message>
        <source>The file holds no animation.</source>
        <translation>Die Datei enthält keine Animation.</translation>
    </message>
    <message>
        <source>Please select a title for the opened animation:</source>
        <translation>Bitte einen Titel für die geöffnete Animation wählen:</translation>
    </message>
    <message>
        <source>Open animation named &quot;%1&quot;</source>
        <translation>Animation „%1“ öffnen</translation>
    </message>
    <message>
        <source>Import Animation</source>
        <translation>Animation importieren</translation>
    </message>
    <message>
        <source>Import Animation Error</source>
        <translation>Fehler beim Importieren der Animation</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>Datei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Please choose a title for the imported animation:</source>
        <translation>Bitte einen Titel für die importierte Animation wählen:</translation>
    </message>
    <message>
        <source>An animation named &quot;%1&quot; already exists.
 Please choose another name.</source>
        <translation>Eine Animation namens „%1“ gibt es bereits.
 Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>Imported from file %1.</source>
        <translation>Importiert aus Datei %1.</translation>
    </message>
    <message>
        <source>Add new animation named &quot;%1&quot;</source>
        <translation>Neue Animation „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Clear selected Frames.</source>
        <translation>Ausgewählte Bilder leeren.</translation>
    </message>
    <message>
        <source>Print Frame</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Set Palette to </source>
        <translation>Palette setzen auf </translation>
    </message>
    <message>
        <source>Set Gradients to </source>
        <translation>Verläufe setzen auf </translation>
    </message>
    <message>
        <source>Load Palette from file</source>
        <translation>Palette aus Datei laden</translation>
    </message>
    <message>
        <source>Save Palette Error</source>
        <translation>Fehler beim Speichern der Palette</translation>
    </message>
    <message>
        <source>Palette is empty.</source>
        <translation>Die Palette ist leer.</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>Palette importieren</translation>
    </message>
    <message>
        <source>Import Palette Error</source>
        <translation>Fehler beim Importieren der Palette</translation>
    </message>
    <message>
        <source>Import Palette from file</source>
        <translation>Palette aus Datei importieren</translation>
    </message>
    <message>
        <source>Load Gradient Collection from file</source>
        <translation>Verlaufssammlung aus Datei laden</translation>
    </message>
    <message>
        <source>Save Gradient Collection Error</source>
        <translation>Fehler beim Speichern der Verlaufssammlung</translation>
    </message>
    <message>
        <source>Gradient Collection is empty.</source>
        <translation>Die Verlaufssammlung ist leer.</translation>
    </message>
    <message>
        <source>Load Gradient</source>
        <translation>Verlauf laden</translation>
    </message>
    <message>
        <source>All  Import Formats (*.cat *.svg *.pic *.ani *.ild *.heb *.fra)</source>
        <translation>Alle  Importformate (*.cat *.svg *.pic *.ani *.ild *.heb *.fra)</translation>
    </message>
    <message>
        <source>LDS Frame Catalog (*.cat)</source>
        <translation>LDS-Bildkatalog (*.cat)</translation>
    </message>
    <message>
        <source>SVG File (*.svg)</source>
        <translation>SVG-Datei (*.svg)</translation>
    </message>
    <message>
        <source>LDS Picture (*.pic)</source>
        <translation>LDS-Bild (*.pic)</translation>
    </message>
    <message>
        <source>LDS Animation (*.ani)</source>
        <translation>LDS-Animation (*.ani)</translation>
    </message>
    <message>
        <source>ILDA Files (*.ild)</source>
        <translation>ILDA-Dateien (*.ild)</translation>
    </message>
    <message>
        <source>HE Files (*.heb)</source>
        <translation>HE-Dateien (*.heb)</translation>
    </message>
    <message>
        <source>FRA Files (*.fra)</source>
        <translation>FRA-Dateien (*.fra)</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>All supported palette formats (*.ild;*.rgb;*.pal;*.rcb;*.hep)</source>
        <translation>Alle unterstützten Palettenformate (*.ild;*.rgb;*.pal;*.rcb;*.hep)</translation>
    </message>
    <message>
        <source>ILDA Palette (*.ild)</source>
        <translation>ILDA-Palette (*.ild)</translation>
    </message>
    <message>
        <source>RGB Palette (*.rgb)</source>
        <translation>RGB-Palette (*.rgb)</translation>
    </message>
    <message>
        <source>LDS Palette (*.pal)</source>
        <translation>LDS-Palette (*.pal)</translation>
    </message>
    <message>
        <source>LDS Color Buffer (*.rcb)</source>
        <translation>LDS-Farbpuffer (*.rcb)</translation>
    </message>
    <message>
        <source>HE Palette (*.hep)</source>
        <translation>HE-Palette (*.hep)</translation>
    </message>
    <message>
        <source>Recent Colors...</source>
        <translation>Zuletzt verwendete Farben...</translation>
    </message>
    <message>
        <source>Apply color to selection</source>
        <translation>Farbe auf Auswahl anwenden</translation>
    </message>
    <message>
        <source>Set accent intensity of selection</source>
        <translation>Akzentintensität der Auswahl setzen</translation>
    </message>
    <message>
        <source>This change would leave the objects without area or out of every coordinate range: they stay as they were.</source>
        <translation>Diese Änderung ließe die Objekte ohne Fläche oder außerhalb jedes Koordinatenbereichs: Sie bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>tool tip: tool name and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Export Palette Error</source>
        <translation>Fehler beim Exportieren der Palette</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Palette exportieren</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Palette exported to %1</source>
        <translation>Palette nach %1 exportiert</translation>
    </message>
    <message>
        <source>The palette is now the default of new animations.</source>
        <translation>Die Palette ist jetzt die Vorgabe neuer Animationen.</translation>
    </message>
    <message>
        <source>The gradients are now the default of new animations.</source>
        <translation>Die Verläufe sind jetzt die Vorgabe neuer Animationen.</translation>
    </message>
    <message>
        <source>Nothing to paste.</source>
        <translation>Nichts zum Einfügen.</translation>
    </message>
    <message>
        <source>Nothing to ungroup: each selected object holds one path.</source>
        <translation>Nichts aufzulösen: jedes gewählte Objekt enthält nur einen Pfad.</translation>
    </message>
    <message>
        <source>Optimize: blanked moves %1 before, %2 after</source>
        <translation>Optimieren: Dunkelwege vorher %1, nachher %2</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Eigenes %1</translation>
    </message>
    <message>
        <source>Custom Radial %1</source>
        <translation>Eigenes Radial %1</translation>
    </message>
    <message>
        <source>Custom Linear %2</source>
        <translation>Eigenes Linear %2</translation>
    </message>
    <message>
        <source>Custom Radial %2</source>
        <translation>Eigenes Radial %2</translation>
    </message>
    <message>
        <source>This tool is not part of this version.</source>
        <translation>Dieses Werkzeug ist nicht Teil dieser Version.</translation>
    </message>
    <message>
        <source>This command is not part of this version.</source>
        <translation>Dieser Befehl ist nicht Teil dieser Version.</translation>
    </message>
    <message>
        <source>Select two or more frames first.</source>
        <translation>Wählen Sie zuerst zwei oder mehr Bilder aus.</translation>
    </message>
    <message>
        <source>Load a background picture and show a frame first.</source>
        <translation>Laden Sie zuerst ein Hintergrundbild und zeigen Sie ein Bild an.</translation>
    </message>
    <message>
        <source>Load a background picture and select objects first.</source>
        <translation>Laden Sie zuerst ein Hintergrundbild und wählen Sie Objekte aus.</translation>
    </message>
    <message>
        <source>Background picture not loaded: %1</source>
        <translation>Hintergrundbild nicht geladen: %1</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditorFrameList</name>
    <message>
        <source>No Frame</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Insert Frame</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>antorel Animation Editor</source>
        <translation>antorel Animationseditor</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> - %1</translation>
    </message>
    <message>
        <source>Set Frame Name</source>
        <translation>Bildnamen festlegen</translation>
    </message>
    <message>
        <source>Frame name:</source>
        <translation>Bildname:</translation>
    </message>
    <message>
        <source>Reverse selected Frames</source>
        <translation>Ausgewählte Bilder umkehren</translation>
    </message>
    <message>
        <source>Morph selected Frames</source>
        <translation>Ausgewählte Bilder überblenden</translation>
    </message>
    <message>
        <source>Move Frames</source>
        <translation>Bilder verschieben</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditorScene</name>
    <message>
        <source>Drop Items into Frame</source>
        <translation>Objekte ins Bild ablegen</translation>
    </message>
    <message>
        <source>Not dropped: no frame is open to take it.</source>
        <translation>Nicht abgelegt: Es ist kein Bild geöffnet, das es aufnehmen könnte.</translation>
    </message>
    <message>
        <source>Not dropped: the current layer is locked.</source>
        <translation>Nicht abgelegt: Die aktuelle Ebene ist gesperrt.</translation>
    </message>
    <message>
        <source>Not dropped: the animation has no layer to draw on.</source>
        <translation>Nicht abgelegt: Die Animation hat keine Ebene zum Zeichnen.</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ChangeColorsDialog</name>
    <message>
        <source>Change Colors</source>
        <translation>Farben ändern</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Change Colors of Selection</source>
        <translation>Farben der Auswahl ändern</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ColorItemDelegate</name>
    <message>
        <source>Blank</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Kobalt</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ColorPanel</name>
    <message>
        <source>Color: R%2 G%3 B%4</source>
        <translation>Farbe: R%2 G%3 B%4</translation>
    </message>
    <message>
        <source>Invert Color</source>
        <translation>Farbe invertieren</translation>
    </message>
    <message>
        <source>Color Dialog...</source>
        <translation>Farbdialog...</translation>
    </message>
    <message>
        <source>Change Palette Color</source>
        <translation>Palettenfarbe ändern</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::PathExplorerDialog</name>
    <message>
        <source>Numeric Edit</source>
        <translation>Numerisch bearbeiten</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Select Node</source>
        <translation>Knoten wählen</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Color Left</source>
        <translation>Farbe links</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>Color Right</source>
        <translation>Farbe rechts</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>Kontrollpunkt</translation>
    </message>
    <message>
        <source>Close Path</source>
        <translation>Pfad schließen</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Remove Gradient</source>
        <translation>Verlauf entfernen</translation>
    </message>
    <message>
        <source>Path Explorer</source>
        <translation>Pfad-Explorer</translation>
    </message>
    <message>
        <source>First Node</source>
        <translation>Erster Knoten</translation>
    </message>
    <message>
        <source>Previous Node</source>
        <translation>Vorheriger Knoten</translation>
    </message>
    <message>
        <source>Next Node</source>
        <translation>Nächster Knoten</translation>
    </message>
    <message>
        <source>Last Node</source>
        <translation>Letzter Knoten</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::PathObject</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Set Path Color</source>
        <translation>Pfadfarbe setzen</translation>
    </message>
    <message>
        <source>Insert Path Node</source>
        <translation>Pfadknoten einfügen</translation>
    </message>
    <message>
        <source>Insert Control Node</source>
        <translation>Kontrollknoten einfügen</translation>
    </message>
    <message>
        <source>Reverse Path</source>
        <translation>Pfad umkehren</translation>
    </message>
    <message>
        <source>Path to Polygon</source>
        <translation>Pfad in Polygon umwandeln</translation>
    </message>
    <message>
        <source>Split Path</source>
        <translation>Pfad teilen</translation>
    </message>
    <message>
        <source>Remove Segment</source>
        <translation>Segment entfernen</translation>
    </message>
    <message>
        <source>Extract Segment</source>
        <translation>Segment herauslösen</translation>
    </message>
    <message>
        <source>Ungroup Path</source>
        <translation>Pfad aus Gruppe lösen</translation>
    </message>
    <message>
        <source>Set Path Index</source>
        <translation>Pfadindex setzen</translation>
    </message>
    <message>
        <source>Set Object Index</source>
        <translation>Objektindex setzen</translation>
    </message>
    <message>
        <source>disable masking</source>
        <translation>Maskierung ausschalten</translation>
    </message>
    <message>
        <source>set masking to odd even</source>
        <translation>Maskierung auf gerade/ungerade setzen</translation>
    </message>
    <message>
        <source>set masking to non zero</source>
        <translation>Maskierung auf Nicht-Null setzen</translation>
    </message>
    <message>
        <source>toggle masking inverted</source>
        <translation>Maskierung umkehren ein/aus</translation>
    </message>
    <message>
        <source>Set layer of object to %1 (%2)</source>
        <translation>Ebene des Objekts auf %1 (%2) setzen</translation>
    </message>
    <message>
        <source>Remove Vector</source>
        <translation>Knoten entfernen</translation>
    </message>
    <message>
        <source>Insert Vector</source>
        <translation>Knoten einfügen</translation>
    </message>
    <message>
        <source>Insert Control</source>
        <translation>Kontrollpunkt einfügen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>To Polygon</source>
        <translation>In Polygon umwandeln</translation>
    </message>
    <message>
        <source>Object Index: %1 / %2</source>
        <translation>Objektindex: %1 / %2</translation>
    </message>
    <message>
        <source>Path Index: %1 / %2</source>
        <translation>Pfadindex: %1 / %2</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>Gerade/Ungerade</translation>
    </message>
    <message>
        <source>Non Zero Winding Order</source>
        <translation>Nicht-Null-Umlaufregel</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Move Vector</source>
        <translation>Knoten verschieben</translation>
    </message>
    <message>
        <source>Move Path Segment</source>
        <translation>Pfadsegment verschieben</translation>
    </message>
    <message>
        <source>Apply Color to selected Items</source>
        <translation>Farbe auf ausgewählte Elemente anwenden</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::SequenceSettingsDialog</name>
    <message>
        <source>Animation Settings</source>
        <translation>Animationseinstellungen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change Aspect Ratio</source>
        <translation>Seitenverhältnis ändern</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ShapeTool</name>
    <message>
        <source>Circle Object</source>
        <translation>Kreisobjekt</translation>
    </message>
    <message>
        <source>Circle Path</source>
        <translation>Kreispfad</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Polygon Object</source>
        <translation>Polygonobjekt</translation>
    </message>
    <message>
        <source>Polygon Path</source>
        <translation>Polygonpfad</translation>
    </message>
    <message>
        <source>Star Object</source>
        <translation>Sternobjekt</translation>
    </message>
    <message>
        <source>Star Path</source>
        <translation>Sternpfad</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Wave Object</source>
        <translation>Wellenobjekt</translation>
    </message>
    <message>
        <source>Wave Path</source>
        <translation>Wellenpfad</translation>
    </message>
    <message>
        <source>Circular Arc</source>
        <translation>Kreisbogen</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ShiftColorsDialog</name>
    <message>
        <source>Shift Colors</source>
        <translation>Farben verschieben</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Path Colors</source>
        <translation>Pfadfarben</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Akzente</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source> Segments</source>
        <translation> Segmente</translation>
    </message>
    <message>
        <source>Change Colors of Selection</source>
        <translation>Farben der Auswahl ändern</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::TiledCopiesDialog</name>
    <message>
        <source>Number of Tiles</source>
        <translation>Anzahl der Kacheln</translation>
    </message>
    <message>
        <source>Number of Tiles:</source>
        <translation>Anzahl der Kacheln:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ToolGradient</name>
    <message>
        <source>Select second point for gradient.</source>
        <translation>Zweiten Punkt für den Verlauf wählen.</translation>
    </message>
    <message>
        <source>Select first point for gradient.</source>
        <translation>Ersten Punkt für den Verlauf wählen.</translation>
    </message>
    <message>
        <source>Apply Gradient</source>
        <translation>Verlauf anwenden</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ToolText</name>
    <message>
        <source>Select first corner of text.</source>
        <translation>Erste Ecke des Texts wählen.</translation>
    </message>
    <message>
        <source>Select center of text.</source>
        <translation>Mitte des Texts wählen.</translation>
    </message>
    <message>
        <source>Select second corner of text.</source>
        <translation>Zweite Ecke des Texts wählen.</translation>
    </message>
    <message>
        <source>Select corner of text.</source>
        <translation>Ecke des Texts wählen.</translation>
    </message>
    <message>
        <source>The laser font &quot;%1&quot; is not installed.</source>
        <translation>Die Laserschrift „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>The text cannot be laid out.</source>
        <translation>Der Text lässt sich nicht setzen.</translation>
    </message>
    <message>
        <source>Draw Text</source>
        <translation>Text zeichnen</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::VectorItem</name>
    <message>
        <source>Move Vector</source>
        <translation>Knoten verschieben</translation>
    </message>
    <message>
        <source>Delete Vector</source>
        <translation>Knoten löschen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Change Accent Intensity</source>
        <translation>Akzentintensität ändern</translation>
    </message>
    <message>
        <source>Set Point Color</source>
        <translation>Punktfarbe setzen</translation>
    </message>
    <message>
        <source>Set Accent Color</source>
        <translation>Akzentfarbe setzen</translation>
    </message>
    <message>
        <source>Split Path at Node</source>
        <translation>Pfad am Knoten teilen</translation>
    </message>
    <message>
        <source>Rewind Path to Node</source>
        <translation>Pfad am Knoten beginnen lassen</translation>
    </message>
</context>
<context>
    <name>ArtNetSettingsDialog</name>
    <message>
        <source>ArtNET Settings</source>
        <translation>ArtNET-Einstellungen</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>Langname:</translation>
    </message>
    <message>
        <source>Net Address:</source>
        <translation>Net-Adresse:</translation>
    </message>
    <message>
        <source>Sub-Net Address:</source>
        <translation>Sub-Net-Adresse:</translation>
    </message>
    <message>
        <source>Vantorel Inputs / ArtNET Node DMX Outputs</source>
        <translation>Vantorel-Eingänge / DMX-Ausgänge des ArtNET-Knotens</translation>
    </message>
    <message>
        <source>Vantorel Outputs / ArtNET Node DMX Inputs</source>
        <translation>Vantorel-Ausgänge / DMX-Eingänge des ArtNET-Knotens</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Art-Net: UDP port %1 is in use by another program; input is off</source>
        <translation>Art-Net: UDP-Port %1 wird von einem anderen Programm belegt; Eingang ist aus</translation>
    </message>
    <message>
        <source>UDP port %1 is in use by another program: Art-Net input is off, nothing from the network reaches this node. Output is sent from port %2. Close the other program, then switch Node off and on again.</source>
        <translation>UDP-Port %1 wird von einem anderen Programm belegt: Der Art-Net-Eingang ist aus, nichts aus dem Netzwerk erreicht diesen Knoten. Die Ausgabe wird von Port %2 gesendet. Schließen Sie das andere Programm und schalten Sie dann „Knoten“ aus und wieder ein.</translation>
    </message>
</context>
<context>
    <name>AttributeKinds</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>Farbrad</translation>
    </message>
    <message>
        <source>Gobo Wheel</source>
        <translation>Goborad</translation>
    </message>
    <message>
        <source>Gobo Rotation</source>
        <translation>Gobo-Rotation</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>AttributeSlider</name>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>BoundedPicture</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a picture the program reads.</source>
        <translation>%1 ist kein Bild, das das Programm lesen kann.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: a picture may be at most %4 pixels a side.</source>
        <translation>%1 ist %2 x %3 Pixel groß: Ein Bild darf je Seite höchstens %4 Pixel haben.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>CameraParametersWidget</name>
    <message>
        <source>Camera Path</source>
        <translation>Kamerapfad</translation>
    </message>
    <message>
        <source>Animation: Frame</source>
        <translation>Animation: Bild</translation>
    </message>
    <message>
        <source>Camera Path Animation</source>
        <translation>Animation des Kamerapfads</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for the camera path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welche Animation für den Kamerapfad verwendet wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Path Frame</source>
        <translation>Bild des Kamerapfads</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame of the selected animation will be used for the camera path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welches Bild der gewählten Animation für den Kamerapfad verwendet wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&quot;Look At&quot; - Path</source>
        <translation>„Blickziel“-Pfad</translation>
    </message>
    <message>
        <source>&quot;Look At&quot;- Animation</source>
        <translation>„Blickziel“-Animation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for the &amp;quot;look at&amp;quot;-path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welche Animation für den Blickziel-Pfad verwendet wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&quot;Look At&quot;-Frame</source>
        <translation>„Blickziel“-Bild</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame of the selected animation will be used for the &amp;quot;look at&amp;quot;-path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welches Bild der gewählten Animation für den Blickziel-Pfad verwendet wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>ClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>Animation wählen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welche Animation dieser Clip verwendet&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame will be the first frame of the animation which will be shown.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welches Bild der Animation als erstes gezeigt wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Endbild</translation>
    </message>
    <message>
        <source>With this control you select which frame will be the last frame of the animation which will be shown.</source>
        <translation>Hier wählen Sie, welches Bild der Animation als letztes gezeigt wird.</translation>
    </message>
    <message>
        <source>Morph, Morph Transition</source>
        <translation>Morphen, Morph-Übergang</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Each Frame</source>
        <translation>Jedes Bild</translation>
    </message>
    <message>
        <source>Start to End</source>
        <translation>Start bis Ende</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Animation: Start–End Frame</source>
        <translation>Animation: Start–Endbild</translation>
    </message>
</context>
<context>
    <name>ColorParametersWidget</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color Key Frames</source>
        <translation>Farb-Schlüsselbilder</translation>
    </message>
    <message>
        <source>Key frame at the playhead</source>
        <translation>Schlüsselbild an der Abspielposition</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Sliders</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CropParametersWidget</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>links und rechts</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>Links / Rechts</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>top and bottom</source>
        <translation>oben und unten</translation>
    </message>
    <message>
        <source>Top / Bottom</source>
        <translation>Oben / Unten</translation>
    </message>
</context>
<context>
    <name>CueListParametersWidget</name>
    <message>
        <source>Cue List:</source>
        <translation>Cue-Liste:</translation>
    </message>
    <message>
        <source>Select Cue List</source>
        <translation>Cue-Liste wählen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which cue list will be used for this cue list clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welche Cue-Liste dieser Cue-Listen-Clip verwendet&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Click to scale selected Objects. Right-Click to rotate.
Shift Key=keep aspect ratio. Ctrl Key=scale around center / rotate in 15° steps</source>
        <translation>Klicken, um die ausgewählten Objekte zu skalieren. Rechtsklick zum Drehen.
Umschalt=Seitenverhältnis beibehalten. Strg=um die Mitte skalieren / in 15°-Schritten drehen</translation>
    </message>
    <message>
        <source>Click to scale width or height of selected Objects. Right-Click to shear.
Shift Key=keep aspect ratio. Ctrl Key=scale/shear around center</source>
        <translation>Klicken, um Breite oder Höhe der ausgewählten Objekte zu skalieren. Rechtsklick zum Scheren.
Umschalt=Seitenverhältnis beibehalten. Strg=um die Mitte skalieren/scheren</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Create a new Animation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine neue Animation anlegen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Open Animation</source>
        <translation>Animation ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open Animation File</source>
        <translation>Animationsdatei öffnen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Save Animation</source>
        <translation>Animation &amp;speichern</translation>
    </message>
    <message>
        <source>Save animation to file</source>
        <translation>Animation in eine Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Neues B&amp;ild</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erstes</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Switch to first frame</source>
        <translation>Zum ersten Bild wechseln</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Le&amp;tztes</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Switch to last frame</source>
        <translation>Zum letzten Bild wechseln</translation>
    </message>
    <message>
        <source>Draw Poly&amp;Line</source>
        <translation>&amp;Linienzug zeichnen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Draw PolyLine</source>
        <translation>Linienzug zeichnen</translation>
    </message>
    <message>
        <source>Draw Curve (&amp;K)</source>
        <translation>&amp;Kurve zeichnen</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Draw Curve</source>
        <translation>Kurve zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Circle</source>
        <translation>Kreis zeichnen (&amp;C)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Kreis zeichnen</translation>
    </message>
    <message>
        <source>Show &amp;Previous Frame</source>
        <translation>&amp;Vorheriges Bild zeigen</translation>
    </message>
    <message>
        <source>Show Previous Frame</source>
        <translation>Vorheriges Bild zeigen</translation>
    </message>
    <message>
        <source>Load Bitmap...</source>
        <translation>Bitmap laden...</translation>
    </message>
    <message>
        <source>Load bitmap image as background image.</source>
        <translation>Ein Bitmap als Hintergrundbild laden.</translation>
    </message>
    <message>
        <source>Show &amp;Bitmap</source>
        <translation>&amp;Bitmap zeigen</translation>
    </message>
    <message>
        <source>Show Bitmap Background Image</source>
        <translation>Hintergrundbild zeigen</translation>
    </message>
    <message>
        <source>&amp;Show Grid</source>
        <translation>&amp;Raster zeigen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster zeigen</translation>
    </message>
    <message>
        <source>Snap &amp;to Grid</source>
        <translation>Am Raster &amp;ausrichten</translation>
    </message>
    <message>
        <source>Draw &amp;Rectangle</source>
        <translation>&amp;Rechteck zeichnen</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw Circular &amp;Arc</source>
        <translation>Kreis&amp;bogen zeichnen</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Draw Circular Arc</source>
        <translation>Kreisbogen zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Beam</source>
        <translation>&amp;Strahl zeichnen</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Draw Beam</source>
        <translation>Strahl zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Text</source>
        <translation>&amp;Text zeichnen</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Draw Text</source>
        <translation>Text zeichnen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Select Area</source>
        <translation>&amp;Bereich wählen</translation>
    </message>
    <message>
        <source>Zoom to Selection</source>
        <translation>Auf Auswahl zoomen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Au&amp;swählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Area</source>
        <translation>&amp;Bereich auswählen</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export  Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Projectors...</source>
        <translation>&amp;Projektoren...</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Dupliate Current Frame</source>
        <translation>Aktuelles Bild duplizieren</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Switch to next frame</source>
        <translation>Zum nächsten Bild wechseln</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Switch to previous Frame</source>
        <translation>Zum vorherigen Bild wechseln</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>Alles auswä&amp;hlen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Draw &amp;Polygon</source>
        <translation>&amp;Vieleck zeichnen</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Vieleck zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Star</source>
        <translation>St&amp;ern zeichnen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Rotate Selection</source>
        <translation>Auswahl drehen</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Add Gradient to Selection</source>
        <translation>Verlauf auf die Auswahl legen</translation>
    </message>
    <message>
        <source>Draw Sp&amp;iral</source>
        <translation>Sp&amp;irale zeichnen</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Draw &amp;Wave</source>
        <translation>&amp;Welle zeichnen</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Draw Wave</source>
        <translation>Welle zeichnen</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>T&amp;race Bitmap...</source>
        <translation>Bitmap &amp;nachzeichnen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Import Animation</source>
        <translation>Animation importieren</translation>
    </message>
    <message>
        <source>&amp;Bus Mappings...</source>
        <translation>&amp;Bus-Zuordnungen...</translation>
    </message>
    <message>
        <source>Bus Mappings</source>
        <translation>Bus-Zuordnungen</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear Frame</source>
        <translation>Bild leeren</translation>
    </message>
    <message>
        <source>&amp;horizontally</source>
        <translation>&amp;waagerecht</translation>
    </message>
    <message>
        <source>&amp;vertically</source>
        <translation>&amp;senkrecht</translation>
    </message>
    <message>
        <source>&amp;both</source>
        <translation>&amp;beides</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Reihenfolge umkehren</translation>
    </message>
    <message>
        <source>Reverse selected frames</source>
        <translation>Gewählte Bilder umkehren</translation>
    </message>
    <message>
        <source>N&amp;ame...</source>
        <translation>&amp;Benennen...</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>Gedrehte Kopien</translation>
    </message>
    <message>
        <source>Tiled Copies</source>
        <translation>Gekachelte Kopien</translation>
    </message>
    <message>
        <source>Accentize</source>
        <translation>Akzente setzen</translation>
    </message>
    <message>
        <source>&amp;Colorize from Bitmap</source>
        <translation>Aus Bitmap &amp;einfärben</translation>
    </message>
    <message>
        <source>Recolor from Background</source>
        <translation>Aus dem Hintergrund umfärben</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>&amp;Current Frame</source>
        <translation>&amp;Aktuelles Bild</translation>
    </message>
    <message>
        <source>Preview for current frame only.</source>
        <translation>Vorschau nur für das aktuelle Bild.</translation>
    </message>
    <message>
        <source>&amp;Selected Frames</source>
        <translation>&amp;Gewählte Bilder</translation>
    </message>
    <message>
        <source>Preview for frames selected in frame list.</source>
        <translation>Vorschau für die in der Bildliste gewählten Bilder.</translation>
    </message>
    <message>
        <source>&amp;All Frames</source>
        <translation>A&amp;lle Bilder</translation>
    </message>
    <message>
        <source>Preview for all frames in animation.</source>
        <translation>Vorschau für alle Bilder der Animation.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Play forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>&amp;Backward</source>
        <translation>&amp;Rückwärts</translation>
    </message>
    <message>
        <source>Play backwards.</source>
        <translation>Rückwärts abspielen.</translation>
    </message>
    <message>
        <source>&amp;Loop</source>
        <translation>&amp;Schleife</translation>
    </message>
    <message>
        <source>Play in loop.</source>
        <translation>In einer Schleife abspielen.</translation>
    </message>
    <message>
        <source>&amp;Ping Pong</source>
        <translation>&amp;Pingpong</translation>
    </message>
    <message>
        <source>After reaching start or end, continue in reverse direction.</source>
        <translation>Am Anfang oder Ende in umgekehrter Richtung weiterspielen.</translation>
    </message>
    <message>
        <source>Wrap around &amp;Sphere</source>
        <translation>Um eine &amp;Kugel legen</translation>
    </message>
    <message>
        <source>Wrap around &amp;Cylinder</source>
        <translation>Um einen &amp;Zylinder legen</translation>
    </message>
    <message>
        <source>Wrap around C&amp;one</source>
        <translation>Um einen K&amp;egel legen</translation>
    </message>
    <message>
        <source>&amp;Morph...</source>
        <translation>&amp;Überblenden...</translation>
    </message>
    <message>
        <source>&amp;Change Colors...</source>
        <translation>Farben ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Einste&amp;llungen...</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>&amp;Shift Colors...</source>
        <translation>Farben &amp;verschieben...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Number of Edges...</source>
        <translation>&amp;Anzahl der Ecken...</translation>
    </message>
    <message>
        <source>&amp;Number of Prongs...</source>
        <translation>&amp;Anzahl der Zacken...</translation>
    </message>
    <message>
        <source>&amp;Number of Copies...</source>
        <translation>&amp;Anzahl der Kopien...</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>&amp;Pad</source>
        <translation>&amp;Auffüllen</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Re&amp;flect</source>
        <translation>&amp;Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>&amp;Linear</translation>
    </message>
    <message>
        <source>&amp;Conical</source>
        <translation>&amp;Kegelförmig</translation>
    </message>
    <message>
        <source>&amp;Radial</source>
        <translation>&amp;Radial</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Linien</translation>
    </message>
    <message>
        <source>both &amp;&amp; &amp;keep aspect ratio</source>
        <translation>beides &amp;&amp; Seitenverhältnis beibe&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>&amp;Vorne</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Switch to front view.</source>
        <translation>Zur Vorderansicht wechseln.</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Switch to right view.</source>
        <translation>Zur rechten Ansicht wechseln.</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Switch to top view.</source>
        <translation>Zur Draufsicht wechseln.</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Switch to bottom view.</source>
        <translation>Zur Untersicht wechseln.</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Switch to left view.</source>
        <translation>Zur linken Ansicht wechseln.</translation>
    </message>
    <message>
        <source>R&amp;ear</source>
        <translation>&amp;Hinten</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Switch to rear view.</source>
        <translation>Zur Rückansicht wechseln.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Shear Selection</source>
        <translation>Auswahl scheren</translation>
    </message>
    <message>
        <source>&amp;Distribute Accents</source>
        <translation>Akzente &amp;verteilen</translation>
    </message>
    <message>
        <source>&amp;Union</source>
        <translation>&amp;Vereinigung</translation>
    </message>
    <message>
        <source>&amp;Difference</source>
        <translation>&amp;Differenz</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Schnittmenge</translation>
    </message>
    <message>
        <source>&amp;Exclusion</source>
        <translation>&amp;Ausschluss</translation>
    </message>
    <message>
        <source>Di&amp;vision</source>
        <translation>&amp;Teilung</translation>
    </message>
    <message>
        <source>&amp;Number of Tiles...</source>
        <translation>&amp;Anzahl der Kacheln...</translation>
    </message>
    <message>
        <source>Number of Tiles</source>
        <translation>Anzahl der Kacheln</translation>
    </message>
    <message>
        <source>Save as &amp;default</source>
        <translation>Als &amp;Standard speichern</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>&amp;Load Collection...</source>
        <translation>Sammlung &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save Collection As...</source>
        <translation>Sammlung speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Sichtbar</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Gesperrt</translation>
    </message>
    <message>
        <source>Load &amp;Gradient...</source>
        <translation>&amp;Verlauf laden...</translation>
    </message>
    <message>
        <source>Save &amp;Current Gradient...</source>
        <translation>Aktuellen Verlauf s&amp;peichern...</translation>
    </message>
    <message>
        <source>ILDA Default</source>
        <translation>ILDA-Vorgabe</translation>
    </message>
    <message>
        <source>ILDA Standard</source>
        <translation>ILDA-Standard</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>&amp;Accents</source>
        <translation>&amp;Akzente</translation>
    </message>
    <message>
        <source>&amp;Gradients</source>
        <translation>&amp;Verläufe</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Trapez Distortion</source>
        <translation>Trapezverzerrung</translation>
    </message>
    <message>
        <source>R&amp;aster...</source>
        <translation>Ra&amp;ster...</translation>
    </message>
    <message>
        <source>Create raster from background image</source>
        <translation>Raster aus dem Hintergrundbild erzeugen</translation>
    </message>
    <message>
        <source>&amp;Numerical...</source>
        <translation>&amp;Numerisch...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Depth</source>
        <translation>&amp;Tiefe</translation>
    </message>
    <message>
        <source>Laser Preview</source>
        <translation>Laservorschau</translation>
    </message>
    <message>
        <source>Drawing &amp;Area</source>
        <translation>Zeichen&amp;fläche</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Selected &amp;Objects</source>
        <translation>Gewählte &amp;Objekte</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Show Blanking</source>
        <translation>Dunkelwege zeigen</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Animationseditor</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ansi&amp;cht</translation>
    </message>
    <message>
        <source>Docks</source>
        <translation>Docks</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>Zoom to</source>
        <translation>Zoomen auf</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Busses &amp;&amp; Projectors</source>
        <translation>B&amp;usse &amp;&amp; Projektoren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolesch</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Distort</source>
        <translation>Verzerren</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>Set &amp;to</source>
        <translation>Setzen &amp;auf</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Ebene</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Frame Controls</source>
        <translation>Bildsteuerung</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
</context>
<context>
    <name>FixtureAttributeRangeEditor</name>
    <message>
        <source>Edit Fixture Attribute Ranges</source>
        <translation>Bereiche des Scheinwerferattributs bearbeiten</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Image &amp; Color</source>
        <translation>Bild &amp; Farbe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove </source>
        <translation>&amp;Entfernen </translation>
    </message>
    <message>
        <source>&amp;Auto Create...</source>
        <translation>&amp;Automatisch erzeugen...</translation>
    </message>
    <message>
        <source>Current Range</source>
        <translation>Aktueller Bereich</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Create Fixture Ranges</source>
        <translation>Scheinwerferbereiche erzeugen</translation>
    </message>
    <message>
        <source>Number of Positions:</source>
        <translation>Anzahl der Positionen:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>All supported Types Image Types</source>
        <translation>Alle unterstützten Bildtypen</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>The file %1 could not be read as an image, or it is too large.</source>
        <translation>Die Datei %1 konnte nicht als Bild gelesen werden oder ist zu groß.</translation>
    </message>
</context>
<context>
    <name>FixtureEditor</name>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Fixture Editor</source>
        <translation>Scheinwerfer-Editor</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Load Image...</source>
        <translation>Bild &amp;laden...</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Personality</source>
        <translation>Modus hinzufügen</translation>
    </message>
    <message>
        <source>Remove current personality</source>
        <translation>Aktuellen Modus entfernen</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Offset Coarse</source>
        <translation>Kanal grob</translation>
    </message>
    <message>
        <source>Offset Fine</source>
        <translation>Kanal fein</translation>
    </message>
    <message>
        <source>Offset Finer</source>
        <translation>Kanal feiner</translation>
    </message>
    <message>
        <source>MIB</source>
        <translation>MIB</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Ein&amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Remove </source>
        <translation>&amp;Entfernen </translation>
    </message>
    <message>
        <source>Ranges...</source>
        <translation>Bereiche...</translation>
    </message>
    <message>
        <source>Manufacturer name missing</source>
        <translation>Herstellername fehlt</translation>
    </message>
    <message>
        <source>Please provided the manufacturer name.</source>
        <translation>Bitte geben Sie den Herstellernamen an.</translation>
    </message>
    <message>
        <source>Type missing</source>
        <translation>Typ fehlt</translation>
    </message>
    <message>
        <source>Please provided the fixture type.</source>
        <translation>Bitte geben Sie den Scheinwerfertyp an.</translation>
    </message>
    <message>
        <source>All supported Image Types</source>
        <translation>Alle unterstützten Bildformate</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
</context>
<context>
    <name>FixtureEditorDelegate</name>
    <message>
        <source>Custom Attribute Name</source>
        <translation>Eigener Attributname</translation>
    </message>
    <message>
        <source>Attribute Name:</source>
        <translation>Attributname:</translation>
    </message>
    <message>
        <source>Slot %1 is currently used by %2.
Reassign it?</source>
        <translation>Kanal %1 wird zurzeit von %2 belegt.
Neu zuweisen?</translation>
    </message>
    <message>
        <source>Reassign slot?</source>
        <translation>Kanal neu zuweisen?</translation>
    </message>
</context>
<context>
    <name>FixtureLibraryNames</name>
    <message>
        <source>Generic</source>
        <translation>Generisch</translation>
    </message>
    <message>
        <source>CMY Wash</source>
        <translation>CMY-Fluter</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Fog Machine</source>
        <translation>Nebelmaschine</translation>
    </message>
    <message>
        <source>Moving Head</source>
        <translation>Kopfbewegter Strahler</translation>
    </message>
    <message>
        <source>RGB Par</source>
        <translation>RGB-PAR</translation>
    </message>
    <message>
        <source>RGBA Par</source>
        <translation>RGBA-PAR</translation>
    </message>
    <message>
        <source>RGBW Par</source>
        <translation>RGBW-PAR</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Stroboskop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 Bit</translation>
    </message>
</context>
<context>
    <name>FixtureLibrarySelector</name>
    <message>
        <source>Save File Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Fixture Library</source>
        <translation>Scheinwerferbibliothek</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Load Fixture Error</source>
        <translation>Fehler beim Laden des Scheinwerfers</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>Die Datei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Load Fixture Library Error</source>
        <translation>Fehler beim Laden der Scheinwerferbibliothek</translation>
    </message>
    <message>
        <source>Patch Fixtures?</source>
        <translation>Scheinwerfer patchen?</translation>
    </message>
    <message>
        <source>Would you like to patch the added fixtures?</source>
        <translation>Möchten Sie die hinzugefügten Scheinwerfer patchen?</translation>
    </message>
    <message>
        <source>Add Fixtures</source>
        <translation>Scheinwerfer hinzufügen</translation>
    </message>
</context>
<context>
    <name>GradientParametersWidget</name>
    <message>
        <source>Color Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>End / Radius / Angle</source>
        <translation>Ende / Radius / Winkel</translation>
    </message>
    <message>
        <source>Gradient Type</source>
        <translation>Verlaufsart</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>radial</source>
        <translation>radial</translation>
    </message>
    <message>
        <source>conic</source>
        <translation>konisch</translation>
    </message>
    <message>
        <source>Gradient Spread</source>
        <translation>Verlaufsfortsetzung</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>auffüllen</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>reflect</source>
        <translation>spiegeln</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>jedes Objekt</translation>
    </message>
    <message>
        <source>color each object</source>
        <translation>jedes Objekt einfärben</translation>
    </message>
    <message>
        <source>Fetch Gradient</source>
        <translation>Verlauf übernehmen</translation>
    </message>
    <message>
        <source>Animation: Gradient</source>
        <translation>Animation: Verlauf</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>Animation wählen</translation>
    </message>
</context>
<context>
    <name>HueShiftParametersWidget</name>
    <message>
        <source>Hue Shift</source>
        <translation>Farbtonverschiebung</translation>
    </message>
</context>
<context>
    <name>KX::AudioFileReader</name>
    <message>
        <source>WAV Files</source>
        <translation>WAV-Dateien</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <source>MP4 Audio</source>
        <translation>MP4-Audio</translation>
    </message>
    <message>
        <source>FLAC Files</source>
        <translation>FLAC-Dateien</translation>
    </message>
    <message>
        <source>Ogg Files</source>
        <translation>Ogg-Dateien</translation>
    </message>
    <message>
        <source>Opus Files</source>
        <translation>Opus-Dateien</translation>
    </message>
    <message>
        <source>AIFF Files</source>
        <translation>AIFF-Dateien</translation>
    </message>
    <message>
        <source>AAC Files</source>
        <translation>AAC-Dateien</translation>
    </message>
    <message>
        <source>WMA Files</source>
        <translation>WMA-Dateien</translation>
    </message>
</context>
<context>
    <name>KX::GradientCollection</name>
    <message>
        <source>Black to White</source>
        <translation>Schwarz zu Weiß</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Rainbow, backwards</source>
        <translation>Regenbogen, rückwärts</translation>
    </message>
    <message>
        <source>Radioactive</source>
        <translation>Radioaktiv</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Chiquita</source>
        <translation>Chiquita</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>Cold - Hot</source>
        <translation>Kalt - Heiß</translation>
    </message>
    <message>
        <source>RYG</source>
        <translation>RGG</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Heaven to Hell</source>
        <translation>Himmel zur Hölle</translation>
    </message>
    <message>
        <source>Pure Gold</source>
        <translation>Reines Gold</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Sky &amp; Grass</source>
        <translation>Himmel &amp; Gras</translation>
    </message>
    <message>
        <source>Sky &amp; Sand</source>
        <translation>Himmel &amp; Sand</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>Freaky</source>
        <translation>Schräg</translation>
    </message>
</context>
<context>
    <name>KX::Import</name>
    <message>
        <source>SVG Import</source>
        <translation>SVG-Import</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>Raw Points</source>
        <translation>Rohpunkte</translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation>Text %1</translation>
    </message>
    <message>
        <source>BSpline</source>
        <translation>B-Spline</translation>
    </message>
    <message>
        <source>HEB default layer</source>
        <translation>HEB-Standardebene</translation>
    </message>
    <message>
        <source>Projector %1</source>
        <translation>Projektor %1</translation>
    </message>
    <message>
        <source>CAT Part %1</source>
        <translation>CAT-Teil %1</translation>
    </message>
    <message>
        <source>Imported Curves 0</source>
        <translation>Importierte Kurven 0</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve Object</source>
        <translation>Kurvenobjekt</translation>
    </message>
</context>
<context>
    <name>KX::Layers</name>
    <message>
        <source>Default Layer</source>
        <translation>Standardebene</translation>
    </message>
</context>
<context>
    <name>KeyFramerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Key Frame Animation</source>
        <translation>Schlüsselbild-Animation</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Rotate along path</source>
        <translation>Entlang des Pfads drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
</context>
<context>
    <name>LayerNewDialog</name>
    <message>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>Layer Name:</source>
        <translation>Ebenenname:</translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation>Ebenennummer:</translation>
    </message>
</context>
<context>
    <name>MappingHeaderWidget</name>
    <message>
        <source>%1k</source>
        <translation>%1k</translation>
    </message>
</context>
<context>
    <name>MediaClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Media:</source>
        <translation>Medium:</translation>
    </message>
    <message>
        <source>Select Media</source>
        <translation>Medium wählen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which media will be used for this clip.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welches Medium dieser Clip verwendet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>Wiedergabeart</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Adjust Length</source>
        <translation>Länge anpassen</translation>
    </message>
    <message>
        <source>Time Offset:</source>
        <translation>Zeitversatz:</translation>
    </message>
</context>
<context>
    <name>MoveParametersWidget</name>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Direction of Motion</source>
        <translation>Bewegungsrichtung</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>OpenShowDialog</name>
    <message>
        <source>Show Load Options</source>
        <translation>Ladeoptionen der Show</translation>
    </message>
    <message>
        <source>Load Projector Setup</source>
        <translation>Projektoraufbau laden</translation>
    </message>
    <message>
        <source>Load Lighting Setup</source>
        <translation>Lichtaufbau laden</translation>
    </message>
</context>
<context>
    <name>PanTiltSlider</name>
    <message>
        <source>Sliders</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ParameterEditorWidget</name>
    <message>
        <source>Source Waveform or Path</source>
        <translation>Quell-Wellenform oder Pfad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstante</translation>
    </message>
    <message>
        <source>&amp;Constant</source>
        <translation>&amp;Konstant</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Waveform Type</source>
        <translation>Wellenformtyp</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Wellenform</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>smooth curves</source>
        <translation>Kurven glätten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Selected Path Segment</source>
        <translation>Gewähltes Pfadsegment</translation>
    </message>
    <message>
        <source>Segment Type</source>
        <translation>Segmenttyp</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>&amp;Pfad</translation>
    </message>
    <message>
        <source>Adjust Range...</source>
        <translation>Bereich anpassen...</translation>
    </message>
    <message>
        <source>Repetition, Shift and Sampling of Source Waveform</source>
        <translation>Wiederholung, Verschiebung und Abtastung der Quell-Wellenform</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Abtastung</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Repetition/Velocity</source>
        <translation>Wiederholung/Geschwindigkeit</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Repetition Mode</source>
        <translation>Wiederholungsart</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>neu beginnen</translation>
    </message>
    <message>
        <source>reflect</source>
        <translation>spiegeln</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>halten</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Fan Type</source>
        <translation>Fächerart</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Object Index</source>
        <translation>Objektindex</translation>
    </message>
    <message>
        <source>Layer Index</source>
        <translation>Ebenenindex</translation>
    </message>
    <message>
        <source>Bus Index X</source>
        <translation>Bus-Index X</translation>
    </message>
    <message>
        <source>Bus Index Y</source>
        <translation>Bus-Index Y</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
</context>
<context>
    <name>ParameterRangeDialog</name>
    <message>
        <source>Edit Parameter Range</source>
        <translation>Parameterbereich bearbeiten</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>PatchDialog</name>
    <message>
        <source>Fixture Patch</source>
        <translation>Scheinwerfer-Patch</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patchen</translation>
    </message>
    <message>
        <source>Universe Patch</source>
        <translation>Universum-Patch</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>DMX-Ausgänge</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PatchListDelegate</name>
    <message>
        <source>%1 @ %2 - %3</source>
        <translation>%1 @ %2 - %3</translation>
    </message>
</context>
<context>
    <name>PatchView</name>
    <message>
        <source>Patch Fixture %1 to Address %2</source>
        <translation>Scheinwerfer %1 auf Adresse %2 patchen</translation>
    </message>
    <message>
        <source>Not dropped: the patch takes fixtures from this program&apos;s fixture lists.</source>
        <translation>Nicht abgelegt: Der Patch nimmt Scheinwerfer aus den Scheinwerferlisten dieses Programms auf.</translation>
    </message>
    <message>
        <source>Not dropped: choose a universe to patch into first.</source>
        <translation>Nicht abgelegt: Wählen Sie zuerst ein Universum zum Patchen.</translation>
    </message>
</context>
<context>
    <name>PathMotionParametersWidget</name>
    <message>
        <source>Path Frame</source>
        <translation>Pfadbild</translation>
    </message>
    <message>
        <source>Animation: Frame</source>
        <translation>Animation: Bild</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>Animation wählen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welche Animation für diesen Clip verwendet wird&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame will be the first frame of the animation which will be shown.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welches Bild der Animation als erstes gezeigt wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>Pfadbewegung</translation>
    </message>
    <message>
        <source>rotate along path</source>
        <translation>entlang des Pfads drehen</translation>
    </message>
    <message>
        <source>in 3D</source>
        <translation>in 3D</translation>
    </message>
    <message>
        <source>color from path</source>
        <translation>Farbe vom Pfad</translation>
    </message>
    <message>
        <source>Current Path Value</source>
        <translation>Aktueller Pfadwert</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Überlagerung</translation>
    </message>
</context>
<context>
    <name>PatternClipParametersWidget</name>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>Animation wählen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier wählen Sie, welche Animation dieser Clip verwendet&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlayClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>Wiedergabeart</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Reflect</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skalieren:</translation>
    </message>
</context>
<context>
    <name>PresetProgrammer</name>
    <message>
        <source>Cut Items</source>
        <translation>Elemente ausschneiden</translation>
    </message>
    <message>
        <source>Create Fixture Group named &quot;%1&quot;</source>
        <translation>Scheinwerfergruppe namens &quot;%1&quot; anlegen</translation>
    </message>
    <message>
        <source>Create Preset named &quot;%1&quot;</source>
        <translation>Preset namens &quot;%1&quot; anlegen</translation>
    </message>
    <message>
        <source>Store Preset named &quot;%1&quot;</source>
        <translation>Preset namens &quot;%1&quot; speichern</translation>
    </message>
    <message>
        <source>Insert Cue List</source>
        <translation>Cue-Liste einfügen</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Cue entfernen</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>Cue hinzufügen</translation>
    </message>
    <message>
        <source>Store Cue</source>
        <translation>Cue speichern</translation>
    </message>
    <message>
        <source>Set Fog Duration</source>
        <translation>Nebeldauer einstellen</translation>
    </message>
    <message>
        <source>Fog Duration</source>
        <translation>Nebeldauer</translation>
    </message>
    <message>
        <source>Preset Programmer</source>
        <translation>Preset-Programmierung</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>Einsetzen...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>Ausgewählte löschen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Patch...</source>
        <translation>Patch...</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>&amp;Fog Duration...</source>
        <translation>&amp;Nebeldauer...</translation>
    </message>
    <message>
        <source>ArtNET Settings...</source>
        <translation>ArtNET-Einstellungen...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Finden</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Store
Preset</source>
        <translation>Preset
speichern</translation>
    </message>
    <message>
        <source>New
Preset</source>
        <translation>Neues
Preset</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Black
out</source>
        <translation>Black
out</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>Cue-Liste</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Store
Cue</source>
        <translation>Cue
speichern</translation>
    </message>
    <message>
        <source>Insert
Cue</source>
        <translation>Cue
einfügen</translation>
    </message>
    <message>
        <source>Remove
Cue</source>
        <translation>Cue
entfernen</translation>
    </message>
    <message>
        <source>&amp;Lighting</source>
        <translation>&amp;Licht</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Programmer</source>
        <translation>&amp;Programmer</translation>
    </message>
    <message>
        <source>&amp;Fixtures</source>
        <translation>&amp;Scheinwerfer</translation>
    </message>
    <message>
        <source>F&amp;og</source>
        <translation>&amp;Nebel</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Store Preset</source>
        <translation>Preset speichern</translation>
    </message>
    <message>
        <source>Select the preset in the list to store the programmer&apos;s values into. Add a preset first when the list is empty.</source>
        <translation>Wählen Sie in der Liste das Preset, in das die Werte des Programmers gespeichert werden sollen. Ist die Liste leer, legen Sie zuerst ein Preset an.</translation>
    </message>
    <message>
        <source>Select the cue of a cue list to store the programmer&apos;s values into. Add a cue list and a cue first when there is none.</source>
        <translation>Wählen Sie die Cue einer Cue-Liste, in die die Werte des Programmers gespeichert werden sollen. Gibt es keine, legen Sie zuerst eine Cue-Liste und eine Cue an.</translation>
    </message>
    <message>
        <source>LIVE: the faders drive the output.</source>
        <translation>LIVE: Die Fader steuern die Ausgabe.</translation>
    </message>
    <message>
        <source>The programmer&apos;s values are cleared.</source>
        <translation>Die Werte des Programmers sind gelöscht.</translation>
    </message>
    <message>
        <source>Programmer reset: values, held output and selections cleared.</source>
        <translation>Programmer zurückgesetzt: Werte, gehaltene Ausgabe und Auswahl gelöscht.</translation>
    </message>
    <message>
        <source>Change Cue Fade In</source>
        <translation>Einblenden des Cues ändern</translation>
    </message>
    <message>
        <source>Change Cue Fade Out</source>
        <translation>Ausblenden des Cues ändern</translation>
    </message>
    <message>
        <source>Change Cue Delay In</source>
        <translation>Verzögerung beim Einblenden des Cues ändern</translation>
    </message>
    <message>
        <source>Change Cue Delay Out</source>
        <translation>Verzögerung beim Ausblenden des Cues ändern</translation>
    </message>
    <message>
        <source>Change Cue Path</source>
        <translation>Pfad des Cues ändern</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>BLIND: the faders do not reach the output. Press %1 to send them.</source>
        <translation>BLIND: Die Fader erreichen die Ausgabe nicht. Drücken Sie %1, um sie zu senden.</translation>
    </message>
    <message>
        <source>group</source>
        <comment>name of a new fixture group</comment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <comment>name of a new preset</comment>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Cuelist 1</source>
        <comment>name of a new cue list</comment>
        <translation>Cue-Liste 1</translation>
    </message>
</context>
<context>
    <name>PreviewImageRenderer</name>
    <message>
        <source>Cannot create the requested OpenGL context!</source>
        <translation>Der angeforderte OpenGL-Kontext kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>The preview image needs a size of at least 1 x 1.</source>
        <translation>Das Vorschaubild braucht eine Größe von mindestens 1 x 1.</translation>
    </message>
    <message>
        <source>Cannot create a %1 x %2 preview framebuffer.</source>
        <translation>Ein Vorschau-Framebuffer von %1 x %2 kann nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>PreviewOptionsDialog</name>
    <message>
        <source>Preview Options</source>
        <translation>Vorschau-Optionen</translation>
    </message>
    <message>
        <source>Projector Preview Options</source>
        <translation>Projektor-Vorschauoptionen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Scan Angle X</source>
        <translation>Scanwinkel X</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X spiegeln</translation>
    </message>
    <message>
        <source>Scan Angle Y</source>
        <translation>Scanwinkel Y</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y spiegeln</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Load Icon...</source>
        <translation>Symbol laden...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Change Preview Settings for Projector %1</source>
        <translation>Vorschaueinstellungen von Projektor %1 ändern</translation>
    </message>
    <message>
        <source>All supported Image Types</source>
        <translation>Alle unterstützten Bildformate</translation>
    </message>
    <message>
        <source>Load Projector Image</source>
        <translation>Projektorbild laden</translation>
    </message>
</context>
<context>
    <name>PreviewPainter</name>
    <message>
        <source>The stage preview needs a current OpenGL context.</source>
        <translation>Die Bühnenvorschau braucht einen aktuellen OpenGL-Kontext.</translation>
    </message>
    <message>
        <source>The stage preview needs OpenGL 2.1; the context offers %1.%2.</source>
        <translation>Die Bühnenvorschau braucht OpenGL 2.1; der Kontext bietet %1.%2.</translation>
    </message>
    <message>
        <source>The stage preview&apos;s shaders failed; the preview stays off.
</source>
        <translation>Die Shader der Bühnenvorschau sind fehlgeschlagen; die Vorschau bleibt aus.
</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>File incomplete</source>
        <translation>Datei unvollständig</translation>
    </message>
    <message numerus="yes">
        <source>Parts of %1 could not be read and are left out (%n blocks). Saving it again would lose them.</source>
        <translation>
            <numerusform>Teile von %1 konnten nicht gelesen werden und fehlen (%n Block). Erneutes Speichern würde sie verlieren.</numerusform>
            <numerusform>Teile von %1 konnten nicht gelesen werden und fehlen (%n Blöcke). Erneutes Speichern würde sie verlieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>the dropped items</source>
        <translation>die abgelegten Objekte</translation>
    </message>
    <message>
        <source>Remove items</source>
        <translation>Elemente entfernen</translation>
    </message>
    <message>
        <source>Change name from &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Name von „%1“ in „%2“ ändern</translation>
    </message>
    <message>
        <source>Drop Track Item on Track</source>
        <translation>Spurelement auf Spur ablegen</translation>
    </message>
    <message>
        <source>Create FixtureGroup</source>
        <translation>Scheinwerfergruppe erstellen</translation>
    </message>
    <message>
        <source>Modify Fixture Group</source>
        <translation>Scheinwerfergruppe ändern</translation>
    </message>
    <message>
        <source>Create Gradient</source>
        <translation>Verlauf erstellen</translation>
    </message>
    <message>
        <source>Drop Gradient on Palette</source>
        <translation>Verlauf auf Palette ablegen</translation>
    </message>
    <message>
        <source>Drop Item</source>
        <translation>Element ablegen</translation>
    </message>
    <message>
        <source>Modify Item</source>
        <translation>Element ändern</translation>
    </message>
    <message>
        <source>Apply Color to Frame</source>
        <translation>Farbe auf Bild anwenden</translation>
    </message>
    <message>
        <source>Drop Color on Layer</source>
        <translation>Farbe auf Ebene ablegen</translation>
    </message>
    <message>
        <source>Add Color to Gradient</source>
        <translation>Farbe zum Verlauf hinzufügen</translation>
    </message>
    <message>
        <source>Drop Color</source>
        <translation>Farbe ablegen</translation>
    </message>
    <message>
        <source>Drop File</source>
        <translation>Datei ablegen</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a valid file.</source>
        <translation>%1 ist keine gültige Datei.</translation>
    </message>
    <message>
        <source>No Permission to read file %1.</source>
        <translation>Keine Berechtigung, die Datei %1 zu lesen.</translation>
    </message>
    <message>
        <source>File is not valid.</source>
        <translation>Die Datei ist ungültig.</translation>
    </message>
    <message>
        <source>SVG Import Error</source>
        <translation>Fehler beim SVG-Import</translation>
    </message>
    <message>
        <source>HEB Import Error</source>
        <translation>Fehler beim HEB-Import</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Werte außerhalb des Bereichs</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n values that are not numbers or lie outside the range their editor allows (%2). They were set to the default or the nearest bound.</source>
        <translation>
            <numerusform>%1 enthält %n Wert, der keine Zahl ist oder außerhalb des Bereichs liegt, den sein Editor erlaubt (%2). Er wurde auf den Standardwert oder die nächste Grenze gesetzt.</numerusform>
            <numerusform>%1 enthält %n Werte, die keine Zahlen sind oder außerhalb des Bereichs liegen, den ihr Editor erlaubt (%2). Sie wurden auf den Standardwert oder die nächste Grenze gesetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Objects refused</source>
        <translation>Objekte abgewiesen</translation>
    </message>
    <message>
        <source>%1 holds objects beyond what the program can use; they were left out: %2.</source>
        <translation>%1 enthält Objekte jenseits dessen, was das Programm verwenden kann; sie wurden ausgelassen: %2.</translation>
    </message>
    <message>
        <source>attribute highlight value</source>
        <translation>Hervorhebungswert des Attributs</translation>
    </message>
    <message>
        <source>attribute default value</source>
        <translation>Standardwert des Attributs</translation>
    </message>
    <message>
        <source>attribute dimmer mode</source>
        <translation>Dimmermodus des Attributs</translation>
    </message>
    <message>
        <source>attribute coarse channel</source>
        <translation>Grobkanal des Attributs</translation>
    </message>
    <message>
        <source>attribute fine channel</source>
        <translation>Feinkanal des Attributs</translation>
    </message>
    <message>
        <source>attribute finer channel</source>
        <translation>Feinstkanal des Attributs</translation>
    </message>
    <message>
        <source>range start</source>
        <translation>Bereichsanfang</translation>
    </message>
    <message>
        <source>range mid</source>
        <translation>Bereichsmitte</translation>
    </message>
    <message>
        <source>range end</source>
        <translation>Bereichsende</translation>
    </message>
    <message>
        <source>an attribute with more than 65536 value ranges</source>
        <translation>ein Attribut mit mehr als 65536 Wertebereichen</translation>
    </message>
    <message>
        <source>cue delay in</source>
        <translation>Einblendverzögerung des Cues</translation>
    </message>
    <message>
        <source>cue fade in</source>
        <translation>Einblendzeit des Cues</translation>
    </message>
    <message>
        <source>cue delay out</source>
        <translation>Ausblendverzögerung des Cues</translation>
    </message>
    <message>
        <source>cue fade out</source>
        <translation>Ausblendzeit des Cues</translation>
    </message>
    <message>
        <source>a fixture with more attributes than a DMX universe has channels (512)</source>
        <translation>ein Scheinwerfer mit mehr Attributen, als ein DMX-Universum Kanäle hat (512)</translation>
    </message>
    <message>
        <source>patch address</source>
        <translation>Patch-Adresse</translation>
    </message>
    <message>
        <source>patch channel count</source>
        <translation>Kanalzahl des Patches</translation>
    </message>
    <message>
        <source>preset value</source>
        <translation>Preset-Wert</translation>
    </message>
    <message>
        <source>a DMX universe with more patch entries than it has channels (512)</source>
        <translation>ein DMX-Universum mit mehr Patch-Einträgen, als es Kanäle hat (512)</translation>
    </message>
    <message>
        <source>The colour is not dropped: %1 takes no colours.</source>
        <translation>Die Farbe wird nicht abgelegt: %1 nimmt keine Farben auf.</translation>
    </message>
    <message>
        <source>%1 is not dropped: only files on this computer are taken.</source>
        <translation>%1 wird nicht abgelegt: Nur Dateien auf diesem Computer werden aufgenommen.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no gradients.</source>
        <translation>%1 wird nicht abgelegt: %2 nimmt keine Verläufe auf.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no palettes.</source>
        <translation>%1 wird nicht abgelegt: %2 nimmt keine Paletten auf.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no animations.</source>
        <translation>%1 wird nicht abgelegt: %2 nimmt keine Animationen auf.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no compositions.</source>
        <translation>%1 wird nicht abgelegt: %2 nimmt keine Kompositionen auf.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no shows.</source>
        <translation>%1 wird nicht abgelegt: %2 nimmt keine Shows auf.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no files of this kind.</source>
        <translation>%1 wird nicht abgelegt: %2 nimmt keine Dateien dieser Art auf.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 does not take it.</source>
        <translation>%1 wird nicht abgelegt: %2 nimmt es nicht auf.</translation>
    </message>
</context>
<context>
    <name>RasterOptionsDialog</name>
    <message>
        <source>Raster Options</source>
        <translation>Rasteroptionen</translation>
    </message>
    <message>
        <source>Raster Size:</source>
        <translation>Rastergröße:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>unidirectional</source>
        <translation>in einer Richtung</translation>
    </message>
</context>
<context>
    <name>RotateParametersWidget</name>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>jedes Objekt</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>Ursprünge bewegen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>ScaleParametersWidget</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>jedes Objekt</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>Ursprünge bewegen</translation>
    </message>
</context>
<context>
    <name>Settings::FirmwareProgressDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
</context>
<context>
    <name>Settings::GeometryScene</name>
    <message>
        <source>Not dropped: only picture files on this computer are taken.</source>
        <translation>Nicht abgelegt: Nur Bilddateien auf diesem Computer werden aufgenommen.</translation>
    </message>
    <message>
        <source>Background picture not loaded: %1</source>
        <translation>Hintergrundbild nicht geladen: %1</translation>
    </message>
</context>
<context>
    <name>Settings::MappingDialog</name>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source> [Assigned to %1]</source>
        <translation> [Zugewiesen an %1]</translation>
    </message>
    <message>
        <source>Projector 1</source>
        <translation>Projektor 1</translation>
    </message>
    <message>
        <source>Create Mapping...</source>
        <translation>Zuordnung erstellen...</translation>
    </message>
    <message>
        <source>Remove Mapping</source>
        <translation>Zuordnung entfernen</translation>
    </message>
    <message>
        <source>Copy to all other</source>
        <translation>Auf alle anderen kopieren</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X spiegeln</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y spiegeln</translation>
    </message>
    <message>
        <source>Swap XY</source>
        <translation>XY tauschen</translation>
    </message>
    <message>
        <source>Remove Bus?</source>
        <translation>Bus entfernen?</translation>
    </message>
    <message>
        <source>Remove bus &quot;%1&quot; from your current composition?
</source>
        <translation>Bus &quot;%1&quot; aus der aktuellen Komposition entfernen?
</translation>
    </message>
    <message>
        <source>Remove Bus</source>
        <translation>Bus entfernen</translation>
    </message>
    <message>
        <source>Import Bus?</source>
        <translation>Bus importieren?</translation>
    </message>
    <message>
        <source>Add bus &quot;%1&quot; to your current composition?
</source>
        <translation>Bus &quot;%1&quot; zur aktuellen Komposition hinzufügen?
</translation>
    </message>
    <message>
        <source>Import Bus</source>
        <translation>Bus importieren</translation>
    </message>
    <message>
        <source>Add Projector</source>
        <translation>Projektor hinzufügen</translation>
    </message>
    <message>
        <source>Insert Projector</source>
        <translation>Projektor einfügen</translation>
    </message>
    <message>
        <source>Create or Reset Mappings</source>
        <translation>Zuordnungen anlegen oder zurücksetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Projector Setup</source>
        <translation>Neue Projektoreinrichtung</translation>
    </message>
    <message>
        <source>Open Projector Setup</source>
        <translation>Projektoreinrichtung öffnen</translation>
    </message>
    <message>
        <source>Projectors are not cut: Delete removes one.</source>
        <translation>Projektoren werden nicht ausgeschnitten: Löschen entfernt einen.</translation>
    </message>
</context>
<context>
    <name>Settings::MappingDialogForm</name>
    <message>
        <source>Projectors</source>
        <translation>Projektoren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Test Frames Enabled</source>
        <translation>Testbilder eingeschaltet</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Ein&amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Add Busses...</source>
        <translation>Busse &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Add Projector</source>
        <translation>Projektor &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Projectors</source>
        <translation>&amp;Projektoren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Busses</source>
        <translation>B&amp;usse</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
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
        <source>P&amp;rojector</source>
        <translation>P&amp;rojektor</translation>
    </message>
</context>
<context>
    <name>Settings::MappingHeaderWidget</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Enable Laser</source>
        <translation>Laser aktivieren</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Scanner Settings</source>
        <translation>Scannereinstellungen</translation>
    </message>
    <message>
        <source>Laser Curves</source>
        <translation>Laserkurven</translation>
    </message>
    <message>
        <source>Color Mapping</source>
        <translation>Farbzuordnung</translation>
    </message>
</context>
<context>
    <name>Settings::PatchDialog</name>
    <message>
        <source>Device Moved</source>
        <translation>Gerät verschoben</translation>
    </message>
    <message>
        <source>DMX Output has been removed from other Universe.</source>
        <translation>Der DMX-Ausgang wurde aus dem anderen Universum entfernt.</translation>
    </message>
    <message>
        <source>Assign DMX Output?</source>
        <translation>DMX-Ausgang zuweisen?</translation>
    </message>
    <message>
        <source>Assign DMX Output %1 to new Universe?</source>
        <translation>DMX-Ausgang %1 dem neuen Universum zuweisen?</translation>
    </message>
    <message>
        <source>Add Universe</source>
        <translation>Universum hinzufügen</translation>
    </message>
    <message>
        <source>Patch Fixture %1 to Address %2</source>
        <translation>Scheinwerfer %1 auf Adresse %2 patchen</translation>
    </message>
    <message>
        <source>Add Universe?</source>
        <translation>Universum hinzufügen?</translation>
    </message>
    <message>
        <source>Can&apos;t patch because universe is full. Add another universe?</source>
        <translation>Patchen nicht möglich, das Universum ist voll. Ein weiteres Universum hinzufügen?</translation>
    </message>
    <message>
        <source>No Universe</source>
        <translation>Kein Universum</translation>
    </message>
    <message>
        <source>Create Universe to patch fixture?</source>
        <translation>Ein Universum anlegen, um den Scheinwerfer zu patchen?</translation>
    </message>
    <message>
        <source>Discard Other Edits?</source>
        <translation>Andere Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Cancel would also undo lighting edits made in other windows since this window opened. Undo them too?</source>
        <translation>Abbrechen würde auch Lichtänderungen rückgängig machen, die seit dem Öffnen dieses Fensters in anderen Fenstern gemacht wurden. Auch diese rückgängig machen?</translation>
    </message>
    <message>
        <source>Cancel Fixture Patch</source>
        <translation>Patch abbrechen</translation>
    </message>
    <message>
        <source>Universe 1</source>
        <translation>Universum 1</translation>
    </message>
</context>
<context>
    <name>Settings::RegionsProxyModel</name>
    <message>
        <source>Attenuation for Projector &quot;%1&quot;.</source>
        <translation>Dämpfung für Projektor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mapping: How Bus &quot;%1&quot; is shown on Projector &quot;%2&quot;.</source>
        <translation>Zuordnung: Wie Bus &quot;%1&quot; auf Projektor &quot;%2&quot; gezeigt wird.</translation>
    </message>
    <message>
        <source>No mapping: Bus &quot;%1&quot; is not shown on Projector &quot;%2&quot;.</source>
        <translation>Keine Zuordnung: Bus &quot;%1&quot; wird auf Projektor &quot;%2&quot; nicht gezeigt.</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Drop on Mapping Table</source>
        <translation>Auf die Zuordnungstabelle ablegen</translation>
    </message>
    <message>
        <source>Test Frames</source>
        <translation>Testbilder</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageAttenuation</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Rectangle, solid</source>
        <translation>Rechteck, gleichmäßig</translation>
    </message>
    <message>
        <source>Rectangle, linear fade</source>
        <translation>Rechteck, linearer Verlauf</translation>
    </message>
    <message>
        <source>Rectangle, radial fade</source>
        <translation>Rechteck, radialer Verlauf</translation>
    </message>
    <message>
        <source>Ellipse, solid</source>
        <translation>Ellipse, gleichmäßig</translation>
    </message>
    <message>
        <source>Ellipse, linear fade</source>
        <translation>Ellipse, linearer Verlauf</translation>
    </message>
    <message>
        <source>Ellipse, radial fade</source>
        <translation>Ellipse, radialer Verlauf</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>Abschwächung</translation>
    </message>
    <message>
        <source>Attenuation Zones</source>
        <translation>Abschwächungszonen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Master Intensity</source>
        <translation>Gesamtintensität</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Fade to</source>
        <translation>Verlauf bis</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Attenuation 1</source>
        <translation>Abschwächung 1</translation>
    </message>
    <message>
        <source>Not dropped: zones are added with Add or by a double click on the frame.</source>
        <translation>Nicht abgelegt: Zonen werden mit „Hinzufügen“ oder per Doppelklick auf das Bild angelegt.</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometry</name>
    <message>
        <source>Move Corners</source>
        <translation>Ecken verschieben</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryDot</name>
    <message>
        <source>Top Right : (%1 %2)</source>
        <translation>Oben rechts : (%1 %2)</translation>
    </message>
    <message>
        <source>Bottom Right : (%1 %2)</source>
        <translation>Unten rechts : (%1 %2)</translation>
    </message>
    <message>
        <source>Bottom Left : (%1 %2)</source>
        <translation>Unten links : (%1 %2)</translation>
    </message>
    <message>
        <source>Top Left : (%1 %2)</source>
        <translation>Oben links : (%1 %2)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryForm</name>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Group Index</source>
        <translation>Gruppenindex</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Swap XY</source>
        <translation>XY tauschen</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X spiegeln</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y spiegeln</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Size X, Size Y</source>
        <translation>Größe X, Größe Y</translation>
    </message>
    <message>
        <source>Rotation, Shear</source>
        <translation>Drehung, Scherung</translation>
    </message>
    <message>
        <source>Offset X, Offset Y</source>
        <translation>Versatz X, Versatz Y</translation>
    </message>
    <message>
        <source>Keystone X, Keystone Y</source>
        <translation>Trapez X, Trapez Y</translation>
    </message>
    <message>
        <source>Pincushion X, Pincushion Y</source>
        <translation>Kissen X, Kissen Y</translation>
    </message>
    <message>
        <source>Bow X, Bow Y</source>
        <translation>Bogen X, Bogen Y</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Upper Left Corner Position X Axis</source>
        <translation>Ecke oben links, Position X-Achse</translation>
    </message>
    <message>
        <source>Upper Left Corner Position Y Axis</source>
        <translation>Ecke oben links, Position Y-Achse</translation>
    </message>
    <message>
        <source>Upper Right Corner Position X Axis</source>
        <translation>Ecke oben rechts, Position X-Achse</translation>
    </message>
    <message>
        <source>Upper Right Corner Position Y Axis</source>
        <translation>Ecke oben rechts, Position Y-Achse</translation>
    </message>
    <message>
        <source>Lower Left Corner Position X Axis</source>
        <translation>Ecke unten links, Position X-Achse</translation>
    </message>
    <message>
        <source>Lower Left Corner Position Y Axis</source>
        <translation>Ecke unten links, Position Y-Achse</translation>
    </message>
    <message>
        <source>Lower Right Corner Position X Axis</source>
        <translation>Ecke unten rechts, Position X-Achse</translation>
    </message>
    <message>
        <source>Lower Right Corner Position Y Axis</source>
        <translation>Ecke unten rechts, Position Y-Achse</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Size X Axis</source>
        <translation>Größe X-Achse</translation>
    </message>
    <message>
        <source>Size Y Axis</source>
        <translation>Größe Y-Achse</translation>
    </message>
    <message>
        <source>Rotation Angle</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>Shear Angle</source>
        <translation>Scherwinkel</translation>
    </message>
    <message>
        <source>Offset X Axis</source>
        <translation>Versatz X-Achse</translation>
    </message>
    <message>
        <source>Offset Y Axis</source>
        <translation>Versatz Y-Achse</translation>
    </message>
    <message>
        <source>Keystone X Axis</source>
        <translation>Trapez X-Achse</translation>
    </message>
    <message>
        <source>Keystone Y Axis</source>
        <translation>Trapez Y-Achse</translation>
    </message>
    <message>
        <source>Pincushion X Axis</source>
        <translation>Kissen X-Achse</translation>
    </message>
    <message>
        <source>Pincushion Y Axis</source>
        <translation>Kissen Y-Achse</translation>
    </message>
    <message>
        <source>Bow X Axis</source>
        <translation>Bogen X-Achse</translation>
    </message>
    <message>
        <source>Bow Y Axis</source>
        <translation>Bogen Y-Achse</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryLine</name>
    <message>
        <source>Right: (%1 %2)-(%3 %4)</source>
        <translation>Rechts: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Bottom: (%1 %2)-(%3 %4)</source>
        <translation>Unten: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Left: (%1 %2)-(%3 %4)</source>
        <translation>Links: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Top: (%1 %2)-(%3 %4)</source>
        <translation>Oben: (%1 %2)-(%3 %4)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjector</name>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardwareversion:</translation>
    </message>
    <message>
        <source>Fimware Version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>Bootloader-Version:</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Update Firmware...</source>
        <translation>Firmware aktualisieren...</translation>
    </message>
    <message>
        <source>Open Web Inteface...</source>
        <translation>Weboberfläche öffnen...</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Maximum Sampling Rate: %1</source>
        <translation>Maximale Abtastrate: %1</translation>
    </message>
    <message>
        <source>Number of Color Channels: %1</source>
        <translation>Anzahl der Farbkanäle: %1</translation>
    </message>
    <message>
        <source>Firmware Version: %1</source>
        <translation>Firmwareversion: %1</translation>
    </message>
    <message>
        <source>Bootloader Version: %1</source>
        <translation>Bootloader-Version: %1</translation>
    </message>
    <message>
        <source>Hardware Version: %1.%2</source>
        <translation>Hardwareversion: %1.%2</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Verbindung: %1</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>remote</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>Also set device label for device %1 to &quot;%2&quot;?</source>
        <translation>Auch die Gerätebezeichnung von Gerät %1 auf &quot;%2&quot; setzen?</translation>
    </message>
    <message>
        <source>Set device label?</source>
        <translation>Gerätebezeichnung setzen?</translation>
    </message>
    <message>
        <source>Error setting device label</source>
        <translation>Fehler beim Setzen der Gerätebezeichnung</translation>
    </message>
    <message>
        <source>Error: could not set device label.</source>
        <translation>Fehler: Die Gerätebezeichnung konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Firmware update successsful for device %1.</source>
        <translation>Firmware-Aktualisierung für Gerät %1 erfolgreich.</translation>
    </message>
    <message>
        <source>Uploading firmware image to device %1 failed.
Please check if microSD memory card is present and writeable.</source>
        <translation>Das Hochladen des Firmware-Abbilds auf Gerät %1 ist fehlgeschlagen.
Bitte prüfen Sie, ob eine beschreibbare microSD-Speicherkarte eingesetzt ist.</translation>
    </message>
    <message>
        <source>Programming firmware image failed for device %1.
Device may be unuseable.</source>
        <translation>Das Programmieren des Firmware-Abbilds für Gerät %1 ist fehlgeschlagen.
Das Gerät ist möglicherweise unbrauchbar.</translation>
    </message>
    <message>
        <source>Verifying firmware image failed for device %1.</source>
        <translation>Die Prüfung des Firmware-Abbilds für Gerät %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Invalid firmware update file.
 Can&apos;t update firmware for %1.</source>
        <translation>Ungültige Firmware-Datei.
 Die Firmware von %1 kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Verifying firmware image...</source>
        <translation>Firmware-Abbild wird geprüft...</translation>
    </message>
    <message>
        <source>Programming firmware...</source>
        <translation>Firmware wird programmiert...</translation>
    </message>
    <message>
        <source>Uploading firmware image...</source>
        <translation>Firmware-Abbild wird hochgeladen...</translation>
    </message>
    <message>
        <source>Device %1 is not connected.</source>
        <translation>Gerät %1 ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Firmware updates need a secure (https) server address; device %1 was not updated.</source>
        <translation>Firmware-Aktualisierungen brauchen eine sichere (https-)Serveradresse; Gerät %1 wurde nicht aktualisiert.</translation>
    </message>
    <message>
        <source>Could not download firmware for device %1.
Please check your Internet connection.</source>
        <translation>Die Firmware für Gerät %1 konnte nicht heruntergeladen werden.
Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>The firmware image for device %1 could not be verified and was not installed.</source>
        <translation>Das Firmware-Abbild für Gerät %1 konnte nicht überprüft werden und wurde nicht installiert.</translation>
    </message>
    <message>
        <source>Downloading firmware image...</source>
        <translation>Firmware-Abbild wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Install firmware version %1 on device %2?
Output of projector %3 stops for the update.</source>
        <translation>Firmware-Version %1 auf Gerät %2 installieren?
Die Ausgabe von Projektor %3 hält für die Aktualisierung an.</translation>
    </message>
    <message>
        <source>Device %1 could not be opened.</source>
        <translation>Gerät %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorLaser</name>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Color Delay, all Lasers</source>
        <translation>Farbverzögerung, alle Laser</translation>
    </message>
    <message>
        <source>Color Channel Delay</source>
        <translation>Verzögerung des Farbkanals</translation>
    </message>
    <message>
        <source>Delays the color output the specified amount of points.</source>
        <translation>Verzögert die Farbausgabe um die angegebene Anzahl Punkte.</translation>
    </message>
    <message>
        <source>Characteristic Curves &amp; Shift</source>
        <translation>Kennlinien &amp; Versatz</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>Maximum Red Intensity</source>
        <translation>Maximale Rot-Intensität</translation>
    </message>
    <message>
        <source>Limits the intensity of the red color channel.</source>
        <translation>Begrenzt die Intensität des roten Farbkanals.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Output minimum Voltage when Laser is blank</source>
        <translation>Minimale Spannung ausgeben, wenn der Laser dunkelgetastet ist</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorLasers</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>RGBI</source>
        <translation>RGBI</translation>
    </message>
    <message>
        <source>RG(Y)</source>
        <translation>RG(Y)</translation>
    </message>
    <message>
        <source>RB(M)</source>
        <translation>RB(M)</translation>
    </message>
    <message>
        <source>GB(C)</source>
        <translation>GB(C)</translation>
    </message>
    <message>
        <source>Red Only</source>
        <translation>Nur Rot</translation>
    </message>
    <message>
        <source>Green Only</source>
        <translation>Nur Grün</translation>
    </message>
    <message>
        <source>Blue Only</source>
        <translation>Nur Blau</translation>
    </message>
    <message>
        <source>Intensity Only</source>
        <translation>Nur Intensität</translation>
    </message>
    <message>
        <source>User1 Only</source>
        <translation>Nur Benutzer 1</translation>
    </message>
    <message>
        <source>User2 Only</source>
        <translation>Nur Benutzer 2</translation>
    </message>
    <message>
        <source>Color-Mapping</source>
        <translation>Farbzuordnung</translation>
    </message>
    <message>
        <source>Color Mapping</source>
        <translation>Farbzuordnung</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Presets...</translation>
    </message>
    <message>
        <source>Select Color Mapping</source>
        <translation>Farbzuordnung wählen</translation>
    </message>
    <message>
        <source>Color Mapping:</source>
        <translation>Farbzuordnung:</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorScanners</name>
    <message>
        <source>Scanner Settings</source>
        <translation>Scanner-Einstellungen</translation>
    </message>
    <message>
        <source>Scanner Signals</source>
        <translation>Scannersignale</translation>
    </message>
    <message>
        <source>Swap Horizontal and Vertical</source>
        <translation>Horizontal und vertikal tauschen</translation>
    </message>
    <message>
        <source>Swap Horizontal &amp; Vertical</source>
        <translation>Horizontal &amp; vertikal tauschen</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Abtastung</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source> pps(Hz)</source>
        <translation> pps (Hz)</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Return to Center</source>
        <translation>Zur Mitte zurückkehren</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorUniverse</name>
    <message>
        <source>Channel %1: %2 %3% 0x%4</source>
        <translation>Kanal %1: %2 %3% 0x%4</translation>
    </message>
    <message>
        <source>DMX Monitor</source>
        <translation>DMX-Monitor</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Status: Active</source>
        <translation>Status: Aktiv</translation>
    </message>
    <message>
        <source>Refresh Rate:</source>
        <translation>Wiederholrate:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Refresh Rate: - Hz (- ms)</source>
        <translation>Wiederholrate: - Hz (- ms)</translation>
    </message>
    <message>
        <source>Refresh Rate: %1 Hz (%2 ms)</source>
        <translation>Wiederholrate: %1 Hz (%2 ms)</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>DMX-Eingang</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>DMX-Ausgang</translation>
    </message>
    <message>
        <source>Channels Received: %1 of %2 </source>
        <translation>Empfangene Kanäle: %1 von %2 </translation>
    </message>
    <message>
        <source>Channels Transmitted: %1 of %2 </source>
        <translation>Gesendete Kanäle: %1 von %2 </translation>
    </message>
    <message>
        <source>Status: No Signal</source>
        <translation>Status: Kein Signal</translation>
    </message>
    <message>
        <source>Status: Not Active</source>
        <translation>Status: Nicht aktiv</translation>
    </message>
</context>
<context>
    <name>ShearParametersWidget</name>
    <message>
        <source>Shear</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>X by Y</source>
        <translation>X durch Y</translation>
    </message>
    <message>
        <source>Y by X</source>
        <translation>Y durch X</translation>
    </message>
    <message>
        <source>X by Z</source>
        <translation>X durch Z</translation>
    </message>
    <message>
        <source>Z by X</source>
        <translation>Z durch X</translation>
    </message>
    <message>
        <source>Y by Z</source>
        <translation>Y durch Z</translation>
    </message>
    <message>
        <source>Z by Y</source>
        <translation>Z durch Y</translation>
    </message>
    <message>
        <source>Shear Axis</source>
        <translation>Scherachse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>jedes Objekt</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>Ursprünge bewegen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
</context>
<context>
    <name>ShowFileModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Remove selected items</source>
        <translation>Ausgewählte Elemente entfernen</translation>
    </message>
    <message>
        <source>Modify item</source>
        <translation>Element ändern</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vervielfachung</translation>
    </message>
    <message>
        <source>NumberOfCopies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>Twirl Angle</source>
        <translation>Wirbelwinkel</translation>
    </message>
    <message>
        <source>Field of View Angle</source>
        <translation>Blickwinkel</translation>
    </message>
    <message>
        <source>Crop Value</source>
        <translation>Beschnittwert</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>Farbtonverschiebung</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Komplementär</translation>
    </message>
    <message>
        <source>Gradient Phase</source>
        <translation>Verlaufsphase</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Accent Intensity Scale</source>
        <translation>Skalierung der Akzentintensität</translation>
    </message>
    <message>
        <source>Shear Angle</source>
        <translation>Scherwinkel</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Rotation Angle</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Path Position</source>
        <translation>Pfadposition</translation>
    </message>
    <message>
        <source>Animation containing 1 Frame</source>
        <translation>Animation mit 1 Bild</translation>
    </message>
    <message>
        <source>Animation containing %1 Frames</source>
        <translation>Animation mit %1 Bildern</translation>
    </message>
    <message>
        <source>Frame containing 1 Object&lt;br&gt;</source>
        <translation>Bild mit 1 Objekt&lt;br&gt;</translation>
    </message>
    <message>
        <source>Frame containing %1 Objects&lt;br&gt;</source>
        <translation>Bild mit %1 Objekten&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vector Object containing 1 Path</source>
        <translation>Vektorobjekt mit 1 Pfad</translation>
    </message>
    <message>
        <source>Vector Object containing %1 Paths</source>
        <translation>Vektorobjekt mit %1 Pfaden</translation>
    </message>
    <message>
        <source>Animation Collection containing 1 Animation</source>
        <translation>Animationssammlung mit 1 Animation</translation>
    </message>
    <message>
        <source>Animation Collection containing %1 Animations</source>
        <translation>Animationssammlung mit %1 Animationen</translation>
    </message>
    <message>
        <source>Track containing 1 Sub-Track</source>
        <translation>Spur mit 1 Unterspur</translation>
    </message>
    <message>
        <source>Track containing %1 Sub-Tracks</source>
        <translation>Spur mit %1 Unterspuren</translation>
    </message>
    <message>
        <source>Effect Track containing 1 Event</source>
        <translation>Effektspur mit 1 Ereignis</translation>
    </message>
    <message>
        <source>Effect Track containing %1 Events</source>
        <translation>Effektspur mit %1 Ereignissen</translation>
    </message>
    <message>
        <source>Scene Track containing 1 Event</source>
        <translation>Szenenspur mit 1 Ereignis</translation>
    </message>
    <message>
        <source>Scene Track containing %1 Events</source>
        <translation>Szenenspur mit %1 Ereignissen</translation>
    </message>
    <message>
        <source>Act containing 1 Track</source>
        <translation>Akt mit 1 Spur</translation>
    </message>
    <message>
        <source>Act containing %1 Tracks</source>
        <translation>Akt mit %1 Spuren</translation>
    </message>
    <message>
        <source>Pattern collection containing 1 Pattern</source>
        <translation>Mustersammlung mit 1 Muster</translation>
    </message>
    <message>
        <source>Pattern collection containing %1 Shows</source>
        <translation>Mustersammlung mit %1 Shows</translation>
    </message>
    <message>
        <source>Region Folder containing 1 Region</source>
        <translation>Bereichsordner mit 1 Bereich</translation>
    </message>
    <message>
        <source>Region Folder containing %1 Regions</source>
        <translation>Bereichsordner mit %1 Bereichen</translation>
    </message>
    <message>
        <source>Color Palette containing 1 Color</source>
        <translation>Farbpalette mit 1 Farbe</translation>
    </message>
    <message>
        <source>Color Palette containing %1 Colors</source>
        <translation>Farbpalette mit %1 Farben</translation>
    </message>
    <message>
        <source>Palette Folder containing 1 Palette</source>
        <translation>Palettenordner mit 1 Palette</translation>
    </message>
    <message>
        <source>Palette Folder containing %1 Palettes</source>
        <translation>Palettenordner mit %1 Paletten</translation>
    </message>
    <message>
        <source>Gradient Collection containing 1 Gradient</source>
        <translation>Verlaufssammlung mit 1 Verlauf</translation>
    </message>
    <message>
        <source>Gradient Collection containing %1 Gradients</source>
        <translation>Verlaufssammlung mit %1 Verläufen</translation>
    </message>
    <message>
        <source>Audio Clip, duration %1</source>
        <translation>Audioclip, Dauer %1</translation>
    </message>
    <message>
        <source>Image Clip</source>
        <translation>Bildclip</translation>
    </message>
    <message>
        <source>Video Clip, duration %1</source>
        <translation>Videoclip, Dauer %1</translation>
    </message>
    <message>
        <source>Embedded into composition file.</source>
        <translation>In die Kompositionsdatei eingebettet.</translation>
    </message>
    <message>
        <source>Media file: %1</source>
        <translation>Mediendatei: %1</translation>
    </message>
    <message>
        <source>Cue containing %1 fixtures, %2 groups and %3 presets</source>
        <translation>Cue mit %1 Scheinwerfern, %2 Gruppen und %3 Presets</translation>
    </message>
    <message>
        <source>
Presets: %1</source>
        <translation>
Presets: %1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Parameter Path Segment</source>
        <translation>Parameter-Pfadsegment</translation>
    </message>
    <message>
        <source>Show File</source>
        <translation>Show-Datei</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Color #%1: R%2 G%3 B%4</source>
        <translation>Farbe #%1: R%2 G%3 B%4</translation>
    </message>
    <message>
        <source>Fixture Group: </source>
        <translation>Scheinwerfergruppe: </translation>
    </message>
    <message>
        <source>Preset containing %1 fixtures and %2 groups</source>
        <translation>Preset mit %1 Scheinwerfern und %2 Gruppen</translation>
    </message>
    <message>
        <source>Patch: Fixture %1 @ %2</source>
        <translation>Patch: Scheinwerfer %1 @ %2</translation>
    </message>
    <message>
        <source>Cue List containing %1 cues, duration %2</source>
        <translation>Cue-Liste mit %1 Cues, Dauer %2</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Raster Object</source>
        <translation>Rasterobjekt</translation>
    </message>
    <message>
        <source>Vector Object</source>
        <translation>Vektorobjekt</translation>
    </message>
    <message>
        <source>Raw Object</source>
        <translation>Rohobjekt</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>Vector List (short)</source>
        <translation>Vektorliste (kurz)</translation>
    </message>
    <message>
        <source>Vector List</source>
        <translation>Vektorliste</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>MOT Effects</source>
        <translation>MOT-Effekte</translation>
    </message>
    <message>
        <source>MOT File</source>
        <translation>MOT-Datei</translation>
    </message>
    <message>
        <source>Projection Region</source>
        <translation>Projektionsbereich</translation>
    </message>
    <message>
        <source>Projector Settings</source>
        <translation>Projektoreinstellungen</translation>
    </message>
    <message>
        <source>Animation Collection</source>
        <translation>Animationssammlung</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Gradient Effect</source>
        <translation>Verlaufseffekt</translation>
    </message>
    <message>
        <source>Move Effect</source>
        <translation>Bewegungseffekt</translation>
    </message>
    <message>
        <source>Effect Track</source>
        <translation>Effektspur</translation>
    </message>
    <message>
        <source>Scene Track</source>
        <translation>Szenenspur</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Act</source>
        <translation>Akt</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>MOT Pump Effect</source>
        <translation>MOT-Pumpeffekt</translation>
    </message>
    <message>
        <source>MOT Rotate Effect</source>
        <translation>MOT-Dreheffekt</translation>
    </message>
    <message>
        <source>MOT Mirror Horizontal Effect</source>
        <translation>MOT-Effekt horizontal spiegeln</translation>
    </message>
    <message>
        <source>MOT Mirror Vertical Effect</source>
        <translation>MOT-Effekt vertikal spiegeln</translation>
    </message>
    <message>
        <source>Laser Settings</source>
        <translation>Lasereinstellungen</translation>
    </message>
    <message>
        <source>Scanner Settings</source>
        <translation>Scannereinstellungen</translation>
    </message>
    <message>
        <source>Region Folder</source>
        <translation>Bereichsordner</translation>
    </message>
    <message>
        <source>Rotate X Effect</source>
        <translation>X-Dreheffekt</translation>
    </message>
    <message>
        <source>Rotate Y Effect</source>
        <translation>Y-Dreheffekt</translation>
    </message>
    <message>
        <source>Rotate Effect</source>
        <translation>Dreheffekt</translation>
    </message>
    <message>
        <source>Scale Effect</source>
        <translation>Skalierungseffekt</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette Folder</source>
        <translation>Palettenordner</translation>
    </message>
    <message>
        <source>Vector Parameter</source>
        <translation>Vektorparameter</translation>
    </message>
    <message>
        <source>Universes</source>
        <translation>Universen</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>Universum</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Gradient Collection</source>
        <translation>Verlaufssammlung</translation>
    </message>
    <message>
        <source>Projection Bus</source>
        <translation>Projektionsbus</translation>
    </message>
    <message>
        <source>Projection Busses</source>
        <translation>Projektionsbusse</translation>
    </message>
    <message>
        <source>Sub-Path Effect</source>
        <translation>Teilpfad-Effekt</translation>
    </message>
    <message>
        <source>Path Motion Effect</source>
        <translation>Pfadbewegungseffekt</translation>
    </message>
    <message>
        <source>Venue Settings</source>
        <translation>Veranstaltungsort-Einstellungen</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Attenuation Area</source>
        <translation>Dämpfungsbereich</translation>
    </message>
    <message>
        <source>Attenuation Maps</source>
        <translation>Dämpfungskarten</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Projektoren</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Preview Projector</source>
        <translation>Vorschauprojektor</translation>
    </message>
    <message>
        <source>Preview Projectors</source>
        <translation>Vorschauprojektoren</translation>
    </message>
    <message>
        <source>Track Group</source>
        <translation>Spurgruppe</translation>
    </message>
    <message>
        <source>Perspective Effect</source>
        <translation>Perspektiveffekt</translation>
    </message>
    <message>
        <source>Twirl Effect</source>
        <translation>Wirbeleffekt</translation>
    </message>
    <message>
        <source>Linear Motion Effect</source>
        <translation>Linearbewegungseffekt</translation>
    </message>
    <message>
        <source>Hue Effect</source>
        <translation>Farbtoneffekt</translation>
    </message>
    <message>
        <source>Saturation Effect</source>
        <translation>Sättigungseffekt</translation>
    </message>
    <message>
        <source>Accent Intensity Effect</source>
        <translation>Akzentintensitätseffekt</translation>
    </message>
    <message>
        <source>Complementary Color Effect</source>
        <translation>Komplementärfarbeffekt</translation>
    </message>
    <message>
        <source>Rotated Copies Effect</source>
        <translation>Effekt gedrehte Kopien</translation>
    </message>
    <message>
        <source>Crop Effect</source>
        <translation>Beschnitteffekt</translation>
    </message>
    <message>
        <source>Intensity Effect</source>
        <translation>Intensitätseffekt</translation>
    </message>
    <message>
        <source>Multiply Effect</source>
        <translation>Vervielfachungseffekt</translation>
    </message>
    <message>
        <source>Pattern Clip</source>
        <translation>Musterclip</translation>
    </message>
    <message>
        <source>Fixture Group</source>
        <translation>Scheinwerfergruppe</translation>
    </message>
    <message>
        <source>Fixture Clip</source>
        <translation>Scheinwerferclip</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>Medienclip</translation>
    </message>
    <message>
        <source>Media Object</source>
        <translation>Medienobjekt</translation>
    </message>
    <message>
        <source>Cue Lists</source>
        <translation>Cue-Listen</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>Cue-Liste</translation>
    </message>
    <message>
        <source>Shear Effect</source>
        <translation>Schereffekt</translation>
    </message>
    <message>
        <source>Unknown Object</source>
        <translation>Unbekanntes Objekt</translation>
    </message>
    <message>
        <source>Group %1: </source>
        <translation>Gruppe %1: </translation>
    </message>
    <message>
        <source>Fixture %1: </source>
        <translation>Scheinwerfer %1: </translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Anfang: %1 Ende: %2</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>Roll Angle</source>
        <translation>Rollwinkel</translation>
    </message>
    <message>
        <source>X Rotation Angle</source>
        <translation>X-Drehwinkel</translation>
    </message>
    <message>
        <source>Y Rotation Angle</source>
        <translation>Y-Drehwinkel</translation>
    </message>
    <message>
        <source>Wave Angle</source>
        <translation>Wellenwinkel</translation>
    </message>
</context>
<context>
    <name>ShowFileTree</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Farbe bearbeiten</translation>
    </message>
</context>
<context>
    <name>ShowSettingsDialog</name>
    <message>
        <source>Composition Settings</source>
        <translation>Kompositionseinstellungen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeitablauf</translation>
    </message>
    <message>
        <source>Composition Duration</source>
        <translation>Dauer der Komposition</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Main Audio</source>
        <translation>Hauptaudio</translation>
    </message>
    <message>
        <source>Duration &amp;&amp; &amp;Audio</source>
        <translation>&amp;Dauer &amp;&amp; Audio</translation>
    </message>
    <message>
        <source>Time Grid</source>
        <translation>Zeitraster</translation>
    </message>
    <message>
        <source>Measure Grid</source>
        <translation>Taktraster</translation>
    </message>
    <message>
        <source> bpm</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Measure Duration</source>
        <translation>Taktdauer</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Grid Offset</source>
        <translation>Rasterversatz</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Change Composition Settings</source>
        <translation>Kompositionseinstellungen ändern</translation>
    </message>
</context>
<context>
    <name>SubPathParametersWidget</name>
    <message>
        <source>Sub Path</source>
        <translation>Teilpfad</translation>
    </message>
    <message>
        <source>SubPath</source>
        <translation>Teilpfad</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>jedes Objekt</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>Create Text</source>
        <translation>Text erstellen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>align text left</source>
        <translation>Text linksbündig ausrichten</translation>
    </message>
    <message>
        <source>C</source>
        <translation>M</translation>
    </message>
    <message>
        <source>align text center</source>
        <translation>Text zentrieren</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>align text right</source>
        <translation>Text rechtsbündig ausrichten</translation>
    </message>
</context>
<context>
    <name>TextParametersWidget</name>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>align text left</source>
        <translation>Text links ausrichten</translation>
    </message>
    <message>
        <source>C</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>align text center</source>
        <translation>Text zentrieren</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>align text right</source>
        <translation>Text rechts ausrichten</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Morph</source>
        <translation>Morphen</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
</context>
<context>
    <name>TimeLine::ApplicationSettingsDialog</name>
    <message>
        <source>Application Settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Enable Timeline Remote Control</source>
        <translation>Fernsteuerung der Zeitleiste aktivieren</translation>
    </message>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Please restart Vantorel for the settings to take effect.</source>
        <translation>Bitte starten Sie Vantorel neu, damit die Einstellungen wirksam werden.</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Audioausgang</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>Audioeingang</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>Nur dieser Computer</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>Alle Schnittstellen</translation>
    </message>
    <message>
        <source>every sender, e.g. 192.168.1.20, 10.0.0.0/8</source>
        <translation>jeder Absender, z. B. 192.168.1.20, 10.0.0.0/8</translation>
    </message>
    <message>
        <source>Enable OSC</source>
        <translation>OSC aktivieren</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>UDP-Port</translation>
    </message>
    <message>
        <source>Listen On</source>
        <translation>Empfangen auf</translation>
    </message>
    <message>
        <source>Allowed Senders</source>
        <translation>Erlaubte Absender</translation>
    </message>
    <message>
        <source>Received OSC Messages</source>
        <translation>Empfangene OSC-Nachrichten</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>IPv6 &amp; IPv4</source>
        <translation>IPv6 &amp; IPv4</translation>
    </message>
    <message>
        <source>IPv4 &amp; IPv6</source>
        <translation>IPv4 &amp; IPv6</translation>
    </message>
    <message>
        <source>IPv6 Only</source>
        <translation>Nur IPv6</translation>
    </message>
    <message>
        <source>IPv4 Only</source>
        <translation>Nur IPv4</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an address nor a network (such as 192.168.1.20 or 10.0.0.0/8). Nothing was stored.</source>
        <translation>„%1“ ist weder eine Adresse noch ein Netz (etwa 192.168.1.20 oder 10.0.0.0/8). Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>TimeLine::ApplyToBoxes</name>
    <message>
        <source>Apply to</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Akzente</translation>
    </message>
</context>
<context>
    <name>TimeLine::CameraParametersWidget</name>
    <message>
        <source>Set Path Sequence of Camera to %1</source>
        <translation>Kamerapfad-Animation auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Path Frame of Camera to %1</source>
        <translation>Kamerapfad-Bild auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Look At Sequence of Camera to %1</source>
        <translation>Blickziel-Animation der Kamera auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Look At Frame of Camera to %1</source>
        <translation>Blickziel-Bild der Kamera auf %1 setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::ClipParametersWidget</name>
    <message>
        <source>Set Start Frame of Clip to %1</source>
        <translation>Startbild des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set End Frame of Clip to %1</source>
        <translation>Endbild des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Morph Type of Clip to %1</source>
        <translation>Morph-Art des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Morph Transition of Clip to %1</source>
        <translation>Morph-Übergang des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Bus of Clip to %1</source>
        <translation>Bus des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Animation of Clip to %1</source>
        <translation>Animation des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Animation of Clip to ?</source>
        <translation>Animation des Clips auf ? setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::ColorParametersWidget</name>
    <message>
        <source>Change Color Key Frame</source>
        <translation>Farb-Schlüsselbild ändern</translation>
    </message>
    <message>
        <source>Add Color Key Frame</source>
        <translation>Farb-Schlüsselbild hinzufügen</translation>
    </message>
    <message>
        <source>Remove Color Key Frame</source>
        <translation>Farb-Schlüsselbild entfernen</translation>
    </message>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>Anwenden auf Pfade umschalten</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>Anwenden auf Akzente umschalten</translation>
    </message>
</context>
<context>
    <name>TimeLine::CommentParametersWidget</name>
    <message>
        <source>Change comment</source>
        <translation>Kommentar ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::CropParametersWidget</name>
    <message>
        <source>Change Horizontal Crop Sides</source>
        <translation>Seiten links/rechts des Zuschnitts ändern</translation>
    </message>
    <message>
        <source>Change Vertical Crop Sides</source>
        <translation>Seiten oben/unten des Zuschnitts ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::CueListParametersWidget</name>
    <message>
        <source>Set Cue List of Clip to %1</source>
        <translation>Cue-Liste des Clips auf %1 setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::GradientParametersWidget</name>
    <message>
        <source>Change Gradient Coordinates</source>
        <translation>Verlaufskoordinaten ändern</translation>
    </message>
    <message>
        <source>Change Gradient Fill Type</source>
        <translation>Verlaufsfüllung ändern</translation>
    </message>
    <message>
        <source>Change Gradient Mode</source>
        <translation>Verlaufsmodus ändern</translation>
    </message>
    <message>
        <source>Change Gradient of Gradient Effect to %1</source>
        <translation>Verlauf des Verlaufseffekts auf %1 ändern</translation>
    </message>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>Anwenden auf Pfade umschalten</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>Anwenden auf Akzente umschalten</translation>
    </message>
</context>
<context>
    <name>TimeLine::HueShiftParametersWidget</name>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>Anwenden auf Pfade umschalten</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>Anwenden auf Akzente umschalten</translation>
    </message>
</context>
<context>
    <name>TimeLine::KeyFramerWidget</name>
    <message>
        <source>Change Key Frame of Clip</source>
        <translation>Schlüsselbild des Clips ändern</translation>
    </message>
    <message>
        <source>Change Rotate Along Path</source>
        <translation>Drehen entlang des Pfads ändern</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <source>Remove Key Frame</source>
        <translation>Schlüsselbild entfernen</translation>
    </message>
    <message>
        <source>Move Key Frame Corner</source>
        <translation>Ecke des Schlüsselbilds verschieben</translation>
    </message>
    <message>
        <source>Move Key Frame</source>
        <translation>Schlüsselbild verschieben</translation>
    </message>
    <message>
        <source>Move Key Frame Tangent</source>
        <translation>Tangente des Schlüsselbilds verschieben</translation>
    </message>
</context>
<context>
    <name>TimeLine::MediaClipParametersWidget</name>
    <message>
        <source>Set Media of Clip to %1</source>
        <translation>Medium des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Media of Clip to ?</source>
        <translation>Medium des Clips auf ? setzen</translation>
    </message>
    <message>
        <source>Set Bus of Clip to %1</source>
        <translation>Bus des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Play Mode of Media Clip to %1</source>
        <translation>Wiedergabeart des Medien-Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Time Offset of Media Clip to %1</source>
        <translation>Zeitversatz des Medien-Clips auf %1 setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::MoveParametersWidget</name>
    <message>
        <source>Set Direction</source>
        <translation>Richtung setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorOutputWidget</name>
    <message>
        <source>Change Repetition, Shift and Sampling of Parameter</source>
        <translation>Wiederholung, Verschiebung und Abtastung des Parameters ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorWaveFormWidget</name>
    <message>
        <source>Change Source of Parameter</source>
        <translation>Quelle des Parameters ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorWidget</name>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Quadratic In</source>
        <translation>Quadratisch ein</translation>
    </message>
    <message>
        <source>Quadratic Out</source>
        <translation>Quadratisch aus</translation>
    </message>
    <message>
        <source>Quadratic InOut</source>
        <translation>Quadratisch ein/aus</translation>
    </message>
    <message>
        <source>Cubic In</source>
        <translation>Kubisch ein</translation>
    </message>
    <message>
        <source>Cubic Out</source>
        <translation>Kubisch aus</translation>
    </message>
    <message>
        <source>Cubic InOut</source>
        <translation>Kubisch ein/aus</translation>
    </message>
    <message>
        <source>Quadric In</source>
        <translation>Biquadratisch ein</translation>
    </message>
    <message>
        <source>Quadric Out</source>
        <translation>Biquadratisch aus</translation>
    </message>
    <message>
        <source>Quadric InOut</source>
        <translation>Biquadratisch ein/aus</translation>
    </message>
    <message>
        <source>Quintic In</source>
        <translation>Quintisch ein</translation>
    </message>
    <message>
        <source>Quintic Out</source>
        <translation>Quintisch aus</translation>
    </message>
    <message>
        <source>Quintic InOut</source>
        <translation>Quintisch ein/aus</translation>
    </message>
    <message>
        <source>Sin In</source>
        <translation>Sinus ein</translation>
    </message>
    <message>
        <source>Sin Out</source>
        <translation>Sinus aus</translation>
    </message>
    <message>
        <source>Sin InOut</source>
        <translation>Sinus ein/aus</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Bounce In</source>
        <translation>Abprallen ein</translation>
    </message>
    <message>
        <source>Bounce Out</source>
        <translation>Abprallen aus</translation>
    </message>
    <message>
        <source>Bounce InOut</source>
        <translation>Abprallen ein/aus</translation>
    </message>
    <message>
        <source>Exp In</source>
        <translation>Exponentiell ein</translation>
    </message>
    <message>
        <source>Exp Out</source>
        <translation>Exponentiell aus</translation>
    </message>
    <message>
        <source>Exp InOut</source>
        <translation>Exponentiell ein/aus</translation>
    </message>
    <message>
        <source>Back In</source>
        <translation>Zurück ein</translation>
    </message>
    <message>
        <source>Back Out</source>
        <translation>Zurück aus</translation>
    </message>
    <message>
        <source>Back InOut</source>
        <translation>Zurück ein/aus</translation>
    </message>
    <message>
        <source>Cycloid In</source>
        <translation>Zykloide ein</translation>
    </message>
    <message>
        <source>Cycloid Out</source>
        <translation>Zykloide aus</translation>
    </message>
    <message>
        <source>Cycloid InOut</source>
        <translation>Zykloide ein/aus</translation>
    </message>
    <message>
        <source>Elastic In</source>
        <translation>Elastisch ein</translation>
    </message>
    <message>
        <source>Elastic Out</source>
        <translation>Elastisch aus</translation>
    </message>
    <message>
        <source>Elastic InOut</source>
        <translation>Elastisch ein/aus</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Change Parameter</source>
        <translation>Parameter ändern</translation>
    </message>
    <message>
        <source>Clear Parameter Path</source>
        <translation>Parameterpfad zurücksetzen</translation>
    </message>
    <message>
        <source>Change Variable</source>
        <translation>Variable ändern</translation>
    </message>
    <message>
        <source>Variable 1</source>
        <translation>Variable 1</translation>
    </message>
    <message>
        <source>Select Variable Name</source>
        <translation>Variablennamen wählen</translation>
    </message>
    <message>
        <source>Please select a variable name:</source>
        <translation>Bitte einen Variablennamen wählen:</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>Variable hinzufügen</translation>
    </message>
    <message>
        <source>A variable name cannot start with &quot;#&quot;.
 Please select another name.</source>
        <translation>Ein Variablenname darf nicht mit &quot;#&quot; beginnen.
 Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>Add Variable %1</source>
        <translation>Variable %1 hinzufügen</translation>
    </message>
    <message>
        <source>Select Varriable</source>
        <translation>Variable wählen</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; already exists.
 Please select another name.</source>
        <translation>Die Variable &quot;%1&quot; gibt es schon.
 Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>Change Parameter Range</source>
        <translation>Parameterbereich ändern</translation>
    </message>
    <message>
        <source>Change Path Point of Parameter</source>
        <translation>Pfadpunkt des Parameters ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterSummaryWidget</name>
    <message>
        <source>Value at the playhead</source>
        <translation>Wert am Abspielkopf</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParametersWidget</name>
    <message>
        <source>Color Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Sub Path</source>
        <translation>Teilpfad</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>Pfadbewegung</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Complementary Color</source>
        <translation>Komplementärfarbe</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beschneiden</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>Cue-Liste</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>Medien-Clip</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Color Parameters</source>
        <translation>Farbparameter</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TimeLine::PathMotionParametersWidget</name>
    <message>
        <source>Set Path Motion Animation to %1</source>
        <translation>Animation der Pfadbewegung auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Path Motion Animation to ?</source>
        <translation>Animation der Pfadbewegung auf ? setzen</translation>
    </message>
    <message>
        <source>Set Path Motion Frame to %1</source>
        <translation>Bild der Pfadbewegung auf %1 setzen</translation>
    </message>
    <message>
        <source>Change Rotate Along Path</source>
        <translation>Drehen entlang des Pfads ändern</translation>
    </message>
    <message>
        <source>Change Rotate Along Path in 3D</source>
        <translation>Drehen entlang des Pfads in 3D ändern</translation>
    </message>
    <message>
        <source>Change Color From Path</source>
        <translation>Farbe vom Pfad ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::PatternClipParametersWidget</name>
    <message>
        <source>Set Pattern of Pattern Clip to %1</source>
        <translation>Muster des Muster-Clips auf %1 setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::PlayClipParametersWidget</name>
    <message>
        <source>Set Play Mode of Clip to %1</source>
        <translation>Wiedergabeart des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Set Scale Factor of Clip to %1</source>
        <translation>Skalierungsfaktor des Clips auf %1 setzen</translation>
    </message>
    <message>
        <source>Scale Clip</source>
        <translation>Clip skalieren</translation>
    </message>
    <message>
        <source>Do not Scale Clip</source>
        <translation>Clip nicht skalieren</translation>
    </message>
</context>
<context>
    <name>TimeLine::RotateParametersWidget</name>
    <message>
        <source>Set Axis of Rotate Effect</source>
        <translation>Achse des Dreheffekts setzen</translation>
    </message>
    <message>
        <source>Set Origin of Rotate Effect</source>
        <translation>Ursprung des Dreheffekts setzen</translation>
    </message>
    <message>
        <source>Change Rotate Mode</source>
        <translation>Drehmodus ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::ScaleParametersWidget</name>
    <message>
        <source>Set Origin of Scale Effect</source>
        <translation>Ursprung des Skalierungseffekts setzen</translation>
    </message>
    <message>
        <source>Change Scale Mode</source>
        <translation>Skalierungsmodus ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::ShearParametersWidget</name>
    <message>
        <source>Change Shear Type</source>
        <translation>Scherart ändern</translation>
    </message>
    <message>
        <source>Change Shear Mode</source>
        <translation>Schermodus ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::SubPathParametersWidget</name>
    <message>
        <source>Change SubPath Mode</source>
        <translation>Teilpfad-Modus ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::TextParametersWidget</name>
    <message>
        <source>Change text clip</source>
        <translation>Textclip ändern</translation>
    </message>
    <message>
        <source>Set Bus of Text Clip to %1</source>
        <translation>Bus des Textclips auf %1 setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeCodeSettingsDialog</name>
    <message>
        <source>Time Code Settings</source>
        <translation>Timecode-Einstellungen</translation>
    </message>
    <message>
        <source>Time Base:</source>
        <translation>Zeitbasis:</translation>
    </message>
    <message>
        <source>Time Code Offset:</source>
        <translation>Timecode-Versatz:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Receive MIDI Time Code (MTC)</source>
        <translation>MIDI-Timecode (MTC) empfangen</translation>
    </message>
    <message>
        <source>Receive Longitudinal Timecode (SMPTE LTC)</source>
        <translation>Longitudinal-Timecode (SMPTE LTC) empfangen</translation>
    </message>
    <message>
        <source>Receive ArtNET Timecode</source>
        <translation>ArtNET-Timecode empfangen</translation>
    </message>
    <message>
        <source>Use System Clock Time as Timecode</source>
        <translation>Systemzeit als Timecode verwenden</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Eingang</translation>
    </message>
    <message>
        <source>Send MIDI Timecode (MTC)</source>
        <translation>MIDI-Timecode (MTC) senden</translation>
    </message>
    <message>
        <source>Send LTC Timecode (SMPTE LTC)</source>
        <translation>LTC-Timecode (SMPTE LTC) senden</translation>
    </message>
    <message>
        <source>Send ArtNET Timecode</source>
        <translation>ArtNET-Timecode senden</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Ausgang</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; cannot be opened; no LTC is sent</source>
        <translation>LTC: Audiogerät „%1“ lässt sich nicht öffnen; es wird kein LTC gesendet</translation>
    </message>
    <message>
        <source>LTC: there is no default audio output device; no LTC is sent</source>
        <translation>LTC: Es gibt kein Standard-Audioausgabegerät; es wird kein LTC gesendet</translation>
    </message>
    <message>
        <source>There is no default audio output device: no LTC is sent. Choose a device.</source>
        <translation>Es gibt kein Standard-Audioausgabegerät: Es wird kein LTC gesendet. Wählen Sie ein Gerät.</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; not found; no LTC is sent</source>
        <translation>LTC: Audiogerät „%1“ nicht gefunden; es wird kein LTC gesendet</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; is not there: no LTC is sent. Connect it or choose another device.</source>
        <translation>Das Audiogerät „%1“ ist nicht vorhanden: Es wird kein LTC gesendet. Schließen Sie es an oder wählen Sie ein anderes Gerät.</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; cannot be opened: no LTC is sent. It is in use by another program or refuses a mono stream. Choose another device.</source>
        <translation>Das Audiogerät „%1“ lässt sich nicht öffnen: Es wird kein LTC gesendet. Es wird von einem anderen Programm belegt oder nimmt keinen Mono-Datenstrom an. Wählen Sie ein anderes Gerät.</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; plays the sound; no LTC is sent</source>
        <translation>LTC: Audiogerät „%1“ gibt den Ton wieder; es wird kein LTC gesendet</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; plays the composition&apos;s sound: no LTC is sent there. Choose another device for LTC.</source>
        <translation>Das Audiogerät „%1“ gibt den Ton der Komposition wieder: Dorthin wird kein LTC gesendet. Wählen Sie ein anderes Gerät für LTC.</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineEditor</name>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>antorel Timeline Editor</source>
        <translation>antorel Zeitleisten-Editor</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>Datei: %1
Grund: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>Es ist ein Ordner oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>You have no permission to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>Save Compositions</source>
        <translation>Kompositionen speichern</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the Composition &quot;%1&quot; ?</source>
        <translation>Möchten Sie die Änderungen an der Komposition „%1“ speichern?</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>Neue Komposition</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Neue Show</translation>
    </message>
    <message>
        <source>Create new show named &quot;%1&quot;</source>
        <translation>Neue Show „%1“ erstellen</translation>
    </message>
    <message>
        <source>Open Composition</source>
        <translation>Komposition öffnen</translation>
    </message>
    <message>
        <source>Vantorel Compositions (*.kxc)</source>
        <translation>Vantorel-Kompositionen (*.kxc)</translation>
    </message>
    <message>
        <source>Open Composition Error</source>
        <translation>Fehler beim Öffnen der Komposition</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>Datei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The file is damaged or holds no composition.</source>
        <translation>Die Datei ist beschädigt oder enthält keine Komposition.</translation>
    </message>
    <message>
        <source>The lighting setup has unsaved changes. Replace it with the one saved in the composition?</source>
        <translation>Der Lichtaufbau hat ungespeicherte Änderungen. Durch den in der Komposition gespeicherten ersetzen?</translation>
    </message>
    <message>
        <source>The projector setup has unsaved changes. Replace it with the one saved in the composition?</source>
        <translation>Der Projektoraufbau hat ungespeicherte Änderungen. Durch den in der Komposition gespeicherten ersetzen?</translation>
    </message>
    <message>
        <source>Open show named &quot;%1&quot;</source>
        <translation>Show „%1“ öffnen</translation>
    </message>
    <message>
        <source>Open new show named &quot;%1&quot;</source>
        <translation>Neue Show „%1“ öffnen</translation>
    </message>
    <message>
        <source>Show Load Options</source>
        <translation>Ladeoptionen der Show</translation>
    </message>
    <message>
        <source>Remove bus</source>
        <translation>Bus entfernen</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Load Animation Collection from file</source>
        <translation>Animationssammlung aus Datei laden</translation>
    </message>
    <message>
        <source>Set Animations to </source>
        <translation>Animationen setzen auf </translation>
    </message>
    <message>
        <source>Save Animation Collection Error</source>
        <translation>Fehler beim Speichern der Animationssammlung</translation>
    </message>
    <message>
        <source>Animation Collection is empty.</source>
        <translation>Die Animationssammlung ist leer.</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Load Pattern Collection from file</source>
        <translation>Mustersammlung aus Datei laden</translation>
    </message>
    <message>
        <source>Set Patterns to </source>
        <translation>Muster setzen auf </translation>
    </message>
    <message>
        <source>Save Pattern Collection Error</source>
        <translation>Fehler beim Speichern der Mustersammlung</translation>
    </message>
    <message>
        <source>Pattern Collection is empty.</source>
        <translation>Die Mustersammlung ist leer.</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>Fehler beim Laden von %1</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Die Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Decoding Media...</source>
        <translation>Medien werden dekodiert...</translation>
    </message>
    <message>
        <source>Error loading media</source>
        <translation>Fehler beim Laden der Medien</translation>
    </message>
    <message>
        <source>Audio from media file &quot;%1&quot; could not be loaded.</source>
        <translation>Der Ton der Mediendatei „%1“ konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Load Audio File</source>
        <translation>Audiodatei laden</translation>
    </message>
    <message>
        <source>Set Composition Duration</source>
        <translation>Dauer der Komposition setzen</translation>
    </message>
    <message>
        <source>Set Composition duration to duration of Audio File (%1) ? </source>
        <translation>Dauer der Komposition auf die Dauer der Audiodatei (%1) setzen? </translation>
    </message>
    <message>
        <source>Extend Show Duration?</source>
        <translation>Dauer der Show verlängern?</translation>
    </message>
    <message>
        <source>This media file is longer then the current show duration. Extend show length to media duration ?</source>
        <translation>Diese Mediendatei ist länger als die Show. Die Show auf die Dauer der Medien verlängern?</translation>
    </message>
    <message>
        <source>Load Media File</source>
        <translation>Mediendatei laden</translation>
    </message>
    <message>
        <source>Media Files (*.*)</source>
        <translation>Mediendateien (*.*)</translation>
    </message>
    <message>
        <source>Load Media File Error</source>
        <translation>Fehler beim Laden der Mediendatei</translation>
    </message>
    <message>
        <source>Embed Media File?</source>
        <translation>Mediendatei einbetten?</translation>
    </message>
    <message>
        <source>Embed media file &quot;%1&quot; into the show file?</source>
        <translation>Mediendatei „%1“ in die Showdatei einbetten?</translation>
    </message>
    <message>
        <source>Media can not be played!</source>
        <translation>Die Medien können nicht abgespielt werden!</translation>
    </message>
    <message>
        <source>Embed this Media File into show?</source>
        <translation>Diese Mediendatei in die Show einbetten?</translation>
    </message>
    <message>
        <source>Import Media</source>
        <translation>Medien importieren</translation>
    </message>
    <message>
        <source>Load Animation</source>
        <translation>Animation laden</translation>
    </message>
    <message>
        <source>Load Pattern</source>
        <translation>Muster laden</translation>
    </message>
    <message>
        <source>Load Media</source>
        <translation>Medien laden</translation>
    </message>
    <message>
        <source>Remove Media</source>
        <translation>Medien entfernen</translation>
    </message>
    <message>
        <source>Video Export</source>
        <translation>Videoexport</translation>
    </message>
    <message>
        <source>No projector shows a bus of this composition, so every frame of the movie would be black. Map a bus to a projector under Busses &amp; Projectors › Projector Setup first, or export anyway?</source>
        <translation>Kein Projektor zeigt einen Bus dieser Komposition, daher wäre jedes Bild des Films schwarz. Ordnen Sie zuerst unter Busse &amp; Projektoren › Projektoraufbau einen Bus einem Projektor zu, oder trotzdem exportieren?</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is larger than %2 x %2 pixels.</source>
        <translation>Das Bild &quot;%1&quot; ist größer als %2 x %2 Pixel.</translation>
    </message>
    <message>
        <source>%1 found nothing to act on.</source>
        <translation>„%1“ fand nichts, worauf es wirken könnte.</translation>
    </message>
    <message>
        <source>The animations are the default collection from now on.</source>
        <translation>Die Animationen sind von jetzt an die Standardsammlung.</translation>
    </message>
    <message>
        <source>The patterns are the default collection from now on.</source>
        <translation>Die Muster sind von jetzt an die Standardsammlung.</translation>
    </message>
    <message>
        <source>Audio Files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>ILDA and WAV export is not part of this version.</source>
        <translation>Der Export als ILDA und WAV ist nicht Teil dieser Version.</translation>
    </message>
    <message>
        <source>The program&apos;s own collection is not part of this version.</source>
        <translation>Die programmeigene Sammlung ist nicht Teil dieser Version.</translation>
    </message>
    <message>
        <source>The window this opens is not part of this program.</source>
        <translation>Das Fenster, das dies öffnet, ist nicht Teil dieses Programms.</translation>
    </message>
    <message>
        <source>Demo Pattern</source>
        <translation>Demo-Muster</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineEditorForm</name>
    <message>
        <source>Timeline Editor</source>
        <translation>Zeitleisten-Editor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Recently Opened</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>E&amp;instellungen...</translation>
    </message>
    <message>
        <source>&amp;Video...</source>
        <translation>&amp;Video...</translation>
    </message>
    <message>
        <source>&amp;ILDA / WAV...</source>
        <translation>&amp;ILDA / WAV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Play S&amp;election</source>
        <translation>Aus&amp;wahl abspielen</translation>
    </message>
    <message>
        <source>&amp;Loop</source>
        <translation>&amp;Schleife</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>L&amp;ink to Timecode</source>
        <translation>Mit Timecode &amp;koppeln</translation>
    </message>
    <message>
        <source>Link Playback to received Timecode</source>
        <translation>Wiedergabe an den empfangenen Timecode koppeln</translation>
    </message>
    <message>
        <source>&amp;Timecode Settings...</source>
        <translation>&amp;Timecode-Einstellungen...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alle&amp;s auswählen</translation>
    </message>
    <message>
        <source>&amp;Clear Selection</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>I&amp;nvert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>E&amp;insetzen</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom In &amp;Tracks</source>
        <translation>&amp;Spuren vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out T&amp;racks</source>
        <translation>Spu&amp;ren verkleinern</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Raster an&amp;zeigen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Am Raster &amp;ausrichten</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Show S&amp;pectrogram</source>
        <translation>S&amp;pektrogramm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Vo&amp;llbild</translation>
    </message>
    <message>
        <source>S&amp;creenshot</source>
        <translation>&amp;Bildschirmfoto</translation>
    </message>
    <message>
        <source>Screenshot s&amp;mall</source>
        <translation>Bildschirmfoto kle&amp;in</translation>
    </message>
    <message>
        <source>&amp;Add Busses...</source>
        <translation>Busse &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Projector Setup...</source>
        <translation>&amp;Projektoraufbau...</translation>
    </message>
    <message>
        <source>&amp;Add new Animation...</source>
        <translation>Neue Animation &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Load Animation...</source>
        <translation>Animation laden...</translation>
    </message>
    <message>
        <source>&amp;Load Collection...</source>
        <translation>Sammlung &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save Collection As...</source>
        <translation>Sammlung &amp;speichern unter...</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Save as &amp;default</source>
        <translation>Als Stan&amp;dard speichern</translation>
    </message>
    <message>
        <source>Load &amp;Pattern...</source>
        <translation>&amp;Muster laden...</translation>
    </message>
    <message>
        <source>Save &amp;current Pattern as...</source>
        <translation>&amp;Aktuelles Muster speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Save Collection &amp;As...</source>
        <translation>Sammlung &amp;speichern unter...</translation>
    </message>
    <message>
        <source>Import Media...</source>
        <translation>Medien importieren...</translation>
    </message>
    <message>
        <source>&amp;Add new Cue List...</source>
        <translation>Neue Cue-Liste &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Programmer...</source>
        <translation>&amp;Programmierer...</translation>
    </message>
    <message>
        <source>&amp;Fixture Patch...</source>
        <translation>&amp;Scheinwerfer-Patch...</translation>
    </message>
    <message>
        <source>&amp;Application...</source>
        <translation>&amp;Programm...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>Über Vantorel</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Load Audio</source>
        <translation>Audio laden</translation>
    </message>
    <message>
        <source>Monitor Off</source>
        <translation>Bildschirm aus</translation>
    </message>
    <message>
        <source>&amp;Composition</source>
        <translation>&amp;Komposition</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Docks</translation>
    </message>
    <message>
        <source>Tool&amp;bars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <source>&amp;Busses &amp;&amp; Projectors</source>
        <translation>B&amp;usse &amp;&amp; Projektoren</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>A&amp;nimationen</translation>
    </message>
    <message>
        <source>Set &amp;to</source>
        <translation>&amp;Festlegen auf</translation>
    </message>
    <message>
        <source>Pa&amp;tterns</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>&amp;Media</source>
        <translation>M&amp;edien</translation>
    </message>
    <message>
        <source>Cue Lists &amp;&amp; &amp;Fixtures</source>
        <translation>Cue-Listen &amp;&amp; &amp;Scheinwerfer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Clip &amp;&amp; Effect Settings</source>
        <translation>Clip- &amp;&amp; Effekteinstellungen</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create a new animation in animation editor and add it to the composition.</source>
        <translation>Im Animations-Editor eine neue Animation erstellen und sie der Komposition hinzufügen.</translation>
    </message>
    <message>
        <source>Load media from file and add them to the composition.</source>
        <translation>Medien aus Dateien laden und der Komposition hinzufügen.</translation>
    </message>
    <message>
        <source>Load patterns from file and add them to the composition.</source>
        <translation>Muster aus Dateien laden und der Komposition hinzufügen.</translation>
    </message>
    <message>
        <source>Load media from file and add it to the composition.</source>
        <translation>Medien aus einer Datei laden und der Komposition hinzufügen.</translation>
    </message>
    <message>
        <source>Create a new cue list.</source>
        <translation>Eine neue Cue-Liste erstellen.</translation>
    </message>
    <message>
        <source>Insert new Animation</source>
        <translation>Neue Animation einfügen</translation>
    </message>
    <message>
        <source>Patte&amp;rns</source>
        <translation>Mus&amp;ter</translation>
    </message>
    <message>
        <source>C&amp;ue Lists</source>
        <translation>&amp;Cue-Listen</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>Animati&amp;onen</translation>
    </message>
    <message>
        <source>Me&amp;dia</source>
        <translation>Me&amp;dien</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineEffectList</name>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Text Clip</source>
        <translation>Textclip</translation>
    </message>
    <message>
        <source>Pattern Clip</source>
        <translation>Musterclip</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>Medienclip</translation>
    </message>
    <message>
        <source>Cue List Clip</source>
        <translation>Cue-Listen-Clip</translation>
    </message>
    <message>
        <source>Comment Clip</source>
        <translation>Kommentarclip</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Move horizontally</source>
        <translation>Horizontal bewegen</translation>
    </message>
    <message>
        <source>Move vertically</source>
        <translation>Vertikal bewegen</translation>
    </message>
    <message>
        <source>Move in depth</source>
        <translation>In die Tiefe bewegen</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>Pfadbewegung</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate X</source>
        <translation>Um X drehen</translation>
    </message>
    <message>
        <source>Rotate Y</source>
        <translation>Um Y drehen</translation>
    </message>
    <message>
        <source>Rotate Z</source>
        <translation>Um Z drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Scheren</translation>
    </message>
    <message>
        <source>Shear X by Y</source>
        <translation>X nach Y scheren</translation>
    </message>
    <message>
        <source>Shear Y by X</source>
        <translation>Y nach X scheren</translation>
    </message>
    <message>
        <source>Shear X by Z</source>
        <translation>X nach Z scheren</translation>
    </message>
    <message>
        <source>Shear Z by X</source>
        <translation>Z nach X scheren</translation>
    </message>
    <message>
        <source>Shear Y by Z</source>
        <translation>Y nach Z scheren</translation>
    </message>
    <message>
        <source>Shear Z by Y</source>
        <translation>Z nach Y scheren</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Accent Intensity</source>
        <translation>Akzentintensität</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Color Key Frames</source>
        <translation>Farb-Keyframes</translation>
    </message>
    <message>
        <source>Color Parameters</source>
        <translation>Farbparameter</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>Farbtonverschiebung</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Complementary Color</source>
        <translation>Komplementärfarbe</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Sub Path</source>
        <translation>Teilpfad</translation>
    </message>
    <message>
        <source>Sub Path In</source>
        <translation>Teilpfad ein</translation>
    </message>
    <message>
        <source>Sub Path Out</source>
        <translation>Teilpfad aus</translation>
    </message>
    <message>
        <source>Sub Path In &amp; Out</source>
        <translation>Teilpfad ein &amp; aus</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beschneiden</translation>
    </message>
    <message>
        <source>Crop Left</source>
        <translation>Links beschneiden</translation>
    </message>
    <message>
        <source>Crop Right</source>
        <translation>Rechts beschneiden</translation>
    </message>
    <message>
        <source>Crop Left &amp; Right</source>
        <translation>Links &amp; rechts beschneiden</translation>
    </message>
    <message>
        <source>Crop Top</source>
        <translation>Oben beschneiden</translation>
    </message>
    <message>
        <source>Crop Bottom</source>
        <translation>Unten beschneiden</translation>
    </message>
    <message>
        <source>Crop Top &amp; Bottom</source>
        <translation>Oben &amp; unten beschneiden</translation>
    </message>
    <message>
        <source>Crop All</source>
        <translation>Alles beschneiden</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Distort</source>
        <translation>Verzerren</translation>
    </message>
    <message>
        <source>Twirl</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vervielfachung</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>Gedrehte Kopien</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineScene</name>
    <message>
        <source>Edit Clip</source>
        <translation>Clip bearbeiten</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>&amp;Mapping...</source>
        <translation>&amp;Zuordnung...</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>Projektoren</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Klonen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Device...</source>
        <translation>Gerät...</translation>
    </message>
    <message>
        <source>Projector 1</source>
        <translation>Projektor 1</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>[Assigned to %1]</source>
        <translation>[Zugewiesen an %1]</translation>
    </message>
    <message>
        <source>Add Projector</source>
        <translation>Projektor hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Projector...</source>
        <translation>Projektor &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Clone Projector</source>
        <translation>Projektor klonen</translation>
    </message>
    <message>
        <source>Remove Projector</source>
        <translation>Projektor entfernen</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineScroll</name>
    <message>
        <source>Del</source>
        <comment>delete timeline items</comment>
        <translation>Del</translation>
    </message>
    <message>
        <source>Drop timeline items</source>
        <translation>Zeitleistenelemente ablegen</translation>
    </message>
    <message>
        <source>Cut timeline items</source>
        <translation>Zeitleistenelemente ausschneiden</translation>
    </message>
    <message>
        <source>Nothing to paste.</source>
        <translation>Nichts zum Einfügen.</translation>
    </message>
    <message>
        <source>Click to place selection.</source>
        <translation>Klicken, um die Auswahl zu platzieren.</translation>
    </message>
    <message>
        <source>This Pattern uses the following busses,
 which are missing in your current composition:
</source>
        <translation>Dieses Muster verwendet die folgenden Busse,
 die in Ihrer aktuellen Komposition fehlen:
</translation>
    </message>
    <message>
        <source>
Should they be added?</source>
        <translation>
Sollen sie hinzugefügt werden?</translation>
    </message>
    <message>
        <source>Import Busses?</source>
        <translation>Busse importieren?</translation>
    </message>
    <message>
        <source>Add Busses</source>
        <translation>Busse hinzufügen</translation>
    </message>
    <message>
        <source>Place floating selection</source>
        <translation>Schwebende Auswahl platzieren</translation>
    </message>
    <message>
        <source>Move Key</source>
        <translation>Schlüsselbild verschieben</translation>
    </message>
    <message>
        <source>Move timeline items</source>
        <translation>Zeitleistenelemente verschieben</translation>
    </message>
    <message>
        <source>Scale timeline items</source>
        <translation>Zeitleistenelemente skalieren</translation>
    </message>
    <message>
        <source>&amp;Remove Key</source>
        <translation>Schlüsselbild &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Schlüsselbild entfernen</translation>
    </message>
    <message>
        <source>&amp;New Item...</source>
        <translation>&amp;Neues Element...</translation>
    </message>
    <message>
        <source>loop start</source>
        <translation>Schleifenanfang</translation>
    </message>
    <message>
        <source>loop end</source>
        <translation>Schleifenende</translation>
    </message>
    <message>
        <source>show end</source>
        <translation>Show-Ende</translation>
    </message>
    <message>
        <source>Create New TimeLine Item</source>
        <translation>Neues Zeitleistenelement erstellen</translation>
    </message>
    <message>
        <source>%1 is not an animation, frame or composition file</source>
        <translation>%1 ist keine Animations-, Bild- oder Kompositionsdatei</translation>
    </message>
    <message>
        <source>%1 is a gradient: drop it on a gradient list of the Animation Editor</source>
        <translation>%1 ist ein Verlauf: Legen Sie ihn auf einer Verlaufsliste des Animationseditors ab</translation>
    </message>
    <message>
        <source>%1 holds a %2; the timeline takes animations and compositions</source>
        <translation>%1 enthält: %2; die Zeitleiste nimmt Animationen und Kompositionen an</translation>
    </message>
    <message>
        <source>Not placed on the timeline: %1.</source>
        <translation>Nicht auf der Zeitleiste platziert: %1.</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>Schleifenanfang setzen</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>Schleifenende setzen</translation>
    </message>
    <message>
        <source>Set Show End</source>
        <translation>Show-Ende setzen</translation>
    </message>
</context>
<context>
    <name>TimeLine::TrackInfo</name>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Insert Track</source>
        <translation>Spur einfügen</translation>
    </message>
    <message>
        <source>Add Tracks...</source>
        <translation>Spuren hinzufügen...</translation>
    </message>
    <message>
        <source>Subtrack</source>
        <translation>Unterspur</translation>
    </message>
    <message>
        <source>Add subtracks</source>
        <translation>Unterspuren hinzufügen</translation>
    </message>
    <message>
        <source>Remove track</source>
        <translation>Spur entfernen</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Ausgewählte Spuren entfernen</translation>
    </message>
    <message>
        <source>Insert Track(s)...</source>
        <translation>Spur(en) einfügen...</translation>
    </message>
    <message>
        <source>Insert Subtrack(s)...</source>
        <translation>Unterspur(en) einfügen...</translation>
    </message>
    <message>
        <source>Remove Track</source>
        <translation>Spur entfernen</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>Spuren hinzufügen</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>Anzahl der Spuren</translation>
    </message>
    <message>
        <source>Add Subtracks</source>
        <translation>Unterspuren hinzufügen</translation>
    </message>
    <message>
        <source>Number of Subtracks</source>
        <translation>Anzahl der Unterspuren</translation>
    </message>
    <message>
        <source>Not dropped: files go onto the timeline beside the track headers.</source>
        <translation>Nicht abgelegt: Dateien gehören auf die Zeitleiste neben den Spurköpfen.</translation>
    </message>
</context>
<context>
    <name>TimeLine::TrackItemSummaryWidget</name>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>TimeLine::TrackItemTimeWidget</name>
    <message>
        <source>Change Start Time</source>
        <translation>Startzeit ändern</translation>
    </message>
    <message>
        <source>Change End Time</source>
        <translation>Endzeit ändern</translation>
    </message>
    <message>
        <source>Change Duration</source>
        <translation>Dauer ändern</translation>
    </message>
</context>
<context>
    <name>TimeLine::Transport</name>
    <message>
        <source>TCR</source>
        <translation>TCE</translation>
    </message>
    <message>
        <source>TC*</source>
        <translation>TC*</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Rem</source>
        <translation>Rest</translation>
    </message>
</context>
<context>
    <name>TimeLine::VideoExport</name>
    <message>
        <source>Export Video File</source>
        <translation>Videodatei exportieren</translation>
    </message>
    <message>
        <source>H.264 / AAC Video (*.mp4)</source>
        <translation>H.264-/AAC-Video (*.mp4)</translation>
    </message>
    <message>
        <source>Video Export</source>
        <translation>Videoexport</translation>
    </message>
    <message>
        <source>The video could not be written to &quot;%1&quot;.
%2</source>
        <translation>Das Video konnte nicht nach &quot;%1&quot; geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>The stage could not be rendered for the video.
%1</source>
        <translation>Die Bühne konnte für das Video nicht gezeichnet werden.
%1</translation>
    </message>
    <message>
        <source>Rendering Video...</source>
        <translation>Video wird gerendert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The stage could not be rendered for the video.</source>
        <translation>Die Bühne konnte für das Video nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The export was cancelled after %1 of %2 frames. Keep a video of the frames written?</source>
        <translation>Der Export wurde nach %1 von %2 Bildern abgebrochen. Soll ein Video der geschriebenen Bilder behalten werden?</translation>
    </message>
</context>
<context>
    <name>TimeLineEditorStandIn</name>
    <message>
        <source>Timeline Editor</source>
        <translation>Zeitleisten-Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>Über Vantorel</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>Neue Komposition</translation>
    </message>
</context>
<context>
    <name>ToolAccentize</name>
    <message>
        <source>Select first point to define accent distance. Accents are distributed along the path.</source>
        <translation>Ersten Punkt für den Akzentabstand wählen. Die Akzente werden entlang des Pfades verteilt.</translation>
    </message>
    <message>
        <source>Select first point to define accent distance.</source>
        <translation>Ersten Punkt für den Akzentabstand wählen.</translation>
    </message>
    <message>
        <source>Select second point to define accent distance. Accents are distributed along the path.</source>
        <translation>Zweiten Punkt für den Akzentabstand wählen. Die Akzente werden entlang des Pfades verteilt.</translation>
    </message>
    <message>
        <source>Select second point to define accent distance.</source>
        <translation>Zweiten Punkt für den Akzentabstand wählen.</translation>
    </message>
    <message>
        <source>Accentize selected items</source>
        <translation>Ausgewählte Objekte mit Akzenten versehen</translation>
    </message>
</context>
<context>
    <name>ToolBeam</name>
    <message>
        <source>Click to place beam. Clicking on path will place accent on path.</source>
        <translation>Klicken, um einen Strahl zu setzen. Ein Klick auf einen Pfad setzt einen Akzent auf den Pfad.</translation>
    </message>
    <message>
        <source>Set Accent Color</source>
        <translation>Akzentfarbe setzen</translation>
    </message>
    <message>
        <source>Insert Path Node</source>
        <translation>Pfadknoten einfügen</translation>
    </message>
    <message>
        <source>Draw Beam</source>
        <translation>Strahl zeichnen</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Strahl</translation>
    </message>
</context>
<context>
    <name>ToolCircle</name>
    <message>
        <source>Select center of ellipse.</source>
        <translation>Mittelpunkt der Ellipse wählen.</translation>
    </message>
    <message>
        <source>Select first corner of ellipse bounding rectangle.</source>
        <translation>Erste Ecke des umschließenden Rechtecks der Ellipse wählen.</translation>
    </message>
    <message>
        <source>Select radius of ellipse.</source>
        <translation>Radius der Ellipse wählen.</translation>
    </message>
    <message>
        <source>Select second corner of ellipse bounding rectangle.</source>
        <translation>Zweite Ecke des umschließenden Rechtecks der Ellipse wählen.</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Kreis zeichnen</translation>
    </message>
</context>
<context>
    <name>ToolCircularArc</name>
    <message>
        <source>Select start point of circular arc.</source>
        <translation>Startpunkt des Kreisbogens wählen.</translation>
    </message>
    <message>
        <source>Select second point of circular arc.</source>
        <translation>Zweiten Punkt des Kreisbogens wählen.</translation>
    </message>
    <message>
        <source>Select end point of circular arc.</source>
        <translation>Endpunkt des Kreisbogens wählen.</translation>
    </message>
    <message>
        <source>Draw CircularArc</source>
        <translation>Kreisbogen zeichnen</translation>
    </message>
</context>
<context>
    <name>ToolFloatingSelection</name>
    <message>
        <source>Click to place pasted items.</source>
        <translation>Klicken, um die eingefügten Objekte abzulegen.</translation>
    </message>
    <message>
        <source>Idle.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Paste items into frame</source>
        <translation>Objekte in das Bild einfügen</translation>
    </message>
</context>
<context>
    <name>ToolPath</name>
    <message>
        <source>Select start of path.</source>
        <translation>Anfang des Pfads wählen.</translation>
    </message>
    <message>
        <source>Select curve points.</source>
        <translation>Kurvenpunkte wählen.</translation>
    </message>
    <message>
        <source>Select polyline points.</source>
        <translation>Polylinienpunkte wählen.</translation>
    </message>
    <message>
        <source>Draw Path</source>
        <translation>Pfad zeichnen</translation>
    </message>
    <message>
        <source>Path Object</source>
        <translation>Pfadobjekt</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>ToolPipette</name>
    <message>
        <source>Click to get color from path or background image.</source>
        <translation>Klicken, um die Farbe von einem Pfad oder dem Hintergrundbild zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>ToolPolygon</name>
    <message>
        <source>Select center of polygon.</source>
        <translation>Mittelpunkt des Vielecks wählen.</translation>
    </message>
    <message>
        <source>Select radius and start angle of polygon.</source>
        <translation>Radius und Startwinkel des Vielecks wählen.</translation>
    </message>
    <message>
        <source>Select number of polygon vertices.</source>
        <translation>Anzahl der Ecken des Vielecks wählen.</translation>
    </message>
    <message>
        <source>Draw polygon</source>
        <translation>Vieleck zeichnen</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Polygon zeichnen</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
</context>
<context>
    <name>ToolRect</name>
    <message>
        <source>Select center of rectangle.</source>
        <translation>Mittelpunkt des Rechtecks wählen.</translation>
    </message>
    <message>
        <source>Select first corner of rectangle.</source>
        <translation>Erste Ecke des Rechtecks wählen.</translation>
    </message>
    <message>
        <source>Select corner of rectangle.</source>
        <translation>Ecke des Rechtecks wählen.</translation>
    </message>
    <message>
        <source>Select second corner of rectangle.</source>
        <translation>Zweite Ecke des Rechtecks wählen.</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
</context>
<context>
    <name>ToolRotate</name>
    <message>
        <source>Select start angle.</source>
        <translation>Startwinkel wählen.</translation>
    </message>
    <message>
        <source>Select destination angle.</source>
        <translation>Zielwinkel wählen.</translation>
    </message>
    <message>
        <source>Select center point for shearing.</source>
        <translation>Mittelpunkt für das Scheren wählen.</translation>
    </message>
    <message>
        <source>Select center point for trapez.</source>
        <translation>Mittelpunkt für die Trapezverzerrung wählen.</translation>
    </message>
    <message>
        <source>Select center point for rotation.</source>
        <translation>Mittelpunkt für die Drehung wählen.</translation>
    </message>
    <message>
        <source>Shear Objects</source>
        <translation>Objekte scheren</translation>
    </message>
    <message>
        <source>Trapez distort Objects</source>
        <translation>Objekte trapezförmig verzerren</translation>
    </message>
    <message>
        <source>Rotate Objects</source>
        <translation>Objekte drehen</translation>
    </message>
</context>
<context>
    <name>ToolRotatedCopies</name>
    <message>
        <source>Select radius and start angle for rotated copies. (shift = no scaling)</source>
        <translation>Radius und Startwinkel der gedrehten Kopien wählen. (Umschalt = nicht skalieren)</translation>
    </message>
    <message>
        <source>Select number of copies.</source>
        <translation>Anzahl der Kopien wählen.</translation>
    </message>
    <message>
        <source>Select center for rotated copies of selected objects.</source>
        <translation>Mittelpunkt für gedrehte Kopien der gewählten Objekte wählen.</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>Gedrehte Kopien</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>Create rotated copies of selection</source>
        <translation>Gedrehte Kopien der Auswahl erstellen</translation>
    </message>
    <message>
        <source>Create rotated copies of selected objects</source>
        <translation>Gedrehte Kopien der gewählten Objekte erstellen</translation>
    </message>
</context>
<context>
    <name>ToolSelect</name>
    <message>
        <source>Select second corner to select objects.</source>
        <translation>Zweite Ecke wählen, um Objekte auszuwählen.</translation>
    </message>
    <message>
        <source>Select first corner to select objects.</source>
        <translation>Erste Ecke wählen, um Objekte auszuwählen.</translation>
    </message>
</context>
<context>
    <name>ToolSelectArea</name>
    <message>
        <source>Select second corner to select area.</source>
        <translation>Zweite Ecke wählen, um einen Bereich auszuwählen.</translation>
    </message>
    <message>
        <source>Select first corner to select area.</source>
        <translation>Erste Ecke wählen, um einen Bereich auszuwählen.</translation>
    </message>
</context>
<context>
    <name>ToolSpiral</name>
    <message>
        <source>Select center of spiral.</source>
        <translation>Mittelpunkt der Spirale wählen.</translation>
    </message>
    <message>
        <source>Select radius and end angle of spiral.</source>
        <translation>Radius und Endwinkel der Spirale wählen.</translation>
    </message>
    <message>
        <source>Select number of windings.</source>
        <translation>Anzahl der Windungen wählen.</translation>
    </message>
    <message>
        <source>Draw Spiral</source>
        <translation>Spirale zeichnen</translation>
    </message>
</context>
<context>
    <name>ToolStar</name>
    <message>
        <source>Select center of star.</source>
        <translation>Mittelpunkt des Sterns wählen.</translation>
    </message>
    <message>
        <source>Select outer radius and end angle of star.</source>
        <translation>Außenradius und Endwinkel des Sterns wählen.</translation>
    </message>
    <message>
        <source>Select inner radius and number of prongs.</source>
        <translation>Innenradius und Anzahl der Zacken wählen.</translation>
    </message>
    <message>
        <source>Draw star</source>
        <translation>Stern zeichnen</translation>
    </message>
    <message>
        <source>Select inner radius.</source>
        <translation>Innenradius wählen.</translation>
    </message>
    <message>
        <source>Draw Star</source>
        <translation>Stern zeichnen</translation>
    </message>
    <message>
        <source>Prongs</source>
        <translation>Zacken</translation>
    </message>
</context>
<context>
    <name>ToolTiledCopies</name>
    <message>
        <source>Select first corner of tile.</source>
        <translation>Erste Ecke der Kachel wählen.</translation>
    </message>
    <message>
        <source>Select second corner of tile.</source>
        <translation>Zweite Ecke der Kachel wählen.</translation>
    </message>
    <message>
        <source>Create tiled copies of selection</source>
        <translation>Gekachelte Kopien der Auswahl erstellen</translation>
    </message>
    <message>
        <source>Select second corner of tile. Tiles: %1x%2 are too many!</source>
        <translation>Zweite Ecke der Kachel wählen. Kacheln: %1x%2 sind zu viele!</translation>
    </message>
    <message>
        <source>Select second corner of tile. Tiles: %1x%2</source>
        <translation>Zweite Ecke der Kachel wählen. Kacheln: %1x%2</translation>
    </message>
</context>
<context>
    <name>ToolWave</name>
    <message>
        <source>Select first point for base line of wave.</source>
        <translation>Ersten Punkt der Grundlinie der Welle wählen.</translation>
    </message>
    <message>
        <source>Select second point for base line of wave.</source>
        <translation>Zweiten Punkt der Grundlinie der Welle wählen.</translation>
    </message>
    <message>
        <source>Select height and frequency of wave.</source>
        <translation>Höhe und Frequenz der Welle wählen.</translation>
    </message>
    <message>
        <source>Draw Wave</source>
        <translation>Welle zeichnen</translation>
    </message>
</context>
<context>
    <name>ToolZoomToSelection</name>
    <message>
        <source>Click Center</source>
        <translation>Mittelpunkt anklicken</translation>
    </message>
</context>
<context>
    <name>TrackItemTimeWidget</name>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Version %1 of Vantorel is available.
 You are currently using version %2, which is older.
 Download &amp; Install the newer version?</source>
        <translation>Version %1 von Vantorel ist verfügbar.
 Sie verwenden derzeit die ältere Version %2.
 Die neuere Version herunterladen und installieren?</translation>
    </message>
    <message>
        <source>Download page: %1</source>
        <translation>Download-Seite: %1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
</context>
<context>
    <name>VantorelAboutUI</name>
    <message>
        <source>About Vantorel</source>
        <translation>Über Vantorel</translation>
    </message>
</context>
<context>
    <name>VantorelMain</name>
    <message>
        <source>Projectors</source>
        <translation>Projektoren</translation>
    </message>
    <message>
        <source>Lighting Setup</source>
        <translation>Lichtaufbau</translation>
    </message>
    <message>
        <source>Timeline Editor</source>
        <translation>Zeitleisten-Editor</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>Animations-Editor</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmierer</translation>
    </message>
    <message>
        <source>Projector Mapping</source>
        <translation>Projektor-Zuordnung</translation>
    </message>
    <message>
        <source>Fixture Patch</source>
        <translation>Scheinwerfer-Patch</translation>
    </message>
    <message>
        <source>Video Surface</source>
        <translation>Videofläche</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Komposition</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>Datei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Connect Projector?</source>
        <translation>Projektor verbinden?</translation>
    </message>
    <message>
        <source>Animation Collection</source>
        <translation>Animationssammlung</translation>
    </message>
    <message>
        <source>Pattern Collection</source>
        <translation>Mustersammlung</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Gradient Collection</source>
        <translation>Verlaufssammlung</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>Live Set</source>
        <translation>Live-Set</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Fixture Library</source>
        <translation>Scheinwerferbibliothek</translation>
    </message>
    <message>
        <source>Laser Font</source>
        <translation>Laserschrift</translation>
    </message>
    <message>
        <source>OpenGL Error</source>
        <translation>OpenGL-Fehler</translation>
    </message>
    <message>
        <source>Vantorel requires at least OpenGL Version 2.1.
 Please update the driver of your video card.</source>
        <translation>Vantorel benötigt mindestens OpenGL Version 2.1.
 Bitte aktualisieren Sie den Treiber Ihrer Grafikkarte.</translation>
    </message>
    <message>
        <source>Show Video Surface</source>
        <translation>Videofläche anzeigen</translation>
    </message>
    <message>
        <source>Show Programmer Window for Lighting Cues</source>
        <translation>Programmierer-Fenster für Licht-Cues anzeigen</translation>
    </message>
    <message>
        <source>Show Timeline Editor Window</source>
        <translation>Fenster Zeitleisten-Editor anzeigen</translation>
    </message>
    <message>
        <source>Show Animation Editor Window</source>
        <translation>Fenster Animations-Editor anzeigen</translation>
    </message>
    <message>
        <source>Show Projector Mapping Window</source>
        <translation>Fenster Projektor-Zuordnung anzeigen</translation>
    </message>
    <message>
        <source>Show Fixture Patch Window</source>
        <translation>Fenster Scheinwerfer-Patch anzeigen</translation>
    </message>
    <message>
        <source>Master Laser Enable</source>
        <translation>Laser-Hauptfreigabe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <translation>Fehler am Audiogerät</translation>
    </message>
    <message>
        <source>Audio device &quot;%1&quot; not found.
 Change to default?</source>
        <translation>Audiogerät „%1“ nicht gefunden.
 Zum Standardgerät wechseln?</translation>
    </message>
    <message>
        <source>Connected %1 to device %2?</source>
        <translation>%1 mit Gerät %2 verbinden?</translation>
    </message>
    <message>
        <source>Save Projectors Error</source>
        <translation>Fehler beim Speichern der Projektoren</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save Lighting Setup Error</source>
        <translation>Fehler beim Speichern des Lichtaufbaus</translation>
    </message>
    <message>
        <source>Laser Fonts</source>
        <translation>Laserschriften</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>Neue Komposition</translation>
    </message>
    <message>
        <source>Error saving %1 to file</source>
        <translation>Fehler beim Speichern von %1</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>Fehler beim Laden von %1</translation>
    </message>
    <message>
        <source>Damaged Setup</source>
        <translation>Beschädigter Aufbau</translation>
    </message>
    <message>
        <source>Save Damaged Setup?</source>
        <translation>Beschädigten Aufbau speichern?</translation>
    </message>
    <message>
        <source>Save Setup Error</source>
        <translation>Fehler beim Speichern des Aufbaus</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1; it is not replaced.</source>
        <translation>Es konnte keine Kopie von %1 angelegt werden; die Datei wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>Save %1 to File</source>
        <translation>%1 in Datei speichern</translation>
    </message>
    <message>
        <source>Vantorel %1 (*%2)</source>
        <translation>Vantorel-%1 (*%2)</translation>
    </message>
    <message>
        <source>Invalid Filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>Datei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found.</source>
        <translation>Datei „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; could not be read.</source>
        <translation>Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The manual &quot;%1&quot; cannot be opened:
%2</source>
        <translation>Das Handbuch „%1“ kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>ArtNET Settings...</source>
        <translation>ArtNET-Einstellungen...</translation>
    </message>
    <message>
        <source>GIMP Gradient (*.ggr)</source>
        <translation>GIMP-Farbverlauf (*.ggr)</translation>
    </message>
    <message>
        <source>No program of the desktop could open the manual. It is the file
%1
and opens in any web browser.</source>
        <translation>Kein Programm des Desktops konnte das Handbuch öffnen. Es ist die Datei
%1
und öffnet sich in jedem Webbrowser.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be read completely: %n blocks of it are left out. The file stays as it is unless you choose to save over it.</source>
        <translation>
            <numerusform>%1 konnte nicht vollständig gelesen werden: %n Block daraus fehlt. Die Datei bleibt unverändert, außer Sie entscheiden, sie zu überschreiben.</numerusform>
            <numerusform>%1 konnte nicht vollständig gelesen werden: %n Blöcke daraus fehlen. Die Datei bleibt unverändert, außer Sie entscheiden, sie zu überschreiben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read. The file stays as it is unless you choose to save over it.</source>
        <translation>%1 konnte nicht gelesen werden. Die Datei bleibt unverändert, außer Sie entscheiden, sie zu überschreiben.</translation>
    </message>
    <message>
        <source>%1 was damaged when it was read. Save the current setup over it? The damaged file is kept as %2.</source>
        <translation>%1 war beim Lesen beschädigt. Den aktuellen Aufbau darüber speichern? Die beschädigte Datei wird als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Gestreckt</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keines</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>&amp;Farbbalken</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>Show Time Code</source>
        <translation>Timecode zeigen</translation>
    </message>
    <message>
        <source>Show Position</source>
        <translation>Position zeigen</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Maskieren</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Source Projector...</source>
        <translation>&amp;Quellprojektor...</translation>
    </message>
    <message>
        <source>Select bus...</source>
        <translation>Bus wählen...</translation>
    </message>
    <message>
        <source>Line Width...</source>
        <translation>Linienbreite...</translation>
    </message>
    <message>
        <source>Exit Fullscreen Mode</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>&amp;Screenshot</source>
        <translation>&amp;Bildschirmfoto</translation>
    </message>
    <message>
        <source>&amp;Thumbnail</source>
        <translation>&amp;Vorschaubild</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>Test Image</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Select Projector for Video Surface</source>
        <translation>Projektor für die Videofläche wählen</translation>
    </message>
    <message>
        <source>Video Surface Projector:</source>
        <translation>Projektor der Videofläche:</translation>
    </message>
    <message>
        <source>Select Line Width</source>
        <translation>Linienbreite wählen</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>, built </source>
        <translation>, erstellt </translation>
    </message>
    <message>
        <source>Professional Laser Show Software</source>
        <translation>Professionelle Lasershow-Software</translation>
    </message>
</context>
</TS>
