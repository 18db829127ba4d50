#pragma once

#include "app/animationeditor/lists/nameeditdelegate.h"

#include <QFont>
#include <QPixmap>
#include <QSizeF>

#include <cstdint>
#include <string>

namespace AnimationEditor {

// Palette colours and gradients as swatches with their number and name, several to a row;
// translucent colours show a checkerboard through. Main thread only.
class ColorItemDelegate : public NameEditDelegate
{
    Q_OBJECT

  public:
    explicit ColorItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The tool tip shows the whole label, also when the swatch had to cut it.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // A built-in palette colour's or built-in gradient's name (by the item's type id) in the
    // user's language; any other name as stored.
    static QString displayedName(const std::string& name, uint32_t type);
    // The label as it fits the box: `font` set to at most `largest` points and smaller as needed,
    // the text cut only when even the smallest type does not fit.
    static QString fittedLabel(const QString& label, QFont& font, const QSizeF& box, qreal largest);

  private:
    QPixmap checkerboard;
};

} // namespace AnimationEditor
