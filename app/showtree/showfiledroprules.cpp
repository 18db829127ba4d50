/*
 * Decides what a drag onto an item of the show tree may do and turns an accepted drop into
 * undoable edits of the model. drop() picks one handler by the data's format; accepts() and
 * refusal() answer beforehand from the formats, the file suffixes and the target. The handlers own
 * the dropped objects until they release them to pushInsert(), pushApply() or pushRecord(),
 * through which the edits reach the model. In dropObjects() the target's type first selects
 * special preparations, and apart from tracks these continue into the general loop over the
 * objects.
 */
#include "app/showtree/showfiledroprules.h"

#include "app/showtree/showfilemodel.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfileloader.h"
#include "app/showtree/statusnotice.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/colorconversions.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/model/layer.h"
#include "engine/model/palettecolor.h"
#include "engine/model/projectors.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUndoStack>
#include <QUrl>

#include <limits>
#include <memory>

using KX::ShowFileItem;
namespace T = KX::TypeId;

namespace {

uint32_t typeOf(const ShowFileItem* item)
{
    return static_cast<uint32_t>(item->typeId());
}

// The nearest ancestor of that type, or null.
ShowFileItem* ancestorOfType(const ShowFileItem* item, uint32_t type)
{
    // Starts at the parent, so an item that is itself of the wanted type does not count as its own
    // ancestor.
    for (ShowFileItem* up = item->parent(); up; up = up->parent()) {
        if (typeOf(up) == type)
            return up;
    }
    return nullptr;
}

uint32_t argbOf(const QColor& colour)
{
    return KX::packArgb(uint32_t(colour.alpha()), uint32_t(colour.red()), uint32_t(colour.green()),
                        uint32_t(colour.blue()));
}

// The colours a gradient breaks into: each segment's left, then right colour where it differs
// from the last one taken; the first left colour always.
std::vector<uint32_t> gradientColours(const KX::Gradient& gradient)
{
    std::vector<uint32_t> colours;
    uint32_t last = 0xff000000u;
    for (const KX::GradientSegment& segment : gradient.segments()) {
        for (uint32_t colour : {segment.leftColor, segment.rightColor}) {
            // Segments red to green and green to blue give red, green, blue. The test for an empty
            // list lets the first colour in even when it equals the starting value of last.
            if (colours.empty() || colour != last) {
                colours.push_back(colour);
                last = colour;
            }
        }
    }
    return colours;
}

// Times of dropped clips may come from another process: a span or an end beyond the 64-bit
// range stops at its limit instead of overflowing.
int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    // The builtin reports overflow instead of leaving it undefined. A sum can overflow only in the
    // direction of b's sign, so that sign picks the limit: the largest value plus 1 stays the
    // largest value.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

int64_t saturatingSpan(int64_t start, int64_t end)
{
    int64_t span = 0;
    // An overflowing difference has the sign of the comparison: an end above the start gives the
    // upper limit, one below it the lower.
    if (__builtin_sub_overflow(end, start, &span))
        return end > start ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return span;
}

// Takes the last child by position, not the latest end of all children. An empty track, or a last
// child without a span, gives 0, so the next clip starts at the beginning.
int64_t lastItemEnd(const ShowFileItem& track)
{
    int64_t start = 0, end = 0;
    if (track.childCount() == 0 || !KX::TrackItem::itemSpan(track.child(track.childCount() - 1), start, end))
        return 0;
    return end;
}

bool hasLayerId(const ShowFileItem& layers, int32_t id)
{
    for (const ShowFileItem* child : layers.children()) {
        const auto* layer = dynamic_cast<const KX::Layer*>(child);
        if (layer && layer->layerId() == id)
            return true;
    }
    return false;
}

} // namespace

ShowFileDropRules::ShowFileDropRules(ShowFileModel& model) : m_model(model) {}

