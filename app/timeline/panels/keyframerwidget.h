#pragma once

#include "app/showtree/heldedit.h"
#include "app/timeline/stage/keyframeitemhost.h"
#include "engine/effects/keyframestate.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QMenu;
class QSlider;
class QToolButton;
class ShowFileModel;

namespace KX {
class KeyFrameTrack;
class ShowFileItem;
class TrackItem;
} // namespace KX

namespace TimeLine {

class KeyFrameHandleItem;
class KeyFrameItem;
class PanelHost;
class TimeLineScene;

// The motion key frames of a clip or media clip: the state at the playhead in numeric fields,
// stepping from key frame to key frame, setting and removing the key frame at the playhead, and
// the motion path with one handle per key frame on the window's stage, where the key frames are
// dragged. Every change is one undo step. It sits inside the clip panels,
// which hand it the host, the model and the clip. Main thread only.
class KeyFramerWidget : public QWidget, public KeyFrameItemHost
{
    Q_OBJECT

  public:
    explicit KeyFramerWidget(QWidget* parent = nullptr);
    ~KeyFramerWidget() override;

    virtual void setItem(KX::ShowFileItem* item);
    virtual void refresh();
    virtual void playheadChanged();

    void syncToPlayhead();
    void showStateAt(int64_t time);
    // Gives up a drag of the stage items under way: the clip's key frames go back to their state
    // at the press, nothing is recorded, and the rest of the drag reaches no item.
    void endKeyFrameDrag();

    // Set by the embedding panel.
    const PanelHost* editor = nullptr;
    ShowFileModel* model = nullptr;

    KX::TrackItem* clip() const { return m_clip; }

    // --- KeyFrameItemHost ---
    KX::TrackItem* keyFrameClip() const override { return m_clip; }
    bool rotateAlongPath() const override;
    int64_t pickDuration() const override;
    int keyFrameAtPlayhead(int64_t window, bool seek) override;
    KX::KeyFrameState keyFrameState(int index) const override;
    void beginKeyFrameChange() override;
    void commitKeyFrameChange(const QString& text) override;
    void seekToKeyFrame(int index) override;
    void storeKeyFrame(int index) override;
    void moveKeyFrameBy(int index, const KX::Vector& offset) override;
    void moveTangentBy(int index, bool in, const KX::Vector& offset) override;
    void setKeyFrame(int index, const KX::KeyFrameState& state) override;
    void keyFrameMenu(int index, const QPoint& screenPosition) override;

    // Runs the handle's menu at a screen point and answers the chosen entry; QMenu::exec by
    // default (tests script it).
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& at)>;
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    // --- Scene items and form, for tests ---
    KeyFrameItem* marker() const { return m_marker; }
    QGraphicsRectItem* rootItem() const { return m_rootItem; }
    QGraphicsPathItem* pathItem() const { return m_pathItem; }
    const QList<KeyFrameHandleItem*>& keyItems() const { return m_keyItems; }
    QDoubleSpinBox* posX() const { return m_posX; }
    QDoubleSpinBox* posY() const { return m_posY; }
    QDoubleSpinBox* posZ() const { return m_posZ; }
    QDoubleSpinBox* scaleX() const { return m_scaleX; }
    QDoubleSpinBox* scaleY() const { return m_scaleY; }
    QDoubleSpinBox* scaleZ() const { return m_scaleZ; }
    QDoubleSpinBox* rotateZ() const { return m_rotateZ; }
    QDoubleSpinBox* intensity() const { return m_intensity; }
    QSlider* intensitySlider() const { return m_intensitySlider; }
    QCheckBox* rotateAlongPathBox() const { return m_rotateAlongPath; }
    QToolButton* keyButton() const { return m_keyInsert; }
    QToolButton* firstButton() const { return m_keyFirst; }
    QToolButton* previousButton() const { return m_keyPrevious; }
    QToolButton* nextButton() const { return m_keyNext; }
    QToolButton* lastButton() const { return m_keyLast; }

  public slots:
    void intensitySliderChanged(int v);
    void intensitySpinBoxChanged(double x);
    void numericKeyUpdate();
    void rotateAlongPathToggled(bool on);
    void gotoFirstKey();
    void gotoNextKey();
    void gotoPrevKey();
    void gotoLastKey();
    void toggleKey(bool on);

  private:
    void buildForm();
    const KX::KeyFrameTrack* track() const;
    // Replaces the clip's key frames (with its change notification).
    void writeTrack(const KX::KeyFrameTrack& track);
    bool validIndex(int index) const;
    int64_t playheadTime() const;
    int64_t snappedPlayhead() const;
    void seek(int64_t time) const;
    TimeLineScene* scene() const;
    void rebuildHandles();
    // The fields into the key frame at the playhead (inserted when none is near), as one step.
    void storeFieldsAtPlayhead();
    void removeItems();

    KX::TrackItem* m_clip = nullptr;
    int m_pickWidth = 3;
    bool m_updating = true;
    // Cleared by the first setItem; from then on a set updating flag means an edit of ours runs.
    bool m_awaitingItem = true;
    std::unique_ptr<KX::ShowFileItem> m_backup;
    // While the intensity slider is held its steps write into the clip under one pending copy.
    bool m_sliderHeld = false;
    // From the press of a slider or stage handle to its release.
    HeldEdit m_held;
    KX::KeyFrameState m_dragStart;
    // From a stage item's press (beginKeyFrameChange) to its release.
    bool m_stageDrag = false;
    QGraphicsRectItem* m_rootItem = nullptr;
    KeyFrameItem* m_marker = nullptr;
    QGraphicsPathItem* m_pathItem = nullptr;
    QList<KeyFrameHandleItem*> m_keyItems;
    // The scene the items were added to; when it goes first, it took the items with it.
    QPointer<TimeLineScene> m_itemScene;
    MenuRunner m_menuRunner;

    QToolButton* m_keyFirst = nullptr;
    QToolButton* m_keyPrevious = nullptr;
    QToolButton* m_keyInsert = nullptr;
    QToolButton* m_keyNext = nullptr;
    QToolButton* m_keyLast = nullptr;
    QDoubleSpinBox* m_posX = nullptr;
    QDoubleSpinBox* m_posY = nullptr;
    QDoubleSpinBox* m_posZ = nullptr;
    QCheckBox* m_rotateAlongPath = nullptr;
    QDoubleSpinBox* m_rotateZ = nullptr;
    QDoubleSpinBox* m_scaleX = nullptr;
    QDoubleSpinBox* m_scaleY = nullptr;
    QDoubleSpinBox* m_scaleZ = nullptr;
    QSlider* m_intensitySlider = nullptr;
    QDoubleSpinBox* m_intensity = nullptr;
};

} // namespace TimeLine
