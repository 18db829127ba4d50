#pragma once

#include <QAbstractItemDelegate>
#include <QIcon>

class LaserFontComboBox;

// Draws a row of the font list: an icon, then a laser font's name in its own strokes (yellow on
// black) or a system family's name with a sample of its script.
class LaserFontFamilyDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

  public:
    explicit LaserFontFamilyDelegate(LaserFontComboBox* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    LaserFontComboBox* m_combo;
    QIcon m_laserIcon, m_truetypeIcon, m_bitmapIcon;
};
