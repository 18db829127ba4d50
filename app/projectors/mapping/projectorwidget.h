#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <string>

namespace KX {
class Projector;
} // namespace KX

namespace Settings {

class MappingDialog;

// The picture of a projector row: the projector's own picture (from its stage preview) or the
// built-in one, turned on with the projector's last output frame drawn over it while the
// projector runs. Holding the mouse on its middle plays the projector's test frame until the
// button is released. Main thread.
class ProjectorWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit ProjectorWidget(QWidget* parent = nullptr);

    void setProjector(KX::Projector* projector);
    void setDialog(MappingDialog* dialog);
    KX::Projector* projector() const { return m_projector; }

    // Builds the pictures for the screen's pixel ratio.
    void updateImages(float ratio);
    const QImage& onPicture() const { return onImage; }
    const QImage& offPicture() const { return offImage; }
    bool isPressed() const { return pressed; }

    // Where a press plays the test frame, corners included.
    static QRect testArea() { return QRect(QPoint(23, 39), QPoint(77, 63)); }
    static constexpr int PictureSize = 64;
    static QPoint pictureOrigin() { return QPoint(18, 17); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage onImage;
    QImage offImage;
    KX::Projector* m_projector = nullptr;
    MappingDialog* m_dialog = nullptr;
    bool pressed = false;
    float builtRatio = 0;
    // The stage picture the pictures were made from; a new one is decoded once.
    std::string builtFrom;
};

} // namespace Settings
