// The read side of ShowFileModel: data() and the texts behind it.

#include "app/showtree/showfilemodel.h"

#include "engine/io/tctime.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/layer.h"
#include "engine/model/mediaobject.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/palettecolor.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"

#include <QTextDocument>

#include <functional>

using KX::ShowFileItem;
namespace T = KX::TypeId;

namespace {

// Applied to every text that comes from a document before it enters a description.
using DocumentText = std::function<QString(const QString&)>;

QString fromUtf8(const std::string& text)
{
    // Up to the first zero byte, as every engine text is read.
    return QString::fromUtf8(text.c_str());
}

QString timeText(int64_t us)
{
    return QString::fromStdString(KX::TCTime::toString(us));
}

// Writes each entry as head, with the entry's name in place of %1, followed by its pairs as name
// and percentage. At most 10 entries and 10 pairs per entry are written, with an ellipsis where
// there are more. Only names pass through doc; head and the numbers go in as they are.
QString entryDetails(const std::vector<KX::NamedValueList>& entries, const QString& head,
                     const DocumentText& doc)
{
    QString text;
    const size_t shown = std::min<size_t>(entries.size(), 10);
    for (size_t e = 0; e < shown; ++e) {
        const KX::NamedValueList& entry = entries[e];
        text += head.arg(doc(fromUtf8(entry.name())));
        const auto& pairs = entry.values();
        const size_t pairsShown = std::min<size_t>(pairs.size(), 10);
        for (size_t p = 0; p < pairsShown; ++p) {
            // With three pairs the separator is a comma after the first two and empty after the
            // third, so a complete list never ends in a comma.
            const QString separator = p + 1 < pairsShown ? QStringLiteral(", ") : QString();
            text += QStringLiteral("%1@%2%%3")
                        .arg(doc(fromUtf8(pairs[p].first)), QString::number(pairs[p].second * 100.0, 'f', 1),
                             separator);
        }
        // The last shown pair has no separator, so the ellipsis brings its own comma.
        if (pairs.size() > 10)
            text += QStringLiteral(", ...");
    }
    if (entries.size() > 10)
        text += QStringLiteral("\n...");
    return text;
}

// Groups are written before fixtures, the reverse of the parameter order. Each head starts with a
// line break, kept outside the translated string, so the result can be appended directly to a
// heading, and two empty lists add nothing.
QString presetDetailsText(const std::vector<KX::NamedValueList>& fixtures,
                          const std::vector<KX::NamedValueList>& groups, const DocumentText& doc)
{
    return entryDetails(groups, QLatin1String("\n") + ShowFileModel::tr("Group %1: "), doc) +
           entryDetails(fixtures, QLatin1String("\n") + ShowFileModel::tr("Fixture %1: "), doc);
}

// The singular and plural forms of the types whose description counts their contents.
bool countedForms(uint32_t typeId, QString& one, QString& many)
{
    // The plural form carries a %1 for the count and the singular has none. For a type without
    // counted forms both strings stay untouched and false sends the caller on to its own cases.
    switch (typeId) {
    case T::Sequence:
        one = ShowFileModel::tr("Animation containing 1 Frame");
        many = ShowFileModel::tr("Animation containing %1 Frames");
        return true;
    case T::Frame:
        one = ShowFileModel::tr("Frame containing 1 Object<br>");
        many = ShowFileModel::tr("Frame containing %1 Objects<br>");
        return true;
    case T::VectorObject:
        one = ShowFileModel::tr("Vector Object containing 1 Path");
        many = ShowFileModel::tr("Vector Object containing %1 Paths");
        return true;
    case T::SequenceFolder:
        one = ShowFileModel::tr("Animation Collection containing 1 Animation");
        many = ShowFileModel::tr("Animation Collection containing %1 Animations");
        return true;
    case T::Track:
        one = ShowFileModel::tr("Track containing 1 Sub-Track");
        many = ShowFileModel::tr("Track containing %1 Sub-Tracks");
        return true;
    case 0xB479A3: // effect track
        one = ShowFileModel::tr("Effect Track containing 1 Event");
        many = ShowFileModel::tr("Effect Track containing %1 Events");
        return true;
    case 0xB479A4: // scene track
        one = ShowFileModel::tr("Scene Track containing 1 Event");
        many = ShowFileModel::tr("Scene Track containing %1 Events");
        return true;
    case T::Act:
        one = ShowFileModel::tr("Act containing 1 Track");
        many = ShowFileModel::tr("Act containing %1 Tracks");
        return true;
    case T::Patterns:
        one = ShowFileModel::tr("Pattern collection containing 1 Pattern");
        many = ShowFileModel::tr("Pattern collection containing %1 Shows");
        return true;
    case T::RegionFolder:
        one = ShowFileModel::tr("Region Folder containing 1 Region");
        many = ShowFileModel::tr("Region Folder containing %1 Regions");
        return true;
    case T::ColorPalette:
        one = ShowFileModel::tr("Color Palette containing 1 Color");
        many = ShowFileModel::tr("Color Palette containing %1 Colors");
        return true;
    case T::PaletteFolder:
        one = ShowFileModel::tr("Palette Folder containing 1 Palette");
        many = ShowFileModel::tr("Palette Folder containing %1 Palettes");
        return true;
    case T::GradientCollection:
        one = ShowFileModel::tr("Gradient Collection containing 1 Gradient");
        many = ShowFileModel::tr("Gradient Collection containing %1 Gradients");
        return true;
    default:
        return false;
    }
}

// A Sequence holds its frames one level down, under a Frames child, so its own child count would
// not be the number of frames. Without that child the count is 0. The other types count their
// direct children.
unsigned countedContents(const ShowFileItem* item)
{
    if (static_cast<uint32_t>(item->typeId()) == T::Sequence) {
        const ShowFileItem* frames = item->firstChildOfType(T::Frames);
        return frames ? frames->childCount() : 0;
    }
    return item->childCount();
}

// Gives two lines: the kind, with a duration for audio and video, then where the data is. The path
// is shown only if embeddedData is empty, so embedded media never names a file. An unlisted kind
// uses the type name as its first line.
QString mediaDescription(const KX::MediaObject& media, const QString& typeName, const DocumentText& doc)
{
    QString text;
    switch (media.kind) {
    case KX::MediaObject::Audio:
        text = ShowFileModel::tr("Audio Clip, duration %1").arg(timeText(media.duration));
        break;
    case KX::MediaObject::Image:
        text = ShowFileModel::tr("Image Clip");
        break;
    case KX::MediaObject::Video:
        text = ShowFileModel::tr("Video Clip, duration %1").arg(timeText(media.duration));
        break;
    default:
        text = typeName;
        break;
    }
    text += QLatin1Char('\n');
    if (!media.embeddedData.empty())
        text += ShowFileModel::tr("Embedded into composition file.");
    else
        text += ShowFileModel::tr("Media file: %1").arg(doc(fromUtf8(media.path)));
    return text;
}

QString cueDescription(const KX::Lighting::Cue& cue, const DocumentText& doc)
{
    // The fixture and group counts come from the cue's own Preset child, the preset count from
    // presetNames(). Without such a child, own is null: both counts are 0 and the details at the
    // end are left out.
    const auto* own = dynamic_cast<const KX::Lighting::Preset*>(cue.firstChildOfType(T::Preset));
    const std::vector<std::string> names = cue.presetNames();
    const size_t fixtures = own ? own->fixtureEntries().size() : 0;
    const size_t groups = own ? own->groupEntries().size() : 0;
    QString text =
        ShowFileModel::tr("Cue containing %1 fixtures, %2 groups and %3 presets")
            .arg(QString::number(fixtures), QString::number(groups), QString::number(names.size()));
    if (!names.empty()) {
        QStringList list;
        for (const std::string& name : names)
            list << doc(fromUtf8(name));
        text += ShowFileModel::tr("\nPresets: %1").arg(list.join(QLatin1Char(',')));
    }
    if (own)
        text += presetDetailsText(own->fixtureEntries(), own->groupEntries(), doc);
    return text;
}

// Builds the description with doc applied to names, comments and paths from the show, while fixed
// wording and numbers bypass it. itemDescription() runs it twice, with raw and with escaped texts,
// so a new case must pass its document text through doc or markup in it would reach the tool tip
// unescaped.
QString describe(const ShowFileItem* item, const DocumentText& doc)
{
    const uint32_t type = static_cast<uint32_t>(item->typeId());
    const QString typeName = ShowFileModel::typeName(item);

    QString one;
    QString many;
    if (countedForms(type, one, many)) {
        // A count of 0 has no form of its own: an empty container is described by its type name
        // alone.
        const unsigned n = countedContents(item);
        if (n == 1)
            return one;
        if (n >= 2)
            return many.arg(n);
        return typeName;
    }

    switch (type) {
    case T::Parameter:
        return ShowFileModel::tr("Parameter");
    case T::ParameterPathSegment:
        return ShowFileModel::tr("Parameter Path Segment");
    case T::ShowFile:
        return ShowFileModel::tr("Show File");
    case T::Show:
        return ShowFileModel::tr("Pattern");
    case T::Clip:
    case 0xB479AB: // the three older effects of imported shows
    case 0xB479AC:
    case 0xB479AD:
        return typeName + QLatin1Char('\n') + ShowFileModel::timeRangeText(item);
    case T::PaletteColor:
        // The type id alone does not prove the class, so this case and the similar ones below
        // check it with a dynamic_cast. If that fails, the switch is left and the plain type name
        // is returned.
        if (const auto* colour = dynamic_cast<const KX::PaletteColor*>(item)) {
            // Red, green and blue sit in the low three bytes, blue lowest: 0x00FF8000 reads R255
            // G128 B0. The top byte is not part of the text.
            const uint32_t argb = colour->color();
            return ShowFileModel::tr("Color #%1: R%2 G%3 B%4")
                .arg(QString::number(item->index()), QString::number((argb >> 16) & 0xFF),
                     QString::number((argb >> 8) & 0xFF), QString::number(argb & 0xFF));
        }
        break;
    case T::CommentClip:
        if (const auto* comment = dynamic_cast<const KX::CommentClip*>(item))
            return doc(fromUtf8(comment->comment()));
        break;
    case T::FixtureGroup:
        if (const auto* group = dynamic_cast<const KX::Lighting::FixtureGroup*>(item)) {
            QString text = ShowFileModel::tr("Fixture Group: ");
            const std::vector<std::string> names = group->memberNames();
            for (size_t i = 0; i < names.size(); ++i) {
                if (i > 0)
                    text += QStringLiteral(", ");
                text += doc(fromUtf8(names[i]));
                if (i == 11) {
                    text += QStringLiteral(", ...");
                    break;
                }
            }
            return text;
        }
        break;
    case T::Preset:
        if (const auto* preset = dynamic_cast<const KX::Lighting::Preset*>(item)) {
            return ShowFileModel::tr("Preset containing %1 fixtures and %2 groups")
                       .arg(QString::number(preset->fixtureEntries().size()),
                            QString::number(preset->groupEntries().size())) +
                   presetDetailsText(preset->fixtureEntries(), preset->groupEntries(), doc);
        }
        break;
    case T::PatchEntry:
        if (const auto* patch = dynamic_cast<const KX::Lighting::PatchEntry*>(item)) {
            // The stored address counts from 0 and is shown from 1, so 0 reads as 1. Widening to
            // 64 bits before the addition keeps a 32-bit maximum from overflowing.
            return ShowFileModel::tr("Patch: Fixture %1 @ %2")
                .arg(doc(fromUtf8(patch->fixtureName())),
                     QString::number(static_cast<int64_t>(patch->address()) + 1));
        }
        break;
    case T::MediaObject:
        if (const auto* media = dynamic_cast<const KX::MediaObject*>(item))
            return mediaDescription(*media, typeName, doc);
        break;
    case T::CueList:
        if (const auto* list = dynamic_cast<const KX::Lighting::CueList*>(item)) {
            return ShowFileModel::tr("Cue List containing %1 cues, duration %2")
                .arg(QString::number(item->childCount()), timeText(list->duration()));
        }
        break;
    case T::Cue:
        if (const auto* cue = dynamic_cast<const KX::Lighting::Cue*>(item))
            return cueDescription(*cue, doc);
        break;
    default:
        break;
    }
    return typeName;
}

} // namespace

