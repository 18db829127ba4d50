/*
 * Turns sample colours into 16-bit drive levels for one laser channel. The setters and readData
 * install limited curves together with their extremes and mark the power or hue table as dirty.
 * mapSamples then rebuilds the marked tables, fits the delay line and takes each colour through
 * hue and white weight, intensity, power table and delay. Output is read from the tables, not from
 * the curves, so a change to a curve, the white level or the blank setting shows only once its
 * dirty flag is set.
 */
#include "engine/output/projector/lasersettings.h"

#include "engine/geometry/kernel/colorchannelinfo.h"
#include "engine/geometry/kernel/colorscience.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/projector/samplecolor.h"
#include "engine/output/projector/settingvalues.h"

#include <algorithm>
#include <cstdio>

namespace KX {

namespace {

using SettingValues::clamped;
using SettingValues::level16;

constexpr double MinWavelength = 380.0;
constexpr double MaxWavelength = 780.0;

uint32_t colorOfWavelength(double nanometres)
{
    return wavelengthToRgb(static_cast<int>(nanometres));
}

double largestVoltage(const CurvePointList& curve)
{
    double v = 0.0;
    for (const auto& p : curve)
        v = std::max(v, p.second);
    return v;
}

// Starts one volt above full scale, so a voltage limited to that scale replaces it: for 5.2 the
// search starts at 6.2. An empty curve returns this start value.
double smallestVoltage(const CurvePointList& curve, double fullScale)
{
    double v = fullScale + 1.0;
    for (const auto& p : curve)
        v = std::min(v, p.second);
    return v;
}

double largestWeight(const CurvePointList& curve)
{
    double w = 0.0;
    for (const auto& p : curve)
        w = std::max(w, p.second);
    return w;
}

// Reads n pairs after checking the count against what the block still holds; false when the
// count is negative or too large, or the data ran out.
bool readCurve(BlockFile& file, CurvePointList& curve)
{
    const int32_t n = file.readInt32();
    // A pair is two doubles, 16 bytes, so a count of 10 needs 160 bytes left. Tested before
    // reserve, where a damaged count could ask for a huge allocation, and in 64 bits so the
    // product cannot wrap.
    if (file.failed() || n < 0 || static_cast<uint64_t>(n) * 16u > file.immediateLeft())
        return false;
    curve.clear();
    curve.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const double x = file.readDouble();
        const double y = file.readDouble();
        curve.emplace_back(x, y);
    }
    return !file.failed();
}

void writeCurve(BlockFile& file, const CurvePointList& curve)
{
    file.writeInt32(static_cast<int32_t>(curve.size()));
    for (const auto& p : curve) {
        file.writeDouble(p.first);
        file.writeDouble(p.second);
    }
}

// The curve editors' ranges: the power curve's wanted intensity 0..1 against 0..full scale
// volts, the hue curve's 0..360 degrees against a weight of 0..1. Values read from `file`
// (when given) that had to change are counted on it.
double limitedCoordinate(double v, double lo, double hi, BlockFile* file, const char* field)
{
    return file ? checkedStored(*file, v, lo, hi, 0.0, field) : clamped(v, lo, hi, 0.0);
}

void limitPowerCurve(CurvePointList& curve, double fullScale, BlockFile* file = nullptr)
{
    for (auto& p : curve) {
        p.first = limitedCoordinate(p.first, 0.0, 1.0, file, "power curve");
        p.second = limitedCoordinate(p.second, 0.0, fullScale, file, "power curve");
    }
}

void limitHueCurve(CurvePointList& curve, BlockFile* file = nullptr)
{
    for (auto& p : curve) {
        p.first = limitedCoordinate(p.first, 0.0, 360.0, file, "hue curve");
        p.second = limitedCoordinate(p.second, 0.0, 1.0, file, "hue curve");
    }
}

}  // namespace

// m_displayColor has no initialiser in the class; the 532 here must match the default of
// m_wavelength.
LaserSettings::LaserSettings() : ShowFileItem(kClassVersion, true), m_displayColor(colorOfWavelength(532.0))
{
}

LaserSettings::LaserSettings(const ColorChannelInfo& channel) : LaserSettings()
{
    m_label = channel.longName;
    m_wavelength = clamped(channel.wavelength, MinWavelength, MaxWavelength, 532.0);
    m_displayColor = colorOfWavelength(m_wavelength);
    setName(channel.shortName);
    m_description = channel.description;
    m_fullScaleVoltage = channel.fullScaleVoltage;
    m_nominalVoltage = channel.nominalVoltage;
    CurvePointList hue;
    hue.reserve(channel.hueCurve.size());
    for (const ColorChannelInfo::HuePoint& p : channel.hueCurve)
        hue.emplace_back(p.hue, p.weight);
    sortCurve(hue);
    {
        WriteLocker lock(this);
        m_hueCurve = std::move(hue);
        m_maxHueWeight = largestWeight(m_hueCurve);
        m_hueTableDirty = true;
    }
    changed();
}

