<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>main</name>
    <message>
        <source>Version: </source>
        <translation>版本: </translation>
    </message>
</context>
<context>
    <name>VantorelMain</name>
    <message>
        <source>Projectors</source>
        <translation>投影仪</translation>
    </message>
</context>
</TS>
