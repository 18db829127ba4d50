#pragma once

#include "app/animationeditor/lists/filteredlistview.h"

#include <QColor>
#include <QFrame>
#include <QListView>
#include <QWidget>

#include <cstdint>

// The small widgets of the editor's docks. The colour lists, the colour triangle and the colour
// panels get their full behaviour with the palette and colour controls; until then they show
// and hold what the window gives them.
namespace AnimationEditor {

// A colour swatch of the path or accent colour.
class ColorPanel : public QFrame
{
    Q_OBJECT

  public:
    explicit ColorPanel(QWidget* parent = nullptr) : QFrame(parent) {}
    // 0 path colour, 1 accent colour.
    int kind = 0;
    void setColor(uint32_t argb);
    uint32_t color() const { return m_colour; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    uint32_t m_colour = 0xffffffffu;
};

} // namespace AnimationEditor

// The colour picker of the colour dock.
class QtColorTriangle : public QWidget
{
    Q_OBJECT

  public:
    explicit QtColorTriangle(QWidget* parent = nullptr);
    // An equal colour is ignored.
    void setColor(const QColor& colour);
    QColor color() const { return m_colour; }

  signals:
    void colorChangeStart();
    void colorChange(const QColor& colour);
    void colorChangeEnd(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor m_colour;
};
