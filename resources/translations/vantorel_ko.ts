<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AddBussesDialog</name>
    <message>
        <source>Add Busses</source>
        <translation>버스 추가</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>A bus name may not begin with &quot;#&quot;.</source>
        <translation>버스 이름은 &quot;#&quot;(으)로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Bus &quot;%1&quot; already exists.
 Please select another name.</source>
        <translation>버스 &quot;%1&quot;이(가) 이미 있습니다.
 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Add Bus</source>
        <translation>버스 추가</translation>
    </message>
    <message>
        <source>Add custom bus</source>
        <translation>사용자 지정 버스 추가</translation>
    </message>
    <message>
        <source>Please select a bus name:</source>
        <translation>버스 이름을 선택하십시오:</translation>
    </message>
    <message>
        <source>Custom Bus</source>
        <translation>사용자 지정 버스</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditor</name>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>방사형</translation>
    </message>
    <message>
        <source>Custom %1 %2</source>
        <translation>사용자 %1 %2</translation>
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
        <translation>객체 없음</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>객체 %1개</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>객체 %1개</translation>
    </message>
    <message>
        <source>Total Length &lt;font color=%1&gt;%2&lt;/font&gt;</source>
        <translation>전체 길이 &lt;font color=%1&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Untitled Animation</source>
        <translation>제목 없는 애니메이션</translation>
    </message>
    <message>
        <source>Create new animation named &quot;%1&quot;</source>
        <translation>새 애니메이션 &quot;%1&quot; 만들기</translation>
    </message>
    <message>
        <source>Enter Grid Value</source>
        <translation>격자 값 입력</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>격자:</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>영역 삭제</translation>
    </message>
    <message>
        <source>Cut Area</source>
        <translation>영역 잘라내기</translation>
    </message>
    <message>
        <source>Can&apos;t paste to disabled layer.</source>
        <translation>잠긴 레이어에는 붙여넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete selected Layers</source>
        <translation>선택한 레이어 삭제</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>새 레이어</translation>
    </message>
    <message>
        <source>A layer with number %1 already exists.
Please choose another layer number.</source>
        <translation>번호가 %1인 레이어가 이미 있습니다.
다른 레이어 번호를 선택하십시오.</translation>
    </message>
    <message>
        <source>A layer with name &quot;%1&quot; already exists.
Please choose another layer name.</source>
        <translation>이름이 &quot;%1&quot;인 레이어가 이미 있습니다.
다른 레이어 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t draw on disabled Layer.</source>
        <translation>잠긴 레이어에는 그릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Mirror Selection in both axis</source>
        <translation>선택 항목을 양쪽 축으로 대칭</translation>
    </message>
    <message>
        <source>Mirror Selection vertically</source>
        <translation>선택 항목을 세로로 대칭</translation>
    </message>
    <message>
        <source>Mirror Selection horizontally</source>
        <translation>선택 항목을 가로로 대칭</translation>
    </message>
    <message>
        <source>Center Selected Items</source>
        <translation>선택한 항목 가운데 정렬</translation>
    </message>
    <message>
        <source>Maximize Selected Items</source>
        <translation>선택한 항목 최대화</translation>
    </message>
    <message>
        <source>Flatten selected Objects</source>
        <translation>선택한 객체 평면화</translation>
    </message>
    <message>
        <source>Wrap around Sphere</source>
        <translation>구에 감기</translation>
    </message>
    <message>
        <source>Wrap around Cylinder</source>
        <translation>원기둥에 감기</translation>
    </message>
    <message>
        <source>Wrap around Cone</source>
        <translation>원뿔에 감기</translation>
    </message>
    <message>
        <source>Invert Colors of selection</source>
        <translation>선택 항목의 색 반전</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>강조점 제거</translation>
    </message>
    <message>
        <source>group selected items</source>
        <translation>선택한 항목 그룹화</translation>
    </message>
    <message>
        <source>ungroup selected items</source>
        <translation>선택한 항목 그룹 해제</translation>
    </message>
    <message>
        <source>Boolean Union</source>
        <translation>불리언 합집합</translation>
    </message>
    <message>
        <source>Optimize selected Frames.</source>
        <translation>선택한 프레임 최적화.</translation>
    </message>
    <message>
        <source>Optimize Frame</source>
        <translation>프레임 최적화</translation>
    </message>
    <message>
        <source>All supported image types</source>
        <translation>지원되는 모든 이미지 형식</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>이미지 불러오기</translation>
    </message>
    <message>
        <source>Image aspect ratio (%1:1) is different from current animation aspect ratio (%2:1). Set Animation aspect ratio to image aspect ratio?</source>
        <translation>이미지 화면 비율(%1:1)이 현재 애니메이션 화면 비율(%2:1)과 다릅니다. 애니메이션 화면 비율을 이미지 화면 비율로 설정할까요?</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Auto-advance background image to %1?</source>
        <translation>배경 이미지를 %1(으)로 자동으로 넘길까요?</translation>
    </message>
    <message>
        <source>Recolor from Background Image</source>
        <translation>배경 이미지로 다시 칠하기</translation>
    </message>
    <message>
        <source>Create Raster</source>
        <translation>래스터 만들기</translation>
    </message>
    <message>
        <source>Animation Title</source>
        <translation>애니메이션 제목</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>New animation title</source>
        <translation>새 애니메이션 제목</translation>
    </message>
    <message>
        <source>Please select a title for the new animation:</source>
        <translation>새 애니메이션의 제목을 선택하십시오:</translation>
    </message>
    <message>
        <source>An animation titled &quot;%1&quot; already exists.
 Please select another title.</source>
        <translation>&quot;%1&quot; 제목의 애니메이션이 이미 있습니다.
 다른 제목을 선택하십시오.</translation>
    </message>
    <message>
        <source>Open Animation Error</source>
        <translation>애니메이션 열기 오류</translation>
    </message>
    <message>
        <source>The file holds no animation.</source>
        <translation>파일에 애니메이션이 없습니다.</translation>
    </message>
    <message>
        <source>Please select a title for the opened animation:</source>
        <translation>연 애니메이션의 제목을 선택하십시오:</translation>
    </message>
    <message>
        <source>Open animation named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 애니메이션 열기</translation>
    </message>
    <message>
        <source>Import Animation</source>
        <translation>애니메이션 가져오기</translation>
    </message>
    <message>
        <source>Import Animation Error</source>
        <translation>애니메이션 가져오기 오류</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>파일을 읽을 수 없습니다!</translation>
    </message>
    <message>
        <source>Please choose a title for the imported animation:</source>
        <translation>가져온 애니메이션의 제목을 고르십시오:</translation>
    </message>
    <message>
        <source>An animation named &quot;%1&quot; already exists.
 Please choose another name.</source>
        <translation>&quot;%1&quot; 이름의 애니메이션이 이미 있습니다.
 다른 이름을 고르십시오.</translation>
    </message>
    <message>
        <source>Imported from file %1.</source>
        <translation>%1 파일에서 가져옴.</translation>
    </message>
    <message>
        <source>Add new animation named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 새 애니메이션 추가</translation>
    </message>
    <message>
        <source>Clear selected Frames.</source>
        <translation>선택한 프레임 비우기.</translation>
    </message>
    <message>
        <source>Print Frame</source>
        <translation>프레임 인쇄</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>팔레트</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>그라디언트</translation>
    </message>
    <message>
        <source>Set Palette to </source>
        <translation>팔레트 설정: </translation>
    </message>
    <message>
        <source>Set Gradients to </source>
        <translation>그라디언트 설정: </translation>
    </message>
    <message>
        <source>Load Palette from file</source>
        <translation>파일에서 팔레트 불러오기</translation>
    </message>
    <message>
        <source>Save Palette Error</source>
        <translation>팔레트 저장 오류</translation>
    </message>
    <message>
        <source>Palette is empty.</source>
        <translation>팔레트가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>팔레트 가져오기</translation>
    </message>
    <message>
        <source>Import Palette Error</source>
        <translation>팔레트 가져오기 오류</translation>
    </message>
    <message>
        <source>Import Palette from file</source>
        <translation>파일에서 팔레트 가져오기</translation>
    </message>
    <message>
        <source>Load Gradient Collection from file</source>
        <translation>파일에서 그라디언트 모음 불러오기</translation>
    </message>
    <message>
        <source>Save Gradient Collection Error</source>
        <translation>그라디언트 모음 저장 오류</translation>
    </message>
    <message>
        <source>Gradient Collection is empty.</source>
        <translation>그라디언트 모음이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Load Gradient</source>
        <translation>그라디언트 불러오기</translation>
    </message>
    <message>
        <source>All  Import Formats (*.cat *.svg *.pic *.ani *.ild *.heb *.fra)</source>
        <translation>모든  가져오기 형식 (*.cat *.svg *.pic *.ani *.ild *.heb *.fra)</translation>
    </message>
    <message>
        <source>LDS Frame Catalog (*.cat)</source>
        <translation>LDS 프레임 카탈로그 (*.cat)</translation>
    </message>
    <message>
        <source>SVG File (*.svg)</source>
        <translation>SVG 파일 (*.svg)</translation>
    </message>
    <message>
        <source>LDS Picture (*.pic)</source>
        <translation>LDS 그림 (*.pic)</translation>
    </message>
    <message>
        <source>LDS Animation (*.ani)</source>
        <translation>LDS 애니메이션 (*.ani)</translation>
    </message>
    <message>
        <source>ILDA Files (*.ild)</source>
        <translation>ILDA 파일 (*.ild)</translation>
    </message>
    <message>
        <source>HE Files (*.heb)</source>
        <translation>HE 파일 (*.heb)</translation>
    </message>
    <message>
        <source>FRA Files (*.fra)</source>
        <translation>FRA 파일 (*.fra)</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV 파일 (*.wav)</translation>
    </message>
    <message>
        <source>All supported palette formats (*.ild;*.rgb;*.pal;*.rcb;*.hep)</source>
        <translation>지원되는 모든 팔레트 형식 (*.ild;*.rgb;*.pal;*.rcb;*.hep)</translation>
    </message>
    <message>
        <source>ILDA Palette (*.ild)</source>
        <translation>ILDA 팔레트 (*.ild)</translation>
    </message>
    <message>
        <source>RGB Palette (*.rgb)</source>
        <translation>RGB 팔레트 (*.rgb)</translation>
    </message>
    <message>
        <source>LDS Palette (*.pal)</source>
        <translation>LDS 팔레트 (*.pal)</translation>
    </message>
    <message>
        <source>LDS Color Buffer (*.rcb)</source>
        <translation>LDS 색상 버퍼 (*.rcb)</translation>
    </message>
    <message>
        <source>HE Palette (*.hep)</source>
        <translation>HE 팔레트 (*.hep)</translation>
    </message>
    <message>
        <source>Recent Colors...</source>
        <translation>최근 색상...</translation>
    </message>
    <message>
        <source>Apply color to selection</source>
        <translation>선택 항목에 색상 적용</translation>
    </message>
    <message>
        <source>Set accent intensity of selection</source>
        <translation>선택 항목의 강조 강도 설정</translation>
    </message>
    <message>
        <source>This change would leave the objects without area or out of every coordinate range: they stay as they were.</source>
        <translation>이 변경은 객체의 면적을 없애거나 모든 좌표 범위를 벗어나게 합니다: 객체는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>tool tip: tool name and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Export Palette Error</source>
        <translation>팔레트 내보내기 오류</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>팔레트 내보내기</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>파일을 쓰기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Palette exported to %1</source>
        <translation>팔레트를 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>The palette is now the default of new animations.</source>
        <translation>이 팔레트가 이제 새 애니메이션의 기본값입니다.</translation>
    </message>
    <message>
        <source>The gradients are now the default of new animations.</source>
        <translation>이 그라디언트가 이제 새 애니메이션의 기본값입니다.</translation>
    </message>
    <message>
        <source>Nothing to paste.</source>
        <translation>붙여 넣을 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing to ungroup: each selected object holds one path.</source>
        <translation>그룹 해제할 것이 없습니다: 선택한 각 객체에 경로가 하나뿐입니다.</translation>
    </message>
    <message>
        <source>Optimize: blanked moves %1 before, %2 after</source>
        <translation>최적화: 블랭킹 이동 이전 %1, 이후 %2</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>사용자 %1</translation>
    </message>
    <message>
        <source>Custom Radial %1</source>
        <translation>사용자 방사형 %1</translation>
    </message>
    <message>
        <source>Custom Linear %2</source>
        <translation>사용자 선형 %2</translation>
    </message>
    <message>
        <source>Custom Radial %2</source>
        <translation>사용자 방사형 %2</translation>
    </message>
    <message>
        <source>This tool is not part of this version.</source>
        <translation>이 도구는 이 버전에 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>This command is not part of this version.</source>
        <translation>이 명령은 이 버전에 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Select two or more frames first.</source>
        <translation>먼저 프레임을 두 개 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Load a background picture and show a frame first.</source>
        <translation>먼저 배경 이미지를 불러오고 프레임을 표시하십시오.</translation>
    </message>
    <message>
        <source>Load a background picture and select objects first.</source>
        <translation>먼저 배경 이미지를 불러오고 객체를 선택하십시오.</translation>
    </message>
    <message>
        <source>Background picture not loaded: %1</source>
        <translation>배경 이미지를 불러오지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditorFrameList</name>
    <message>
        <source>No Frame</source>
        <translation>프레임 없음</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>프레임 %1/%2</translation>
    </message>
    <message>
        <source>Insert Frame</source>
        <translation>프레임 삽입</translation>
    </message>
    <message>
        <source>antorel Animation Editor</source>
        <translation>antorel 애니메이션 편집기</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> - %1</translation>
    </message>
    <message>
        <source>Set Frame Name</source>
        <translation>프레임 이름 설정</translation>
    </message>
    <message>
        <source>Frame name:</source>
        <translation>프레임 이름:</translation>
    </message>
    <message>
        <source>Reverse selected Frames</source>
        <translation>선택한 프레임 뒤집기</translation>
    </message>
    <message>
        <source>Morph selected Frames</source>
        <translation>선택한 프레임 모핑</translation>
    </message>
    <message>
        <source>Move Frames</source>
        <translation>프레임 이동</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditorScene</name>
    <message>
        <source>Drop Items into Frame</source>
        <translation>프레임에 항목 놓기</translation>
    </message>
    <message>
        <source>Not dropped: no frame is open to take it.</source>
        <translation>놓지 않았습니다: 받을 프레임이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>Not dropped: the current layer is locked.</source>
        <translation>놓지 않았습니다: 현재 레이어가 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Not dropped: the animation has no layer to draw on.</source>
        <translation>놓지 않았습니다: 애니메이션에 그릴 레이어가 없습니다.</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ChangeColorsDialog</name>
    <message>
        <source>Change Colors</source>
        <translation>색상 변경</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>명도</translation>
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
        <translation>선택 항목의 색상 변경</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ColorItemDelegate</name>
    <message>
        <source>Blank</source>
        <translation>블랭크</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>라임</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>민트</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>아쿠아</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>코발트</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>자주</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ColorPanel</name>
    <message>
        <source>Color: R%2 G%3 B%4</source>
        <translation>색: R%2 G%3 B%4</translation>
    </message>
    <message>
        <source>Invert Color</source>
        <translation>색상 반전</translation>
    </message>
    <message>
        <source>Color Dialog...</source>
        <translation>색상 대화 상자...</translation>
    </message>
    <message>
        <source>Change Palette Color</source>
        <translation>팔레트 색상 변경</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::PathExplorerDialog</name>
    <message>
        <source>Numeric Edit</source>
        <translation>숫자 편집</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Select Node</source>
        <translation>노드 선택</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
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
        <translation>왼쪽 색</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>강조점</translation>
    </message>
    <message>
        <source>Color Right</source>
        <translation>오른쪽 색</translation>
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
        <translation>강도</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>플래그</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>제어점</translation>
    </message>
    <message>
        <source>Close Path</source>
        <translation>경로 닫기</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라디언트</translation>
    </message>
    <message>
        <source>Remove Gradient</source>
        <translation>그라디언트 제거</translation>
    </message>
    <message>
        <source>Path Explorer</source>
        <translation>경로 탐색기</translation>
    </message>
    <message>
        <source>First Node</source>
        <translation>첫 노드</translation>
    </message>
    <message>
        <source>Previous Node</source>
        <translation>이전 노드</translation>
    </message>
    <message>
        <source>Next Node</source>
        <translation>다음 노드</translation>
    </message>
    <message>
        <source>Last Node</source>
        <translation>마지막 노드</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::PathObject</name>
    <message>
        <source>Index</source>
        <translation>인덱스</translation>
    </message>
    <message>
        <source>Set Path Color</source>
        <translation>경로 색상 설정</translation>
    </message>
    <message>
        <source>Insert Path Node</source>
        <translation>경로 노드 삽입</translation>
    </message>
    <message>
        <source>Insert Control Node</source>
        <translation>제어 노드 삽입</translation>
    </message>
    <message>
        <source>Reverse Path</source>
        <translation>경로 뒤집기</translation>
    </message>
    <message>
        <source>Path to Polygon</source>
        <translation>경로를 다각형으로</translation>
    </message>
    <message>
        <source>Split Path</source>
        <translation>경로 분할</translation>
    </message>
    <message>
        <source>Remove Segment</source>
        <translation>세그먼트 제거</translation>
    </message>
    <message>
        <source>Extract Segment</source>
        <translation>세그먼트 추출</translation>
    </message>
    <message>
        <source>Ungroup Path</source>
        <translation>경로 그룹 해제</translation>
    </message>
    <message>
        <source>Set Path Index</source>
        <translation>경로 인덱스 설정</translation>
    </message>
    <message>
        <source>Set Object Index</source>
        <translation>개체 인덱스 설정</translation>
    </message>
    <message>
        <source>disable masking</source>
        <translation>마스킹 끄기</translation>
    </message>
    <message>
        <source>set masking to odd even</source>
        <translation>마스킹을 홀짝 규칙으로 설정</translation>
    </message>
    <message>
        <source>set masking to non zero</source>
        <translation>마스킹을 0이 아닌 규칙으로 설정</translation>
    </message>
    <message>
        <source>toggle masking inverted</source>
        <translation>마스킹 반전 전환</translation>
    </message>
    <message>
        <source>Set layer of object to %1 (%2)</source>
        <translation>개체의 레이어를 %1 (%2)(으)로 설정</translation>
    </message>
    <message>
        <source>Remove Vector</source>
        <translation>노드 제거</translation>
    </message>
    <message>
        <source>Insert Vector</source>
        <translation>노드 삽입</translation>
    </message>
    <message>
        <source>Insert Control</source>
        <translation>제어점 삽입</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>To Polygon</source>
        <translation>다각형으로</translation>
    </message>
    <message>
        <source>Object Index: %1 / %2</source>
        <translation>개체 인덱스: %1 / %2</translation>
    </message>
    <message>
        <source>Path Index: %1 / %2</source>
        <translation>경로 인덱스: %1 / %2</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>마스킹</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>홀수/짝수</translation>
    </message>
    <message>
        <source>Non Zero Winding Order</source>
        <translation>0이 아닌 감기 규칙</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Move Vector</source>
        <translation>노드 이동</translation>
    </message>
    <message>
        <source>Move Path Segment</source>
        <translation>경로 구간 이동</translation>
    </message>
    <message>
        <source>Apply Color to selected Items</source>
        <translation>선택한 항목에 색 적용</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::SequenceSettingsDialog</name>
    <message>
        <source>Animation Settings</source>
        <translation>애니메이션 설정</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>만든 사람</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>aspect ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Change Aspect Ratio</source>
        <translation>화면 비율 변경</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ShapeTool</name>
    <message>
        <source>Circle Object</source>
        <translation>원 개체</translation>
    </message>
    <message>
        <source>Circle Path</source>
        <translation>원 경로</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Polygon Object</source>
        <translation>다각형 개체</translation>
    </message>
    <message>
        <source>Polygon Path</source>
        <translation>다각형 경로</translation>
    </message>
    <message>
        <source>Star Object</source>
        <translation>별 개체</translation>
    </message>
    <message>
        <source>Star Path</source>
        <translation>별 경로</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>나선</translation>
    </message>
    <message>
        <source>Wave Object</source>
        <translation>물결 개체</translation>
    </message>
    <message>
        <source>Wave Path</source>
        <translation>물결 경로</translation>
    </message>
    <message>
        <source>Circular Arc</source>
        <translation>원호</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ShiftColorsDialog</name>
    <message>
        <source>Shift Colors</source>
        <translation>색상 이동</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Path Colors</source>
        <translation>경로 색상</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>강조점</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message>
        <source> Segments</source>
        <translation> 구간</translation>
    </message>
    <message>
        <source>Change Colors of Selection</source>
        <translation>선택 항목의 색상 변경</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::TiledCopiesDialog</name>
    <message>
        <source>Number of Tiles</source>
        <translation>타일 수</translation>
    </message>
    <message>
        <source>Number of Tiles:</source>
        <translation>타일 수:</translation>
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
        <translation>그라디언트의 두 번째 점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select first point for gradient.</source>
        <translation>그라디언트의 첫 번째 점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Apply Gradient</source>
        <translation>그라디언트 적용</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ToolText</name>
    <message>
        <source>Select first corner of text.</source>
        <translation>텍스트의 첫 번째 모서리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select center of text.</source>
        <translation>텍스트의 중심을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select second corner of text.</source>
        <translation>텍스트의 두 번째 모서리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select corner of text.</source>
        <translation>텍스트의 모서리를 선택하십시오.</translation>
    </message>
    <message>
        <source>The laser font &quot;%1&quot; is not installed.</source>
        <translation>레이저 글꼴 &quot;%1&quot;이(가) 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The text cannot be laid out.</source>
        <translation>텍스트를 배치할 수 없습니다.</translation>
    </message>
    <message>
        <source>Draw Text</source>
        <translation>텍스트 그리기</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::VectorItem</name>
    <message>
        <source>Move Vector</source>
        <translation>노드 이동</translation>
    </message>
    <message>
        <source>Delete Vector</source>
        <translation>노드 삭제</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>시작점 변경</translation>
    </message>
    <message>
        <source>Change Accent Intensity</source>
        <translation>강조 강도 변경</translation>
    </message>
    <message>
        <source>Set Point Color</source>
        <translation>점 색 설정</translation>
    </message>
    <message>
        <source>Set Accent Color</source>
        <translation>강조 색 설정</translation>
    </message>
    <message>
        <source>Split Path at Node</source>
        <translation>노드에서 경로 분할</translation>
    </message>
    <message>
        <source>Rewind Path to Node</source>
        <translation>경로 시작점을 노드로 변경</translation>
    </message>
