/*
 * Builds the catalogue of ready-made clips and effects as a tree of show items and lists it as
 * tree rows or as a menu. build() hangs themed groups under one root; their entries come from the
 * type factory or are clones of an entry set up before, so the order of setting, cloning and
 * adding matters. The two listing functions walk that tree in the same way and store plain
 * pointers to its nodes in the rows and actions, so the tree must outlive both. The laser font
 * source has to be set before build(), which draws the text clip's prototype.
 */
#include "app/timeline/catalogue/timelineeffectlist.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/catalogue/textcliplayout.h"
#include "engine/effects/kinds/axistransformeffect.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/sheareffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typefactory.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTreeWidgetItem>
#include <QVariant>

#include <functional>

namespace TimeLine {

namespace {

// Has to equal the context spelled out in the QT_TRANSLATE_NOOP marks below; a lookup under any
// other context would return the untranslated text.
constexpr char kContext[] = "TimeLine::TimeLineEffectList";
// Appended to the stored names of kinds that get no animated preview; never shown.
constexpr char kNoPreview[] = "NOPREV";
// In microseconds, the unit of the hover preview clock, so a prototype runs for one second.
constexpr int64_t kPrototypeLength = 1000000;

// The ids under which the type factory is asked for each kind; they have to match the ids
// registered there.
constexpr uint32_t kClip = 0xB479A5, kTextClip = 0xB479F8, kPatternClip = 0xB479E0, kMediaClip = 0xB479E9,
                   kCueListClip = 0xB479E4, kCommentClip = 0xB479E5, kLinearMotion = 0xB479D7,
                   kPathMotion = 0xB479C4, kRotate = 0xB479B3, kScale = 0xB479B4, kShear = 0xB479FF,
                   kIntensity = 0xB479DE, kAccentIntensity = 0xB479DA, kColorKeyFrames = 0xB479C2,
                   kColorParameters = 0xB47A06, kHue = 0xB479D8, kSaturation = 0xB479D9,
                   kComplementary = 0xB479DB, kGradient = 0xB479A1, kSubPath = 0xB479C3, kCrop = 0xB479DD,
                   kPerspective = 0xB479D5, kCamera = 0xB47A01, kTwirl = 0xB479D6, kMultiply = 0xB479DF,
                   kRotatedCopies = 0xB479DC;

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

std::string entryName(const char* text, bool noPreview)
{
    // The marker is added after translation, so the row delegate can recognise it at the end of
    // the name in any language. Both files spell the marker themselves and have to agree on it.
    QString name = translated(text);
    if (noPreview)
        name += QLatin1String(kNoPreview);
    return name.toStdString();
}

QString shownName(const KX::ShowFileItem* node)
{
    QString name = QString::fromStdString(node->storedName());
    if (name.endsWith(QLatin1String(kNoPreview)))
        name.chop(6);
    return name;
}

KX::Parameter* parameterNamed(KX::ShowFileItem* item, const char* name)
{
    // The first child that is a parameter with exactly this stored name wins. Names are compared
    // untranslated, so the strings passed in must never go through translated().
    for (KX::ShowFileItem* child : item->children())
        if (auto* parameter = dynamic_cast<KX::Parameter*>(child); parameter && child->storedName() == name)
            return parameter;
    return nullptr;
}

// A linear waveform run from a to b over the item's span.
void setRamp(KX::ShowFileItem* item, const char* parameterName, double a, double b)
{
    // An item without a parameter of that name is left as it is, so a misspelt name shows up only
    // as a missing ramp.
    if (KX::Parameter* p = parameterNamed(item, parameterName)) {
        p->setStartValue(a);
        p->setEndValue(b);
        p->setWaveform(2);
        p->setSourceKind(2);
    }
}

void setConstant(KX::ShowFileItem* item, const char* parameterName, double value)
{
    // Only the start value and the source kind are written. An end value or waveform from an
    // earlier setRamp() stays in the parameter.
    if (KX::Parameter* p = parameterNamed(item, parameterName)) {
        p->setStartValue(value);
        p->setSourceKind(1);
    }
}

// The kind made through the type factory, so that the catalogue offers what is registered.
KX::ShowFileItem* newEntry(uint32_t typeId)
{
    KX::ShowFileItem* item = KX::TypeFactory::instance().create(typeId);
    if (!item)
        return nullptr;
    // Only track items have a time span; other kinds are returned as the factory made them.
    if (auto* trackItem = dynamic_cast<KX::TrackItem*>(item)) {
        trackItem->setStartTime(0);
        trackItem->setEndTime(kPrototypeLength);
    }
    return item;
}

KX::ShowFileItem* cloneEntry(const KX::ShowFileItem* source)
{
    return source ? source->clone() : nullptr;
}

// Runs the change only if the item really is a T, and calls changed() once after all edits. A null
// item is skipped by the cast. The caller has to name T, because it cannot be deduced from a
// lambda passed as a std::function.
template <class T> void configure(KX::ShowFileItem* item, const std::function<void(T&)>& change)
{
    if (auto* typed = dynamic_cast<T*>(item)) {
        change(*typed);
        typed->changed();
    }
}

// Makes one titled group and fills it. The group joins the root in the constructor, so groups
// appear in the order their builders are created, and it stays there when the builder goes out of
// scope. Entries appear in the order of the add() calls.
class GroupBuilder
{
  public:
    GroupBuilder(KX::ShowFileItem* root, const char* title) : m_group(new KX::Track)
    {
        m_group->setName(translated(title).toStdString());
        root->appendChild(m_group);
    }

