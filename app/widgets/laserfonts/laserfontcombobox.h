#pragma once

#include <QComboBox>

namespace KX {
class ShowFileItem;
} // namespace KX

// An editable font chooser: the laser fonts of a library first (each previewed in its own
// strokes), then the system's families. It reports a choice as a name and whether it is a laser
// font. Rows of laser fonts point into the library, so a library is only deleted after every
// combo box showing it has been handed its successor (handOverFontLibrary).
class LaserFontComboBox : public QComboBox
{
    Q_OBJECT

  public:
    explicit LaserFontComboBox(QWidget* parent = nullptr);
    ~LaserFontComboBox() override;

    void setFontLibrary(const KX::ShowFileItem* library);
    const KX::ShowFileItem* fontLibrary() const { return m_fontLibrary; }
    // Bits: 1 scalable only, 2 non-scalable only, 4 monospaced only, 8 proportional only; a pair
    // with both bits set does not filter.
    void setFontFilters(int filters);
    QString currentFontName() const { return m_currentName; }
    bool currentIsLaserFont() const { return m_currentIsLaser; }
    int laserFontCount() const;

    // Every combo box that shows `previous` shows `next` from now on.
    static void handOverFontLibrary(const KX::ShowFileItem* previous, const KX::ShowFileItem* next);

    QSize sizeHint() const override;

  public slots:
    void setCurrentFont(const QString& name, bool laserFont);
    void updateModel();
    void currentChanged(int index);

  signals:
    void currentFontChanged(const QString& name, bool laserFont);

  protected:
    bool event(QEvent* event) override;

  private:
    QString m_currentName;
    bool m_currentIsLaser = false;
    const KX::ShowFileItem* m_fontLibrary = nullptr;
    int m_filterFlags = 0;
};
