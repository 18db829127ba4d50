<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QAbstractItemModel</name>
    <message numerus="yes">
        <source>Parts of %1 could not be read and are left out (%n blocks). Saving it again would lose them.</source>
        <translation>
            <numerusform>Parts of %1 could not be read and are left out (%n block). Saving it again would lose them.</numerusform>
            <numerusform>Parts of %1 could not be read and are left out (%n blocks). Saving it again would lose them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n values that are not numbers or lie outside the range their editor allows (%2). They were set to the default or the nearest bound.</source>
        <translation>
            <numerusform>%1 holds %n value that is not a number or lies outside the range its editor allows (%2). It was set to the default or the nearest bound.</numerusform>
            <numerusform>%1 holds %n values that are not numbers or lie outside the range their editor allows (%2). They were set to the default or the nearest bound.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VantorelMain</name>
    <message numerus="yes">
        <source>%1 could not be read completely: %n blocks of it are left out. The file stays as it is unless you choose to save over it.</source>
        <translation>
            <numerusform>%1 could not be read completely: %n block of it is left out. The file stays as it is unless you choose to save over it.</numerusform>
            <numerusform>%1 could not be read completely: %n blocks of it are left out. The file stays as it is unless you choose to save over it.</numerusform>
        </translation>
    </message>
</context>
</TS>
