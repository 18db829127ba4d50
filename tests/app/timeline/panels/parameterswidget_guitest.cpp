/*
 * Checks which panels a timeline item is given and what they show. ParametersWidget::createWidgets
 * turns an item, a host and a model into a list of panels, which the tests wrap in Panels and
 * inspect by position, class and title. A kind in the table gets its own panel in front, another
 * effect gets one editor per parameter, and the time panel closes the list. The read-only
 * summaries are built by hand instead: a test changes a parameter or the host's position, calls
 * refresh or playheadChanged, and reads the texts. The last test fills a table of its own to check
 * the lookup by type id.
 */
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/panels/parameterpanels.h"
#include "app/timeline/panels/parametereditorwidget.h"
#include "app/timeline/panels/parametersummarywidget.h"
#include "app/timeline/panels/trackitemsummarywidget.h"
#include "app/timeline/panels/trackitemtimewidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "app/showtree/showfilemodel.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/parameter.h"
#include "engine/model/namedvaluelist.h"

#include <QFile>
#include <QLabel>
#include <QWidget>

#include <memory>

using KXPanelTest::FakePanelHost;
using KXPanelTest::Panels;
using TimeLine::ParametersWidget;
using TimeLine::TrackItemSummaryWidget;

namespace {

// Every kind with a panel of its own: the panel class, the tab's title and icon.
TEST(ParametersWidget, TheFactoryTableListsTheTwentyOneKinds)
{
    // Rows are compared by index, so their order here must match kindPanels(), which ascends by
    // type id. A new kind goes in at its sorted place, not at the end.
    struct Row
    {
        uint32_t typeId;
        // The namespace is part of the name because it is also compared with
        // metaObject()->className(). Several kinds may share a class: five rows name
        // HueShiftParametersWidget and differ in title and icon.
        const char* panelClass;
        const char* title;
        const char* icon;
        // True when the row has a make function. A false row would expect a TrackItemSummaryWidget
        // in front instead of panelClass.
        bool built;
    };
    const Row expected[] = {
        {0xB479A1, "TimeLine::GradientParametersWidget", "Color Gradient", ":/res/colorize-gradient.svg", true},
        {0xB479A5, "TimeLine::ClipParametersWidget", "Clip", ":/res/sequence.svg", true},
        {0xB479B3, "TimeLine::RotateParametersWidget", "Rotate", ":/res/tool-rotate.svg", true},
        {0xB479B4, "TimeLine::ScaleParametersWidget", "Scale", ":/res/resize.svg", true},
        {0xB479C2, "TimeLine::ColorParametersWidget", "Color", ":/res/colorize.svg", true},
        {0xB479C3, "TimeLine::SubPathParametersWidget", "Sub Path", ":/res/subpath.svg", true},
        {0xB479C4, "TimeLine::PathMotionParametersWidget", "Path Motion", ":/res/pathmotion.svg", true},
        {0xB479D7, "TimeLine::MoveParametersWidget", "Move", ":/res/move.svg", true},
        {0xB479D8, "TimeLine::HueShiftParametersWidget", "Hue Shift", ":/res/hue.svg", true},
        {0xB479D9, "TimeLine::HueShiftParametersWidget", "Saturation", ":/res/saturation.svg", true},
        {0xB479DB, "TimeLine::HueShiftParametersWidget", "Complementary Color", ":/res/complementary.svg", true},
        {0xB479DD, "TimeLine::CropParametersWidget", "Crop", ":/res/crop.svg", true},
        {0xB479DE, "TimeLine::HueShiftParametersWidget", "Intensity", ":/res/dimmer.svg", true},
        {0xB479E0, "TimeLine::PatternClipParametersWidget", "Pattern", ":/res/patterns.svg", true},
        {0xB479E4, "TimeLine::CueListParametersWidget", "Cue List", ":/res/preset.svg", true},
        {0xB479E5, "TimeLine::CommentParametersWidget", "Comment", ":/res/comment.svg", true},
        {0xB479E9, "TimeLine::MediaClipParametersWidget", "Media Clip", ":/res/media.svg", true},
        {0xB479F8, "TimeLine::TextParametersWidget", "Text", ":/res/tool-text.svg", true},
        {0xB479FF, "TimeLine::ShearParametersWidget", "Shear", ":/res/tool-shear.svg", true},
        {0xB47A01, "TimeLine::CameraParametersWidget", "Camera", ":/res/camera.svg", true},
        {0xB47A06, "TimeLine::HueShiftParametersWidget", "Color Parameters", ":/res/colorize-parameters.svg", true},
    };
    KXPanelTest::PanelDocument document;
    FakePanelHost host;
    const auto& rows = TimeLine::ParameterPanels::kindPanels();
    // Stops the test on a mismatch, since the loop runs over rows but also indexes expected, and
    // would read past its end if the table grew.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(rows[i].typeId, expected[i].typeId);
        EXPECT_STREQ(rows[i].panelClass, expected[i].panelClass);
        EXPECT_STREQ(rows[i].title, expected[i].title);
        EXPECT_STREQ(rows[i].icon, expected[i].icon);
        EXPECT_EQ(rows[i].make != nullptr, expected[i].built);
        // A path starting with ":/" is looked up in the Qt resources built into the program, so
        // this catches an icon that is named but not bundled.
        EXPECT_TRUE(QFile::exists(QLatin1String(expected[i].icon)));

        // An item of the kind: the kind's panel first, titled from the table, the time panel last.
        std::unique_ptr<KX::ShowFileItem> made(KX::ShowFileItem::create(expected[i].typeId));
        ASSERT_NE(made, nullptr);
        // release() keeps the item from being deleted at the end of the iteration while the track
        // still holds it.
        auto* item = dynamic_cast<KX::TrackItem*>(made.release());
        ASSERT_NE(item, nullptr);
        document.circle.track->appendChild(item);
        Panels panels(ParametersWidget::createWidgets(item, &host, document.model.get()));
        // Front and back must be different panels: the kind's own and the time. Parameter tabs may
        // stand between them, so the exact number is left open.
        ASSERT_GE(panels.list.size(), 2);
        ParametersWidget* kind = panels.list.front();
        // Without a parent no Qt object deletes the panel; that duty passes to whoever receives
        // the list.
        EXPECT_EQ(kind->parent(), nullptr);
        EXPECT_EQ(kind->windowTitle(), QLatin1String(expected[i].title));
        EXPECT_FALSE(kind->windowIcon().isNull());
        if (expected[i].built)
            EXPECT_STREQ(kind->metaObject()->className(), expected[i].panelClass);
        else
            EXPECT_NE(qobject_cast<TrackItemSummaryWidget*>(kind), nullptr);
        EXPECT_NE(qobject_cast<TimeLine::TrackItemTimeWidget*>(panels.list.back()), nullptr);
        EXPECT_EQ(panels.list.back()->windowTitle(), QStringLiteral("Time"));
        EXPECT_FALSE(panels.list.back()->windowIcon().isNull());
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/time.svg")));
        kind->setItem(item);
    }
}

