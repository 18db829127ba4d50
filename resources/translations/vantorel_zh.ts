<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddBussesDialog</name>
    <message>
        <source>Add Busses</source>
        <translation>添加总线</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>A bus name may not begin with &quot;#&quot;.</source>
        <translation>总线名称不能以&quot;#&quot;开头。</translation>
    </message>
    <message>
        <source>Bus &quot;%1&quot; already exists.
 Please select another name.</source>
        <translation>总线&quot;%1&quot;已存在。
 请选择其他名称。</translation>
    </message>
    <message>
        <source>Add Bus</source>
        <translation>添加总线</translation>
    </message>
    <message>
        <source>Add custom bus</source>
        <translation>添加自定义总线</translation>
    </message>
    <message>
        <source>Please select a bus name:</source>
        <translation>请选择总线名称：</translation>
    </message>
    <message>
        <source>Custom Bus</source>
        <translation>自定义总线</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditor</name>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>径向</translation>
    </message>
    <message>
        <source>Custom %1 %2</source>
        <translation>自定义 %1 %2</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> 帧/秒</translation>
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
        <translation>没有对象</translation>
    </message>
    <message>
        <source>%1 Object</source>
        <translation>%1 个对象</translation>
    </message>
    <message>
        <source>%1 Objects</source>
        <translation>%1 个对象</translation>
    </message>
    <message>
        <source>Total Length &lt;font color=%1&gt;%2&lt;/font&gt;</source>
        <translation>总长度 &lt;font color=%1&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Untitled Animation</source>
        <translation>未命名动画</translation>
    </message>
    <message>
        <source>Create new animation named &quot;%1&quot;</source>
        <translation>新建名为“%1”的动画</translation>
    </message>
    <message>
        <source>Enter Grid Value</source>
        <translation>输入网格值</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>网格：</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>删除区域</translation>
    </message>
    <message>
        <source>Cut Area</source>
        <translation>剪切区域</translation>
    </message>
    <message>
        <source>Can&apos;t paste to disabled layer.</source>
        <translation>无法粘贴到已锁定的图层。</translation>
    </message>
    <message>
        <source>Delete selected Layers</source>
        <translation>删除所选图层</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新建图层</translation>
    </message>
    <message>
        <source>A layer with number %1 already exists.
Please choose another layer number.</source>
        <translation>编号为 %1 的图层已存在。
请选择其他图层编号。</translation>
    </message>
    <message>
        <source>A layer with name &quot;%1&quot; already exists.
Please choose another layer name.</source>
        <translation>名为“%1”的图层已存在。
请选择其他图层名称。</translation>
    </message>
    <message>
        <source>Can&apos;t draw on disabled Layer.</source>
        <translation>无法在已锁定的图层上绘制。</translation>
    </message>
    <message>
        <source>Mirror Selection in both axis</source>
        <translation>沿两个轴镜像所选内容</translation>
    </message>
    <message>
        <source>Mirror Selection vertically</source>
        <translation>垂直镜像所选内容</translation>
    </message>
    <message>
        <source>Mirror Selection horizontally</source>
        <translation>水平镜像所选内容</translation>
    </message>
    <message>
        <source>Center Selected Items</source>
        <translation>居中所选项目</translation>
    </message>
    <message>
        <source>Maximize Selected Items</source>
        <translation>最大化所选项目</translation>
    </message>
    <message>
        <source>Flatten selected Objects</source>
        <translation>压平所选对象</translation>
    </message>
    <message>
        <source>Wrap around Sphere</source>
        <translation>包裹到球体</translation>
    </message>
    <message>
        <source>Wrap around Cylinder</source>
        <translation>包裹到圆柱体</translation>
    </message>
    <message>
        <source>Wrap around Cone</source>
        <translation>包裹到圆锥体</translation>
    </message>
    <message>
        <source>Invert Colors of selection</source>
        <translation>反转所选内容的颜色</translation>
    </message>
    <message>
        <source>Remove Accents</source>
        <translation>移除强调点</translation>
    </message>
    <message>
        <source>group selected items</source>
        <translation>组合所选项目</translation>
    </message>
    <message>
        <source>ungroup selected items</source>
        <translation>取消组合所选项目</translation>
    </message>
    <message>
        <source>Boolean Union</source>
        <translation>布尔并集</translation>
    </message>
    <message>
        <source>Optimize selected Frames.</source>
        <translation>优化所选帧。</translation>
    </message>
    <message>
        <source>Optimize Frame</source>
        <translation>优化帧</translation>
    </message>
    <message>
        <source>All supported image types</source>
        <translation>所有支持的图像类型</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>加载图像</translation>
    </message>
    <message>
        <source>Image aspect ratio (%1:1) is different from current animation aspect ratio (%2:1). Set Animation aspect ratio to image aspect ratio?</source>
        <translation>图像宽高比 (%1:1) 与当前动画宽高比 (%2:1) 不同。是否将动画宽高比设为图像宽高比？</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Auto-advance background image to %1?</source>
        <translation>自动将背景图像切换到 %1？</translation>
    </message>
    <message>
        <source>Recolor from Background Image</source>
        <translation>按背景图像重新着色</translation>
    </message>
    <message>
        <source>Create Raster</source>
        <translation>创建栅格</translation>
    </message>
    <message>
        <source>Animation Title</source>
        <translation>动画标题</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>未找到文件！</translation>
    </message>
    <message>
        <source>New animation title</source>
        <translation>新动画标题</translation>
    </message>
    <message>
        <source>Please select a title for the new animation:</source>
        <translation>请为新动画选择标题：</translation>
    </message>
    <message>
        <source>An animation titled &quot;%1&quot; already exists.
 Please select another title.</source>
        <translation>标题为“%1”的动画已存在。
 请选择其他标题。</translation>
    </message>
    <message>
        <source>Open Animation Error</source>
        <translation>打开动画出错</translation>
    </message>
    <message>
        <source>The file holds no animation.</source>
        <translation>该文件不包含动画。</translation>
    </message>
    <message>
        <source>Please select a title for the opened animation:</source>
        <translation>请为打开的动画选择标题：</translation>
    </message>
    <message>
        <source>Open animation named &quot;%1&quot;</source>
        <translation>打开名为“%1”的动画</translation>
    </message>
    <message>
        <source>Import Animation</source>
        <translation>导入动画</translation>
    </message>
    <message>
        <source>Import Animation Error</source>
        <translation>导入动画出错</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>无法读取文件！</translation>
    </message>
    <message>
        <source>Please choose a title for the imported animation:</source>
        <translation>请为导入的动画选择标题：</translation>
    </message>
    <message>
        <source>An animation named &quot;%1&quot; already exists.
 Please choose another name.</source>
        <translation>名为“%1”的动画已存在。
 请选择其他名称。</translation>
    </message>
    <message>
        <source>Imported from file %1.</source>
        <translation>从文件 %1 导入。</translation>
    </message>
    <message>
        <source>Add new animation named &quot;%1&quot;</source>
        <translation>添加名为“%1”的新动画</translation>
    </message>
    <message>
        <source>Clear selected Frames.</source>
        <translation>清空所选帧。</translation>
    </message>
    <message>
        <source>Print Frame</source>
        <translation>打印帧</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Set Palette to </source>
        <translation>将调色板设为 </translation>
    </message>
    <message>
        <source>Set Gradients to </source>
        <translation>将渐变设为 </translation>
    </message>
    <message>
        <source>Load Palette from file</source>
        <translation>从文件加载调色板</translation>
    </message>
    <message>
        <source>Save Palette Error</source>
        <translation>保存调色板出错</translation>
    </message>
    <message>
        <source>Palette is empty.</source>
        <translation>调色板为空。</translation>
    </message>
    <message>
        <source>Import Palette</source>
        <translation>导入调色板</translation>
    </message>
    <message>
        <source>Import Palette Error</source>
        <translation>导入调色板出错</translation>
    </message>
    <message>
        <source>Import Palette from file</source>
        <translation>从文件导入调色板</translation>
    </message>
    <message>
        <source>Load Gradient Collection from file</source>
        <translation>从文件加载渐变集</translation>
    </message>
    <message>
        <source>Save Gradient Collection Error</source>
        <translation>保存渐变集出错</translation>
    </message>
    <message>
        <source>Gradient Collection is empty.</source>
        <translation>渐变集为空。</translation>
    </message>
    <message>
        <source>Load Gradient</source>
        <translation>加载渐变</translation>
    </message>
    <message>
        <source>All  Import Formats (*.cat *.svg *.pic *.ani *.ild *.heb *.fra)</source>
        <translation>所有  导入格式 (*.cat *.svg *.pic *.ani *.ild *.heb *.fra)</translation>
    </message>
    <message>
        <source>LDS Frame Catalog (*.cat)</source>
        <translation>LDS 帧目录 (*.cat)</translation>
    </message>
    <message>
        <source>SVG File (*.svg)</source>
        <translation>SVG 文件 (*.svg)</translation>
    </message>
    <message>
        <source>LDS Picture (*.pic)</source>
        <translation>LDS 图片 (*.pic)</translation>
    </message>
    <message>
        <source>LDS Animation (*.ani)</source>
        <translation>LDS 动画 (*.ani)</translation>
    </message>
    <message>
        <source>ILDA Files (*.ild)</source>
        <translation>ILDA 文件 (*.ild)</translation>
    </message>
    <message>
        <source>HE Files (*.heb)</source>
        <translation>HE 文件 (*.heb)</translation>
    </message>
    <message>
        <source>FRA Files (*.fra)</source>
        <translation>FRA 文件 (*.fra)</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV 文件 (*.wav)</translation>
    </message>
    <message>
        <source>All supported palette formats (*.ild;*.rgb;*.pal;*.rcb;*.hep)</source>
        <translation>所有支持的调色板格式 (*.ild;*.rgb;*.pal;*.rcb;*.hep)</translation>
    </message>
    <message>
        <source>ILDA Palette (*.ild)</source>
        <translation>ILDA 调色板 (*.ild)</translation>
    </message>
    <message>
        <source>RGB Palette (*.rgb)</source>
        <translation>RGB 调色板 (*.rgb)</translation>
    </message>
    <message>
        <source>LDS Palette (*.pal)</source>
        <translation>LDS 调色板 (*.pal)</translation>
    </message>
    <message>
        <source>LDS Color Buffer (*.rcb)</source>
        <translation>LDS 颜色缓冲 (*.rcb)</translation>
    </message>
    <message>
        <source>HE Palette (*.hep)</source>
        <translation>HE 调色板 (*.hep)</translation>
    </message>
    <message>
        <source>Recent Colors...</source>
        <translation>最近使用的颜色...</translation>
    </message>
    <message>
        <source>Apply color to selection</source>
        <translation>将颜色应用到所选对象</translation>
    </message>
    <message>
        <source>Set accent intensity of selection</source>
        <translation>设置所选对象的强调强度</translation>
    </message>
    <message>
        <source>This change would leave the objects without area or out of every coordinate range: they stay as they were.</source>
        <translation>此更改会使对象失去面积或超出所有坐标范围：对象保持原样。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>tool tip: tool name and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Export Palette Error</source>
        <translation>导出调色板出错</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>导出调色板</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Palette exported to %1</source>
        <translation>调色板已导出到 %1</translation>
    </message>
    <message>
        <source>The palette is now the default of new animations.</source>
        <translation>此调色板现在是新动画的默认调色板。</translation>
    </message>
    <message>
        <source>The gradients are now the default of new animations.</source>
        <translation>这些渐变现在是新动画的默认渐变。</translation>
    </message>
    <message>
        <source>Nothing to paste.</source>
        <translation>没有可粘贴的内容。</translation>
    </message>
    <message>
        <source>Nothing to ungroup: each selected object holds one path.</source>
        <translation>无可取消组合的内容：每个选中对象只含一条路径。</translation>
    </message>
    <message>
        <source>Optimize: blanked moves %1 before, %2 after</source>
        <translation>优化：消隐移动 之前 %1，之后 %2</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>自定义 %1</translation>
    </message>
    <message>
        <source>Custom Radial %1</source>
        <translation>自定义 径向 %1</translation>
    </message>
    <message>
        <source>Custom Linear %2</source>
        <translation>自定义 线性 %2</translation>
    </message>
    <message>
        <source>Custom Radial %2</source>
        <translation>自定义 径向 %2</translation>
    </message>
    <message>
        <source>This tool is not part of this version.</source>
        <translation>此版本不包含该工具。</translation>
    </message>
    <message>
        <source>This command is not part of this version.</source>
        <translation>此版本不包含该命令。</translation>
    </message>
    <message>
        <source>Select two or more frames first.</source>
        <translation>请先选择两个或更多帧。</translation>
    </message>
    <message>
        <source>Load a background picture and show a frame first.</source>
        <translation>请先加载背景图像并显示一帧。</translation>
    </message>
    <message>
        <source>Load a background picture and select objects first.</source>
        <translation>请先加载背景图像并选择对象。</translation>
    </message>
    <message>
        <source>Background picture not loaded: %1</source>
        <translation>未加载背景图像：%1</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditorFrameList</name>
    <message>
        <source>No Frame</source>
        <translation>无帧</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>第 %1 帧，共 %2 帧</translation>
    </message>
    <message>
        <source>Insert Frame</source>
        <translation>插入帧</translation>
    </message>
    <message>
        <source>antorel Animation Editor</source>
        <translation>antorel 动画编辑器</translation>
    </message>
    <message>
        <source> - %1</source>
        <translation> - %1</translation>
    </message>
    <message>
        <source>Set Frame Name</source>
        <translation>设置帧名称</translation>
    </message>
    <message>
        <source>Frame name:</source>
        <translation>帧名称：</translation>
    </message>
    <message>
        <source>Reverse selected Frames</source>
        <translation>反转所选帧</translation>
    </message>
    <message>
        <source>Morph selected Frames</source>
        <translation>变形所选帧</translation>
    </message>
    <message>
        <source>Move Frames</source>
        <translation>移动帧</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::AnimationEditorScene</name>
    <message>
        <source>Drop Items into Frame</source>
        <translation>将项目放入帧</translation>
    </message>
    <message>
        <source>Not dropped: no frame is open to take it.</source>
        <translation>未放下：没有打开的帧可以接收。</translation>
    </message>
    <message>
        <source>Not dropped: the current layer is locked.</source>
        <translation>未放下：当前图层已锁定。</translation>
    </message>
    <message>
        <source>Not dropped: the animation has no layer to draw on.</source>
        <translation>未放下：动画没有可绘制的图层。</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ChangeColorsDialog</name>
    <message>
        <source>Change Colors</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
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
        <translation>更改所选对象的颜色</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ColorItemDelegate</name>
    <message>
        <source>Blank</source>
        <translation>消隐</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>青柠</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>薄荷</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水绿</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>钴蓝</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ColorPanel</name>
    <message>
        <source>Color: R%2 G%3 B%4</source>
        <translation>颜色：R%2 G%3 B%4</translation>
    </message>
    <message>
        <source>Invert Color</source>
        <translation>反转颜色</translation>
    </message>
    <message>
        <source>Color Dialog...</source>
        <translation>颜色对话框...</translation>
    </message>
    <message>
        <source>Change Palette Color</source>
        <translation>更改调色板颜色</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::PathExplorerDialog</name>
    <message>
        <source>Numeric Edit</source>
        <translation>数值编辑</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Select Node</source>
        <translation>选择节点</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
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
        <translation>左侧颜色</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>强调点</translation>
    </message>
    <message>
        <source>Color Right</source>
        <translation>右侧颜色</translation>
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
        <translation>强度</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Control Point</source>
        <translation>控制点</translation>
    </message>
    <message>
        <source>Close Path</source>
        <translation>闭合路径</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Remove Gradient</source>
        <translation>移除渐变</translation>
    </message>
    <message>
        <source>Path Explorer</source>
        <translation>路径浏览器</translation>
    </message>
    <message>
        <source>First Node</source>
        <translation>第一个节点</translation>
    </message>
    <message>
        <source>Previous Node</source>
        <translation>上一个节点</translation>
    </message>
    <message>
        <source>Next Node</source>
        <translation>下一个节点</translation>
    </message>
    <message>
        <source>Last Node</source>
        <translation>最后一个节点</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::PathObject</name>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Set Path Color</source>
        <translation>设置路径颜色</translation>
    </message>
    <message>
        <source>Insert Path Node</source>
        <translation>插入路径节点</translation>
    </message>
    <message>
        <source>Insert Control Node</source>
        <translation>插入控制节点</translation>
    </message>
    <message>
        <source>Reverse Path</source>
        <translation>反转路径</translation>
    </message>
    <message>
        <source>Path to Polygon</source>
        <translation>路径转为多边形</translation>
    </message>
    <message>
        <source>Split Path</source>
        <translation>拆分路径</translation>
    </message>
    <message>
        <source>Remove Segment</source>
        <translation>删除线段</translation>
    </message>
    <message>
        <source>Extract Segment</source>
        <translation>提取线段</translation>
    </message>
    <message>
        <source>Ungroup Path</source>
        <translation>取消路径编组</translation>
    </message>
    <message>
        <source>Set Path Index</source>
        <translation>设置路径索引</translation>
    </message>
    <message>
        <source>Set Object Index</source>
        <translation>设置对象索引</translation>
    </message>
    <message>
        <source>disable masking</source>
        <translation>禁用遮罩</translation>
    </message>
    <message>
        <source>set masking to odd even</source>
        <translation>将遮罩设为奇偶规则</translation>
    </message>
    <message>
        <source>set masking to non zero</source>
        <translation>将遮罩设为非零规则</translation>
    </message>
    <message>
        <source>toggle masking inverted</source>
        <translation>切换遮罩反转</translation>
    </message>
    <message>
        <source>Set layer of object to %1 (%2)</source>
        <translation>将对象的图层设为 %1 (%2)</translation>
    </message>
    <message>
        <source>Remove Vector</source>
        <translation>删除节点</translation>
    </message>
    <message>
        <source>Insert Vector</source>
        <translation>插入节点</translation>
    </message>
    <message>
        <source>Insert Control</source>
        <translation>插入控制点</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>To Polygon</source>
        <translation>转为多边形</translation>
    </message>
    <message>
        <source>Object Index: %1 / %2</source>
        <translation>对象索引：%1 / %2</translation>
    </message>
    <message>
        <source>Path Index: %1 / %2</source>
        <translation>路径索引：%1 / %2</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>奇偶</translation>
    </message>
    <message>
        <source>Non Zero Winding Order</source>
        <translation>非零环绕规则</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Move Vector</source>
        <translation>移动节点</translation>
    </message>
    <message>
        <source>Move Path Segment</source>
        <translation>移动路径段</translation>
    </message>
    <message>
        <source>Apply Color to selected Items</source>
        <translation>将颜色应用到所选项目</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::SequenceSettingsDialog</name>
    <message>
        <source>Animation Settings</source>
        <translation>动画设置</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>创建者</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>aspect ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Change Aspect Ratio</source>
        <translation>更改宽高比</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ShapeTool</name>
    <message>
        <source>Circle Object</source>
        <translation>圆对象</translation>
    </message>
    <message>
        <source>Circle Path</source>
        <translation>圆路径</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygon Object</source>
        <translation>多边形对象</translation>
    </message>
    <message>
        <source>Polygon Path</source>
        <translation>多边形路径</translation>
    </message>
    <message>
        <source>Star Object</source>
        <translation>星形对象</translation>
    </message>
    <message>
        <source>Star Path</source>
        <translation>星形路径</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>螺旋</translation>
    </message>
    <message>
        <source>Wave Object</source>
        <translation>波浪对象</translation>
    </message>
    <message>
        <source>Wave Path</source>
        <translation>波浪路径</translation>
    </message>
    <message>
        <source>Circular Arc</source>
        <translation>圆弧</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ShiftColorsDialog</name>
    <message>
        <source>Shift Colors</source>
        <translation>移动颜色</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Path Colors</source>
        <translation>路径颜色</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>强调点</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source> Segments</source>
        <translation> 段</translation>
    </message>
    <message>
        <source>Change Colors of Selection</source>
        <translation>更改所选对象的颜色</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::TiledCopiesDialog</name>
    <message>
        <source>Number of Tiles</source>
        <translation>平铺数量</translation>
    </message>
    <message>
        <source>Number of Tiles:</source>
        <translation>平铺数量：</translation>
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
        <translation>选择渐变的第二个点。</translation>
    </message>
    <message>
        <source>Select first point for gradient.</source>
        <translation>选择渐变的第一个点。</translation>
    </message>
    <message>
        <source>Apply Gradient</source>
        <translation>应用渐变</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::ToolText</name>
    <message>
        <source>Select first corner of text.</source>
        <translation>选择文本的第一个角。</translation>
    </message>
    <message>
        <source>Select center of text.</source>
        <translation>选择文本的中心。</translation>
    </message>
    <message>
        <source>Select second corner of text.</source>
        <translation>选择文本的第二个角。</translation>
    </message>
    <message>
        <source>Select corner of text.</source>
        <translation>选择文本的角。</translation>
    </message>
    <message>
        <source>The laser font &quot;%1&quot; is not installed.</source>
        <translation>未安装激光字体“%1”。</translation>
    </message>
    <message>
        <source>The text cannot be laid out.</source>
        <translation>无法排版该文本。</translation>
    </message>
    <message>
        <source>Draw Text</source>
        <translation>绘制文本</translation>
    </message>
