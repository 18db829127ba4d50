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
    <message>
        <source>Damaged Setup</source>
        <translation>设置已损坏</translation>
    </message>
    <message>
        <source>%1 could not be read completely: %2 blocks of it are left out. The file stays as it is unless you choose to save over it when the program ends.</source>
        <translation>无法完整读取 %1：其中 %2 个块被略去。除非您在程序结束时选择覆盖，文件将保持原样。</translation>
    </message>
    <message>
        <source>%1 could not be read. The file stays as it is unless you choose to save over it when the program ends.</source>
        <translation>无法读取 %1。除非您在程序结束时选择覆盖，文件将保持原样。</translation>
    </message>
    <message>
        <source>Save Damaged Setup?</source>
        <translation>保存已损坏的设置？</translation>
    </message>
    <message>
        <source>%1 was damaged when the program started. Save the current setup over it? The damaged file is kept as %2.</source>
        <translation>程序启动时 %1 已损坏。是否用当前设置覆盖它？损坏的文件将保留为 %2。</translation>
    </message>
    <message>
        <source>Save Setup Error</source>
        <translation>保存设置错误</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1; it is not replaced.</source>
        <translation>无法保留 %1 的副本；文件不会被替换。</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>File incomplete</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>Parts of %1 could not be read and are left out (%2 blocks). Saving it again would lose them.</source>
        <translation>%1 的部分内容无法读取，已被略去（%2 个块）。再次保存将丢失这些内容。</translation>
    </message>
    <message>
        <source>the dropped items</source>
        <translation>拖放的项目</translation>
    </message>
</context>
</TS>
