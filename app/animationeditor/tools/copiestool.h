#pragma once

#include "app/animationeditor/tools/toolguides.h"
#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace KX {
class Frame;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

// The live copies of the copy tools: clones of the selection's vector objects, shown as
// children of the current frame until they are committed or dropped.
class LiveCopies
{
  public:
    explicit LiveCopies(ToolHost& host) : m_host(host) {}
    ~LiveCopies() { clear(); }
    LiveCopies(const LiveCopies&) = delete;
    LiveCopies& operator=(const LiveCopies&) = delete;

    // One copy of every vector object among the snapshots, mapped by `m` (scene coordinates).
    void add(const KX::Matrix4& m);
    void clear();
    void commit(const QString& text);
    size_t size() const { return m_copies.size(); }

  private:
    ToolHost& m_host;
    std::vector<KX::ShowFileItem*> m_copies;
};

// What both copy tools share: the live copies, the modifier keys, and the events that only
// take a point, reset, or rebuild the copies.
class CopiesTool : public Tool
{
  public:
    explicit CopiesTool(ToolHost& host);
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    int step() const { return m_step; }

  protected:
    virtual void takePoint(const Node& point) = 0;
    virtual void buildCopies() = 0;
    virtual void showPrompt() = 0;
    virtual bool busy() const = 0;
    void rebuildCopies();
    void readModifiers(Qt::KeyboardModifiers modifiers);

    ToolHost& m_host;
    int m_step = 0;
    LiveCopies m_copies;
    bool m_shift = false; // no scaling
    bool m_ctrl = false;
    ToolGuides m_guides;
};

// Copies of the selection on a ring around a centre, each turned to face outward and scaled so
// that neighbours touch.
class ToolRotatedCopies : public CopiesTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolRotatedCopies)

  public:
    explicit ToolRotatedCopies(ToolHost& host);
    ~ToolRotatedCopies() override;
    ToolId type() const override { return ToolId::RotatedCopies; }

    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;

    // Asks for the number of copies the next use makes with two clicks.
    void askNumberOfCopies();
    void chooseCount(int count);

  private:
    void takePoint(const Node& point) override;
    void buildCopies() override;
    void showPrompt() override;
    bool busy() const override { return m_step != 0; }

    Node m_centre, m_second, m_third;
    bool m_countChosen = false;
    int m_chosenCount = 3;
};

// A grid of copies of the selection over the drawing area, its cell a rectangle drawn with two
// clicks; Ctrl mirrors alternate cells. With numbers chosen in the dialog the next grid is that
// many cells across and down the screen from the drawn tile.
class ToolTiledCopies : public CopiesTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolTiledCopies)

  public:
    explicit ToolTiledCopies(ToolHost& host);
    ~ToolTiledCopies() override;
    ToolId type() const override { return ToolId::TiledCopies; }

    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;

    // Asks for the numbers of tiles of the next grid; they are remembered for the dialog.
    void askNumberOfTiles();

  private:
    void takePoint(const Node& point) override;
    void buildCopies() override;
    void showPrompt() override;
    bool busy() const override { return m_step == 1; }

    Node m_firstCorner, m_secondCorner;
    bool m_tilesChosen = false;
    int m_chosenTilesX = 3, m_chosenTilesY = 3;
    QString m_firstPrompt, m_secondPrompt;
};

} // namespace AnimationEditor