// The order of the tests matters when a drag carries several formats: show items win over a
// colour, and a colour over files. accepts() and refusal() test in the same order and must be kept
// in step with this. Data of no known format counts as handled and changes nothing.
bool ShowFileDropRules::drop(const QMimeData* data, int row, ShowFileItem* target)
{
    if (data->hasFormat(QLatin1String(ShowFileItemMimeData::ItemsFormat)))
        return dropObjects(data, row, target);
    if (data->hasColor())
        return dropColour(data, row, target);
    if (data->hasUrls())
        return dropFiles(data, row, target);
    return true;
}

bool ShowFileDropRules::accepts(const QMimeData* data, const ShowFileItem* target)
{
    if (!data || !target)
        return false;
    // Objects are sorted out by type when they land.
    if (data->hasFormat(QLatin1String(ShowFileItemMimeData::ItemsFormat)))
        return true;
    // A colour either replaces the content of a palette colour or becomes a new child, the same
    // two cases that dropColour() carries out.
    if (data->hasColor())
        return typeOf(target) == T::PaletteColor || target->acceptsChild(T::PaletteColor);
    if (data->hasUrls()) {
        const uint32_t targetType = typeOf(target);
        // One suitable local file is enough; dropFiles() passes over the others.
        for (const QUrl& url : data->urls()) {
            const QString path = url.toLocalFile();
            if (!path.isEmpty() && ShowFileLoader::acceptsFileSuffix(ShowFileLoader::fileSuffix(path), targetType))
                return true;
        }
    }
    return false;
}

// Returns an empty text when there is nothing to explain. For files it gives one sentence for each
// refused one, joined by spaces, so a mixed drag names only the files that are left out. Without a
// target, every file counts as refused.
QString ShowFileDropRules::refusal(const QMimeData* data, const ShowFileItem* target, const QString& targetName)
{
    if (!data || data->hasFormat(QLatin1String(ShowFileItemMimeData::ItemsFormat)))
        return QString();
    if (data->hasColor())
        return accepts(data, target) ? QString()
                                     : QAbstractItemModel::tr("The colour is not dropped: %1 takes no colours.").arg(targetName);
    QStringList reasons;
    const uint32_t targetType = target ? typeOf(target) : 0;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty() || !target ||
            !ShowFileLoader::acceptsFileSuffix(ShowFileLoader::fileSuffix(path), targetType))
            reasons << fileRefusal(url, targetName);
    }
    return reasons.join(QLatin1Char(' '));
}

QString ShowFileDropRules::fileRefusal(const QUrl& url, const QString& targetName)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return QAbstractItemModel::tr("%1 is not dropped: only files on this computer are taken.")
            .arg(url.toDisplayString());
    const QString suffix = ShowFileLoader::fileSuffix(path);
    const QString name = QFileInfo(path).fileName();
    // The texts are only marked for translation here and translated by tr() when used, so the
    // marked context must match that of the tr() calls. The order matters twice: the collection
    // suffixes below pick rows 2 and 3 by index, and in the loop the first holder that takes the
    // suffix decides the text.
    const struct
    {
        uint32_t holder;
        const char* text;
    } kinds[] = {
        {T::Gradient, QT_TRANSLATE_NOOP("QAbstractItemModel", "%1 is not dropped: %2 takes no gradients.")},
        {T::ColorPalette, QT_TRANSLATE_NOOP("QAbstractItemModel", "%1 is not dropped: %2 takes no palettes.")},
        {T::Sequence, QT_TRANSLATE_NOOP("QAbstractItemModel", "%1 is not dropped: %2 takes no animations.")},
        {T::Patterns, QT_TRANSLATE_NOOP("QAbstractItemModel", "%1 is not dropped: %2 takes no compositions.")},
        {T::Show, QT_TRANSLATE_NOOP("QAbstractItemModel", "%1 is not dropped: %2 takes no shows.")},
    };
    // Collection files hold animations or patterns too.
    if (suffix == QLatin1String("kac"))
        return QAbstractItemModel::tr(kinds[2].text).arg(name, targetName);
    if (suffix == QLatin1String("kpc"))
        return QAbstractItemModel::tr(kinds[3].text).arg(name, targetName);
    // Finds the kind of the file by asking which holder type would take its suffix, so the
    // suffixes are not listed a second time here.
    for (const auto& kind : kinds)
        if (ShowFileLoader::acceptsFileSuffix(suffix, kind.holder))
            return QAbstractItemModel::tr(kind.text).arg(name, targetName);
    return QAbstractItemModel::tr("%1 is not dropped: %2 takes no files of this kind.").arg(name, targetName);
}