</context>
<context>
    <name>ArtNetSettingsDialog</name>
    <message>
        <source>ArtNET Settings</source>
        <translation>ArtNET 설정</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>짧은 이름:</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>긴 이름:</translation>
    </message>
    <message>
        <source>Net Address:</source>
        <translation>Net 주소:</translation>
    </message>
    <message>
        <source>Sub-Net Address:</source>
        <translation>Sub-Net 주소:</translation>
    </message>
    <message>
        <source>Vantorel Inputs / ArtNET Node DMX Outputs</source>
        <translation>Vantorel 입력 / ArtNET 노드 DMX 출력</translation>
    </message>
    <message>
        <source>Vantorel Outputs / ArtNET Node DMX Inputs</source>
        <translation>Vantorel 출력 / ArtNET 노드 DMX 입력</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Art-Net: UDP port %1 is in use by another program; input is off</source>
        <translation>Art-Net: UDP 포트 %1을(를) 다른 프로그램이 사용 중입니다. 입력이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>UDP port %1 is in use by another program: Art-Net input is off, nothing from the network reaches this node. Output is sent from port %2. Close the other program, then switch Node off and on again.</source>
        <translation>UDP 포트 %1을(를) 다른 프로그램이 사용 중입니다: Art-Net 입력이 꺼져 있어 네트워크의 어떤 데이터도 이 노드에 도달하지 않습니다. 출력은 포트 %2에서 전송됩니다. 다른 프로그램을 닫은 다음 노드를 껐다가 다시 켜십시오.</translation>
    </message>
</context>
<context>
    <name>AttributeKinds</name>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>앰버</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>컬러 휠</translation>
    </message>
    <message>
        <source>Gobo Wheel</source>
        <translation>고보 휠</translation>
    </message>
    <message>
        <source>Gobo Rotation</source>
        <translation>고보 회전</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>틸트</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>포그</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>디머</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>프리즘</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>포커스</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>시안</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
</context>
<context>
    <name>AttributeSlider</name>
    <message>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>BoundedPicture</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a picture the program reads.</source>
        <translation>%1은(는) 프로그램이 읽을 수 있는 이미지가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: a picture may be at most %4 pixels a side.</source>
        <translation>%1은(는) %2 x %3 픽셀입니다: 이미지는 한 변이 최대 %4 픽셀이어야 합니다.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1이(가) 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>CameraParametersWidget</name>
    <message>
        <source>Camera Path</source>
        <translation>카메라 경로</translation>
    </message>
    <message>
        <source>Animation: Frame</source>
        <translation>애니메이션: 프레임</translation>
    </message>
    <message>
        <source>Camera Path Animation</source>
        <translation>카메라 경로 애니메이션</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for the camera path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;카메라 경로에 사용할 애니메이션을 선택합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Path Frame</source>
        <translation>카메라 경로 프레임</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame of the selected animation will be used for the camera path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 애니메이션의 어느 프레임을 카메라 경로로 사용할지 선택합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&quot;Look At&quot; - Path</source>
        <translation>&quot;바라보기&quot; 경로</translation>
    </message>
    <message>
        <source>&quot;Look At&quot;- Animation</source>
        <translation>&quot;바라보기&quot; 애니메이션</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for the &amp;quot;look at&amp;quot;-path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&amp;quot;바라보기&amp;quot; 경로에 사용할 애니메이션을 선택합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&quot;Look At&quot;-Frame</source>
        <translation>&quot;바라보기&quot; 프레임</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame of the selected animation will be used for the &amp;quot;look at&amp;quot;-path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 애니메이션의 어느 프레임을 &amp;quot;바라보기&amp;quot; 경로로 사용할지 선택합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
</context>
<context>
    <name>ClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>애니메이션 선택</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 컨트롤로 이 클립에 사용할 애니메이션을 선택합니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>시작 프레임</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame will be the first frame of the animation which will be shown.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 컨트롤로 애니메이션에서 처음 표시할 프레임을 선택합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>끝 프레임</translation>
    </message>
    <message>
        <source>With this control you select which frame will be the last frame of the animation which will be shown.</source>
        <translation>이 컨트롤로 애니메이션에서 마지막으로 표시할 프레임을 선택합니다.</translation>
    </message>
    <message>
        <source>Morph, Morph Transition</source>
        <translation>모핑, 모핑 전환</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Each Frame</source>
        <translation>각 프레임</translation>
    </message>
    <message>
        <source>Start to End</source>
        <translation>시작에서 끝까지</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>버스</translation>
    </message>
    <message>
        <source>Animation: Start–End Frame</source>
        <translation>애니메이션: 시작–끝 프레임</translation>
    </message>
</context>
<context>
    <name>ColorParametersWidget</name>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Color Key Frames</source>
        <translation>색상 키 프레임</translation>
    </message>
    <message>
        <source>Key frame at the playhead</source>
        <translation>재생 위치의 키 프레임</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Sliders</source>
        <translation>슬라이더</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>패드</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CropParametersWidget</name>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>왼쪽과 오른쪽</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>왼쪽 / 오른쪽</translation>
    </message>
    <message>
        <source>top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>top and bottom</source>
        <translation>위와 아래</translation>
    </message>
    <message>
        <source>Top / Bottom</source>
        <translation>위 / 아래</translation>
    </message>
</context>
<context>
    <name>CueListParametersWidget</name>
    <message>
        <source>Cue List:</source>
        <translation>큐 목록:</translation>
    </message>
    <message>
        <source>Select Cue List</source>
        <translation>큐 목록 선택</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which cue list will be used for this cue list clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 컨트롤로 이 큐 목록 클립에 사용할 큐 목록을 선택합니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Click to scale selected Objects. Right-Click to rotate.
Shift Key=keep aspect ratio. Ctrl Key=scale around center / rotate in 15° steps</source>
        <translation>클릭하면 선택한 객체의 크기를 조절합니다. 오른쪽 클릭은 회전입니다.
Shift 키=가로세로 비율 유지. Ctrl 키=가운데를 기준으로 크기 조절 / 15° 단위로 회전</translation>
    </message>
    <message>
        <source>Click to scale width or height of selected Objects. Right-Click to shear.
Shift Key=keep aspect ratio. Ctrl Key=scale/shear around center</source>
        <translation>클릭하면 선택한 객체의 너비나 높이를 조절합니다. 오른쪽 클릭은 기울이기입니다.
