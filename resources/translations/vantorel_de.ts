<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <message>
        <source>Parts of %1 could not be read and are left out (%2 blocks). Saving it again would lose them.</source>
        <translation>Teile von %1 konnten nicht gelesen werden und fehlen (%2 Blöcke). Erneutes Speichern würde sie verlieren.</translation>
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
        <translation>Farbe auf Frame anwenden</translation>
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
        <translation>Animation mit 1 Frame</translation>
    </message>
    <message>
        <source>Animation containing %1 Frames</source>
        <translation>Animation mit %1 Frames</translation>
    </message>
    <message>
        <source>Frame containing 1 Object&lt;br&gt;</source>
        <translation>Frame mit 1 Objekt&lt;br&gt;</translation>
    </message>
    <message>
        <source>Frame containing %1 Objects&lt;br&gt;</source>
        <translation>Frame mit %1 Objekten&lt;br&gt;</translation>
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
        <translation>Frame</translation>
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
        <translation>Frames</translation>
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
        <source>&amp;Duration &amp;&amp; Audio</source>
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
</context>
<context>
    <name>TimeLine::ApplicationSettingsDialog</name>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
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
        <source>Audio Files (*.mp3 *.wav *.m4a);;WAV Files (*.wav);;MP3 Files (*.mp3);;MP4 Audio (*.m4a)</source>
        <translation>Audiodateien (*.mp3 *.wav *.m4a);;WAV-Dateien (*.wav);;MP3-Dateien (*.mp3);;MP4-Audio (*.m4a)</translation>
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
        <source>P&amp;lay Selection</source>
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
        <translation>E&amp;infügen</translation>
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
        <source>&amp;Load Pattern...</source>
        <translation>Muster &amp;laden...</translation>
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
        <source>T&amp;oolbars</source>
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
        <source>&amp;Cue Lists &amp;&amp; Fixtures</source>
        <translation>&amp;Cue-Listen &amp;&amp; Scheinwerfer</translation>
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
        <source>&amp;Patterns</source>
        <translation>&amp;Muster</translation>
    </message>
    <message>
        <source>&amp;Cue Lists</source>
        <translation>&amp;Cue-Listen</translation>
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
    <name>TimeLine::TimeLineScroll</name>
    <message>
        <source>Del</source>
        <comment>delete timeline items</comment>
        <translation>Del</translation>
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
    <name>TimeLine::TrackListDelegate</name>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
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
        <source>%1 could not be read completely: %2 blocks of it are left out. The file stays as it is unless you choose to save over it when the program ends.</source>
        <translation>%1 konnte nicht vollständig gelesen werden: %2 Blöcke daraus fehlen. Die Datei bleibt unverändert, außer Sie entscheiden beim Beenden des Programms, sie zu überschreiben.</translation>
    </message>
    <message>
        <source>%1 could not be read. The file stays as it is unless you choose to save over it when the program ends.</source>
        <translation>%1 konnte nicht gelesen werden. Die Datei bleibt unverändert, außer Sie entscheiden beim Beenden des Programms, sie zu überschreiben.</translation>
    </message>
    <message>
        <source>Save Damaged Setup?</source>
        <translation>Beschädigten Aufbau speichern?</translation>
    </message>
    <message>
        <source>%1 was damaged when the program started. Save the current setup over it? The damaged file is kept as %2.</source>
        <translation>%1 war beim Programmstart beschädigt. Den aktuellen Aufbau darüber speichern? Die beschädigte Datei wird als %2 aufbewahrt.</translation>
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