// Applies the same precedence as drop(): a drag that also carries items or a colour is not handled
// as files.
bool ShowFileDropRules::carriesFilesOnly(const QMimeData* data)
{
    return data && data->hasUrls() && !data->hasColor() &&
           !data->hasFormat(QLatin1String(ShowFileItemMimeData::ItemsFormat));
}

// The drag is taken if either the item under the pointer or the folder would have it. Otherwise
// the reason is worded for the folder, and a notice appears only if there is a reason to show.
bool ShowFileDropRules::listTakes(QWidget* list, const QMimeData* data, const ShowFileItem* under,
                                  const ShowFileItem* folder, const QString& folderName)
{
    if (accepts(data, under) || accepts(data, folder))
        return true;
    const QString why = refusal(data, folder, folderName);
    if (!why.isEmpty())
        StatusNotice::show(list, why);
    return false;
}

// --- Pushing ----------------------------------------------------------------------------------

void ShowFileDropRules::pushInsert(ShowFileItem* target, int row, ShowFileItem* object, const QString& text)
{
    // insertItem owns a detached object from here on, refused or not: nothing of it is touched.
    m_model.insertItem(target, row, object, text);
}

// The target is still unchanged, so the command's first redo applies the copy. The copy is handed
// over and must not be used after the call.
void ShowFileDropRules::pushApply(ShowFileItem* target, ShowFileItem* copy, const QString& text)
{
    m_model.modifyItem(target, copy, true, text);
}

// The reverse of pushApply(): the target has already been changed in place and `before` is its
// former state, so the first redo has nothing to do. `before` is handed over.
void ShowFileDropRules::pushRecord(ShowFileItem* before, ShowFileItem* target, const QString& text)
{
    m_model.modifyItem(before, target, false, text);
}

