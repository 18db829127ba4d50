#pragma once

#include <QFrame>

namespace Settings {
class SettingsPageProjectorLasers;
}

// The white levels of a projector's lasers as bars; a left-button press or drag sets the
// current laser's level to the pointer's height.
class WhiteMappingWidget : public QFrame
{
    Q_OBJECT

  public:
    explicit WhiteMappingWidget(QWidget* parent = nullptr);

    Settings::SettingsPageProjectorLasers* page = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void writeLevel(const QPointF& pos);

    bool m_dragging = false;
};
