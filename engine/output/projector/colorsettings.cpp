/*
 * Converts a frame of coloured points into device samples and keeps the master colour settings
 * this depends on. convertToSamples() brings the intensity table up to date, sizes the position
 * delay line, then takes each point through colour lookup, attenuation, matrix and delay before
 * the lasers fill their channels. Setters that affect the table only mark it dirty, and the next
 * conversion rebuilds it. The delay line and the last position carry over between frames, so
 * frames must be converted in output order by one thread at a time.
 */
#include "engine/output/projector/colorsettings.h"

#include "engine/geometry/kernel/colorchannelinfo.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/output/devices/projectorinforecord.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/settingvalues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace KX {

namespace {

using SettingValues::clamped;

// Staying above 0 keeps black dark: pow(0, gamma) is 0 for a positive gamma, but pow(0, 0) is 1
// and would light entry 0 of the table fully.
constexpr double MinGamma = 0.1;
constexpr double MaxGamma = 10.0;

uint32_t packPosition(int16_t x, int16_t y)
{
    // Going through uint16_t first stops a negative x from spreading its sign bits over the y
    // half: x = -1, y = 2 packs to 0x0002ffff.
    return static_cast<uint32_t>(static_cast<uint16_t>(x)) |
           (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16);
}

int16_t packedX(uint32_t p)
{
    return static_cast<int16_t>(static_cast<uint16_t>(p & 0xffffu));
}

int16_t packedY(uint32_t p)
{
    return static_cast<int16_t>(static_cast<uint16_t>(p >> 16));
}

// Intensity from the table at the largest component; saturation and hue in integer arithmetic,
// ties between the largest components decided in the order red, green, blue.
inline SampleColor colorOf(uint32_t argb, const uint16_t* table)
{
    // The top byte, alpha, plays no part in the result.
    const int r = static_cast<int>((argb >> 16) & 0xffu);
    const int g = static_cast<int>((argb >> 8) & 0xffu);
    const int b = static_cast<int>(argb & 0xffu);
    const int max = std::max(r, std::max(g, b));
    const int min = std::min(r, std::min(g, b));
    const int d = max - min;
    SampleColor c;
    c.intensity = table[max];
    // Greys and black have d = 0 and keep the default saturation and hue, which also avoids
    // dividing by zero.
    if (max != 0 && d != 0) {
        // Full saturation is 65535; components 200, 100, 100 give 100 * 65535 / 200 = 32767. The
        // largest product, 255 * 65535, fits in 32 bits.
        c.saturation = static_cast<uint16_t>(static_cast<uint32_t>(d) * 65535u / static_cast<uint32_t>(max));
        int hue;
        if (r == max)
            hue = (g - b) * 600 / d;
        else if (g == max)
            hue = (b - r) * 600 / d + 1200;
        else
            hue = (r - g) * 600 / d + 2400;
        // Hue counts tenths of a degree, 600 per sector, and only the red sector can go negative.
        // 0xff0080 gives -128 * 600 / 255 = -301, which becomes 3299; 0xff8000 gives 301 directly.
        if (hue < 0)
            hue += 3600;
        c.hue = static_cast<uint16_t>(hue);
    }
    return c;
}

// How a coordinate after the matrix reached the device's signed 16-bit range.
enum class DevicePosition { Inside, Clamped, NotFinite };

// A coordinate after the matrix as the device takes it: truncated, and clamped to the range
// when the truncation lies outside it; `out` is untouched when it is no finite number. The
// common case, a value inside the range, costs two comparisons.
inline DevicePosition devicePosition(double v, int16_t& out)
{
    // The open bounds one step outside the range are right because the cast truncates towards
    // zero: -32768.9 becomes -32768 and 32767.9 becomes 32767. NaN fails both comparisons and
    // reaches the test below.
    if (v > -32769.0 && v < 32768.0) {
        out = static_cast<int16_t>(v);
        return DevicePosition::Inside;
    }
    if (!std::isfinite(v))
        return DevicePosition::NotFinite;
    out = v > 0.0 ? int16_t(32767) : int16_t(-32768);
    return DevicePosition::Clamped;
}

}  // namespace

ColorSettings::ColorSettings() : ShowFileItem(kClassVersion, true)
{
    setName("Lasers");
    syncChannels(ProjectorInfoRecord());
    setDefaults();
    changed();
}

