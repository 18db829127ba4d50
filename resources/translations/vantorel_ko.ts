<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>main</name>
    <message>
        <source>Version: </source>
        <translation>버전: </translation>
    </message>
</context>
<context>
    <name>VantorelMain</name>
    <message>
        <source>Projectors</source>
        <translation>프로젝터</translation>
    </message>
</context>
</TS>