// --- data() ---------------------------------------------------------------------------------

QVariant ShowFileModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    ShowFileItem* item = itemFromIndexOrNull(index);
    if (!item)
        return QVariant();
    const int column = index.column();
    if (isLayerRow(item)) {
        // A layer row is asked first. For the display, edit, alignment and check state roles its
        // answer is final even when invalid; otherwise the empty text of column 1 would be
        // replaced by the item's name below. For other roles, such as the icon or tool tip, an
        // invalid answer falls through to the code shared by all rows.
        const QVariant answer = layerData(item, column, role);
        if (answer.isValid() || role == Qt::DisplayRole || role == Qt::EditRole ||
            role == Qt::TextAlignmentRole || role == Qt::CheckStateRole)
            return answer;
    }
    switch (role) {
    case Qt::DisplayRole:
        // An unnamed item is displayed by its position, such as "#3". EditRole returns the stored
        // name without this placeholder, so an editor does not start with it and
        // ShowFileModelCompleter does not build paths from it.
        if (!item->hasName())
            return QStringLiteral("#%1").arg(item->index());
        return fromUtf8(item->name());
    case Qt::EditRole:
        return fromUtf8(item->name());
    case Qt::DecorationRole:
        // Only the first column carries the icon, which would otherwise be repeated in every
        // column of the row.
        return column == 0 ? itemIcon(item) : QVariant();
    case Qt::ToolTipRole:
        return itemDescription(item);
    case Qt::StatusTipRole:
    case Qt::WhatsThisRole:
        return typeName(item);
    case Qt::UserRole: {
        // The function static registers the pointer type on the first request only; the cast to
        // void keeps the unused variable from raising a warning.
        static const int registered = qRegisterMetaType<ShowFileItem*>("ShowFileItem *");
        (void)registered;
        // The variant carries a bare pointer: it gives no ownership and must not be used after the
        // item is deleted.
        return QVariant::fromValue(item);
    }
    default:
        return QVariant();
    }
}