// Members missing from this list start at their in-class initialisers, which is what leaves the
// table marked dirty. A new setting has to be added here as well as in copyData(), readData() and
// writeData().
ColorSettings::ColorSettings(const ColorSettings& other)
    : ShowFileItem(other), m_colorDelay(other.m_colorDelay), m_maximumIntensity(other.m_maximumIntensity),
      m_gamma(other.m_gamma)
{
}

void ColorSettings::setDefaults()
{
    // Reports no change itself; the constructor and reset() call changed() afterwards.
    WriteLocker lock(this);
    m_colorDelay = 100.0;
    m_maximumIntensity = 1.0;
    m_gamma = 1.0;
    m_intensityTableDirty = true;
}

// --- Item operations ---------------------------------------------------------------------------

void ColorSettings::writeData(BlockFile& file) const
{
    file.writeDouble(m_colorDelay);
    file.writeDouble(m_maximumIntensity);
    file.writeDouble(m_gamma);
}

void ColorSettings::readData(BlockFile& file)
{
    if (file.blockId() != kTypeId)
        return;
    // A newer block is only reported, and its first three doubles are still read as the known
    // settings.
    if (file.blockVersion() > kClassVersion)
        std::fputs("warning: newer!\n", stdout);
    // Limited like the setters limit them: a gamma of 0 or a maximum above 1 would overflow
    // the intensity table.
    const double delay =
        readDoubleInRange(file, -maximumColorDelay(), maximumColorDelay(), 100.0, "colour delay");
    const double maximum = readDoubleInRange(file, 0.0, 1.0, 1.0, "maximum intensity");
    const double gamma = readDoubleInRange(file, MinGamma, MaxGamma, 1.0, "gamma");
    // Nothing has been stored yet, so a failed read keeps the current settings, and the lock below
    // is held just for the assignments.
    if (file.failed())
        return;
    WriteLocker lock(this);
    m_colorDelay = delay;
    m_maximumIntensity = maximum;
    m_gamma = gamma;
    m_intensityTableDirty = true;
}

ShowFileItem* ColorSettings::clone() const
{
    return new ColorSettings(*this);
}

void ColorSettings::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const ColorSettings*>(&other);
    if (!o || o == this)
        return;
    WriteLocker lock(this);
    m_colorDelay = o->m_colorDelay;
    m_maximumIntensity = o->m_maximumIntensity;
    m_gamma = o->m_gamma;
    m_intensityTableDirty = true;
}

bool ColorSettings::acceptsChild(int typeId) const
{
    return typeId == LaserSettings::kTypeId;
}

int ColorSettings::typeId() const
{
    return kTypeId;
}

// --- Settings ----------------------------------------------------------------------------------

void ColorSettings::setColorDelay(double microseconds)
{
    // Unlike the other setters, this one stays silent for an equal value or NaN. The test uses the
    // value before limiting, so 3000 with 2000 stored still reports a change.
    if (microseconds == m_colorDelay || !(microseconds == microseconds))
        return;
    {
        WriteLocker lock(this);
        m_colorDelay = clamped(microseconds, -maximumColorDelay(), maximumColorDelay(), m_colorDelay);
    }
    changed();
}

void ColorSettings::setMaximumIntensity(double value)
{
    {
        WriteLocker lock(this);
        m_maximumIntensity = clamped(value, 0.0, 1.0, m_maximumIntensity);
        // Set under the same lock as the value, so a reader holding the read lock cannot see a new
        // maximum with the table still marked current.
        m_intensityTableDirty = true;
    }
    changed();
}

void ColorSettings::setGamma(double value)
{
    {
        WriteLocker lock(this);
        m_gamma = clamped(value, MinGamma, MaxGamma, m_gamma);
        m_intensityTableDirty = true;
    }
    changed();
}

void ColorSettings::reset()
{
    setDefaults();
    changed();
}

// --- Lasers ------------------------------------------------------------------------------------

LaserSettings* ColorSettings::laser(unsigned i) const
{
    ShowFileItem* c = child(i);
    if (!c || c->typeId() != LaserSettings::kTypeId)
        return nullptr;
    return dynamic_cast<LaserSettings*>(c);
}

LaserSettings* ColorSettings::findLaser(const std::string& name) const
{
    for (unsigned i = 0; i < childCount(); ++i) {
        LaserSettings* l = laser(i);
        // Compares the stored name, whereas syncChannels() matches by label. The first match in
        // child order wins.
        if (l && l->storedName() == name)
            return l;
    }
    return nullptr;
}

