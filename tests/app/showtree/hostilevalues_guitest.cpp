// An animation and a composition holding hostile numbers (not a number, infinities, 1e300,
// -500, huge counts) and a huge picture open through the program's open path: bounded in time
// and memory, every value within its editor's range afterwards, and the load says what it changed.

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterpoint.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/timeline/track.h"
#include "engine/model/typeids.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/showtreefixture.h"
#include "tests/support/recordingprompt.h"
#include "tests/support/testfiles.h"

#include <QIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace {

using KX::ShowFileItem;
namespace T = KX::TypeId;

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::string containerOf(const ShowFileItem& item, const std::string& magic)
{
    KX::BlockFile file;
    std::string bytes;
    EXPECT_EQ(file.createBuffer(magic, ShowFileItemBytes::containerKeys()), 1);
    item.write(file);
    EXPECT_EQ(file.closeBuffer(bytes), 0);
    return bytes;
}

// A frame folder that stores whatever ratio it is given, as a damaged or hand-edited file does.
class StoredRatioFrames : public KX::Frames
{
  public:
    explicit StoredRatioFrames(double ratio) : m_ratio(ratio) {}
    void writeData(KX::BlockFile& file) const override { file.writeDouble(m_ratio); }

  private:
    double m_ratio;
};

// An animation whose frame folder stores `ratio` and whose one path has a node at (x, y) with
// the accent intensity `accent`, beside an ordinary node.
std::unique_ptr<KX::Sequence> hostileAnimation(double ratio, double x, double y, float accent)
{
    auto animation = std::make_unique<KX::Sequence>();
    animation->setName("Hostile");
    delete animation->takeChild(animation->frames());
    auto* frames = new StoredRatioFrames(ratio);
    frames->setName("Frames");
    animation->insertChild(0, frames);
    auto* frame = new KX::Frame;
    frames->appendChild(frame);
    auto* object = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    KX::PathNode bad;
    bad.x = x;
    bad.y = y;
    bad.accentIntensity = accent;
    bad.colourIn = bad.colourOut = 0xffffffffu;
    KX::PathNode good = bad;
    good.x = good.y = 100;
    good.accentIntensity = 0;
    path->appendNode(good);
    path->appendNode(bad);
    object->appendPath(std::move(path));
    frame->appendChild(object);
    return animation;
}

const KX::PathNode& storedNode(const ShowFileItem& animation)
{
    const auto& sequence = static_cast<const KX::Sequence&>(animation);
    const auto* frame = static_cast<const KX::Frame*>(sequence.frames()->child(0));
    return static_cast<const KX::VectorObject*>(frame->child(0))->paths().front()->node(1);
}

// A PNG whose header says width x height and that holds no picture data: the size check must
// refuse it before a decoder allocates for it.
std::string pngHeader(uint32_t width, uint32_t height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto be32 = [](std::string& s, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            s.push_back(char((v >> shift) & 0xff));
    };
    auto chunk = [&](const char* type, const std::string& data) {
        be32(png, uint32_t(data.size()));
        const std::string body = std::string(type, 4) + data;
        png += body;
        be32(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    chunk("IHDR", ihdr);
    chunk("IEND", std::string());
    return png;
}

// The largest resident size the process has had, in kilobytes.
long peakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmHWM:" && status >> value)
            return value;
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

} // namespace

TEST(HostileValues, AnimationOpensWithEveryValueInRangeAndSaysSo)
{
    KXShowTreeTest::registerShowTreeTypes();
    struct Case
    {
        const char* label;
        double ratio, x, y;
        float accent;
        double expectedRatio, expectedX, expectedY;
        float expectedAccent;
        bool corrected;
    };
    const Case cases[] = {
        {"within", 2.0, -500, 32767, 3, 2.0, -500, 32767, 3, false},
        {"not a number", kNan, kNan, kNan, std::nanf(""), 1.0, 0, 0, 0, true},
        {"infinities", kInf, kInf, -kInf, float(kInf), 1.0, 32767, -32768, 65535, true},
        {"1e300", 1e300, 1e300, -1e300, 1e30f, 10.0, 32767, -32768, 65535, true},
        {"-500", -500, -500, -500, -500, 1.0, -500, -500, 0, true},
        {"a sliver of a ratio", 0.0001, 0, 0, 0, 0.1, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        KXShowTreeTest::ModelFixture f;
        KXTest::RecordingPrompt prompt;
        f.model->setPrompt(&prompt);
        QTemporaryDir dir;
        const QString path = dir.filePath("hostile.kxa");
        KXTest::writeFile(path.toStdString(),
                          containerOf(*hostileAnimation(c.ratio, c.x, c.y, c.accent), "KXAN"));

        std::unique_ptr<ShowFileItem> item(f.model->loadFile(path, false));
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(uint32_t(item->typeId()), T::Sequence);
        EXPECT_EQ(static_cast<KX::Sequence&>(*item).frames()->aspectRatio(), c.expectedRatio);
        const KX::PathNode& node = storedNode(*item);
        EXPECT_EQ(node.x, c.expectedX);
        EXPECT_EQ(node.y, c.expectedY);
        EXPECT_EQ(node.accentIntensity, c.expectedAccent);
        if (!c.corrected) {
            EXPECT_TRUE(prompt.messages.empty());
            continue;
        }
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].title, "Values out of range");
        EXPECT_TRUE(prompt.messages[0].text.startsWith(path)) << prompt.messages[0].text.toStdString();
        EXPECT_TRUE(prompt.messages[0].text.contains("aspect ratio") || prompt.messages[0].text.contains("node"))
            << prompt.messages[0].text.toStdString();
    }
}

