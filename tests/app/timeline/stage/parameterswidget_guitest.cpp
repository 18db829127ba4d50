#include "app/timeline/stage/parameterswidget.h"
#include "app/timeline/stage/parameterpanels.h"
#include "app/timeline/stage/trackitemsummarywidget.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include "app/showtree/showfilemodel.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/parameter.h"

#include <QLabel>
#include <QWidget>

#include <memory>

using TimeLine::ParametersWidget;
using TimeLine::TrackItemSummaryWidget;

namespace {

// The window stand-in: a widget that tells the playhead, as the editor does.
class FakeEditor : public QWidget, public KXStageTest::FakeStageHost
{
};

// Deletes the panels at the end of the test, since they come without a parent. Declare it after
// the editor and the items the panels show, so that the panels go first. It must not be copied, as
// both copies would delete the same panels.
struct Panels
{
    explicit Panels(QList<ParametersWidget*> list) : list(std::move(list)) {}
    ~Panels() { qDeleteAll(list); }
    QList<ParametersWidget*> list;
};

TEST(ParametersWidget, AClipGetsOnePanelTitledByItsKind)
{
    KXStageTest::CircleDocument document;
    FakeEditor editor;
    Panels panels(ParametersWidget::createWidgets(document.clip, &editor, nullptr));
    ASSERT_EQ(panels.list.size(), 1);
    ParametersWidget* panel = panels.list.front();
    // The editor does not become the parent, so deleting the panels is up to the caller.
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(panel->windowTitle(), ShowFileModel::typeNameForId(KX::Clip::kTypeId));
    EXPECT_FALSE(panel->windowTitle().isEmpty());
    panel->setItem(document.clip);
    auto* summary = qobject_cast<TrackItemSummaryWidget*>(panel);
    ASSERT_NE(summary, nullptr);
    // The clip's span, as hours, minutes, seconds and milliseconds: it starts at 0 and ends at 10
    // seconds.
    EXPECT_EQ(summary->valueText(QStringLiteral("Start")), QStringLiteral("0:00:00.000"));
    EXPECT_EQ(summary->valueText(QStringLiteral("End")), QStringLiteral("0:00:10.000"));
}

TEST(ParametersWidget, AnythingButAClipOrAnEffectGetsNone)
{
    KXStageTest::CircleDocument document;
    FakeEditor editor;
    KX::ShowFileItem* folder = document.show->firstChildOfType(KX::TypeId::SequenceFolder);
    ASSERT_NE(folder, nullptr);
    // The casts give the list one element type, without which the loop would not compile. Null is
    // a valid argument and gets no panel, like the folder, the track and the act.
    for (KX::ShowFileItem* item : {folder, static_cast<KX::ShowFileItem*>(document.track), static_cast<KX::ShowFileItem*>(document.act), static_cast<KX::ShowFileItem*>(nullptr)})
        EXPECT_TRUE(ParametersWidget::createWidgets(item, &editor, nullptr).isEmpty());
}

TEST(ParametersWidget, RefreshAndPlayheadShowTheCurrentParameterValue)
{
    KXStageTest::registerStageTypes();
    KX::Track track;
    auto* fade = KXTimelineTest::addItem<KX::IntensityEffect>(track, 0, 10 * KXTimelineTest::s);
    auto* intensity = dynamic_cast<KX::Parameter*>(fade->findChild("Intensity"));
    ASSERT_NE(intensity, nullptr);
    // With this source kind the row shows the start value itself, wherever the playhead is.
    intensity->setSourceKind(1);
    intensity->setStartValue(40);
    FakeEditor editor;
    Panels panels(ParametersWidget::createWidgets(fade, &editor, nullptr));
    ASSERT_EQ(panels.list.size(), 1);
    auto* summary = qobject_cast<TrackItemSummaryWidget*>(panels.list.front());
    ASSERT_NE(summary, nullptr);
    summary->setItem(fade);
    EXPECT_EQ(summary->valueText(QStringLiteral("Intensity")), QStringLiteral("40"));

    intensity->setStartValue(70);
    // The test changes the parameter directly and then asks for a refresh, which has to read the
    // new value from the item.
    summary->refresh();
    EXPECT_EQ(summary->valueText(QStringLiteral("Intensity")), QStringLiteral("70"));

    // A ramp read at the playhead: halfway through the effect's span.
    intensity->setStartValue(0);
    intensity->setEndValue(100);
    intensity->setWaveform(2);
    intensity->setSourceKind(2);
    // Taken before the playhead moves, to be compared with the label found afterwards.
    const QLabel* row = summary->findChild<QLabel*>(QStringLiteral("Intensity"));
    // The position is set before the panel is told, because the panel reads it on the call. 5 of
    // 10 seconds is 0.5 of the span, and 0 + 0.5 * (100 - 0) gives 50.
    editor.position = 5 * KXTimelineTest::s;
    summary->playheadChanged();
    EXPECT_EQ(summary->valueText(QStringLiteral("Intensity")), QStringLiteral("50"));
    // Following the playhead changes the texts, not the rows.
    EXPECT_EQ(summary->findChild<QLabel*>(QStringLiteral("Intensity")), row);
}

} // namespace

namespace {

// A kind with a row of its own gets that row's panels; the others keep the summary.
TEST(ParameterPanels, ARowIsFoundByTheItemsTypeId)
{
    KXStageTest::registerStageTypes();
    KXStageTest::CircleDocument document;
    FakeEditor editor;
    TimeLine::ParameterPanels table;
    int made = 0;
    // The maker counts its calls, which shows that the table runs it for a clip only. Its panels
    // have no parent and belong to whoever called create.
    table.add(KX::Clip::kTypeId, [&made](KX::ShowFileItem*, const TimeLine::StageHost* host, ShowFileModel*) {
        ++made;
        return QList<ParametersWidget*>{new ParametersWidget, new TrackItemSummaryWidget(host)};
    });
    Panels own(table.create(document.clip, &editor, nullptr));
    EXPECT_EQ(own.list.size(), 2);
    EXPECT_EQ(made, 1);
    KX::Track track;
    auto* fade = KXTimelineTest::addItem<KX::IntensityEffect>(track, 0, KXTimelineTest::s);
    // An effect without a row in the table falls back to the one summary panel.
    Panels summary(table.create(fade, &editor, nullptr));
    ASSERT_EQ(summary.list.size(), 1);
    EXPECT_NE(qobject_cast<TrackItemSummaryWidget*>(summary.list.front()), nullptr);
    EXPECT_TRUE(table.create(document.track, &editor, nullptr).isEmpty());
    // Neither the effect nor the track reached the clip's maker.
    EXPECT_EQ(made, 1);
}

} // namespace
