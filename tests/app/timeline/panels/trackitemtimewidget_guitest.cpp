/*
 * Checks the panel that edits the start, end and duration of the host's current item, which may
 * not run into its neighbours on the track. The panel takes the item from the host when
 * playheadChanged() is called, so the tests set host.item or change the item first and call it
 * afterwards. A new time in one of the edits changes the item at once and leaves one step on the
 * undo stack, while filling the panel leaves none.
 */
#include "app/timeline/panels/trackitemtimewidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/trackgroup.h"

#include <QTimeEdit>

using KXPanelTest::s;
using TimeLine::TrackItemTimeWidget;

namespace {

// Times are in microseconds: 2500 * ms is 2,500,000 and shows as 00:00:02:500.
constexpr int64_t ms = 1000;

// A track of its own: [0, 1 s), the item, [5 s, 6 s).
struct TimeFixture
{
    // start and end have to lie within the gap from 1 s to 5 s, as the item would otherwise
    // overlap a neighbour. The host gets the item before the panel is told to fill itself.
    TimeFixture(int64_t start = 2 * s, int64_t end = 3 * s)
    {
        auto* group = document.circle.act->firstChildOfType(KX::TypeId::TrackGroup);
        track = new KX::Track;
        group->appendChild(track);
        KXTimelineTest::addItem<KX::CommentClip>(*track, 0, 1 * s);
        item = KXTimelineTest::addItem<KX::CommentClip>(*track, start, end);
        KXTimelineTest::addItem<KX::CommentClip>(*track, 5 * s, 6 * s);
        host.item = item;
        panel.playheadChanged();
    }

    QUndoStack* stack() const { return document.stack(); }
    static QString shown(const QTimeEdit* edit) { return edit->time().toString(QStringLiteral("hh:mm:ss:zzz")); }
    static QString lowest(const QTimeEdit* edit) { return edit->minimumTime().toString(QStringLiteral("hh:mm:ss:zzz")); }
    static QString highest(const QTimeEdit* edit) { return edit->maximumTime().toString(QStringLiteral("hh:mm:ss:zzz")); }

