#pragma once

#include <QFrame>
#include <QPointF>

#include <memory>

namespace KX {
class Frame;
}

// The test-pattern pad of the colour-mapping page: shows a copy of the page's current test frame
// and reports the pointer as a position in the pad's unit square (x right, y up, -1..1).
class TestFrameFrame : public QFrame
{
    Q_OBJECT

  public:
    explicit TestFrameFrame(QWidget* parent = nullptr);
    ~TestFrameFrame() override;

    // Keeps a copy; the caller keeps `frame`.
    void setFrame(const KX::Frame* frame);
    const KX::Frame* frame() const { return m_frame.get(); }

  signals:
    void move(QPointF pos);
    void leave();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    std::unique_ptr<KX::Frame> m_frame;
};
