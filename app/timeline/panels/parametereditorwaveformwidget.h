#pragma once

#include "engine/effects/parameterpoint.h"

#include <QFrame>

namespace TimeLine {

class ParameterEditorWidget;

// The source view of the parameter editor: the constant, the waveform band between start and
// end value, or the drawn path with its points and handles, over one unit of position. A mouse
// gesture edits the source in place and is one undo step at the release; the parameter's
// change notification brings the editor's refresh, which repaints this view.
class ParameterEditorWaveFormWidget : public QFrame
{
    Q_OBJECT

  public:
    explicit ParameterEditorWaveFormWidget(QWidget* parent = nullptr);

    void setEditor(ParameterEditorWidget* editor) { m_editor = editor; }
    // -1 for none.
    int selectedPoint() const { return m_selected; }
    // The path point under the pixel point, or -1; `handle` 1 or 2 when a handle was hit, else 0.
    int hitTestPathPoint(const QPoint& point, int& handle) const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ParameterEditorWidget* m_editor = nullptr;
    int m_selected = -1;
    double m_pressValue = 0;
    double m_pressPosition = 0;
    double m_grabbedValue = 0;
    double m_grabbedPosition = 0;
    double m_endAtPress = 0;
    bool m_grabBoth = false;
    bool m_grabStart = false;
    bool m_grabHandle1 = false;
    bool m_grabHandle2 = false;
    KX::ParameterPoint m_grabbedPoint;
};

} // namespace TimeLine
