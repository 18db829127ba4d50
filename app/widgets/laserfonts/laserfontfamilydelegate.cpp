#include "app/widgets/laserfonts/laserfontfamilydelegate.h"

#include "app/showtree/showfileitempainter.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/text/lasertextlayout.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

namespace {

QFont listFont(const QStyleOptionViewItem& option)
{
    QFont font = option.font;
    font.setPointSize(QFontInfo(font).pointSize() * 3 / 2);
    return font;
}

// The script whose sample follows a system family's name, or Any for none.
QFontDatabase::WritingSystem sampleSystem(const QString& family, bool& hasLatin)
{
    QList<QFontDatabase::WritingSystem> systems = QFontDatabase().writingSystems(family);
    systems.removeAll(QFontDatabase::Vietnamese);
    hasLatin = systems.removeAll(QFontDatabase::Latin) > 0;
    if (systems.isEmpty())
        return QFontDatabase::Any;
    if (!hasLatin)
        return systems.last();
    const QFontDatabase::WritingSystem last = systems.last();
    if (systems.size() == 1 && last > QFontDatabase::Cyrillic)
        return last;
    if (systems.size() <= 2 && last > QFontDatabase::Armenian && last < QFontDatabase::Vietnamese)
        return last;
    if (systems.size() <= 5 && last >= QFontDatabase::SimplifiedChinese && last <= QFontDatabase::Korean)
        return last;
    return QFontDatabase::Any;
}

} // namespace

LaserFontFamilyDelegate::LaserFontFamilyDelegate(LaserFontComboBox* parent)
    // The toolkit's own font icons, under the resource prefix of Qt 5.
    : QAbstractItemDelegate(parent), m_combo(parent), m_laserIcon(QStringLiteral(":/res/laserfont.png")),
      m_truetypeIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fonttruetype-16.png")),
      m_bitmapIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fontbitmap-16.png"))
{
}

void LaserFontFamilyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFont font = listFont(option);
    QFont familyFont = font;
    familyFont.setFamily(text);
    QRect r = option.rect;
    const bool laser = m_combo && m_combo->fontLibrary() && index.row() < m_combo->laserFontCount();
    const bool rtl = option.direction == Qt::RightToLeft;

    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->save();
        painter->setBrush(option.palette.highlight());
        painter->setPen(Qt::NoPen);
        painter->drawRect(option.rect);
        QPen pen(option.palette.highlightedText(), 0);
        painter->setPen(pen);
    }

    const QFontDatabase database;
    const QIcon& icon = laser ? m_laserIcon : database.isSmoothlyScalable(text) ? m_truetypeIcon : m_bitmapIcon;
    const QSize actual = icon.actualSize(QSize(16, 16));
    icon.paint(painter, r, Qt::AlignLeft | Qt::AlignVCenter);
    if (rtl)
        r.setRight(r.right() - actual.width() - 4);
    else
        r.setLeft(r.left() + actual.width() + 4);

    if (laser) {
        const auto* fontAnimation =
            dynamic_cast<const KX::Sequence*>(m_combo->fontLibrary()->child(unsigned(index.row())));
        if (fontAnimation && r.width() > 0 && r.height() > 0) {
            std::unique_ptr<KX::VectorObject> line = KX::layoutLaserText(
                {text.toStdString()}, *fontAnimation,
                KX::BoundingBox::fromCorners(KX::Vector(0, -20000, 0), KX::Vector(10000767, 20000, 0)), true,
                false, -1, 1.0);
            if (line) {
                KX::Frame frame;
                KX::VectorObject* object = line.release();
                frame.appendChild(object);
                const KX::Matrix4 m = KX::Matrix4::multiply(
                    KX::Matrix4::translation(KX::Vector(-32500, 0, 0)),
                    KX::Matrix4::scaling(KX::Vector(double(r.height()) / r.width(), 1, 1)));
                object->transform(m);
                object->applyColor(0xFFFFFF00u, KX::BoundingBox(), true);
                ShowFileItemPainter().paintItemThumbnail(&frame, painter, r);
            }
        }
    } else {
        bool hasLatin = false;
        const QFontDatabase::WritingSystem system = sampleSystem(text, hasLatin);
        const QFont old = painter->font();
        painter->setFont(hasLatin ? familyFont : font);
        const int flags = Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine;
        painter->drawText(r, flags, text);
        if (system != QFontDatabase::Any) {
            const int w = painter->fontMetrics().horizontalAdvance(text + QStringLiteral("  "));
            if (rtl)
                r.setRight(r.right() - w);
            else
                r.setLeft(r.left() + w);
            painter->setFont(familyFont);
            painter->drawText(r, flags, QFontDatabase::writingSystemSample(system));
        }
        painter->setFont(old);
    }
    if (selected)
        painter->restore();
}

QSize LaserFontFamilyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics metrics(listFont(option));
    return QSize(metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()), metrics.height());
}