std::vector<ColorChannelInfo> ColorSettings::defaultIspChannels(const ProjectorInfoRecord& info)
{
    // The KX:: prefix is needed because this member hides the free function of the same name.
    return KX::defaultIspChannels(info.colorChannels);
}

void ColorSettings::syncChannels(const ProjectorInfoRecord& info)
{
    std::vector<ColorChannelInfo> channels = defaultIspChannels(info);
    // The lasers are collected first because deleting children while walking them by index would
    // shift the rest and skip some.
    std::vector<LaserSettings*> lasers;
    for (unsigned i = 0; i < childCount(); ++i) {
        if (LaserSettings* l = laser(i))
            lasers.push_back(l);
    }
    for (LaserSettings* l : lasers) {
        auto match = std::find_if(channels.begin(), channels.end(),
                                  [&](const ColorChannelInfo& c) { return c.longName == l->label(); });
        // A matched channel leaves the list, so a second laser with the same label finds nothing
        // and is deleted. What remains in the list afterwards are the channels that still need a
        // laser.
        if (match != channels.end())
            channels.erase(match);
        else
            deleteChild(l);
    }
    for (const ColorChannelInfo& channel : channels)
        appendChild(new LaserSettings(channel));
}

// --- Conversion --------------------------------------------------------------------------------

void ColorSettings::rebuildIntensityTable()
{
    if (!m_intensityTableDirty)
        return;
    m_intensityTableDirty = false;
    // With gamma 2 and maximum 0.5, entry 128 is (128 / 255)² * 32767.5, about 8256, and entry 255
    // is the full top value.
    const double top = m_maximumIntensity * 65535.0;
    for (unsigned i = 0; i < 256; ++i)
        m_intensityTable[i] = SettingValues::level16(std::pow(i / 255.0, m_gamma) * top);
}

SampleColor ColorSettings::sampleColor(uint32_t argb) const
{
    return colorOf(argb, m_intensityTable.data());
}

double ColorSettings::updatePositionDelay(const OutputPointList& points, uint32_t pointsPerSecond,
                                          double minDelay)
{
    // At least 1, since the rate is the divisor of the returned time.
    const uint32_t pps = std::max<uint32_t>(pointsPerSecond, 1u);
    // Adding just under one rounds a partial sample up once the fraction is cut: -110 µs at 30000
    // points per second is 3.3 samples and becomes 4.2999999, while an exact 3 stays below 4. A
    // delay of 0 or more needs no line.
    const uint32_t length =
        SettingValues::delaySamples(std::max(0.0, minDelay * pps / -1000000.0) + 0.9999999);
    if (length != m_positionDelayLength) {
        uint32_t fill = 0;
        // The slot at the index holds the oldest queued position, so a line that grows repeats it
        // in the added slots instead of jumping elsewhere.
        if (m_positionDelayLength != 0)
            fill = m_positionDelayLine[m_positionDelayIndex];
        else if (!points.empty())
            fill = std::isfinite(points.front().x) && std::isfinite(points.front().y)
                       ? packPosition(clampToInt16(points.front().x), clampToInt16(points.front().y))
                       : m_lastPosition;
        std::vector<uint32_t> line(length, fill);
        // Keeps the newest entries, placed at the end of the new line. An old line [C, A, B] with
        // index 1 runs A, B, C from oldest to newest: length 5 gives [A, A, A, B, C], length 2
        // gives [B, C]. Adding the old length before subtracting keeps the unsigned index from
        // wrapping.
        const uint32_t kept = std::min(length, m_positionDelayLength);
        for (uint32_t k = 0; k < kept; ++k)
            line[length - 1 - k] =
                m_positionDelayLine[(m_positionDelayIndex + m_positionDelayLength - 1 - k) %
                                    m_positionDelayLength];
        m_positionDelayLine = std::move(line);
        m_positionDelayIndex = 0;
        m_positionDelayLength = length;
    }
    // The time of the whole samples in use, which can exceed the delay asked for; the caller adds
    // it to the colour delays to keep both in step.
    return m_positionDelayLength * 1000000.0 / pps;
}

