/*
 * Mixes a block of audio around one time and turns it into a level per bin, one spectrogram column
 * at a time. mix fills m_block and notes in m_centre where the wanted frame lies within it;
 * analyse reads both, so it has to follow a mix.
 */
#include "app/timeline/items/spectrogramcolumn.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/constantqtransform.h"
#include "engine/model/timeline/act.h"

#include <algorithm>

namespace TimeLine {

SpectrogramColumn::SpectrogramColumn(int32_t sampleRate)
    : m_sampleRate(sampleRate > 0 ? sampleRate : KX::ConstantQTransform::DefaultSampleRate),
      m_transform(std::make_unique<KX::ConstantQTransform>(BinsPerOctave, int(BlockFrames), m_sampleRate)),
      m_block(std::make_unique<KX::AudioBuffer>(m_sampleRate, BlockFrames, 2u)),
      m_levels(size_t(m_transform->bins()), 0.0f)
{
}

SpectrogramColumn::~SpectrogramColumn() = default;

int SpectrogramColumn::bins() const
{
    return m_transform->bins();
}

void SpectrogramColumn::compute(const KX::Act& act, int64_t time)
{
    mix(act, time);
    analyse();
}

void SpectrogramColumn::mix(const KX::Act& act, int64_t time)
{
    const int64_t half = int64_t(BlockFrames / 2);
    const int64_t h = KX::AudioBuffer::frameAt(time, m_sampleRate);
    // Frame 20000 gives a block from 11808 with its centre at 8192; frame 5000 gives a block from
    // 0 with its centre at 5000.
    const int64_t start = h < half ? 0 : h - half;
    m_centre = uint32_t(h < half ? std::max<int64_t>(h, 0) : half);
    m_block->clear();
    act.mixAudio(start, *m_block);
}

void SpectrogramColumn::analyse()
{
    m_block->spectrumAt(*m_transform, m_centre, m_levels.data());
}

uint32_t SpectrogramColumn::grey(float level)
{
    const float v = level * 100.0f;
    // Written so that a NaN level comes out black.
    if (!(v > 0.0f))
        return 0xFF000000u;
    // A level of 1.0 gives g = 100 and so 0xFF646464.
    const uint32_t g = v >= 255.0f ? 255u : uint32_t(v);
    return 0xFF000000u + g * 0x010101u;
}

} // namespace TimeLine