TEST(HostileValues, CompositionOpensBoundedWithEveryValueInRangeAndSaysSo)
{
    KXShowTreeTest::registerShowTreeTypes();
    KXShowTreeTest::ModelFixture f;
    KXTest::RecordingPrompt prompt;
    f.model->setPrompt(&prompt);
    KX::Show& show = *f.demo.show.show;

    // A parameter whose range is upside down and not numbers, with a path through 1e300 and NaN.
    auto* effect = new KX::RotateEffect;
    effect->setStart(0);
    effect->setEnd(1000000);
    f.demo.show.trackB->appendChild(effect);
    auto* parameter = static_cast<KX::Parameter*>(effect->child(0));
    KX::ParameterDescriptor range = parameter->descriptor();
    range.minimum = kNan;
    range.maximum = -kInf;
    range.step = -500;
    range.defaultStart = 1e300;
    parameter->setDescriptor(range);
    parameter->setPathPoint(0, KX::ParameterPoint{34, kNan, 1e300, -500, kInf, 1e300, kNan});
    // An animation with a node at infinity, and a medium whose thumbnail claims 16000 x 16000.
    auto* animations = show.firstChildOfType(T::SequenceFolder);
    animations->appendChild(hostileAnimation(1e300, kInf, kNan, -500).release());
    f.demo.show.footage->thumbnail = pngHeader(16000, 16000);

    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.kxc");
    const std::string bytes = containerOf(show, "KXCO");
    KXTest::writeFile(path.toStdString(), bytes);

    const long before = peakResidentKb();
    std::unique_ptr<ShowFileItem> item(f.model->loadFile(path, false));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(uint32_t(item->typeId()), T::Show);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Values out of range");
    for (const char* field : {"parameter minimum", "parameter maximum", "parameter step", "parameter point position",
                              "aspect ratio", "node x", "node y", "node accent intensity"})
        EXPECT_TRUE(prompt.messages[0].text.contains(field)) << field << ": " << prompt.messages[0].text.toStdString();

    // What was read is made of numbers within the editors' ranges.
    const KX::Parameter* readParameter = nullptr;
    std::vector<const ShowFileItem*> walk{item.get()};
    while (!walk.empty() && !readParameter) {
        const ShowFileItem* at = walk.back();
        walk.pop_back();
        if (uint32_t(at->typeId()) == T::Parameter)
            readParameter = static_cast<const KX::Parameter*>(at);
        for (const ShowFileItem* child : at->children())
            walk.push_back(child);
    }
    ASSERT_NE(readParameter, nullptr);
    const KX::ParameterDescriptor& d = readParameter->descriptor();
    EXPECT_TRUE(std::isfinite(d.minimum) && std::isfinite(d.maximum) && d.minimum <= d.maximum);
    EXPECT_GT(d.step, 0);
    for (const KX::ParameterPoint& p : readParameter->curve().points()) {
        for (double v : {p.position, p.value, p.handle1Position, p.handle1Value, p.handle2Position, p.handle2Value})
            EXPECT_TRUE(std::isfinite(v)) << v;
    }

    // The huge thumbnail is refused from its header when the tree shows the medium.
    const QVariant icon = f.model->data(f.indexOf(f.demo.show.footage), Qt::DecorationRole);
    EXPECT_TRUE(icon.isValid());
    const long grown = peakResidentKb() - before;
    EXPECT_LT(grown, 256 * 1024) << grown << " kB";
}
