// What data() answers for each role, and the tool tip texts of every kind of item.

#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/showtreefixture.h"

#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/mediaobject.h"
#include "engine/model/palettecolor.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/commentclip.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

using namespace KXShowTreeTest;
using KX::ShowFileItem;

namespace {

// The folder takes over the new fixture, so the returned pointer is only borrowed and is good for
// as long as the Demo that holds it. The name matters because group, preset and cue texts refer to
// fixtures by name.
KX::Lighting::Fixture* addFixture(Demo& d, const std::string& name)
{
    auto* fixture = new KX::Lighting::Fixture;
    fixture->setName(name);
    d.lightingFolder(T::Fixtures)->appendChild(fixture);
    return fixture;
}

// Members are fresh fixtures named F1 to F<members>, added in that order, so the expected text can
// be spelled out in advance. With 0 the loop does not run and the group stays empty.
KX::Lighting::FixtureGroup* groupOf(Demo& d, int members)
{
    auto* group = new KX::Lighting::FixtureGroup;
    group->setName("Many");
    d.lightingFolder(T::FixtureGroups)->appendChild(group);
    for (int i = 1; i <= members; ++i)
        group->addMember(addFixture(d, "F" + std::to_string(i)));
    return group;
}

// Builds one named list of attribute values for presetDetails(), which takes such lists directly
// and so needs no document. Values are fractions: 0.5 is shown as 50.0%.
KX::NamedValueList entry(const std::string& name, std::vector<std::pair<std::string, double>> pairs)
{
    KX::NamedValueList list(name);
    for (const auto& p : pairs)
        list.set(p.first, p.second);
    return list;
}

// The preset starts without values. A caller that wants some in its text sets them on the returned
// pointer, as the group and fixture case does.
KX::Lighting::Preset* addPreset(Demo& d, const std::string& name)
{
    auto* preset = new KX::Lighting::Preset;
    preset->setName(name);
    d.lightingFolder(T::Presets)->appendChild(preset);
    return preset;
}

// The kind decides the heading: the cases below expect 1 to read as audio, 2 as image, 3 as video
// and 0 as a plain media object. The duration is in microseconds, so 1500000 is shown as
// 0:00:01.500. Non-empty embedded bytes are what the image case relies on to get the embedded line
// instead of a path.
KX::MediaObject* addMedia(Demo& d, uint32_t kind, const std::string& path, const std::string& embedded,
                          int64_t duration = 0)
{
    auto* media = new KX::MediaObject;
    media->kind = kind;
    media->path = path;
    media->embeddedData = embedded;
    media->duration = duration;
    d.show.show->firstChildOfType(T::MediaFolder)->appendChild(media);
    return media;
}

// Start and end are microseconds and may be negative. A start of -1500000 is expected as "-
// 0:00:01.500", where the minus takes the place of one of the two blanks that stand before a time
// without a sign.
KX::Clip* addClip(Demo& d, int64_t start, int64_t end)
{
    // A track of its own, so that the span may be anything.
    auto* track = new KX::Track;
    d.show.act->child(0)->appendChild(track);
    return KXTimelineTest::addItem<KX::Clip>(*track, start, end);
}

// Each line starts at (0, 0) and ends 100 further right than the one before: (0, 100), (100, 100),
// (200, 100) and so on, so no two objects are the same. The frame joins the demo clip's animation,
// which raises that animation's frame count; this stays harmless as long as each case has its own
// Demo.
KX::Frame* frameWith(Demo& d, int objects)
{
    auto* frame = new KX::Frame;
    for (int i = 0; i < objects; ++i)
        KXTimelineTest::addLine(*frame, {{0, 0}, {100.0 * i, 100}});
    d.show.clip->animation()->frames()->appendChild(frame);
    return frame;
}

// The item is given as a function, not a pointer, because it can only be made once the case's own
// Demo exists. The pointer it returns belongs to that Demo and must not be used after it.
struct DescriptionCase
{
    const char* name;
    std::function<ShowFileItem*(Demo&)> item;
    QString expected;
};

} // namespace