LaserSettings::LaserSettings(const LaserSettings& other)
    : ShowFileItem(other), m_displayColor(other.m_displayColor)
{
    copyFields(other);
}

// Used by the copy constructor and by copyData, which holds the write lock. The extremes and the
// display colour are copied as they stand because the values they derive from come along. The
// delay line is not touched, so after copyData the levels waiting in it still come out.
void LaserSettings::copyFields(const LaserSettings& o)
{
    m_wavelength = o.m_wavelength;
    m_fullScaleVoltage = o.m_fullScaleVoltage;
    m_nominalVoltage = o.m_nominalVoltage;
    m_minimumWhenBlank = o.m_minimumWhenBlank;
    m_whiteLevel = o.m_whiteLevel;
    m_powerCurve = o.m_powerCurve;
    m_hueCurve = o.m_hueCurve;
    m_colorDelay = o.m_colorDelay;
    m_label = o.m_label;
    m_description = o.m_description;
    m_maximumVoltage = o.m_maximumVoltage;
    m_minimumVoltage = o.m_minimumVoltage;
    m_displayColor = o.m_displayColor;
    m_maxHueWeight = o.m_maxHueWeight;
    m_powerTableDirty = true;
    m_hueTableDirty = true;
}

// --- Item operations ---------------------------------------------------------------------------

void LaserSettings::writeData(BlockFile& file) const
{
    // The order is the file format and must match readData, which derives the extremes and the
    // display colour again.
    file.writeString(m_label);
    file.writeString(m_description);
    file.writeDouble(m_wavelength);
    file.writeDouble(m_fullScaleVoltage);
    file.writeDouble(m_nominalVoltage);
    file.writeBool(m_minimumWhenBlank);
    file.writeDouble(m_whiteLevel);
    file.writeDouble(m_colorDelay);
    writeCurve(file, m_powerCurve);
    writeCurve(file, m_hueCurve);
}

void LaserSettings::readData(BlockFile& file)
{
    if (file.blockId() != kTypeId)
        return;
    if (file.blockVersion() > kClassVersion)
        std::fputs("warning: newer!\n", stderr);

    // Values go into locals first and reach the members only after the whole body has been read,
    // so a failure halfway leaves no mixed state.
    const std::string label = file.readString();
    const std::string description = file.readString();
    const double wavelength = readDoubleInRange(file, MinWavelength, MaxWavelength, 532.0, "wavelength");
    const double fullScale = readDoubleInRange(file, 0.01, 100.0, 5.2, "full scale voltage");
    // Bounded by the full scale read just above: 5 V full scale with 8 V nominal gives 5 V.
    const double nominal = readDoubleInRange(file, 0.01, fullScale, fullScale, "nominal voltage");
    const bool minimumWhenBlank = file.readBool();
    const double whiteLevel = readDoubleInRange(file, 0.0, 1.0, 1.0, "white level");
    const double colorDelay =
        readDoubleInRange(file, -maximumColorDelay(), maximumColorDelay(), 0.0, "laser colour delay");
    CurvePointList power;
    CurvePointList hue;
    // A body cut short or with impossible counts leaves the laser as it was.
    if (!readCurve(file, power) || !readCurve(file, hue) || file.failed())
        return;
    // Stored order is kept: files may hold curves their writer never sorted.
    limitPowerCurve(power, fullScale, &file);
    limitHueCurve(hue, &file);

    WriteLocker lock(this);
    m_label = label;
    m_description = description;
    m_wavelength = wavelength;
    m_displayColor = colorOfWavelength(wavelength);
    m_fullScaleVoltage = fullScale;
    m_nominalVoltage = nominal;
    m_minimumWhenBlank = minimumWhenBlank;
    m_whiteLevel = whiteLevel;
    m_colorDelay = colorDelay;
    m_powerCurve = std::move(power);
    m_hueCurve = std::move(hue);
    // Derived from the curves and the full scale just assigned, so these lines must follow them.
    m_maximumVoltage = largestVoltage(m_powerCurve);
    m_minimumVoltage = smallestVoltage(m_powerCurve, m_fullScaleVoltage);
    m_maxHueWeight = largestWeight(m_hueCurve);
    m_powerTableDirty = true;
    m_hueTableDirty = true;
}

ShowFileItem* LaserSettings::clone() const
{
    return new LaserSettings(*this);
}

void LaserSettings::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const LaserSettings*>(&other);
    if (!o || o == this)
        return;
    WriteLocker lock(this);
    copyFields(*o);
}

bool LaserSettings::acceptsChild(int) const
{
    return false;
}

int LaserSettings::typeId() const
{
    return kTypeId;
}

// --- Setters -----------------------------------------------------------------------------------

