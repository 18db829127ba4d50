#pragma once

// A workspace whose "Shows" folder holds one composition, under the show tree model, shown by
// an items view with its header list beside it; the window is a recording fake.
//
// The act holds the group "Main" with the tracks A and B, the nested group "Nested" holding
// track C, then track D: rows A, B, C, D.
//   A: "a0" 0..1 s, "a1" 2..4 s, "a2" 5..6 s     B: "b0" 0..1 s, "b1" 3.5..5 s
//   C: "c0" 1..3 s                                D: empty

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/itemsviewhost.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <memory>
#include <string>
#include <vector>

namespace KXItemsTest {

using KXTimelineTest::ms;
using KXTimelineTest::s;

struct FakeHost : TimeLine::ItemsViewHost
{
    KX::ProjectionBus* bus = nullptr;
    KX::ShowFileItem* current = nullptr;
    QString title = QStringLiteral("(unset)");
    KX::Act* shownAct = nullptr;
    QStringList calls;
    bool grid = false, snap = false, spectrum = false;
    std::vector<KX::ProjectionBus*> selectedBusses;
    const QObject* sourceView = nullptr;
    std::vector<KX::ShowFileItem*> openedFrames;

    KX::ProjectionBus* currentBus() const override { return bus; }
    void setTitleName(const QString& name) override { title = name; }
    void showStatusMessage(const QString& text) override { calls << "status " + text; }
    void actShown(KX::Act* act) override { shownAct = act; }
    void updateScene() override { calls << "scene"; }
    void clearSourceLists() override { calls << "clearSourceLists"; }
    KX::ShowFileItem* currentItem() const override { return current; }
    void clearParameterPanels() override
    {
        calls << "clearParameterPanels";
        current = nullptr;
    }
    void currentTrackItemChanged() override { calls << "currentTrackItemChanged"; }
    std::vector<KX::ProjectionBus*> selectedProjectionBusses() const override { return selectedBusses; }
    bool isSourceView(const QObject* source) const override { return source && source == sourceView; }
    void editAnimationFrame(KX::ShowFileItem* frame) override { openedFrames.push_back(frame); }
    void setViewSwitches(bool g, bool sn, bool sp) override
    {
        grid = g;
        snap = sn;
        spectrum = sp;
    }
};

inline KX::Clip* addClip(KX::Track& track, const char* name, int64_t start, int64_t end)
{
    auto* clip = KXTimelineTest::addItem<KX::Clip>(track, start, end);
    clip->setName(name);
    return clip;
}

inline KX::Track* addTrack(KX::ShowFileItem& parent, const char* name)
{
    auto* track = new KX::Track;
    track->setName(name);
    parent.appendChild(track);
    return track;
}

struct Workspace
{
    std::unique_ptr<KX::ShowFile> root;
    KX::Show* show = nullptr;
    KX::Act* act = nullptr;
    KX::TrackGroup* main = nullptr;
    KX::TrackGroup* nested = nullptr;
    KX::Track *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;

    explicit Workspace(int64_t length = 60 * s, bool withItems = true)
    {
        KXTimelineTest::registerAllTypes();
        root = std::make_unique<KX::ShowFile>();
        show = new KX::Show;
        show->setName("Demo");
        root->firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
        act = new KX::Act;
        act->setName("Act");
        act->startTime = 0;
        act->endTime = length;
        act->loopStart = 0;
        act->loopEnd = length;
        show->appendChild(act);
        main = new KX::TrackGroup;
        act->appendChild(main);
        a = addTrack(*main, "A");
        b = addTrack(*main, "B");
        nested = new KX::TrackGroup;
        main->appendChild(nested);
        c = addTrack(*nested, "C");
        d = addTrack(*main, "D");
        if (!withItems)
            return;
        addClip(*a, "a0", 0, 1 * s);
        addClip(*a, "a1", 2 * s, 4 * s);
        addClip(*a, "a2", 5 * s, 6 * s);
        addClip(*b, "b0", 0, 1 * s);
        addClip(*b, "b1", 3500 * ms, 5 * s);
        addClip(*c, "c0", 1 * s, 3 * s);
    }
};

// The view and its header list as the window sets them up, over a model of the workspace.
// Torn down as the program does: widgets, then the tree, then the model.
struct ItemsFixture
{
    Workspace w;
    std::unique_ptr<ShowFileModel> model;
    std::unique_ptr<QItemSelectionModel> selection;
    KX::TransportClock clock;
    FakeHost host;
    std::unique_ptr<TimeLine::TimeLineScroll> view;
    std::unique_ptr<TimeLine::TrackInfo> headers;

    // The viewport is made exactly `viewportWidth` columns wide, so a 60 s act fits at the
    // default 60 ms per pixel.
    explicit ItemsFixture(int64_t length = 60 * s, bool withItems = true, int viewportWidth = 1000,
                          int viewportHeight = 300)
        : w(length, withItems)
    {
        model = std::make_unique<ShowFileModel>(w.root.get());
        selection = std::make_unique<QItemSelectionModel>(model.get());
        view = std::make_unique<TimeLine::TimeLineScroll>(nullptr, &clock, &host);
        headers = std::make_unique<TimeLine::TrackInfo>(nullptr);
        view->setTrackInfo(headers.get());
        headers->setItemsView(view.get());
        view->setModel(model.get());
        view->setSelectionModel(selection.get());
        view->resize(viewportWidth + 40, viewportHeight + 60);
        view->show();
        const QSize vp = view->viewport()->size();
        view->resize(view->width() + viewportWidth - vp.width(), view->height() + viewportHeight - vp.height());
        view->setRootIndex(model->indexOfItem(w.act));
    }

    ~ItemsFixture()
    {
        headers.reset();
        view.reset();
        selection.reset();
        w.root.reset();
        model.reset();
    }

    QModelIndex indexOf(KX::ShowFileItem* item) const { return model->indexOfItem(item); }
    QUndoStack* stack() const { return model->undoStack(0); }
};

} // namespace KXItemsTest