TEST(ItemDescriptions, EachKindIsDescribedByItsOwnRule)
{
    // Used for both the twelve and the thirteen member group: F13 must not appear, so the two
    // cases expect the very same text.
    const QString twelveNames = "F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12";
    const DescriptionCase cases[] = {
        {"an empty frame", [](Demo& d) { return frameWith(d, 0); }, "Frame"},
        {"a frame of one object", [](Demo& d) { return frameWith(d, 1); }, "Frame containing 1 Object<br>"},
        {"a frame of five objects", [](Demo& d) { return frameWith(d, 5); },
         "Frame containing 5 Objects<br>"},
        {"an animation without frames",
         [](Demo& d) {
             // A new animation has no frame, and the text then drops the count altogether instead
             // of saying 0, just as the empty frame does.
             auto* a = new KX::Sequence;
             d.show.show->firstChildOfType(T::SequenceFolder)->appendChild(a);
             return a;
         },
         "Animation"},
        {"an animation of two frames", [](Demo& d) { return d.show.clip->animation(); },
         "Animation containing 2 Frames"},
        {"an animation collection", [](Demo& d) { return d.show.show->firstChildOfType(T::SequenceFolder); },
         "Animation Collection containing 1 Animation"},
        {"a pattern collection of two shows",
         [](Demo& d) {
             // Raises the count from one to two to reach the plural wording. The next case expects
             // a count of one again, which holds only because it runs on a new Demo.
             auto* second = new KX::Show;
             second->setName("Second");
             d.shows()->appendChild(second);
             return d.shows();
         },
         "Pattern collection containing 2 Shows"},
        {"a pattern collection of one show", [](Demo& d) { return d.shows(); },
         "Pattern collection containing 1 Pattern"},
        {"an act of one track group", [](Demo& d) { return d.show.act; }, "Act containing 1 Track"},
        {"a track of two items", [](Demo& d) { return d.show.trackA; }, "Track containing 2 Sub-Tracks"},
        {"a show is called a pattern", [](Demo& d) { return d.show.show; }, "Pattern"},
        {"the document root", [](Demo& d) { return d.root.get(); }, "Show File"},
        {"a type without a rule", [](Demo& d) { return d.show.act->child(0); }, "Track Group"},
        {"a clip from 1.5 s to 3 s", [](Demo& d) { return addClip(d, 1500000, 3000000); },
         "Clip\nStart:   0:00:01.500 End:   0:00:03.000"},
        {"a clip from -1.5 s to 0", [](Demo& d) { return addClip(d, -1500000, 0); },
         "Clip\nStart: - 0:00:01.500 End:   0:00:00.000"},
        {"a pattern clip has no time range", [](Demo& d) { return d.show.pattern; }, "Pattern Clip"},
        {"a palette colour",
         [](Demo& d) {
             auto* palette = new KX::ColorPalette;
             d.show.clip->animation()->appendChild(palette);
             // The bytes below the top one are red, green and blue: 0x10 is 16, 0xFF is 255 and
             // 0x00 is 0. The top byte, 0x12, is set to something other than zero to no effect on
             // the text, so a shift by one byte would show up as R18. The leading #0 goes with its
             // being the first colour in a new palette.
             auto* colour = new KX::PaletteColor(0x1210FF00u);
             palette->appendChild(colour);
             return colour;
         },
         "Color #0: R16 G255 B0"},
        {"a comment",
         [](Demo& d) {
             // The item spans 11 s to 12 s, yet the expected text is the comment alone: for this
             // kind neither the type name nor a time range is added.
             auto* comment = KXTimelineTest::addItem<KX::CommentClip>(*d.show.trackB, 11000000, 12000000);
             comment->setComment("Fade out here");
             return comment;
         },
         "Fade out here"},
        {"a fixture group", [](Demo& d) { return d.front; }, "Fixture Group: Par 1, Par 2"},
        {"an empty fixture group",
         [](Demo& d) {
             // With no members only the prefix is left, including its trailing blank.
             auto* group = new KX::Lighting::FixtureGroup;
             d.lightingFolder(T::FixtureGroups)->appendChild(group);
             return group;
         },
         "Fixture Group: "},
        {"a group of thirteen fixtures", [](Demo& d) { return groupOf(d, 13); },
         "Fixture Group: " + twelveNames + ", ..."},
        {"a group of twelve fixtures", [](Demo& d) { return groupOf(d, 12); },
         "Fixture Group: " + twelveNames + ", ..."},
        {"a preset of a group and a fixture",
         [](Demo& d) {
             // Pan and Tilt are set on the same fixture, so the heading counts one fixture, not
             // two, and both values share one line. The heading names fixtures first, while the
             // detail lines start with the groups.
             KX::Lighting::Preset* p = addPreset(d, "Look");
             p->setGroupValue("Front", "Dimmer", 1.0);
             p->setFixtureValue("Spot 1", "Pan", 0.25);
             p->setFixtureValue("Spot 1", "Tilt", 0.5);
             return p;
         },
         "Preset containing 1 fixtures and 1 groups\nGroup Front: Dimmer@100.0%\nFixture Spot 1: Pan@25.0%, "
         "Tilt@50.0%"},
        {"a patch entry at address 0",
         [](Demo& d) { return d.lightingFolder(T::VirtualUniverses)->child(0)->child(0); },
         "Patch: Fixture Par 1 @ 1"},
        {"an embedded image", [](Demo& d) { return addMedia(d, 2, "", "bytes"); },
         "Image Clip\nEmbedded into composition file."},
        {"media of no kind", [](Demo& d) { return addMedia(d, 0, "clips/a.mov", ""); },
         "Media Object\nMedia file: clips/a.mov"},
        {"audio", [](Demo& d) { return addMedia(d, 1, "tone.wav", "", 1500000); },
         "Audio Clip, duration   0:00:01.500\nMedia file: tone.wav"},
        {"video", [](Demo& d) { return addMedia(d, 3, "v.mp4", "", 61000000); },
         "Video Clip, duration   0:01:01.000\nMedia file: v.mp4"},
        {"a cue list", [](Demo& d) { return d.cueList; },
         "Cue List containing 2 cues, duration   0:00:03.000"},
        {"a cue with presets",
         [](Demo& d) {
             // Both presets are left without values, so they add to the preset count and the name
             // line only. The fixture line with Dimmer at 20.0% comes from what the demo's first
             // cue already holds.
             KX::Lighting::Preset* wash = addPreset(d, "Wash");
             KX::Lighting::Preset* strobe = addPreset(d, "Strobe");
             auto* cue = static_cast<KX::Lighting::Cue*>(d.cueList->child(0));
             cue->setPresets({wash, strobe});
             return cue;
         },
         "Cue containing 1 fixtures, 0 groups and 2 presets\nPresets: Wash,Strobe\nFixture Par 1: "
         "Dimmer@20.0%"},
        {"a cue without presets", [](Demo& d) { return d.cueList->child(1); },
         "Cue containing 1 fixtures, 0 groups and 0 presets\nFixture Par 1: Dimmer@100.0%"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model and Demo for each case, since many of the item functions add to the document
        // and would otherwise change the counts that later cases expect.
        ModelFixture f;
        ShowFileItem* item = c.item(f.demo);
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(ShowFileModel::itemDescription(item).toStdString(), c.expected.toStdString());
        // The same text must also come back through the model, which proves that the tool tip role
        // adds nothing to these descriptions and takes nothing away.
        EXPECT_EQ(f.model->data(f.indexOf(item), Qt::ToolTipRole).toString(), c.expected);
    }
    EXPECT_TRUE(ShowFileModel::itemDescription(nullptr).isEmpty());
}

TEST(ItemDescriptions, PresetDetailsStopAtTenEntriesAndTenPairs)
{
    // Eleven groups, G0 to G10, are one more than the limit of ten, so exactly the last has to go.
    std::vector<KX::NamedValueList> groups;
    for (int i = 0; i < 11; ++i)
        groups.push_back(entry("G" + std::to_string(i), {{"Dimmer", 0.5}}));
    // Eleven pairs, A10 to A20, with values rising by 0.1. The two-digit numbers keep the names in
    // the same order whether they are listed as added or sorted by name.
    std::vector<std::pair<std::string, double>> pairs;
    for (int i = 0; i < 11; ++i)
        pairs.push_back({"A" + std::to_string(10 + i), 0.1 * i});
    const std::vector<KX::NamedValueList> fixtures = {entry("Spot", pairs)};

    const QString text = ShowFileModel::presetDetails(fixtures, groups);
    EXPECT_EQ(text.count("\nGroup "), 10);
    // Groups cut short end in a line holding only "...", and the fixtures still follow: the limit
    // applies to each section on its own.
    EXPECT_TRUE(text.contains("\nGroup G9: Dimmer@50.0%\n...\nFixture Spot: "));
    EXPECT_FALSE(text.contains("G10"));
    // Cut off the group lines first, since each of them has an @ of its own that would be counted
    // below.
    const QString fixtureLine = text.mid(text.indexOf("\nFixture "));
    EXPECT_EQ(fixtureLine.count('@'), 10);
    // The tenth pair is i = 9, hence A19 at 0.9. Dropped pairs are marked on the same line, not on
    // a new one.
    EXPECT_TRUE(fixtureLine.endsWith("A19@90.0%, ..."));
    EXPECT_TRUE(fixtureLine.startsWith("\nFixture Spot: A10@0.0%, A11@10.0%, "));
}

TEST(ItemDescriptions, PercentSignsInNamesStayAsTheyAre)
{
    // Names that look like QString::arg() place markers. If the text were built with chained arg()
    // calls, a name put in first would have its %1 or %2 replaced by the next value.
    const QString text = ShowFileModel::presetDetails({entry("%1 Spot", {{"%2", 1.0}})}, {});
    EXPECT_EQ(text, "\nFixture %1 Spot: %2@100.0%");
}

TEST(ItemDescriptions, TimeRangeNeedsATrackItem)
{
    ModelFixture f;
    // A show does not lie on a track and has no start or end, so the answer is empty text rather
    // than a range of zeros.
    EXPECT_TRUE(ShowFileModel::timeRangeText(f.demo.show.show).isEmpty());
    EXPECT_EQ(ShowFileModel::timeRangeText(f.demo.show.clip), "Start:   0:00:00.000 End:   0:00:02.000");
}

// The text a tool tip shows, decided as the tool tip label decides it.
QString shownText(const QString& tip)
{
    // QLabel in its automatic format makes the same choice through Qt::mightBeRichText(). Escaped
    // markup such as &lt;b&gt; therefore comes back as <b> if the tip counts as rich text, but
    // stays as written if it counts as plain text, and a comparison with the expected text catches
    // the latter.
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    return document.toPlainText();
}

// Tells whether markup in a tip took effect. A plain tip cannot have any formatting, so it is
// answered without building a document.
bool anyBold(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return false;
    QTextDocument document;
    document.setHtml(tip);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of characters with one format, so a single look at its weight covers
        // all of its text.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontWeight() > QFont::Normal)
                return true;
        }
    }
    return false;
}

