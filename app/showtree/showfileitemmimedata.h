#pragma once

#include <QList>
#include <QMimeData>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace KX {
class ShowFileItem;
}

// The drag and clipboard payload of show objects inside this process: deep copies of the
// objects (owned), the paths at which their sources stood, and, made on request, their
// container bytes and type ids. A single palette colour also carries its colour, a single frame
// or animation its preview image.
class ShowFileItemMimeData : public QMimeData
{
  public:
    static const char* const MarkerFormat;  // "ShowFileItemMimeData"
    static const char* const ItemsFormat;   // "application/kxlib-internal"
    static const char* const IdsFormat;     // "application/kxlib-internal-ids"

    explicit ShowFileItemMimeData(const std::vector<KX::ShowFileItem*>& items);
    ~ShowFileItemMimeData() override;

    // The carried copies of that type, in carried order; they stay owned by this object.
    std::vector<KX::ShowFileItem*> itemsOfType(uint32_t typeId) const;
    const std::vector<KX::ShowFileItem*>& items() const { return m_items; }
    // The path of the source of a carried copy, found by identity; empty for any other object.
    std::vector<uint32_t> itemIds(const KX::ShowFileItem* copy) const;

    // A palette colour's ARGB colour as the data's colour; other objects change nothing.
    static void setColorFromItem(QMimeData* data, const KX::ShowFileItem* item);

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

  protected:
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

  private:
    std::vector<KX::ShowFileItem*> m_items;
    std::vector<std::vector<uint32_t>> m_idPaths;
};
