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
    <message>
        <source>Damaged Setup</source>
        <translation>손상된 설정</translation>
    </message>
    <message>
        <source>%1 could not be read completely: %2 blocks of it are left out. The file stays as it is unless you choose to save over it when the program ends.</source>
        <translation>%1을(를) 완전히 읽을 수 없습니다: %2개 블록이 빠졌습니다. 프로그램을 끝낼 때 덮어쓰기를 선택하지 않으면 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>%1 could not be read. The file stays as it is unless you choose to save over it when the program ends.</source>
        <translation>%1을(를) 읽을 수 없습니다. 프로그램을 끝낼 때 덮어쓰기를 선택하지 않으면 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Save Damaged Setup?</source>
        <translation>손상된 설정을 저장할까요?</translation>
    </message>
    <message>
        <source>%1 was damaged when the program started. Save the current setup over it? The damaged file is kept as %2.</source>
        <translation>프로그램 시작 시 %1이(가) 손상되어 있었습니다. 현재 설정을 그 위에 저장할까요? 손상된 파일은 %2(으)로 보관됩니다.</translation>
    </message>
    <message>
        <source>Save Setup Error</source>
        <translation>설정 저장 오류</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1; it is not replaced.</source>
        <translation>%1의 사본을 보관할 수 없어 파일을 바꾸지 않습니다.</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>File incomplete</source>
        <translation>불완전한 파일</translation>
    </message>
    <message>
        <source>Parts of %1 could not be read and are left out (%2 blocks). Saving it again would lose them.</source>
        <translation>%1의 일부를 읽을 수 없어 제외했습니다(%2개 블록). 다시 저장하면 이 부분은 사라집니다.</translation>
    </message>
    <message>
        <source>the dropped items</source>
        <translation>끌어 놓은 항목</translation>
    </message>
</context>
</TS>
