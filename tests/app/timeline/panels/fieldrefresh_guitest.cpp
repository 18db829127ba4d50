// A value typed into a panel field and not confirmed yet survives every refresh that passes
// meanwhile (a playback tick, a seek, time code, a change of the item elsewhere); Return then
// stores it as one step, and from then on the field follows the refreshes again.

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "app/timeline/catalogue/timelineeffectlist.h"
#include "app/timeline/panels/clipparameterswidget.h"
#include "app/timeline/panels/colorparameterswidget.h"
#include "app/timeline/panels/keyframerwidget.h"
#include "app/timeline/panels/trackitemtimewidget.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/model/timeline/clip.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <memory>
#include <string>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;
using KXPanelTest::firstOfType;

namespace {

// One panel, its field, and how the playhead moves under it.
struct Rig
{
    // Declared first and so destroyed last, after the panel held by "keep" that works on it.
    PanelDocument document;
    // Owns the panel and its host whatever their types are: a shared_ptr<void> made from a typed
    // one still runs the right destructor. The raw pointers below, and those captured by "tick",
    // are valid as long as it is set.
    std::shared_ptr<void> keep;
    QWidget* panel = nullptr;
    QAbstractSpinBox* field = nullptr;
    // Moves the playhead and lets the panel refresh as the window does on a tick.
    std::function<void(int64_t)> tick;
};

// Builds a panel of the wanted type on the item, hands its ownership to the rig and returns the
// panel so that the caller can pick the field. A tick sets the position first, because the two
// calls after it take the new playhead from the host.
template <class Panel> Panel* hosted(Rig& r, KX::ShowFileItem* item, int64_t position)
{
    auto panel = std::make_shared<KXPanelTest::HostedPanel<Panel>>(r.document, item, position, s / 10);
    r.keep = panel;
    r.panel = panel->panel.get();
    KXPanelTest::HostedPanel<Panel>* p = panel.get();
    r.tick = [p](int64_t to) {
        p->host.position = to;
        p->panel->playheadChanged();
        p->panel->refresh();
    };
    return panel->panel.get();
}

// Takes the field as a pointer to a member function, so one helper serves every spin box of the
// key framer. If there is no panel, the field stays null and the test stops at its first
// assertion.
void keyFramerField(Rig& r, QDoubleSpinBox* (TimeLine::KeyFramerWidget::*field)() const)
{
    if (auto* panel = hosted<TimeLine::ClipParametersWidget>(r, r.document.circle.clip, 2 * s))
        r.field = (panel->keyFramer()->*field)();
}

// The time widget takes the host and the model directly, so this rig is put together by hand. Its
// tick calls playheadChanged() alone, with no separate refresh.
void timeField(Rig& r, QTimeEdit* (TimeLine::TrackItemTimeWidget::*field)() const)
{
    auto host = std::make_shared<KXPanelTest::FakePanelHost>();
    host->item = r.document.circle.clip;
    host->position = 2 * s;
    auto widget = std::make_shared<TimeLine::TrackItemTimeWidget>(host.get(), r.document.model.get());
    TimeLine::TrackItemTimeWidget* w = widget.get();
    KXPanelTest::FakePanelHost* h = host.get();
    // Keeps both objects alive together. A pair destroys its second member first, so the widget
    // goes before the host it points to.
    r.keep = std::make_shared<std::pair<decltype(host), decltype(widget)>>(host, widget);
    r.panel = w;
    r.field = (w->*field)();
    r.tick = [w, h](int64_t to) {
        h->position = to;
        w->playheadChanged();
    };
    w->playheadChanged();
}

// One field to test: how to open it, what to type, and the two texts it must show. The text
// differs before and after confirming because a spin box leaves typed digits as they are and adds
// its decimals when it formats a value: "250" reads "250 %" while typed and "250.0 %" once stored.
struct Case
{
    const char* name;
    std::function<void(Rig&)> open;
    // Typed over the whole number, or over the seconds of a time.
    const char* typed;
    // The field's text while the typing is not confirmed, and once the stored value is shown again.
    const char* shown;
    const char* stored;
};

// The typed values are chosen to differ from what the fields show before, since Return on an
// unchanged value would store no step and the last check compares against the old text.
const Case kCases[] = {
    {"key frame position x", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::posX); }, "1234", "1234", "1234.0"},
    {"key frame position y", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::posY); }, "-512", "-512", "-512.0"},
    {"key frame position z", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::posZ); }, "77", "77", "77.0"},
    {"key frame scale x", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::scaleX); }, "250", "250 %", "250.0 %"},
    {"key frame scale y", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::scaleY); }, "40", "40 %", "40.0 %"},
    {"key frame scale z", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::scaleZ); }, "75", "75 %", "75.0 %"},
    {"key frame rotation", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::rotateZ); }, "123", "123 \u00b0", "123.00 \u00b0"},
    {"key frame intensity", [](Rig& r) { keyFramerField(r, &TimeLine::KeyFramerWidget::intensity); }, "42", "42 %", "42.0 %"},
    {"colour alpha",
     [](Rig& r) {
         // The catalogue is a temporary tree freed at the end of this function, so the effect is
         // cloned out of it before going into the document's track.
         std::unique_ptr<KX::ShowFileItem> catalogue(TimeLine::TimeLineEffectList::build());
         KX::ShowFileItem* prototype = firstOfType(catalogue.get(), KX::TypeId::ColorKeyFramesEffect);
         auto* effect = dynamic_cast<KX::ColorKeyFramesEffect*>(prototype ? prototype->clone() : nullptr);
         if (!effect)
             return;
         // The effect covers 12 s to 20 s and the panel opens at 14 s, inside it. The ticks later
         // move to 3 s and 6 s, before its start, and the typed value must survive that too.
         effect->setStartTime(12 * s);
         effect->setEndTime(20 * s);
         r.document.circle.track->appendChild(effect);
         if (auto* panel = hosted<TimeLine::ColorParametersWidget>(r, effect, 14 * s))
             r.field = panel->componentBox(3);
     },
     "77", "77", "77"},
    {"start time", [](Rig& r) { timeField(r, &TimeLine::TrackItemTimeWidget::startEdit); }, "01", "00:00:01:000",
     "00:00:01:000"},
    {"end time", [](Rig& r) { timeField(r, &TimeLine::TrackItemTimeWidget::endEdit); }, "08", "00:00:08:000",
     "00:00:08:000"},
    {"duration", [](Rig& r) { timeField(r, &TimeLine::TrackItemTimeWidget::durationEdit); }, "07", "00:00:07:000",
     "00:00:07:000"},
};

