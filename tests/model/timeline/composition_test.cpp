// A small composition rendered end to end: frames, lighting and mixed audio at chosen times,
// against values worked out by hand from the composition's description, once as built and once
// after the whole workspace went through a document and back.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/preset.h"
#include "tests/model/timeline/support/smallcomposition.h"
#include "tests/model/timeline/support/wavfile.h"
#include "tests/support/memorycontainer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KXTimelineTest;

class CompositionTest : public ::testing::TestWithParam<bool>
{
  protected:
    void SetUp() override
    {
        // The footage goes through a WAV file the test writes, as decoded media would.
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.filePath("tone.wav").toStdString();
        std::vector<int16_t> samples;
        for (uint32_t k = 0; k < 4 * 48000; ++k) {
            samples.push_back(toneSample(k, 0));
            samples.push_back(toneSample(k, 1));
        }
        ASSERT_TRUE(writeWav16(path, 48000, 2, samples));
        audio = readWav16(path);
        ASSERT_TRUE(audio);
        ASSERT_EQ(audio->frames(), 4u * 48000);

        built = std::make_unique<KX::ShowFile>();
        c = buildSmallComposition(*built, audio);
        if (!GetParam())
            return;
        // Saved and read back: every link is made again from its stored name.
        built->unresolveLinks();
        const std::string bytes = KXTest::writeToBuffer(*built);
        auto item = KXTest::readFromBuffer(bytes);
        ASSERT_TRUE(item);
        reloaded.reset(dynamic_cast<KX::ShowFile*>(item.release()));
        ASSERT_TRUE(reloaded);
        reloaded->resolveLinks();
        c = findSmallComposition(*reloaded);
        ASSERT_TRUE(c.footage);
        c.footage->setMediaData(audio);
        // Written again unlinked, the workspace gives the same document.
        reloaded->unresolveLinks();
        EXPECT_EQ(KXTest::writeToBuffer(*reloaded), bytes);
        reloaded->resolveLinks();
    }

    std::unique_ptr<KX::Frame> frameAt(int64_t time) const
    {
        return c.act->renderFrameAt(time, KX::RenderSettings(), KX::RenderContext());
    }

    QTemporaryDir dir;
    std::shared_ptr<KX::AudioBuffer> audio;
    std::unique_ptr<KX::ShowFile> built;
    std::unique_ptr<KX::ShowFile> reloaded;
    SmallComposition c;
};

struct Expected
{
    enum Kind { Line, Picture };
    Kind kind;
    double x, y;       // first node of a vector object
    uint32_t colour;   // its colourIn
    int64_t mediaTime; // of a raster object
};

void expectFrame(const KX::Frame& frame, const std::vector<Expected>& expected, int64_t time)
{
    const std::vector<KX::LaserObject*> objects = frame.objects();
    ASSERT_EQ(objects.size(), expected.size()) << "t = " << time;
    for (size_t i = 0; i < objects.size(); ++i) {
        const Expected& e = expected[i];
        if (e.kind == Expected::Picture) {
            const auto* picture = dynamic_cast<const KX::RasterObject*>(objects[i]);
            ASSERT_NE(picture, nullptr) << "t = " << time << " object " << i;
            EXPECT_EQ(picture->mediaTime(), e.mediaTime) << "t = " << time;
            continue;
        }
        const KX::PathNode n = firstNode(frame, i);
        EXPECT_DOUBLE_EQ(n.x, e.x) << "t = " << time << " object " << i;
        EXPECT_DOUBLE_EQ(n.y, e.y) << "t = " << time << " object " << i;
        EXPECT_EQ(n.colourIn, e.colour) << "t = " << time << " object " << i;
    }
}