// The roles of the four layer columns that differ from other rows; invalid where they do not.
QVariant ShowFileModel::layerData(ShowFileItem* item, int column, int role) const
{
    // The cast is unchecked, so a caller must first have tested the item with isLayerRow(), as
    // data() does.
    const auto* layer = static_cast<const KX::Layer*>(item);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Column 1 shows no text, only its check box. Column 2 shows the layer id as a number, and
        // the remaining columns show the name.
        if (column == 1)
            return QVariant();
        if (column == 2)
            return QVariant(static_cast<uint>(layer->layerId()));
        if (!item->hasName() && role == Qt::DisplayRole)
            return QStringLiteral("#%1").arg(item->index());
        return fromUtf8(item->name());
    case Qt::TextAlignmentRole:
        // Ids are right-aligned so that their digits line up. The flags are cast to int because
        // views read this role as a number.
        return column == 2 ? QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::CheckStateRole:
        // The box in column 0 shows visibility, the one in column 1 the enabled state. An invalid
        // value in the other columns makes the view draw no box there, whereas Unchecked would
        // draw an empty one.
        if (column == 0)
            return static_cast<int>(layer->isVisible() ? Qt::Checked : Qt::Unchecked);
        if (column == 1)
            return static_cast<int>(layer->isEnabled() ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    default:
        return QVariant();
    }
}