bool ShowFileDropRules::dropObjects(const QMimeData* data, int row, ShowFileItem* target)
{
    // Always the bytes, never the carried copies: the same rules whichever process dragged.
    std::vector<std::unique_ptr<ShowFileItem>> objects;
    uint64_t skipped = 0;
    for (ShowFileItem* item :
         ShowFileModel::readItemsFromBytes(data->data(QLatin1String(ShowFileItemMimeData::ItemsFormat)), &skipped))
        objects.emplace_back(item);
    // Items that could not be read are reported, but those that could are still dropped.
    if (skipped > 0) {
        const ShowFileLoad::Message loss =
            ShowFileLoader::lossMessage(QAbstractItemModel::tr("the dropped items"), skipped);
        m_model.prompt()->critical(loss.title, loss.text);
    }
    // Also reached when every item was skipped; the drop still counts as handled.
    if (objects.empty())
        return true;
    const uint32_t targetType = typeOf(target);
    QUndoStack* stack = m_model.undoStack(m_model.undoStackIndexFor(target));

    // Clips are appended to the track whatever row was asked for, keeping their length. With a
    // last clip ending at 4000, one from 1000 to 2500 comes to lie from 4000 to 5500.
    if (targetType == T::Track) {
        for (std::unique_ptr<ShowFileItem>& object : objects) {
            if (!target->acceptsChild(object->typeId()))
                continue;
            if (auto* trackItem = dynamic_cast<KX::TrackItem*>(object.get())) {
                const int64_t duration = saturatingSpan(trackItem->startTime(), trackItem->endTime());
                // Read again for each clip, because the clip inserted just before has moved the
                // end of the track.
                const int64_t start = lastItemEnd(*target);
                trackItem->setStartTime(start);
                trackItem->setEndTime(saturatingAdd(start, duration));
            }
            pushInsert(target, static_cast<int>(target->childCount()), object.release(),
                       QAbstractItemModel::tr("Drop Track Item on Track"));
        }
        return true;
    }

    // Preparations by target.
    ShowFileItem* setup = ancestorOfType(target, T::LightingSetup);
    // Dropped fixtures are copies read from bytes, so group members are looked up by name among
    // the setup's own fixtures.
    ShowFileItem* fixtures = setup ? setup->firstChildOfType(T::Fixtures) : nullptr;
    // Fixtures dropped on the folder of groups make one new group, named after its members: "Left"
    // and "Right" give "Left + Right". A fixture whose name is not found in this setup is left
    // out.
    if (targetType == T::FixtureGroups && setup) {
        std::unique_ptr<KX::Lighting::FixtureGroup> group;
        std::string name;
        for (const std::unique_ptr<ShowFileItem>& object : objects) {
            if (typeOf(object.get()) != T::Fixture)
                continue;
            if (!group)
                group = std::make_unique<KX::Lighting::FixtureGroup>();
            ShowFileItem* fixture = fixtures ? fixtures->findChild(object->name()) : nullptr;
            if (!fixture)
                continue;
            group->addMember(fixture);
            name += name.empty() ? fixture->name() : " + " + fixture->name();
        }
        if (group) {
            group->setName(name);
            pushInsert(target, static_cast<int>(target->childCount()), group.release(),
                       QAbstractItemModel::tr("Create FixtureGroup"));
        }
    }
    // Here the existing group is changed in place and recorded afterwards. The copy is made just
    // before the first fixture is handled, so it holds the former state, and a drop without
    // fixtures records nothing.
    if (targetType == T::FixtureGroup && setup) {
        auto* group = dynamic_cast<KX::Lighting::FixtureGroup*>(target);
        std::unique_ptr<ShowFileItem> before;
        for (const std::unique_ptr<ShowFileItem>& object : objects) {
            if (!group || typeOf(object.get()) != T::Fixture)
                continue;
            if (!before)
                before.reset(target->clone());
            if (ShowFileItem* fixture = fixtures ? fixtures->findChild(object->name()) : nullptr)
                group->addMember(fixture);
        }
        if (before)
            pushRecord(before.release(), target, QAbstractItemModel::tr("Modify Fixture Group"));
    }
    // Of the two answers to colours dropped on a gradient collection, only this one is given:
    // one new gradient of all the colours.
    if (targetType == T::GradientCollection) {
        std::unique_ptr<KX::Gradient> gradient;
        for (const std::unique_ptr<ShowFileItem>& object : objects) {
            const auto* colour = dynamic_cast<const KX::PaletteColor*>(object.get());
            if (!colour || typeOf(colour) != T::PaletteColor)
                continue;
            if (!gradient)
                gradient = std::make_unique<KX::Gradient>();
            gradient->appendColor(colour->color());
            gradient->setName(colour->name());
        }
        if (gradient)
            pushInsert(target, static_cast<int>(target->childCount()), gradient.release(),
                       QAbstractItemModel::tr("Create Gradient"));
    }
    // Prepares dropped projectors before the general loop inserts or applies them. For a drop on a
    // projector, the folder searched for users of the device is that projector's parent.
    if (targetType == T::Projectors || targetType == T::Projector) {
        const auto* setupFolder =
            dynamic_cast<const KX::Projectors*>(targetType == T::Projectors ? target : target->parent());
        for (const std::unique_ptr<ShowFileItem>& object : objects) {
            auto* projector = dynamic_cast<KX::Projector*>(object.get());
            if (!setupFolder || !projector || typeOf(projector) != T::Projector || projector->deviceName().empty())
                continue;
            // If the device is already used by the target itself, the name stays, since the target
            // is about to receive this content. If another projector uses it, the dropped object
            // loses the name before it reaches the tree.
            const KX::Projector* user = KX::ProjectorLookups::projectorForDevice(*setupFolder, projector->deviceName());
            // A device drives one projector: the dropped one comes without it.
            if (user && user != target)
                projector->setDeviceName(std::string());
        }
    }
    if (targetType == T::ColorPalette) {
        std::vector<uint32_t> colours;
        for (const std::unique_ptr<ShowFileItem>& object : objects) {
            const auto* gradient = dynamic_cast<const KX::Gradient*>(object.get());
            if (gradient && typeOf(gradient) == T::Gradient) {
                for (uint32_t colour : gradientColours(*gradient))
                    colours.push_back(colour);
            }
        }
        // The macro turns all the insertions into a single undo step; without colours none is
        // opened, so no empty step is left on the stack. The inner commands need no text, as the
        // macro's own is shown.
        if (!colours.empty()) {
            stack->beginMacro(QAbstractItemModel::tr("Drop Gradient on Palette"));
            for (uint32_t colour : colours)
                pushInsert(target, static_cast<int>(target->childCount()), new KX::PaletteColor(colour), QString());
            stack->endMacro();
        }
    }

    // Each object on its own.
    const int startRow = row >= 0 ? row : static_cast<int>(target->childCount());
    // Accepting as a child is tried first, then equal type, then a colour with a special effect on
    // the target; an object that fits none of these is dropped from memory with the vector.
    // Accepted objects follow one another: three of them dropped at row 2 go to rows 2, 3 and 4.
    for (size_t i = 0; i < objects.size(); ++i) {
        std::unique_ptr<ShowFileItem>& object = objects[i];
        const uint32_t type = typeOf(object.get());
        if (target->acceptsChild(object->typeId())) {
            auto* layer = dynamic_cast<KX::Layer*>(object.get());
            if (targetType == T::Layers && type == T::Layer && layer) {
                // Layer ids must be unique among the siblings. With 1, 2 and 3 taken, a dropped
                // layer with id 2 tries 3 and then gets 4. The test runs against the live folder,
                // so layers inserted earlier in this drop count too.
                while (hasLayerId(*target, layer->layerId())) {
                    // No free id above the largest one: the lowest free id from 0 then.
                    const int32_t id = layer->layerId();
                    layer->setLayerId(id == std::numeric_limits<int32_t>::max() ? 0 : id + 1);
                }
            }
            pushInsert(target, startRow + static_cast<int>(i), object.release(),
                       QAbstractItemModel::tr("Drop Item"));
            continue;
        }
        if (type == targetType) {
            pushApply(target, object.release(), QAbstractItemModel::tr("Modify Item"));
            continue;
        }
        const auto* colour = dynamic_cast<const KX::PaletteColor*>(object.get());
        if (!colour || type != T::PaletteColor)
            continue;
        if (targetType == T::Frame) {
            // The colour is applied to a clone, so the frame in the tree stays as it is until the
            // command assigns the clone's content to it.
            std::unique_ptr<ShowFileItem> copy(target->clone());
            if (auto* frame = dynamic_cast<KX::Frame*>(copy.get())) {
                for (KX::LaserObject* laserObject : frame->objects())
                    laserObject->applyColor(colour->color(), KX::BoundingBox(), true);
                frame->changed();
                pushApply(target, copy.release(), QAbstractItemModel::tr("Apply Color to Frame"));
            }
        } else if (targetType == T::Layer) {
            stack->beginMacro(QAbstractItemModel::tr("Drop Color on Layer"));
            // A copy of the set, because each edit pushed below can link a dependent anew and so
            // change the live set during the loop.
            const KX::ShowFileItem::DependentSet dependents = target->dependents();
            for (ShowFileItem* dependent : dependents) {
                // Of the items that link to the layer, only vector objects with a parent are
                // recoloured.
                if (typeOf(dependent) != T::VectorObject || !dependent->parent())
                    continue;
                std::unique_ptr<ShowFileItem> copy(dependent->clone());
                auto* laserObject = dynamic_cast<KX::LaserObject*>(copy.get());
                if (!laserObject)
                    continue;
                laserObject->applyColor(colour->color(), KX::BoundingBox(), false);
                pushApply(dependent, copy.release(), QString());
            }
            // The loop above leaves an iteration only by continue, so the macro that was opened is
            // always closed here.
            stack->endMacro();
        } else if (targetType == T::Gradient) {
            // The clone gets the colour appended and a joined name: "Sunset" with "Red" becomes
            // "Sunset + Red".
            std::unique_ptr<ShowFileItem> copy(target->clone());
            if (auto* gradient = dynamic_cast<KX::Gradient*>(copy.get())) {
                gradient->appendColor(colour->color());
                gradient->setName(target->name() + " + " + colour->name());
                pushApply(target, copy.release(), QAbstractItemModel::tr("Add Color to Gradient"));
            }
        }
    }
    return true;
}

