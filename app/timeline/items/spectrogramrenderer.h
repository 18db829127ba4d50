#pragma once

#include <QImage>
#include <QObject>

namespace TimeLine {

class TimeLineScroll;

// The interface of what renders slices of the composition's audio spectrogram for the items view
// (on a thread of its own or not): each request covers
// content columns of the view's time axis, and each finished slice comes back through
// renderedImage (queued to the main thread) with its first content column, 240 frequency rows
// high. Requests may arrive faster than slices are made; a renderer may drop stale ones.
class SpectrogramRenderer : public QObject
{
    Q_OBJECT

  public:
    explicit SpectrogramRenderer(QObject* parent = nullptr) : QObject(parent) {}

    void setView(TimeLineScroll* view) { m_view = view; }
    TimeLineScroll* view() const { return m_view; }

    // Content columns firstColumn .. lastColumn of a pixmap whose column 0 shows content column
    // originColumn and which is `width` columns wide; `full` when the whole pixmap was cleared.
    virtual void requestImage(int firstColumn, int lastColumn, int originColumn, int width, bool full) = 0;

  signals:
    void renderedImage(QImage image, int position);

  private:
    TimeLineScroll* m_view = nullptr;
};

} // namespace TimeLine
