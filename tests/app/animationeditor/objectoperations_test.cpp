/*
 * Runs the object operations against a host that only counts, and checks how many changes each one
 * opens and how it ends them. The host hands out its preset selection as the objects under change.
 * Commit, revert and discard all go through one helper, which marks the change closed and empties
 * both lists. Each operation runs once with nothing selected and once with one vector object, on a
 * fresh host each time. Those that need a model and a frame get neither here and are expected to
 * open nothing.
 */
#include "app/animationeditor/objectoperations.h"

#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <memory>

using namespace AnimationEditor;

namespace {

// A window without a document: it counts how each operation opens and closes the change.
class RecordingHost final : public ObjectOperations::Host
{
  public:
    void shiftSelectionColors(double) override {}
    void applyColorOperationToSelection(KX::ColorOperation&) override {}
    void commitSelectionChange(const QString&) override { close(commits); }
    void revertSelectionChange() override { close(reverts); }
    QWidget* dialogParent() override { return nullptr; }
    // The null model here and the null frame below are what make group, ungroup and optimize
    // return early.
    ShowFileModel* showModel() const override { return nullptr; }
    KX::Frame* currentFrame() const override { return nullptr; }
    void resetTool() override {}
    // The flag is ignored. Both lists receive the same pointers, so a snapshot here is the object
    // itself and not a copy of it; that is enough because the test reads the counters and not the
    // geometry.
    void beginSelectionChange(bool) override
    {
        open = true;
        ++begins;
        objects = selected;
        snapshots = selected;
    }
    bool selectionChangeOpen() const override { return open; }
    void discardSelectionSnapshot() override { close(discards); }
    const std::vector<KX::ShowFileItem*>& changeObjects() const override { return objects; }
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const override { return snapshots; }
    // Moving the list out leaves the host's own one empty but does not close the change: a commit,
    // revert or discard still has to follow.
    std::vector<KX::ShowFileItem*> takeChangeSnapshots() override { return std::move(snapshots); }
    void transformSelection(const KX::Matrix4&) override {}
    void warpSelectionInView(const KX::WarpFunction&) override {}
    KX::BoundingBox selectionBoundingRect() const override { return KX::BoundingBox(); }
    void updateSelectionFrame() override {}
    QItemSelectionModel* objectSelection() const override { return nullptr; }
    QRectF drawingArea() const override { return QRectF(-32768, -32768, 65536, 65536); }
    double drawingDepth() const override { return 0; }
    void setStatusText(const QString&) override {}
    bool frameListTargeted(QModelIndexList&) const override { return false; }

    // Borrowed pointers, to be filled in before an operation runs, since opening a change copies
    // them.
    std::vector<KX::ShowFileItem*> selected;
    bool open = false;
    int begins = 0, commits = 0, reverts = 0, discards = 0;

  private:
    // Counts even when no change is open, so an operation that closes twice shows up as a sum of
    // 2. Clearing the lists also empties what changeObjects and changeSnapshots refer to, so an
    // operation has to finish reading them before it closes.
    void close(int& counter)
    {
        open = false;
        ++counter;
        objects.clear();
        snapshots.clear();
    }
    std::vector<KX::ShowFileItem*> objects, snapshots;
};

} // namespace

// Whatever an operation finds under change, it leaves no change open: an open one would keep
// edits that no undo step records. With objects it is one commit; with none, one revert.
TEST(ObjectOperationsTest, EveryOperationClosesTheChangeItOpens)
{
    struct Case
    {
        const char* name;
        // A pointer to a member function without arguments or result lets one loop call all the
        // operations alike.
        void (ObjectOperations::*run)();
        bool needsDocument; // returns before opening a change without a model and frame
    };
    const Case cases[] = {
        {"mirror horizontally", &ObjectOperations::mirrorHorizontally, false},
        {"mirror vertically", &ObjectOperations::mirrorVertically, false},
        {"mirror both", &ObjectOperations::mirrorBoth, false},
        {"center horizontally", &ObjectOperations::centerHorizontally, false},
        {"center vertically", &ObjectOperations::centerVertically, false},
        {"center both", &ObjectOperations::centerBoth, false},
        {"maximize horizontally", &ObjectOperations::maximizeHorizontally, false},
        {"maximize vertically", &ObjectOperations::maximizeVertically, false},
        {"maximize both", &ObjectOperations::maximizeBoth, false},
        {"maximize keeping aspect", &ObjectOperations::maximizeBothKeepAspect, false},
        {"flatten", &ObjectOperations::flatten, false},
        {"wrap around sphere", &ObjectOperations::wrapAroundSphere, false},
        {"wrap around cylinder", &ObjectOperations::wrapAroundCylinder, false},
        {"wrap around cone", &ObjectOperations::wrapAroundCone, false},
        {"invert colours", &ObjectOperations::invertColors, false},
        {"remove accents", &ObjectOperations::removeAccents, false},
        {"remove gradients", &ObjectOperations::removeGradients, false},
        {"boolean union", &ObjectOperations::booleanUnion, false},
        {"boolean difference", &ObjectOperations::booleanDifference, false},
        {"boolean intersection", &ObjectOperations::booleanIntersection, false},
        {"boolean exclusion", &ObjectOperations::booleanExclusion, false},
        {"group", &ObjectOperations::groupSelectedItems, true},
        {"ungroup", &ObjectOperations::ungroupSelectedItems, true},
        {"optimize", &ObjectOperations::optimize, true},
    };
    // Two passes over 24 operations make 48 runs, with the trace below naming the one that failed.
    for (bool withObject : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withObject ? ", one object" : ", nothing selected"));
            // Declared before the host and the operations, so it is destroyed after them and the
            // pointer in the selection stays valid for the whole run.
            KX::VectorObject object;
            object.appendChild(KX::Path::fromBox(KX::BoundingBox::fromCorners(KX::Vector(0, 0, 0),
                                                                              KX::Vector(100, 100, 0)),
                                                 0xffffffffu)
                                   .release());
            RecordingHost host;
            if (withObject)
                host.selected.push_back(&object);
            ObjectOperations operations(host);
            (operations.*c.run)();
            EXPECT_FALSE(host.open);
            if (c.needsDocument) {
                // The change was found closed above, and this shows that it had not been opened at
                // all.
                EXPECT_EQ(host.begins, 0);
                continue;
            }
            EXPECT_EQ(host.begins, 1);
            // Exactly one closing call: a missing one would give 0, a commit followed by a revert
            // 2.
            EXPECT_EQ(host.commits + host.reverts + host.discards, 1);
            // With nothing selected the one closing call may be a revert or a discard, but a
            // commit would record an undo step for nothing.
            EXPECT_EQ(host.commits, withObject ? 1 : 0);
        }
    }
}
