// A stand-in for a projector thread reads the whole tree under the model's read lock while the
// main thread edits, undoes and redoes: it never waits forever and only ever sees the tree as it
// is between two commands.

#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/showtreefixture.h"

#include "engine/geometry/frames/sequence.h"
#include "engine/model/projectionbus.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <set>
#include <thread>
#include <vector>

using namespace KXShowTreeTest;
using KX::ShowFileItem;

namespace {

// Parents, indexes and children agree everywhere below the item.
bool consistent(const ShowFileItem* item)
{
    const auto& children = item->children();
    for (size_t i = 0; i < children.size(); ++i) {
        const ShowFileItem* child = children[i];
        if (child->parent() != item || child->index() != i || !consistent(child))
            return false;
    }
    return true;
}

// A clip's link and the item it links agree: both there or both gone.
bool linksAgree(const Demo& d)
{
    const ShowFileItem* lists = d.lightingFolder(T::CueLists);
    return (d.show.cues->cueList() != nullptr) == (lists->findChild("Wash") != nullptr);
}

class ProjectorStandIn
{
  public:
    ProjectorStandIn(KX::ShowFileItemModel* observer, const ShowFileItem* root, const Demo* demo = nullptr)
        : m_observer(observer), m_root(root), m_demo(demo)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~ProjectorStandIn() { stop(); }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    int passes() const { return m_passes.load(); }
    bool allConsistent() const { return !m_inconsistent.load(); }
    // Valid after stop().
    const std::vector<size_t>& seen() const { return m_seen; }

  private:
    void run()
    {
        std::hash<std::string> hash;
        while (!m_stop) {
            // Nested, as a render pass that renders a region inside a frame does.
            m_observer->lockForRead(nullptr);
            m_observer->lockForRead(nullptr);
            if (!consistent(m_root) || (m_demo && !linksAgree(*m_demo)))
                m_inconsistent = true;
            m_seen.push_back(hash(treeBytes(*m_root)));
            m_observer->unlockRead(nullptr);
            m_observer->unlockRead(nullptr);
            ++m_passes;
        }
    }

    KX::ShowFileItemModel* m_observer;
    const ShowFileItem* m_root;
    const Demo* m_demo;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_passes{0};
    std::atomic<bool> m_inconsistent{false};
    std::vector<size_t> m_seen;
    std::thread m_thread;
};

// Samples the tree at every moment a reader could come in: whenever the outermost write lock
// goes. The samples are taken on the main thread, so they are exact, not left to chance.
class SamplingModel : public ShowFileModel
{
  public:
    using ShowFileModel::ShowFileModel;

    std::function<void()> sample;

    void unlock(ShowFileItem* item) override
    {
        ShowFileModel::unlock(item);
        if (writeDepth() == 0 && sample)
            sample();
    }
};

template <class Condition> bool eventually(Condition done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

TEST(TreeLockThreads, EveryReleaseOfTheWriteLockShowsAWholeCommand)
{
    Demo demo = buildDemo();
    auto model = std::make_unique<SamplingModel>(demo.root.get());
    std::hash<std::string> hash;
    std::set<size_t> stable;
    std::vector<size_t> samples;
    int disagreements = 0;
    auto settle = [&] { stable.insert(hash(treeBytes(*demo.root))); };
    settle();
    model->sample = [&] {
        samples.push_back(hash(treeBytes(*demo.root)));
        disagreements += linksAgree(demo) ? 0 : 1;
    };
    KX::ShowFileItem* lists = demo.lightingFolder(T::CueLists);
    for (int round = 0; round < 3; ++round) {
        ShowFileItem* wash = lists->findChild("Wash");
        ASSERT_NE(wash, nullptr);
        model->removeRows(static_cast<int>(wash->index()), 1, model->indexOfItem(lists));
        settle();
        model->undoStack(2)->undo();
        settle();
        model->undoStack(2)->redo();
        settle();
        model->undoStack(2)->undo();
        settle();
        ShowFileItem* square = demo.show.show->firstChildOfType(T::SequenceFolder)->findChild("Square");
        model->removeRows(static_cast<int>(square->index()), 1, model->indexOfItem(square->parent()));
        settle();
        model->undoStack(0)->undo();
        settle();
    }
    model->sample = nullptr;
    EXPECT_FALSE(samples.empty());
    EXPECT_EQ(disagreements, 0);
    size_t outside = 0;
    for (size_t s : samples)
        outside += stable.count(s) ? 0 : 1;
    EXPECT_EQ(outside, 0u) << outside << " of " << samples.size()
                           << " releases showed a tree inside a command";
    demo.root.reset();
    model.reset();
}

TEST(TreeLockThreads, AReaderSeesOnlyWholeCommands)
{
    ModelFixture f;
    f.attachTester();
    std::set<size_t> stable;
    std::hash<std::string> hash;
    auto settle = [&] { stable.insert(hash(treeBytes(*f.root()))); };
    settle();

    // The main thread's own reads inside its edits must not wait for the edit.
    int readsInsideEdits = 0;
    QObject::connect(f.model.get(), &QAbstractItemModel::rowsInserted, [&] {
        static_cast<KX::ShowFileItemModel*>(f.model.get())->lockForRead(nullptr);
        ++readsInsideEdits;
        static_cast<KX::ShowFileItemModel*>(f.model.get())->unlockRead(nullptr);
    });

    ProjectorStandIn projector(f.model.get(), f.root(), &f.demo);
    ASSERT_TRUE(eventually([&] { return projector.passes() > 0; }));

    const int rounds = 15;
    for (int round = 0; round < rounds; ++round) {
        ShowFileItem* animations = f.demo.show.show->firstChildOfType(T::SequenceFolder);
        auto* animation = new KX::Sequence;
        animation->setName("Round " + std::to_string(round));
        f.model->insertItem(animations, 0, animation, "Insert Animation");
        settle();
        f.model->removeRows(static_cast<int>(f.demo.cueList->index()), 1,
                            f.indexOf(f.demo.cueList->parent()));
        settle();
        ShowFileItem* bus = f.demo.liveSet()->firstChildOfType(T::ProjectionBusses)->child(0);
        f.model->setData(f.indexOf(bus), QString("Bus %1").arg(round), Qt::EditRole);
        settle();
        auto* copy = static_cast<KX::Clip*>(f.demo.show.clip->clone());
        copy->setStartTime(1000 * (round + 1));
        f.model->modifyItem(f.demo.show.clip, copy, true, "Move clip");
        settle();
        // Let the reader in between the edits now and then.
        const int before = projector.passes();
        eventually([&] { return projector.passes() > before; });

        for (int stack : {0, 1, 2}) {
            f.model->undoStack(stack)->undo();
            settle();
        }
        for (int stack : {0, 1, 2}) {
            f.model->undoStack(stack)->redo();
            settle();
        }
        // The cue list again, so that the next round can remove it once more.
        f.model->undoStack(2)->undo();
        settle();
        f.demo.cueList = f.demo.lightingFolder(T::CueLists)->findChild("Wash");
        ASSERT_NE(f.demo.cueList, nullptr);
    }
    projector.stop();

    EXPECT_GT(readsInsideEdits, 0);
    EXPECT_TRUE(projector.allConsistent());
    EXPECT_GT(projector.seen().size(), static_cast<size_t>(rounds));
    size_t outside = 0;
    for (size_t seen : projector.seen())
        outside += stable.count(seen) ? 0 : 1;
    EXPECT_EQ(outside, 0u) << "the reader saw " << outside << " trees in the middle of a command";
    std::cout << "reader passes: " << projector.seen().size()
              << ", states between commands: " << stable.size() << "\n";
}