void ColorSettings::convertToSamples(const Attenuation* attenuation, uint32_t pointsPerSecond,
                                     const OutputPointList& points, std::vector<DeviceSample>& samples,
                                     const Matrix4& outputMatrix)
{
    const uint32_t pps = std::max<uint32_t>(pointsPerSecond, 1u);
    rebuildIntensityTable();

    // Child i drives channel i; the lasers are looked up once per frame.
    std::array<LaserSettings*, MaxLasers> lasers{};
    const unsigned n = std::min<unsigned>(childCount(), MaxLasers);
    // Starting at 0 lets only negative totals count. A laser at -150 µs with a master delay of 100
    // totals -50, or 1.5 samples at 30000 points per second; a two-sample line shifts positions by
    // 66.7 µs and leaves that laser at +16.7.
    double minDelay = 0.0;
    for (unsigned k = 0; k < n; ++k) {
        lasers[k] = laser(k);
        if (lasers[k])
            minDelay = std::min(minDelay, lasers[k]->colorDelay() + m_colorDelay);
    }
    const double shift = updatePositionDelay(points, pps, minDelay);

    const size_t count = points.size();
    samples.assign(count, DeviceSample());
    m_colors.resize(count);
    // Cleared even without attenuation, or the previous frame's zones would still apply.
    m_zones.clear();
    if (attenuation)
        attenuation->prepareZones(m_zones);

    // These pointers are taken only now because the calls above may reallocate the vectors behind
    // them.
    const uint16_t* table = m_intensityTable.data();
    const AttenuationArea::Zone* zones = m_zones.data();
    const size_t zoneCount = m_zones.size();
    const double* m = outputMatrix.m;
    uint32_t* line = m_positionDelayLine.data();
    const uint32_t length = m_positionDelayLength;
    uint32_t index = m_positionDelayIndex;
    // Continues from the previous frame, so a non-finite first point stays where the beam was last
    // sent.
    int16_t heldX = packedX(m_lastPosition);
    int16_t heldY = packedY(m_lastPosition);
    for (size_t i = 0; i < count; ++i) {
        const OutputPoint& point = points[i];
        SampleColor c = colorOf(point.colour, table);
        c.pointFlags = static_cast<uint16_t>(static_cast<uint32_t>(point.flags) >> 16);
        if (zoneCount != 0) {
            const int16_t x0 = clampToInt16(point.x);
            const int16_t y0 = clampToInt16(point.y);
            // Overlapping zones multiply: two factors of 0.5 take 40000 to 20000 and then 10000.
            // Hue and saturation stay as they are.
            for (size_t z = 0; z < zoneCount; ++z)
                AttenuationArea::applyZone(zones[z], x0, y0, &c.intensity);
        }
        // The last step before the device trusts nothing upstream: a point that is no finite
        // position after the matrix stays dark where the beam already is (never at 0); one
        // outside the device's range is clamped onto its edge and dark too, since the picture
        // there is not the one that was drawn.
        const double tx = m[0] * point.x + m[1] * point.y + m[2] * point.z + m[3];
        const double ty = m[4] * point.x + m[5] * point.y + m[6] * point.z + m[7];
        int16_t x = heldX;
        int16_t y = heldY;
        const DevicePosition px = devicePosition(tx, x);
        const DevicePosition py = devicePosition(ty, y);
        // One bad coordinate rejects the whole point, and both are put back because the other may
        // already have been overwritten.
        if (px == DevicePosition::NotFinite || py == DevicePosition::NotFinite) {
            x = heldX;
            y = heldY;
            c.intensity = 0;
            c.pointFlags = 0;
        } else {
            heldX = x;
            heldY = y;
            if (px == DevicePosition::Clamped || py == DevicePosition::Clamped) {
                c.intensity = 0;
                c.pointFlags = 0;
            }
        }
        m_colors[i] = c;
        if (length != 0) {
            // The oldest position is taken out before the new one overwrites its slot. With length
            // 2 and [A, B] queued, points P, Q, R send out A, B, P.
            const uint32_t out = line[index];
            line[index] = packPosition(x, y);
            if (++index == length)
                index = 0;
            x = packedX(out);
            y = packedY(out);
        }
        samples[i].x = x;
        samples[i].y = y;
    }
    m_positionDelayIndex = index;
    // Holds the position before the delay, matching what the next frame compares its own undelayed
    // points with.
    m_lastPosition = packPosition(heldX, heldY);

    // Runs after the loop because mapSamples() is handed the colours and samples of the whole
    // frame. Adding the same shift for each laser makes up for the delayed positions.
    for (unsigned k = 0; k < n; ++k) {
        if (lasers[k])
            lasers[k]->mapSamples(m_colors, samples, k, pps, m_colorDelay + shift);
    }
}

}  // namespace KX
