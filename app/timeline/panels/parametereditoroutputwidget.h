#pragma once

#include <QFrame>

namespace TimeLine {

class ParameterEditorWidget;

// The output view of the parameter editor: the value the parameter yields over the item's time.
// A horizontal drag with the left button changes the repetition, with the right the shift and
// with the middle the sampling; each drag is one undo step. The wheel steps the repeat mode.
class ParameterEditorOutputWidget : public QFrame
{
    Q_OBJECT

  public:
    enum DragMode { NoDrag = 0, RepetitionDrag = 1, ShiftDrag = 2, SamplingDrag = 3 };

    explicit ParameterEditorOutputWidget(QWidget* parent = nullptr);

    void setEditor(ParameterEditorWidget* editor) { m_editor = editor; }
    void applyDrag(double p);
    int dragMode() const { return m_dragMode; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool usable() const;
    double positionOf(const QPointF& point) const;

    ParameterEditorWidget* m_editor = nullptr;
    int m_dragMode = NoDrag;
    double m_pressPosition = 0;
    double m_shiftAtPress = 0;
    double m_repetitionAtPress = 0;
    double m_samplesAtPress = 0;
    bool m_changeStarted = false;
};

} // namespace TimeLine
