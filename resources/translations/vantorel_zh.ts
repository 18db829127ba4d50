<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <message>
        <source>Parts of %1 could not be read and are left out (%2 blocks). Saving it again would lose them.</source>
        <translation>%1 的部分内容无法读取，已被略去（%2 个块）。再次保存将丢失这些内容。</translation>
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
        <translation>Alpha</translation>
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
        <source>&amp;Duration &amp;&amp; Audio</source>
        <translation>时长和音频(&amp;D)</translation>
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
</context>
<context>
    <name>TimeLine::ApplicationSettingsDialog</name>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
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
        <source>Audio Files (*.mp3 *.wav *.m4a);;WAV Files (*.wav);;MP3 Files (*.mp3);;MP4 Audio (*.m4a)</source>
        <translation>音频文件 (*.mp3 *.wav *.m4a);;WAV 文件 (*.wav);;MP3 文件 (*.mp3);;MP4 音频 (*.m4a)</translation>
    </message>
    <message>
        <source>Set Composition Duration</source>
        <translation>设置作品时长</translation>
    </message>
    <message>
        <source>Set Composition duration to duration of Audio File (%1) ? </source>
        <translation>将作品时长设为音频文件的时长（%1）吗？ </translation>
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
        <source>P&amp;lay Selection</source>
        <translation>播放所选(&amp;L)</translation>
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
        <source>&amp;Load Pattern...</source>
        <translation>加载图案(&amp;L)...</translation>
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
        <source>T&amp;oolbars</source>
        <translation>工具栏(&amp;O)</translation>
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
        <source>&amp;Cue Lists &amp;&amp; Fixtures</source>
        <translation>Cue 列表和灯具(&amp;C)</translation>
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
        <source>&amp;Patterns</source>
        <translation>图案(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cue Lists</source>
        <translation>Cue 列表(&amp;C)</translation>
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
    <name>TimeLine::TrackListDelegate</name>
    <message>
        <source>Track %1</source>
        <translation>轨道 %1</translation>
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