TEST_P(CompositionTest, RendersFrames)
{
    using E = Expected;
    // Track B renders before track A. The clip at f moves by (10000 f, 0) and fades to
    // 1 - f / 2: black at alpha 255 - trunc(255 w) laid over its colours.
    // t = 0.25 s: f = 0.125, frame 0, moved 1250, w = 0.9375: alpha 16, white becomes 239.
    expectFrame(*frameAt(250 * ms),
                {{E::Line, 1250, 0, 0xffefefefu, 0}, {E::Line, -750, -2000, 0xff00ef00u, 0}}, 250 * ms);
    // t = 1 s: the picture at media time 0.25 + 0.5 s; f = 0.5, frame 1, moved 5000, w = 0.75:
    // alpha 64, 255 becomes 191.
    expectFrame(*frameAt(1 * s),
                {{E::Picture, 0, 0, 0, 750 * ms},
                 {E::Line, 5000, 1000, 0xffbfbfbfu, 0},
                 {E::Line, 2000, -3000, 0xffbf0000u, 0}},
                1 * s);
    // t = 3 s: picture at 2.75 s; the pattern at local 1 s shows its dot.
    expectFrame(*frameAt(3 * s), {{E::Picture, 0, 0, 0, 2750 * ms}, {E::Line, -5000, -5000, 0xff0000ffu, 0}},
                3 * s);
    // t = 4.5 s: local 0.5 s of the second pass.
    expectFrame(*frameAt(4500 * ms), {{E::Line, -5000, -5000, 0xff0000ffu, 0}}, 4500 * ms);
    // t = 5.75 s: local 1.75 s, after the pattern's clip: nothing; the cue-list clip draws nothing.
    expectFrame(*frameAt(5750 * ms), {}, 5750 * ms);
    expectFrame(*frameAt(20 * s), {}, 20 * s);
}

TEST_P(CompositionTest, LightsThroughTheCueListClip)
{
    struct Case
    {
        int64_t time;
        double dimmer; // -1: no value
    };
    // The clip starts at 4 s: cue 0 holds 0.2 for 1 s, cue 1 fades to 1.0 over 2 s, then held.
    const Case cases[] = {{2 * s, -1}, {4500 * ms, 0.2}, {6 * s, 0.6}, {6500 * ms, 0.8}, {9 * s, 1.0}};
    for (const Case& k : cases) {
        const auto preset = c.act->lightingPresetAt(k.time, KX::RenderSettings(), KX::RenderContext());
        double v = -1;
        const bool has = preset->fixtureValue("Par 1", "Dimmer", v);
        EXPECT_EQ(has, k.dimmer >= 0) << "t = " << k.time;
        if (has) {
            EXPECT_NEAR(v, k.dimmer, 1e-12) << "t = " << k.time;
        }
    }
}

float tone(int64_t frame, uint32_t channel)
{
    return float(toneSample(static_cast<uint32_t>(frame), channel)) / 32768.0f;
}

TEST_P(CompositionTest, MixesAudio)
{
    struct Case
    {
        int64_t start;
        uint32_t frames;
        int64_t mediaFirst; // source frame of the media clip at buffer frame 0; -1: no media clip
    };
    // The media clip [0.5 s, 3.5 s) from media time 0.25 s: buffer frame j of a buffer at s
    // holds source frame s + j - 24000 + 12000 from the clip's start on, up to its end frame.
    const Case cases[] = {
        {47616, 1024, 47616 - 12000},
        {96000, 480, 96000 - 12000},
        {0, 1024, -1},
        {168000 + 100, 256, -1},
    };
    for (const Case& k : cases) {
        KX::AudioBuffer buffer(48000, k.frames, 2);
        c.act->mixAudio(k.start, buffer);
        for (uint32_t j = 0; j < k.frames; ++j) {
            for (uint32_t ch = 0; ch < 2; ++ch) {
                // The main audio from the act's time 0, plus the clip's footage.
                float expected = tone(k.start + j, ch);
                if (k.mediaFirst >= 0)
                    expected += tone(k.mediaFirst + j, ch);
                ASSERT_EQ(buffer.sample(j, ch), expected) << "start " << k.start << " frame " << j;
            }
        }
    }
}

TEST_P(CompositionTest, MixesOnlyTheMediaClipWhereItStarts)
{
    // Without main audio, a buffer across the clip's start frame 24000 gets footage from frame 24000 on.
    c.act->setMediaObject(nullptr);
    KX::AudioBuffer buffer(48000, 100, 2);
    c.act->mixAudio(23950, buffer);
    for (uint32_t j = 0; j < 100; ++j) {
        const float expected = j < 50 ? 0.0f : tone(12000 + (j - 50), 0);
        ASSERT_EQ(buffer.sample(j, 0), expected) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltAndReloaded, CompositionTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Reloaded" : "Built";
                         });

} // namespace
