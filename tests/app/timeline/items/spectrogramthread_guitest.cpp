// The spectrogram worker: what it drops, what it draws, and that it ends at once.

#include "app/timeline/items/spectrogramthread.h"

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/items/spectrogramcolumn.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/mediaobject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <vector>

namespace {

using TimeLine::SpectrogramRequest;
using TimeLine::SpectrogramThread;

// Both first and last belong to the range, while the window ends just before visibleStart +
// visibleWidth. No act, model or token is set here; ToneFixture::request adds them for tests that
// need audio.
SpectrogramRequest range(int first, int last, int visibleStart, int visibleWidth, bool full = false)
{
    SpectrogramRequest r;
    r.first = first;
    r.last = last;
    r.visibleStart = visibleStart;
    r.visibleWidth = visibleWidth;
    r.fullRefresh = full;
    return r;
}

TEST(SpectrogramThread, CoalescingKeepsWhatMeetsTheNewestWindowBackToTheLastFullRefresh)
{
    using Kept = std::vector<std::pair<int, int>>;
    struct Case
    {
        const char* name;
        std::vector<SpectrogramRequest> queue;
        Kept kept;
    };
    // Each queue runs from oldest to newest, and the last entry supplies the window, so the zero
    // windows of earlier entries have no effect. With the window 1000 to 1999, the range 900 to
    // 1000 shrinks to column 1000 and 2000 is dropped. In the last case the full refresh misses
    // the window itself, so it must not remove the older 1100 to 1110.
    const Case cases[] = {
        {"empty", {}, {}},
        {"left and right of the window dropped",
         {range(0, 99, 0, 1000), range(2000, 2099, 1000, 1000), range(1000, 1999, 1000, 1000)},
         {{1000, 1999}}},
        {"edges: last column at the window's start kept, first at its end dropped",
         {range(900, 1000, 0, 0), range(2000, 2000, 0, 0), range(1500, 1600, 1000, 1000)},
         {{1000, 1000}, {1500, 1600}}},
        {"cut to the window", {range(1900, 2400, 0, 0), range(1000, 1099, 1000, 1000)}, {{1900, 1999}, {1000, 1099}}},
        {"older than a full refresh dropped, newer kept",
         {range(1000, 1010, 0, 0), range(1000, 1999, 1000, 1000, true), range(1500, 1510, 1000, 1000)},
         {{1000, 1999}, {1500, 1510}}},
        {"a full refresh out of view cuts off nothing",
         {range(1100, 1110, 0, 0), range(0, 999, 0, 1000, true), range(1200, 1210, 1000, 1000)},
         {{1100, 1110}, {1200, 1210}}},
    };
    for (const Case& c : cases) {
        Kept kept;
        for (const SpectrogramRequest& r : SpectrogramThread::coalesce(c.queue))
            kept.emplace_back(r.first, r.last);
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST(SpectrogramThread, LevelsBecomeGreys)
{
    // One unit of level is 100 grey steps, so 1.0 gives 0x64 and 2.55 reaches 255. Values outside
    // are clamped, NaN becomes black, and alpha stays opaque.
    const struct
    {
        float level;
        uint32_t pixel;
    } cases[] = {{-1.0f, 0xFF000000u}, {0.0f, 0xFF000000u}, {1.0f, 0xFF646464u}, {2.55f, 0xFFFFFFFFu},
                 {40.0f, 0xFFFFFFFFu}, {std::nanf(""), 0xFF000000u}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeLine::SpectrogramColumn::grey(c.level), c.pixel) << c.level;
}

// An act whose main audio is a sine, under a model, as the view hands it to the worker.
struct ToneFixture
{
    KXItemsTest::Workspace w{10 * KXItemsTest::s, false};
    std::unique_ptr<ShowFileModel> model;
    KX::MediaObject* media = nullptr;

    ToneFixture(int32_t rate, double hz)
    {
        media = new KX::MediaObject;
        media->setName("tone");
        w.show->firstChildOfType(KX::TypeId::MediaFolder)->appendChild(media);
        // Four seconds of interleaved stereo, both channels alike, so the columns near 1 s have
        // signal on both sides.
        auto audio = std::make_shared<KX::AudioBuffer>(rate, uint32_t(rate) * 4u, 2u);
        for (uint32_t f = 0; f < audio->frames(); ++f) {
            // Quiet enough that only the tone's own row comes near white.
            const float v = float(0.01 * std::sin(2.0 * M_PI * hz * f / rate));
            audio->samples()[2 * f] = v;
            audio->samples()[2 * f + 1] = v;
        }
        media->setMediaData(audio);
        w.act->setMediaObject(media);
        model = std::make_unique<ShowFileModel>(w.root.get());
    }
    // Members are destroyed in reverse order, which would end the model before the tree. Resetting
    // the root here lets the tree go while its model still exists.
    ~ToneFixture() { w.root.reset(); }

    // The window is exactly the requested range and the request is a full refresh, so on its own
    // it is neither clipped nor dropped. Tests that queue several requests override these fields.
    SpectrogramRequest request(int first, int last, int32_t rate)
    {
        SpectrogramRequest r = range(first, last, first, last - first + 1, true);
        r.axis.setSpans(10 * KXItemsTest::s, 1000); // 10 ms per column
        r.act = w.act;
        r.model = model.get();
        // The token must be taken while the act is in the tree; it is how the worker can learn
        // later that the raw act pointer no longer holds.
        r.actPresent = model->presenceToken(w.act);
        r.sampleRate = rate;
        return r;
    }
};

// Images the worker sends, received on the main thread as the view receives them.
struct Receiver : QObject
{
    std::vector<std::pair<QImage, int>> images;
    explicit Receiver(SpectrogramThread& thread)
    {
        // The queued connection runs the lambda on the receiver's thread, so images needs no lock.
        // It also means that nothing arrives until that thread processes events.
        connect(&thread, &SpectrogramThread::renderedImage, this,
                [this](QImage image, int position) { images.emplace_back(image, position); }, Qt::QueuedConnection);
    }
    // Pumps events until enough images are in, and returns false after 60 seconds so that a stuck
    // worker fails the test instead of hanging it.
    bool waitFor(size_t count)
    {
        QElapsedTimer timer;
        timer.start();
        while (images.size() < count && timer.elapsed() < 60000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return images.size() >= count;
    }
};

TEST(SpectrogramThread, A440HzTonePeaksInRow107AtTheFilesOwnRate)
{
    for (int32_t rate : {44100, 48000}) {
        ToneFixture f(rate, 440.0);
        SpectrogramThread thread;
        Receiver receiver(thread);
        // Columns at 1.0 s and 1.01 s; column 0 (time 0) has half a window of silence. Both in
        // the window of the newer request.
        SpectrogramRequest tone = f.request(100, 101, rate);
        // The newer request must not push out the tone. It is no full refresh, and its window of
        // columns 0 to 199 still holds 100 and 101, so both are drawn in order whether or not the
        // worker finds them queued together.
        SpectrogramRequest start = f.request(0, 0, rate);
        start.fullRefresh = false;
        start.visibleWidth = 200;
        thread.requestImage(tone);
        thread.requestImage(start);
        ASSERT_TRUE(receiver.waitFor(2)) << rate;
        const QImage& image = receiver.images[0].first;
        EXPECT_EQ(receiver.images[0].second, 100);
        ASSERT_EQ(image.size(), QSize(2, 240));
        for (int c = 0; c < 2; ++c) {
            int brightest = -1;
            int value = -1;
            for (int row = 0; row < image.height(); ++row) {
                const int g = qRed(image.pixel(c, row));
                // On a tie the upper row wins, so a saturated strip would report the wrong row.
                // The check below that the peak stays under 255 rules that out.
                if (g > value) {
                    value = g;
                    brightest = row;
                }
            }
            // Row 0 is the top of the 240 rows, so band 132 counted from the bottom is row 107. It
            // has to be the same at both rates, as the row follows the frequency and not the
            // sample rate.
            EXPECT_EQ(brightest, 239 - 132) << rate << " Hz, column " << c;
            EXPECT_LT(value, 255) << rate;
            EXPECT_EQ(image.pixel(c, brightest) >> 24, 0xFFu);
        }
        // Far from the tone the strip is dark.
        EXPECT_LT(qRed(image.pixel(0, 239 - 20)), qRed(image.pixel(0, 239 - 132)) / 2);
        EXPECT_EQ(receiver.images[1].second, 0);
        EXPECT_EQ(receiver.images[1].first.size(), QSize(1, 240));
    }
}

TEST(SpectrogramThread, RequestsOutOfTheNewestWindowAreNotComputed)
{
    // The fixture is declared before the thread in these tests, so the worker has ended by the
    // time the tree and the model go.
    ToneFixture f(44100, 440.0);
    SpectrogramThread thread;
    Receiver receiver(thread);
    // The worker waits for the tree in its first column while the others queue behind it.
    f.model->lockForWrite(f.w.act);
    SpectrogramRequest first = f.request(0, 29, 44100);
    thread.requestImage(first);
    for (int i = 0; i < 100; ++i) {
        SpectrogramRequest stale = f.request(1000 + i, 1000 + i, 44100);
        // Neither these nor the final request are full refreshes, so the window alone has to drop
        // the stale ones.
        stale.fullRefresh = false;
        stale.visibleStart = 1000 + i;
        thread.requestImage(stale);
    }
    SpectrogramRequest last = f.request(5000, 5001, 44100);
    last.fullRefresh = false;
    thread.requestImage(last);
    f.model->unlock(f.w.act);
    QElapsedTimer timer;
    timer.start();
    // The number of images depends on when the worker started, so the loop waits for the image at
    // column 5000 and not for a count.
    while (timer.elapsed() < 60000) {
        QCoreApplication::processEvents();
        if (!receiver.images.empty() && receiver.images.back().second == 5000)
            break;
        QThread::msleep(5);
    }
    ASSERT_FALSE(receiver.images.empty());
    EXPECT_EQ(receiver.images.back().second, 5000);
    // The last range, and the one the worker had taken when it was the newest (the first, or one
    // of the hundred when the worker started late); none of the others.
    EXPECT_LE(thread.columnsComputed(), 30u + 2u);
    // Counts images from the hundred in between. One is allowed, for a worker that started late
    // and took a single-column request while it was the newest.
    int stale = 0;
    for (const auto& image : receiver.images)
        stale += image.second != 0 && image.second != 5000;
    EXPECT_LE(stale, 1);
    EXPECT_LE(receiver.images.size(), 2u);
}

TEST(SpectrogramThread, ClosingDuringAComputationReturnsWithoutAnImage)
{
    ToneFixture f(44100, 440.0);
    // The receiver and the counter outlive the thread, so an image posted just before the end
    // still has somewhere to arrive.
    auto* receiver = new QObject;
    int images = 0;
    {
        SpectrogramThread thread;
        QObject::connect(&thread, &SpectrogramThread::renderedImage, receiver, [&images] { ++images; },
                         Qt::QueuedConnection);
        // 100000 columns are far more than can be finished before the scope closes, so the
        // destructor meets a running computation.
        thread.requestImage(f.request(0, 99999, 44100));
        QElapsedTimer timer;
        timer.start();
        // Waits for the first finished column; otherwise the destructor might run before the work
        // began, and the test would show nothing about interrupting it.
        while (thread.columnsComputed() == 0 && timer.elapsed() < 60000)
            QThread::msleep(1);
        ASSERT_GT(thread.columnsComputed(), 0u);
        // The destructor: stop after the current column.
    }
    // Delivers whatever the worker had posted. Without this a queued image would go unnoticed and
    // the zero below would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(images, 0);
    delete receiver;
}

TEST(SpectrogramThread, AnActRemovedBeforeItsTurnIsNotRead)
{
    ToneFixture f(44100, 440.0);
    SpectrogramThread thread;
    Receiver receiver(thread);
    // Built before the removal, so it carries a token that was valid and an act pointer that is
    // about to dangle.
    SpectrogramRequest r = f.request(0, 9, 44100);
    // The model clears the token when a removal takes the act out of the tree.
    KX::Act* act = f.w.act;
    // Once taken out, the act belongs to the caller, who deletes it. f.w.act dangles from here on,
    // which the fixture's destructor tolerates because it only resets the root.
    f.w.show->takeChild(act);
    delete act;
    thread.requestImage(r);
    // Its window of columns 0 to 9 covers the first request, so coalescing cannot be what drops
    // it. An image must still arrive although no column was computed.
    thread.requestImage(range(0, 0, 0, 10));
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_EQ(thread.columnsComputed(), 0u);
}

TEST(SpectrogramThread, TheDestructorOfAnIdleWorkerReturns)
{
    {
        SpectrogramThread never;
    }
    {
        SpectrogramThread idle;
        // The range is empty, as last lies before first. The pause gives the worker time to take
        // it and go back to waiting, so the destructor has to wake it; a failure would show as a
        // hang.
        idle.requestImage(range(0, -1, 0, 10));
        QThread::msleep(20);
    }
    SUCCEED();
}

} // namespace