TEST(ItemToolTips, MarkupInDocumentTextsIsShownAsText)
{
    ModelFixture f;
    // The name is itself valid markup: if it reached the tip unescaped, the tags would vanish from
    // the shown text and the x would turn bold. The two checks on each tip look for one of these
    // effects each.
    f.demo.par1->setName("<b>x</b>");
    auto* comment = KXTimelineTest::addItem<KX::CommentClip>(*f.demo.show.trackB, 11000000, 12000000);
    // Adds an ampersand and a line break to the tags, because a line break in HTML source would
    // otherwise collapse into a blank.
    comment->setComment("<b>x</b> & more\nsecond line");

    const QString groupTip = f.model->data(f.indexOf(f.demo.front), Qt::ToolTipRole).toString();
    EXPECT_EQ(shownText(groupTip), "Fixture Group: <b>x</b>, Par 2");
    EXPECT_FALSE(anyBold(groupTip));

    const QString commentTip = f.model->data(f.indexOf(comment), Qt::ToolTipRole).toString();
    EXPECT_EQ(shownText(commentTip), QString("<b>x</b> & more\nsecond line"));
    EXPECT_FALSE(anyBold(commentTip));

    // The same through the tool tip label itself.
    QToolTip::showText(QPoint(20, 20), groupTip);
    // Qt's tool tip widget is a private class, so it can only be found among the top level widgets
    // by its class name and is then used as the QLabel it derives from.
    const QLabel* label = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (QString(widget->metaObject()->className()) == "QTipLabel")
            label = qobject_cast<QLabel*>(widget);
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(shownText(label->text()), "Fixture Group: <b>x</b>, Par 2");
    // Takes the tip down again so that it does not stay on screen into the next test.
    QToolTip::hideText();

    // The item named so shows its name as plain text wherever a name is shown.
    f.demo.show.show->setName("<b>x</b>");
    EXPECT_EQ(f.model->data(f.indexOf(f.demo.show.show), Qt::DisplayRole).toString(), "<b>x</b>");
    EXPECT_EQ(f.model->data(f.indexOf(f.demo.show.show), Qt::ToolTipRole).toString(), "Pattern");
}