    // Names and appends a finished entry; returns it for clones taken from it.
    KX::ShowFileItem* add(KX::ShowFileItem* entry, const char* text, bool noPreview = false)
    {
        // A kind the factory could not make is skipped here, and the null is passed on so that
        // cloneEntry() yields null as well.
        if (!entry)
            return nullptr;
        // Replaces any name that a clone brought along from its source.
        entry->setName(entryName(text, noPreview));
        m_group->appendChild(entry);
        return entry;
    }

  private:
    KX::Track* m_group;
};

void buildClips(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Clips"));
    g.add(newEntry(kClip), QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Clip"), true);
    // The text and font are set before the paths are built, because the layout reads them from the
    // clip. With no built-in laser font of that name the prototype holds an empty vector object.
    KX::ShowFileItem* text = newEntry(kTextClip);
    configure<KX::TextClip>(text, [](KX::TextClip& clip) {
        clip.text = "Vantorel";
        clip.fontName = "future";
        clip.laserFont = true;
    });
    // The prototype carries the drawn text, set in the built-in fonts only.
    if (auto* clip = dynamic_cast<KX::TextClip*>(text))
        buildTextClipPaths(*clip, laserFontLibrary(true));
    g.add(text, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Text Clip"), true);
    g.add(newEntry(kPatternClip), QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Pattern Clip"), true);
    g.add(newEntry(kMediaClip), QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Media Clip"), true);
    g.add(newEntry(kCueListClip), QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Cue List Clip"), true);
    // The clip's own text is "Comment Clip", while the catalogue row is called "Comment".
    KX::ShowFileItem* comment = newEntry(kCommentClip);
    configure<KX::CommentClip>(comment, [](KX::CommentClip& clip) {
        clip.setComment(translated(QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Comment Clip")).toStdString());
    });
    g.add(comment, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Comment"), true);
}

void setDirection(KX::ShowFileItem* item, const KX::Vector& direction)
{
    // A null item or another kind of effect fails the cast and is left alone.
    if (auto* motion = dynamic_cast<KX::LinearMotionEffect*>(item))
        motion->setDirection(direction);
}

void buildMove(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Move"));
    KX::ShowFileItem* horizontal = newEntry(kLinearMotion);
    // Runs across the whole signed 16-bit coordinate range, passing the centre halfway through the
    // second.
    setRamp(horizontal, "Position", -32768, 32767);
    setDirection(horizontal, KX::Vector(1, 0, 0));
    g.add(horizontal, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Move horizontally"));
    // The clone brings the position ramp along, so only the direction has to be replaced. This
    // works only because the ramp was set before cloning; the same holds for the move in depth
    // below.
    KX::ShowFileItem* vertical = cloneEntry(horizontal);
    setDirection(vertical, KX::Vector(0, 1, 0));
    g.add(vertical, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Move vertically"));
    KX::ShowFileItem* depth = cloneEntry(vertical);
    setDirection(depth, KX::Vector(0, 0, 1));
    g.add(depth, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Move in depth"));
    KX::ShowFileItem* path = newEntry(kPathMotion);
    setRamp(path, "Path Position", 0, 100);
    g.add(path, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Path Motion"), true);
}

void buildRotate(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Rotate"));
    const struct { KX::Vector axis; const char* text; } rotations[] = {
        {KX::Vector(1, 0, 0), QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Rotate X")},
        {KX::Vector(0, 1, 0), QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Rotate Y")},
        {KX::Vector(0, 0, 1), QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Rotate Z")},
    };
    for (const auto& rotation : rotations) {
        KX::ShowFileItem* entry = newEntry(kRotate);
        // A full turn, so the looping preview joins without a jump; after a quarter of the second
        // the angle is 90.
        setRamp(entry, "Rotation Angle", 0, 360);
        if (auto* effect = dynamic_cast<KX::AxisTransformEffect*>(entry))
            effect->setAxis(rotation.axis);
        g.add(entry, rotation.text);
    }
}

void setScaleAxes(KX::ShowFileItem* item, bool x, bool y, bool z)
{
    // All three flags are written on each call, so a clone keeps none of its source's axes.
    if (auto* scale = dynamic_cast<KX::ScaleEffect*>(item)) {
        scale->setScaleX(x);
        scale->setScaleY(y);
        scale->setScaleZ(z);
    }
}

void buildScale(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Scale"));
    KX::ShowFileItem* base = newEntry(kScale);
    // Falls through 0 halfway and ends at -100, so the preview shrinks the picture to nothing and
    // then opens it mirrored.
    setRamp(base, "Scale", 100, -100);
    setScaleAxes(base, false, false, false);
    const struct { bool x, y, z; const char* text; } axes[] = {
        {true, false, false, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Width")},
        {false, true, false, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Height")},
        {false, false, true, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Depth")},
    };
    for (const auto& a : axes) {
        // The base is cloned while it is still outside the group. It is added itself only after
        // the loop, with all axes on, which makes "Resize" the last row.
        KX::ShowFileItem* entry = cloneEntry(base);
        setScaleAxes(entry, a.x, a.y, a.z);
        g.add(entry, a.text);
    }
    setScaleAxes(base, true, true, true);
    g.add(base, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Resize"));
}

void buildShear(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Shear"));
    // The position in this array is also the shear type set in the loop below: 0 is "Shear X by Y"
    // and 5 is "Shear Z by Y". Moving a text without its number would label the wrong shear.
    const char* texts[] = {
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Shear X by Y"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Shear Y by X"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Shear X by Z"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Shear Z by X"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Shear Y by Z"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Shear Z by Y"),
    };
    KX::ShowFileItem* previous = newEntry(kShear);
    setRamp(previous, "Shear Angle", 0, 360);
    if (auto* shear = dynamic_cast<KX::ShearEffect*>(previous)) {
        shear->setEachObject(false);
        shear->setMoveOrigins(false);
    }
    for (uint32_t axis = 0; axis < 6; ++axis) {
        // The first round uses the prepared entry itself, and each later one clones the entry
        // added just before. The angle ramp and the two switched-off options are therefore set
        // once and handed down the chain.
        KX::ShowFileItem* entry = axis == 0 ? previous : cloneEntry(previous);
        if (auto* shear = dynamic_cast<KX::ShearEffect*>(entry))
            shear->setShearType(axis);
        previous = g.add(entry, texts[axis]);
    }
}

void buildIntensity(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Intensity"));
    KX::ShowFileItem* in = newEntry(kIntensity);
    setRamp(in, "Intensity", 0, 100);
    g.add(in, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Fade In"));
    // Made anew instead of cloned; it differs from the fade in only by the reversed ramp.
    KX::ShowFileItem* out = newEntry(kIntensity);
    setRamp(out, "Intensity", 100, 0);
    g.add(out, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Fade Out"));
    KX::ShowFileItem* accent = newEntry(kAccentIntensity);
    setRamp(accent, "Accent Intensity Scale", 0, 100);
    g.add(accent, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Accent Intensity"));
}

void buildColors(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Colors"));
    KX::ShowFileItem* keyFrames = newEntry(kColorKeyFrames);
    if (auto* effect = dynamic_cast<KX::ColorKeyFramesEffect*>(keyFrames))
        effect->setStops({KX::ColorStop{0.0, 0xFF0000FFu}, KX::ColorStop{1.0, 0xFFFF0000u}});
    g.add(keyFrames, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Color Key Frames"));
    KX::ShowFileItem* parameters = newEntry(kColorParameters);
    // Only red moves, from 0 to 255, and alpha is held at 255. Any other parameter keeps the value
    // the factory gave it.
    setRamp(parameters, "Red", 0, 255);
    setConstant(parameters, "Alpha", 255);
    g.add(parameters, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Color Parameters"));
    // Each row pairs a type with the stored name of the parameter to ramp. That name can differ
    // from the title, as with "Gradient Phase" for "Gradient", and only the title is translated.
    const struct { uint32_t type; const char* parameter; double a, b; const char* text; } ramps[] = {
        {kHue, "Hue Shift", 0, 360, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Hue Shift")},
        {kSaturation, "Saturation", 0, -100, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Saturation")},
        {kComplementary, "Complementary", 0, 100,
         QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Complementary Color")},
        {kGradient, "Gradient Phase", 0, 360, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Gradient")},
    };
    for (const auto& r : ramps) {
        KX::ShowFileItem* entry = newEntry(r.type);
        setRamp(entry, r.parameter, r.a, r.b);
        g.add(entry, r.text);
    }
}

void buildSubPath(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Sub Path"));
    KX::ShowFileItem* in = newEntry(kSubPath);
    // With the start held at 0 and the end running to 100, the visible part grows from nothing to
    // the whole path; at half time it covers 0 to 50.
    setConstant(in, "Start", 0);
    setRamp(in, "End", 0, 100);
    g.add(in, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Sub Path In"));
    KX::ShowFileItem* out = cloneEntry(in);
    // The clone still has its end on a ramp and its start constant, so the roles of both
    // parameters have to be swapped. The visible part then shrinks from behind: at half time it
    // covers 50 to 100.
    setConstant(out, "End", 100);
    setRamp(out, "Start", 0, 100);
    g.add(out, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Sub Path Out"));
    // Draws the path in over the first half (held by the pad repeat), then erases it.
    KX::ShowFileItem* inOut = cloneEntry(out);
    for (const char* name : {"End", "Start"}) {
        // The source of this clone holds "End" constant, so both parameters are put back on a ramp
        // here before the repeat settings are added.
        setRamp(inOut, name, 0, 100);
        if (KX::Parameter* p = parameterNamed(inOut, name)) {
            p->setRepeatMode(2);
            p->setRepetition(2);
            // Only the start is shifted, by half the course, so it sets off when the end has
            // arrived. A quarter of the way in, the visible part is 0 to 50, and at three quarters
            // it is 50 to 100. The name is compared as a std::string because comparing the
            // pointers would not compare the text.
            if (std::string(name) == "Start")
                p->setShift(-0.5);
        }
    }
    g.add(inOut, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Sub Path In & Out"));
}

void setCropSides(KX::ShowFileItem* item, bool top, bool bottom, bool left, bool right)
{
    // All four sides are written on each call, so nothing set on the source of a clone survives.
    if (auto* crop = dynamic_cast<KX::CropEffect*>(item)) {
        crop->setCropTop(top);
        crop->setCropBottom(bottom);
        crop->setCropLeft(left);
        crop->setCropRight(right);
    }
}

void buildCrop(KX::ShowFileItem* root)
{
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop"));
    KX::ShowFileItem* base = newEntry(kCrop);
    // A name for the base while it is being cloned; add() later replaces it on the clones and on
    // the base itself.
    if (base)
        base->setName(translated(QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop")).toStdString());
    setRamp(base, "Crop Value", 0, 65535);
    setCropSides(base, false, false, false, false);
    const struct { bool top, bottom, left, right; const char* text; } sides[] = {
        {false, false, true, false, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop Left")},
        {false, false, false, true, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop Right")},
        {false, false, true, true, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop Left & Right")},
        {true, false, false, false, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop Top")},
        {false, true, false, false, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop Bottom")},
        {true, true, false, false, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop Top & Bottom")},
    };
    for (const auto& s : sides) {
        // The clones take over the crop ramp from the base, which joins the group last, with all
        // four sides on.
        KX::ShowFileItem* entry = cloneEntry(base);
        setCropSides(entry, s.top, s.bottom, s.left, s.right);
        g.add(entry, s.text);
    }
    setCropSides(base, true, true, true, true);
    g.add(base, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Crop All"));
}

void buildRest(KX::ShowFileItem* root)
{
    {
        GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "3D"));
        KX::ShowFileItem* perspective = newEntry(kPerspective);
        setRamp(perspective, "Field of View Angle", 0, 100);
        g.add(perspective, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Perspective"), true);
        KX::ShowFileItem* camera = newEntry(kCamera);
        setRamp(camera, "Path Position", 0, 100);
        g.add(camera, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Camera"), true);
    }
    {
        GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Distort"));
        KX::ShowFileItem* twirl = newEntry(kTwirl);
        setRamp(twirl, "Twirl Angle", 0, 100);
        g.add(twirl, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Twirl"));
    }
    GroupBuilder g(root, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Diverse"));
    KX::ShowFileItem* multiply = newEntry(kMultiply);
    setRamp(multiply, "Multiplication", 2, 2);
    // Changes the source kind set by the ramp above to the constant one; the end value of 2
    // written there remains.
    setConstant(multiply, "Multiplication", 2);
    g.add(multiply, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Multiplication"), true);
    KX::ShowFileItem* copies = newEntry(kRotatedCopies);
    // Climbs from 1 to 3 over the second, passing 2 at half time.
    setRamp(copies, "Number of Copies", 1, 3);
    g.add(copies, QT_TRANSLATE_NOOP("TimeLine::TimeLineEffectList", "Rotated Copies"));
}

enum class NodeKind { Entry, Group, Other };

NodeKind kindOf(const KX::ShowFileItem* node)
{
    // Tests for a track first, since a track is a group here whatever the table says about it. An
    // entry is a type that the factory's table accepts under a track, so newly registered kinds
    // are listed without a change here.
    if (node->typeId() == KX::Track::kTypeId)
        return NodeKind::Group;
    return KX::TypeFactory::tableAccepts(KX::Track::kTypeId, node->typeId()) ? NodeKind::Entry : NodeKind::Other;
}

QString escapedAmpersands(QString text)
{
    // Menus read a single ampersand as the mark of a shortcut key. "Crop Left & Right" has to be
    // passed as "Crop Left && Right" to be shown as written.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

KX::ShowFileItem* TimeLineEffectList::build()
{
    // The caller receives the root and has to keep it for as long as rows or menu actions point
    // into it. The order of the calls below is the order of the groups on screen.
    auto* root = new KX::TrackGroup;
    buildClips(root);
    buildMove(root);
    buildRotate(root);
    buildScale(root);
    buildShear(root);
    buildIntensity(root);
    buildColors(root);
    buildSubPath(root);
    buildCrop(root);
    buildRest(root);
    return root;
}

QTreeWidgetItem* TimeLineEffectList::fillTreeItem(QTreeWidgetItem* treeItem, KX::ShowFileItem* node)
{
    if (!treeItem || !node)
        return treeItem;
    switch (kindOf(node)) {
    case NodeKind::Entry: {
        auto* row = new QTreeWidgetItem(QTreeWidgetItem::Type);
        // Stored as a void* made from a KX::ShowFileItem*, the type to which readers have to cast
        // it back. The name below keeps its marker, because the row delegate needs it to choose
        // between icon and preview and cuts it off when painting.
        row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(node)));
        row->setData(0, Qt::DecorationRole, ShowFileModel::effectTypeIcon(static_cast<uint32_t>(node->typeId())));
        row->setData(0, Qt::DisplayRole, QString::fromStdString(node->storedName()));
        treeItem->addChild(row);
        break;
    }
    case NodeKind::Group: {
        auto* row = new QTreeWidgetItem(treeItem, QTreeWidgetItem::Type);
        // A group is only a heading: it can be neither selected nor dragged, and it gets no
        // prototype pointer, by which the delegate tells it from an entry.
        row->setFlags(row->flags() & ~Qt::ItemIsDragEnabled & ~Qt::ItemIsSelectable);
        row->setData(0, Qt::DisplayRole, QString::fromStdString(node->storedName()) + translated("..."));
        for (KX::ShowFileItem* child : node->children())
            fillTreeItem(row, child);
        break;
    }
    case NodeKind::Other:
        // Such a node gets no row of its own; its children move up to the row given by the caller.
        for (KX::ShowFileItem* child : node->children())
            fillTreeItem(treeItem, child);
        break;
    }
    return treeItem;
}

QMenu* TimeLineEffectList::createMenu(KX::ShowFileItem* root)
{
    // Created without a parent, so deleting the menu is up to the caller; submenus made by
    // addMenu() belong to the menu above them.
    auto* menu = new QMenu;
    fillMenu(menu, root);
    return menu;
}

void TimeLineEffectList::fillMenu(QMenu* menu, KX::ShowFileItem* node)
{
    if (!menu || !node)
        return;
    switch (kindOf(node)) {
    case NodeKind::Entry: {
        // No delegate paints menu actions, so the marker is cut from the name here, before the
        // ampersands are doubled.
        QAction* action = menu->addAction(ShowFileModel::effectTypeIcon(static_cast<uint32_t>(node->typeId())),
                                          escapedAmpersands(shownName(node)));
        // The same kind of pointer as in the tree rows, so a triggered action leads back to the
        // prototype.
        action->setData(QVariant::fromValue(static_cast<void*>(node)));
        break;
    }
    case NodeKind::Group: {
        QMenu* sub = menu->addMenu(escapedAmpersands(QString::fromStdString(node->storedName())) + translated("..."));
        for (KX::ShowFileItem* child : node->children())
            fillMenu(sub, child);
        break;
    }
    case NodeKind::Other:
        for (KX::ShowFileItem* child : node->children())
            fillMenu(menu, child);
        break;
    }
}

} // namespace TimeLine