</context>
<context>
    <name>AnimationEditor::VectorItem</name>
    <message>
        <source>Move Vector</source>
        <translation>移动节点</translation>
    </message>
    <message>
        <source>Delete Vector</source>
        <translation>删除节点</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>重设起点</translation>
    </message>
    <message>
        <source>Change Accent Intensity</source>
        <translation>更改强调强度</translation>
    </message>
    <message>
        <source>Set Point Color</source>
        <translation>设置点颜色</translation>
    </message>
    <message>
        <source>Set Accent Color</source>
        <translation>设置强调颜色</translation>
    </message>
    <message>
        <source>Split Path at Node</source>
        <translation>在节点处拆分路径</translation>
    </message>
    <message>
        <source>Rewind Path to Node</source>
        <translation>将路径起点设为节点</translation>
    </message>
</context>
<context>
    <name>ArtNetSettingsDialog</name>
    <message>
        <source>ArtNET Settings</source>
        <translation>ArtNET 设置</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>短名称:</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>长名称:</translation>
    </message>
    <message>
        <source>Net Address:</source>
        <translation>Net 地址:</translation>
    </message>
    <message>
        <source>Sub-Net Address:</source>
        <translation>Sub-Net 地址:</translation>
    </message>
    <message>
        <source>Vantorel Inputs / ArtNET Node DMX Outputs</source>
        <translation>Vantorel 输入 / ArtNET 节点 DMX 输出</translation>
    </message>
    <message>
        <source>Vantorel Outputs / ArtNET Node DMX Inputs</source>
        <translation>Vantorel 输出 / ArtNET 节点 DMX 输入</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Art-Net: UDP port %1 is in use by another program; input is off</source>
        <translation>Art-Net：UDP 端口 %1 被另一个程序占用；输入已关闭</translation>
    </message>
    <message>
        <source>UDP port %1 is in use by another program: Art-Net input is off, nothing from the network reaches this node. Output is sent from port %2. Close the other program, then switch Node off and on again.</source>
        <translation>UDP 端口 %1 被另一个程序占用：Art-Net 输入已关闭，网络上的任何数据都无法到达此节点。输出从端口 %2 发送。请关闭另一个程序，然后将“节点”关闭再重新打开。</translation>
    </message>
</context>
<context>
    <name>AttributeKinds</name>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>颜色轮</translation>
    </message>
    <message>
        <source>Gobo Wheel</source>
        <translation>图案轮</translation>
    </message>
    <message>
        <source>Gobo Rotation</source>
        <translation>图案旋转</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>烟雾</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>频闪</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>棱镜</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
</context>
<context>
    <name>AttributeSlider</name>
    <message>
        <source>Flash</source>
        <translation>快闪</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存储</translation>
    </message>
</context>
<context>
    <name>BoundedPicture</name>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is not a picture the program reads.</source>
        <translation>%1 不是本程序能读取的图像。</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels: a picture may be at most %4 pixels a side.</source>
        <translation>%1 为 %2 x %3 像素：图像每边最多 %4 像素。</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 已损坏。</translation>
    </message>
</context>
<context>
    <name>CameraParametersWidget</name>
    <message>
        <source>Camera Path</source>
        <translation>摄像机路径</translation>
    </message>
    <message>
        <source>Animation: Frame</source>
        <translation>动画：帧</translation>
    </message>
    <message>
        <source>Camera Path Animation</source>
        <translation>摄像机路径动画</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for the camera path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此选择用于摄像机路径的动画。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera Path Frame</source>
        <translation>摄像机路径帧</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame of the selected animation will be used for the camera path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此选择所选动画中用于摄像机路径的帧。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&quot;Look At&quot; - Path</source>
        <translation>“注视”路径</translation>
    </message>
    <message>
        <source>&quot;Look At&quot;- Animation</source>
        <translation>“注视”动画</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for the &amp;quot;look at&amp;quot;-path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此选择用于“注视”路径的动画。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&quot;Look At&quot;-Frame</source>
        <translation>“注视”帧</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame of the selected animation will be used for the &amp;quot;look at&amp;quot;-path.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此选择所选动画中用于“注视”路径的帧。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
</context>
<context>
    <name>ClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>选择动画</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用此控件选择此片段使用的动画&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始帧</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame will be the first frame of the animation which will be shown.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用此控件选择动画中第一个显示的帧。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>结束帧</translation>
    </message>
    <message>
        <source>With this control you select which frame will be the last frame of the animation which will be shown.</source>
        <translation>用此控件选择动画中最后一个显示的帧。</translation>
    </message>
    <message>
        <source>Morph, Morph Transition</source>
        <translation>变形、变形过渡</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Each Frame</source>
        <translation>每一帧</translation>
    </message>
    <message>
        <source>Start to End</source>
        <translation>从起始到结束</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <source>Animation: Start–End Frame</source>
        <translation>动画：起始–结束帧</translation>
    </message>
</context>
<context>
    <name>ColorParametersWidget</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color Key Frames</source>
        <translation>颜色关键帧</translation>
    </message>
    <message>
        <source>Key frame at the playhead</source>
        <translation>播放位置的关键帧</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Sliders</source>
        <translation>推子</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>触控板</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>快闪</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存储</translation>
    </message>
</context>
<context>
    <name>CropParametersWidget</name>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>左和右</translation>
    </message>
    <message>
        <source>Left / Right</source>
        <translation>左 / 右</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>top and bottom</source>
        <translation>上和下</translation>
    </message>
    <message>
        <source>Top / Bottom</source>
        <translation>上 / 下</translation>
    </message>
</context>
<context>
    <name>CueListParametersWidget</name>
    <message>
        <source>Cue List:</source>
        <translation>Cue 列表：</translation>
    </message>
    <message>
        <source>Select Cue List</source>
        <translation>选择 Cue 列表</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which cue list will be used for this cue list clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用此控件选择此 Cue 列表片段使用的 Cue 列表&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Click to scale selected Objects. Right-Click to rotate.
Shift Key=keep aspect ratio. Ctrl Key=scale around center / rotate in 15° steps</source>
        <translation>单击以缩放所选对象。右键单击以旋转。
Shift 键=保持宽高比。Ctrl 键=围绕中心缩放 / 以 15° 步进旋转</translation>
    </message>
    <message>
        <source>Click to scale width or height of selected Objects. Right-Click to shear.
Shift Key=keep aspect ratio. Ctrl Key=scale/shear around center</source>
        <translation>单击以缩放所选对象的宽度或高度。右键单击以错切。