void LaserSettings::setWavelength(double nanometres)
{
    // The second test is true only for NaN, the one value that differs from itself.
    if (nanometres == m_wavelength || !(nanometres == nanometres))
        return;
    m_wavelength = clamped(nanometres, MinWavelength, MaxWavelength, m_wavelength);
    m_displayColor = colorOfWavelength(m_wavelength);
    changed();
}

// Limits before sorting, so the sort sees the final levels. Curve, extremes and flag change under
// one lock, so a reader holding the read lock finds them in agreement.
void LaserSettings::setPowerCurve(const CurvePointList& curve)
{
    CurvePointList sorted = curve;
    limitPowerCurve(sorted, m_fullScaleVoltage);
    sortCurve(sorted);
    {
        WriteLocker lock(this);
        m_maximumVoltage = largestVoltage(sorted);
        m_minimumVoltage = smallestVoltage(sorted, m_fullScaleVoltage);
        m_powerCurve = std::move(sorted);
        m_powerTableDirty = true;
    }
    changed();
}

// Maps each voltage linearly from the old extremes to the new: for 1..5 V and a new top of 3 V, a
// point at 3 V becomes (3 - 1) * (3 - 1) / 4 + 1 = 2 V. Levels stay put, so the sort order holds.
// The caller must hold the write lock.
void LaserSettings::rescaleVoltages(double newMinimum, double newMaximum)
{
    const double oldMinimum = m_minimumVoltage;
    const double range = m_maximumVoltage - m_minimumVoltage;
    for (auto& p : m_powerCurve) {
        // A curve of one voltage has no range to map from: it collapses onto the new bottom.
        if (range == 0.0 || !(range == range))
            p.second = newMinimum;
        else
            p.second = (p.second - oldMinimum) * (newMaximum - newMinimum) / range + newMinimum;
    }
    m_minimumVoltage = newMinimum;
    m_maximumVoltage = newMaximum;
    m_powerTableDirty = true;
}

void LaserSettings::setMaximum(double x)
{
    if (x == m_maximumVoltage || !(x == x))
        return;
    // If the new top does not clear the old bottom by 0.01 V, the bottom gives way: for 3..5 V a
    // maximum of 2 gives 1.99..2 V.
    const double top = std::max(0.01, std::min(m_fullScaleVoltage, x));
    const double bottom = top < m_minimumVoltage + 0.01 ? top - 0.01 : m_minimumVoltage;
    {
        WriteLocker lock(this);
        rescaleVoltages(bottom, top);
    }
    changed();
}

void LaserSettings::setMinimum(double x)
{
    if (x == m_minimumVoltage || !(x == x))
        return;
    // Here the top gives way instead: for 0..2 V a minimum of 4 gives 4..4.01 V. Stopping 0.01 V
    // below full scale leaves room for that step.
    const double bottom = std::max(0.0, std::min(m_fullScaleVoltage - 0.01, x));
    const double top = std::max(bottom + 0.01, m_maximumVoltage);
    {
        WriteLocker lock(this);
        rescaleVoltages(bottom, top);
    }
    changed();
}

void LaserSettings::setHueCurve(const CurvePointList& curve)
{
    CurvePointList sorted = curve;
    limitHueCurve(sorted);
    sortCurve(sorted);
    {
        WriteLocker lock(this);
        m_maxHueWeight = largestWeight(sorted);
        m_hueCurve = std::move(sorted);
        m_hueTableDirty = true;
    }
    changed();
}

void LaserSettings::setColorDelay(double microseconds)
{
    if (microseconds == m_colorDelay || !(microseconds == microseconds))
        return;
    {
        WriteLocker lock(this);
        // No table is marked: resizeDelayLine reads the delay on every mapSamples call and refits
        // the line there.
        m_colorDelay = clamped(microseconds, -maximumColorDelay(), maximumColorDelay(), m_colorDelay);
    }
    changed();
}

void LaserSettings::setWhiteLevel(double level)
{
    {
        WriteLocker lock(this);
        m_whiteLevel = clamped(level, 0.0, 1.0, m_whiteLevel);
        m_hueTableDirty = true;
    }
    changed();
}

void LaserSettings::setMinimumWhenBlank(bool on)
{
    {
        WriteLocker lock(this);
        m_minimumWhenBlank = on;
        m_powerTableDirty = true;
    }
    changed();
}

double LaserSettings::powerCurveValue(double level) const
{
    return curveValue(m_powerCurve, level);
}

double LaserSettings::hueCurveValue(double angle) const
{
    return wrappedCurveValue(m_hueCurve, angle);
}

// --- Output ------------------------------------------------------------------------------------

