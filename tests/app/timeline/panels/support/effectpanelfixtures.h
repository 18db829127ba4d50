#pragma once

// The effect panel tests: an effect on the circle document's track after its clip, with its
// kind panel from the program's table, refreshed whenever the model reports the effect changed
// as the timeline window does.

#include "tests/app/timeline/panels/support/panelfixtures.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/panels/parameterpanels.h"

#include <QAbstractSpinBox>
#include <QTest>

#include <memory>
#include <vector>

namespace KXPanelTest {

// The first item of a kind at or below `node`, depth first (the catalogue's prototypes).
inline KX::ShowFileItem* firstOfType(KX::ShowFileItem* node, uint32_t typeId)
{
    if (static_cast<uint32_t>(node->typeId()) == typeId)
        return node;
    for (KX::ShowFileItem* child : node->children())
        if (KX::ShowFileItem* found = firstOfType(child, typeId))
            return found;
    return nullptr;
}

// A host with a grid, a pick tolerance and a seek that moves the playhead at once.
class KeyFrameHost : public FakePanelHost
{
  public:
    int64_t snapTime(int64_t time) const override { return grid > 0 ? (time + grid / 2) / grid * grid : time; }
    int64_t pickTolerance() const override { return tolerance; }
    void seekPlayhead(int64_t to) const override
    {
        seeks.push_back(to);
        const_cast<KeyFrameHost*>(this)->position = to;
        if (onSeek)
            onSeek();
    }

    int64_t grid = 0;
    int64_t tolerance = 0;
    mutable std::vector<int64_t> seeks;
    std::function<void()> onSeek;
};

template <class Panel> struct HostedPanel
{
    // The host's playhead and pick tolerance are set before the panel is filled.
    HostedPanel(PanelDocument& document, KX::ShowFileItem* item, int64_t position = 0, int64_t tolerance = 0)
        : document(document)
    {
        host.item = item;
        host.position = position;
        host.tolerance = tolerance;
        QList<TimeLine::ParametersWidget*> made =
            TimeLine::ParameterPanels::standard().create(item, &host, document.model.get());
        if (made.size() == 1)
            panel.reset(dynamic_cast<Panel*>(made.front()));
        if (!panel) {
            qDeleteAll(made);
            return;
        }
        // The window's refresh on a change of the current item, undo and redo included.
        QObject::connect(document.model.get(), &QAbstractItemModel::dataChanged, panel.get(),
                         [this, item](const QModelIndex& index) {
                             if (this->document.model->itemFromIndexOrNull(index) == item) {
                                 panel->refresh();
                                 panel->playheadChanged();
                             }
                         });
        // A seek makes the window call playheadChanged on every panel.
        host.onSeek = [this] { panel->playheadChanged(); };
        panel->resize(420, 360);
        panel->setItem(item);
        panel->playheadChanged();
    }

    Panel* operator->() const { return panel.get(); }

    // Picture of the panel, looked at.
    void save(const char* name)
    {
        panel->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(panel->grab().toImage(), QLatin1String(name)));
    }

    PanelDocument& document;
    KeyFrameHost host;
    std::unique_ptr<Panel> panel;
};

// Leaving a box as the user does: the box emits editingFinished.
inline void leave(QAbstractSpinBox* box)
{
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace KXPanelTest
