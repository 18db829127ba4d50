#pragma once

#include "engine/model/palettecolor.h"

#include <QFrame>
#include <QPixmap>
#include <QPoint>

#include <memory>

class QLineEdit;
class QMenu;
class QMimeData;

namespace AnimationEditor {

class ColorPanelHost;

// The swatch of the path colour or of the accent colour in the editor's colour dock. It shows
// its colour (over a checkerboard when translucent) and name, marks itself while it is the
// colour the triangle edits, and offers a click to edit it, a menu to invert it or choose it in
// the colour dialog, a double click to rename it and a drag of a copy. It holds a detached copy
// of a palette colour, which it renames and drags. Main thread only.
class ColorPanel : public QFrame
{
    Q_OBJECT

  public:
    explicit ColorPanel(QWidget* parent = nullptr);
    ~ColorPanel() override;

    // Not owned; the window sets it after building its form.
    void setHost(ColorPanelHost* host) { panelHost = host; }
    ColorPanelHost* host() const { return panelHost; }

    // Closes an open name editor without taking its text, then shows the entry's colour and name.
    void setColor(const KX::PaletteColor& entry);
    const KX::PaletteColor& paletteColor() const { return color; }
    // True while this panel's colour is the one the triangle edits.
    bool isEdited() const;

    // The right-button menu, owned by the caller.
    std::unique_ptr<QMenu> createContextMenu();
    // The drag payload of the shown colour, owned by the caller.
    QMimeData* createDragData() const;
    QLineEdit* nameEditorWidget() const { return nameEditor; }

    // False for the path colour panel, true for the accent colour panel.
    bool isAccentPanel = false;

  public slots:
    void commitAndCloseEditor();
    // The edited colour with red, green and blue inverted, handed to the triangle.
    void invertColor();
    // The colour dialog over the edited colour; its custom colours are the palette's first
    // entries, and a changed custom colour changes its entry (one undo step each).
    void colorDialog();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Runs the drag of the payload (taken over); tests replace it to see the drag start.
    virtual void runDrag(QMimeData* data);

  private:
    uint32_t baseColor() const;
    void closeNameEditor();

    KX::PaletteColor color;
    QPixmap checkerboard;
    QPoint pressPosition;
    QLineEdit* nameEditor = nullptr;
    ColorPanelHost* panelHost = nullptr;
};

} // namespace AnimationEditor
