/*
 * Checks that the panel of a media clip shows what the clip stores and turns a choice of media,
 * bus, play mode or time offset into one undo step. MediaFixture puts a clip into a document,
 * takes its bytes and then gives it to the panel; the tests work the panel's controls and read the
 * result from the clip and the document's undo stack. Those bytes are the measure for filling as
 * well as for undo, so the clip has to be set up before they are taken. Times are in microseconds.
 */
#include "app/timeline/panels/mediaclipparameterswidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "engine/model/timeline/mediaclip.h"

#include <QComboBox>
#include <QTimeEdit>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;
using TimeLine::MediaClipParametersWidget;

namespace {

struct MediaFixture
{
    // The media is named by a pointer to member because the document it belongs to is built inside
    // the fixture; nullptr leaves the clip without media.
    explicit MediaFixture(KX::MediaObject* (PanelDocument::*media) = &PanelDocument::longMedia, int64_t offset = 0)
    {
        clip = document.addItem<KX::MediaClip>(20 * s, 30 * s);
        if (media)
            clip->setMediaObject(document.*media);
        clip->setBus(document.busA);
        clip->setTimeOffset(offset);
        // Taken before setItem(), so a write made while the panel fills would show up as a
        // difference.
        before = PanelDocument::bytes(*clip);
        panel.setItem(clip);
    }

    // The panel is built from the document's model and the host's address, so both must be
    // declared before it; they also outlive it on destruction.
    PanelDocument document;
    KXPanelTest::FakePanelHost host;
    KX::MediaClip* clip = nullptr;
    std::string before;
    MediaClipParametersWidget panel{document.model.get(), &host};
};

TEST(MediaClipParametersWidget, FillingShowsTheClipAndWritesNothing)
{
    struct Case
    {
        const char* what;
        KX::MediaObject* (PanelDocument::*media);
        int64_t offset;
        const char* shown;
        bool enabled;
    };
    const Case cases[] = {
        {"within the media", &PanelDocument::longMedia, 3 * s, "0:00:03:000", true},
        // Shown cut to the media's length, kept in the clip.
        {"past the media's end", &PanelDocument::shortMedia, 5 * s, "0:00:02:000", true},
        {"no media", nullptr, 5 * s, "0:00:00:000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MediaFixture f(c.media, c.offset);
        // setItem() has filled the panel once already; a second filling must not write either.
        f.panel.refresh();
        EXPECT_EQ(f.panel.timeOffsetEdit()->time().toString(QStringLiteral("h:mm:ss:zzz")), QLatin1String(c.shown));
        EXPECT_EQ(f.panel.timeOffsetEdit()->isEnabled(), c.enabled);
        EXPECT_EQ(f.panel.busCombo()->currentText(), QStringLiteral("Bus A"));
        // With the 2 s media the field shows 2 s while the clip keeps its 5 s, so the cut value
        // must not flow back from the field.
        EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
        EXPECT_EQ(f.document.stack()->count(), 0);
    }
}

TEST(MediaClipParametersWidget, PlayModeRowsAndStoredValues)
{
    struct Case
    {
        int stored;
        int row;
    };
    // Each row stores its mode; a stored value other than 1 or 2 shows "Once".
    const Case shown[] = {{0, 0}, {1, 1}, {2, 2}, {7, 0}};
    for (const Case& c : shown) {
        PanelDocument document;
        KXPanelTest::FakePanelHost host;
        auto* clip = document.addItem<KX::MediaClip>(20 * s, 30 * s);
        clip->setPlayMode(c.stored);
        MediaClipParametersWidget panel(document.model.get(), &host);
        panel.setItem(clip);
        EXPECT_EQ(panel.playModeCombo()->currentIndex(), c.row) << c.stored;
    }
    // Row 0 is absent because a new clip already shows it, and QComboBox signals no change when
    // the current index is set again.
    const Case chosen[] = {{1, 1}, {2, 2}};
    for (const Case& c : chosen) {
        MediaFixture f;
        f.panel.playModeCombo()->setCurrentIndex(c.row);
        EXPECT_EQ(f.clip->playMode(), c.stored);
        ASSERT_EQ(f.document.stack()->count(), 1);
        EXPECT_EQ(f.document.stack()->text(0),
                  QStringLiteral("Set Play Mode of Media Clip to %1").arg(f.panel.playModeCombo()->currentText()));
        f.document.stack()->undo();
        EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
    }
}

TEST(MediaClipParametersWidget, ChoosingMediaIsOneStep)
{
    MediaFixture f(&PanelDocument::longMedia, 5 * s);
    // Called directly, since setting the combo to its current row would emit nothing; choosing the
    // same media again must not cut the 5 s offset or record a step.
    f.panel.mediaChanged(f.panel.mediaCombo()->currentIndex());
    EXPECT_EQ(f.document.stack()->count(), 0);

    // The shorter media cuts the offset within the same step.
    f.panel.mediaCombo()->setCurrentIndex(f.panel.mediaCombo()->findText(QStringLiteral("Short")));
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Media of Clip to Short"));
    EXPECT_EQ(f.clip->mediaObject(), f.document.shortMedia);
    EXPECT_EQ(f.clip->timeOffset(), 2 * s);
    // A single undo has to bring back both the long media and the 5 s offset.
    f.document.stack()->undo();
    EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
    EXPECT_EQ(f.clip->timeOffset(), 5 * s);

    f.panel.refresh();
    f.panel.busCombo()->setCurrentIndex(f.panel.busCombo()->findText(QStringLiteral("Bus B")));
    // Still one: the media step was undone, and pushing the bus step drops it from the stack.
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Bus of Clip to Bus B"));
    EXPECT_EQ(f.clip->bus(), f.document.busB);
}

TEST(MediaClipParametersWidget, TheTimeOffsetIsOneStep)
{
    MediaFixture f;
    f.panel.timeOffsetEdit()->setTime(QTime(0, 0, 4, 250));
    // 4 s and 250 ms are 4,250 ms, stored as 4,250,000 microseconds.
    EXPECT_EQ(f.clip->timeOffset(), 4250000);
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Time Offset of Media Clip to 0:00:04:250"));
    f.document.stack()->undo();
    EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
}

} // namespace