TEST(ItemToolTips, PlainDocumentTextsStayPlain)
{
    ModelFixture f;
    // An ampersand without any tag: the description must hold the bare character, not &amp;, which
    // a reader would see literally in a plain text tip.
    f.demo.par1->setName("Wash & Spot");
    EXPECT_EQ(ShowFileModel::itemDescription(f.demo.front), "Fixture Group: Wash & Spot, Par 2");
}

TEST(ItemData, NamesAndTheRowsOfUnnamedItems)
{
    ModelFixture f;
    ShowFileItem* busses = f.demo.liveSet()->firstChildOfType(T::ProjectionBusses);
    // The folder already holds the bus named Main at row 0, so the three new ones take rows 1 to 3
    // and child(3) is the last of them.
    for (int i = 0; i < 3; ++i)
        busses->appendChild(new KX::ProjectionBus);
    ShowFileItem* unnamed = busses->child(3);
    ASSERT_FALSE(unnamed->hasName());
    const QModelIndex index = f.indexOf(unnamed);
    EXPECT_EQ(f.model->data(index, Qt::DisplayRole).toString(), "#3");
    EXPECT_EQ(f.model->data(index, Qt::EditRole).toString(), "");
    EXPECT_EQ(f.model->data(f.indexOf(busses->child(0)), Qt::DisplayRole).toString(), "Main");
    EXPECT_EQ(f.model->data(index, Qt::StatusTipRole).toString(), "Projection Bus");
    EXPECT_EQ(f.model->data(index, Qt::WhatsThisRole).toString(), "Projection Bus");
    for (int role :
         std::initializer_list<int>{Qt::FontRole, Qt::ForegroundRole, Qt::BackgroundRole, Qt::SizeHintRole,
                                    Qt::TextAlignmentRole, Qt::CheckStateRole, Qt::UserRole + 1})
        EXPECT_FALSE(f.model->data(index, role).isValid()) << role;
    // An invalid index stands for no item, so even the roles that every item answers must give an
    // invalid QVariant.
    for (int role : std::initializer_list<int>{Qt::DisplayRole, Qt::ToolTipRole, Qt::UserRole})
        EXPECT_FALSE(f.model->data(QModelIndex(), role).isValid()) << role;
}