bool ShowFileDropRules::dropColour(const QMimeData* data, int row, ShowFileItem* target)
{
    QColor colour = qvariant_cast<QColor>(data->colorData());
    // Colour data that does not convert to a valid colour becomes opaque black.
    if (!colour.isValid())
        colour = QColor(0, 0, 0, 255);
    auto entry = std::make_unique<KX::PaletteColor>();
    entry->setColor(argbOf(colour));
    // On a palette colour the drop replaces its content and the row is ignored; elsewhere a new
    // entry goes in at the row, or at the end when the row is negative.
    if (typeOf(target) == T::PaletteColor) {
        pushApply(target, entry.release(), QAbstractItemModel::tr("Modify Item"));
    } else if (target->acceptsChild(T::PaletteColor)) {
        const int startRow = row >= 0 ? row : static_cast<int>(target->childCount());
        pushInsert(target, startRow, entry.release(), QAbstractItemModel::tr("Drop Color"));
    }
    return true;
}

bool ShowFileDropRules::dropFiles(const QMimeData* data, int row, ShowFileItem* target)
{
    const uint32_t targetType = typeOf(target);
    const int startRow = row >= 0 ? row : static_cast<int>(target->childCount());
    // Counts what was taken and also serves as the row offset, so the contents of several files
    // land one after another in the order of the URLs.
    int k = 0;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty() || !ShowFileLoader::acceptsFileSuffix(ShowFileLoader::fileSuffix(path), targetType))
            continue;
        std::unique_ptr<ShowFileItem> object(m_model.loadFile(path, false));
        if (!object)
            continue;
        // Becoming a child needs a definite row. With a negative one, as in a drop directly on the
        // item, the two cases of equal type below remain.
        if (row >= 0 && target->acceptsChild(object->typeId())) {
            pushInsert(target, startRow + k, object.release(), QAbstractItemModel::tr("Drop File"));
            ++k;
        } else if (targetType == T::Gradient && typeOf(object.get()) == T::Gradient) {
            // As a dragged gradient does: the file's gradient takes the row's place.
            pushApply(target, object.release(), QAbstractItemModel::tr("Modify Item"));
            ++k;
        } else if (typeOf(object.get()) == targetType) {
            // Merged: the file's children join the target one by one.
            while (object->childCount() > 0) {
                // Taking child 0 each time empties the file's object from the front and keeps the
                // order: with a start row of 4, three children land at 4, 5 and 6. The emptied
                // object is deleted at the end of the pass.
                ShowFileItem* child = object->takeChildAt(0);
                pushInsert(target, startRow + k, child, QAbstractItemModel::tr("Drop File"));
                ++k;
            }
        }
    }
    // Refused when nothing was taken: a source that moves its files would otherwise delete them.
    return k > 0;
}