    KXPanelTest::PanelDocument document;
    KXPanelTest::FakePanelHost host;
    KX::Track* track = nullptr;
    KX::CommentClip* item = nullptr;
    TrackItemTimeWidget panel{&host, document.model.get()};
};

TEST(TrackItemTimeWidget, TheEditsReachFromNeighbourToNeighbour)
{
    TimeFixture f;
    struct Case
    {
        QTimeEdit* edit;
        const char* value;
        const char* low;
        const char* high;
    };
    // With the item at [2 s, 3 s) the start may go back to the neighbour's end at 1 s and up to 1
    // ms before the item's end. The end runs from 1 ms after the start to 5 s, and the duration
    // from 1 ms to 5 s - 2 s = 3 s.
    const Case cases[] = {
        {f.panel.startEdit(), "00:00:02:000", "00:00:01:000", "00:00:02:999"},
        {f.panel.endEdit(), "00:00:03:000", "00:00:02:001", "00:00:05:000"},
        {f.panel.durationEdit(), "00:00:01:000", "00:00:00:001", "00:00:03:000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        EXPECT_EQ(TimeFixture::shown(c.edit), QLatin1String(c.value));
        EXPECT_EQ(TimeFixture::lowest(c.edit), QLatin1String(c.low));
        EXPECT_EQ(TimeFixture::highest(c.edit), QLatin1String(c.high));
    }
    EXPECT_EQ(f.stack()->count(), 0);
}

TEST(TrackItemTimeWidget, TimesShowAsWholeMilliseconds)
{
    struct Case
    {
        int64_t start;
        int64_t end;
        const char* startText;
        const char* endText;
        const char* durationText;
    };
    // Fractions of a millisecond are cut off in each edit separately. A start of 1999 shows as 1
    // ms and the duration of 3,000,000 - 1999 = 2,998,001 as 2998 ms, so the shown start and
    // duration add up to 1 ms less than the shown end.
    const Case cases[] = {
        {2500 * ms, 4000 * ms, "00:00:02:500", "00:00:04:000", "00:00:01:500"},
        {1999, 3 * s, "00:00:00:001", "00:00:03:000", "00:00:02:998"},
    };
    for (const Case& c : cases) {
        // TimeFixture does not fit here: a start of 1999 would fall inside its first item.
        KXPanelTest::PanelDocument document;
        auto* track = new KX::Track;
        document.circle.act->firstChildOfType(KX::TypeId::TrackGroup)->appendChild(track);
        KXPanelTest::FakePanelHost host;
        host.item = KXTimelineTest::addItem<KX::CommentClip>(*track, c.start, c.end);
        TrackItemTimeWidget panel(&host, document.model.get());
        panel.playheadChanged();
        EXPECT_EQ(TimeFixture::shown(panel.startEdit()), QLatin1String(c.startText));
        EXPECT_EQ(TimeFixture::shown(panel.endEdit()), QLatin1String(c.endText));
        EXPECT_EQ(TimeFixture::shown(panel.durationEdit()), QLatin1String(c.durationText));
    }
}

// Each edit changes its own field in one step, which undo and redo take back and forth.
TEST(TrackItemTimeWidget, EachEditIsOneUndoStep)
{
    struct Case
    {
        int edit; // 0 start, 1 end, 2 duration
        QTime typed;
        const char* text;
        int64_t start;
        int64_t end;
    };
    const Case cases[] = {
        {0, QTime(0, 0, 1, 500), "Change Start Time", 1500 * ms, 3 * s},
        {1, QTime(0, 0, 4), "Change End Time", 2 * s, 4 * s},
        {2, QTime(0, 0, 2, 250), "Change Duration", 2 * s, 4250 * ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimeFixture f;
        QTimeEdit* edits[] = {f.panel.startEdit(), f.panel.endEdit(), f.panel.durationEdit()};
        const std::string before = KXPanelTest::PanelDocument::bytes(*f.item);
        edits[c.edit]->setTime(c.typed);
        ASSERT_EQ(f.stack()->count(), 1);
        EXPECT_EQ(f.stack()->text(0), QLatin1String(c.text));
        EXPECT_EQ(f.item->startTime(), c.start);
        EXPECT_EQ(f.item->endTime(), c.end);
        const std::string after = KXPanelTest::PanelDocument::bytes(*f.item);
        f.stack()->undo();
        EXPECT_EQ(KXPanelTest::PanelDocument::bytes(*f.item), before);
        f.stack()->redo();
        EXPECT_EQ(KXPanelTest::PanelDocument::bytes(*f.item), after);
    }
}

TEST(TrackItemTimeWidget, ChangingTheDurationKeepsTheStart)
{
    // From 3 s the room up to the next item is 2 s, so the typed duration is the longest allowed
    // and the end lands on the neighbour's start at 5 s.
    TimeFixture f(3 * s, 4 * s);
    f.panel.durationEdit()->setTime(QTime(0, 0, 2));
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Change Duration"));
    EXPECT_EQ(f.item->startTime(), 3 * s);
    EXPECT_EQ(f.item->endTime(), 5 * s);
    f.stack()->undo();
    EXPECT_EQ(f.item->endTime(), 4 * s);
    f.stack()->redo();
    EXPECT_EQ(f.item->endTime(), 5 * s);
    // Filling again records nothing, and typing the stored time records nothing either.
    f.panel.playheadChanged();
    f.panel.durationEdit()->setTime(QTime(0, 0, 2));
    EXPECT_EQ(f.stack()->count(), 1);
}

// An item moved on the timeline shows where it is now, beyond the range of its old place.
TEST(TrackItemTimeWidget, AMovedItemShowsItsNewTimes)
{
    TimeFixture f;
    f.item->setStartTime(4 * s);
    f.item->setEndTime(4500 * ms);
    // The old range of the start edit ends at 2.999 s, and QTimeEdit clamps a value to its range,
    // so the range has to be moved before the 4 s is set.
    f.panel.playheadChanged();
    EXPECT_EQ(TimeFixture::shown(f.panel.startEdit()), QStringLiteral("00:00:04:000"));
    EXPECT_EQ(TimeFixture::shown(f.panel.endEdit()), QStringLiteral("00:00:04:500"));
    EXPECT_EQ(TimeFixture::shown(f.panel.durationEdit()), QStringLiteral("00:00:00:500"));
    EXPECT_EQ(f.stack()->count(), 0);
}

TEST(TrackItemTimeWidget, WithoutCurrentItemTheEditsAreDisabled)
{
    TimeFixture f;
    f.host.item = nullptr;
    f.panel.playheadChanged();
    EXPECT_FALSE(f.panel.startEdit()->isEnabled());
    EXPECT_FALSE(f.panel.durationEdit()->isEnabled());
    // A disabled edit still accepts setTime from code and sends its signal, so the panel itself
    // has to ignore the change when there is no item.
    f.panel.endEdit()->setTime(QTime(0, 0, 4));
    EXPECT_EQ(f.stack()->count(), 0);
}

} // namespace