TEST(ItemData, TheUserRoleHandsOutTheItem)
{
    ModelFixture f;
    const QVariant value = f.model->data(f.indexOf(f.demo.par1), Qt::UserRole);
    // Must come before the comparison below: QMetaType::type() gives UnknownType for a name that
    // is not registered, and an invalid QVariant reports the same, so the two would match by
    // mistake.
    EXPECT_NE(QMetaType::type("ShowFileItem *"), QMetaType::UnknownType);
    EXPECT_EQ(value.userType(), QMetaType::type("ShowFileItem *"));
    EXPECT_EQ(value.value<ShowFileItem*>(), f.demo.par1);
}

TEST(ItemData, LayerRowsAnswerFlagsIdsAndAlignment)
{
    ModelFixture f;
    KX::Layers* layers = f.demo.show.clip->animation()->layers();
    auto* layer = new KX::Layer(7);
    layer->setName("Beams");
    layers->appendChild(layer);
    // Switches off only what column 1 shows. Column 0 is expected to stay checked, which proves
    // that the two boxes read separate flags.
    layer->setEnabled(false);
    const QModelIndex parent = f.indexOf(layers);
    // The row is asked from the layer instead of assumed to be 0, as the animation may already
    // have layers.
    const int row = static_cast<int>(layer->index());
    auto at = [&](int column, int role) { return f.model->data(f.model->index(row, column, parent), role); };

    EXPECT_EQ(at(0, Qt::DisplayRole).toString(), "Beams");
    EXPECT_EQ(at(3, Qt::DisplayRole).toString(), "Beams");
    EXPECT_FALSE(at(1, Qt::DisplayRole).isValid());
    // The id must arrive as an unsigned number and not as text; toUInt() alone would accept the
    // string "7" as well.
    EXPECT_EQ(at(2, Qt::DisplayRole).userType(), QMetaType::UInt);
    EXPECT_EQ(at(2, Qt::DisplayRole).toUInt(), 7u);
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128).
    EXPECT_EQ(at(2, Qt::TextAlignmentRole).toInt(), 130);
    EXPECT_FALSE(at(0, Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(at(0, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(at(1, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(at(2, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(at(2, Qt::DecorationRole).isValid());
    EXPECT_EQ(at(1, Qt::ToolTipRole).toString(), "Layer");
}
