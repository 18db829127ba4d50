#pragma once

// Builders of the panel tests: a document with a composition whose track holds a clip between
// neighbours, animations, projection busses, media, patterns and the lighting setup's cue
// lists, with the show tree model over it and a host that tells the current item.

#include "tests/app/timeline/stage/support/stagefixtures.h"
#include "tests/support/showfiletestutil.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/panelhost.h"
#include "app/timeline/panels/parameterswidget.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/lighting/cuelist.h"
#include "engine/model/mediaobject.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/track.h"
#include "engine/model/typeids.h"

#include <QList>
#include <QUndoStack>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace KXPanelTest {

using KXTimelineTest::s;

class FakePanelHost : public TimeLine::PanelHost
{
  public:
    KX::ShowFileItem* currentItem() const override { return item; }
    int64_t playheadPosition() const override { return position; }
    int64_t snapTime(int64_t time) const override { return grid > 0 ? (time + grid / 2) / grid * grid : time; }
    int64_t widthToDuration(int pixels) const override { return pixels * durationPerPixel; }
    void seekPlayhead(int64_t time) const override
    {
        seeks.push_back(time);
        position = time;
    }
    TimeLine::TimeLineScene* stageScene() const override { return scene; }

    KX::ShowFileItem* item = nullptr;
    // Seeks move it, as the window's transport does.
    mutable int64_t position = 0;
    // Snapping to multiples of this (none for 0) and the zoom of the items view.
    int64_t grid = 0;
    int64_t durationPerPixel = 0;
    TimeLine::TimeLineScene* scene = nullptr;
    mutable std::vector<int64_t> seeks;
};

// Owns a factory's panels.
struct Panels
{
    explicit Panels(QList<TimeLine::ParametersWidget*> list) : list(std::move(list)) {}
    ~Panels() { qDeleteAll(list); }
    QList<TimeLine::ParametersWidget*> list;
};

inline KX::Sequence* addAnimation(KX::Show* show, const std::string& name, int frames)
{
    auto* animation = new KX::Sequence;
    animation->setName(name);
    for (int i = 0; i < frames; ++i)
        animation->frames()->appendChild(new KX::Frame);
    show->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
    return animation;
}

template <class T> T* addNamed(KX::ShowFileItem* folder, const std::string& name)
{
    auto* item = new T;
    item->setName(name);
    folder->appendChild(item);
    return item;
}

// The circle document, watched by a model, with a second animation of 24 frames, two busses,
// two media objects (10 s and 2 s), a second pattern and two cue lists in the lighting setup.
struct PanelDocument
{
    PanelDocument()
    {
        show = circle.show;
        animation24 = addAnimation(show, "Twenty-four", 24);
        empty = addAnimation(show, "Empty", 0);
        KX::ShowFileItem* busses = show->firstChildOfType(KX::TypeId::ProjectionBusses);
        busA = addNamed<KX::ProjectionBus>(busses, "Bus A");
        busB = addNamed<KX::ProjectionBus>(busses, "Bus B");
        KX::ShowFileItem* footage = show->firstChildOfType(KX::TypeId::MediaFolder);
        longMedia = addNamed<KX::MediaObject>(footage, "Long");
        longMedia->duration = 10 * s;
        shortMedia = addNamed<KX::MediaObject>(footage, "Short");
        shortMedia->duration = 2 * s;
        KX::ShowFileItem* patterns = show->firstChildOfType(KX::TypeId::Patterns);
        patternA = addNamed<KX::Show>(patterns, "Pattern A");
        patternB = addNamed<KX::Show>(patterns, "Pattern B");
        KX::ShowFileItem* setup = circle.root->firstChildOfType(KX::TypeId::LightingSetup);
        if (setup && !setup->firstChildOfType(KX::TypeId::CueLists))
            setup->postLoad();
        KX::ShowFileItem* cueLists = setup ? setup->firstChildOfType(KX::TypeId::CueLists) : nullptr;
        if (cueLists) {
            cuesA = addNamed<KX::Lighting::CueList>(cueLists, "Cues A");
            cuesB = addNamed<KX::Lighting::CueList>(cueLists, "Cues B");
        }
        model = std::make_unique<ShowFileModel>(circle.root.get());
        // Registers the icon resources too.
        ShowFileModel::createTypeIcons();
    }

    ~PanelDocument()
    {
        circle.root.reset();
        model.reset();
        ShowFileModel::freeTypeIcons();
    }

    // A new item of the kind on the circle's track over [start, end).
    template <class T> T* addItem(int64_t start, int64_t end)
    {
        return KXTimelineTest::addItem<T>(*circle.track, start, end);
    }

    QUndoStack* stack() const { return model->undoStack(0); }
    static std::string bytes(const KX::ShowFileItem& item) { return KXTest::plainBlockBytes(item); }

    KXStageTest::CircleDocument circle;
    KX::Show* show = nullptr;
    KX::Sequence* animation24 = nullptr;
    KX::Sequence* empty = nullptr;
    KX::ProjectionBus* busA = nullptr;
    KX::ProjectionBus* busB = nullptr;
    KX::MediaObject* longMedia = nullptr;
    KX::MediaObject* shortMedia = nullptr;
    KX::Show* patternA = nullptr;
    KX::Show* patternB = nullptr;
    KX::Lighting::CueList* cuesA = nullptr;
    KX::Lighting::CueList* cuesB = nullptr;
    std::unique_ptr<ShowFileModel> model;
};

} // namespace KXPanelTest
