// The drag side of ShowFileModel: the formats it offers and accepts, and the byte forms of
// lists of show objects.

#include "app/showtree/showfilemodel.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfileitemmimedata.h"

using KX::ShowFileItem;

namespace {

// A vector of mutable pointers does not convert to a vector of const pointers, so the pointers are
// copied; the items themselves are not.
std::vector<const ShowFileItem*> constItems(const std::vector<ShowFileItem*>& items)
{
    return std::vector<const ShowFileItem*>(items.begin(), items.end());
}

QByteArray toByteArray(const std::string& bytes)
{
    // The explicit length keeps zero bytes inside the data, where a conversion from a C string
    // would stop at the first one.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

QStringList ShowFileModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain"), QStringLiteral("application/x-color"),
            QString::fromLatin1(ShowFileItemMimeData::ItemsFormat)};
}

QMimeData* ShowFileModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<ShowFileItem*> items;
    for (const QModelIndex& index : indexes) {
        // A row selection can hold one index per column, so only column 0 counts and a row does
        // not add its item several times.
        if (!index.isValid() || index.column() != 0 || index.model() != this)
            continue;
        if (ShowFileItem* item = itemFromIndexOrNull(index))
            items.push_back(item);
    }
    return createMimeData(items);
}

ShowFileItemMimeData* ShowFileModel::createMimeData(const std::vector<ShowFileItem*>& items)
{
    return new ShowFileItemMimeData(items);
}

QByteArray ShowFileModel::serializeItems(const std::vector<ShowFileItem*>& items)
{
    return toByteArray(ShowFileItemBytes::write(constItems(items)));
}

QByteArray ShowFileModel::serializeItemTypes(const std::vector<ShowFileItem*>& items)
{
    return toByteArray(ShowFileItemBytes::typeIds(constItems(items)));
}

// The caller owns the returned items, since each is released from its unique_ptr here.
std::vector<ShowFileItem*> ShowFileModel::readItemsFromBytes(const QByteArray& bytes, uint64_t* skippedBlocks)
{
    std::vector<std::unique_ptr<ShowFileItem>> read = ShowFileItemBytes::read(
        std::string(bytes.constData(), static_cast<size_t>(bytes.size())), ShowFileItemBytes::containerKeys(),
        skippedBlocks);
    std::vector<ShowFileItem*> items;
    // Reserving first means no push_back below reallocates, so none can throw after an item has
    // been released and leak it.
    items.reserve(read.size());
    for (std::unique_ptr<ShowFileItem>& item : read)
        items.push_back(item.release());
    return items;
}
