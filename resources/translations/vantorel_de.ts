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
</context>
<context>
    <name>TimeLine::TimeLineEditor</name>
    <message>
        <source>Timeline Editor</source>
        <translation>Zeitleisten-Editor</translation>
    </message>
</context>
</TS>
