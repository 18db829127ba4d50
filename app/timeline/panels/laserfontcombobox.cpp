/*
 * Fills a combo box with two runs of fonts, the library's sequences and then the scalable system
 * families, and marks each row under kLaserRole as one kind or the other. Name and mark together
 * identify a row, so a laser font and a system family of the same name stay apart. Refills and
 * insertions run under m_filling, which makes rowChanged drop the index changes they cause.
 */
#include "app/timeline/panels/laserfontcombobox.h"

#include "engine/geometry/frames/sequence.h"
#include "engine/model/showfileitem.h"

#include <QFontDatabase>

namespace TimeLine {

namespace {
constexpr int kLaserRole = Qt::UserRole + 1;
}

LaserFontComboBox::LaserFontComboBox(QWidget* parent) : QComboBox(parent)
{
    setFontLibrary(nullptr);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LaserFontComboBox::rowChanged);
}

void LaserFontComboBox::setFontLibrary(const KX::ShowFileItem* library)
{
    // Name and kind are read before clear(), which leaves no current row to read them from.
    const QString name = currentFontName();
    const bool laser = currentIsLaserFont();
    m_filling = true;
    clear();
    if (library)
        for (const KX::ShowFileItem* font : library->children())
            if (dynamic_cast<const KX::Sequence*>(font)) {
                addItem(QString::fromStdString(font->storedName()));
                setItemData(count() - 1, true, kLaserRole);
            }
    const QFontDatabase fonts;
    for (const QString& family : fonts.families())
        if (fonts.isScalable(family)) {
            addItem(family);
            setItemData(count() - 1, false, kLaserRole);
        }
    // A font that is no longer listed gives -1 and an empty selection. The flag is still set here,
    // so a refill reports no font change.
    setCurrentIndex(rowOf(name, laser));
    m_filling = false;
}

int LaserFontComboBox::rowOf(const QString& name, bool laserFont) const
{
    for (int row = 0; row < count(); ++row)
        if (itemText(row) == name && itemData(row, kLaserRole).toBool() == laserFont)
            return row;
    return -1;
}

void LaserFontComboBox::setCurrentFont(const QString& name, bool laserFont)
{
    int row = rowOf(name, laserFont);
    if (row < 0) {
        // A font this machine or library lacks is still the clip's: show it.
        m_filling = true;
        // Inserting above a current row 0 moves it to row 1, and m_filling keeps that renumbering
        // from being reported.
        insertItem(0, name);
        setItemData(0, laserFont, kLaserRole);
        m_filling = false;
        row = 0;
    }
    setCurrentIndex(row);
}

QString LaserFontComboBox::currentFontName() const
{
    return currentIndex() < 0 ? QString() : currentText();
}

bool LaserFontComboBox::currentIsLaserFont() const
{
    return currentIndex() >= 0 && currentData(kLaserRole).toBool();
}

void LaserFontComboBox::rowChanged(int row)
{
    if (m_filling || row < 0)
        return;
    emit currentFontChanged(itemText(row), itemData(row, kLaserRole).toBool());
}

} // namespace TimeLine
