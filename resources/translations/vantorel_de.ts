<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>New Composition</source>
        <translation>Neue Komposition</translation>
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
        <source>Error saving %1 to file</source>
        <translation>Fehler beim Speichern von %1</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>Fehler beim Laden von %1</translation>
    </message>
    <message>
        <source>Connect Projector?</source>
        <translation>Projektor verbinden?</translation>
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
</context>
<context>
    <name>TimeLine::TimeLineEditor</name>
    <message>
        <source>Timeline Editor</source>
        <translation>Zeitleisten-Editor</translation>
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
</context>
</TS>