// A kind without a panel of its own: one tab per parameter in child order, then the time.
TEST(ParametersWidget, AKindWithoutPanelGetsItsParametersAndTheTime)
{
    KXPanelTest::PanelDocument document;
    FakePanelHost host;
    std::unique_ptr<KX::ShowFileItem> made(KX::ShowFileItem::create(KX::TypeId::TwirlEffect));
    ASSERT_NE(made, nullptr);
    auto* twirl = dynamic_cast<KX::TrackItem*>(made.get());
    ASSERT_NE(twirl, nullptr);
    std::vector<KX::Parameter*> parameters;
    // The expected order is taken before the extra child is inserted, so it holds the parameters
    // alone.
    for (KX::ShowFileItem* child : twirl->children())
        if (auto* parameter = dynamic_cast<KX::Parameter*>(child))
            parameters.push_back(parameter);
    // With no parameters the loop below would check nothing, and the insertion at index 1 needs a
    // child before it.
    ASSERT_FALSE(parameters.empty());
    // Something else between the parameters leaves no gap.
    twirl->insertChild(1, new KX::Frame);
    Panels panels(ParametersWidget::createWidgets(twirl, &host, document.model.get()));
    // Panels are numbered by parameter, not by child index: two parameters with the frame between
    // them would give three panels, the time included, not four.
    ASSERT_EQ(panels.list.size(), static_cast<int>(parameters.size()) + 1);
    for (size_t i = 0; i < parameters.size(); ++i) {
        auto* panel = qobject_cast<TimeLine::ParameterEditorWidget*>(panels.list[static_cast<int>(i)]);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parameter(), parameters[i]);
        // The tab carries the display name that the show file model derives from the parameter's
        // name, not the raw name.
        EXPECT_EQ(panel->windowTitle(), ShowFileModel::parameterDisplayName(QString::fromStdString(parameters[i]->name())));
    }
    EXPECT_EQ(panels.list.back()->windowTitle(), QStringLiteral("Time"));
}

// The read-only summary of a kind whose editor is not built yet shows its times.
TEST(ParametersWidget, AKindOnTheSummaryShowsItsStartAndEnd)
{
    KXStageTest::registerStageTypes();
    KX::Track track;
    auto* rotate = KXTimelineTest::addItem<KX::RotateEffect>(track, 0, 10 * KXTimelineTest::s);
    FakePanelHost host;
    auto summary = std::make_unique<TrackItemSummaryWidget>(&host);
    summary->setItem(rotate);
    // The span starts at 0 and ends at 10 * s, so the end reads as ten seconds, with hours
    // unpadded and three decimals.
    EXPECT_EQ(summary->valueText(QStringLiteral("Start")), QStringLiteral("0:00:00.000"));
    EXPECT_EQ(summary->valueText(QStringLiteral("End")), QStringLiteral("0:00:10.000"));
}

