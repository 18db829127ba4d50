/*
 * Builds a drag payload in the constructor and answers format requests from it later. Construction
 * clones the sources, notes their paths, takes the preview image and colour of a lone copy, and
 * unlinks the copies last. The bytes and type ids are not stored: retrieveData() serialises the
 * same copies whenever either format is asked for. The copies and their paths sit in two vectors
 * matched by index, and the destructor deletes the copies, so pointers from itemsOfType() end with
 * the payload.
 */
#include "app/showtree/showfileitemmimedata.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/palettecolor.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QColor>
#include <QImage>

const char* const ShowFileItemMimeData::MarkerFormat = "ShowFileItemMimeData";
const char* const ShowFileItemMimeData::ItemsFormat = "application/kxlib-internal";
const char* const ShowFileItemMimeData::IdsFormat = "application/kxlib-internal-ids";

ShowFileItemMimeData::ShowFileItemMimeData(const std::vector<KX::ShowFileItem*>& items)
{
    m_items.reserve(items.size());
    for (KX::ShowFileItem* source : items) {
        if (!source)
            continue;
        KX::ShowFileItem* copy = source->clone();
        if (!copy)
            continue;
        // Copy and path are added together and only after the null checks, so index i means the
        // same object in both vectors; itemIds() relies on that.
        m_items.push_back(copy);
        const std::vector<unsigned> path = source->pathFromRoot();
        m_idPaths.emplace_back(path.begin(), path.end());
    }
    // Counts the copies made, not the items passed in: two items of which one is null still get an
    // image or a colour.
    if (m_items.size() == 1) {
        if (const std::unique_ptr<QImage> image = ShowFileModel::itemThumbnail(m_items.front()))
            setImageData(*image);
        setColorFromItem(this, m_items.front());
    }
    // A copy keeps its references as names and ids: the payload may outlive (on the clipboard)
    // the animation or layer it points at, and a link would be cleared with its target.
    for (KX::ShowFileItem* copy : m_items)
        copy->unresolveLinks();
}

ShowFileItemMimeData::~ShowFileItemMimeData()
{
    for (KX::ShowFileItem* item : m_items)
        delete item;
}

std::vector<KX::ShowFileItem*> ShowFileItemMimeData::itemsOfType(uint32_t typeId) const
{
    std::vector<KX::ShowFileItem*> out;
    for (KX::ShowFileItem* item : m_items) {
        if (static_cast<uint32_t>(item->typeId()) == typeId)
            out.push_back(item);
    }
    return out;
}

std::vector<uint32_t> ShowFileItemMimeData::itemIds(const KX::ShowFileItem* copy) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == copy)
            return m_idPaths[i];
    }
    return {};
}

void ShowFileItemMimeData::setColorFromItem(QMimeData* data, const KX::ShowFileItem* item)
{
    if (!data || !item || static_cast<uint32_t>(item->typeId()) != KX::TypeId::PaletteColor)
        return;
    const auto* colour = dynamic_cast<const KX::PaletteColor*>(item);
    if (!colour)
        return;
    // The top byte is alpha, which QColor takes last: 0x80FF0000 becomes red 255, green 0, blue 0,
    // alpha 128.
    const uint32_t argb = colour->color();
    data->setColorData(QColor((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff, argb >> 24));
}

bool ShowFileItemMimeData::hasFormat(const QString& mimeType) const
{
    // Answered by name alone, so asking does not serialise the objects.
    if (mimeType == QLatin1String(ItemsFormat) || mimeType == QLatin1String(IdsFormat))
        return true;
    return QMimeData::hasFormat(mimeType);
}

QStringList ShowFileItemMimeData::formats() const
{
    QStringList list = QMimeData::formats();
    list << QString::fromLatin1(MarkerFormat) << QString::fromLatin1(ItemsFormat) << QString::fromLatin1(IdsFormat)
         << QStringLiteral("text/uri-list");
    return list;
}

QVariant ShowFileItemMimeData::retrieveData(const QString& mimeType, QVariant::Type type) const
{
    // Made anew on every request: the copies may be read by the receiver meanwhile.
    if (mimeType == QLatin1String(ItemsFormat))
        return ShowFileModel::serializeItems(m_items);
    if (mimeType == QLatin1String(IdsFormat))
        return ShowFileModel::serializeItemTypes(m_items);
    return QMimeData::retrieveData(mimeType, type);
}
