/*
 * Renders the parameter panels of several timeline item kinds into pictures and checks that
 * showing them leaves the items alone. One document is filled with an item of each kind; for each
 * of them the panels made by ParametersWidget::createWidgets become the pages of a tab widget, are
 * given the item and the playhead, and are grabbed page by page. A style sheet set on the whole
 * application stays in force during the run. The item's bytes and the undo stack are compared
 * after the last page.
 */
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/panels/trackitemtimewidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/patternclip.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTabWidget>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;

namespace {

// Each kind's tabs as the window shows them, one picture per kind; the pictures are looked at.
// The program's style sheet: the panels are added as tabs under it.
struct ProgramStyle
{
    ProgramStyle()
    {
        QFile file(QStringLiteral(KX_SOURCE_DIR "/resources/shell/vantorel.qss"));
        // If the file can't be opened, the application's style is left as it is and the test goes
        // on.
        if (file.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    }
    // The style sheet belongs to the whole process, so it is cleared again for the tests that run
    // afterwards.
    ~ProgramStyle() { qApp->setStyleSheet(QString()); }
};

// Under the program's style sheet too: adding a tab restyles every list of the panel.
TEST(PanelScreenshots, EachKindsTabs)
{
    ProgramStyle style;
    PanelDocument document;
    document.circle.clip->setSequence(document.animation24, 2, 20);
    document.circle.clip->setReferences({document.busB});
    // The added items are 8 s long with gaps of 2 s, so none overlaps another.
    auto* media = document.addItem<KX::MediaClip>(12 * s, 20 * s);
    media->setMediaObject(document.longMedia);
    media->setBus(document.busA);
    media->setTimeOffset(1500000);
    auto* pattern = document.addItem<KX::PatternClip>(22 * s, 30 * s);
    pattern->setPattern(document.patternB);
    auto* cues = document.addItem<KX::CueListClip>(32 * s, 40 * s);
    cues->setCueList(document.cuesA);
    auto* comment = document.addItem<KX::CommentClip>(42 * s, 50 * s);
    comment->setComment("<p><b>Chorus</b> starts here: fade the <i>beams</i> in.</p>");
    std::unique_ptr<KX::ShowFileItem> rotate(KX::ShowFileItem::create(KX::TypeId::RotateEffect));
    // create() returns the base type, while the start and end times are set through TrackItem.
    auto* rotateItem = dynamic_cast<KX::TrackItem*>(rotate.release());
    ASSERT_NE(rotateItem, nullptr);
    rotateItem->setStartTime(52 * s);
    rotateItem->setEndTime(60 * s);
    document.circle.track->appendChild(rotateItem);

    struct Case
    {
        KX::ShowFileItem* item;
        const char* name;
    };
    const Case cases[] = {
        {document.circle.clip, "panel-clip"},     {media, "panel-media-clip"}, {pattern, "panel-pattern"},
        {cues, "panel-cue-list"},                 {comment, "panel-comment"},  {rotateItem, "panel-rotate-summary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KXPanelTest::FakePanelHost host;
        host.item = c.item;
        // 25 s lies within the pattern clip, 22 s to 30 s, and outside the other items added here.
        host.position = 25 * s;
        QTabWidget tabs;
        tabs.resize(640, 360);
        KXPanelTest::Panels panels(TimeLine::ParametersWidget::createWidgets(c.item, &host, document.model.get()));
        for (TimeLine::ParametersWidget* panel : panels.list) {
            tabs.addTab(panel, panel->windowIcon(), panel->windowTitle());
            panel->setItem(c.item);
            // Called after setItem(), so the position reaches a panel that already has its item.
            panel->playheadChanged();
        }
        tabs.show();
        // Lets the pending layout and show events run, so the grab sees the finished page.
        QCoreApplication::processEvents();
        // Taken after filling, so the bytes cover the grabs and tab changes; the step count below
        // also covers the filling.
        const std::string before = PanelDocument::bytes(*c.item);
        EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(tabs.grab().toImage(), QLatin1String(c.name)));
        // The parameter tabs between the kind's panel and the time panel, then the time panel.
        for (int tab = 1; tab < tabs.count(); ++tab) {
            tabs.setCurrentIndex(tab);
            QCoreApplication::processEvents();
            // With three tabs the names end in nothing, "-parameter-1" and "-time"; with two tabs
            // there is no parameter picture.
            const QString suffix = tab == tabs.count() - 1 ? QStringLiteral("-time") : QStringLiteral("-parameter-%1").arg(tab);
            EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(tabs.grab().toImage(), QLatin1String(c.name) + suffix));
        }
        // Showing the panels changes nothing.
        EXPECT_EQ(PanelDocument::bytes(*c.item), before);
        EXPECT_EQ(document.stack()->count(), 0);
        // removeTab() takes a page out without deleting it, so the panels outlive this loop.
        while (tabs.count() > 0)
            tabs.removeTab(0);
    }
}

} // namespace