void LaserSettings::rebuildPowerTable()
{
    if (!m_powerTableDirty)
        return;
    m_powerTableDirty = false;
    // Entry i holds the voltage for level i / 4095 as a 16-bit fraction of full scale; with the
    // default curve entry 4095 is 5.2 V, or 65535. Entry 0 follows its own rule below.
    for (unsigned i = 1; i < PowerTableSize; ++i)
        m_powerTable[i] =
            level16(powerCurveValue(static_cast<double>(i) / 4095.0) * 65535.0 / m_fullScaleVoltage);
    // Looked up for zero intensity. With the flag on it is the curve's voltage at level 0, for
    // example 1 V of 5 V as 13107; with it off it is 0 whatever the curve says.
    m_powerTable[0] = m_minimumWhenBlank ? level16(powerCurveValue(0.0) * 65535.0 / m_fullScaleVoltage) : 0;
}

void LaserSettings::rebuildHueTable()
{
    if (!m_hueTableDirty)
        return;
    m_hueTableDirty = false;
    // Steps of a tenth of a degree: entry 900 is 90 degrees and the last, 3600, is 360.
    for (unsigned i = 0; i < HueTableSize; ++i)
        m_hueTable[i] = level16(hueCurveValue(static_cast<double>(i) * 360.0 / 3600.0) * 65535.0);
    m_whiteEntry = level16(m_whiteLevel * 65535.0);
}

void LaserSettings::resizeDelayLine(uint32_t pointsPerSecond, double delay)
{
    // Both delays are in microseconds: 100 at 30000 points per second make 3 samples. A negative
    // sum counts as 0 below, since the line cannot put out a level before it arrives.
    const double samples = (delay + m_colorDelay) * pointsPerSecond / 1000000.0;
    const uint32_t length = SettingValues::delaySamples(std::max(0.0, samples) + 0.4999999);
    if (length == m_delayLength)
        return;
    std::vector<uint16_t> line(length, 0);
    const uint32_t kept = std::min(length, m_delayLength);
    // m_delayIndex is the oldest slot, so the newest level lies just before it. Going from length
    // 3 with index 1 to length 2, old slot 0 lands in slot 1 and old slot 2 in slot 0. A longer
    // line puts out its leading zeros first. With an old length of 0 the loop does not run, so
    // there is no modulo by zero.
    for (uint32_t k = 0; k < kept; ++k)
        line[length - 1 - k] = m_delayLine[(m_delayIndex + m_delayLength - 1 - k) % m_delayLength];
    m_delayLine = std::move(line);
    m_delayIndex = 0;
    m_delayLength = length;
}

void LaserSettings::mapSamples(const std::vector<SampleColor>& colors, std::vector<DeviceSample>& samples,
                               unsigned k, uint32_t pointsPerSecond, double delay)
{
    if (k >= DeviceSample::ChannelCount)
        return;
    // Must come before the pointers are taken below, because resizing replaces the delay line's
    // buffer.
    rebuildHueTable();
    rebuildPowerTable();
    resizeDelayLine(pointsPerSecond, delay);

    const size_t n = std::min(colors.size(), samples.size());
    const uint32_t white = m_whiteEntry;
    const uint16_t* hueTable = m_hueTable.data();
    const uint16_t* powerTable = m_powerTable.data();
    uint16_t* line = m_delayLine.data();
    const uint32_t length = m_delayLength;
    uint32_t index = m_delayIndex;
    for (size_t i = 0; i < n; ++i) {
        const SampleColor& c = colors[i];
        uint32_t w;
        if (c.saturation == 0) {
            w = white;
        } else {
            const uint32_t h = hueTable[c.hue < HueTableSize ? c.hue : HueTableSize - 1];
            const uint32_t s = c.saturation;
            // Blends hue weight and white by saturation: h 0, white 65535 and s 32768 give 32767.
            // The two shares add up to 65535, so the sum is at most 65535 * 65535 and fits 32
            // bits.
            w = s == 65535u ? h : (h * s + white * (65535u - s)) / 65535u;
        }
        uint32_t j;
        // Weight times intensity, less 4 bits, indexes the 4096 entries: w 65535 with intensity
        // 32768 gives 2048. A direct sample skips hue and white and drives only the channel its
        // mask bits name; other channels look up entry 0.
        if (!(c.pointFlags & SampleColor::DirectChannel))
            j = (w * c.intensity / 65535u) >> 4;
        else
            j = (c.pointFlags & SampleColor::DirectChannelMask) == k ? uint32_t(c.intensity) >> 4 : 0u;
        uint16_t level = powerTable[j];
        if (length != 0) {
            // The slot is read before it is overwritten, so a level comes out exactly `length`
            // samples after it went in.
            const uint16_t out = line[index];
            line[index] = level;
            if (++index == length)
                index = 0;
            level = out;
        }
        samples[i].channel[k] = level;
    }
    // Kept for the next call, so the delay runs on from one batch to the next.
    m_delayIndex = index;
}

}  // namespace KX