Shift 键=保持宽高比。Ctrl 键=围绕中心缩放/错切</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Create a new Animation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;新建动画&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Open Animation</source>
        <translation>打开动画(&amp;O)</translation>
    </message>
    <message>
        <source>Open Animation File</source>
        <translation>打开动画文件</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Save Animation</source>
        <translation>保存动画(&amp;S)</translation>
    </message>
    <message>
        <source>Save animation to file</source>
        <translation>将动画保存到文件</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>删除(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>第一帧(&amp;F)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Switch to first frame</source>
        <translation>切换到第一帧</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>最后一帧(&amp;L)</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Switch to last frame</source>
        <translation>切换到最后一帧</translation>
    </message>
    <message>
        <source>Draw Poly&amp;Line</source>
        <translation>绘制折线(&amp;L)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Draw PolyLine</source>
        <translation>绘制折线</translation>
    </message>
    <message>
        <source>Draw Curve (&amp;K)</source>
        <translation>绘制曲线(&amp;K)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Draw Curve</source>
        <translation>绘制曲线</translation>
    </message>
    <message>
        <source>Draw &amp;Circle</source>
        <translation>绘制圆(&amp;C)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>绘制圆</translation>
    </message>
    <message>
        <source>Show &amp;Previous Frame</source>
        <translation>显示上一帧(&amp;P)</translation>
    </message>
    <message>
        <source>Show Previous Frame</source>
        <translation>显示上一帧</translation>
    </message>
    <message>
        <source>Load Bitmap...</source>
        <translation>加载位图...</translation>
    </message>
    <message>
        <source>Load bitmap image as background image.</source>
        <translation>加载位图作为背景图像。</translation>
    </message>
    <message>
        <source>Show &amp;Bitmap</source>
        <translation>显示位图(&amp;B)</translation>
    </message>
    <message>
        <source>Show Bitmap Background Image</source>
        <translation>显示位图背景图像</translation>
    </message>
    <message>
        <source>&amp;Show Grid</source>
        <translation>显示网格(&amp;S)</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Snap &amp;to Grid</source>
        <translation>对齐网格(&amp;T)</translation>
    </message>
    <message>
        <source>Draw &amp;Rectangle</source>
        <translation>绘制矩形(&amp;R)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Draw Circular &amp;Arc</source>
        <translation>绘制圆弧(&amp;A)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Draw Circular Arc</source>
        <translation>绘制圆弧</translation>
    </message>
    <message>
        <source>Draw &amp;Beam</source>
        <translation>绘制光束(&amp;B)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Draw Beam</source>
        <translation>绘制光束</translation>
    </message>
    <message>
        <source>Draw &amp;Text</source>
        <translation>绘制文字(&amp;T)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Draw Text</source>
        <translation>绘制文字</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>&amp;Select Area</source>
        <translation>选择区域(&amp;S)</translation>
    </message>
    <message>
        <source>Zoom to Selection</source>
        <translation>缩放到选区</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>选择(&amp;S)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select &amp;Area</source>
        <translation>区域选择(&amp;A)</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>区域选择</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>删除所选(&amp;D)</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export  Animation</source>
        <translation>导出动画</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Projectors...</source>
        <translation>投影仪(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>复制帧(&amp;D)</translation>
    </message>
    <message>
        <source>Dupliate Current Frame</source>
        <translation>复制当前帧</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一帧(&amp;N)</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Switch to next frame</source>
        <translation>切换到下一帧</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一帧(&amp;P)</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Switch to previous Frame</source>
        <translation>切换到上一帧</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;C)</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>全选(&amp;E)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Draw &amp;Polygon</source>
        <translation>绘制多边形(&amp;P)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>绘制多边形</translation>
    </message>
    <message>
        <source>Draw &amp;Star</source>
        <translation>绘制星形(&amp;S)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Rotate Selection</source>
        <translation>旋转所选</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Add Gradient to Selection</source>
        <translation>为所选添加渐变</translation>
    </message>
    <message>
        <source>Draw Sp&amp;iral</source>
        <translation>绘制螺旋(&amp;I)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Draw &amp;Wave</source>
        <translation>绘制波浪(&amp;W)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Draw Wave</source>
        <translation>绘制波浪</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>清除选择(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除选择</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>反向选择(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>T&amp;race Bitmap...</source>
        <translation>描摹位图(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Import Animation</source>
        <translation>导入动画</translation>
    </message>
    <message>
        <source>&amp;Bus Mappings...</source>
        <translation>总线映射(&amp;B)...</translation>
    </message>
    <message>
        <source>Bus Mappings</source>
        <translation>总线映射</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>Clear Frame</source>
        <translation>清空帧</translation>
    </message>
    <message>
        <source>&amp;horizontally</source>
        <translation>水平(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;vertically</source>
        <translation>垂直(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;both</source>
        <translation>两者(&amp;B)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>反转(&amp;R)</translation>
    </message>
    <message>
        <source>Reverse selected frames</source>
        <translation>反转所选帧</translation>
    </message>
    <message>
        <source>N&amp;ame...</source>
        <translation>命名(&amp;A)...</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>旋转副本</translation>
    </message>
    <message>
        <source>Tiled Copies</source>
        <translation>平铺副本</translation>
    </message>
    <message>
        <source>Accentize</source>
        <translation>添加强调点</translation>
    </message>
    <message>
        <source>&amp;Colorize from Bitmap</source>
        <translation>从位图着色(&amp;C)</translation>
    </message>
    <message>
        <source>Recolor from Background</source>
        <translation>按背景重新着色</translation>
    </message>
    <message>
        <source>Eyedropper</source>
        <translation>吸管</translation>
    </message>
    <message>
        <source>&amp;Current Frame</source>
        <translation>当前帧(&amp;C)</translation>
    </message>
    <message>
        <source>Preview for current frame only.</source>
        <translation>仅预览当前帧。</translation>
    </message>
    <message>
        <source>&amp;Selected Frames</source>
        <translation>所选帧(&amp;S)</translation>
    </message>
    <message>
        <source>Preview for frames selected in frame list.</source>
        <translation>预览帧列表中所选的帧。</translation>
    </message>
    <message>
        <source>&amp;All Frames</source>
        <translation>所有帧(&amp;A)</translation>
    </message>
    <message>
        <source>Preview for all frames in animation.</source>
        <translation>预览动画中的所有帧。</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>正向(&amp;F)</translation>
    </message>
    <message>
        <source>Play forward</source>
        <translation>正向播放</translation>
    </message>
    <message>
        <source>&amp;Backward</source>
        <translation>反向(&amp;B)</translation>
    </message>
    <message>
        <source>Play backwards.</source>
        <translation>反向播放。</translation>
    </message>
    <message>
        <source>&amp;Loop</source>
        <translation>循环(&amp;L)</translation>
    </message>
    <message>
        <source>Play in loop.</source>
        <translation>循环播放。</translation>
    </message>
    <message>
        <source>&amp;Ping Pong</source>
        <translation>往复(&amp;P)</translation>
    </message>
    <message>
        <source>After reaching start or end, continue in reverse direction.</source>
        <translation>到达开头或结尾后反向继续。</translation>
    </message>
    <message>
        <source>Wrap around &amp;Sphere</source>
        <translation>包裹到球体(&amp;S)</translation>
    </message>
    <message>
        <source>Wrap around &amp;Cylinder</source>
        <translation>包裹到圆柱(&amp;C)</translation>
    </message>
    <message>
        <source>Wrap around C&amp;one</source>
        <translation>包裹到圆锥(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Morph...</source>
        <translation>变形过渡(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Change Colors...</source>
        <translation>更改颜色(&amp;C)...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>设置(&amp;T)...</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>&amp;Shift Colors...</source>
        <translation>偏移颜色(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>加载(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Number of Edges...</source>
        <translation>边数(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Number of Prongs...</source>
        <translation>尖角数(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Number of Copies...</source>
        <translation>副本数(&amp;N)...</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>副本数</translation>
    </message>
    <message>
        <source>&amp;Pad</source>
        <translation>填充(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>重复(&amp;E)</translation>
    </message>
    <message>
        <source>Re&amp;flect</source>
        <translation>反射(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Linear</source>
        <translation>线性(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Conical</source>
        <translation>锥形(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Radial</source>
        <translation>径向(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <translation>点(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>线(&amp;L)</translation>
    </message>
    <message>
        <source>both &amp;&amp; &amp;keep aspect ratio</source>
        <translation>两者 &amp;&amp; 保持宽高比(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>前视图(&amp;F)</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Switch to front view.</source>
        <translation>切换到前视图。</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右视图(&amp;R)</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Switch to right view.</source>
        <translation>切换到右视图。</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>顶视图(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Switch to top view.</source>
        <translation>切换到顶视图。</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>底视图(&amp;B)</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Switch to bottom view.</source>
        <translation>切换到底视图。</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左视图(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Switch to left view.</source>
        <translation>切换到左视图。</translation>
    </message>
    <message>
        <source>R&amp;ear</source>
        <translation>后视图(&amp;E)</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Switch to rear view.</source>
        <translation>切换到后视图。</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Shear Selection</source>
        <translation>错切所选</translation>
    </message>
    <message>
        <source>&amp;Distribute Accents</source>
        <translation>分布强调点(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Union</source>
        <translation>并集(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Difference</source>
        <translation>差集(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>交集(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Exclusion</source>
        <translation>异或(&amp;E)</translation>
    </message>
    <message>
        <source>Di&amp;vision</source>
        <translation>分割(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Number of Tiles...</source>
        <translation>平铺数(&amp;N)...</translation>
    </message>
    <message>
        <source>Number of Tiles</source>
        <translation>平铺数</translation>
    </message>
    <message>
        <source>Save as &amp;default</source>
        <translation>保存为默认(&amp;D)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>&amp;Load Collection...</source>
        <translation>加载集合(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save Collection As...</source>
        <translation>集合另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>可见(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>锁定(&amp;L)</translation>
    </message>
    <message>
        <source>Load &amp;Gradient...</source>
        <translation>加载渐变(&amp;G)...</translation>
    </message>
    <message>
        <source>Save &amp;Current Gradient...</source>
        <translation>保存当前渐变(&amp;C)...</translation>
    </message>
    <message>
        <source>ILDA Default</source>
        <translation>ILDA 默认</translation>
    </message>
    <message>
        <source>ILDA Standard</source>
        <translation>ILDA 标准</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>反色(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Accents</source>
        <translation>强调点(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Gradients</source>
        <translation>渐变(&amp;G)</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>Trapez Distortion</source>
        <translation>梯形变形</translation>
    </message>
    <message>
        <source>R&amp;aster...</source>
        <translation>栅格(&amp;A)...</translation>
    </message>
    <message>
        <source>Create raster from background image</source>
        <translation>从背景图像创建栅格</translation>
    </message>
    <message>
        <source>&amp;Numerical...</source>
        <translation>数值编辑(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Depth</source>
        <translation>深度(&amp;D)</translation>
    </message>
    <message>
        <source>Laser Preview</source>
        <translation>激光预览</translation>
    </message>
    <message>
        <source>Drawing &amp;Area</source>
        <translation>绘图区域(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Selected &amp;Objects</source>
        <translation>所选对象(&amp;O)</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Show Blanking</source>
        <translation>显示消隐</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>动画编辑器</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>动画(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>绘制(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Docks</source>
        <translation>停靠窗口</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Zoom to</source>
        <translation>缩放到</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>&amp;Busses &amp;&amp; Projectors</source>
        <translation>总线 &amp;&amp; 投影仪(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>帧(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>布尔运算</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Distort</source>
        <translation>扭曲</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>调色板(&amp;P)</translation>
    </message>
    <message>
        <source>Set &amp;to</source>
        <translation>设为(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>图层(&amp;L)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Frame Controls</source>
        <translation>帧控制</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Gradients</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>强调点</translation>
    </message>
</context>
<context>
    <name>FixtureAttributeRangeEditor</name>
    <message>
        <source>Edit Fixture Attribute Ranges</source>
        <translation>编辑灯具属性范围</translation>
    </message>
    <message>
        <source>Ranges</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Image &amp; Color</source>
        <translation>图像和颜色</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中点</translation>
    </message>
    <message>
        <source>End</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove </source>
        <translation>移除(&amp;R) </translation>
    </message>
    <message>
        <source>&amp;Auto Create...</source>
        <translation>自动创建(&amp;A)...</translation>
    </message>
    <message>
        <source>Current Range</source>
        <translation>当前范围</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>槽位 %1</translation>
    </message>
    <message>
        <source>Create Fixture Ranges</source>
        <translation>创建灯具范围</translation>
    </message>
    <message>
        <source>Number of Positions:</source>
        <translation>位置数量：</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <translation>选择(&amp;S)...</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>加载(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>All supported Types Image Types</source>
        <translation>所有支持的图像类型</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>加载图像</translation>
    </message>
    <message>
        <source>The file %1 could not be read as an image, or it is too large.</source>
        <translation>无法将文件 %1 读取为图像，或者文件太大。</translation>
    </message>
</context>
<context>
    <name>FixtureEditor</name>
    <message>
        <source>Dimmer</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>Fixture Editor</source>
        <translation>灯具编辑器</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>&amp;Load Image...</source>
        <translation>加载图像(&amp;L)...</translation>
    </message>
    <message>
        <source>Personality</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Personality</source>
        <translation>添加模式</translation>
    </message>
    <message>
        <source>Remove current personality</source>
        <translation>移除当前模式</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Offset Coarse</source>
        <translation>通道（粗）</translation>
    </message>
    <message>
        <source>Offset Fine</source>
        <translation>通道（细）</translation>
    </message>
    <message>
        <source>Offset Finer</source>
        <translation>通道（更细）</translation>
    </message>
    <message>
        <source>MIB</source>
        <translation>MIB</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Remove </source>
        <translation>移除(&amp;R) </translation>
    </message>
    <message>
        <source>Ranges...</source>
        <translation>范围...</translation>
    </message>
    <message>
        <source>Manufacturer name missing</source>
        <translation>缺少制造商名称</translation>
    </message>
    <message>
        <source>Please provided the manufacturer name.</source>
        <translation>请输入制造商名称。</translation>
    </message>
    <message>
        <source>Type missing</source>
        <translation>缺少型号</translation>
    </message>
    <message>
        <source>Please provided the fixture type.</source>
        <translation>请输入灯具型号。</translation>
    </message>
    <message>
        <source>All supported Image Types</source>
        <translation>所有支持的图像类型</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>加载图像</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
</context>
<context>
    <name>FixtureEditorDelegate</name>
    <message>
        <source>Custom Attribute Name</source>
        <translation>自定义属性名称</translation>
    </message>
    <message>
        <source>Attribute Name:</source>
        <translation>属性名称：</translation>
    </message>
    <message>
        <source>Slot %1 is currently used by %2.
Reassign it?</source>
        <translation>通道 %1 当前被 %2 使用。
要重新分配吗？</translation>
    </message>
    <message>
        <source>Reassign slot?</source>
        <translation>重新分配通道？</translation>
    </message>
</context>
<context>
    <name>FixtureLibraryNames</name>
    <message>
        <source>Generic</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>CMY Wash</source>
        <translation>CMY 染色灯</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>调光器</translation>
    </message>
    <message>
        <source>Fog Machine</source>
        <translation>烟雾机</translation>
    </message>
    <message>
        <source>Moving Head</source>
        <translation>摇头灯</translation>
    </message>
    <message>
        <source>RGB Par</source>
        <translation>RGB 帕灯</translation>
    </message>
    <message>
        <source>RGBA Par</source>
        <translation>RGBA 帕灯</translation>
    </message>
    <message>
        <source>RGBW Par</source>
        <translation>RGBW 帕灯</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>频闪灯</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 位</translation>
    </message>
</context>
<context>
    <name>FixtureLibrarySelector</name>
    <message>
        <source>Save File Error</source>
        <translation>保存文件错误</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Fixture Library</source>
        <translation>灯具库</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>灯具</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>加载...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Load Fixture Error</source>
        <translation>加载灯具错误</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>无法读取文件！</translation>
    </message>
    <message>
        <source>Load Fixture Library Error</source>
        <translation>加载灯具库错误</translation>
    </message>
    <message>
        <source>Patch Fixtures?</source>
        <translation>配接灯具？</translation>
    </message>
    <message>
        <source>Would you like to patch the added fixtures?</source>
        <translation>是否配接已添加的灯具？</translation>
    </message>
    <message>
        <source>Add Fixtures</source>
        <translation>添加灯具</translation>
    </message>
</context>
<context>
    <name>GradientParametersWidget</name>
    <message>
        <source>Color Gradient</source>
        <translation>颜色渐变</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>End / Radius / Angle</source>
        <translation>终点 / 半径 / 角度</translation>
    </message>
    <message>
        <source>Gradient Type</source>
        <translation>渐变类型</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>radial</source>
        <translation>径向</translation>
    </message>
    <message>
        <source>conic</source>
        <translation>锥形</translation>
    </message>
    <message>
        <source>Gradient Spread</source>
        <translation>渐变延展</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>reflect</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>每个对象</translation>
    </message>
    <message>
        <source>color each object</source>
        <translation>为每个对象着色</translation>
    </message>
    <message>
        <source>Fetch Gradient</source>
        <translation>获取渐变</translation>
    </message>
    <message>
        <source>Animation: Gradient</source>
        <translation>动画：渐变</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>选择动画</translation>
    </message>
</context>
<context>
    <name>HueShiftParametersWidget</name>
    <message>
        <source>Hue Shift</source>
        <translation>色调偏移</translation>
    </message>
</context>
<context>
    <name>KX::AudioFileReader</name>
    <message>
        <source>WAV Files</source>
        <translation>WAV 文件</translation>
    </message>
    <message>
        <source>MP3 Files</source>
        <translation>MP3 文件</translation>
    </message>
    <message>
        <source>MP4 Audio</source>
        <translation>MP4 音频</translation>
    </message>
    <message>
        <source>FLAC Files</source>
        <translation>FLAC 文件</translation>
    </message>
    <message>
        <source>Ogg Files</source>
        <translation>Ogg 文件</translation>
    </message>
    <message>
        <source>Opus Files</source>
        <translation>Opus 文件</translation>
    </message>
    <message>
        <source>AIFF Files</source>
        <translation>AIFF 文件</translation>
    </message>
    <message>
        <source>AAC Files</source>
        <translation>AAC 文件</translation>
    </message>
    <message>
        <source>WMA Files</source>
        <translation>WMA 文件</translation>
    </message>
</context>
<context>
    <name>KX::GradientCollection</name>
    <message>
        <source>Black to White</source>
        <translation>黑到白</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Rainbow, backwards</source>
        <translation>彩虹，反向</translation>
    </message>
    <message>
        <source>Radioactive</source>
        <translation>放射性</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>钢铁</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Chiquita</source>
        <translation>奇基塔</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>香蕉</translation>
    </message>
    <message>
        <source>Cold - Hot</source>
        <translation>冷 - 热</translation>
    </message>
    <message>
        <source>RYG</source>
        <translation>红黄绿</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message>
        <source>Heaven to Hell</source>
        <translation>天堂到地狱</translation>
    </message>
    <message>
        <source>Pure Gold</source>
        <translation>纯金</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>薰衣草</translation>
    </message>
    <message>
        <source>Sky &amp; Grass</source>
        <translation>天空 &amp; 草地</translation>
    </message>
    <message>
        <source>Sky &amp; Sand</source>
        <translation>天空 &amp; 沙滩</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>大海</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>柠檬</translation>
    </message>
    <message>
        <source>Freaky</source>
        <translation>怪异</translation>
    </message>
</context>
<context>
    <name>KX::Import</name>
    <message>
        <source>SVG Import</source>
        <translation>SVG 导入</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>光束</translation>
    </message>
    <message>
        <source>Raw Points</source>
        <translation>原始点</translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation>文本 %1</translation>
    </message>
    <message>
        <source>BSpline</source>
        <translation>B 样条</translation>
    </message>
    <message>
        <source>HEB default layer</source>
        <translation>HEB 默认图层</translation>
    </message>
    <message>
        <source>Projector %1</source>
        <translation>投影仪 %1</translation>
    </message>
    <message>
        <source>CAT Part %1</source>
        <translation>CAT 部分 %1</translation>
    </message>
    <message>
        <source>Imported Curves 0</source>
        <translation>导入的曲线 0</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Curve Object</source>
        <translation>曲线对象</translation>
    </message>
</context>
<context>
    <name>KX::Layers</name>
    <message>
        <source>Default Layer</source>
        <translation>默认图层</translation>
    </message>
</context>
<context>
    <name>KeyFramerWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Key Frame Animation</source>
        <translation>关键帧动画</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotate along path</source>
        <translation>沿路径旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
</context>
<context>
    <name>LayerNewDialog</name>
    <message>
        <source>New Layer</source>
        <translation>新建图层</translation>
    </message>
    <message>
        <source>Layer Name:</source>
        <translation>图层名称：</translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation>图层编号：</translation>
    </message>
</context>
<context>
    <name>MappingHeaderWidget</name>
    <message>
        <source>%1k</source>
        <translation>%1千</translation>
    </message>
</context>
<context>
    <name>MediaClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Media:</source>
        <translation>媒体：</translation>
    </message>
    <message>
        <source>Select Media</source>
        <translation>选择媒体</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which media will be used for this clip.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用此控件选择此片段使用的媒体。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Adjust Length</source>
        <translation>调整长度</translation>
    </message>
    <message>
        <source>Time Offset:</source>
        <translation>时间偏移：</translation>
    </message>
</context>
<context>
    <name>MoveParametersWidget</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Direction of Motion</source>
        <translation>运动方向</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
</context>
<context>
    <name>OpenShowDialog</name>
    <message>
        <source>Show Load Options</source>
        <translation>演出加载选项</translation>
    </message>
    <message>
        <source>Load Projector Setup</source>
        <translation>加载投影仪设置</translation>
    </message>
    <message>
        <source>Load Lighting Setup</source>
        <translation>加载灯光设置</translation>
    </message>
</context>
<context>
    <name>PanTiltSlider</name>
    <message>
        <source>Sliders</source>
        <translation>推子</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>触控板</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>快闪</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存储</translation>
    </message>
</context>
<context>
    <name>ParameterEditorWidget</name>
    <message>
        <source>Source Waveform or Path</source>
        <translation>源波形或路径</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>常量</translation>
    </message>
    <message>
        <source>&amp;Constant</source>
        <translation>常量(&amp;C)</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Waveform Type</source>
        <translation>波形类型</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>波形(&amp;W)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>smooth curves</source>
        <translation>平滑曲线</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Selected Path Segment</source>
        <translation>所选路径段</translation>
    </message>
    <message>
        <source>Segment Type</source>
        <translation>段类型</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>路径(&amp;P)</translation>
    </message>
    <message>
        <source>Adjust Range...</source>
        <translation>调整范围...</translation>
    </message>
    <message>
        <source>Repetition, Shift and Sampling of Source Waveform</source>
        <translation>源波形的重复、偏移与采样</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>采样</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>采样数</translation>
    </message>
    <message>
        <source>Repetition/Velocity</source>
        <translation>重复/速度</translation>
    </message>
    <message>
        <source>Repetitions</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>Repetition Mode</source>
        <translation>重复模式</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>reflect</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>pad</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>扇形分布</translation>
    </message>
    <message>
        <source>Fan Type</source>
        <translation>扇形类型</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Object Index</source>
        <translation>对象索引</translation>
    </message>
    <message>
        <source>Layer Index</source>
        <translation>图层索引</translation>
    </message>
    <message>
        <source>Bus Index X</source>
        <translation>总线索引 X</translation>
    </message>
    <message>
        <source>Bus Index Y</source>
        <translation>总线索引 Y</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>当前值</translation>
    </message>
</context>
<context>
    <name>ParameterRangeDialog</name>
    <message>
        <source>Edit Parameter Range</source>
        <translation>编辑参数范围</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>PatchDialog</name>
    <message>
        <source>Fixture Patch</source>
        <translation>灯具配接</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>灯具</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>配接</translation>
    </message>
    <message>
        <source>Universe Patch</source>
        <translation>域配接</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>DMX Outputs</source>
        <translation>DMX 输出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>将灯具 %1 配接到地址 %2</translation>
    </message>
    <message>
        <source>Not dropped: the patch takes fixtures from this program&apos;s fixture lists.</source>
        <translation>未放下：配接只接收本程序灯具列表中的灯具。</translation>
    </message>
    <message>
        <source>Not dropped: choose a universe to patch into first.</source>
        <translation>未放下：请先选择要配接的域。</translation>
    </message>
</context>
<context>
    <name>PathMotionParametersWidget</name>
    <message>
        <source>Path Frame</source>
        <translation>路径帧</translation>
    </message>
    <message>
        <source>Animation: Frame</source>
        <translation>动画：帧</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>选择动画</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此选择此片段使用的动画&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>起始帧</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which frame will be the first frame of the animation which will be shown.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此选择动画中首先显示的帧。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>路径运动</translation>
    </message>
    <message>
        <source>rotate along path</source>
        <translation>沿路径旋转</translation>
    </message>
    <message>
        <source>in 3D</source>
        <translation>三维</translation>
    </message>
    <message>
        <source>color from path</source>
        <translation>取路径颜色</translation>
    </message>
    <message>
        <source>Current Path Value</source>
        <translation>当前路径值</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
</context>
<context>
    <name>PatternClipParametersWidget</name>
    <message>
        <source>Pattern:</source>
        <translation>图案：</translation>
    </message>
    <message>
        <source>Select Animation</source>
        <translation>选择动画</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;With this control you select which animation will be used for this clip&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用此控件选择此片段使用的动画&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlayClipParametersWidget</name>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Reflect</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>缩放：</translation>
    </message>
</context>
<context>
    <name>PresetProgrammer</name>
    <message>
        <source>Cut Items</source>
        <translation>剪切项目</translation>
    </message>
    <message>
        <source>Create Fixture Group named &quot;%1&quot;</source>
        <translation>创建名为&quot;%1&quot;的灯具组</translation>
    </message>
    <message>
        <source>Create Preset named &quot;%1&quot;</source>
        <translation>创建名为&quot;%1&quot;的预设</translation>
    </message>
    <message>
        <source>Store Preset named &quot;%1&quot;</source>
        <translation>存储名为&quot;%1&quot;的预设</translation>
    </message>
    <message>
        <source>Insert Cue List</source>
        <translation>插入 Cue 列表</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>移除 Cue</translation>
    </message>
    <message>
        <source>Add Cue</source>
        <translation>添加 Cue</translation>
    </message>
    <message>
        <source>Store Cue</source>
        <translation>存储 Cue</translation>
    </message>
    <message>
        <source>Set Fog Duration</source>
        <translation>设置烟雾持续时间</translation>
    </message>
    <message>
        <source>Fog Duration</source>
        <translation>烟雾持续时间</translation>
    </message>
    <message>
        <source>Preset Programmer</source>
        <translation>预设编程器</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>插入...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反向选择</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation>清除所选</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Patch...</source>
        <translation>配接...</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>烟雾</translation>
    </message>
    <message>
        <source>&amp;Fog Duration...</source>
        <translation>烟雾时长(&amp;F)...</translation>
    </message>
    <message>
        <source>ArtNET Settings...</source>
        <translation>ArtNET 设置...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>帮助...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>灯具</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>编组</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>编组</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Store
Preset</source>
        <translation>存储
预设</translation>
    </message>
    <message>
        <source>New
Preset</source>
        <translation>新建
预设</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>总控</translation>
    </message>
    <message>
        <source>Black
out</source>
        <translation>全
黑</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>Cue 列表</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>过渡</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Store
Cue</source>
        <translation>存储
Cue</translation>
    </message>
    <message>
        <source>Insert
Cue</source>
        <translation>插入
Cue</translation>
    </message>
    <message>
        <source>Remove
Cue</source>
        <translation>移除
Cue</translation>
    </message>
    <message>
        <source>&amp;Lighting</source>
        <translation>灯光(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Programmer</source>
        <translation>编程器(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fixtures</source>
        <translation>灯具(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;og</source>
        <translation>烟雾(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Store Preset</source>
        <translation>存储预设</translation>
    </message>
    <message>
        <source>Select the preset in the list to store the programmer&apos;s values into. Add a preset first when the list is empty.</source>
        <translation>请在列表中选择要存储编程器数值的预设。列表为空时，请先添加一个预设。</translation>
    </message>
    <message>
        <source>Select the cue of a cue list to store the programmer&apos;s values into. Add a cue list and a cue first when there is none.</source>
        <translation>请选择要存储编程器数值的 Cue 列表中的 Cue。如果没有，请先添加 Cue 列表和 Cue。</translation>
    </message>
    <message>
        <source>LIVE: the faders drive the output.</source>
        <translation>实时：推子控制输出。</translation>
    </message>
    <message>
        <source>The programmer&apos;s values are cleared.</source>
        <translation>编程器的值已清除。</translation>
    </message>
    <message>
        <source>Programmer reset: values, held output and selections cleared.</source>
        <translation>编程器已重置：值、保持的输出和选择已清除。</translation>
    </message>
    <message>
        <source>Change Cue Fade In</source>
        <translation>更改 Cue 淡入</translation>
    </message>
    <message>
        <source>Change Cue Fade Out</source>
        <translation>更改 Cue 淡出</translation>
    </message>
    <message>
        <source>Change Cue Delay In</source>
        <translation>更改 Cue 淡入延迟</translation>
    </message>
    <message>
        <source>Change Cue Delay Out</source>
        <translation>更改 Cue 淡出延迟</translation>
    </message>
    <message>
        <source>Change Cue Path</source>
        <translation>更改 Cue 路径</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>BLIND: the faders do not reach the output. Press %1 to send them.</source>
        <translation>盲操作：推子不会影响输出。按“%1”发送。</translation>
    </message>
    <message>
        <source>group</source>
        <comment>name of a new fixture group</comment>
        <translation>编组</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <comment>name of a new preset</comment>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Cuelist 1</source>
        <comment>name of a new cue list</comment>
        <translation>Cue 列表 1</translation>
    </message>
</context>
<context>
    <name>PreviewImageRenderer</name>
    <message>
        <source>Cannot create the requested OpenGL context!</source>
        <translation>无法创建所请求的 OpenGL 上下文！</translation>
    </message>
    <message>
        <source>The preview image needs a size of at least 1 x 1.</source>
        <translation>预览图像的尺寸至少需要 1 x 1。</translation>
    </message>
    <message>
        <source>Cannot create a %1 x %2 preview framebuffer.</source>
        <translation>无法创建 %1 x %2 的预览帧缓冲区。</translation>
    </message>
</context>
<context>
    <name>PreviewOptionsDialog</name>
    <message>
        <source>Preview Options</source>
        <translation>预览选项</translation>
    </message>
    <message>
        <source>Projector Preview Options</source>
        <translation>投影仪预览选项</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Scan Angle X</source>
        <translation>扫描角度 X</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 镜像</translation>
    </message>
    <message>
        <source>Scan Angle Y</source>
        <translation>扫描角度 Y</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 镜像</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Load Icon...</source>
        <translation>载入图标...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Change Preview Settings for Projector %1</source>
        <translation>更改投影仪 %1 的预览设置</translation>
    </message>
    <message>
        <source>All supported Image Types</source>
        <translation>所有支持的图像类型</translation>
    </message>
    <message>
        <source>Load Projector Image</source>
        <translation>载入投影仪图像</translation>
    </message>
</context>
<context>
    <name>PreviewPainter</name>
    <message>
        <source>The stage preview needs a current OpenGL context.</source>
        <translation>舞台预览需要一个当前的 OpenGL 上下文。</translation>
    </message>
    <message>
        <source>The stage preview needs OpenGL 2.1; the context offers %1.%2.</source>
        <translation>舞台预览需要 OpenGL 2.1；该上下文仅提供 %1.%2。</translation>
    </message>
    <message>
        <source>The stage preview&apos;s shaders failed; the preview stays off.
</source>
        <translation>舞台预览的着色器失败，预览保持关闭。
</translation>
    </message>
</context>
<context>
    <name>QAbstractItemModel</name>
    <message>
        <source>File incomplete</source>
        <translation>文件不完整</translation>
    </message>
    <message numerus="yes">
        <source>Parts of %1 could not be read and are left out (%n blocks). Saving it again would lose them.</source>
        <translation>
            <numerusform>%1 的部分内容无法读取，已被略去（%n 个块）。再次保存将丢失这些内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>the dropped items</source>
        <translation>拖放的项目</translation>
    </message>
    <message>
        <source>Remove items</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Change name from &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>将名称从“%1”改为“%2”</translation>
    </message>
    <message>
        <source>Drop Track Item on Track</source>
        <translation>将轨道项目放到轨道</translation>
    </message>
    <message>
        <source>Create FixtureGroup</source>
        <translation>创建灯具组</translation>
    </message>
    <message>
        <source>Modify Fixture Group</source>
        <translation>修改灯具组</translation>
    </message>
    <message>
        <source>Create Gradient</source>
        <translation>创建渐变</translation>
    </message>
    <message>
        <source>Drop Gradient on Palette</source>
        <translation>将渐变放到调色板</translation>
    </message>
    <message>
        <source>Drop Item</source>
        <translation>放置项目</translation>
    </message>
    <message>
        <source>Modify Item</source>
        <translation>修改项目</translation>
    </message>
    <message>
        <source>Apply Color to Frame</source>
        <translation>将颜色应用到帧</translation>
    </message>
    <message>
        <source>Drop Color on Layer</source>
        <translation>将颜色放到图层</translation>
    </message>
    <message>
        <source>Add Color to Gradient</source>
        <translation>将颜色添加到渐变</translation>
    </message>
    <message>
        <source>Drop Color</source>
        <translation>放置颜色</translation>
    </message>
    <message>
        <source>Drop File</source>
        <translation>放置文件</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>加载文件出错</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a valid file.</source>
        <translation>%1 不是有效的文件。</translation>
    </message>
    <message>
        <source>No Permission to read file %1.</source>
        <translation>没有读取文件 %1 的权限。</translation>
    </message>
    <message>
        <source>File is not valid.</source>
        <translation>文件无效。</translation>
    </message>
    <message>
        <source>SVG Import Error</source>
        <translation>SVG 导入出错</translation>
    </message>
    <message>
        <source>HEB Import Error</source>
        <translation>HEB 导入出错</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>值超出范围</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n values that are not numbers or lie outside the range their editor allows (%2). They were set to the default or the nearest bound.</source>
        <translation>
            <numerusform>%1 中有 %n 个值不是数字或超出其编辑器允许的范围（%2）。它们已被设为默认值或最近的边界值。</numerusform>
        </translation>
    </message>
    <message>
        <source>Objects refused</source>
        <translation>对象被拒绝</translation>
    </message>
    <message>
        <source>%1 holds objects beyond what the program can use; they were left out: %2.</source>
        <translation>%1 含有超出程序可用范围的对象，已将其略去：%2。</translation>
    </message>
    <message>
        <source>attribute highlight value</source>
        <translation>属性高亮值</translation>
    </message>
    <message>
        <source>attribute default value</source>
        <translation>属性默认值</translation>
    </message>
    <message>
        <source>attribute dimmer mode</source>
        <translation>属性调光模式</translation>
    </message>
    <message>
        <source>attribute coarse channel</source>
        <translation>属性粗调通道</translation>
    </message>
    <message>
        <source>attribute fine channel</source>
        <translation>属性微调通道</translation>
    </message>
    <message>
        <source>attribute finer channel</source>
        <translation>属性超微调通道</translation>
    </message>
    <message>
        <source>range start</source>
        <translation>范围起点</translation>
    </message>
    <message>
        <source>range mid</source>
        <translation>范围中点</translation>
    </message>
    <message>
        <source>range end</source>
        <translation>范围终点</translation>
    </message>
    <message>
        <source>an attribute with more than 65536 value ranges</source>
        <translation>值范围超过 65536 个的属性</translation>
    </message>
    <message>
        <source>cue delay in</source>
        <translation>Cue 淡入延迟</translation>
    </message>
    <message>
        <source>cue fade in</source>
        <translation>Cue 淡入</translation>
    </message>
    <message>
        <source>cue delay out</source>
        <translation>Cue 淡出延迟</translation>
    </message>
    <message>
        <source>cue fade out</source>
        <translation>Cue 淡出</translation>
    </message>
    <message>
        <source>a fixture with more attributes than a DMX universe has channels (512)</source>
        <translation>属性数多于一个 DMX 域通道数（512）的灯具</translation>
    </message>
    <message>
        <source>patch address</source>
        <translation>配接地址</translation>
    </message>
    <message>
        <source>patch channel count</source>
        <translation>配接通道数</translation>
    </message>
    <message>
        <source>preset value</source>
        <translation>预设值</translation>
    </message>
    <message>
        <source>a DMX universe with more patch entries than it has channels (512)</source>
        <translation>配接条目多于其通道数（512）的 DMX 域</translation>
    </message>
    <message>
        <source>The colour is not dropped: %1 takes no colours.</source>
        <translation>未放下颜色：%1 不接收颜色。</translation>
    </message>
    <message>
        <source>%1 is not dropped: only files on this computer are taken.</source>
        <translation>未放下 %1：只接收本计算机上的文件。</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no gradients.</source>
        <translation>未放下 %1：%2 不接收渐变。</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no palettes.</source>
        <translation>未放下 %1：%2 不接收调色板。</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no animations.</source>
        <translation>未放下 %1：%2 不接收动画。</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no compositions.</source>
        <translation>未放下 %1：%2 不接收合成。</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no shows.</source>
        <translation>未放下 %1：%2 不接收演出。</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 takes no files of this kind.</source>
        <translation>未放下 %1：%2 不接收此类文件。</translation>
    </message>
    <message>
        <source>%1 is not dropped: %2 does not take it.</source>
        <translation>未放下 %1：%2 不接收它。</translation>
    </message>
</context>
<context>
    <name>RasterOptionsDialog</name>
    <message>
        <source>Raster Options</source>
        <translation>栅格选项</translation>
    </message>
    <message>
        <source>Raster Size:</source>
        <translation>栅格大小：</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>unidirectional</source>
        <translation>单向</translation>
    </message>
</context>
<context>
    <name>RotateParametersWidget</name>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>每个对象</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>移动原点</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
</context>
<context>
    <name>ScaleParametersWidget</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>每个对象</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>移动原点</translation>
    </message>
</context>
<context>
    <name>Settings::FirmwareProgressDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>Settings::GeometryScene</name>
    <message>
        <source>Not dropped: only picture files on this computer are taken.</source>
        <translation>未放下：只接收本计算机上的图像文件。</translation>
    </message>
    <message>
        <source>Background picture not loaded: %1</source>
        <translation>未加载背景图像：%1</translation>
    </message>
</context>
<context>
    <name>Settings::MappingDialog</name>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source> [Assigned to %1]</source>
        <translation> [已分配给 %1]</translation>
    </message>
    <message>
        <source>Projector 1</source>
        <translation>投影仪 1</translation>
    </message>
    <message>
        <source>Create Mapping...</source>
        <translation>创建映射...</translation>
    </message>
    <message>
        <source>Remove Mapping</source>
        <translation>移除映射</translation>
    </message>
    <message>
        <source>Copy to all other</source>
        <translation>复制到所有其他</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Swap XY</source>
        <translation>交换 XY</translation>
    </message>
    <message>
        <source>Remove Bus?</source>
        <translation>移除总线？</translation>
    </message>
    <message>
        <source>Remove bus &quot;%1&quot; from your current composition?
</source>
        <translation>从当前合成中移除总线&quot;%1&quot;？
</translation>
    </message>
    <message>
        <source>Remove Bus</source>
        <translation>移除总线</translation>
    </message>
    <message>
        <source>Import Bus?</source>
        <translation>导入总线？</translation>
    </message>
    <message>
        <source>Add bus &quot;%1&quot; to your current composition?
</source>
        <translation>将总线&quot;%1&quot;添加到当前合成？
</translation>
    </message>
    <message>
        <source>Import Bus</source>
        <translation>导入总线</translation>
    </message>
    <message>
        <source>Add Projector</source>
        <translation>添加投影仪</translation>
    </message>
    <message>
        <source>Insert Projector</source>
        <translation>插入投影仪</translation>
    </message>
    <message>
        <source>Create or Reset Mappings</source>
        <translation>创建或重置映射</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New Projector Setup</source>
        <translation>新建投影仪设置</translation>
    </message>
    <message>
        <source>Open Projector Setup</source>
        <translation>打开投影仪设置</translation>
    </message>
    <message>
        <source>Projectors are not cut: Delete removes one.</source>
        <translation>投影仪不能剪切：请用删除来移除。</translation>
    </message>
</context>
<context>
    <name>Settings::MappingDialogForm</name>
    <message>
        <source>Projectors</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Test Frames Enabled</source>
        <translation>启用测试帧</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Add Busses...</source>
        <translation>添加总线(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Add Projector</source>
        <translation>添加投影仪(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Projectors</source>
        <translation>投影仪组(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Busses</source>
        <translation>总线(&amp;B)</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>P&amp;rojector</source>
        <translation>投影仪(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Settings::MappingHeaderWidget</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Enable Laser</source>
        <translation>启用激光</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>Scanner Settings</source>
        <translation>扫描器设置</translation>
    </message>
    <message>
        <source>Laser Curves</source>
        <translation>激光曲线</translation>
    </message>
    <message>
        <source>Color Mapping</source>
        <translation>颜色映射</translation>
    </message>
</context>
<context>
    <name>Settings::PatchDialog</name>
    <message>
        <source>Device Moved</source>
        <translation>设备已移动</translation>
    </message>
    <message>
        <source>DMX Output has been removed from other Universe.</source>
        <translation>DMX 输出已从其他域中移除。</translation>
    </message>
    <message>
        <source>Assign DMX Output?</source>
        <translation>分配 DMX 输出？</translation>
    </message>
    <message>
        <source>Assign DMX Output %1 to new Universe?</source>
        <translation>将 DMX 输出 %1 分配给新域？</translation>
    </message>
    <message>
        <source>Add Universe</source>
        <translation>添加域</translation>
    </message>
    <message>
        <source>Patch Fixture %1 to Address %2</source>
        <translation>将灯具 %1 配接到地址 %2</translation>
    </message>
    <message>
        <source>Add Universe?</source>
        <translation>添加域？</translation>
    </message>
    <message>
        <source>Can&apos;t patch because universe is full. Add another universe?</source>
        <translation>域已满，无法配接。要再添加一个域吗？</translation>
    </message>
    <message>
        <source>No Universe</source>
        <translation>没有域</translation>
    </message>
    <message>
        <source>Create Universe to patch fixture?</source>
        <translation>创建一个域来配接灯具？</translation>
    </message>
    <message>
        <source>Discard Other Edits?</source>
        <translation>放弃其他编辑？</translation>
    </message>
    <message>
        <source>Cancel would also undo lighting edits made in other windows since this window opened. Undo them too?</source>
        <translation>取消还会撤销此窗口打开后在其他窗口中所做的灯光编辑。也要撤销它们吗？</translation>
    </message>
    <message>
        <source>Cancel Fixture Patch</source>
        <translation>取消灯具配接</translation>
    </message>
    <message>
        <source>Universe 1</source>
        <translation>域 1</translation>
    </message>
</context>
<context>
    <name>Settings::RegionsProxyModel</name>
    <message>
        <source>Attenuation for Projector &quot;%1&quot;.</source>
        <translation>投影仪&quot;%1&quot;的衰减。</translation>
    </message>
    <message>
        <source>Mapping: How Bus &quot;%1&quot; is shown on Projector &quot;%2&quot;.</source>
        <translation>映射：总线&quot;%1&quot;在投影仪&quot;%2&quot;上的显示方式。</translation>
    </message>
    <message>
        <source>No mapping: Bus &quot;%1&quot; is not shown on Projector &quot;%2&quot;.</source>
        <translation>无映射：总线&quot;%1&quot;不在投影仪&quot;%2&quot;上显示。</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>衰减</translation>
    </message>
    <message>
        <source>Drop on Mapping Table</source>
        <translation>放到映射表上</translation>
    </message>
    <message>
        <source>Test Frames</source>
        <translation>测试帧</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageAttenuation</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Rectangle, solid</source>
        <translation>矩形，均匀</translation>
    </message>
    <message>
        <source>Rectangle, linear fade</source>
        <translation>矩形，线性渐变</translation>
    </message>
    <message>
        <source>Rectangle, radial fade</source>
        <translation>矩形，径向渐变</translation>
    </message>
    <message>
        <source>Ellipse, solid</source>
        <translation>椭圆，均匀</translation>
    </message>
    <message>
        <source>Ellipse, linear fade</source>
        <translation>椭圆，线性渐变</translation>
    </message>
    <message>
        <source>Ellipse, radial fade</source>
        <translation>椭圆，径向渐变</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>衰减</translation>
    </message>
    <message>
        <source>Attenuation Zones</source>
        <translation>衰减区域</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>重置(&amp;E)</translation>
    </message>
    <message>
        <source>Master Intensity</source>
        <translation>主强度</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Fade to</source>
        <translation>渐变到</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Attenuation 1</source>
        <translation>衰减 1</translation>
    </message>
    <message>
        <source>Not dropped: zones are added with Add or by a double click on the frame.</source>
        <translation>未放下：区域通过“添加”或双击画面来添加。</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometry</name>
    <message>
        <source>Move Corners</source>
        <translation>移动角点</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryDot</name>
    <message>
        <source>Top Right : (%1 %2)</source>
        <translation>右上 : (%1 %2)</translation>
    </message>
    <message>
        <source>Bottom Right : (%1 %2)</source>
        <translation>右下 : (%1 %2)</translation>
    </message>
    <message>
        <source>Bottom Left : (%1 %2)</source>
        <translation>左下 : (%1 %2)</translation>
    </message>
    <message>
        <source>Top Left : (%1 %2)</source>
        <translation>左上 : (%1 %2)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryForm</name>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>强调</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Group Index</source>
        <translation>组索引</translation>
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
        <translation>交换 XY</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>角点</translation>
    </message>
    <message>
        <source>Size X, Size Y</source>
        <translation>尺寸 X, 尺寸 Y</translation>
    </message>
    <message>
        <source>Rotation, Shear</source>
        <translation>旋转, 错切</translation>
    </message>
    <message>
        <source>Offset X, Offset Y</source>
        <translation>偏移 X, 偏移 Y</translation>
    </message>
    <message>
        <source>Keystone X, Keystone Y</source>
        <translation>梯形 X, 梯形 Y</translation>
    </message>
    <message>
        <source>Pincushion X, Pincushion Y</source>
        <translation>枕形 X, 枕形 Y</translation>
    </message>
    <message>
        <source>Bow X, Bow Y</source>
        <translation>弓形 X, 弓形 Y</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Upper Left Corner Position X Axis</source>
        <translation>左上角位置 X 轴</translation>
    </message>
    <message>
        <source>Upper Left Corner Position Y Axis</source>
        <translation>左上角位置 Y 轴</translation>
    </message>
    <message>
        <source>Upper Right Corner Position X Axis</source>
        <translation>右上角位置 X 轴</translation>
    </message>
    <message>
        <source>Upper Right Corner Position Y Axis</source>
        <translation>右上角位置 Y 轴</translation>
    </message>
    <message>
        <source>Lower Left Corner Position X Axis</source>
        <translation>左下角位置 X 轴</translation>
    </message>
    <message>
        <source>Lower Left Corner Position Y Axis</source>
        <translation>左下角位置 Y 轴</translation>
    </message>
    <message>
        <source>Lower Right Corner Position X Axis</source>
        <translation>右下角位置 X 轴</translation>
    </message>
    <message>
        <source>Lower Right Corner Position Y Axis</source>
        <translation>右下角位置 Y 轴</translation>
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
        <translation>尺寸 X 轴</translation>
    </message>
    <message>
        <source>Size Y Axis</source>
        <translation>尺寸 Y 轴</translation>
    </message>
    <message>
        <source>Rotation Angle</source>
        <translation>旋转角度</translation>
    </message>
    <message>
        <source>Shear Angle</source>
        <translation>错切角度</translation>
    </message>
    <message>
        <source>Offset X Axis</source>
        <translation>偏移 X 轴</translation>
    </message>
    <message>
        <source>Offset Y Axis</source>
        <translation>偏移 Y 轴</translation>
    </message>
    <message>
        <source>Keystone X Axis</source>
        <translation>梯形 X 轴</translation>
    </message>
    <message>
        <source>Keystone Y Axis</source>
        <translation>梯形 Y 轴</translation>
    </message>
    <message>
        <source>Pincushion X Axis</source>
        <translation>枕形 X 轴</translation>
    </message>
    <message>
        <source>Pincushion Y Axis</source>
        <translation>枕形 Y 轴</translation>
    </message>
    <message>
        <source>Bow X Axis</source>
        <translation>弓形 X 轴</translation>
    </message>
    <message>
        <source>Bow Y Axis</source>
        <translation>弓形 Y 轴</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageGeometryLine</name>
    <message>
        <source>Right: (%1 %2)-(%3 %4)</source>
        <translation>右边: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Bottom: (%1 %2)-(%3 %4)</source>
        <translation>下边: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Left: (%1 %2)-(%3 %4)</source>
        <translation>左边: (%1 %2)-(%3 %4)</translation>
    </message>
    <message>
        <source>Top: (%1 %2)-(%3 %4)</source>
        <translation>上边: (%1 %2)-(%3 %4)</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjector</name>
    <message>
        <source>Projector</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Fimware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>引导程序版本：</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Update Firmware...</source>
        <translation>更新固件...</translation>
    </message>
    <message>
        <source>Open Web Inteface...</source>
        <translation>打开网页界面...</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Maximum Sampling Rate: %1</source>
        <translation>最大采样率：%1</translation>
    </message>
    <message>
        <source>Number of Color Channels: %1</source>
        <translation>颜色通道数：%1</translation>
    </message>
    <message>
        <source>Firmware Version: %1</source>
        <translation>固件版本：%1</translation>
    </message>
    <message>
        <source>Bootloader Version: %1</source>
        <translation>引导程序版本：%1</translation>
    </message>
    <message>
        <source>Hardware Version: %1.%2</source>
        <translation>硬件版本：%1.%2</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>连接：%1</translation>
    </message>
    <message>
        <source>local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>Also set device label for device %1 to &quot;%2&quot;?</source>
        <translation>是否也将设备 %1 的设备标签设为“%2”？</translation>
    </message>
    <message>
        <source>Set device label?</source>
        <translation>设置设备标签？</translation>
    </message>
    <message>
        <source>Error setting device label</source>
        <translation>设置设备标签时出错</translation>
    </message>
    <message>
        <source>Error: could not set device label.</source>
        <translation>错误：无法设置设备标签。</translation>
    </message>
    <message>
        <source>Firmware update successsful for device %1.</source>
        <translation>设备 %1 的固件更新成功。</translation>
    </message>
    <message>
        <source>Uploading firmware image to device %1 failed.
Please check if microSD memory card is present and writeable.</source>
        <translation>向设备 %1 上传固件映像失败。
请检查 microSD 存储卡是否存在且可写。</translation>
    </message>
    <message>
        <source>Programming firmware image failed for device %1.
Device may be unuseable.</source>
        <translation>设备 %1 的固件映像写入失败。
设备可能无法使用。</translation>
    </message>
    <message>
        <source>Verifying firmware image failed for device %1.</source>
        <translation>设备 %1 的固件映像校验失败。</translation>
    </message>
    <message>
        <source>Invalid firmware update file.
 Can&apos;t update firmware for %1.</source>
        <translation>固件更新文件无效。
 无法更新 %1 的固件。</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Verifying firmware image...</source>
        <translation>正在校验固件映像...</translation>
    </message>
    <message>
        <source>Programming firmware...</source>
        <translation>正在写入固件...</translation>
    </message>
    <message>
        <source>Uploading firmware image...</source>
        <translation>正在上传固件映像...</translation>
    </message>
    <message>
        <source>Device %1 is not connected.</source>
        <translation>设备 %1 未连接。</translation>
    </message>
    <message>
        <source>Firmware updates need a secure (https) server address; device %1 was not updated.</source>
        <translation>固件更新需要安全的 (https) 服务器地址；设备 %1 未更新。</translation>
    </message>
    <message>
        <source>Could not download firmware for device %1.
Please check your Internet connection.</source>
        <translation>无法下载设备 %1 的固件。
请检查您的互联网连接。</translation>
    </message>
    <message>
        <source>The firmware image for device %1 could not be verified and was not installed.</source>
        <translation>无法验证设备 %1 的固件映像，未安装。</translation>
    </message>
    <message>
        <source>Downloading firmware image...</source>
        <translation>正在下载固件映像...</translation>
    </message>
    <message>
        <source>Install firmware version %1 on device %2?
Output of projector %3 stops for the update.</source>
        <translation>是否在设备 %2 上安装固件版本 %1？
更新期间投影仪 %3 的输出将停止。</translation>
    </message>
    <message>
        <source>Device %1 could not be opened.</source>
        <translation>无法打开设备 %1。</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorLaser</name>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Color Delay, all Lasers</source>
        <translation>颜色延迟，所有激光</translation>
    </message>
    <message>
        <source>Color Channel Delay</source>
        <translation>颜色通道延迟</translation>
    </message>
    <message>
        <source>Delays the color output the specified amount of points.</source>
        <translation>将颜色输出延迟指定的点数。</translation>
    </message>
    <message>
        <source>Characteristic Curves &amp; Shift</source>
        <translation>特性曲线 &amp; 偏移</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
    <message>
        <source>Maximum Red Intensity</source>
        <translation>最大红色强度</translation>
    </message>
    <message>
        <source>Limits the intensity of the red color channel.</source>
        <translation>限制红色颜色通道的强度。</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Output minimum Voltage when Laser is blank</source>
        <translation>激光消隐时输出最小电压</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorLasers</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>仅红色</translation>
    </message>
    <message>
        <source>Green Only</source>
        <translation>仅绿色</translation>
    </message>
    <message>
        <source>Blue Only</source>
        <translation>仅蓝色</translation>
    </message>
    <message>
        <source>Intensity Only</source>
        <translation>仅强度</translation>
    </message>
    <message>
        <source>User1 Only</source>
        <translation>仅用户 1</translation>
    </message>
    <message>
        <source>User2 Only</source>
        <translation>仅用户 2</translation>
    </message>
    <message>
        <source>Color-Mapping</source>
        <translation>颜色映射</translation>
    </message>
    <message>
        <source>Color Mapping</source>
        <translation>颜色映射</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>预设...</translation>
    </message>
    <message>
        <source>Select Color Mapping</source>
        <translation>选择颜色映射</translation>
    </message>
    <message>
        <source>Color Mapping:</source>
        <translation>颜色映射：</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorScanners</name>
    <message>
        <source>Scanner Settings</source>
        <translation>振镜设置</translation>
    </message>
    <message>
        <source>Scanner Signals</source>
        <translation>振镜信号</translation>
    </message>
    <message>
        <source>Swap Horizontal and Vertical</source>
        <translation>交换水平与垂直</translation>
    </message>
    <message>
        <source>Swap Horizontal &amp; Vertical</source>
        <translation>交换水平和垂直</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>水平镜像</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>垂直镜像</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>采样</translation>
    </message>
    <message>
        <source> pps(Hz)</source>
        <translation> pps(Hz)</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>插值</translation>
    </message>
    <message>
        <source>Return to Center</source>
        <translation>返回中心</translation>
    </message>
</context>
<context>
    <name>Settings::SettingsPageProjectorUniverse</name>
    <message>
        <source>Channel %1: %2 %3% 0x%4</source>
        <translation>通道 %1：%2 %3% 0x%4</translation>
    </message>
    <message>
        <source>DMX Monitor</source>
        <translation>DMX 监视器</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Status: Active</source>
        <translation>状态：活动</translation>
    </message>
    <message>
        <source>Refresh Rate:</source>
        <translation>刷新率：</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Refresh Rate: - Hz (- ms)</source>
        <translation>刷新率：- Hz (- ms)</translation>
    </message>
    <message>
        <source>Refresh Rate: %1 Hz (%2 ms)</source>
        <translation>刷新率：%1 Hz (%2 ms)</translation>
    </message>
    <message>
        <source>DMX Input</source>
        <translation>DMX 输入</translation>
    </message>
    <message>
        <source>DMX Output</source>
        <translation>DMX 输出</translation>
    </message>
    <message>
        <source>Channels Received: %1 of %2 </source>
        <translation>已接收通道：%1 / %2 </translation>
    </message>
    <message>
        <source>Channels Transmitted: %1 of %2 </source>
        <translation>已发送通道：%1 / %2 </translation>
    </message>
    <message>
        <source>Status: No Signal</source>
        <translation>状态：无信号</translation>
    </message>
    <message>
        <source>Status: Not Active</source>
        <translation>状态：未激活</translation>
    </message>
</context>
<context>
    <name>ShearParametersWidget</name>
    <message>
        <source>Shear</source>
        <translation>错切</translation>
    </message>
    <message>
        <source>X by Y</source>
        <translation>X 随 Y</translation>
    </message>
    <message>
        <source>Y by X</source>
        <translation>Y 随 X</translation>
    </message>
    <message>
        <source>X by Z</source>
        <translation>X 随 Z</translation>
    </message>
    <message>
        <source>Z by X</source>
        <translation>Z 随 X</translation>
    </message>
    <message>
        <source>Y by Z</source>
        <translation>Y 随 Z</translation>
    </message>
    <message>
        <source>Z by Y</source>
        <translation>Z 随 Y</translation>
    </message>
    <message>
        <source>Shear Axis</source>
        <translation>错切轴</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>每个对象</translation>
    </message>
    <message>
        <source>move origins</source>
        <translation>移动原点</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
</context>
<context>
    <name>ShowFileModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Remove selected items</source>
        <translation>删除所选项目</translation>
    </message>
    <message>
        <source>Modify item</source>
        <translation>修改项目</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>倍增</translation>
    </message>
    <message>
        <source>NumberOfCopies</source>
        <translation>副本数</translation>
    </message>
    <message>
        <source>Twirl Angle</source>
        <translation>旋转扭曲角度</translation>
    </message>
    <message>
        <source>Field of View Angle</source>
        <translation>视场角</translation>
    </message>
    <message>
        <source>Crop Value</source>
        <translation>裁剪值</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>色相偏移</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>互补色</translation>
    </message>
    <message>
        <source>Gradient Phase</source>
        <translation>渐变相位</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Accent Intensity Scale</source>
        <translation>强调强度比例</translation>
    </message>
    <message>
        <source>Shear Angle</source>
        <translation>斜切角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotation Angle</source>
        <translation>旋转角度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Path Position</source>
        <translation>路径位置</translation>
    </message>
    <message>
        <source>Animation containing 1 Frame</source>
        <translation>包含 1 帧的动画</translation>
    </message>
    <message>
        <source>Animation containing %1 Frames</source>
        <translation>包含 %1 帧的动画</translation>
    </message>
    <message>
        <source>Frame containing 1 Object&lt;br&gt;</source>
        <translation>包含 1 个对象的帧&lt;br&gt;</translation>
    </message>
    <message>
        <source>Frame containing %1 Objects&lt;br&gt;</source>
        <translation>包含 %1 个对象的帧&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vector Object containing 1 Path</source>
        <translation>包含 1 条路径的矢量对象</translation>
    </message>
    <message>
        <source>Vector Object containing %1 Paths</source>
        <translation>包含 %1 条路径的矢量对象</translation>
    </message>
    <message>
        <source>Animation Collection containing 1 Animation</source>
        <translation>包含 1 个动画的动画集</translation>
    </message>
    <message>
        <source>Animation Collection containing %1 Animations</source>
        <translation>包含 %1 个动画的动画集</translation>
    </message>
    <message>
        <source>Track containing 1 Sub-Track</source>
        <translation>包含 1 个子轨道的轨道</translation>
    </message>
    <message>
        <source>Track containing %1 Sub-Tracks</source>
        <translation>包含 %1 个子轨道的轨道</translation>
    </message>
    <message>
        <source>Effect Track containing 1 Event</source>
        <translation>包含 1 个事件的效果轨道</translation>
    </message>
    <message>
        <source>Effect Track containing %1 Events</source>
        <translation>包含 %1 个事件的效果轨道</translation>
    </message>
    <message>
        <source>Scene Track containing 1 Event</source>
        <translation>包含 1 个事件的场景轨道</translation>
    </message>
    <message>
        <source>Scene Track containing %1 Events</source>
        <translation>包含 %1 个事件的场景轨道</translation>
    </message>
    <message>
        <source>Act containing 1 Track</source>
        <translation>包含 1 个轨道的幕</translation>
    </message>
    <message>
        <source>Act containing %1 Tracks</source>
        <translation>包含 %1 个轨道的幕</translation>
    </message>
    <message>
        <source>Pattern collection containing 1 Pattern</source>
        <translation>包含 1 个图案的图案集</translation>
    </message>
    <message>
        <source>Pattern collection containing %1 Shows</source>
        <translation>包含 %1 个演出的图案集</translation>
    </message>
    <message>
        <source>Region Folder containing 1 Region</source>
        <translation>包含 1 个区域的区域文件夹</translation>
    </message>
    <message>
        <source>Region Folder containing %1 Regions</source>
        <translation>包含 %1 个区域的区域文件夹</translation>
    </message>
    <message>
        <source>Color Palette containing 1 Color</source>
        <translation>包含 1 种颜色的调色板</translation>
    </message>
    <message>
        <source>Color Palette containing %1 Colors</source>
        <translation>包含 %1 种颜色的调色板</translation>
    </message>
    <message>
        <source>Palette Folder containing 1 Palette</source>
        <translation>包含 1 个调色板的调色板文件夹</translation>
    </message>
    <message>
        <source>Palette Folder containing %1 Palettes</source>
        <translation>包含 %1 个调色板的调色板文件夹</translation>
    </message>
    <message>
        <source>Gradient Collection containing 1 Gradient</source>
        <translation>包含 1 个渐变的渐变集</translation>
    </message>
    <message>
        <source>Gradient Collection containing %1 Gradients</source>
        <translation>包含 %1 个渐变的渐变集</translation>
    </message>
    <message>
        <source>Audio Clip, duration %1</source>
        <translation>音频片段，时长 %1</translation>
    </message>
    <message>
        <source>Image Clip</source>
        <translation>图像片段</translation>
    </message>
    <message>
        <source>Video Clip, duration %1</source>
        <translation>视频片段，时长 %1</translation>
    </message>
    <message>
        <source>Embedded into composition file.</source>
        <translation>已嵌入合成文件。</translation>
    </message>
    <message>
        <source>Media file: %1</source>
        <translation>媒体文件：%1</translation>
    </message>
    <message>
        <source>Cue containing %1 fixtures, %2 groups and %3 presets</source>
        <translation>包含 %1 个灯具、%2 个组和 %3 个预设的 Cue</translation>
    </message>
    <message>
        <source>
Presets: %1</source>
        <translation>
预设：%1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Parameter Path Segment</source>
        <translation>参数路径段</translation>
    </message>
    <message>
        <source>Show File</source>
        <translation>演出文件</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Color #%1: R%2 G%3 B%4</source>
        <translation>颜色 #%1：R%2 G%3 B%4</translation>
    </message>
    <message>
        <source>Fixture Group: </source>
        <translation>灯具组：</translation>
    </message>
    <message>
        <source>Preset containing %1 fixtures and %2 groups</source>
        <translation>包含 %1 个灯具和 %2 个组的预设</translation>
    </message>
    <message>
        <source>Patch: Fixture %1 @ %2</source>
        <translation>配接：灯具 %1 @ %2</translation>
    </message>
    <message>
        <source>Cue List containing %1 cues, duration %2</source>
        <translation>包含 %1 个 Cue 的 Cue 列表，时长 %2</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Raster Object</source>
        <translation>栅格对象</translation>
    </message>
    <message>
        <source>Vector Object</source>
        <translation>矢量对象</translation>
    </message>
    <message>
        <source>Raw Object</source>
        <translation>原始对象</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>矢量</translation>
    </message>
    <message>
        <source>Vector List (short)</source>
        <translation>矢量列表（短）</translation>
    </message>
    <message>
        <source>Vector List</source>
        <translation>矢量列表</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Color Settings</source>
        <translation>颜色设置</translation>
    </message>
    <message>
        <source>MOT Effects</source>
        <translation>MOT 效果</translation>
    </message>
    <message>
        <source>MOT File</source>
        <translation>MOT 文件</translation>
    </message>
    <message>
        <source>Projection Region</source>
        <translation>投影区域</translation>
    </message>
    <message>
        <source>Projector Settings</source>
        <translation>投影仪设置</translation>
    </message>
    <message>
        <source>Animation Collection</source>
        <translation>动画集</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Gradient Effect</source>
        <translation>渐变效果</translation>
    </message>
    <message>
        <source>Move Effect</source>
        <translation>移动效果</translation>
    </message>
    <message>
        <source>Effect Track</source>
        <translation>效果轨道</translation>
    </message>
    <message>
        <source>Scene Track</source>
        <translation>场景轨道</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>演出</translation>
    </message>
    <message>
        <source>Act</source>
        <translation>幕</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>MOT Pump Effect</source>
        <translation>MOT 脉动效果</translation>
    </message>
    <message>
        <source>MOT Rotate Effect</source>
        <translation>MOT 旋转效果</translation>
    </message>
    <message>
        <source>MOT Mirror Horizontal Effect</source>
        <translation>MOT 水平镜像效果</translation>
    </message>
    <message>
        <source>MOT Mirror Vertical Effect</source>
        <translation>MOT 垂直镜像效果</translation>
    </message>
    <message>
        <source>Laser Settings</source>
        <translation>激光设置</translation>
    </message>
    <message>
        <source>Scanner Settings</source>
        <translation>振镜设置</translation>
    </message>
    <message>
        <source>Region Folder</source>
        <translation>区域文件夹</translation>
    </message>
    <message>
        <source>Rotate X Effect</source>
        <translation>X 轴旋转效果</translation>
    </message>
    <message>
        <source>Rotate Y Effect</source>
        <translation>Y 轴旋转效果</translation>
    </message>
    <message>
        <source>Rotate Effect</source>
        <translation>旋转效果</translation>
    </message>
    <message>
        <source>Scale Effect</source>
        <translation>缩放效果</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Palette Folder</source>
        <translation>调色板文件夹</translation>
    </message>
    <message>
        <source>Vector Parameter</source>
        <translation>矢量参数</translation>
    </message>
    <message>
        <source>Universes</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Universe</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Gradient Collection</source>
        <translation>渐变集</translation>
    </message>
    <message>
        <source>Projection Bus</source>
        <translation>投影总线</translation>
    </message>
    <message>
        <source>Projection Busses</source>
        <translation>投影总线</translation>
    </message>
    <message>
        <source>Sub-Path Effect</source>
        <translation>子路径效果</translation>
    </message>
    <message>
        <source>Path Motion Effect</source>
        <translation>路径运动效果</translation>
    </message>
    <message>
        <source>Venue Settings</source>
        <translation>场地设置</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Attenuation</source>
        <translation>衰减</translation>
    </message>
    <message>
        <source>Attenuation Area</source>
        <translation>衰减区域</translation>
    </message>
    <message>
        <source>Attenuation Maps</source>
        <translation>衰减图</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>灯具</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>灯具</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>Preview Projector</source>
        <translation>预览投影仪</translation>
    </message>
    <message>
        <source>Preview Projectors</source>
        <translation>预览投影仪</translation>
    </message>
    <message>
        <source>Track Group</source>
        <translation>轨道组</translation>
    </message>
    <message>
        <source>Perspective Effect</source>
        <translation>透视效果</translation>
    </message>
    <message>
        <source>Twirl Effect</source>
        <translation>旋转扭曲效果</translation>
    </message>
    <message>
        <source>Linear Motion Effect</source>
        <translation>直线运动效果</translation>
    </message>
    <message>
        <source>Hue Effect</source>
        <translation>色相效果</translation>
    </message>
    <message>
        <source>Saturation Effect</source>
        <translation>饱和度效果</translation>
    </message>
    <message>
        <source>Accent Intensity Effect</source>
        <translation>强调强度效果</translation>
    </message>
    <message>
        <source>Complementary Color Effect</source>
        <translation>互补色效果</translation>
    </message>
    <message>
        <source>Rotated Copies Effect</source>
        <translation>旋转副本效果</translation>
    </message>
    <message>
        <source>Crop Effect</source>
        <translation>裁剪效果</translation>
    </message>
    <message>
        <source>Intensity Effect</source>
        <translation>强度效果</translation>
    </message>
    <message>
        <source>Multiply Effect</source>
        <translation>倍增效果</translation>
    </message>
    <message>
        <source>Pattern Clip</source>
        <translation>图案片段</translation>
    </message>
    <message>
        <source>Fixture Group</source>
        <translation>灯具组</translation>
    </message>
    <message>
        <source>Fixture Clip</source>
        <translation>灯具片段</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>媒体片段</translation>
    </message>
    <message>
        <source>Media Object</source>
        <translation>媒体对象</translation>
    </message>
    <message>
        <source>Cue Lists</source>
        <translation>Cue 列表</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>Cue 列表</translation>
    </message>
    <message>
        <source>Shear Effect</source>
        <translation>斜切效果</translation>
    </message>
    <message>
        <source>Unknown Object</source>
        <translation>未知对象</translation>
    </message>
    <message>
        <source>Group %1: </source>
        <translation>组 %1：</translation>
    </message>
    <message>
        <source>Fixture %1: </source>
        <translation>灯具 %1：</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>开始：%1 结束：%2</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>副本数量</translation>
    </message>
    <message>
        <source>Roll Angle</source>
        <translation>滚转角</translation>
    </message>
    <message>
        <source>X Rotation Angle</source>
        <translation>X 旋转角度</translation>
    </message>
    <message>
        <source>Y Rotation Angle</source>
        <translation>Y 旋转角度</translation>
    </message>
    <message>
        <source>Wave Angle</source>
        <translation>波浪角度</translation>
    </message>
</context>
<context>
    <name>ShowFileTree</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>编辑颜色</translation>
    </message>
</context>
<context>
    <name>ShowSettingsDialog</name>
    <message>
        <source>Composition Settings</source>
        <translation>合成设置</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>创建者</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>说明(&amp;D)</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Composition Duration</source>
        <translation>合成时长</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Main Audio</source>
        <translation>主音频</translation>
    </message>
    <message>
        <source>Duration &amp;&amp; &amp;Audio</source>
        <translation>时长和音频(&amp;A)</translation>
    </message>
    <message>
        <source>Time Grid</source>
        <translation>时间网格</translation>
    </message>
    <message>
        <source>Measure Grid</source>
        <translation>小节网格</translation>
    </message>
    <message>
        <source> bpm</source>
        <translation> BPM</translation>
    </message>
    <message>
        <source>Measure Duration</source>
        <translation>小节时长</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Grid Offset</source>
        <translation>网格偏移</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>网格(&amp;G)</translation>
    </message>
    <message>
        <source>Change Composition Settings</source>
        <translation>更改合成设置</translation>
    </message>
</context>
<context>
    <name>SubPathParametersWidget</name>
    <message>
        <source>Sub Path</source>
        <translation>子路径</translation>
    </message>
    <message>
        <source>SubPath</source>
        <translation>子路径</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>each object</source>
        <translation>每个对象</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>Create Text</source>
        <translation>创建文本</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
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
        <translation>下划线</translation>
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
        <translation>粗体</translation>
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
        <translation>删除线</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>align text left</source>
        <translation>文本左对齐</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>align text center</source>
        <translation>文本居中</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>align text right</source>
        <translation>文本右对齐</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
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
        <translation>下划线</translation>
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
        <translation>粗体</translation>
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
        <translation>删除线</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>align text left</source>
        <translation>文本左对齐</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>align text center</source>
        <translation>文本居中对齐</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>align text right</source>
        <translation>文本右对齐</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>字符间距</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>过渡</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Morph</source>
        <translation>变形</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
</context>
<context>
    <name>TimeLine::ApplicationSettingsDialog</name>
    <message>
        <source>Application Settings</source>
        <translation>程序设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>常规(&amp;G)</translation>
    </message>
    <message>
        <source>Enable Timeline Remote Control</source>
        <translation>启用时间线远程控制</translation>
    </message>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>Please restart Vantorel for the settings to take effect.</source>
        <translation>请重新启动 Vantorel 以使设置生效。</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>音频(&amp;A)</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>音频输出</translation>
    </message>
    <message>
        <source>Audio Input</source>
        <translation>音频输入</translation>
    </message>
    <message>
        <source>This computer only</source>
        <translation>仅本机</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>所有接口</translation>
    </message>
    <message>
        <source>every sender, e.g. 192.168.1.20, 10.0.0.0/8</source>
        <translation>所有发送方，例如 192.168.1.20, 10.0.0.0/8</translation>
    </message>
    <message>
        <source>Enable OSC</source>
        <translation>启用 OSC</translation>
    </message>
    <message>
        <source>UDP Port</source>
        <translation>UDP 端口</translation>
    </message>
    <message>
        <source>Listen On</source>
        <translation>监听于</translation>
    </message>
    <message>
        <source>Allowed Senders</source>
        <translation>允许的发送方</translation>
    </message>
    <message>
        <source>Received OSC Messages</source>
        <translation>收到的 OSC 消息</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>IPv6 &amp; IPv4</source>
        <translation>IPv6 和 IPv4</translation>
    </message>
    <message>
        <source>IPv4 &amp; IPv6</source>
        <translation>IPv4 和 IPv6</translation>
    </message>
    <message>
        <source>IPv6 Only</source>
        <translation>仅 IPv6</translation>
    </message>
    <message>
        <source>IPv4 Only</source>
        <translation>仅 IPv4</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an address nor a network (such as 192.168.1.20 or 10.0.0.0/8). Nothing was stored.</source>
        <translation>“%1”既不是地址也不是网络（例如 192.168.1.20 或 10.0.0.0/8）。未保存任何内容。</translation>
    </message>
</context>
<context>
    <name>TimeLine::ApplyToBoxes</name>
    <message>
        <source>Apply to</source>
        <translation>应用于</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>强调点</translation>
    </message>
</context>
<context>
    <name>TimeLine::CameraParametersWidget</name>
    <message>
        <source>Set Path Sequence of Camera to %1</source>
        <translation>将摄像机路径动画设为 %1</translation>
    </message>
    <message>
        <source>Set Path Frame of Camera to %1</source>
        <translation>将摄像机路径帧设为 %1</translation>
    </message>
    <message>
        <source>Set Look At Sequence of Camera to %1</source>
        <translation>将摄像机注视动画设为 %1</translation>
    </message>
    <message>
        <source>Set Look At Frame of Camera to %1</source>
        <translation>将摄像机注视帧设为 %1</translation>
    </message>
</context>
<context>
    <name>TimeLine::ClipParametersWidget</name>
    <message>
        <source>Set Start Frame of Clip to %1</source>
        <translation>将片段的起始帧设为 %1</translation>
    </message>
    <message>
        <source>Set End Frame of Clip to %1</source>
        <translation>将片段的结束帧设为 %1</translation>
    </message>
    <message>
        <source>Set Morph Type of Clip to %1</source>
        <translation>将片段的变形方式设为 %1</translation>
    </message>
    <message>
        <source>Set Morph Transition of Clip to %1</source>
        <translation>将片段的变形过渡设为 %1</translation>
    </message>
    <message>
        <source>Set Bus of Clip to %1</source>
        <translation>将片段的总线设为 %1</translation>
    </message>
    <message>
        <source>Set Animation of Clip to %1</source>
        <translation>将片段的动画设为 %1</translation>
    </message>
    <message>
        <source>Set Animation of Clip to ?</source>
        <translation>将片段的动画设为 ?</translation>
    </message>
</context>
<context>
    <name>TimeLine::ColorParametersWidget</name>
    <message>
        <source>Change Color Key Frame</source>
        <translation>更改颜色关键帧</translation>
    </message>
    <message>
        <source>Add Color Key Frame</source>
        <translation>添加颜色关键帧</translation>
    </message>
    <message>
        <source>Remove Color Key Frame</source>
        <translation>删除颜色关键帧</translation>
    </message>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>切换应用于路径</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>切换应用于强调点</translation>
    </message>
</context>
<context>
    <name>TimeLine::CommentParametersWidget</name>
    <message>
        <source>Change comment</source>
        <translation>更改注释</translation>
    </message>
</context>
<context>
    <name>TimeLine::CropParametersWidget</name>
    <message>
        <source>Change Horizontal Crop Sides</source>
        <translation>更改左右裁剪边</translation>
    </message>
    <message>
        <source>Change Vertical Crop Sides</source>
        <translation>更改上下裁剪边</translation>
    </message>
</context>
<context>
    <name>TimeLine::CueListParametersWidget</name>
    <message>
        <source>Set Cue List of Clip to %1</source>
        <translation>将片段的 Cue 列表设为 %1</translation>
    </message>
</context>
<context>
    <name>TimeLine::GradientParametersWidget</name>
    <message>
        <source>Change Gradient Coordinates</source>
        <translation>更改渐变坐标</translation>
    </message>
    <message>
        <source>Change Gradient Fill Type</source>
        <translation>更改渐变填充类型</translation>
    </message>
    <message>
        <source>Change Gradient Mode</source>
        <translation>更改渐变模式</translation>
    </message>
    <message>
        <source>Change Gradient of Gradient Effect to %1</source>
        <translation>将渐变效果的渐变改为 %1</translation>
    </message>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>切换应用于路径</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>切换应用于强调点</translation>
    </message>
</context>
<context>
    <name>TimeLine::HueShiftParametersWidget</name>
    <message>
        <source>Toggle Apply to Paths</source>
        <translation>切换应用于路径</translation>
    </message>
    <message>
        <source>Toggle Apply to Accents</source>
        <translation>切换应用于强调点</translation>
    </message>
</context>
<context>
    <name>TimeLine::KeyFramerWidget</name>
    <message>
        <source>Change Key Frame of Clip</source>
        <translation>更改片段的关键帧</translation>
    </message>
    <message>
        <source>Change Rotate Along Path</source>
        <translation>更改沿路径旋转</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>删除关键帧</translation>
    </message>
    <message>
        <source>Remove Key Frame</source>
        <translation>删除关键帧</translation>
    </message>
    <message>
        <source>Move Key Frame Corner</source>
        <translation>移动关键帧角点</translation>
    </message>
    <message>
        <source>Move Key Frame</source>
        <translation>移动关键帧</translation>
    </message>
    <message>
        <source>Move Key Frame Tangent</source>
        <translation>移动关键帧切线</translation>
    </message>
</context>
<context>
    <name>TimeLine::MediaClipParametersWidget</name>
    <message>
        <source>Set Media of Clip to %1</source>
        <translation>将片段的媒体设为 %1</translation>
    </message>
    <message>
        <source>Set Media of Clip to ?</source>
        <translation>将片段的媒体设为 ?</translation>
    </message>
    <message>
        <source>Set Bus of Clip to %1</source>
        <translation>将片段的总线设为 %1</translation>
    </message>
    <message>
        <source>Set Play Mode of Media Clip to %1</source>
        <translation>将媒体片段的播放模式设为 %1</translation>
    </message>
    <message>
        <source>Set Time Offset of Media Clip to %1</source>
        <translation>将媒体片段的时间偏移设为 %1</translation>
    </message>
</context>
<context>
    <name>TimeLine::MoveParametersWidget</name>
    <message>
        <source>Set Direction</source>
        <translation>设置方向</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorOutputWidget</name>
    <message>
        <source>Change Repetition, Shift and Sampling of Parameter</source>
        <translation>更改参数的重复、偏移与采样</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorWaveFormWidget</name>
    <message>
        <source>Change Source of Parameter</source>
        <translation>更改参数的来源</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterEditorWidget</name>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Quadratic In</source>
        <translation>二次缓入</translation>
    </message>
    <message>
        <source>Quadratic Out</source>
        <translation>二次缓出</translation>
    </message>
    <message>
        <source>Quadratic InOut</source>
        <translation>二次缓入缓出</translation>
    </message>
    <message>
        <source>Cubic In</source>
        <translation>三次缓入</translation>
    </message>
    <message>
        <source>Cubic Out</source>
        <translation>三次缓出</translation>
    </message>
    <message>
        <source>Cubic InOut</source>
        <translation>三次缓入缓出</translation>
    </message>
    <message>
        <source>Quadric In</source>
        <translation>四次缓入</translation>
    </message>
    <message>
        <source>Quadric Out</source>
        <translation>四次缓出</translation>
    </message>
    <message>
        <source>Quadric InOut</source>
        <translation>四次缓入缓出</translation>
    </message>
    <message>
        <source>Quintic In</source>
        <translation>五次缓入</translation>
    </message>
    <message>
        <source>Quintic Out</source>
        <translation>五次缓出</translation>
    </message>
    <message>
        <source>Quintic InOut</source>
        <translation>五次缓入缓出</translation>
    </message>
    <message>
        <source>Sin In</source>
        <translation>正弦缓入</translation>
    </message>
    <message>
        <source>Sin Out</source>
        <translation>正弦缓出</translation>
    </message>
    <message>
        <source>Sin InOut</source>
        <translation>正弦缓入缓出</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Bounce In</source>
        <translation>弹跳缓入</translation>
    </message>
    <message>
        <source>Bounce Out</source>
        <translation>弹跳缓出</translation>
    </message>
    <message>
        <source>Bounce InOut</source>
        <translation>弹跳缓入缓出</translation>
    </message>
    <message>
        <source>Exp In</source>
        <translation>指数缓入</translation>
    </message>
    <message>
        <source>Exp Out</source>
        <translation>指数缓出</translation>
    </message>
    <message>
        <source>Exp InOut</source>
        <translation>指数缓入缓出</translation>
    </message>
    <message>
        <source>Back In</source>
        <translation>回退缓入</translation>
    </message>
    <message>
        <source>Back Out</source>
        <translation>回退缓出</translation>
    </message>
    <message>
        <source>Back InOut</source>
        <translation>回退缓入缓出</translation>
    </message>
    <message>
        <source>Cycloid In</source>
        <translation>摆线缓入</translation>
    </message>
    <message>
        <source>Cycloid Out</source>
        <translation>摆线缓出</translation>
    </message>
    <message>
        <source>Cycloid InOut</source>
        <translation>摆线缓入缓出</translation>
    </message>
    <message>
        <source>Elastic In</source>
        <translation>弹性缓入</translation>
    </message>
    <message>
        <source>Elastic Out</source>
        <translation>弹性缓出</translation>
    </message>
    <message>
        <source>Elastic InOut</source>
        <translation>弹性缓入缓出</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>三次</translation>
    </message>
    <message>
        <source>Change Parameter</source>
        <translation>更改参数</translation>
    </message>
    <message>
        <source>Clear Parameter Path</source>
        <translation>清除参数路径</translation>
    </message>
    <message>
        <source>Change Variable</source>
        <translation>更改变量</translation>
    </message>
    <message>
        <source>Variable 1</source>
        <translation>变量 1</translation>
    </message>
    <message>
        <source>Select Variable Name</source>
        <translation>选择变量名</translation>
    </message>
    <message>
        <source>Please select a variable name:</source>
        <translation>请选择变量名：</translation>
    </message>
    <message>
        <source>Add Variable</source>
        <translation>添加变量</translation>
    </message>
    <message>
        <source>A variable name cannot start with &quot;#&quot;.
 Please select another name.</source>
        <translation>变量名不能以&quot;#&quot;开头。
 请选择其他名称。</translation>
    </message>
    <message>
        <source>Add Variable %1</source>
        <translation>添加变量 %1</translation>
    </message>
    <message>
        <source>Select Varriable</source>
        <translation>选择变量</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; already exists.
 Please select another name.</source>
        <translation>变量&quot;%1&quot;已存在。
 请选择其他名称。</translation>
    </message>
    <message>
        <source>Change Parameter Range</source>
        <translation>更改参数范围</translation>
    </message>
    <message>
        <source>Change Path Point of Parameter</source>
        <translation>更改参数的路径点</translation>
    </message>
</context>
<context>
    <name>TimeLine::ParameterSummaryWidget</name>
    <message>
        <source>Value at the playhead</source>
        <translation>播放头处的值</translation>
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
        <translation>颜色渐变</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Sub Path</source>
        <translation>子路径</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>路径运动</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>色相偏移</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Complementary Color</source>
        <translation>互补色</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Cue List</source>
        <translation>Cue 列表</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>媒体片段</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>错切</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Color Parameters</source>
        <translation>颜色参数</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>TimeLine::PathMotionParametersWidget</name>
    <message>
        <source>Set Path Motion Animation to %1</source>
        <translation>将路径运动动画设为 %1</translation>
    </message>
    <message>
        <source>Set Path Motion Animation to ?</source>
        <translation>将路径运动动画设为 ?</translation>
    </message>
    <message>
        <source>Set Path Motion Frame to %1</source>
        <translation>将路径运动帧设为 %1</translation>
    </message>
    <message>
        <source>Change Rotate Along Path</source>
        <translation>更改沿路径旋转</translation>
    </message>
    <message>
        <source>Change Rotate Along Path in 3D</source>
        <translation>更改沿路径三维旋转</translation>
    </message>
    <message>
        <source>Change Color From Path</source>
        <translation>更改取路径颜色</translation>
    </message>
</context>
<context>
    <name>TimeLine::PatternClipParametersWidget</name>
    <message>
        <source>Set Pattern of Pattern Clip to %1</source>
        <translation>将图案片段的图案设为 %1</translation>
    </message>
</context>
<context>
    <name>TimeLine::PlayClipParametersWidget</name>
    <message>
        <source>Set Play Mode of Clip to %1</source>
        <translation>将片段的播放方式设为 %1</translation>
    </message>
    <message>
        <source>Set Scale Factor of Clip to %1</source>
        <translation>将片段的缩放系数设为 %1</translation>
    </message>
    <message>
        <source>Scale Clip</source>
        <translation>缩放片段</translation>
    </message>
    <message>
        <source>Do not Scale Clip</source>
        <translation>不缩放片段</translation>
    </message>
</context>
<context>
    <name>TimeLine::RotateParametersWidget</name>
    <message>
        <source>Set Axis of Rotate Effect</source>
        <translation>设置旋转效果的轴</translation>
    </message>
    <message>
        <source>Set Origin of Rotate Effect</source>
        <translation>设置旋转效果的原点</translation>
    </message>
    <message>
        <source>Change Rotate Mode</source>
        <translation>更改旋转模式</translation>
    </message>
</context>
<context>
    <name>TimeLine::ScaleParametersWidget</name>
    <message>
        <source>Set Origin of Scale Effect</source>
        <translation>设置缩放效果的原点</translation>
    </message>
    <message>
        <source>Change Scale Mode</source>
        <translation>更改缩放模式</translation>
    </message>
</context>
<context>
    <name>TimeLine::ShearParametersWidget</name>
    <message>
        <source>Change Shear Type</source>
        <translation>更改错切类型</translation>
    </message>
    <message>
        <source>Change Shear Mode</source>
        <translation>更改错切模式</translation>
    </message>
</context>
<context>
    <name>TimeLine::SubPathParametersWidget</name>
    <message>
        <source>Change SubPath Mode</source>
        <translation>更改子路径模式</translation>
    </message>
</context>
<context>
    <name>TimeLine::TextParametersWidget</name>
    <message>
        <source>Change text clip</source>
        <translation>更改文本片段</translation>
    </message>
    <message>
        <source>Set Bus of Text Clip to %1</source>
        <translation>将文本片段的总线设为 %1</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeCodeSettingsDialog</name>
    <message>
        <source>Time Code Settings</source>
        <translation>时间码设置</translation>
    </message>
    <message>
        <source>Time Base:</source>
        <translation>时基：</translation>
    </message>
    <message>
        <source>Time Code Offset:</source>
        <translation>时间码偏移：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Receive MIDI Time Code (MTC)</source>
        <translation>接收 MIDI 时间码 (MTC)</translation>
    </message>
    <message>
        <source>Receive Longitudinal Timecode (SMPTE LTC)</source>
        <translation>接收纵向时间码 (SMPTE LTC)</translation>
    </message>
    <message>
        <source>Receive ArtNET Timecode</source>
        <translation>接收 ArtNET 时间码</translation>
    </message>
    <message>
        <source>Use System Clock Time as Timecode</source>
        <translation>使用系统时钟作为时间码</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>输入(&amp;I)</translation>
    </message>
    <message>
        <source>Send MIDI Timecode (MTC)</source>
        <translation>发送 MIDI 时间码 (MTC)</translation>
    </message>
    <message>
        <source>Send LTC Timecode (SMPTE LTC)</source>
        <translation>发送 LTC 时间码 (SMPTE LTC)</translation>
    </message>
    <message>
        <source>Send ArtNET Timecode</source>
        <translation>发送 ArtNET 时间码</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>输出(&amp;O)</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; cannot be opened; no LTC is sent</source>
        <translation>LTC：无法打开音频设备“%1”；不发送 LTC</translation>
    </message>
    <message>
        <source>LTC: there is no default audio output device; no LTC is sent</source>
        <translation>LTC：没有默认音频输出设备；不发送 LTC</translation>
    </message>
    <message>
        <source>There is no default audio output device: no LTC is sent. Choose a device.</source>
        <translation>没有默认音频输出设备：不发送 LTC。请选择一个设备。</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; not found; no LTC is sent</source>
        <translation>LTC：找不到音频设备“%1”；不发送 LTC</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; is not there: no LTC is sent. Connect it or choose another device.</source>
        <translation>音频设备“%1”不存在：不发送 LTC。请连接该设备或选择其他设备。</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; cannot be opened: no LTC is sent. It is in use by another program or refuses a mono stream. Choose another device.</source>
        <translation>无法打开音频设备“%1”：不发送 LTC。该设备正被另一个程序占用，或不接受单声道流。请选择其他设备。</translation>
    </message>
    <message>
        <source>LTC: audio device &quot;%1&quot; plays the sound; no LTC is sent</source>
        <translation>LTC：音频设备“%1”正在播放声音；不发送 LTC</translation>
    </message>
    <message>
        <source>The audio device &quot;%1&quot; plays the composition&apos;s sound: no LTC is sent there. Choose another device for LTC.</source>
        <translation>音频设备“%1”用于播放声音：不向该设备发送 LTC。请为 LTC 选择其他设备。</translation>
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
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>antorel Timeline Editor</source>
        <translation>antorel 时间线编辑器</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>文件：%1
原因：%2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is a folder or a device, not a file.</source>
        <translation>这是一个文件夹或设备，而不是文件。</translation>
    </message>
    <message>
        <source>You have no permission to read it.</source>
        <translation>您没有读取它的权限。</translation>
    </message>
    <message>
        <source>Save Compositions</source>
        <translation>保存合成</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the Composition &quot;%1&quot; ?</source>
        <translation>是否保存对合成“%1”的更改？</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>新建合成</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>新演出</translation>
    </message>
    <message>
        <source>Create new show named &quot;%1&quot;</source>
        <translation>新建名为“%1”的演出</translation>
    </message>
    <message>
        <source>Open Composition</source>
        <translation>打开合成</translation>
    </message>
    <message>
        <source>Vantorel Compositions (*.kxc)</source>
        <translation>Vantorel 合成 (*.kxc)</translation>
    </message>
    <message>
        <source>Open Composition Error</source>
        <translation>打开合成出错</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>找不到文件！</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>无法读取文件！</translation>
    </message>
    <message>
        <source>The file is damaged or holds no composition.</source>
        <translation>文件已损坏或不包含合成。</translation>
    </message>
    <message>
        <source>The lighting setup has unsaved changes. Replace it with the one saved in the composition?</source>
        <translation>灯光设置有未保存的更改。要用合成中保存的设置替换吗？</translation>
    </message>
    <message>
        <source>The projector setup has unsaved changes. Replace it with the one saved in the composition?</source>
        <translation>投影仪设置有未保存的更改。要用合成中保存的设置替换吗？</translation>
    </message>
    <message>
        <source>Open show named &quot;%1&quot;</source>
        <translation>打开名为“%1”的演出</translation>
    </message>
    <message>
        <source>Open new show named &quot;%1&quot;</source>
        <translation>打开名为“%1”的新演出</translation>
    </message>
    <message>
        <source>Show Load Options</source>
        <translation>演出加载选项</translation>
    </message>
    <message>
        <source>Remove bus</source>
        <translation>移除总线</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Load Animation Collection from file</source>
        <translation>从文件加载动画集</translation>
    </message>
    <message>
        <source>Set Animations to </source>
        <translation>将动画设为 </translation>
    </message>
    <message>
        <source>Save Animation Collection Error</source>
        <translation>保存动画集出错</translation>
    </message>
    <message>
        <source>Animation Collection is empty.</source>
        <translation>动画集为空。</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Load Pattern Collection from file</source>
        <translation>从文件加载图案集</translation>
    </message>
    <message>
        <source>Set Patterns to </source>
        <translation>将图案设为 </translation>
    </message>
    <message>
        <source>Save Pattern Collection Error</source>
        <translation>保存图案集出错</translation>
    </message>
    <message>
        <source>Pattern Collection is empty.</source>
        <translation>图案集为空。</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>加载 %1 出错</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>保存文件出错</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>Decoding Media...</source>
        <translation>正在解码媒体...</translation>
    </message>
    <message>
        <source>Error loading media</source>
        <translation>加载媒体出错</translation>
    </message>
    <message>
        <source>Audio from media file &quot;%1&quot; could not be loaded.</source>
        <translation>无法加载媒体文件“%1”中的音频。</translation>
    </message>
    <message>
        <source>Load Audio File</source>
        <translation>加载音频文件</translation>
    </message>
    <message>
        <source>Set Composition Duration</source>
        <translation>设置合成时长</translation>
    </message>
    <message>
        <source>Set Composition duration to duration of Audio File (%1) ? </source>
        <translation>将合成时长设为音频文件的时长（%1）吗？ </translation>
    </message>
    <message>
        <source>Extend Show Duration?</source>
        <translation>延长演出时长？</translation>
    </message>
    <message>
        <source>This media file is longer then the current show duration. Extend show length to media duration ?</source>
        <translation>此媒体文件比当前演出时长更长。要将演出延长到媒体时长吗？</translation>
    </message>
    <message>
        <source>Load Media File</source>
        <translation>加载媒体文件</translation>
    </message>
    <message>
        <source>Media Files (*.*)</source>
        <translation>媒体文件 (*.*)</translation>
    </message>
    <message>
        <source>Load Media File Error</source>
        <translation>加载媒体文件出错</translation>
    </message>
    <message>
        <source>Embed Media File?</source>
        <translation>嵌入媒体文件？</translation>
    </message>
    <message>
        <source>Embed media file &quot;%1&quot; into the show file?</source>
        <translation>将媒体文件“%1”嵌入演出文件吗？</translation>
    </message>
    <message>
        <source>Media can not be played!</source>
        <translation>无法播放该媒体！</translation>
    </message>
    <message>
        <source>Embed this Media File into show?</source>
        <translation>将此媒体文件嵌入演出吗？</translation>
    </message>
    <message>
        <source>Import Media</source>
        <translation>导入媒体</translation>
    </message>
    <message>
        <source>Load Animation</source>
        <translation>加载动画</translation>
    </message>
    <message>
        <source>Load Pattern</source>
        <translation>加载图案</translation>
    </message>
    <message>
        <source>Load Media</source>
        <translation>加载媒体</translation>
    </message>
    <message>
        <source>Remove Media</source>
        <translation>移除媒体</translation>
    </message>
    <message>
        <source>Video Export</source>
        <translation>视频导出</translation>
    </message>
    <message>
        <source>No projector shows a bus of this composition, so every frame of the movie would be black. Map a bus to a projector under Busses &amp; Projectors › Projector Setup first, or export anyway?</source>
        <translation>没有投影仪显示此合成的任何总线，因此影片的每一帧都将是黑色的。请先在“总线 &amp; 投影仪 › 投影仪设置”中将总线映射到投影仪，还是仍然导出？</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is larger than %2 x %2 pixels.</source>
        <translation>图片“%1”大于 %2 x %2 像素。</translation>
    </message>
    <message>
        <source>%1 found nothing to act on.</source>
        <translation>“%1”没有可操作的对象。</translation>
    </message>
    <message>
        <source>The animations are the default collection from now on.</source>
        <translation>这些动画从现在起是默认合集。</translation>
    </message>
    <message>
        <source>The patterns are the default collection from now on.</source>
        <translation>这些图案从现在起是默认合集。</translation>
    </message>
    <message>
        <source>Audio Files (%1)</source>
        <translation>音频文件 (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>ILDA and WAV export is not part of this version.</source>
        <translation>此版本不包含 ILDA 和 WAV 导出。</translation>
    </message>
    <message>
        <source>The program&apos;s own collection is not part of this version.</source>
        <translation>此版本不包含程序自带的集合。</translation>
    </message>
    <message>
        <source>The window this opens is not part of this program.</source>
        <translation>此项打开的窗口不属于本程序。</translation>
    </message>
    <message>
        <source>Demo Pattern</source>
        <translation>演示图案</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineEditorForm</name>
    <message>
        <source>Timeline Editor</source>
        <translation>时间线编辑器</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Recently Opened</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>设置(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Video...</source>
        <translation>视频(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;ILDA / WAV...</source>
        <translation>ILDA / WAV(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Play S&amp;election</source>
        <translation>播放所选(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Loop</source>
        <translation>循环(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>暂停(&amp;A)</translation>
    </message>
    <message>
        <source>L&amp;ink to Timecode</source>
        <translation>链接到时间码(&amp;I)</translation>
    </message>
    <message>
        <source>Link Playback to received Timecode</source>
        <translation>将播放链接到接收的时间码</translation>
    </message>
    <message>
        <source>&amp;Timecode Settings...</source>
        <translation>时间码设置(&amp;T)...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear Selection</source>
        <translation>取消选择(&amp;C)</translation>
    </message>
    <message>
        <source>I&amp;nvert Selection</source>
        <translation>反向选择(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>删除所选(&amp;D)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom In &amp;Tracks</source>
        <translation>放大轨道(&amp;T)</translation>
    </message>
    <message>
        <source>Zoom Out T&amp;racks</source>
        <translation>缩小轨道(&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>显示网格(&amp;G)</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>对齐网格(&amp;S)</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>对齐网格</translation>
    </message>
    <message>
        <source>Show S&amp;pectrogram</source>
        <translation>显示频谱图(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;creenshot</source>
        <translation>截图(&amp;C)</translation>
    </message>
    <message>
        <source>Screenshot s&amp;mall</source>
        <translation>小截图(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add Busses...</source>
        <translation>添加总线(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Projector Setup...</source>
        <translation>投影仪设置(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Add new Animation...</source>
        <translation>添加新动画(&amp;A)...</translation>
    </message>
    <message>
        <source>Load Animation...</source>
        <translation>加载动画...</translation>
    </message>
    <message>
        <source>&amp;Load Collection...</source>
        <translation>加载集合(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save Collection As...</source>
        <translation>集合另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Vantorel</source>
        <translation>Vantorel</translation>
    </message>
    <message>
        <source>Save as &amp;default</source>
        <translation>保存为默认(&amp;D)</translation>
    </message>
    <message>
        <source>Load &amp;Pattern...</source>
        <translation>加载图案(&amp;P)...</translation>
    </message>
    <message>
        <source>Save &amp;current Pattern as...</source>
        <translation>当前图案另存为(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Save Collection &amp;As...</source>
        <translation>集合另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>Import Media...</source>
        <translation>导入媒体...</translation>
    </message>
    <message>
        <source>&amp;Add new Cue List...</source>
        <translation>添加新 Cue 列表(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Programmer...</source>
        <translation>编程器(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Fixture Patch...</source>
        <translation>灯具配接(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Application...</source>
        <translation>程序(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>关于 Vantorel</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Load Audio</source>
        <translation>加载音频</translation>
    </message>
    <message>
        <source>Monitor Off</source>
        <translation>关闭显示器</translation>
    </message>
    <message>
        <source>&amp;Composition</source>
        <translation>合成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>停靠窗口(&amp;D)</translation>
    </message>
    <message>
        <source>Tool&amp;bars</source>
        <translation>工具栏(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Busses &amp;&amp; Projectors</source>
        <translation>总线和投影仪(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>动画(&amp;A)</translation>
    </message>
    <message>
        <source>Set &amp;to</source>
        <translation>设为(&amp;T)</translation>
    </message>
    <message>
        <source>Pa&amp;tterns</source>
        <translation>图案(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Media</source>
        <translation>媒体(&amp;M)</translation>
    </message>
    <message>
        <source>Cue Lists &amp;&amp; &amp;Fixtures</source>
        <translation>Cue 列表和灯具(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>播放控制</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Clip &amp;&amp; Effect Settings</source>
        <translation>片段 &amp;&amp; 效果设置</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create a new animation in animation editor and add it to the composition.</source>
        <translation>在动画编辑器中新建动画并将其添加到合成中。</translation>
    </message>
    <message>
        <source>Load media from file and add them to the composition.</source>
        <translation>从文件加载媒体并将其添加到合成中。</translation>
    </message>
    <message>
        <source>Load patterns from file and add them to the composition.</source>
        <translation>从文件加载图案并将其添加到合成中。</translation>
    </message>
    <message>
        <source>Load media from file and add it to the composition.</source>
        <translation>从文件加载媒体并将其添加到合成中。</translation>
    </message>
    <message>
        <source>Create a new cue list.</source>
        <translation>新建 Cue 列表。</translation>
    </message>
    <message>
        <source>Insert new Animation</source>
        <translation>插入新动画</translation>
    </message>
    <message>
        <source>Patte&amp;rns</source>
        <translation>图案(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;ue Lists</source>
        <translation>Cue 列表(&amp;U)</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>动画(&amp;N)</translation>
    </message>
    <message>
        <source>Me&amp;dia</source>
        <translation>媒体(&amp;D)</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineEffectList</name>
    <message>
        <source>Clips</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Text Clip</source>
        <translation>文本片段</translation>
    </message>
    <message>
        <source>Pattern Clip</source>
        <translation>图案片段</translation>
    </message>
    <message>
        <source>Media Clip</source>
        <translation>媒体片段</translation>
    </message>
    <message>
        <source>Cue List Clip</source>
        <translation>Cue 列表片段</translation>
    </message>
    <message>
        <source>Comment Clip</source>
        <translation>注释片段</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Move horizontally</source>
        <translation>水平移动</translation>
    </message>
    <message>
        <source>Move vertically</source>
        <translation>垂直移动</translation>
    </message>
    <message>
        <source>Move in depth</source>
        <translation>纵深移动</translation>
    </message>
    <message>
        <source>Path Motion</source>
        <translation>路径运动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotate X</source>
        <translation>绕 X 轴旋转</translation>
    </message>
    <message>
        <source>Rotate Y</source>
        <translation>绕 Y 轴旋转</translation>
    </message>
    <message>
        <source>Rotate Z</source>
        <translation>绕 Z 轴旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>斜切</translation>
    </message>
    <message>
        <source>Shear X by Y</source>
        <translation>按 Y 斜切 X</translation>
    </message>
    <message>
        <source>Shear Y by X</source>
        <translation>按 X 斜切 Y</translation>
    </message>
    <message>
        <source>Shear X by Z</source>
        <translation>按 Z 斜切 X</translation>
    </message>
    <message>
        <source>Shear Z by X</source>
        <translation>按 X 斜切 Z</translation>
    </message>
    <message>
        <source>Shear Y by Z</source>
        <translation>按 Z 斜切 Y</translation>
    </message>
    <message>
        <source>Shear Z by Y</source>
        <translation>按 Y 斜切 Z</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>Accent Intensity</source>
        <translation>强调强度</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Color Key Frames</source>
        <translation>颜色关键帧</translation>
    </message>
    <message>
        <source>Color Parameters</source>
        <translation>颜色参数</translation>
    </message>
    <message>
        <source>Hue Shift</source>
        <translation>色相偏移</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Complementary Color</source>
        <translation>互补色</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Sub Path</source>
        <translation>子路径</translation>
    </message>
    <message>
        <source>Sub Path In</source>
        <translation>子路径入</translation>
    </message>
    <message>
        <source>Sub Path Out</source>
        <translation>子路径出</translation>
    </message>
    <message>
        <source>Sub Path In &amp; Out</source>
        <translation>子路径入 &amp; 出</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Crop Left</source>
        <translation>裁剪左侧</translation>
    </message>
    <message>
        <source>Crop Right</source>
        <translation>裁剪右侧</translation>
    </message>
    <message>
        <source>Crop Left &amp; Right</source>
        <translation>裁剪左侧 &amp; 右侧</translation>
    </message>
    <message>
        <source>Crop Top</source>
        <translation>裁剪顶部</translation>
    </message>
    <message>
        <source>Crop Bottom</source>
        <translation>裁剪底部</translation>
    </message>
    <message>
        <source>Crop Top &amp; Bottom</source>
        <translation>裁剪顶部 &amp; 底部</translation>
    </message>
    <message>
        <source>Crop All</source>
        <translation>全部裁剪</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Distort</source>
        <translation>扭曲</translation>
    </message>
    <message>
        <source>Twirl</source>
        <translation>旋转扭曲</translation>
    </message>
    <message>
        <source>Diverse</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>倍增</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>旋转副本</translation>
    </message>
</context>
<context>
    <name>TimeLine::TimeLineScene</name>
    <message>
        <source>Edit Clip</source>
        <translation>编辑片段</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>&amp;Mapping...</source>
        <translation>映射(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>显示(&amp;S)</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>光束</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>克隆(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Device...</source>
        <translation>设备...</translation>
    </message>
    <message>
        <source>Projector 1</source>
        <translation>投影仪 1</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>[Assigned to %1]</source>
        <translation>[已分配给 %1]</translation>
    </message>
    <message>
        <source>Add Projector</source>
        <translation>添加投影仪</translation>
    </message>
    <message>
        <source>&amp;Add Projector...</source>
        <translation>添加投影仪(&amp;A)...</translation>
    </message>
    <message>
        <source>Clone Projector</source>
        <translation>克隆投影仪</translation>
    </message>
    <message>
        <source>Remove Projector</source>
        <translation>移除投影仪</translation>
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
        <translation>放置时间线项目</translation>
    </message>
    <message>
        <source>Cut timeline items</source>
        <translation>剪切时间线项目</translation>
    </message>
    <message>
        <source>Nothing to paste.</source>
        <translation>没有可粘贴的内容。</translation>
    </message>
    <message>
        <source>Click to place selection.</source>
        <translation>单击以放置所选内容。</translation>
    </message>
    <message>
        <source>This Pattern uses the following busses,
 which are missing in your current composition:
</source>
        <translation>此图案使用以下总线，
 而当前合成中没有这些总线：
</translation>
    </message>
    <message>
        <source>
Should they be added?</source>
        <translation>
是否添加它们？</translation>
    </message>
    <message>
        <source>Import Busses?</source>
        <translation>导入总线？</translation>
    </message>
    <message>
        <source>Add Busses</source>
        <translation>添加总线</translation>
    </message>
    <message>
        <source>Place floating selection</source>
        <translation>放置浮动选择</translation>
    </message>
    <message>
        <source>Move Key</source>
        <translation>移动关键帧</translation>
    </message>
    <message>
        <source>Move timeline items</source>
        <translation>移动时间线项目</translation>
    </message>
    <message>
        <source>Scale timeline items</source>
        <translation>缩放时间线项目</translation>
    </message>
    <message>
        <source>&amp;Remove Key</source>
        <translation>移除关键帧(&amp;R)</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>移除关键帧</translation>
    </message>
    <message>
        <source>&amp;New Item...</source>
        <translation>新建项目(&amp;N)...</translation>
    </message>
    <message>
        <source>loop start</source>
        <translation>循环起点</translation>
    </message>
    <message>
        <source>loop end</source>
        <translation>循环终点</translation>
    </message>
    <message>
        <source>show end</source>
        <translation>演出结束</translation>
    </message>
    <message>
        <source>Create New TimeLine Item</source>
        <translation>创建新时间线项目</translation>
    </message>
    <message>
        <source>%1 is not an animation, frame or composition file</source>
        <translation>%1 不是动画、帧或合成文件</translation>
    </message>
    <message>
        <source>%1 is a gradient: drop it on a gradient list of the Animation Editor</source>
        <translation>%1 是渐变：请将其拖放到动画编辑器的渐变列表上</translation>
    </message>
    <message>
        <source>%1 holds a %2; the timeline takes animations and compositions</source>
        <translation>%1 包含 %2；时间线只接受动画和合成</translation>
    </message>
    <message>
        <source>Not placed on the timeline: %1.</source>
        <translation>未放置到时间线上：%1。</translation>
    </message>
    <message>
        <source>Set Loop Start</source>
        <translation>设置循环起点</translation>
    </message>
    <message>
        <source>Set Loop End</source>
        <translation>设置循环终点</translation>
    </message>
    <message>
        <source>Set Show End</source>
        <translation>设置演出结束</translation>
    </message>
</context>
<context>
    <name>TimeLine::TrackInfo</name>
    <message>
        <source>Tracks</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Insert Track</source>
        <translation>插入轨道</translation>
    </message>
    <message>
        <source>Add Tracks...</source>
        <translation>添加轨道...</translation>
    </message>
    <message>
        <source>Subtrack</source>
        <translation>子轨道</translation>
    </message>
    <message>
        <source>Add subtracks</source>
        <translation>添加子轨道</translation>
    </message>
    <message>
        <source>Remove track</source>
        <translation>删除轨道</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>删除所选轨道</translation>
    </message>
    <message>
        <source>Insert Track(s)...</source>
        <translation>插入轨道...</translation>
    </message>
    <message>
        <source>Insert Subtrack(s)...</source>
        <translation>插入子轨道...</translation>
    </message>
    <message>
        <source>Remove Track</source>
        <translation>删除轨道</translation>
    </message>
    <message>
        <source>Add Tracks</source>
        <translation>添加轨道</translation>
    </message>
    <message>
        <source>Number of Tracks</source>
        <translation>轨道数</translation>
    </message>
    <message>
        <source>Add Subtracks</source>
        <translation>添加子轨道</translation>
    </message>
    <message>
        <source>Number of Subtracks</source>
        <translation>子轨道数</translation>
    </message>
    <message>
        <source>Not dropped: files go onto the timeline beside the track headers.</source>
        <translation>未放下：文件应放到轨道标题旁的时间线上。</translation>
    </message>
</context>
<context>
    <name>TimeLine::TrackItemSummaryWidget</name>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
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
        <translation>更改开始时间</translation>
    </message>
    <message>
        <source>Change End Time</source>
        <translation>更改结束时间</translation>
    </message>
    <message>
        <source>Change Duration</source>
        <translation>更改时长</translation>
    </message>
</context>
<context>
    <name>TimeLine::Transport</name>
    <message>
        <source>TCR</source>
        <translation>TC收</translation>
    </message>
    <message>
        <source>TC*</source>
        <translation>TC*</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Rem</source>
        <translation>剩余</translation>
    </message>
</context>
<context>
    <name>TimeLine::VideoExport</name>
    <message>
        <source>Export Video File</source>
        <translation>导出视频文件</translation>
    </message>
    <message>
        <source>H.264 / AAC Video (*.mp4)</source>
        <translation>H.264 / AAC 视频 (*.mp4)</translation>
    </message>
    <message>
        <source>Video Export</source>
        <translation>视频导出</translation>
    </message>
    <message>
        <source>The video could not be written to &quot;%1&quot;.
%2</source>
        <translation>无法将视频写入“%1”。
%2</translation>
    </message>
    <message>
        <source>The stage could not be rendered for the video.
%1</source>
        <translation>无法为视频渲染舞台。
%1</translation>
    </message>
    <message>
        <source>Rendering Video...</source>
        <translation>正在渲染视频...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The stage could not be rendered for the video.</source>
        <translation>无法为视频渲染舞台。</translation>
    </message>
    <message>
        <source>The export was cancelled after %1 of %2 frames. Keep a video of the frames written?</source>
        <translation>导出已在 %2 帧中的第 %1 帧后取消。是否保留已写入帧的视频？</translation>
    </message>
</context>
<context>
    <name>TimeLineEditorStandIn</name>
    <message>
        <source>Timeline Editor</source>
        <translation>时间线编辑器</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>About Vantorel</source>
        <translation>关于 Vantorel</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>新建合成</translation>
    </message>
</context>
<context>
    <name>ToolAccentize</name>
    <message>
        <source>Select first point to define accent distance. Accents are distributed along the path.</source>
        <translation>选择定义强调点间距的第一个点。强调点将沿路径分布。</translation>
    </message>
    <message>
        <source>Select first point to define accent distance.</source>
        <translation>选择定义强调点间距的第一个点。</translation>
    </message>
    <message>
        <source>Select second point to define accent distance. Accents are distributed along the path.</source>
        <translation>选择定义强调点间距的第二个点。强调点将沿路径分布。</translation>
    </message>
    <message>
        <source>Select second point to define accent distance.</source>
        <translation>选择定义强调点间距的第二个点。</translation>
    </message>
    <message>
        <source>Accentize selected items</source>
        <translation>为所选项目添加强调点</translation>
    </message>
</context>
<context>
    <name>ToolBeam</name>
    <message>
        <source>Click to place beam. Clicking on path will place accent on path.</source>
        <translation>单击放置光束。单击路径会在路径上放置强调点。</translation>
    </message>
    <message>
        <source>Set Accent Color</source>
        <translation>设置强调颜色</translation>
    </message>
    <message>
        <source>Insert Path Node</source>
        <translation>插入路径节点</translation>
    </message>
    <message>
        <source>Draw Beam</source>
        <translation>绘制光束</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>光束</translation>
    </message>
</context>
<context>
    <name>ToolCircle</name>
    <message>
        <source>Select center of ellipse.</source>
        <translation>选择椭圆的中心。</translation>
    </message>
    <message>
        <source>Select first corner of ellipse bounding rectangle.</source>
        <translation>选择椭圆外接矩形的第一个角。</translation>
    </message>
    <message>
        <source>Select radius of ellipse.</source>
        <translation>选择椭圆的半径。</translation>
    </message>
    <message>
        <source>Select second corner of ellipse bounding rectangle.</source>
        <translation>选择椭圆外接矩形的第二个角。</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>绘制圆</translation>
    </message>
</context>
<context>
    <name>ToolCircularArc</name>
    <message>
        <source>Select start point of circular arc.</source>
        <translation>选择圆弧的起点。</translation>
    </message>
    <message>
        <source>Select second point of circular arc.</source>
        <translation>选择圆弧的第二个点。</translation>
    </message>
    <message>
        <source>Select end point of circular arc.</source>
        <translation>选择圆弧的终点。</translation>
    </message>
    <message>
        <source>Draw CircularArc</source>
        <translation>绘制圆弧</translation>
    </message>
</context>
<context>
    <name>ToolFloatingSelection</name>
    <message>
        <source>Click to place pasted items.</source>
        <translation>单击放置粘贴的项目。</translation>
    </message>
    <message>
        <source>Idle.</source>
        <translation>空闲。</translation>
    </message>
    <message>
        <source>Paste items into frame</source>
        <translation>将项目粘贴到帧中</translation>
    </message>
</context>
<context>
    <name>ToolPath</name>
    <message>
        <source>Select start of path.</source>
        <translation>选择路径的起点。</translation>
    </message>
    <message>
        <source>Select curve points.</source>
        <translation>选择曲线点。</translation>
    </message>
    <message>
        <source>Select polyline points.</source>
        <translation>选择折线点。</translation>
    </message>
    <message>
        <source>Draw Path</source>
        <translation>绘制路径</translation>
    </message>
    <message>
        <source>Path Object</source>
        <translation>路径对象</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
</context>
<context>
    <name>ToolPipette</name>
    <message>
        <source>Click to get color from path or background image.</source>
        <translation>单击从路径或背景图像获取颜色。</translation>
    </message>
</context>
<context>
    <name>ToolPolygon</name>
    <message>
        <source>Select center of polygon.</source>
        <translation>选择多边形的中心。</translation>
    </message>
    <message>
        <source>Select radius and start angle of polygon.</source>
        <translation>选择多边形的半径和起始角度。</translation>
    </message>
    <message>
        <source>Select number of polygon vertices.</source>
        <translation>选择多边形的顶点数。</translation>
    </message>
    <message>
        <source>Draw polygon</source>
        <translation>绘制多边形</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>绘制多边形</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>角数</translation>
    </message>
</context>
<context>
    <name>ToolRect</name>
    <message>
        <source>Select center of rectangle.</source>
        <translation>选择矩形的中心。</translation>
    </message>
    <message>
        <source>Select first corner of rectangle.</source>
        <translation>选择矩形的第一个角。</translation>
    </message>
    <message>
        <source>Select corner of rectangle.</source>
        <translation>选择矩形的一个角。</translation>
    </message>
    <message>
        <source>Select second corner of rectangle.</source>
        <translation>选择矩形的第二个角。</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
</context>
<context>
    <name>ToolRotate</name>
    <message>
        <source>Select start angle.</source>
        <translation>选择起始角度。</translation>
    </message>
    <message>
        <source>Select destination angle.</source>
        <translation>选择目标角度。</translation>
    </message>
    <message>
        <source>Select center point for shearing.</source>
        <translation>选择错切的中心点。</translation>
    </message>
    <message>
        <source>Select center point for trapez.</source>
        <translation>选择梯形变形的中心点。</translation>
    </message>
    <message>
        <source>Select center point for rotation.</source>
        <translation>选择旋转的中心点。</translation>
    </message>
    <message>
        <source>Shear Objects</source>
        <translation>错切对象</translation>
    </message>
    <message>
        <source>Trapez distort Objects</source>
        <translation>梯形变形对象</translation>
    </message>
    <message>
        <source>Rotate Objects</source>
        <translation>旋转对象</translation>
    </message>
</context>
<context>
    <name>ToolRotatedCopies</name>
    <message>
        <source>Select radius and start angle for rotated copies. (shift = no scaling)</source>
        <translation>选择旋转副本的半径和起始角度。（Shift = 不缩放）</translation>
    </message>
    <message>
        <source>Select number of copies.</source>
        <translation>选择副本数量。</translation>
    </message>
    <message>
        <source>Select center for rotated copies of selected objects.</source>
        <translation>选择所选对象旋转副本的中心。</translation>
    </message>
    <message>
        <source>Rotated Copies</source>
        <translation>旋转副本</translation>
    </message>
    <message>
        <source>Number of Copies</source>
        <translation>副本数量</translation>
    </message>
    <message>
        <source>Create rotated copies of selection</source>
        <translation>创建所选内容的旋转副本</translation>
    </message>
    <message>
        <source>Create rotated copies of selected objects</source>
        <translation>创建所选对象的旋转副本</translation>
    </message>
</context>
<context>
    <name>ToolSelect</name>
    <message>
        <source>Select second corner to select objects.</source>
        <translation>选择第二个角以选择对象。</translation>
    </message>
    <message>
        <source>Select first corner to select objects.</source>
        <translation>选择第一个角以选择对象。</translation>
    </message>
</context>
<context>
    <name>ToolSelectArea</name>
    <message>
        <source>Select second corner to select area.</source>
        <translation>选择第二个角以选择区域。</translation>
    </message>
    <message>
        <source>Select first corner to select area.</source>
        <translation>选择第一个角以选择区域。</translation>
    </message>
</context>
<context>
    <name>ToolSpiral</name>
    <message>
        <source>Select center of spiral.</source>
        <translation>选择螺旋的中心。</translation>
    </message>
    <message>
        <source>Select radius and end angle of spiral.</source>
        <translation>选择螺旋的半径和终止角度。</translation>
    </message>
    <message>
        <source>Select number of windings.</source>
        <translation>选择圈数。</translation>
    </message>
    <message>
        <source>Draw Spiral</source>
        <translation>绘制螺旋</translation>
    </message>
</context>
<context>
    <name>ToolStar</name>
    <message>
        <source>Select center of star.</source>
        <translation>选择星形的中心。</translation>
    </message>
    <message>
        <source>Select outer radius and end angle of star.</source>
        <translation>选择星形的外半径和终止角度。</translation>
    </message>
    <message>
        <source>Select inner radius and number of prongs.</source>
        <translation>选择星形的内半径和尖角数。</translation>
    </message>
    <message>
        <source>Draw star</source>
        <translation>绘制星形</translation>
    </message>
    <message>
        <source>Select inner radius.</source>
        <translation>选择内半径。</translation>
    </message>
    <message>
        <source>Draw Star</source>
        <translation>绘制星形</translation>
    </message>
    <message>
        <source>Prongs</source>
        <translation>尖角数</translation>
    </message>
</context>
<context>
    <name>ToolTiledCopies</name>
    <message>
        <source>Select first corner of tile.</source>
        <translation>选择平铺块的第一个角。</translation>
    </message>
    <message>
        <source>Select second corner of tile.</source>
        <translation>选择平铺块的第二个角。</translation>
    </message>
    <message>
        <source>Create tiled copies of selection</source>
        <translation>创建所选内容的平铺副本</translation>
    </message>
    <message>
        <source>Select second corner of tile. Tiles: %1x%2 are too many!</source>
        <translation>选择平铺块的第二个角。平铺：%1x%2 太多！</translation>
    </message>
    <message>
        <source>Select second corner of tile. Tiles: %1x%2</source>
        <translation>选择平铺块的第二个角。平铺：%1x%2</translation>
    </message>
</context>
<context>
    <name>ToolWave</name>
    <message>
        <source>Select first point for base line of wave.</source>
        <translation>选择波浪基线的第一个点。</translation>
    </message>
    <message>
        <source>Select second point for base line of wave.</source>
        <translation>选择波浪基线的第二个点。</translation>
    </message>
    <message>
        <source>Select height and frequency of wave.</source>
        <translation>选择波浪的高度和频率。</translation>
    </message>
    <message>
        <source>Draw Wave</source>
        <translation>绘制波浪</translation>
    </message>
</context>
<context>
    <name>ToolZoomToSelection</name>
    <message>
        <source>Click Center</source>
        <translation>点击中心</translation>
    </message>
</context>
<context>
    <name>TrackItemTimeWidget</name>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Version %1 of Vantorel is available.
 You are currently using version %2, which is older.
 Download &amp; Install the newer version?</source>
        <translation>Vantorel %1 版现已推出。
 您当前使用的是较旧的版本 %2。
 是否下载并安装新版本？</translation>
    </message>
    <message>
        <source>Download page: %1</source>
        <translation>下载页面：%1</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
</context>
<context>
    <name>VantorelAboutUI</name>
    <message>
        <source>About Vantorel</source>
        <translation>关于 Vantorel</translation>
    </message>
</context>
<context>
    <name>VantorelMain</name>
    <message>
        <source>Projectors</source>
        <translation>投影仪</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Animation Collection</source>
        <translation>动画集</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Pattern Collection</source>
        <translation>图案集</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Gradient Collection</source>
        <translation>渐变集</translation>
    </message>
    <message>
        <source>Fixture</source>
        <translation>灯具</translation>
    </message>
    <message>
        <source>Projector Mapping</source>
        <translation>投影映射</translation>
    </message>
    <message>
        <source>Live Set</source>
        <translation>现场集</translation>
    </message>
    <message>
        <source>Lighting Setup</source>
        <translation>灯光设置</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Fixture Library</source>
        <translation>灯具库</translation>
    </message>
    <message>
        <source>Laser Font</source>
        <translation>激光字体</translation>
    </message>
    <message>
        <source>OpenGL Error</source>
        <translation>OpenGL 错误</translation>
    </message>
    <message>
        <source>Vantorel requires at least OpenGL Version 2.1.
 Please update the driver of your video card.</source>
        <translation>Vantorel 至少需要 OpenGL 2.1 版本。
 请更新显卡驱动程序。</translation>
    </message>
    <message>
        <source>Video Surface</source>
        <translation>视频画面</translation>
    </message>
    <message>
        <source>Show Video Surface</source>
        <translation>显示视频画面</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>编程器</translation>
    </message>
    <message>
        <source>Show Programmer Window for Lighting Cues</source>
        <translation>显示灯光 Cue 编程器窗口</translation>
    </message>
    <message>
        <source>Timeline Editor</source>
        <translation>时间线编辑器</translation>
    </message>
    <message>
        <source>Show Timeline Editor Window</source>
        <translation>显示时间线编辑器窗口</translation>
    </message>
    <message>
        <source>Animation Editor</source>
        <translation>动画编辑器</translation>
    </message>
    <message>
        <source>Show Animation Editor Window</source>
        <translation>显示动画编辑器窗口</translation>
    </message>
    <message>
        <source>Show Projector Mapping Window</source>
        <translation>显示投影映射窗口</translation>
    </message>
    <message>
        <source>Fixture Patch</source>
        <translation>灯具配接</translation>
    </message>
    <message>
        <source>Show Fixture Patch Window</source>
        <translation>显示灯具配接窗口</translation>
    </message>
    <message>
        <source>Master Laser Enable</source>
        <translation>激光总使能</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Audio Device Error</source>
        <translation>音频设备错误</translation>
    </message>
    <message>
        <source>Audio device &quot;%1&quot; not found.
 Change to default?</source>
        <translation>找不到音频设备“%1”。
 改用默认设备？</translation>
    </message>
    <message>
        <source>Connect Projector?</source>
        <translation>连接投影仪？</translation>
    </message>
    <message>
        <source>Connected %1 to device %2?</source>
        <translation>将 %1 连接到设备 %2？</translation>
    </message>
    <message>
        <source>Save Projectors Error</source>
        <translation>保存投影仪出错</translation>
    </message>
    <message>
        <source>Could not open file for writing.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>Save Lighting Setup Error</source>
        <translation>保存灯光设置出错</translation>
    </message>
    <message>
        <source>Laser Fonts</source>
        <translation>激光字体</translation>
    </message>
    <message>
        <source>Damaged Setup</source>
        <translation>设置已损坏</translation>
    </message>
    <message>
        <source>Save Damaged Setup?</source>
        <translation>保存已损坏的设置？</translation>
    </message>
    <message>
        <source>Save Setup Error</source>
        <translation>保存设置错误</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1; it is not replaced.</source>
        <translation>无法保留 %1 的副本；文件不会被替换。</translation>
    </message>
    <message>
        <source>Error saving %1 to file</source>
        <translation>保存 %1 出错</translation>
    </message>
    <message>
        <source>Save %1 to File</source>
        <translation>将 %1 保存到文件</translation>
    </message>
    <message>
        <source>Vantorel %1 (*%2)</source>
        <translation>Vantorel %1 (*%2)</translation>
    </message>
    <message>
        <source>Invalid Filename.</source>
        <translation>文件名无效。</translation>
    </message>
    <message>
        <source>New Composition</source>
        <translation>新建合成</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Error loading %1</source>
        <translation>加载 %1 出错</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>找不到文件！</translation>
    </message>
    <message>
        <source>Could not read file!</source>
        <translation>无法读取文件！</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found.</source>
        <translation>找不到文件“%1”。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; could not be read.</source>
        <translation>无法读取文件“%1”。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The manual &quot;%1&quot; cannot be opened:
%2</source>
        <translation>无法打开手册“%1”：
%2</translation>
    </message>
    <message>
        <source>ArtNET Settings...</source>
        <translation>ArtNET 设置...</translation>
    </message>
    <message>
        <source>GIMP Gradient (*.ggr)</source>
        <translation>GIMP 渐变 (*.ggr)</translation>
    </message>
    <message>
        <source>No program of the desktop could open the manual. It is the file
%1
and opens in any web browser.</source>
        <translation>桌面上没有程序能打开手册。手册是文件
%1
可以在任何网页浏览器中打开。</translation>
    </message>
    <message numerus="yes">
        <source>%1 could not be read completely: %n blocks of it are left out. The file stays as it is unless you choose to save over it.</source>
        <translation>
            <numerusform>无法完整读取 %1：其中 %n 个块被略去。除非您选择覆盖，文件将保持原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read. The file stays as it is unless you choose to save over it.</source>
        <translation>无法读取 %1。除非您选择覆盖，文件将保持原样。</translation>
    </message>
    <message>
        <source>%1 was damaged when it was read. Save the current setup over it? The damaged file is kept as %2.</source>
        <translation>读取时 %1 已损坏。是否用当前设置覆盖它？损坏的文件将保留为 %2。</translation>
    </message>
</context>
<context>
    <name>VideoWindow</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation>信箱模式</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>彩条(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>网格(&amp;G)</translation>
    </message>
    <message>
        <source>Show Time Code</source>
        <translation>显示时间码</translation>
    </message>
    <message>
        <source>Show Position</source>
        <translation>显示位置</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Source Projector...</source>
        <translation>源投影仪(&amp;S)...</translation>
    </message>
    <message>
        <source>Select bus...</source>
        <translation>选择总线...</translation>
    </message>
    <message>
        <source>Line Width...</source>
        <translation>线宽...</translation>
    </message>
    <message>
        <source>Exit Fullscreen Mode</source>
        <translation>退出全屏模式</translation>
    </message>
    <message>
        <source>&amp;Screenshot</source>
        <translation>截图(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Thumbnail</source>
        <translation>缩略图(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Test Image</source>
        <translation>测试图像</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Select Projector for Video Surface</source>
        <translation>选择视频画面的投影仪</translation>
    </message>
    <message>
        <source>Video Surface Projector:</source>
        <translation>视频画面投影仪：</translation>
    </message>
    <message>
        <source>Select Line Width</source>
        <translation>选择线宽</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Version: </source>
        <translation>版本: </translation>
    </message>
    <message>
        <source>, built </source>
        <translation>，构建于 </translation>
    </message>
    <message>
        <source>Professional Laser Show Software</source>
        <translation>专业激光表演软件</translation>
    </message>
</context>
</TS>
