#pragma once

#include <QGraphicsView>

#include <functional>

// The graphics view of the video surface: keeps the laser square fitted to the window by the
// aspect mode it reads from its window (0 stretch, 1 keep aspect, 2 expand: the toolkit's
// aspect-ratio modes).
class VideoView : public QGraphicsView
{
    Q_OBJECT

  public:
    explicit VideoView(QWidget* parent = nullptr);

    // Where the aspect mode comes from; unset: keep aspect.
    void setAspectModeSource(std::function<int()> source) { m_aspectMode = std::move(source); }
    // Like fitInView but without its margin, keeping the view's vertical flip.
    void fitSceneRect(const QRectF& rect, int mode);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void refit();
    std::function<int()> m_aspectMode;
};