// --- Descriptions ---------------------------------------------------------------------------

QString ShowFileModel::itemDescription(const ShowFileItem* item)
{
    if (!item)
        return QString();
    // The first pass takes document texts raw, to learn whether Qt would treat the result as rich
    // text. If not, escaping would be wrong, since entities such as "&amp;" would show up
    // literally.
    const QString plain = describe(item, [](const QString& text) { return text; });
    // A tool tip is shown as rich text exactly when it looks like rich text.
    if (!Qt::mightBeRichText(plain))
        return plain;
    // A fixture group with a member named "<b>A</b>" gets here: the second pass turns the name
    // into "&lt;b&gt;A&lt;/b&gt;", so the tool tip shows those characters instead of a bold A.
    const QString escaped = describe(item, [](const QString& text) { return text.toHtmlEscaped(); });
    // Equal texts mean nothing from the document needed escaping, so any markup is the
    // description's own, such as the "<br>" in the Frame forms, and the text can go out unchanged.
    if (escaped == plain)
        return plain;
    QString rich = escaped;
    // Rich text collapses line breaks into spaces, so they become tags. This has to follow the
    // escaping, which would turn the tags into visible text.
    rich.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // After escaping there may be no tag left in the text; the enclosing one makes Qt still
    // recognise it as rich text and decode the entities.
    return QStringLiteral("<qt>") + rich + QStringLiteral("</qt>");
}