TEST(FieldRefresh, ATypedValueOutlivesEveryTickAndReturnStoresItAsOneStep)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Rig r;
        c.open(r);
        ASSERT_NE(r.field, nullptr);
        r.panel->resize(480, 400);
        r.panel->show();
        // A widget has the keyboard focus only while its window is the active one, so the test
        // waits for activation before it sets the focus and types.
        QApplication::setActiveWindow(r.panel);
        ASSERT_TRUE(QTest::qWaitForWindowActive(r.panel));
        r.field->setFocus();
        ASSERT_TRUE(r.field->hasFocus());
        // Settles the panel at the position where typing starts. The step count is taken after it
        // and serves as the baseline for the checks below.
        r.tick(3 * s);
        const int steps = r.document.stack()->count();

        // In a time field the typing replaces one section: with the seconds selected, "08" gives
        // 00:00:08:000. Selecting the whole text suits the number fields, where the suffix stays
        // in place.
        if (auto* time = qobject_cast<QTimeEdit*>(r.field))
            time->setSelectedSection(QDateTimeEdit::SecondSection);
        else
            r.field->selectAll();
        QTest::keyClicks(r.field, QString::fromUtf8(c.typed));
        // Two ticks a 25th of a second apart, as in playback, then a jump to 6 s as in a seek.
        // None of them may overwrite the text or confirm it.
        for (int64_t t : {3 * s + s / 25, 3 * s + 2 * s / 25, 6 * s})
            r.tick(t);
        EXPECT_EQ(r.field->text(), QString::fromUtf8(c.shown)) << "the ticks left the typing alone";
        EXPECT_EQ(r.document.stack()->count(), steps) << "nothing stored before Return";

        QTest::keyClick(r.field, Qt::Key_Return);
        EXPECT_EQ(r.document.stack()->count(), steps + 1) << "Return stores one step";
        r.tick(6 * s);
        EXPECT_EQ(r.field->text(), QString::fromUtf8(c.stored)) << "stored and shown again";
        // Skipped when Return stored nothing, as the undo would then take back something else or
        // nothing. After the undo and one more tick the field must have left the typed value,
        // which shows that it is no longer held.
        if (r.document.stack()->count() > steps) {
            r.document.model->undo(ShowFileModel::ShowsStack);
            r.tick(6 * s);
            EXPECT_NE(r.field->text(), QString::fromUtf8(c.stored)) << "confirmed, the field follows the refreshes";
        }
        r.panel->hide();
    }
}

} // namespace