TEST(ParametersWidget, AnythingButAClipOrAnEffectGetsNone)
{
    KXStageTest::CircleDocument document;
    FakePanelHost editor;
    KX::ShowFileItem* folder = document.show->firstChildOfType(KX::TypeId::SequenceFolder);
    ASSERT_NE(folder, nullptr);
    // The casts give the braced list a single element type. The null entry shows that a missing
    // item yields an empty list too.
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
    // With this source kind the displayed value is the start value, so 40 reads as "40" wherever
    // the playhead stands.
    intensity->setSourceKind(1);
    intensity->setStartValue(40);
    FakePanelHost editor;
    // The model is null here, so building these panels must not depend on one.
    Panels panels(ParametersWidget::createWidgets(fade, &editor, nullptr));
    // The intensity panel, one tab for its single parameter, and the time, which puts the
    // parameter's editor at index 1.
    ASSERT_EQ(panels.list.size(), 3);
    // The parameter's tab is its curve editor; the read-only summaries still tell the values.
    ASSERT_NE(qobject_cast<TimeLine::ParameterEditorWidget*>(panels.list[1]), nullptr);
    auto owned = std::make_unique<TrackItemSummaryWidget>(&editor);
    TrackItemSummaryWidget* summary = owned.get();
    auto parameterTabOwner = std::make_unique<TimeLine::ParameterSummaryWidget>(intensity, &editor);
    TimeLine::ParameterSummaryWidget* parameterTab = parameterTabOwner.get();
    summary->setItem(fade);
    // The summary was filled by setItem; this one got its parameter in the constructor and is
    // filled here.
    parameterTab->refresh();
    EXPECT_EQ(summary->valueText(QStringLiteral("Intensity")), QStringLiteral("40"));
    EXPECT_EQ(parameterTab->valueText(), QStringLiteral("40"));

    intensity->setStartValue(70);
    summary->refresh();
    EXPECT_EQ(summary->valueText(QStringLiteral("Intensity")), QStringLiteral("70"));

    // A ramp read at the playhead: halfway through the effect's span.
    intensity->setStartValue(0);
    // The ramp runs from 0 to 100 over the effect's ten seconds, so at 5 s it gives 0 + 100 * 5 /
    // 10 = 50.
    intensity->setEndValue(100);
    intensity->setWaveform(2);
    intensity->setSourceKind(2);
    // The label's object name is the parameter's name. The pointer is kept to tell later whether
    // the row was reused or rebuilt.
    const QLabel* row = summary->findChild<QLabel*>(QStringLiteral("Intensity"));
    // The position is a plain field of the fake host, so it is set first and the widgets are then
    // told to read it.
    editor.position = 5 * KXTimelineTest::s;
    summary->playheadChanged();
    parameterTab->playheadChanged();
    EXPECT_EQ(summary->valueText(QStringLiteral("Intensity")), QStringLiteral("50"));
    EXPECT_EQ(parameterTab->valueText(), QStringLiteral("50"));
    // Following the playhead changes the texts, not the rows.
    EXPECT_EQ(summary->findChild<QLabel*>(QStringLiteral("Intensity")), row);
}

} // namespace

namespace {

// A kind with a row of its own gets that row's panels; a kind without a row gets none.
TEST(ParameterPanels, ARowIsFoundByTheItemsTypeId)
{
    KXStageTest::registerStageTypes();
    KXStageTest::CircleDocument document;
    FakePanelHost editor;
    TimeLine::ParameterPanels table;
    // Counts factory calls, so the test can tell an empty result from a factory that ran and
    // returned nothing.
    int made = 0;
    table.add(KX::Clip::kTypeId, [&made](KX::ShowFileItem*, const TimeLine::PanelHost* host, ShowFileModel*) {
        ++made;
        return QList<ParametersWidget*>{new ParametersWidget, new TrackItemSummaryWidget(host)};
    });
    Panels own(table.create(document.clip, &editor, nullptr));
    // The table returns just the two panels the factory made. A time panel added at this level
    // would make it three.
    EXPECT_EQ(own.list.size(), 2);
    EXPECT_EQ(made, 1);
    KX::Track track;
    auto* fade = KXTimelineTest::addItem<KX::IntensityEffect>(track, 0, KXTimelineTest::s);
    EXPECT_TRUE(table.create(fade, &editor, nullptr).isEmpty());
    EXPECT_TRUE(table.create(document.track, &editor, nullptr).isEmpty());
    // Still one: neither the effect nor the track reached the clip's factory.
    EXPECT_EQ(made, 1);
}

} // namespace