// Gives the same lines as a preset's description, but with names unescaped, so a caller that shows
// them as rich text must escape them itself. Fixtures are passed first although groups are written
// first.
QString ShowFileModel::presetDetails(const std::vector<KX::NamedValueList>& fixtureEntries,
                                     const std::vector<KX::NamedValueList>& groupEntries)
{
    return presetDetailsText(fixtureEntries, groupEntries, [](const QString& text) { return text; });
}

QString ShowFileModel::timeRangeText(const ShowFileItem* trackItem)
{
    int64_t start = 0;
    int64_t end = 0;
    // The two times are used only when itemSpan() reports success; an item without a span gives an
    // empty string instead of a range from 0 to 0.
    if (!KX::TrackItem::itemSpan(trackItem, start, end))
        return QString();
    return tr("Start: %1 End: %2").arg(timeText(start), timeText(end));
}

// --- Type names -----------------------------------------------------------------------------

QString ShowFileModel::typeName(const ShowFileItem* item)
{
    // The item is dereferenced without a test, so it must not be null, unlike in
    // itemDescription().
    return typeNameForId(static_cast<uint32_t>(item->typeId()));
}

QString ShowFileModel::typeNameForId(uint32_t typeId)
{
    // Works from the bare id, so it also serves callers that hold no item, such as the drag check
    // in ShowFileTree. Names are not unique: 0xB479BB and 0xB479C0 both give "Universe", so a name
    // cannot be mapped back to an id, and comparisons between types must use the ids.
    switch (typeId) {
    case 0xB47985:
        return tr("Animation");
    case 0xB47986:
        return tr("Frame");
    case 0xB47987:
        return tr("Raster Object");
    case 0xB47988:
        return tr("Vector Object");
    case 0xB47989:
        return tr("Raw Object");
    case 0xB4798A:
        return tr("Path");
    case 0xB4798B:
        return tr("Vector");
    case 0xB4798C:
        return tr("Vector List (short)");
    case 0xB4798D:
        return tr("Vector List");
    case 0xB4798E:
        return tr("Geometry");
    case 0xB4798F:
        return tr("Color Settings");
    case 0xB47990:
        return tr("MOT Effects");
    case 0xB47991:
        return tr("MOT File");
    case 0xB47994:
        return tr("Projection Region");
    case 0xB47997:
        return tr("Projector Settings");
    case 0xB4799D:
        return tr("Animation Collection");
    case 0xB4799E:
        return tr("Track");
    case 0xB4799F:
        return tr("Parameter");
    case 0xB479A0:
        return tr("Parameter Path Segment");
    case 0xB479A1:
        return tr("Gradient Effect");
    case 0xB479A2:
        return tr("Move Effect");
    case 0xB479A3:
        return tr("Effect Track");
    case 0xB479A4:
        return tr("Scene Track");
    case 0xB479A5:
        return tr("Clip");
    case 0xB479A6:
        return tr("Show");
    case 0xB479A7:
        return tr("Act");
    case 0xB479A8:
        return tr("Show File");
    case 0xB479A9:
        return tr("Patterns");
    case 0xB479AA:
        return tr("MOT Pump Effect");
    case 0xB479AB:
        return tr("MOT Rotate Effect");
    case 0xB479AC:
        return tr("MOT Mirror Horizontal Effect");
    case 0xB479AD:
        return tr("MOT Mirror Vertical Effect");
    case 0xB479AE:
        return tr("Laser Settings");
    case 0xB479AF:
        return tr("Scanner Settings");
    case 0xB479B0:
        return tr("Region Folder");
    case 0xB479B1:
        return tr("Rotate X Effect");
    case 0xB479B2:
        return tr("Rotate Y Effect");
    case 0xB479B3:
        return tr("Rotate Effect");
    case 0xB479B4:
        return tr("Scale Effect");
    case 0xB479B5:
        return tr("Color Palette");
    case 0xB479B6:
        return tr("Color");
    case 0xB479B7:
        return tr("Palette Folder");
    case 0xB479B8:
        return tr("Vector Parameter");
    case 0xB479B9:
        return tr("Projector Settings");
    case 0xB479BA:
        return tr("Universes");
    case 0xB479BB:
        return tr("Universe");
    case 0xB479BC:
        return tr("Gradient");
    case 0xB479BD:
        return tr("Gradient Collection");
    case 0xB479BE:
        return tr("Projection Bus");
    case 0xB479BF:
        return tr("Projection Busses");
    case 0xB479C0:
        return tr("Universe");
    case 0xB479C1:
        return tr("Universes");
    case 0xB479C2:
        return tr("Color");
    case 0xB479C3:
        return tr("Sub-Path Effect");
    case 0xB479C4:
        return tr("Path Motion Effect");
    case 0xB479C5:
        return tr("Venue Settings");
    case 0xB479C6:
        return tr("Layer");
    case 0xB479C7:
        return tr("Layers");
    case 0xB479C8:
        return tr("Frames");
    case 0xB479C9:
        return tr("Attenuation");
    case 0xB479CA:
        return tr("Attenuation Area");
    case 0xB479CB:
        return tr("Attenuation Maps");
    case 0xB479CC:
        return tr("Fixtures");
    case 0xB479CD:
        return tr("Fixture");
    case 0xB479CE:
    case 0xB479CF:
        // These two ids are known but nameless: they give an empty string, not the unknown text
        // below, so callers must cope with an empty name.
        return QString();
    case 0xB479D0:
        return tr("Projectors");
    case 0xB479D1:
        return tr("Projector");
    case 0xB479D2:
        return tr("Preview Projector");
    case 0xB479D3:
        return tr("Preview Projectors");
    case 0xB479D4:
        return tr("Track Group");
    case 0xB479D5:
        return tr("Perspective Effect");
    case 0xB479D6:
        return tr("Twirl Effect");
    case 0xB479D7:
        return tr("Linear Motion Effect");
    case 0xB479D8:
        return tr("Hue Effect");
    case 0xB479D9:
        return tr("Saturation Effect");
    case 0xB479DA:
        return tr("Accent Intensity Effect");
    case 0xB479DB:
        return tr("Complementary Color Effect");
    case 0xB479DC:
        return tr("Rotated Copies Effect");
    case 0xB479DD:
        return tr("Crop Effect");
    case 0xB479DE:
        return tr("Intensity Effect");
    case 0xB479DF:
        return tr("Multiply Effect");
    case 0xB479E0:
        return tr("Pattern Clip");
    case 0xB479E3:
        return tr("Fixture Group");
    case 0xB479E4:
        return tr("Fixture Clip");
    case 0xB479E9:
        return tr("Media Clip");
    case 0xB479F1:
        return tr("Media Object");
    case 0xB479F4:
        return tr("Cue Lists");
    case 0xB479F6:
        return tr("Cue List");
    case 0xB479FF:
        return tr("Shear Effect");
    default:
        // An id missing from the table, such as 0xB479E1, ends here, so a new type needs its own
        // case to be named in tool tips and drop messages.
        return tr("Unknown Object");
    }
}
