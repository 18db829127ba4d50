/*
 * Prepares a show before each test and records what a page sends out as test frames. A derived
 * fixture runs this SetUp first, because it creates the application that widgets and sockets need,
 * and may then fill in lasers with setLaserCount. After record() is called on a page, its
 * testFrame signals end up in emissions, where a test can count clearings or inspect the copied
 * frame. The projector, colour settings and lasers belong to the show tree and become invalid once
 * TearDown destroys it.
 */
#pragma once

// A show with one projector and a model over it, for the tests of the laser pages and their
// editors; the projector's colour settings can be given any number of lasers.

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/recordingprompt.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace KXLaserPagesTest {

// One emission of a page's testFrame signal, copied during the call as the window does.
struct Emission
{
    // Points into the show and is not owned, unlike the frame below, which is a copy of its own.
    KX::Projector* projector = nullptr;
    bool cleared = false;
    // Frame objects of the sequence's first frame; paths of its objects.
    unsigned objects = 0;
    unsigned paths = 0;
    std::unique_ptr<KX::Frame> frame;
};

class LaserPages : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // QApplication keeps referring to argc and argv as long as it lives, so they are static
        // like the application. It is made once per process and shared by the tests, unless one
        // exists already.
        static int argc = 1;
        static char name[] = "laserpages";
        static char* argv[] = {name, nullptr};
        static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
        (void)app;
        // Sends the standard locations to test directories, so the tests don't touch the user's
        // own settings.
        QStandardPaths::setTestModeEnabled(true);
        KXTimelineTest::registerAllTypes();
        root = std::make_unique<KX::ShowFile>();
        model = std::make_unique<ShowFileModel>(root.get());
        model->setPrompt(&prompt);
        projector = new KX::Projector;
        root->firstChildOfType(KX::TypeId::Projectors)->appendChild(projector);
        colors = static_cast<KX::ColorSettings*>(projector->firstChildOfType(KX::TypeId::ColorSettings));
        // A failed assertion leaves just this function, so a derived SetUp goes on running after
        // it.
        ASSERT_NE(colors, nullptr);
    }
    void TearDown() override
    {
        root.reset();
        model.reset();
    }

    // Replaces the lasers by n default ones named "L1".."Ln".
    void setLaserCount(unsigned n)
    {
        // Laser pointers obtained before this call are invalid after it. A count of 0 leaves the
        // settings without lasers.
        colors->clearChildren();
        for (unsigned i = 0; i < n; ++i) {
            auto* laser = new KX::LaserSettings;
            laser->setName("L" + std::to_string(i + 1));
            colors->appendChild(laser);
        }
    }
    // Counts from 0, so laser(0) is the one named "L1".
    KX::LaserSettings* laser(unsigned i) const { return colors->laser(i); }

    template <class Page> void record(Page* page)
    {
        // The page is also the context object, so the connection ends with the page.
        QObject::connect(page, &Page::testFrame, page,
                         [this](KX::Projector* pro, KX::Sequence* s, const std::string&, bool) {
                             Emission e;
                             e.projector = pro;
                             // A null sequence means that the output is cleared. A sequence
                             // without frames is not a clearing, yet its counts stay 0.
                             e.cleared = s == nullptr;
                             if (s && s->frames() && s->frames()->childCount() > 0) {
                                 const KX::ShowFileItem* frame = s->frames()->child(0);
                                 // Cloned during the signal, so the copy stays valid whatever
                                 // happens to the sequence afterwards.
                                 e.frame.reset(static_cast<KX::Frame*>(frame->clone()));
                                 e.objects = frame->childCount();
                                 for (unsigned i = 0; i < frame->childCount(); ++i)
                                     e.paths += frame->child(i)->childCount();
                             }
                             emissions.push_back(std::move(e));
                         });
    }
    unsigned clearings() const
    {
        unsigned n = 0;
        for (const Emission& e : emissions)
            n += e.cleared ? 1 : 0;
        return n;
    }

    KXTest::RecordingPrompt prompt;
    std::unique_ptr<KX::ShowFile> root;
    std::unique_ptr<ShowFileModel> model;
    KX::Projector* projector = nullptr;
    KX::ColorSettings* colors = nullptr;
    // Grows through the whole test in the order of the signals; nothing here empties it.
    std::vector<Emission> emissions;
};

} // namespace KXLaserPagesTest
