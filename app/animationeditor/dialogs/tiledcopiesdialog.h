#pragma once

#include <QDialog>

class QSpinBox;

namespace AnimationEditor {

// The numbers of tiles across and down for the tiled copies, 1 to 10 each.
class TiledCopiesDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit TiledCopiesDialog(QWidget* parent = nullptr);
    void setTiles(int across, int down);
    int tilesAcross() const;
    int tilesDown() const;

  private:
    QSpinBox* m_across = nullptr;
    QSpinBox* m_down = nullptr;
};

} // namespace AnimationEditor