Shift 키=가로세로 비율 유지. Ctrl 키=가운데를 기준으로 크기 조절/기울이기</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>새로 만들기(&amp;N)...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Create a new Animation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;새 애니메이션 만들기&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Open Animation</source>
        <translation>애니메이션 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open Animation File</source>
        <translation>애니메이션 파일 열기</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Save Animation</source>
        <translation>애니메이션 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save animation to file</source>
        <translation>애니메이션을 파일로 저장</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>삭제(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>처음(&amp;F)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Switch to first frame</source>
        <translation>첫 프레임으로 이동</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>마지막(&amp;L)</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Switch to last frame</source>
        <translation>마지막 프레임으로 이동</translation>
    </message>
    <message>
        <source>Draw Poly&amp;Line</source>
        <translation>폴리라인 그리기(&amp;L)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Draw PolyLine</source>
        <translation>폴리라인 그리기</translation>
    </message>
    <message>
        <source>Draw Curve (&amp;K)</source>
        <translation>곡선 그리기(&amp;K)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Draw Curve</source>
        <translation>곡선 그리기</translation>
    </message>
    <message>
        <source>Draw &amp;Circle</source>
        <translation>원 그리기(&amp;C)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>원 그리기</translation>
    </message>
    <message>
        <source>Show &amp;Previous Frame</source>
        <translation>이전 프레임 표시(&amp;P)</translation>
    </message>
    <message>
        <source>Show Previous Frame</source>
        <translation>이전 프레임 표시</translation>
    </message>
    <message>
        <source>Load Bitmap...</source>
        <translation>비트맵 불러오기...</translation>
    </message>
    <message>
        <source>Load bitmap image as background image.</source>
        <translation>비트맵 이미지를 배경 이미지로 불러옵니다.</translation>
    </message>
    <message>
        <source>Show &amp;Bitmap</source>
        <translation>비트맵 표시(&amp;B)</translation>
    </message>
    <message>
        <source>Show Bitmap Background Image</source>
        <translation>비트맵 배경 이미지 표시</translation>
    </message>
    <message>
        <source>&amp;Show Grid</source>
        <translation>격자 표시(&amp;S)</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>Snap &amp;to Grid</source>
        <translation>격자에 맞추기(&amp;T)</translation>
    </message>
    <message>
        <source>Draw &amp;Rectangle</source>
        <translation>사각형 그리기(&amp;R)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>사각형 그리기</translation>
    </message>
    <message>
        <source>Draw Circular &amp;Arc</source>
        <translation>원호 그리기(&amp;A)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Draw Circular Arc</source>
        <translation>원호 그리기</translation>
    </message>
    <message>
        <source>Draw &amp;Beam</source>
        <translation>빔 그리기(&amp;B)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Draw Beam</source>
        <translation>빔 그리기</translation>
    </message>
    <message>
        <source>Draw &amp;Text</source>
        <translation>텍스트 그리기(&amp;T)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Draw Text</source>
        <translation>텍스트 그리기</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>&amp;Select Area</source>
        <translation>영역 선택(&amp;S)</translation>
    </message>
    <message>
        <source>Zoom to Selection</source>
        <translation>선택 영역으로 확대</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>선택(&amp;S)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Select &amp;Area</source>
        <translation>영역 선택(&amp;A)</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>선택 항목 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>객체 삭제</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Export  Animation</source>
        <translation>애니메이션 내보내기</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Projectors...</source>
        <translation>프로젝터(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>복제(&amp;D)</translation>
    </message>
    <message>
        <source>Dupliate Current Frame</source>
        <translation>현재 프레임 복제</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Switch to next frame</source>
        <translation>다음 프레임으로 이동</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>이전(&amp;P)</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Switch to previous Frame</source>
        <translation>이전 프레임으로 이동</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>잘라내기(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>복사(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>모두 선택(&amp;E)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Draw &amp;Polygon</source>
        <translation>다각형 그리기(&amp;P)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>다각형 그리기</translation>
    </message>
    <message>
        <source>Draw &amp;Star</source>
        <translation>별 그리기(&amp;S)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Rotate Selection</source>
        <translation>선택 항목 회전</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라디언트</translation>
    </message>
    <message>
        <source>Add Gradient to Selection</source>
        <translation>선택 항목에 그라디언트 추가</translation>
    </message>
    <message>
        <source>Draw Sp&amp;iral</source>
        <translation>나선 그리기(&amp;I)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Draw &amp;Wave</source>
        <translation>물결 그리기(&amp;W)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Draw Wave</source>
        <translation>물결 그리기</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>선택 해제(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>선택 반전(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>프로그램 끝내기</translation>
    </message>
    <message>
        <source>T&amp;race Bitmap...</source>
        <translation>비트맵 추적(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>Import Animation</source>
        <translation>애니메이션 가져오기</translation>
    </message>
    <message>
        <source>&amp;Bus Mappings...</source>
        <translation>버스 매핑(&amp;B)...</translation>
    </message>
    <message>
        <source>Bus Mappings</source>
        <translation>버스 매핑</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>도움말(&amp;H)...</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Clear Frame</source>
        <translation>프레임 지우기</translation>
    </message>
    <message>
        <source>&amp;horizontally</source>
        <translation>가로로(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;vertically</source>
        <translation>세로로(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;both</source>
        <translation>양쪽(&amp;B)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹화</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>역순(&amp;R)</translation>
    </message>
    <message>
        <source>Reverse selected frames</source>
        <translation>선택한 프레임 역순으로</translation>
    </message>
    <message>
        <source>N&amp;ame...</source>
        <translation>이름(&amp;A)...</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>회전 복사본</translation>
    </message>
    <message>
        <source>Tiled Copies</source>
        <translation>타일 복사본</translation>
    </message>
    <message>
        <source>Accentize</source>
        <translation>강조점 추가</translation>
    </message>
    <message>
        <source>&amp;Colorize from Bitmap</source>
        <translation>비트맵으로 색칠(&amp;C)</translation>
    </message>
    <message>
        <source>Recolor from Background</source>
        <translation>배경으로 다시 색칠</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>&amp;Current Frame</source>
        <translation>현재 프레임(&amp;C)</translation>
    </message>
    <message>
        <source>Preview for current frame only.</source>
        <translation>현재 프레임만 미리 봅니다.</translation>
    </message>
    <message>
        <source>&amp;Selected Frames</source>
        <translation>선택한 프레임(&amp;S)</translation>
    </message>
    <message>
        <source>Preview for frames selected in frame list.</source>
        <translation>프레임 목록에서 선택한 프레임을 미리 봅니다.</translation>
    </message>
    <message>
        <source>&amp;All Frames</source>
        <translation>모든 프레임(&amp;A)</translation>
    </message>
    <message>
        <source>Preview for all frames in animation.</source>
        <translation>애니메이션의 모든 프레임을 미리 봅니다.</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>앞으로(&amp;F)</translation>
    </message>
    <message>
        <source>Play forward</source>
        <translation>앞으로 재생</translation>
    </message>
    <message>
        <source>&amp;Backward</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>Play backwards.</source>
        <translation>거꾸로 재생합니다.</translation>
    </message>
    <message>
        <source>&amp;Loop</source>
        <translation>반복(&amp;L)</translation>
    </message>
    <message>
        <source>Play in loop.</source>
        <translation>반복해서 재생합니다.</translation>
    </message>
    <message>
        <source>&amp;Ping Pong</source>
        <translation>핑퐁(&amp;P)</translation>
    </message>
    <message>
        <source>After reaching start or end, continue in reverse direction.</source>
        <translation>처음이나 끝에 닿으면 반대 방향으로 계속합니다.</translation>
    </message>
    <message>
        <source>Wrap around &amp;Sphere</source>
        <translation>구에 감싸기(&amp;S)</translation>
    </message>
    <message>
        <source>Wrap around &amp;Cylinder</source>
        <translation>원기둥에 감싸기(&amp;C)</translation>
    </message>
    <message>
        <source>Wrap around C&amp;one</source>
        <translation>원뿔에 감싸기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Morph...</source>
        <translation>모프(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Change Colors...</source>
        <translation>색 변경(&amp;C)...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>설정(&amp;T)...</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>흑백</translation>
    </message>
    <message>
        <source>&amp;Shift Colors...</source>
        <translation>색 이동(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>다른 이름으로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Number of Edges...</source>
        <translation>꼭짓점 수(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Number of Prongs...</source>
        <translation>뾰족한 끝 수(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Number of Copies...</source>
        <translation>복사본 수(&amp;N)...</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>복사본 수</translation>
    </message>
    <message>
        <source>&amp;Pad</source>
        <translation>채우기(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>반복(&amp;E)</translation>
    </message>
    <message>
        <source>Re&amp;flect</source>
        <translation>반사(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>선형(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Conical</source>
        <translation>원뿔형(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Radial</source>
        <translation>방사형(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <translation>점(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>선(&amp;L)</translation>
    </message>
    <message>
        <source>both &amp;&amp; &amp;keep aspect ratio</source>
        <translation>양쪽 &amp;&amp; 비율 유지(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>정면(&amp;F)</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Switch to front view.</source>
        <translation>정면 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>오른쪽(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Switch to right view.</source>
        <translation>오른쪽 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>위(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Switch to top view.</source>
        <translation>위 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>아래(&amp;B)</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Switch to bottom view.</source>
        <translation>아래 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>왼쪽(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Switch to left view.</source>
        <translation>왼쪽 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>R&amp;ear</source>
        <translation>뒤(&amp;E)</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Switch to rear view.</source>
        <translation>뒤 보기로 전환합니다.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>인쇄(&amp;P)...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Shear Selection</source>
        <translation>선택 항목 기울이기</translation>
    </message>
    <message>
        <source>&amp;Distribute Accents</source>
        <translation>강조점 분배(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Union</source>
        <translation>합집합(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Difference</source>
        <translation>차집합(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>교집합(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Exclusion</source>
        <translation>배타적 합(&amp;E)</translation>
    </message>
    <message>
        <source>Di&amp;vision</source>
        <translation>나누기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Number of Tiles...</source>
        <translation>타일 수(&amp;N)...</translation>
    </message>
    <message>
        <source>Number of Tiles</source>
        <translation>타일 수</translation>
    </message>
    <message>
        <source>Save as &amp;default</source>
        <translation>기본값으로 저장(&amp;D)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>&amp;Load Collection...</source>
        <translation>모음 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save Collection As...</source>
        <translation>모음을 다른 이름으로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>표시(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>잠금(&amp;L)</translation>
    </message>
    <message>
        <source>Load &amp;Gradient...</source>
        <translation>그라디언트 불러오기(&amp;G)...</translation>
    </message>
    <message>
        <source>Save &amp;Current Gradient...</source>
        <translation>현재 그라디언트 저장(&amp;C)...</translation>
    </message>
    <message>
        <source>ILDA Default</source>
        <translation>ILDA 기본</translation>
    </message>
    <message>
        <source>ILDA Standard</source>
        <translation>ILDA 표준</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>반전(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Accents</source>
        <translation>강조점(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Gradients</source>
        <translation>그라디언트(&amp;G)</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>사다리꼴</translation>
    </message>
    <message>
        <source>Trapez Distortion</source>
        <translation>사다리꼴 왜곡</translation>
    </message>
    <message>
        <source>R&amp;aster...</source>
        <translation>래스터(&amp;A)...</translation>
    </message>
    <message>
        <source>Create raster from background image</source>
        <translation>배경 이미지에서 래스터 만들기</translation>
    </message>
    <message>
        <source>&amp;Numerical...</source>
        <translation>수치 편집(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Depth</source>
        <translation>깊이(&amp;D)</translation>
    </message>
    <message>
        <source>Laser Preview</source>
        <translation>레이저 미리 보기</translation>
    </message>
    <message>
        <source>Drawing &amp;Area</source>
        <translation>그리기 영역(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Selected &amp;Objects</source>
        <translation>선택한 객체(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Show Blanking</source>
        <translation>블랭킹 표시</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>애니메이션 편집기</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>애니메이션(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>그리기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Docks</source>
        <translation>도크</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Zoom to</source>
        <translation>확대 대상</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>창</translation>
    </message>
    <message>
        <source>&amp;Busses &amp;&amp; Projectors</source>
        <translation>버스 &amp;&amp; 프로젝터(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>프레임(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>불리언</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Distort</source>
        <translation>왜곡</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>대칭</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>팔레트(&amp;P)</translation>
    </message>
    <message>
        <source>Set &amp;to</source>
        <translation>설정(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>레이어(&amp;L)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Frame Controls</source>
        <translation>프레임 조작</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>그라디언트</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>강조</translation>
    </message>
</context>
<context>
    <name>FixtureAttributeRangeEditor</name>
    <message>
        <source>Edit Fixture Attribute Ranges</source>
        <translation>조명기 속성 범위 편집</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8비트</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16비트</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Image &amp; Color</source>
        <translation>이미지 및 색상</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove </source>
        <translation>제거(&amp;R) </translation>
    </message>
    <message>
        <source>&amp;Auto Create...</source>
        <translation>자동 생성(&amp;A)...</translation>
    </message>
    <message>
        <source>Current Range</source>
        <translation>현재 범위</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>슬롯 %1</translation>
    </message>
    <message>
        <source>Create Fixture Ranges</source>
        <translation>조명기 범위 생성</translation>
    </message>
    <message>
        <source>Number of Positions:</source>
        <translation>위치 수:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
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
        <translation>선택(&amp;S)...</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source>All supported Types Image Types</source>
        <translation>지원되는 모든 이미지 형식</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>이미지 불러오기</translation>
    </message>
    <message>
        <source>The file %1 could not be read as an image, or it is too large.</source>
        <translation>파일 %1을(를) 이미지로 읽을 수 없거나 너무 큽니다.</translation>
    </message>
</context>
<context>
    <name>FixtureEditor</name>
    <message>
        <source>Dimmer</source>
        <translation>디머</translation>
    </message>
    <message>
        <source>Fixture Editor</source>
        <translation>조명기 편집기</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>&amp;Load Image...</source>
        <translation>이미지 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add Personality</source>
        <translation>모드 추가</translation>
    </message>
    <message>
        <source>Remove current personality</source>
        <translation>현재 모드 제거</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Offset Coarse</source>
        <translation>채널 (상위)</translation>
    </message>
    <message>
        <source>Offset Fine</source>
        <translation>채널 (하위)</translation>
    </message>
    <message>
        <source>Offset Finer</source>
        <translation>채널 (최하위)</translation>
    </message>
    <message>
        <source>MIB</source>
        <translation>MIB</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Remove </source>
        <translation>제거(&amp;R) </translation>
    </message>
    <message>
        <source>Ranges...</source>
        <translation>범위...</translation>
    </message>
    <message>
        <source>Manufacturer name missing</source>
        <translation>제조사 이름 없음</translation>
    </message>
    <message>
        <source>Please provided the manufacturer name.</source>
        <translation>제조사 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Type missing</source>
        <translation>유형 없음</translation>
    </message>
    <message>
        <source>Please provided the fixture type.</source>
        <translation>조명기 유형을 입력하세요.</translation>
    </message>
    <message>
        <source>All supported Image Types</source>
        <translation>지원되는 모든 이미지 형식</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>이미지 불러오기</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 정의...</translation>
    </message>
</context>
<context>
    <name>FixtureEditorDelegate</name>
    <message>
        <source>Custom Attribute Name</source>
        <translation>사용자 정의 속성 이름</translation>
    </message>
    <message>
        <source>Attribute Name:</source>
        <translation>속성 이름:</translation>
    </message>
    <message>
        <source>Slot %1 is currently used by %2.
Reassign it?</source>
        <translation>채널 %1은(는) 현재 %2이(가) 사용 중입니다.
다시 지정할까요?</translation>
    </message>
    <message>
        <source>Reassign slot?</source>
        <translation>채널을 다시 지정할까요?</translation>
    </message>
</context>
<context>
    <name>FixtureLibraryNames</name>
    <message>
        <source>Generic</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>CMY Wash</source>
        <translation>CMY 워시</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>디머</translation>
    </message>
    <message>
        <source>Fog Machine</source>
        <translation>포그 머신</translation>
    </message>
    <message>
        <source>Moving Head</source>
        <translation>무빙 헤드</translation>
    </message>
    <message>
        <source>RGB Par</source>
        <translation>RGB 파</translation>
    </message>
    <message>
        <source>RGBA Par</source>
        <translation>RGBA 파</translation>
    </message>
    <message>
        <source>RGBW Par</source>
        <translation>RGBW 파</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>스트로브</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8비트</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16비트</translation>
    </message>
</context>
<context>
    <name>FixtureLibrarySelector</name>
    <message>
        <source>Save File Error</source>
        <translation>파일 저장 오류</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>파일을 쓰기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Fixture Library</source>
        <translation>조명기 라이브러리</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>조명기</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>새로 만들기(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>불러오기...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>저장...</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Load Fixture Error</source>
        <translation>조명기 불러오기 오류</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>파일을 읽을 수 없습니다!</translation>
    </message>
    <message>
        <source>Load Fixture Library Error</source>
        <translation>조명기 라이브러리 불러오기 오류</translation>
    </message>
    <message>
        <source>Patch Fixtures?</source>
        <translation>조명기를 패치할까요?</translation>
    </message>
    <message>
        <source>Would you like to patch the added fixtures?</source>
        <translation>추가된 조명기를 패치하시겠습니까?</translation>
    </message>
    <message>
        <source>Add Fixtures</source>
        <translation>조명기 추가</translation>
    </message>
</context>
<context>
    <name>GradientParametersWidget</name>
    <message>
        <source>Color Gradient</source>
        <translation>색상 그라디언트</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>End / Radius / Angle</source>
        <translation>끝 / 반지름 / 각도</translation>
    </message>
    <message>
        <source>Gradient Type</source>
        <translation>그라디언트 종류</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>radial</source>
        <translation>방사형</translation>
    </message>
    <message>
        <source>conic</source>
        <translation>원뿔형</translation>
    </message>
    <message>
        <source>Gradient Spread</source>
        <translation>그라디언트 확장</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>reflect</source>
        <translation>반사</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>각 객체</translation>
    </message>
    <message>
        <source>color each object</source>
        <translation>각 객체 색칠</translation>
    </message>
    <message>
        <source>Fetch Gradient</source>
        <translation>그라디언트 가져오기</translation>
    </message>
    <message>
        <source>Animation: Gradient</source>
        <translation>애니메이션: 그라디언트</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>애니메이션 선택</translation>
    </message>
</context>
<context>
    <name>HueShiftParametersWidget</name>
    <message>
        <source>Hue Shift</source>
        <translation>색조 이동</translation>
    </message>
</context>
<context>
    <name>KX::AudioFileReader</name>
    <message>
        <source>WAV Files</source>
        <translation>WAV 파일</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 파일</translation>
    </message>
    <message>
        <source>MP4 Audio</source>
        <translation>MP4 오디오</translation>
    </message>
    <message>
        <source>FLAC Files</source>
        <translation>FLAC 파일</translation>
    </message>
    <message>
        <source>Ogg Files</source>
        <translation>Ogg 파일</translation>
    </message>
    <message>
        <source>Opus Files</source>
        <translation>Opus 파일</translation>
    </message>
    <message>
        <source>AIFF Files</source>
        <translation>AIFF 파일</translation>
    </message>
    <message>
        <source>AAC Files</source>
        <translation>AAC 파일</translation>
    </message>
    <message>
        <source>WMA Files</source>
        <translation>WMA 파일</translation>
    </message>
</context>
<context>
    <name>KX::GradientCollection</name>
    <message>
        <source>Black to White</source>
        <translation>검정에서 흰색</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>무지개</translation>
    </message>
    <message>
        <source>Rainbow, backwards</source>
        <translation>무지개, 역순</translation>
    </message>
    <message>
        <source>Radioactive</source>
        <translation>방사능</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>일몰</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>강철</translation>
    </message>
    <message>
        <source>France</source>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>Chiquita</source>
        <translation>치키타</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>바나나</translation>
    </message>
    <message>
        <source>Cold - Hot</source>
        <translation>차가움 - 뜨거움</translation>
    </message>
    <message>
        <source>RYG</source>
        <translation>빨노초</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Heaven to Hell</source>
        <translation>천국에서 지옥</translation>
    </message>
    <message>
        <source>Pure Gold</source>
        <translation>순금</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>라벤더</translation>
    </message>
    <message>
        <source>Sky &amp; Grass</source>
        <translation>하늘 &amp; 풀</translation>
    </message>
    <message>
        <source>Sky &amp; Sand</source>
        <translation>하늘 &amp; 모래</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>바다</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>레몬</translation>
    </message>
    <message>
        <source>Freaky</source>
        <translation>기묘함</translation>
    </message>
</context>
<context>
    <name>KX::Import</name>
    <message>
        <source>SVG Import</source>
        <translation>SVG 가져오기</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>폴리라인</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>빔</translation>
    </message>
    <message>
        <source>Raw Points</source>
        <translation>원시 점</translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation>텍스트 %1</translation>
    </message>
    <message>
        <source>BSpline</source>
        <translation>B-스플라인</translation>
    </message>
    <message>
        <source>HEB default layer</source>
        <translation>HEB 기본 레이어</translation>
    </message>
    <message>
        <source>Projector %1</source>
        <translation>프로젝터 %1</translation>
    </message>
    <message>
        <source>CAT Part %1</source>
        <translation>CAT 부분 %1</translation>
    </message>
    <message>
        <source>Imported Curves 0</source>
        <translation>가져온 곡선 0</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>곡선</translation>
    </message>
    <message>
        <source>Curve Object</source>
        <translation>곡선 개체</translation>
    </message>
</context>
<context>
    <name>KX::Layers</name>
    <message>
        <source>Default Layer</source>
        <translation>기본 레이어</translation>
    </message>
</context>
<context>
    <name>KeyFramerWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Key Frame Animation</source>
        <translation>키 프레임 애니메이션</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>수치</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Rotate along path</source>
        <translation>경로를 따라 회전</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>밝기</translation>
    </message>
</context>
<context>
    <name>LayerNewDialog</name>
    <message>
        <source>New Layer</source>
        <translation>새 레이어</translation>
    </message>
    <message>
        <source>Layer Name:</source>
        <translation>레이어 이름:</translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation>레이어 번호:</translation>
    </message>
</context>
<context>
    <name>MappingHeaderWidget</name>
    <message>
        <source>%1k</source>
        <translation>%1천</translation>
    </message>
</context>
<context>
    <name>MediaClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Media:</source>
        <translation>미디어:</translation>
    </message>
    <message>
        <source>Select Media</source>
        <translation>미디어 선택</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which media will be used for this clip.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 컨트롤로 이 클립에 사용할 미디어를 선택합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>버스</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>재생 모드</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Adjust Length</source>
        <translation>길이 맞춤</translation>
    </message>
    <message>
        <source>Time Offset:</source>
        <translation>시간 오프셋:</translation>
    </message>
</context>
<context>
    <name>MoveParametersWidget</name>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Direction of Motion</source>
        <translation>이동 방향</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
</context>
<context>
    <name>OpenShowDialog</name>
    <message>
        <source>Show Load Options</source>
        <translation>쇼 불러오기 옵션</translation>
    </message>
    <message>
        <source>Load Projector Setup</source>
        <translation>프로젝터 설정 불러오기</translation>
    </message>
    <message>
        <source>Load Lighting Setup</source>
        <translation>조명 설정 불러오기</translation>
    </message>
</context>
<context>
    <name>PanTiltSlider</name>
    <message>
        <source>Sliders</source>
        <translation>슬라이더</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>패드</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ParameterEditorWidget</name>
    <message>
        <source>Source Waveform or Path</source>
        <translation>원본 파형 또는 경로</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>상수</translation>
    </message>
    <message>
        <source>&amp;Constant</source>
        <translation>상수(&amp;C)</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>파형</translation>
    </message>
    <message>
        <source>Waveform Type</source>
        <translation>파형 종류</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>파형(&amp;W)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>smooth curves</source>
        <translation>곡선 부드럽게</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Selected Path Segment</source>
        <translation>선택한 경로 구간</translation>
    </message>
    <message>
        <source>Segment Type</source>
        <translation>구간 종류</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>경로(&amp;P)</translation>
    </message>
    <message>
        <source>Adjust Range...</source>
        <translation>범위 조정...</translation>
    </message>
    <message>
        <source>Repetition, Shift and Sampling of Source Waveform</source>
        <translation>원본 파형의 반복, 이동 및 샘플링</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>샘플링</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>샘플 수</translation>
    </message>
    <message>
        <source>Repetition/Velocity</source>
        <translation>반복/속도</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>Repetition Mode</source>
        <translation>반복 방식</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>reflect</source>
        <translation>반사</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>펼침</translation>
    </message>
    <message>
        <source>Fan Type</source>
        <translation>펼침 종류</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Object Index</source>
        <translation>객체 번호</translation>
    </message>
    <message>
        <source>Layer Index</source>
        <translation>레이어 번호</translation>
    </message>
    <message>
        <source>Bus Index X</source>
        <translation>버스 번호 X</translation>
    </message>
    <message>
        <source>Bus Index Y</source>
        <translation>버스 번호 Y</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>변수</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>현재 값</translation>
    </message>
</context>
<context>
    <name>ParameterRangeDialog</name>
    <message>
        <source>Edit Parameter Range</source>
        <translation>매개변수 범위 편집</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>최솟값:</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
</context>
<context>
    <name>PatchDialog</name>
    <message>
        <source>Fixture Patch</source>
        <translation>조명기 패치</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>조명기</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>추가(&amp;A)...</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>패치</translation>
    </message>
    <message>
        <source>Universe Patch</source>
        <translation>유니버스 패치</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>DMX 출력</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>해제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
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
        <translation>조명기 %1을(를) 주소 %2에 패치</translation>
    </message>
    <message>
        <source>Not dropped: the patch takes fixtures from this program&apos;s fixture lists.</source>
        <translation>놓지 않았습니다: 패치는 이 프로그램의 조명기 목록에 있는 조명기만 받습니다.</translation>
    </message>
    <message>
        <source>Not dropped: choose a universe to patch into first.</source>
        <translation>놓지 않았습니다: 먼저 패치할 유니버스를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>PathMotionParametersWidget</name>
    <message>
        <source>Path Frame</source>
        <translation>경로 프레임</translation>
    </message>
    <message>
        <source>Animation: Frame</source>
        <translation>애니메이션: 프레임</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>애니메이션 선택</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 클립에 사용할 애니메이션을 선택합니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>시작 프레임</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame will be the first frame of the animation which will be shown.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;애니메이션에서 처음으로 보여 줄 프레임을 선택합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>경로 이동</translation>
    </message>
    <message>
        <source>rotate along path</source>
        <translation>경로를 따라 회전</translation>
    </message>
    <message>
        <source>in 3D</source>
        <translation>3D로</translation>
    </message>
    <message>
        <source>color from path</source>
        <translation>경로의 색상</translation>
    </message>
    <message>
        <source>Current Path Value</source>
        <translation>현재 경로 값</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>오버레이</translation>
    </message>
</context>
<context>
    <name>PatternClipParametersWidget</name>
    <message>
        <source>Pattern:</source>
        <translation>패턴:</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>애니메이션 선택</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 컨트롤로 이 클립에 사용할 애니메이션을 선택합니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlayClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>재생 모드</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Reflect</source>
        <translation>반사</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>배율:</translation>
    </message>
</context>
<context>
    <name>PresetProgrammer</name>
    <message>
        <source>Cut Items</source>
        <translation>항목 잘라내기</translation>
    </message>
    <message>
        <source>Create Fixture Group named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 이름의 조명기 그룹 만들기</translation>
    </message>
    <message>
        <source>Create Preset named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 이름의 프리셋 만들기</translation>
    </message>
    <message>
        <source>Store Preset named &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 이름의 프리셋 저장</translation>
    </message>
    <message>
        <source>Insert Cue List</source>
        <translation>큐 목록 삽입</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>큐 제거</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>큐 추가</translation>
    </message>
    <message>
        <source>Store Cue</source>
        <translation>큐 저장</translation>
    </message>
    <message>
        <source>Set Fog Duration</source>
        <translation>포그 지속 시간 설정</translation>
    </message>
    <message>
        <source>Fog Duration</source>
        <translation>포그 지속 시간</translation>
    </message>
    <message>
        <source>Preset Programmer</source>
        <translation>프리셋 프로그래머</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>삽입...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>선택 반전</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>선택 항목 지우기</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Patch...</source>
        <translation>패치...</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>포그</translation>
    </message>
    <message>
        <source>&amp;Fog Duration...</source>
        <translation>포그 지속 시간(&amp;F)...</translation>
    </message>
    <message>
        <source>ArtNET Settings...</source>
        <translation>ArtNET 설정...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>도움말...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>조명기</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Store
Preset</source>
        <translation>프리셋
저장</translation>
    </message>
    <message>
        <source>New
Preset</source>
        <translation>새
프리셋</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>Black
out</source>
        <translation>블랙
아웃</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>큐 목록</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>페이드</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>In</source>
        <translation>인</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>아웃</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Store
Cue</source>
        <translation>큐
저장</translation>
    </message>
    <message>
        <source>Insert
Cue</source>
        <translation>큐
삽입</translation>
    </message>
    <message>
        <source>Remove
Cue</source>
        <translation>큐
제거</translation>
    </message>
    <message>
        <source>&amp;Lighting</source>
        <translation>조명(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Programmer</source>
        <translation>프로그래머(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fixtures</source>
        <translation>조명기(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;og</source>
        <translation>포그(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Store Preset</source>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>Select the preset in the list to store the programmer&apos;s values into. Add a preset first when the list is empty.</source>
        <translation>프로그래머의 값을 저장할 프리셋을 목록에서 선택하십시오. 목록이 비어 있으면 먼저 프리셋을 추가하십시오.</translation>
    </message>
    <message>
        <source>Select the cue of a cue list to store the programmer&apos;s values into. Add a cue list and a cue first when there is none.</source>
        <translation>프로그래머의 값을 저장할 큐 목록의 큐를 선택하십시오. 없으면 먼저 큐 목록과 큐를 추가하십시오.</translation>
    </message>
    <message>
        <source>LIVE: the faders drive the output.</source>
        <translation>라이브: 페이더가 출력을 제어합니다.</translation>
    </message>
    <message>
        <source>The programmer&apos;s values are cleared.</source>
        <translation>프로그래머의 값이 지워졌습니다.</translation>
    </message>
    <message>
        <source>Programmer reset: values, held output and selections cleared.</source>
        <translation>프로그래머 재설정: 값, 유지된 출력과 선택이 지워졌습니다.</translation>
    </message>
    <message>
        <source>Change Cue Fade In</source>
        <translation>큐 페이드 인 변경</translation>
    </message>
    <message>
        <source>Change Cue Fade Out</source>
        <translation>큐 페이드 아웃 변경</translation>
    </message>
    <message>
        <source>Change Cue Delay In</source>
        <translation>큐 페이드 인 지연 변경</translation>
    </message>
    <message>
        <source>Change Cue Delay Out</source>
        <translation>큐 페이드 아웃 지연 변경</translation>
    </message>
    <message>
        <source>Change Cue Path</source>
        <translation>큐 경로 변경</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>BLIND: the faders do not reach the output. Press %1 to send them.</source>
        <translation>블라인드: 페이더가 출력에 닿지 않습니다. 보내려면 [%1] 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>group</source>
        <comment>name of a new fixture group</comment>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <comment>name of a new preset</comment>
        <translation>프리셋 1</translation>
    </message>
    <message>
        <source>Cuelist 1</source>
        <comment>name of a new cue list</comment>
        <translation>큐 목록 1</translation>
    </message>
</context>
<context>
    <name>PreviewImageRenderer</name>
    <message>
        <source>Cannot create the requested OpenGL context!</source>
        <translation>요청한 OpenGL 컨텍스트를 만들 수 없습니다!</translation>
    </message>
    <message>
        <source>The preview image needs a size of at least 1 x 1.</source>
        <translation>미리 보기 이미지의 크기는 최소 1 x 1이어야 합니다.</translation>
    </message>
    <message>
        <source>Cannot create a %1 x %2 preview framebuffer.</source>
        <translation>%1 x %2 미리 보기 프레임버퍼를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PreviewOptionsDialog</name>
    <message>
        <source>Preview Options</source>
        <translation>미리보기 옵션</translation>
    </message>
    <message>
        <source>Projector Preview Options</source>
        <translation>프로젝터 미리보기 옵션</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Scan Angle X</source>
        <translation>스캔 각도 X</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 반전</translation>
    </message>
    <message>
        <source>Scan Angle Y</source>
        <translation>스캔 각도 Y</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 반전</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Load Icon...</source>
        <translation>아이콘 불러오기...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Change Preview Settings for Projector %1</source>
        <translation>프로젝터 %1의 미리보기 설정 변경</translation>
    </message>
    <message>
        <source>All supported Image Types</source>
        <translation>지원되는 모든 이미지 형식</translation>
    </message>
    <message>
        <source>Load Projector Image</source>
        <translation>프로젝터 이미지 불러오기</translation>
    </message>
</context>
<context>
    <name>PreviewPainter</name>
    <message>
        <source>The stage preview needs a current OpenGL context.</source>
        <translation>무대 미리 보기에는 현재 OpenGL 컨텍스트가 필요합니다.</translation>
    </message>
    <message>
        <source>The stage preview needs OpenGL 2.1; the context offers %1.%2.</source>
        <translation>무대 미리 보기에는 OpenGL 2.1이 필요하지만 컨텍스트는 %1.%2을(를) 제공합니다.</translation>
    </message>
    <message>
        <source>The stage preview&apos;s shaders failed; the preview stays off.
</source>
        <translation>무대 미리 보기의 셰이더가 실패하여 미리 보기가 꺼진 상태로 유지됩니다.
</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>File incomplete</source>
        <translation>불완전한 파일</translation>
    </message>
    <message numerus="yes">
        <source>Parts of %1 could not be read and are left out (%n blocks). Saving it again would lose them.</source>
        <translation>
            <numerusform>%1의 일부를 읽을 수 없어 제외했습니다(%n개 블록). 다시 저장하면 이 부분은 사라집니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>the dropped items</source>
        <translation>끌어 놓은 항목</translation>
    </message>
    <message>
        <source>Remove items</source>
        <translation>항목 제거</translation>
    </message>
    <message>
        <source>Change name from &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>이름을 &quot;%1&quot;에서 &quot;%2&quot;(으)로 변경</translation>
    </message>
    <message>
        <source>Drop Track Item on Track</source>
        <translation>트랙 항목을 트랙에 놓기</translation>
    </message>
    <message>
        <source>Create FixtureGroup</source>
        <translation>조명기 그룹 만들기</translation>
    </message>
    <message>
        <source>Modify Fixture Group</source>
        <translation>조명기 그룹 수정</translation>
    </message>
    <message>
        <source>Create Gradient</source>
        <translation>그라디언트 만들기</translation>
    </message>
    <message>
        <source>Drop Gradient on Palette</source>
        <translation>팔레트에 그라디언트 놓기</translation>
    </message>
    <message>
        <source>Drop Item</source>
        <translation>항목 놓기</translation>
    </message>
    <message>
        <source>Modify Item</source>
        <translation>항목 수정</translation>
    </message>
    <message>
        <source>Apply Color to Frame</source>
        <translation>프레임에 색 적용</translation>
    </message>
    <message>
        <source>Drop Color on Layer</source>
        <translation>레이어에 색 놓기</translation>
    </message>
    <message>
        <source>Add Color to Gradient</source>
        <translation>그라디언트에 색 추가</translation>
    </message>
    <message>
        <source>Drop Color</source>
        <translation>색 놓기</translation>
    </message>
    <message>
        <source>Drop File</source>
        <translation>파일 놓기</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>파일 불러오기 오류</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>파일 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a valid file.</source>
        <translation>%1은(는) 올바른 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>No Permission to read file %1.</source>
        <translation>파일 %1을(를) 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>File is not valid.</source>
        <translation>파일이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>SVG Import Error</source>
        <translation>SVG 가져오기 오류</translation>
    </message>
    <message>
        <source>HEB Import Error</source>
        <translation>HEB 가져오기 오류</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>범위를 벗어난 값</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n values that are not numbers or lie outside the range their editor allows (%2). They were set to the default or the nearest bound.</source>
        <translation>
            <numerusform>%1에 숫자가 아니거나 편집기가 허용하는 범위를 벗어난 값이 %n개 있습니다(%2). 기본값 또는 가장 가까운 경계값으로 설정되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Objects refused</source>
        <translation>개체 거부됨</translation>
    </message>
    <message>
        <source>%1 holds objects beyond what the program can use; they were left out: %2.</source>
        <translation>%1에 프로그램이 사용할 수 있는 범위를 넘는 개체가 있어 제외했습니다: %2.</translation>
    </message>
    <message>
        <source>attribute highlight value</source>
        <translation>속성 강조 값</translation>
    </message>
    <message>
        <source>attribute default value</source>
        <translation>속성 기본값</translation>
    </message>
    <message>
        <source>attribute dimmer mode</source>
        <translation>속성 디머 모드</translation>
    </message>
    <message>
        <source>attribute coarse channel</source>
        <translation>속성 거친 채널</translation>
    </message>
    <message>
        <source>attribute fine channel</source>
        <translation>속성 미세 채널</translation>
    </message>
    <message>
        <source>attribute finer channel</source>
        <translation>속성 초미세 채널</translation>
    </message>
    <message>
        <source>range start</source>
        <translation>범위 시작</translation>
    </message>
    <message>
        <source>range mid</source>
        <translation>범위 중간</translation>
    </message>
    <message>
        <source>range end</source>
        <translation>범위 끝</translation>
    </message>
    <message>
        <source>an attribute with more than 65536 value ranges</source>
        <translation>값 범위가 65536개를 넘는 속성</translation>
    </message>
    <message>
        <source>cue delay in</source>
        <translation>큐 페이드 인 지연</translation>
    </message>
    <message>
        <source>cue fade in</source>
        <translation>큐 페이드 인</translation>
    </message>
    <message>
        <source>cue delay out</source>
        <translation>큐 페이드 아웃 지연</translation>
    </message>
    <message>
        <source>cue fade out</source>
        <translation>큐 페이드 아웃</translation>
    </message>
    <message>
        <source>a fixture with more attributes than a DMX universe has channels (512)</source>
        <translation>DMX 유니버스의 채널 수(512)보다 속성이 많은 조명기</translation>
    </message>
    <message>
        <source>patch address</source>
        <translation>패치 주소</translation>
    </message>
    <message>
        <source>patch channel count</source>
        <translation>패치 채널 수</translation>
    </message>
    <message>
        <source>preset value</source>
        <translation>프리셋 값</translation>
    </message>
    <message>
        <source>a DMX universe with more patch entries than it has channels (512)</source>
        <translation>채널 수(512)보다 패치 항목이 많은 DMX 유니버스</translation>
    </message>
    <message>
        <source>The colour is not dropped: %1 takes no colours.</source>
        <translation>색을 놓지 않았습니다: %1은(는) 색을 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: only files on this computer are taken.</source>
        <translation>%1을(를) 놓지 않았습니다: 이 컴퓨터에 있는 파일만 받습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no gradients.</source>
        <translation>%1을(를) 놓지 않았습니다: %2은(는) 그라데이션을 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no palettes.</source>
        <translation>%1을(를) 놓지 않았습니다: %2은(는) 팔레트를 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no animations.</source>
        <translation>%1을(를) 놓지 않았습니다: %2은(는) 애니메이션을 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no compositions.</source>
        <translation>%1을(를) 놓지 않았습니다: %2은(는) 컴포지션을 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no shows.</source>
        <translation>%1을(를) 놓지 않았습니다: %2은(는) 쇼를 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no files of this kind.</source>
        <translation>%1을(를) 놓지 않았습니다: %2은(는) 이런 종류의 파일을 받지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 does not take it.</source>
        <translation>%1을(를) 놓지 않았습니다: %2은(는) 이를 받지 않습니다.</translation>
    </message>
</context>
<context>
    <name>RasterOptionsDialog</name>
    <message>
        <source>Raster Options</source>
        <translation>래스터 옵션</translation>
    </message>
    <message>
        <source>Raster Size:</source>
        <translation>래스터 크기:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>unidirectional</source>
        <translation>단방향</translation>
    </message>
</context>
<context>
    <name>RotateParametersWidget</name>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>축</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>각 객체</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>원점 이동</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
</context>
<context>
    <name>ScaleParametersWidget</name>
    <message>
        <source>Scale</source>
        <translation>크기 조절</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>각 객체</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>원점 이동</translation>
    </message>
</context>
<context>
    <name>Settings::FirmwareProgressDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>Settings::GeometryScene</name>
    <message>
        <source>Not dropped: only picture files on this computer are taken.</source>
        <translation>놓지 않았습니다: 이 컴퓨터에 있는 이미지 파일만 받습니다.</translation>
    </message>
    <message>
        <source>Background picture not loaded: %1</source>
        <translation>배경 이미지를 불러오지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>Settings::MappingDialog</name>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source> [Assigned to %1]</source>
        <translation> [%1에 할당됨]</translation>
    </message>
    <message>
        <source>Projector 1</source>
        <translation>프로젝터 1</translation>
    </message>
    <message>
        <source>Create Mapping...</source>
        <translation>매핑 만들기...</translation>
    </message>
    <message>
        <source>Remove Mapping</source>
        <translation>매핑 제거</translation>
    </message>
    <message>
        <source>Copy to all other</source>
        <translation>다른 모든 곳에 복사</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X 뒤집기</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y 뒤집기</translation>
    </message>
    <message>
        <source>Swap XY</source>
        <translation>XY 교환</translation>
    </message>
    <message>
        <source>Remove Bus?</source>
        <translation>버스를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove bus &quot;%1&quot; from your current composition?
</source>
        <translation>현재 컴포지션에서 버스 &quot;%1&quot;을(를) 제거하시겠습니까?
</translation>
    </message>
    <message>
        <source>Remove Bus</source>
        <translation>버스 제거</translation>
    </message>
    <message>
        <source>Import Bus?</source>
        <translation>버스를 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>Add bus &quot;%1&quot; to your current composition?
</source>
        <translation>현재 컴포지션에 버스 &quot;%1&quot;을(를) 추가하시겠습니까?
</translation>
    </message>
    <message>
        <source>Import Bus</source>
        <translation>버스 가져오기</translation>
    </message>
    <message>
        <source>Add Projector</source>
        <translation>프로젝터 추가</translation>
    </message>
    <message>
        <source>Insert Projector</source>
        <translation>프로젝터 삽입</translation>
    </message>
    <message>
        <source>Create or Reset Mappings</source>
        <translation>매핑 만들기 또는 초기화</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>New Projector Setup</source>
        <translation>새 프로젝터 설정</translation>
    </message>
    <message>
        <source>Open Projector Setup</source>
        <translation>프로젝터 설정 열기</translation>
    </message>
    <message>
        <source>Projectors are not cut: Delete removes one.</source>
        <translation>프로젝터는 잘라낼 수 없습니다: 삭제로 제거하십시오.</translation>
    </message>
</context>
<context>
    <name>Settings::MappingDialogForm</name>
    <message>
        <source>Projectors</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>다른 이름으로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>Test Frames Enabled</source>
        <translation>테스트 프레임 사용</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>잘라내기(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>복사(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Add Busses...</source>
        <translation>버스 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Add Projector</source>
        <translation>프로젝터 추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Projectors</source>
        <translation>프로젝터 목록(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Busses</source>
        <translation>버스(&amp;B)</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>매핑</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>P&amp;rojector</source>
        <translation>프로젝터(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Settings::MappingHeaderWidget</name>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Enable Laser</source>
        <translation>레이저 사용</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Scanner Settings</source>
        <translation>스캐너 설정</translation>
    </message>
    <message>
        <source>Laser Curves</source>
        <translation>레이저 곡선</translation>
    </message>
    <message>
        <source>Color Mapping</source>
        <translation>색상 매핑</translation>
    </message>
</context>
<context>
    <name>Settings::PatchDialog</name>
    <message>
        <source>Device Moved</source>
        <translation>장치 이동됨</translation>
    </message>
    <message>
        <source>DMX Output has been removed from other Universe.</source>
        <translation>DMX 출력이 다른 유니버스에서 제거되었습니다.</translation>
    </message>
    <message>
        <source>Assign DMX Output?</source>
        <translation>DMX 출력을 지정할까요?</translation>
    </message>
    <message>
        <source>Assign DMX Output %1 to new Universe?</source>
        <translation>DMX 출력 %1을(를) 새 유니버스에 지정할까요?</translation>
    </message>
    <message>
        <source>Add Universe</source>
        <translation>유니버스 추가</translation>
    </message>
    <message>
        <source>Patch Fixture %1 to Address %2</source>
        <translation>조명기 %1을(를) 주소 %2에 패치</translation>
    </message>
    <message>
        <source>Add Universe?</source>
        <translation>유니버스를 추가할까요?</translation>
    </message>
    <message>
        <source>Can&apos;t patch because universe is full. Add another universe?</source>
        <translation>유니버스가 가득 차서 패치할 수 없습니다. 유니버스를 하나 더 추가할까요?</translation>
    </message>
    <message>
        <source>No Universe</source>
        <translation>유니버스 없음</translation>
    </message>
    <message>
        <source>Create Universe to patch fixture?</source>
        <translation>조명기를 패치할 유니버스를 만들까요?</translation>
    </message>
    <message>
        <source>Discard Other Edits?</source>
        <translation>다른 편집을 취소할까요?</translation>
    </message>
    <message>
        <source>Cancel would also undo lighting edits made in other windows since this window opened. Undo them too?</source>
        <translation>취소하면 이 창이 열린 뒤 다른 창에서 한 조명 편집도 되돌립니다. 그것도 되돌릴까요?</translation>
    </message>
    <message>
        <source>Cancel Fixture Patch</source>
        <translation>조명기 패치 취소</translation>
    </message>
    <message>
        <source>Universe 1</source>
        <translation>유니버스 1</translation>
    </message>
</context>
<context>
    <name>Settings::RegionsProxyModel</name>
    <message>
        <source>Attenuation for Projector &quot;%1&quot;.</source>
        <translation>프로젝터 &quot;%1&quot;의 감쇠.</translation>
    </message>
    <message>
        <source>Mapping: How Bus &quot;%1&quot; is shown on Projector &quot;%2&quot;.</source>
        <translation>매핑: 버스 &quot;%1&quot;이(가) 프로젝터 &quot;%2&quot;에 표시되는 방식.</translation>
    </message>
    <message>
        <source>No mapping: Bus &quot;%1&quot; is not shown on Projector &quot;%2&quot;.</source>
        <translation>매핑 없음: 버스 &quot;%1&quot;은(는) 프로젝터 &quot;%2&quot;에 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>감쇠</translation>
    </message>
    <message>
        <source>Drop on Mapping Table</source>
        <translation>매핑 표에 놓기</translation>
    </message>
    <message>
        <source>Test Frames</source>
        <translation>테스트 프레임</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageAttenuation</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Rectangle, solid</source>
        <translation>직사각형, 단색</translation>
    </message>
    <message>
        <source>Rectangle, linear fade</source>
        <translation>직사각형, 선형 페이드</translation>
    </message>
    <message>
        <source>Rectangle, radial fade</source>
        <translation>직사각형, 방사형 페이드</translation>
    </message>
    <message>
        <source>Ellipse, solid</source>
        <translation>타원, 단색</translation>
    </message>
    <message>
        <source>Ellipse, linear fade</source>
        <translation>타원, 선형 페이드</translation>
    </message>
    <message>
        <source>Ellipse, radial fade</source>
        <translation>타원, 방사형 페이드</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>감쇠</translation>
    </message>
    <message>
        <source>Attenuation Zones</source>
        <translation>감쇠 영역</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>초기화(&amp;E)</translation>
    </message>
    <message>
        <source>Master Intensity</source>
        <translation>마스터 강도</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Fade to</source>
        <translation>페이드 대상</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Attenuation 1</source>
        <translation>감쇠 1</translation>
    </message>
    <message>
        <source>Not dropped: zones are added with Add or by a double click on the frame.</source>
        <translation>놓지 않음: 영역은 추가 버튼이나 프레임을 두 번 클릭하여 만듭니다.</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometry</name>
    <message>
        <source>Move Corners</source>
        <translation>모서리 이동</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryDot</name>
    <message>
        <source>Top Right : (%1 %2)</source>
        <translation>오른쪽 위 : (%1 %2)</translation>
    </message>
    <message>
        <source>Bottom Right : (%1 %2)</source>
        <translation>오른쪽 아래 : (%1 %2)</translation>
    </message>
    <message>
        <source>Bottom Left : (%1 %2)</source>
        <translation>왼쪽 아래 : (%1 %2)</translation>
    </message>
    <message>
        <source>Top Left : (%1 %2)</source>
        <translation>왼쪽 위 : (%1 %2)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryForm</name>
    <message>
        <source>Geometry</source>
        <translation>지오메트리</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>강조점</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Group Index</source>
        <translation>그룹 인덱스</translation>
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
        <translation>XY 교환</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X 반전</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y 반전</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>모서리</translation>
    </message>
    <message>
        <source>Size X, Size Y</source>
        <translation>크기 X, 크기 Y</translation>
    </message>
    <message>
        <source>Rotation, Shear</source>
        <translation>회전, 기울임</translation>
    </message>
    <message>
        <source>Offset X, Offset Y</source>
        <translation>오프셋 X, 오프셋 Y</translation>
    </message>
    <message>
        <source>Keystone X, Keystone Y</source>
        <translation>키스톤 X, 키스톤 Y</translation>
    </message>
    <message>
        <source>Pincushion X, Pincushion Y</source>
        <translation>핀쿠션 X, 핀쿠션 Y</translation>
    </message>
    <message>
        <source>Bow X, Bow Y</source>
        <translation>휨 X, 휨 Y</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Upper Left Corner Position X Axis</source>
        <translation>왼쪽 위 모서리 위치 X축</translation>
    </message>
    <message>
        <source>Upper Left Corner Position Y Axis</source>
        <translation>왼쪽 위 모서리 위치 Y축</translation>
    </message>
    <message>
        <source>Upper Right Corner Position X Axis</source>
        <translation>오른쪽 위 모서리 위치 X축</translation>
    </message>
    <message>
        <source>Upper Right Corner Position Y Axis</source>
        <translation>오른쪽 위 모서리 위치 Y축</translation>
    </message>
    <message>
        <source>Lower Left Corner Position X Axis</source>
        <translation>왼쪽 아래 모서리 위치 X축</translation>
    </message>
    <message>
        <source>Lower Left Corner Position Y Axis</source>
        <translation>왼쪽 아래 모서리 위치 Y축</translation>
    </message>
    <message>
        <source>Lower Right Corner Position X Axis</source>
        <translation>오른쪽 아래 모서리 위치 X축</translation>
    </message>
    <message>
        <source>Lower Right Corner Position Y Axis</source>
        <translation>오른쪽 아래 모서리 위치 Y축</translation>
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
        <translation>크기 X축</translation>
    </message>
    <message>
        <source>Size Y Axis</source>
        <translation>크기 Y축</translation>
    </message>
    <message>
        <source>Rotation Angle</source>
        <translation>회전 각도</translation>
    </message>
    <message>
        <source>Shear Angle</source>
        <translation>기울임 각도</translation>
    </message>
    <message>
        <source>Offset X Axis</source>
        <translation>오프셋 X축</translation>
    </message>
    <message>
        <source>Offset Y Axis</source>
        <translation>오프셋 Y축</translation>
    </message>
    <message>
        <source>Keystone X Axis</source>
        <translation>키스톤 X축</translation>
    </message>
    <message>
        <source>Keystone Y Axis</source>
        <translation>키스톤 Y축</translation>
    </message>
    <message>
        <source>Pincushion X Axis</source>
        <translation>핀쿠션 X축</translation>
    </message>
    <message>
        <source>Pincushion Y Axis</source>
        <translation>핀쿠션 Y축</translation>
    </message>
    <message>
        <source>Bow X Axis</source>
        <translation>휨 X축</translation>
    </message>
    <message>
        <source>Bow Y Axis</source>
        <translation>휨 Y축</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>초기화(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryLine</name>
    <message>
        <source>Right: (%1 %2)-(%3 %4)</source>
        <translation>오른쪽: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Bottom: (%1 %2)-(%3 %4)</source>
        <translation>아래: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Left: (%1 %2)-(%3 %4)</source>
        <translation>왼쪽: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Top: (%1 %2)-(%3 %4)</source>
        <translation>위: (%1 %2)-(%3 %4)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjector</name>
    <message>
        <source>Projector</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>하드웨어 버전:</translation>
    </message>
    <message>
        <source>Fimware Version:</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>부트로더 버전:</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Update Firmware...</source>
        <translation>펌웨어 업데이트...</translation>
    </message>
    <message>
        <source>Open Web Inteface...</source>
        <translation>웹 인터페이스 열기...</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>이름: %1</translation>
    </message>
    <message>
        <source>Maximum Sampling Rate: %1</source>
        <translation>최대 샘플링 속도: %1</translation>
    </message>
    <message>
        <source>Number of Color Channels: %1</source>
        <translation>색상 채널 수: %1</translation>
    </message>
    <message>
        <source>Firmware Version: %1</source>
        <translation>펌웨어 버전: %1</translation>
    </message>
    <message>
        <source>Bootloader Version: %1</source>
        <translation>부트로더 버전: %1</translation>
    </message>
    <message>
        <source>Hardware Version: %1.%2</source>
        <translation>하드웨어 버전: %1.%2</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>연결: %1</translation>
    </message>
    <message>
        <source>local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>remote</source>
        <translation>원격</translation>
    </message>
    <message>
        <source>Also set device label for device %1 to &quot;%2&quot;?</source>
        <translation>장치 %1의 장치 레이블도 &quot;%2&quot;(으)로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Set device label?</source>
        <translation>장치 레이블을 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Error setting device label</source>
        <translation>장치 레이블 설정 오류</translation>
    </message>
    <message>
        <source>Error: could not set device label.</source>
        <translation>오류: 장치 레이블을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Firmware update successsful for device %1.</source>
        <translation>장치 %1의 펌웨어 업데이트에 성공했습니다.</translation>
    </message>
    <message>
        <source>Uploading firmware image to device %1 failed.
Please check if microSD memory card is present and writeable.</source>
        <translation>장치 %1(으)로 펌웨어 이미지를 업로드하지 못했습니다.
microSD 메모리 카드가 있고 쓸 수 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Programming firmware image failed for device %1.
Device may be unuseable.</source>
        <translation>장치 %1의 펌웨어 이미지를 기록하지 못했습니다.
장치를 사용할 수 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>Verifying firmware image failed for device %1.</source>
        <translation>장치 %1의 펌웨어 이미지 검증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Invalid firmware update file.
 Can&apos;t update firmware for %1.</source>
        <translation>잘못된 펌웨어 업데이트 파일입니다.
 %1의 펌웨어를 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Verifying firmware image...</source>
        <translation>펌웨어 이미지 검증 중...</translation>
    </message>
    <message>
        <source>Programming firmware...</source>
        <translation>펌웨어 기록 중...</translation>
    </message>
    <message>
        <source>Uploading firmware image...</source>
        <translation>펌웨어 이미지 업로드 중...</translation>
    </message>
    <message>
        <source>Device %1 is not connected.</source>
        <translation>장치 %1이(가) 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Firmware updates need a secure (https) server address; device %1 was not updated.</source>
        <translation>펌웨어 업데이트에는 보안(https) 서버 주소가 필요합니다. 장치 %1은(는) 업데이트되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not download firmware for device %1.
Please check your Internet connection.</source>
        <translation>장치 %1의 펌웨어를 다운로드할 수 없습니다.
인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>The firmware image for device %1 could not be verified and was not installed.</source>
        <translation>장치 %1의 펌웨어 이미지를 확인할 수 없어 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>Downloading firmware image...</source>
        <translation>펌웨어 이미지 다운로드 중...</translation>
    </message>
    <message>
        <source>Install firmware version %1 on device %2?
Output of projector %3 stops for the update.</source>
        <translation>장치 %2에 펌웨어 버전 %1을(를) 설치하시겠습니까?
업데이트 동안 프로젝터 %3의 출력이 중지됩니다.</translation>
    </message>
    <message>
        <source>Device %1 could not be opened.</source>
        <translation>장치 %1을(를) 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorLaser</name>
    <message>
        <source>Laser</source>
        <translation>레이저</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>시프트</translation>
    </message>
    <message>
        <source>Color Delay, all Lasers</source>
        <translation>색상 지연, 모든 레이저</translation>
    </message>
    <message>
        <source>Color Channel Delay</source>
        <translation>색상 채널 지연</translation>
    </message>
    <message>
        <source>Delays the color output the specified amount of points.</source>
        <translation>색상 출력을 지정한 점 수만큼 지연합니다.</translation>
    </message>
    <message>
        <source>Characteristic Curves &amp; Shift</source>
        <translation>특성 곡선 &amp; 시프트</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>파장</translation>
    </message>
    <message>
        <source>Maximum Red Intensity</source>
        <translation>최대 빨강 강도</translation>
    </message>
    <message>
        <source>Limits the intensity of the red color channel.</source>
        <translation>빨강 색상 채널의 강도를 제한합니다.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Output minimum Voltage when Laser is blank</source>
        <translation>레이저가 꺼져 있을 때 최소 전압 출력</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorLasers</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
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
        <translation>빨강만</translation>
    </message>
    <message>
        <source>Green Only</source>
        <translation>초록만</translation>
    </message>
    <message>
        <source>Blue Only</source>
        <translation>파랑만</translation>
    </message>
    <message>
        <source>Intensity Only</source>
        <translation>강도만</translation>
    </message>
    <message>
        <source>User1 Only</source>
        <translation>사용자 1만</translation>
    </message>
    <message>
        <source>User2 Only</source>
        <translation>사용자 2만</translation>
    </message>
    <message>
        <source>Color-Mapping</source>
        <translation>색상 매핑</translation>
    </message>
    <message>
        <source>Color Mapping</source>
        <translation>색상 매핑</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>프리셋...</translation>
    </message>
    <message>
        <source>Select Color Mapping</source>
        <translation>색상 매핑 선택</translation>
    </message>
    <message>
        <source>Color Mapping:</source>
        <translation>색상 매핑:</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorScanners</name>
    <message>
        <source>Scanner Settings</source>
        <translation>스캐너 설정</translation>
    </message>
    <message>
        <source>Scanner Signals</source>
        <translation>스캐너 신호</translation>
    </message>
    <message>
        <source>Swap Horizontal and Vertical</source>
        <translation>가로와 세로 바꾸기</translation>
    </message>
    <message>
        <source>Swap Horizontal &amp; Vertical</source>
        <translation>가로 &amp; 세로 바꾸기</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X축</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y축</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>가로 대칭</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>세로 대칭</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>스캐닝</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>샘플링</translation>
    </message>
    <message>
        <source> pps(Hz)</source>
        <translation> pps(Hz)</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>보간</translation>
    </message>
    <message>
        <source>Return to Center</source>
        <translation>중앙으로 복귀</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorUniverse</name>
    <message>
        <source>Channel %1: %2 %3% 0x%4</source>
        <translation>채널 %1: %2 %3% 0x%4</translation>
    </message>
    <message>
        <source>DMX Monitor</source>
        <translation>DMX 모니터</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Status: Active</source>
        <translation>상태: 활성</translation>
    </message>
    <message>
        <source>Refresh Rate:</source>
        <translation>갱신 빈도:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Refresh Rate: - Hz (- ms)</source>
        <translation>갱신 빈도: - Hz (- ms)</translation>
    </message>
    <message>
        <source>Refresh Rate: %1 Hz (%2 ms)</source>
        <translation>갱신 빈도: %1 Hz (%2 ms)</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>DMX 입력</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>DMX 출력</translation>
    </message>
    <message>
        <source>Channels Received: %1 of %2 </source>
        <translation>수신 채널: %2개 중 %1개 </translation>
    </message>
    <message>
        <source>Channels Transmitted: %1 of %2 </source>
        <translation>송신 채널: %2개 중 %1개 </translation>
    </message>
    <message>
        <source>Status: No Signal</source>
        <translation>상태: 신호 없음</translation>
    </message>
    <message>
        <source>Status: Not Active</source>
        <translation>상태: 비활성</translation>
    </message>
</context>
<context>
    <name>ShearParametersWidget</name>
    <message>
        <source>Shear</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>X by Y</source>
        <translation>Y에 따른 X</translation>
    </message>
    <message>
        <source>Y by X</source>
        <translation>X에 따른 Y</translation>
    </message>
    <message>
        <source>X by Z</source>
        <translation>Z에 따른 X</translation>
    </message>
    <message>
        <source>Z by X</source>
        <translation>X에 따른 Z</translation>
    </message>
    <message>
        <source>Y by Z</source>
        <translation>Z에 따른 Y</translation>
    </message>
    <message>
        <source>Z by Y</source>
        <translation>Y에 따른 Z</translation>
    </message>
    <message>
        <source>Shear Axis</source>
        <translation>기울이기 축</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>각 객체</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>원점 이동</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
</context>
<context>
    <name>ShowFileModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Remove selected items</source>
        <translation>선택한 항목 제거</translation>
    </message>
    <message>
        <source>Modify item</source>
        <translation>항목 수정</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>NumberOfCopies</source>
        <translation>복사본 수</translation>
    </message>
    <message>
        <source>Twirl Angle</source>
        <translation>소용돌이 각도</translation>
    </message>
    <message>
        <source>Field of View Angle</source>
        <translation>시야각</translation>
    </message>
    <message>
        <source>Crop Value</source>
        <translation>자르기 값</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>색조 이동</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>보색</translation>
    </message>
    <message>
        <source>Gradient Phase</source>
        <translation>그라디언트 위상</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Accent Intensity Scale</source>
        <translation>강조 강도 배율</translation>
    </message>
    <message>
        <source>Shear Angle</source>
        <translation>기울이기 각도</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Rotation Angle</source>
        <translation>회전 각도</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Path Position</source>
        <translation>경로 위치</translation>
    </message>
    <message>
        <source>Animation containing 1 Frame</source>
        <translation>프레임 1개가 있는 애니메이션</translation>
    </message>
    <message>
        <source>Animation containing %1 Frames</source>
        <translation>프레임 %1개가 있는 애니메이션</translation>
    </message>
    <message>
        <source>Frame containing 1 Object&lt;br&gt;</source>
        <translation>개체 1개가 있는 프레임&lt;br&gt;</translation>
    </message>
    <message>
        <source>Frame containing %1 Objects&lt;br&gt;</source>
        <translation>개체 %1개가 있는 프레임&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vector Object containing 1 Path</source>
        <translation>경로 1개가 있는 벡터 개체</translation>
    </message>
    <message>
        <source>Vector Object containing %1 Paths</source>
        <translation>경로 %1개가 있는 벡터 개체</translation>
    </message>
    <message>
        <source>Animation Collection containing 1 Animation</source>
        <translation>애니메이션 1개가 있는 애니메이션 모음</translation>
    </message>
    <message>
        <source>Animation Collection containing %1 Animations</source>
        <translation>애니메이션 %1개가 있는 애니메이션 모음</translation>
    </message>
    <message>
        <source>Track containing 1 Sub-Track</source>
        <translation>하위 트랙 1개가 있는 트랙</translation>
    </message>
    <message>
        <source>Track containing %1 Sub-Tracks</source>
        <translation>하위 트랙 %1개가 있는 트랙</translation>
    </message>
    <message>
        <source>Effect Track containing 1 Event</source>
        <translation>이벤트 1개가 있는 효과 트랙</translation>
    </message>
    <message>
        <source>Effect Track containing %1 Events</source>
        <translation>이벤트 %1개가 있는 효과 트랙</translation>
    </message>
    <message>
        <source>Scene Track containing 1 Event</source>
        <translation>이벤트 1개가 있는 장면 트랙</translation>
    </message>
    <message>
        <source>Scene Track containing %1 Events</source>
        <translation>이벤트 %1개가 있는 장면 트랙</translation>
    </message>
    <message>
        <source>Act containing 1 Track</source>
        <translation>트랙 1개가 있는 막</translation>
    </message>
    <message>
        <source>Act containing %1 Tracks</source>
        <translation>트랙 %1개가 있는 막</translation>
    </message>
    <message>
        <source>Pattern collection containing 1 Pattern</source>
        <translation>패턴 1개가 있는 패턴 모음</translation>
    </message>
    <message>
        <source>Pattern collection containing %1 Shows</source>
        <translation>쇼 %1개가 있는 패턴 모음</translation>
    </message>
    <message>
        <source>Region Folder containing 1 Region</source>
        <translation>영역 1개가 있는 영역 폴더</translation>
    </message>
    <message>
        <source>Region Folder containing %1 Regions</source>
        <translation>영역 %1개가 있는 영역 폴더</translation>
    </message>
    <message>
        <source>Color Palette containing 1 Color</source>
        <translation>색 1개가 있는 색상 팔레트</translation>
    </message>
    <message>
        <source>Color Palette containing %1 Colors</source>
        <translation>색 %1개가 있는 색상 팔레트</translation>
    </message>
    <message>
        <source>Palette Folder containing 1 Palette</source>
        <translation>팔레트 1개가 있는 팔레트 폴더</translation>
    </message>
    <message>
        <source>Palette Folder containing %1 Palettes</source>
        <translation>팔레트 %1개가 있는 팔레트 폴더</translation>
    </message>
    <message>
        <source>Gradient Collection containing 1 Gradient</source>
        <translation>그라디언트 1개가 있는 그라디언트 모음</translation>
    </message>
    <message>
        <source>Gradient Collection containing %1 Gradients</source>
        <translation>그라디언트 %1개가 있는 그라디언트 모음</translation>
    </message>
    <message>
        <source>Audio Clip, duration %1</source>
        <translation>오디오 클립, 길이 %1</translation>
    </message>
    <message>
        <source>Image Clip</source>
        <translation>이미지 클립</translation>
    </message>
    <message>
        <source>Video Clip, duration %1</source>
        <translation>비디오 클립, 길이 %1</translation>
    </message>
    <message>
        <source>Embedded into composition file.</source>
        <translation>컴포지션 파일에 포함됨.</translation>
    </message>
    <message>
        <source>Media file: %1</source>
        <translation>미디어 파일: %1</translation>
    </message>
    <message>
        <source>Cue containing %1 fixtures, %2 groups and %3 presets</source>
        <translation>조명기 %1개, 그룹 %2개, 프리셋 %3개가 있는 큐</translation>
    </message>
    <message>
        <source>
Presets: %1</source>
        <translation>
프리셋: %1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Parameter Path Segment</source>
        <translation>매개변수 경로 구간</translation>
    </message>
    <message>
        <source>Show File</source>
        <translation>쇼 파일</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Color #%1: R%2 G%3 B%4</source>
        <translation>색 #%1: R%2 G%3 B%4</translation>
    </message>
    <message>
        <source>Fixture Group: </source>
        <translation>조명기 그룹: </translation>
    </message>
    <message>
        <source>Preset containing %1 fixtures and %2 groups</source>
        <translation>조명기 %1개와 그룹 %2개가 있는 프리셋</translation>
    </message>
    <message>
        <source>Patch: Fixture %1 @ %2</source>
        <translation>패치: 조명기 %1 @ %2</translation>
    </message>
    <message>
        <source>Cue List containing %1 cues, duration %2</source>
        <translation>큐 %1개가 있는 큐 목록, 길이 %2</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Raster Object</source>
        <translation>래스터 개체</translation>
    </message>
    <message>
        <source>Vector Object</source>
        <translation>벡터 개체</translation>
    </message>
    <message>
        <source>Raw Object</source>
        <translation>원시 개체</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>벡터</translation>
    </message>
    <message>
        <source>Vector List (short)</source>
        <translation>벡터 목록(짧은 형식)</translation>
    </message>
    <message>
        <source>Vector List</source>
        <translation>벡터 목록</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>기하</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>색 설정</translation>
    </message>
    <message>
        <source>MOT Effects</source>
        <translation>MOT 효과</translation>
    </message>
    <message>
        <source>MOT File</source>
        <translation>MOT 파일</translation>
    </message>
    <message>
        <source>Projection Region</source>
        <translation>투사 영역</translation>
    </message>
    <message>
        <source>Projector Settings</source>
        <translation>프로젝터 설정</translation>
    </message>
    <message>
        <source>Animation Collection</source>
        <translation>애니메이션 모음</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Gradient Effect</source>
        <translation>그라디언트 효과</translation>
    </message>
    <message>
        <source>Move Effect</source>
        <translation>이동 효과</translation>
    </message>
    <message>
        <source>Effect Track</source>
        <translation>효과 트랙</translation>
    </message>
    <message>
        <source>Scene Track</source>
        <translation>장면 트랙</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>Act</source>
        <translation>막</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>MOT Pump Effect</source>
        <translation>MOT 펌프 효과</translation>
    </message>
    <message>
        <source>MOT Rotate Effect</source>
        <translation>MOT 회전 효과</translation>
    </message>
    <message>
        <source>MOT Mirror Horizontal Effect</source>
        <translation>MOT 가로 반전 효과</translation>
    </message>
    <message>
        <source>MOT Mirror Vertical Effect</source>
        <translation>MOT 세로 반전 효과</translation>
    </message>
    <message>
        <source>Laser Settings</source>
        <translation>레이저 설정</translation>
    </message>
    <message>
        <source>Scanner Settings</source>
        <translation>스캐너 설정</translation>
    </message>
    <message>
        <source>Region Folder</source>
        <translation>영역 폴더</translation>
    </message>
    <message>
        <source>Rotate X Effect</source>
        <translation>X축 회전 효과</translation>
    </message>
    <message>
        <source>Rotate Y Effect</source>
        <translation>Y축 회전 효과</translation>
    </message>
    <message>
        <source>Rotate Effect</source>
        <translation>회전 효과</translation>
    </message>
    <message>
        <source>Scale Effect</source>
        <translation>크기 조정 효과</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>색상 팔레트</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Palette Folder</source>
        <translation>팔레트 폴더</translation>
    </message>
    <message>
        <source>Vector Parameter</source>
        <translation>벡터 매개변수</translation>
    </message>
    <message>
        <source>Universes</source>
        <translation>유니버스</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>유니버스</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라디언트</translation>
    </message>
    <message>
        <source>Gradient Collection</source>
        <translation>그라디언트 모음</translation>
    </message>
    <message>
        <source>Projection Bus</source>
        <translation>투사 버스</translation>
    </message>
    <message>
        <source>Projection Busses</source>
        <translation>투사 버스</translation>
    </message>
    <message>
        <source>Sub-Path Effect</source>
        <translation>부분 경로 효과</translation>
    </message>
    <message>
        <source>Path Motion Effect</source>
        <translation>경로 이동 효과</translation>
    </message>
    <message>
        <source>Venue Settings</source>
        <translation>공연장 설정</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>감쇠</translation>
    </message>
    <message>
        <source>Attenuation Area</source>
        <translation>감쇠 영역</translation>
    </message>
    <message>
        <source>Attenuation Maps</source>
        <translation>감쇠 맵</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>조명기</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>조명기</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Preview Projector</source>
        <translation>미리 보기 프로젝터</translation>
    </message>
    <message>
        <source>Preview Projectors</source>
        <translation>미리 보기 프로젝터</translation>
    </message>
    <message>
        <source>Track Group</source>
        <translation>트랙 그룹</translation>
    </message>
    <message>
        <source>Perspective Effect</source>
        <translation>원근 효과</translation>
    </message>
    <message>
        <source>Twirl Effect</source>
        <translation>소용돌이 효과</translation>
    </message>
    <message>
        <source>Linear Motion Effect</source>
        <translation>직선 이동 효과</translation>
    </message>
    <message>
        <source>Hue Effect</source>
        <translation>색조 효과</translation>
    </message>
    <message>
        <source>Saturation Effect</source>
        <translation>채도 효과</translation>
    </message>
    <message>
        <source>Accent Intensity Effect</source>
        <translation>강조 강도 효과</translation>
    </message>
    <message>
        <source>Complementary Color Effect</source>
        <translation>보색 효과</translation>
    </message>
    <message>
        <source>Rotated Copies Effect</source>
        <translation>회전 복사 효과</translation>
    </message>
    <message>
        <source>Crop Effect</source>
        <translation>자르기 효과</translation>
    </message>
    <message>
        <source>Intensity Effect</source>
        <translation>강도 효과</translation>
    </message>
    <message>
        <source>Multiply Effect</source>
        <translation>복제 효과</translation>
    </message>
    <message>
        <source>Pattern Clip</source>
        <translation>패턴 클립</translation>
    </message>
    <message>
        <source>Fixture Group</source>
        <translation>조명기 그룹</translation>
    </message>
    <message>
        <source>Fixture Clip</source>
        <translation>조명기 클립</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>미디어 클립</translation>
    </message>
    <message>
        <source>Media Object</source>
        <translation>미디어 개체</translation>
    </message>
    <message>
        <source>Cue Lists</source>
        <translation>큐 목록</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>큐 목록</translation>
    </message>
    <message>
        <source>Shear Effect</source>
        <translation>기울이기 효과</translation>
    </message>
    <message>
        <source>Unknown Object</source>
        <translation>알 수 없는 개체</translation>
    </message>
    <message>
        <source>Group %1: </source>
        <translation>그룹 %1: </translation>
    </message>
    <message>
        <source>Fixture %1: </source>
        <translation>조명기 %1: </translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>시작: %1 끝: %2</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>복사본 수</translation>
    </message>
    <message>
        <source>Roll Angle</source>
        <translation>롤 각도</translation>
    </message>
    <message>
        <source>X Rotation Angle</source>
        <translation>X 회전 각도</translation>
    </message>
    <message>
        <source>Y Rotation Angle</source>
        <translation>Y 회전 각도</translation>
    </message>
    <message>
        <source>Wave Angle</source>
        <translation>웨이브 각도</translation>
    </message>
</context>
<context>
    <name>ShowFileTree</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>가져오기...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>색 편집</translation>
    </message>
</context>
<context>
    <name>ShowSettingsDialog</name>
    <message>
        <source>Composition Settings</source>
        <translation>컴포지션 설정</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>만든 사람</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>설명(&amp;D)</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>타이밍</translation>
    </message>
    <message>
        <source>Composition Duration</source>
        <translation>컴포지션 길이</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Main Audio</source>
        <translation>주 오디오</translation>
    </message>
    <message>
        <source>Duration &amp;&amp; &amp;Audio</source>
        <translation>길이 및 오디오(&amp;A)</translation>
    </message>
    <message>
        <source>Time Grid</source>
        <translation>시간 격자</translation>
    </message>
    <message>
        <source>Measure Grid</source>
        <translation>마디 격자</translation>
    </message>
    <message>
        <source> bpm</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Measure Duration</source>
        <translation>마디 길이</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Grid Offset</source>
        <translation>격자 오프셋</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>격자(&amp;G)</translation>
    </message>
    <message>
        <source>Change Composition Settings</source>
        <translation>컴포지션 설정 변경</translation>
    </message>
</context>
<context>
    <name>SubPathParametersWidget</name>
    <message>
        <source>Sub Path</source>
        <translation>부분 경로</translation>
    </message>
    <message>
        <source>SubPath</source>
        <translation>부분 경로</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>각 객체</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>Create Text</source>
        <translation>텍스트 만들기</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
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
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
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
        <translation>취소선</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>align text left</source>
        <translation>텍스트 왼쪽 정렬</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>align text center</source>
        <translation>텍스트 가운데 정렬</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>align text right</source>
        <translation>텍스트 오른쪽 정렬</translation>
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
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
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
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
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
        <translation>취소선</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>align text left</source>
        <translation>텍스트 왼쪽 정렬</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>align text center</source>
        <translation>텍스트 가운데 정렬</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>align text right</source>
        <translation>텍스트 오른쪽 정렬</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>자간</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>Morph</source>
        <translation>모핑</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>버스</translation>
    </message>
</context>
<context>
    <name>TimeLine::ApplicationSettingsDialog</name>
    <message>
        <source>Application Settings</source>
        <translation>프로그램 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>일반(&amp;G)</translation>
    </message>
    <message>
        <source>Enable Timeline Remote Control</source>
        <translation>타임라인 원격 제어 사용</translation>
    </message>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <source>Please restart Vantorel for the settings to take effect.</source>
        <translation>설정을 적용하려면 Vantorel을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>시작할 때 업데이트 확인</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>오디오(&amp;A)</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>오디오 출력</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>오디오 입력</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>이 컴퓨터만</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>모든 인터페이스</translation>
    </message>
    <message>
        <source>every sender, e.g. 192.168.1.20, 10.0.0.0/8</source>
        <translation>모든 발신자, 예: 192.168.1.20, 10.0.0.0/8</translation>
    </message>
    <message>
        <source>Enable OSC</source>
        <translation>OSC 사용</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>UDP 포트</translation>
    </message>
    <message>
        <source>Listen On</source>
        <translation>수신 위치</translation>
    </message>
    <message>
        <source>Allowed Senders</source>
        <translation>허용된 발신자</translation>
    </message>
    <message>
        <source>Received OSC Messages</source>
        <translation>수신된 OSC 메시지</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>네트워크</translation>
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
        <translation>IPv6만</translation>
    </message>
    <message>
        <source>IPv4 Only</source>
        <translation>IPv4만</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an address nor a network (such as 192.168.1.20 or 10.0.0.0/8). Nothing was stored.</source>
        <translation>&quot;%1&quot;은(는) 주소도 네트워크도 아닙니다(예: 192.168.1.20 또는 10.0.0.0/8). 아무것도 저장되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TimeLine::ApplyToBoxes</name>
    <message>
        <source>Apply to</source>
        <translation>적용 대상</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>강조점</translation>
    </message>
</context>
<context>
    <name>TimeLine::CameraParametersWidget</name>
    <message>
        <source>Set Path Sequence of Camera to %1</source>
        <translation>카메라 경로 애니메이션을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Path Frame of Camera to %1</source>
        <translation>카메라 경로 프레임을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Look At Sequence of Camera to %1</source>
        <translation>카메라 바라보기 애니메이션을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Look At Frame of Camera to %1</source>
        <translation>카메라 바라보기 프레임을 %1(으)로 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::ClipParametersWidget</name>
    <message>
        <source>Set Start Frame of Clip to %1</source>
        <translation>클립의 시작 프레임을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set End Frame of Clip to %1</source>
        <translation>클립의 끝 프레임을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Morph Type of Clip to %1</source>
        <translation>클립의 모핑 방식을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Morph Transition of Clip to %1</source>
        <translation>클립의 모핑 전환을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Bus of Clip to %1</source>
        <translation>클립의 버스를 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Animation of Clip to %1</source>
        <translation>클립의 애니메이션을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Animation of Clip to ?</source>
        <translation>클립의 애니메이션을 ?(으)로 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::ColorParametersWidget</name>
    <message>
        <source>Change Color Key Frame</source>
        <translation>색상 키 프레임 변경</translation>
    </message>
    <message>
        <source>Add Color Key Frame</source>
        <translation>색상 키 프레임 추가</translation>
    </message>
    <message>
        <source>Remove Color Key Frame</source>
        <translation>색상 키 프레임 제거</translation>
    </message>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>경로에 적용 전환</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>강조점에 적용 전환</translation>
    </message>
</context>
<context>
    <name>TimeLine::CommentParametersWidget</name>
    <message>
        <source>Change comment</source>
        <translation>주석 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::CropParametersWidget</name>
    <message>
        <source>Change Horizontal Crop Sides</source>
        <translation>좌우 자르기 변 변경</translation>
    </message>
    <message>
        <source>Change Vertical Crop Sides</source>
        <translation>상하 자르기 변 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::CueListParametersWidget</name>
    <message>
        <source>Set Cue List of Clip to %1</source>
        <translation>클립의 큐 목록을 %1(으)로 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::GradientParametersWidget</name>
    <message>
        <source>Change Gradient Coordinates</source>
        <translation>그라디언트 좌표 변경</translation>
    </message>
    <message>
        <source>Change Gradient Fill Type</source>
        <translation>그라디언트 채우기 종류 변경</translation>
    </message>
    <message>
        <source>Change Gradient Mode</source>
        <translation>그라디언트 모드 변경</translation>
    </message>
    <message>
        <source>Change Gradient of Gradient Effect to %1</source>
        <translation>그라디언트 효과의 그라디언트를 %1(으)로 변경</translation>
    </message>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>경로에 적용 전환</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>강조점에 적용 전환</translation>
    </message>
</context>
<context>
    <name>TimeLine::HueShiftParametersWidget</name>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>경로에 적용 전환</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>강조점에 적용 전환</translation>
    </message>
</context>
<context>
    <name>TimeLine::KeyFramerWidget</name>
    <message>
        <source>Change Key Frame of Clip</source>
        <translation>클립의 키 프레임 변경</translation>
    </message>
    <message>
        <source>Change Rotate Along Path</source>
        <translation>경로를 따라 회전 변경</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>키 제거</translation>
    </message>
    <message>
        <source>Remove Key Frame</source>
        <translation>키 프레임 제거</translation>
    </message>
    <message>
        <source>Move Key Frame Corner</source>
        <translation>키 프레임 모서리 이동</translation>
    </message>
    <message>
        <source>Move Key Frame</source>
        <translation>키 프레임 이동</translation>
    </message>
    <message>
        <source>Move Key Frame Tangent</source>
        <translation>키 프레임 접선 이동</translation>
    </message>
</context>
<context>
    <name>TimeLine::MediaClipParametersWidget</name>
    <message>
        <source>Set Media of Clip to %1</source>
        <translation>클립의 미디어를 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Media of Clip to ?</source>
        <translation>클립의 미디어를 ?(으)로 설정</translation>
    </message>
    <message>
        <source>Set Bus of Clip to %1</source>
        <translation>클립의 버스를 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Play Mode of Media Clip to %1</source>
        <translation>미디어 클립의 재생 모드를 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Time Offset of Media Clip to %1</source>
        <translation>미디어 클립의 시간 오프셋을 %1(으)로 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::MoveParametersWidget</name>
    <message>
        <source>Set Direction</source>
        <translation>방향 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorOutputWidget</name>
    <message>
        <source>Change Repetition, Shift and Sampling of Parameter</source>
        <translation>매개변수의 반복, 이동 및 샘플링 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorWaveFormWidget</name>
    <message>
        <source>Change Source of Parameter</source>
        <translation>파라미터 소스 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorWidget</name>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Quadratic In</source>
        <translation>2차 인</translation>
    </message>
    <message>
        <source>Quadratic Out</source>
        <translation>2차 아웃</translation>
    </message>
    <message>
        <source>Quadratic InOut</source>
        <translation>2차 인아웃</translation>
    </message>
    <message>
        <source>Cubic In</source>
        <translation>3차 인</translation>
    </message>
    <message>
        <source>Cubic Out</source>
        <translation>3차 아웃</translation>
    </message>
    <message>
        <source>Cubic InOut</source>
        <translation>3차 인아웃</translation>
    </message>
    <message>
        <source>Quadric In</source>
        <translation>4차 인</translation>
    </message>
    <message>
        <source>Quadric Out</source>
        <translation>4차 아웃</translation>
    </message>
    <message>
        <source>Quadric InOut</source>
        <translation>4차 인아웃</translation>
    </message>
    <message>
        <source>Quintic In</source>
        <translation>5차 인</translation>
    </message>
    <message>
        <source>Quintic Out</source>
        <translation>5차 아웃</translation>
    </message>
    <message>
        <source>Quintic InOut</source>
        <translation>5차 인아웃</translation>
    </message>
    <message>
        <source>Sin In</source>
        <translation>사인 인</translation>
    </message>
    <message>
        <source>Sin Out</source>
        <translation>사인 아웃</translation>
    </message>
    <message>
        <source>Sin InOut</source>
        <translation>사인 인아웃</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>무작위</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>노이즈</translation>
    </message>
    <message>
        <source>Bounce In</source>
        <translation>바운스 인</translation>
    </message>
    <message>
        <source>Bounce Out</source>
        <translation>바운스 아웃</translation>
    </message>
    <message>
        <source>Bounce InOut</source>
        <translation>바운스 인아웃</translation>
    </message>
    <message>
        <source>Exp In</source>
        <translation>지수 인</translation>
    </message>
    <message>
        <source>Exp Out</source>
        <translation>지수 아웃</translation>
    </message>
    <message>
        <source>Exp InOut</source>
        <translation>지수 인아웃</translation>
    </message>
    <message>
        <source>Back In</source>
        <translation>백 인</translation>
    </message>
    <message>
        <source>Back Out</source>
        <translation>백 아웃</translation>
    </message>
    <message>
        <source>Back InOut</source>
        <translation>백 인아웃</translation>
    </message>
    <message>
        <source>Cycloid In</source>
        <translation>사이클로이드 인</translation>
    </message>
    <message>
        <source>Cycloid Out</source>
        <translation>사이클로이드 아웃</translation>
    </message>
    <message>
        <source>Cycloid InOut</source>
        <translation>사이클로이드 인아웃</translation>
    </message>
    <message>
        <source>Elastic In</source>
        <translation>탄성 인</translation>
    </message>
    <message>
        <source>Elastic Out</source>
        <translation>탄성 아웃</translation>
    </message>
    <message>
        <source>Elastic InOut</source>
        <translation>탄성 인아웃</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>3차</translation>
    </message>
    <message>
        <source>Change Parameter</source>
        <translation>매개변수 변경</translation>
    </message>
    <message>
        <source>Clear Parameter Path</source>
        <translation>매개변수 경로 초기화</translation>
    </message>
    <message>
        <source>Change Variable</source>
        <translation>변수 변경</translation>
    </message>
    <message>
        <source>Variable 1</source>
        <translation>변수 1</translation>
    </message>
    <message>
        <source>Select Variable Name</source>
        <translation>변수 이름 선택</translation>
    </message>
    <message>
        <source>Please select a variable name:</source>
        <translation>변수 이름을 선택하십시오:</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>변수 추가</translation>
    </message>
    <message>
        <source>A variable name cannot start with &quot;#&quot;.
 Please select another name.</source>
        <translation>변수 이름은 &quot;#&quot;로 시작할 수 없습니다.
 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Add Variable %1</source>
        <translation>변수 %1 추가</translation>
    </message>
    <message>
        <source>Select Varriable</source>
        <translation>변수 선택</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; already exists.
 Please select another name.</source>
        <translation>변수 &quot;%1&quot;이(가) 이미 있습니다.
 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Change Parameter Range</source>
        <translation>매개변수 범위 변경</translation>
    </message>
    <message>
        <source>Change Path Point of Parameter</source>
        <translation>파라미터 경로 점 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterSummaryWidget</name>
    <message>
        <source>Value at the playhead</source>
        <translation>재생 헤드 위치의 값</translation>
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
        <translation>색 그라디언트</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Sub Path</source>
        <translation>부분 경로</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>경로 이동</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>색조 이동</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Complementary Color</source>
        <translation>보색</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>큐 목록</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>미디어 클립</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Color Parameters</source>
        <translation>색 매개변수</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>TimeLine::PathMotionParametersWidget</name>
    <message>
        <source>Set Path Motion Animation to %1</source>
        <translation>경로 이동 애니메이션을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Path Motion Animation to ?</source>
        <translation>경로 이동 애니메이션을 ?(으)로 설정</translation>
    </message>
    <message>
        <source>Set Path Motion Frame to %1</source>
        <translation>경로 이동 프레임을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Change Rotate Along Path</source>
        <translation>경로를 따라 회전 변경</translation>
    </message>
    <message>
        <source>Change Rotate Along Path in 3D</source>
        <translation>경로를 따라 3D로 회전 변경</translation>
    </message>
    <message>
        <source>Change Color From Path</source>
        <translation>경로의 색상 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::PatternClipParametersWidget</name>
    <message>
        <source>Set Pattern of Pattern Clip to %1</source>
        <translation>패턴 클립의 패턴을 %1(으)로 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::PlayClipParametersWidget</name>
    <message>
        <source>Set Play Mode of Clip to %1</source>
        <translation>클립 재생 방식을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set Scale Factor of Clip to %1</source>
        <translation>클립 배율을 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Scale Clip</source>
        <translation>클립 배율 적용</translation>
    </message>
    <message>
        <source>Do not Scale Clip</source>
        <translation>클립 배율 적용 안 함</translation>
    </message>
</context>
<context>
    <name>TimeLine::RotateParametersWidget</name>
    <message>
        <source>Set Axis of Rotate Effect</source>
        <translation>회전 효과의 축 설정</translation>
    </message>
    <message>
        <source>Set Origin of Rotate Effect</source>
        <translation>회전 효과의 원점 설정</translation>
    </message>
    <message>
        <source>Change Rotate Mode</source>
        <translation>회전 모드 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::ScaleParametersWidget</name>
    <message>
        <source>Set Origin of Scale Effect</source>
        <translation>크기 조절 효과의 원점 설정</translation>
    </message>
    <message>
        <source>Change Scale Mode</source>
        <translation>크기 조절 모드 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::ShearParametersWidget</name>
    <message>
        <source>Change Shear Type</source>
        <translation>기울이기 종류 변경</translation>
    </message>
    <message>
        <source>Change Shear Mode</source>
        <translation>기울이기 모드 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::SubPathParametersWidget</name>
    <message>
        <source>Change SubPath Mode</source>
        <translation>부분 경로 모드 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::TextParametersWidget</name>
    <message>
        <source>Change text clip</source>
        <translation>텍스트 클립 변경</translation>
    </message>
    <message>
        <source>Set Bus of Text Clip to %1</source>
        <translation>텍스트 클립의 버스를 %1(으)로 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeCodeSettingsDialog</name>
    <message>
        <source>Time Code Settings</source>
        <translation>타임코드 설정</translation>
    </message>
    <message>
        <source>Time Base:</source>
        <translation>시간 기준:</translation>
    </message>
    <message>
        <source>Time Code Offset:</source>
        <translation>타임코드 오프셋:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Receive MIDI Time Code (MTC)</source>
        <translation>MIDI 타임코드(MTC) 수신</translation>
    </message>
    <message>
        <source>Receive Longitudinal Timecode (SMPTE LTC)</source>
        <translation>종방향 타임코드(SMPTE LTC) 수신</translation>
    </message>
    <message>
        <source>Receive ArtNET Timecode</source>
        <translation>ArtNET 타임코드 수신</translation>
    </message>
    <message>
        <source>Use System Clock Time as Timecode</source>
        <translation>시스템 시계를 타임코드로 사용</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>입력(&amp;I)</translation>
    </message>
    <message>
        <source>Send MIDI Timecode (MTC)</source>
        <translation>MIDI 타임코드(MTC) 송신</translation>
    </message>
    <message>
        <source>Send LTC Timecode (SMPTE LTC)</source>
        <translation>LTC 타임코드(SMPTE LTC) 송신</translation>
    </message>
    <message>
        <source>Send ArtNET Timecode</source>
        <translation>ArtNET 타임코드 송신</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>출력(&amp;O)</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; cannot be opened; no LTC is sent</source>
        <translation>LTC: 오디오 장치 &quot;%1&quot;을(를) 열 수 없습니다. LTC를 보내지 않습니다</translation>
    </message>
    <message>
        <source>LTC: there is no default audio output device; no LTC is sent</source>
        <translation>LTC: 기본 오디오 출력 장치가 없습니다. LTC를 보내지 않습니다</translation>
    </message>
    <message>
        <source>There is no default audio output device: no LTC is sent. Choose a device.</source>
        <translation>기본 오디오 출력 장치가 없습니다: LTC를 보내지 않습니다. 장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; not found; no LTC is sent</source>
        <translation>LTC: 오디오 장치 &quot;%1&quot;을(를) 찾을 수 없습니다. LTC를 보내지 않습니다</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; is not there: no LTC is sent. Connect it or choose another device.</source>
        <translation>오디오 장치 &quot;%1&quot;이(가) 없습니다: LTC를 보내지 않습니다. 장치를 연결하거나 다른 장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; cannot be opened: no LTC is sent. It is in use by another program or refuses a mono stream. Choose another device.</source>
        <translation>오디오 장치 &quot;%1&quot;을(를) 열 수 없습니다: LTC를 보내지 않습니다. 다른 프로그램이 사용 중이거나 모노 스트림을 받지 않습니다. 다른 장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; plays the sound; no LTC is sent</source>
        <translation>LTC: 오디오 장치 &quot;%1&quot;이(가) 소리를 재생합니다. LTC를 보내지 않습니다</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; plays the composition&apos;s sound: no LTC is sent there. Choose another device for LTC.</source>
        <translation>오디오 장치 &quot;%1&quot;이(가) 컴포지션의 소리를 재생합니다: 이 장치로는 LTC를 보내지 않습니다. LTC에 쓸 다른 장치를 선택하십시오.</translation>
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
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>새로 만들기...</translation>
    </message>
    <message>
        <source>antorel Timeline Editor</source>
        <translation>antorel 타임라인 편집기</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>파일: %1
이유: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>파일이 아니라 폴더 또는 장치입니다.</translation>
    </message>
    <message>
        <source>You have no permission to read it.</source>
        <translation>읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Save Compositions</source>
        <translation>컴포지션 저장</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the Composition &quot;%1&quot; ?</source>
        <translation>컴포지션 &quot;%1&quot;의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>새 컴포지션</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>새 쇼</translation>
    </message>
    <message>
        <source>Create new show named &quot;%1&quot;</source>
        <translation>새 쇼 &quot;%1&quot; 만들기</translation>
    </message>
    <message>
        <source>Open Composition</source>
        <translation>컴포지션 열기</translation>
    </message>
    <message>
        <source>Vantorel Compositions (*.kxc)</source>
        <translation>Vantorel 컴포지션 (*.kxc)</translation>
    </message>
    <message>
        <source>Open Composition Error</source>
        <translation>컴포지션 열기 오류</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>파일을 읽을 수 없습니다!</translation>
    </message>
    <message>
        <source>The file is damaged or holds no composition.</source>
        <translation>파일이 손상되었거나 컴포지션이 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The lighting setup has unsaved changes. Replace it with the one saved in the composition?</source>
        <translation>조명 설정에 저장하지 않은 변경 내용이 있습니다. 컴포지션에 저장된 설정으로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The projector setup has unsaved changes. Replace it with the one saved in the composition?</source>
        <translation>프로젝터 설정에 저장하지 않은 변경 내용이 있습니다. 컴포지션에 저장된 설정으로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Open show named &quot;%1&quot;</source>
        <translation>쇼 &quot;%1&quot; 열기</translation>
    </message>
    <message>
        <source>Open new show named &quot;%1&quot;</source>
        <translation>새 쇼 &quot;%1&quot; 열기</translation>
    </message>
    <message>
        <source>Show Load Options</source>
        <translation>쇼 불러오기 옵션</translation>
    </message>
    <message>
        <source>Remove bus</source>
        <translation>버스 제거</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Load Animation Collection from file</source>
        <translation>파일에서 애니메이션 모음 불러오기</translation>
    </message>
    <message>
        <source>Set Animations to </source>
        <translation>애니메이션 설정: </translation>
    </message>
    <message>
        <source>Save Animation Collection Error</source>
        <translation>애니메이션 모음 저장 오류</translation>
    </message>
    <message>
        <source>Animation Collection is empty.</source>
        <translation>애니메이션 모음이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Load Pattern Collection from file</source>
        <translation>파일에서 패턴 모음 불러오기</translation>
    </message>
    <message>
        <source>Set Patterns to </source>
        <translation>패턴 설정: </translation>
    </message>
    <message>
        <source>Save Pattern Collection Error</source>
        <translation>패턴 모음 저장 오류</translation>
    </message>
    <message>
        <source>Pattern Collection is empty.</source>
        <translation>패턴 모음이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>%1 불러오기 오류</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>파일 저장 오류</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>쓰기용으로 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Decoding Media...</source>
        <translation>미디어 디코딩 중...</translation>
    </message>
    <message>
        <source>Error loading media</source>
        <translation>미디어 불러오기 오류</translation>
    </message>
    <message>
        <source>Audio from media file &quot;%1&quot; could not be loaded.</source>
        <translation>미디어 파일 &quot;%1&quot;의 오디오를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Load Audio File</source>
        <translation>오디오 파일 불러오기</translation>
    </message>
    <message>
        <source>Set Composition Duration</source>
        <translation>컴포지션 길이 설정</translation>
    </message>
    <message>
        <source>Set Composition duration to duration of Audio File (%1) ? </source>
        <translation>컴포지션 길이를 오디오 파일 길이(%1)로 설정할까요? </translation>
    </message>
    <message>
        <source>Extend Show Duration?</source>
        <translation>쇼 길이를 늘릴까요?</translation>
    </message>
    <message>
        <source>This media file is longer then the current show duration. Extend show length to media duration ?</source>
        <translation>이 미디어 파일은 현재 쇼보다 깁니다. 쇼 길이를 미디어 길이로 늘릴까요?</translation>
    </message>
    <message>
        <source>Load Media File</source>
        <translation>미디어 파일 불러오기</translation>
    </message>
    <message>
        <source>Media Files (*.*)</source>
        <translation>미디어 파일 (*.*)</translation>
    </message>
    <message>
        <source>Load Media File Error</source>
        <translation>미디어 파일 불러오기 오류</translation>
    </message>
    <message>
        <source>Embed Media File?</source>
        <translation>미디어 파일을 포함할까요?</translation>
    </message>
    <message>
        <source>Embed media file &quot;%1&quot; into the show file?</source>
        <translation>미디어 파일 &quot;%1&quot;을(를) 쇼 파일에 포함할까요?</translation>
    </message>
    <message>
        <source>Media can not be played!</source>
        <translation>미디어를 재생할 수 없습니다!</translation>
    </message>
    <message>
        <source>Embed this Media File into show?</source>
        <translation>이 미디어 파일을 쇼에 포함할까요?</translation>
    </message>
    <message>
        <source>Import Media</source>
        <translation>미디어 가져오기</translation>
    </message>
    <message>
        <source>Load Animation</source>
        <translation>애니메이션 불러오기</translation>
    </message>
    <message>
        <source>Load Pattern</source>
        <translation>패턴 불러오기</translation>
    </message>
    <message>
        <source>Load Media</source>
        <translation>미디어 불러오기</translation>
    </message>
    <message>
        <source>Remove Media</source>
        <translation>미디어 제거</translation>
    </message>
    <message>
        <source>Video Export</source>
        <translation>비디오 내보내기</translation>
    </message>
    <message>
        <source>No projector shows a bus of this composition, so every frame of the movie would be black. Map a bus to a projector under Busses &amp; Projectors › Projector Setup first, or export anyway?</source>
        <translation>이 컴포지션의 버스를 보여 주는 프로젝터가 없으므로 영상의 모든 프레임이 검은색이 됩니다. 먼저 버스 &amp; 프로젝터 › 프로젝터 설정에서 버스를 프로젝터에 매핑하시겠습니까, 아니면 그대로 내보내시겠습니까?</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is larger than %2 x %2 pixels.</source>
        <translation>그림 &quot;%1&quot;이(가) %2 x %2 픽셀보다 큽니다.</translation>
    </message>
    <message>
        <source>%1 found nothing to act on.</source>
        <translation>&apos;%1&apos;에 적용할 대상이 없습니다.</translation>
    </message>
    <message>
        <source>The animations are the default collection from now on.</source>
        <translation>이제부터 이 애니메이션들이 기본 모음입니다.</translation>
    </message>
    <message>
        <source>The patterns are the default collection from now on.</source>
        <translation>이제부터 이 패턴들이 기본 모음입니다.</translation>
    </message>
    <message>
        <source>Audio Files (%1)</source>
        <translation>오디오 파일 (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>ILDA and WAV export is not part of this version.</source>
        <translation>ILDA 및 WAV 내보내기는 이 버전에 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The program&apos;s own collection is not part of this version.</source>
        <translation>프로그램 자체 컬렉션은 이 버전에 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The window this opens is not part of this program.</source>
        <translation>이 항목이 여는 창은 이 프로그램에 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Demo Pattern</source>
        <translation>데모 패턴</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineEditorForm</name>
    <message>
        <source>Timeline Editor</source>
        <translation>타임라인 편집기</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Recently Opened</source>
        <translation>최근에 연 파일(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>설정(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Video...</source>
        <translation>비디오(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;ILDA / WAV...</source>
        <translation>ILDA / WAV(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>재생(&amp;P)</translation>
    </message>
    <message>
        <source>Play S&amp;election</source>
        <translation>선택 영역 재생(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Loop</source>
        <translation>반복(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>정지(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>일시 정지(&amp;A)</translation>
    </message>
    <message>
        <source>L&amp;ink to Timecode</source>
        <translation>타임코드에 연결(&amp;I)</translation>
    </message>
    <message>
        <source>Link Playback to received Timecode</source>
        <translation>재생을 수신한 타임코드에 연결</translation>
    </message>
    <message>
        <source>&amp;Timecode Settings...</source>
        <translation>타임코드 설정(&amp;T)...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>복사(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear Selection</source>
        <translation>선택 해제(&amp;C)</translation>
    </message>
    <message>
        <source>I&amp;nvert Selection</source>
        <translation>선택 반전(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>삽입(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>선택 항목 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom In &amp;Tracks</source>
        <translation>트랙 확대(&amp;T)</translation>
    </message>
    <message>
        <source>Zoom Out T&amp;racks</source>
        <translation>트랙 축소(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>격자 표시(&amp;G)</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>격자에 맞춤(&amp;S)</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>격자에 맞춤</translation>
    </message>
    <message>
        <source>Show S&amp;pectrogram</source>
        <translation>스펙트로그램 표시(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>전체 화면(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;creenshot</source>
        <translation>스크린샷(&amp;C)</translation>
    </message>
    <message>
        <source>Screenshot s&amp;mall</source>
        <translation>작은 스크린샷(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add Busses...</source>
        <translation>버스 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Projector Setup...</source>
        <translation>프로젝터 설정(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Add new Animation...</source>
        <translation>새 애니메이션 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>Load Animation...</source>
        <translation>애니메이션 불러오기...</translation>
    </message>
    <message>
        <source>&amp;Load Collection...</source>
        <translation>모음 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save Collection As...</source>
        <translation>다른 이름으로 모음 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Save as &amp;default</source>
        <translation>기본값으로 저장(&amp;D)</translation>
    </message>
    <message>
        <source>Load &amp;Pattern...</source>
        <translation>패턴 불러오기(&amp;P)...</translation>
    </message>
    <message>
        <source>Save &amp;current Pattern as...</source>
        <translation>현재 패턴을 다른 이름으로 저장(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Save Collection &amp;As...</source>
        <translation>다른 이름으로 모음 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Import Media...</source>
        <translation>미디어 가져오기...</translation>
    </message>
    <message>
        <source>&amp;Add new Cue List...</source>
        <translation>새 큐 목록 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Programmer...</source>
        <translation>프로그래머(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Fixture Patch...</source>
        <translation>조명기 패치(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Application...</source>
        <translation>프로그램(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>도움말(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>Vantorel 정보</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Load Audio</source>
        <translation>오디오 불러오기</translation>
    </message>
    <message>
        <source>Monitor Off</source>
        <translation>모니터 끄기</translation>
    </message>
    <message>
        <source>&amp;Composition</source>
        <translation>컴포지션(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>내보내기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>재생(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>창</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>도크(&amp;D)</translation>
    </message>
    <message>
        <source>Tool&amp;bars</source>
        <translation>도구 모음(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Busses &amp;&amp; Projectors</source>
        <translation>버스 및 프로젝터(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>애니메이션(&amp;A)</translation>
    </message>
    <message>
        <source>Set &amp;to</source>
        <translation>설정 대상(&amp;T)</translation>
    </message>
    <message>
        <source>Pa&amp;tterns</source>
        <translation>패턴(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Media</source>
        <translation>미디어(&amp;M)</translation>
    </message>
    <message>
        <source>Cue Lists &amp;&amp; &amp;Fixtures</source>
        <translation>큐 목록 및 조명기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>트랜스포트</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Clip &amp;&amp; Effect Settings</source>
        <translation>클립 &amp;&amp; 효과 설정</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create a new animation in animation editor and add it to the composition.</source>
        <translation>애니메이션 편집기에서 새 애니메이션을 만들어 컴포지션에 추가합니다.</translation>
    </message>
    <message>
        <source>Load media from file and add them to the composition.</source>
        <translation>파일에서 미디어를 불러와 컴포지션에 추가합니다.</translation>
    </message>
    <message>
        <source>Load patterns from file and add them to the composition.</source>
        <translation>파일에서 패턴을 불러와 컴포지션에 추가합니다.</translation>
    </message>
    <message>
        <source>Load media from file and add it to the composition.</source>
        <translation>파일에서 미디어를 불러와 컴포지션에 추가합니다.</translation>
    </message>
    <message>
        <source>Create a new cue list.</source>
        <translation>새 큐 목록을 만듭니다.</translation>
    </message>
    <message>
        <source>Insert new Animation</source>
        <translation>새 애니메이션 삽입</translation>
    </message>
    <message>
        <source>Patte&amp;rns</source>
        <translation>패턴(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;ue Lists</source>
        <translation>큐 목록(&amp;U)</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>애니메이션(&amp;N)</translation>
    </message>
    <message>
        <source>Me&amp;dia</source>
        <translation>미디어(&amp;D)</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineEffectList</name>
    <message>
        <source>Clips</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>Text Clip</source>
        <translation>텍스트 클립</translation>
    </message>
    <message>
        <source>Pattern Clip</source>
        <translation>패턴 클립</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>미디어 클립</translation>
    </message>
    <message>
        <source>Cue List Clip</source>
        <translation>큐 목록 클립</translation>
    </message>
    <message>
        <source>Comment Clip</source>
        <translation>주석 클립</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Move horizontally</source>
        <translation>가로로 이동</translation>
    </message>
    <message>
        <source>Move vertically</source>
        <translation>세로로 이동</translation>
    </message>
    <message>
        <source>Move in depth</source>
        <translation>깊이 방향으로 이동</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>경로 이동</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Rotate X</source>
        <translation>X축 회전</translation>
    </message>
    <message>
        <source>Rotate Y</source>
        <translation>Y축 회전</translation>
    </message>
    <message>
        <source>Rotate Z</source>
        <translation>Z축 회전</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>깊이</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 변경</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>Shear X by Y</source>
        <translation>Y에 따라 X 기울이기</translation>
    </message>
    <message>
        <source>Shear Y by X</source>
        <translation>X에 따라 Y 기울이기</translation>
    </message>
    <message>
        <source>Shear X by Z</source>
        <translation>Z에 따라 X 기울이기</translation>
    </message>
    <message>
        <source>Shear Z by X</source>
        <translation>X에 따라 Z 기울이기</translation>
    </message>
    <message>
        <source>Shear Y by Z</source>
        <translation>Z에 따라 Y 기울이기</translation>
    </message>
    <message>
        <source>Shear Z by Y</source>
        <translation>Y에 따라 Z 기울이기</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>Accent Intensity</source>
        <translation>강조 강도</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Color Key Frames</source>
        <translation>색 키프레임</translation>
    </message>
    <message>
        <source>Color Parameters</source>
        <translation>색 매개변수</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>색조 이동</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Complementary Color</source>
        <translation>보색</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라디언트</translation>
    </message>
    <message>
        <source>Sub Path</source>
        <translation>부분 경로</translation>
    </message>
    <message>
        <source>Sub Path In</source>
        <translation>부분 경로 시작</translation>
    </message>
    <message>
        <source>Sub Path Out</source>
        <translation>부분 경로 끝</translation>
    </message>
    <message>
        <source>Sub Path In &amp; Out</source>
        <translation>부분 경로 시작 &amp; 끝</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Crop Left</source>
        <translation>왼쪽 자르기</translation>
    </message>
    <message>
        <source>Crop Right</source>
        <translation>오른쪽 자르기</translation>
    </message>
    <message>
        <source>Crop Left &amp; Right</source>
        <translation>왼쪽 &amp; 오른쪽 자르기</translation>
    </message>
    <message>
        <source>Crop Top</source>
        <translation>위쪽 자르기</translation>
    </message>
    <message>
        <source>Crop Bottom</source>
        <translation>아래쪽 자르기</translation>
    </message>
    <message>
        <source>Crop Top &amp; Bottom</source>
        <translation>위쪽 &amp; 아래쪽 자르기</translation>
    </message>
    <message>
        <source>Crop All</source>
        <translation>모두 자르기</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>원근</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Distort</source>
        <translation>왜곡</translation>
    </message>
    <message>
        <source>Twirl</source>
        <translation>소용돌이</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>회전 복사</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineScene</name>
    <message>
        <source>Edit Clip</source>
        <translation>클립 편집</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>&amp;Mapping...</source>
        <translation>매핑(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>표시(&amp;S)</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>빔</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>스크린</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>복제(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>Device...</source>
        <translation>장치...</translation>
    </message>
    <message>
        <source>Projector 1</source>
        <translation>프로젝터 1</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>[Assigned to %1]</source>
        <translation>[%1에 할당됨]</translation>
    </message>
    <message>
        <source>Add Projector</source>
        <translation>프로젝터 추가</translation>
    </message>
    <message>
        <source>&amp;Add Projector...</source>
        <translation>프로젝터 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>Clone Projector</source>
        <translation>프로젝터 복제</translation>
    </message>
    <message>
        <source>Remove Projector</source>
        <translation>프로젝터 제거</translation>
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
        <translation>타임라인 항목 놓기</translation>
    </message>
    <message>
        <source>Cut timeline items</source>
        <translation>타임라인 항목 잘라내기</translation>
    </message>
    <message>
        <source>Nothing to paste.</source>
        <translation>붙여 넣을 것이 없습니다.</translation>
    </message>
    <message>
        <source>Click to place selection.</source>
        <translation>클릭하여 선택 항목을 배치하십시오.</translation>
    </message>
    <message>
        <source>This Pattern uses the following busses,
 which are missing in your current composition:
</source>
        <translation>이 패턴은 다음 버스를 사용하지만,
 현재 컴포지션에는 없습니다:
</translation>
    </message>
    <message>
        <source>
Should they be added?</source>
        <translation>
추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Import Busses?</source>
        <translation>버스를 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>Add Busses</source>
        <translation>버스 추가</translation>
    </message>
    <message>
        <source>Place floating selection</source>
        <translation>떠 있는 선택 항목 배치</translation>
    </message>
    <message>
        <source>Move Key</source>
        <translation>키 이동</translation>
    </message>
    <message>
        <source>Move timeline items</source>
        <translation>타임라인 항목 이동</translation>
    </message>
    <message>
        <source>Scale timeline items</source>
        <translation>타임라인 항목 크기 조정</translation>
    </message>
    <message>
        <source>&amp;Remove Key</source>
        <translation>키 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>키 제거</translation>
    </message>
    <message>
        <source>&amp;New Item...</source>
        <translation>새 항목(&amp;N)...</translation>
    </message>
    <message>
        <source>loop start</source>
        <translation>루프 시작</translation>
    </message>
    <message>
        <source>loop end</source>
        <translation>루프 끝</translation>
    </message>
    <message>
        <source>show end</source>
        <translation>쇼 끝</translation>
    </message>
    <message>
        <source>Create New TimeLine Item</source>
        <translation>새 타임라인 항목 만들기</translation>
    </message>
    <message>
        <source>%1 is not an animation, frame or composition file</source>
        <translation>%1은(는) 애니메이션, 프레임 또는 컴포지션 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 is a gradient: drop it on a gradient list of the Animation Editor</source>
        <translation>%1은(는) 그라디언트입니다: 애니메이션 편집기의 그라디언트 목록에 놓으십시오</translation>
    </message>
    <message>
        <source>%1 holds a %2; the timeline takes animations and compositions</source>
        <translation>%1에는 %2이(가) 들어 있습니다. 타임라인은 애니메이션과 컴포지션만 받습니다</translation>
    </message>
    <message>
        <source>Not placed on the timeline: %1.</source>
        <translation>타임라인에 배치되지 않음: %1.</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>루프 시작 설정</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>루프 끝 설정</translation>
    </message>
    <message>
        <source>Set Show End</source>
        <translation>쇼 끝 설정</translation>
    </message>
</context>
<context>
    <name>TimeLine::TrackInfo</name>
    <message>
        <source>Tracks</source>
        <translation>트랙</translation>
    </message>
    <message>
        <source>Insert Track</source>
        <translation>트랙 삽입</translation>
    </message>
    <message>
        <source>Add Tracks...</source>
        <translation>트랙 추가...</translation>
    </message>
    <message>
        <source>Subtrack</source>
        <translation>하위 트랙</translation>
    </message>
    <message>
        <source>Add subtracks</source>
        <translation>하위 트랙 추가</translation>
    </message>
    <message>
        <source>Remove track</source>
        <translation>트랙 제거</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>선택한 트랙 제거</translation>
    </message>
    <message>
        <source>Insert Track(s)...</source>
        <translation>트랙 삽입...</translation>
    </message>
    <message>
        <source>Insert Subtrack(s)...</source>
        <translation>하위 트랙 삽입...</translation>
    </message>
    <message>
        <source>Remove Track</source>
        <translation>트랙 제거</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>트랙 추가</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>트랙 수</translation>
    </message>
    <message>
        <source>Add Subtracks</source>
        <translation>하위 트랙 추가</translation>
    </message>
    <message>
        <source>Number of Subtracks</source>
        <translation>하위 트랙 수</translation>
    </message>
    <message>
        <source>Not dropped: files go onto the timeline beside the track headers.</source>
        <translation>놓지 않았습니다: 파일은 트랙 헤더 옆의 타임라인에 놓으십시오.</translation>
    </message>
</context>
<context>
    <name>TimeLine::TrackItemSummaryWidget</name>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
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
        <translation>시작 시간 변경</translation>
    </message>
    <message>
        <source>Change End Time</source>
        <translation>끝 시간 변경</translation>
    </message>
    <message>
        <source>Change Duration</source>
        <translation>길이 변경</translation>
    </message>
</context>
<context>
    <name>TimeLine::Transport</name>
    <message>
        <source>TCR</source>
        <translation>TC수신</translation>
    </message>
    <message>
        <source>TC*</source>
        <translation>TC*</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Rem</source>
        <translation>남음</translation>
    </message>
</context>
<context>
    <name>TimeLine::VideoExport</name>
    <message>
        <source>Export Video File</source>
        <translation>비디오 파일 내보내기</translation>
    </message>
    <message>
        <source>H.264 / AAC Video (*.mp4)</source>
        <translation>H.264 / AAC 비디오 (*.mp4)</translation>
    </message>
    <message>
        <source>Video Export</source>
        <translation>비디오 내보내기</translation>
    </message>
    <message>
        <source>The video could not be written to &quot;%1&quot;.
%2</source>
        <translation>비디오를 &quot;%1&quot;에 쓸 수 없습니다.
%2</translation>
    </message>
    <message>
        <source>The stage could not be rendered for the video.
%1</source>
        <translation>비디오용 무대를 렌더링할 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>Rendering Video...</source>
        <translation>비디오 렌더링 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The stage could not be rendered for the video.</source>
        <translation>비디오용 무대를 렌더링할 수 없습니다.</translation>
    </message>
    <message>
        <source>The export was cancelled after %1 of %2 frames. Keep a video of the frames written?</source>
        <translation>내보내기가 %2개 프레임 중 %1개 후에 취소되었습니다. 기록된 프레임의 비디오를 유지하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TimeLineEditorStandIn</name>
    <message>
        <source>Timeline Editor</source>
        <translation>타임라인 편집기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>창</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>Vantorel 정보</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>새 컴포지션</translation>
    </message>
</context>
<context>
    <name>ToolAccentize</name>
    <message>
        <source>Select first point to define accent distance. Accents are distributed along the path.</source>
        <translation>강조점 간격을 정할 첫 번째 점을 선택하세요. 강조점은 경로를 따라 분배됩니다.</translation>
    </message>
    <message>
        <source>Select first point to define accent distance.</source>
        <translation>강조점 간격을 정할 첫 번째 점을 선택하세요.</translation>
    </message>
    <message>
        <source>Select second point to define accent distance. Accents are distributed along the path.</source>
        <translation>강조점 간격을 정할 두 번째 점을 선택하세요. 강조점은 경로를 따라 분배됩니다.</translation>
    </message>
    <message>
        <source>Select second point to define accent distance.</source>
        <translation>강조점 간격을 정할 두 번째 점을 선택하세요.</translation>
    </message>
    <message>
        <source>Accentize selected items</source>
        <translation>선택한 항목에 강조점 추가</translation>
    </message>
</context>
<context>
    <name>ToolBeam</name>
    <message>
        <source>Click to place beam. Clicking on path will place accent on path.</source>
        <translation>클릭하여 빔을 배치하세요. 경로를 클릭하면 경로에 강조점이 놓입니다.</translation>
    </message>
    <message>
        <source>Set Accent Color</source>
        <translation>강조 색 설정</translation>
    </message>
    <message>
        <source>Insert Path Node</source>
        <translation>경로 노드 삽입</translation>
    </message>
    <message>
        <source>Draw Beam</source>
        <translation>빔 그리기</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>빔</translation>
    </message>
</context>
<context>
    <name>ToolCircle</name>
    <message>
        <source>Select center of ellipse.</source>
        <translation>타원의 중심을 선택하세요.</translation>
    </message>
    <message>
        <source>Select first corner of ellipse bounding rectangle.</source>
        <translation>타원 경계 사각형의 첫 번째 모서리를 선택하세요.</translation>
    </message>
    <message>
        <source>Select radius of ellipse.</source>
        <translation>타원의 반지름을 선택하세요.</translation>
    </message>
    <message>
        <source>Select second corner of ellipse bounding rectangle.</source>
        <translation>타원 경계 사각형의 두 번째 모서리를 선택하세요.</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>원 그리기</translation>
    </message>
</context>
<context>
    <name>ToolCircularArc</name>
    <message>
        <source>Select start point of circular arc.</source>
        <translation>원호의 시작점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select second point of circular arc.</source>
        <translation>원호의 두 번째 점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select end point of circular arc.</source>
        <translation>원호의 끝점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Draw CircularArc</source>
        <translation>원호 그리기</translation>
    </message>
</context>
<context>
    <name>ToolFloatingSelection</name>
    <message>
        <source>Click to place pasted items.</source>
        <translation>클릭하여 붙여 넣은 항목을 배치하세요.</translation>
    </message>
    <message>
        <source>Idle.</source>
        <translation>대기 중.</translation>
    </message>
    <message>
        <source>Paste items into frame</source>
        <translation>항목을 프레임에 붙여 넣기</translation>
    </message>
</context>
<context>
    <name>ToolPath</name>
    <message>
        <source>Select start of path.</source>
        <translation>경로의 시작점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select curve points.</source>
        <translation>곡선 점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select polyline points.</source>
        <translation>폴리라인 점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Draw Path</source>
        <translation>경로 그리기</translation>
    </message>
    <message>
        <source>Path Object</source>
        <translation>경로 개체</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>ToolPipette</name>
    <message>
        <source>Click to get color from path or background image.</source>
        <translation>클릭하여 경로나 배경 이미지에서 색을 가져오세요.</translation>
    </message>
</context>
<context>
    <name>ToolPolygon</name>
    <message>
        <source>Select center of polygon.</source>
        <translation>다각형의 중심을 선택하세요.</translation>
    </message>
    <message>
        <source>Select radius and start angle of polygon.</source>
        <translation>다각형의 반지름과 시작 각도를 선택하세요.</translation>
    </message>
    <message>
        <source>Select number of polygon vertices.</source>
        <translation>다각형 꼭짓점의 수를 선택하세요.</translation>
    </message>
    <message>
        <source>Draw polygon</source>
        <translation>다각형 그리기</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>다각형 그리기</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>꼭짓점</translation>
    </message>
</context>
<context>
    <name>ToolRect</name>
    <message>
        <source>Select center of rectangle.</source>
        <translation>사각형의 중심을 선택하세요.</translation>
    </message>
    <message>
        <source>Select first corner of rectangle.</source>
        <translation>사각형의 첫 번째 모서리를 선택하세요.</translation>
    </message>
    <message>
        <source>Select corner of rectangle.</source>
        <translation>사각형의 모서리를 선택하세요.</translation>
    </message>
    <message>
        <source>Select second corner of rectangle.</source>
        <translation>사각형의 두 번째 모서리를 선택하세요.</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>사각형 그리기</translation>
    </message>
</context>
<context>
    <name>ToolRotate</name>
    <message>
        <source>Select start angle.</source>
        <translation>시작 각도를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select destination angle.</source>
        <translation>목표 각도를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select center point for shearing.</source>
        <translation>기울이기의 중심점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select center point for trapez.</source>
        <translation>사다리꼴 변형의 중심점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select center point for rotation.</source>
        <translation>회전의 중심점을 선택하십시오.</translation>
    </message>
    <message>
        <source>Shear Objects</source>
        <translation>개체 기울이기</translation>
    </message>
    <message>
        <source>Trapez distort Objects</source>
        <translation>개체 사다리꼴 변형</translation>
    </message>
    <message>
        <source>Rotate Objects</source>
        <translation>개체 회전</translation>
    </message>
</context>
<context>
    <name>ToolRotatedCopies</name>
    <message>
        <source>Select radius and start angle for rotated copies. (shift = no scaling)</source>
        <translation>회전 복사본의 반지름과 시작 각도를 선택하십시오. (Shift = 크기 유지)</translation>
    </message>
    <message>
        <source>Select number of copies.</source>
        <translation>복사본 수를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select center for rotated copies of selected objects.</source>
        <translation>선택한 개체의 회전 복사본 중심을 선택하십시오.</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>회전 복사본</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>복사본 수</translation>
    </message>
    <message>
        <source>Create rotated copies of selection</source>
        <translation>선택 영역의 회전 복사본 만들기</translation>
    </message>
    <message>
        <source>Create rotated copies of selected objects</source>
        <translation>선택한 개체의 회전 복사본 만들기</translation>
    </message>
</context>
<context>
    <name>ToolSelect</name>
    <message>
        <source>Select second corner to select objects.</source>
        <translation>객체를 선택하려면 두 번째 모서리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select first corner to select objects.</source>
        <translation>객체를 선택하려면 첫 번째 모서리를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ToolSelectArea</name>
    <message>
        <source>Select second corner to select area.</source>
        <translation>영역을 선택하려면 두 번째 모서리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select first corner to select area.</source>
        <translation>영역을 선택하려면 첫 번째 모서리를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ToolSpiral</name>
    <message>
        <source>Select center of spiral.</source>
        <translation>나선의 중심을 선택하세요.</translation>
    </message>
    <message>
        <source>Select radius and end angle of spiral.</source>
        <translation>나선의 반지름과 끝 각도를 선택하세요.</translation>
    </message>
    <message>
        <source>Select number of windings.</source>
        <translation>감은 횟수를 선택하세요.</translation>
    </message>
    <message>
        <source>Draw Spiral</source>
        <translation>나선 그리기</translation>
    </message>
</context>
<context>
    <name>ToolStar</name>
    <message>
        <source>Select center of star.</source>
        <translation>별의 중심을 선택하세요.</translation>
    </message>
    <message>
        <source>Select outer radius and end angle of star.</source>
        <translation>별의 바깥 반지름과 끝 각도를 선택하세요.</translation>
    </message>
    <message>
        <source>Select inner radius and number of prongs.</source>
        <translation>별의 안쪽 반지름과 꼭지 수를 선택하세요.</translation>
    </message>
    <message>
        <source>Draw star</source>
        <translation>별 그리기</translation>
    </message>
    <message>
        <source>Select inner radius.</source>
        <translation>안쪽 반지름을 선택하십시오.</translation>
    </message>
    <message>
        <source>Draw Star</source>
        <translation>별 그리기</translation>
    </message>
    <message>
        <source>Prongs</source>
        <translation>뾰족점</translation>
    </message>
</context>
<context>
    <name>ToolTiledCopies</name>
    <message>
        <source>Select first corner of tile.</source>
        <translation>타일의 첫 번째 모서리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Select second corner of tile.</source>
        <translation>타일의 두 번째 모서리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Create tiled copies of selection</source>
        <translation>선택 영역의 타일 복사본 만들기</translation>
    </message>
    <message>
        <source>Select second corner of tile. Tiles: %1x%2 are too many!</source>
        <translation>타일의 두 번째 모서리를 선택하십시오. 타일: %1x%2 너무 많습니다!</translation>
    </message>
    <message>
        <source>Select second corner of tile. Tiles: %1x%2</source>
        <translation>타일의 두 번째 모서리를 선택하십시오. 타일: %1x%2</translation>
    </message>
</context>
<context>
    <name>ToolWave</name>
    <message>
        <source>Select first point for base line of wave.</source>
        <translation>파동 기준선의 첫 번째 점을 선택하세요.</translation>
    </message>
    <message>
        <source>Select second point for base line of wave.</source>
        <translation>파동 기준선의 두 번째 점을 선택하세요.</translation>
    </message>
    <message>
        <source>Select height and frequency of wave.</source>
        <translation>파동의 높이와 주파수를 선택하세요.</translation>
    </message>
    <message>
        <source>Draw Wave</source>
        <translation>파동 그리기</translation>
    </message>
</context>
<context>
    <name>ToolZoomToSelection</name>
    <message>
        <source>Click Center</source>
        <translation>중심을 클릭하세요</translation>
    </message>
</context>
<context>
    <name>TrackItemTimeWidget</name>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>끝 시간</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Version %1 of Vantorel is available.
 You are currently using version %2, which is older.
 Download &amp; Install the newer version?</source>
        <translation>Vantorel %1 버전을 사용할 수 있습니다.
 현재 사용 중인 버전 %2은(는) 더 오래된 버전입니다.
 새 버전을 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Download page: %1</source>
        <translation>다운로드 페이지: %1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 사용 가능</translation>
    </message>
</context>
<context>
    <name>VantorelAboutUI</name>
    <message>
        <source>About Vantorel</source>
        <translation>Vantorel 정보</translation>
    </message>
</context>
<context>
    <name>VantorelMain</name>
    <message>
        <source>Projectors</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Animation Collection</source>
        <translation>애니메이션 모음</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>컴포지션</translation>
    </message>
    <message>
        <source>Pattern Collection</source>
        <translation>패턴 모음</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>팔레트</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>그라디언트</translation>
    </message>
    <message>
        <source>Gradient Collection</source>
        <translation>그라디언트 모음</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>조명기</translation>
    </message>
    <message>
        <source>Projector Mapping</source>
        <translation>프로젝터 매핑</translation>
    </message>
    <message>
        <source>Live Set</source>
        <translation>라이브 세트</translation>
    </message>
    <message>
        <source>Lighting Setup</source>
        <translation>조명 설정</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Fixture Library</source>
        <translation>조명기 라이브러리</translation>
    </message>
    <message>
        <source>Laser Font</source>
        <translation>레이저 글꼴</translation>
    </message>
    <message>
        <source>OpenGL Error</source>
        <translation>OpenGL 오류</translation>
    </message>
    <message>
        <source>Vantorel requires at least OpenGL Version 2.1.
 Please update the driver of your video card.</source>
        <translation>Vantorel은 OpenGL 2.1 이상이 필요합니다.
 그래픽 카드 드라이버를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Video Surface</source>
        <translation>비디오 화면</translation>
    </message>
    <message>
        <source>Show Video Surface</source>
        <translation>비디오 화면 표시</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>프로그래머</translation>
    </message>
    <message>
        <source>Show Programmer Window for Lighting Cues</source>
        <translation>조명 큐용 프로그래머 창 표시</translation>
    </message>
    <message>
        <source>Timeline Editor</source>
        <translation>타임라인 편집기</translation>
    </message>
    <message>
        <source>Show Timeline Editor Window</source>
        <translation>타임라인 편집기 창 표시</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>애니메이션 편집기</translation>
    </message>
    <message>
        <source>Show Animation Editor Window</source>
        <translation>애니메이션 편집기 창 표시</translation>
    </message>
    <message>
        <source>Show Projector Mapping Window</source>
        <translation>프로젝터 매핑 창 표시</translation>
    </message>
    <message>
        <source>Fixture Patch</source>
        <translation>조명기 패치</translation>
    </message>
    <message>
        <source>Show Fixture Patch Window</source>
        <translation>조명기 패치 창 표시</translation>
    </message>
    <message>
        <source>Master Laser Enable</source>
        <translation>레이저 마스터 사용</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <translation>오디오 장치 오류</translation>
    </message>
    <message>
        <source>Audio device &quot;%1&quot; not found.
 Change to default?</source>
        <translation>오디오 장치 &quot;%1&quot;을(를) 찾을 수 없습니다.
 기본 장치로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Connect Projector?</source>
        <translation>프로젝터를 연결하시겠습니까?</translation>
    </message>
    <message>
        <source>Connected %1 to device %2?</source>
        <translation>%1을(를) 장치 %2에 연결하시겠습니까?</translation>
    </message>
    <message>
        <source>Save Projectors Error</source>
        <translation>프로젝터 저장 오류</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>파일을 쓰기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Save Lighting Setup Error</source>
        <translation>조명 설정 저장 오류</translation>
    </message>
    <message>
        <source>Laser Fonts</source>
        <translation>레이저 글꼴</translation>
    </message>
    <message>
        <source>Damaged Setup</source>
        <translation>손상된 설정</translation>
    </message>
    <message>
        <source>Save Damaged Setup?</source>
        <translation>손상된 설정을 저장할까요?</translation>
    </message>
    <message>
        <source>Save Setup Error</source>
        <translation>설정 저장 오류</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1; it is not replaced.</source>
        <translation>%1의 사본을 보관할 수 없어 파일을 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Error saving %1 to file</source>
        <translation>%1 저장 오류</translation>
    </message>
    <message>
        <source>Save %1 to File</source>
        <translation>%1을(를) 파일로 저장</translation>
    </message>
    <message>
        <source>Vantorel %1 (*%2)</source>
        <translation>Vantorel %1 (*%2)</translation>
    </message>
    <message>
        <source>Invalid Filename.</source>
        <translation>잘못된 파일 이름입니다.</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>새 컴포지션</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>%1 불러오기 오류</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>파일을 읽을 수 없습니다!</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found.</source>
        <translation>파일 &quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; could not be read.</source>
        <translation>파일 &quot;%1&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>The manual &quot;%1&quot; cannot be opened:
%2</source>
        <translation>설명서 &quot;%1&quot;을(를) 열 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>ArtNET Settings...</source>
        <translation>ArtNET 설정...</translation>
    </message>
    <message>
        <source>GIMP Gradient (*.ggr)</source>
        <translation>GIMP 그라디언트 (*.ggr)</translation>
    </message>
    <message>
        <source>No program of the desktop could open the manual. It is the file
%1
and opens in any web browser.</source>
        <translation>데스크톱의 어떤 프로그램도 설명서를 열 수 없습니다. 설명서는 파일
%1
이며 모든 웹 브라우저에서 열 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be read completely: %n blocks of it are left out. The file stays as it is unless you choose to save over it.</source>
        <translation>
            <numerusform>%1을(를) 완전히 읽을 수 없습니다: %n개 블록이 빠졌습니다. 덮어쓰기를 선택하지 않으면 파일은 그대로 유지됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read. The file stays as it is unless you choose to save over it.</source>
        <translation>%1을(를) 읽을 수 없습니다. 덮어쓰기를 선택하지 않으면 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>%1 was damaged when it was read. Save the current setup over it? The damaged file is kept as %2.</source>
        <translation>%1을(를) 읽을 때 손상되어 있었습니다. 현재 설정을 그 위에 저장할까요? 손상된 파일은 %2(으)로 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation>레터박스</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>없음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>컬러 바(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>격자(&amp;G)</translation>
    </message>
    <message>
        <source>Show Time Code</source>
        <translation>타임코드 표시</translation>
    </message>
    <message>
        <source>Show Position</source>
        <translation>위치 표시</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>마스킹</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Source Projector...</source>
        <translation>소스 프로젝터(&amp;S)...</translation>
    </message>
    <message>
        <source>Select bus...</source>
        <translation>버스 선택...</translation>
    </message>
    <message>
        <source>Line Width...</source>
        <translation>선 두께...</translation>
    </message>
    <message>
        <source>Exit Fullscreen Mode</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>&amp;Screenshot</source>
        <translation>스크린샷(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Thumbnail</source>
        <translation>썸네일(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>레이저</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Test Image</source>
        <translation>테스트 이미지</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Select Projector for Video Surface</source>
        <translation>비디오 화면용 프로젝터 선택</translation>
    </message>
    <message>
        <source>Video Surface Projector:</source>
        <translation>비디오 화면 프로젝터:</translation>
    </message>
    <message>
        <source>Select Line Width</source>
        <translation>선 두께 선택</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version: </source>
        <translation>버전: </translation>
    </message>
    <message>
        <source>, built </source>
        <translation>, 빌드 </translation>
    </message>
    <message>
        <source>Professional Laser Show Software</source>
        <translation>전문 레이저 쇼 소프트웨어</translation>
    </message>
</context>
</TS>
