#pragma once

#include <QComboBox>

namespace KX {
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// A font list of the laser fonts of a library (first) and the scalable system font families.
// Each row carries whether it names a laser font; a change of the current row reports both.
class LaserFontComboBox : public QComboBox
{
    Q_OBJECT

  public:
    explicit LaserFontComboBox(QWidget* parent = nullptr);

    // Lists the library's fonts (its animation children, by name) before the system families.
    void setFontLibrary(const KX::ShowFileItem* library);
    // Selects the row of that name and kind; a name that is not listed is added first. Emits
    // currentFontChanged when the selection changes.
    void setCurrentFont(const QString& name, bool laserFont);
    QString currentFontName() const;
    bool currentIsLaserFont() const;

  signals:
    void currentFontChanged(const QString& name, bool laserFont);

  private:
    void rowChanged(int row);
    int rowOf(const QString& name, bool laserFont) const;

    bool m_filling = false;
};

} // namespace TimeLine
