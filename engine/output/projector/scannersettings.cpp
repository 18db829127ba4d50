/*
 * Stores how a projector's scanners are driven and turns the signal values into an output matrix.
 * Loading fills a scratch object and takes it over only when the whole body was read. Most setters
 * store under the write lock and call changed() after releasing it. The offset setters check only
 * the fixed limit, so outputMatrix applies the amplitude-dependent one when it builds the
 * transform.
 */
#include "engine/output/projector/scannersettings.h"

#include "engine/base/storedrange.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/settingvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KX {

namespace {

using SettingValues::clamped;

bool inRange(double v, double limit)
{
    // A NaN fails both comparisons and is therefore refused.
    return v >= -limit && v <= limit;
}

}  // namespace

ScannerSettings::ScannerSettings() : ShowFileItem(kClassVersion, true)
{
    setName("Scanners");
}

// --- Item operations ---------------------------------------------------------------------------

void ScannerSettings::writeData(BlockFile& file) const
{
    // readData takes the fields in this same order, so a new field needs a higher kClassVersion
    // and a version test there.
    file.writeString(m_label);
    file.writeBool(m_swapXY);
    file.writeBool(m_invertX);
    file.writeBool(m_invertY);
    file.writeDouble(m_amplitudeX);
    file.writeDouble(m_amplitudeY);
    file.writeDouble(m_offsetX);
    file.writeDouble(m_offsetY);
    file.writeInt32(m_pointsPerSecond);
    file.writeBool(m_extraValueEnabled);
    file.writeUInt32(m_extraValue);
    file.writeBool(m_returnToCenter);
    file.writeInt32(static_cast<int32_t>(m_curve.size()));
    for (const auto& p : m_curve) {
        file.writeDouble(p.first);
        file.writeDouble(p.second);
    }
}

void ScannerSettings::readData(BlockFile& file)
{
    const int version = file.blockVersion();
    ScannerSettings r;
    // Bodies before version 4 hold no rate; this keeps the current one instead of the default.
    r.m_pointsPerSecond = m_pointsPerSecond;
    r.m_label = file.readString();
    r.m_swapXY = file.readBool();
    if (version >= 3) {
        r.m_invertX = file.readBool();
        r.m_invertY = file.readBool();
    }
    // The scanner page's ranges; the offsets' depend on the amplitudes read before them.
    r.m_amplitudeX = readDoubleInRange(file, -MaxAmplitude, MaxAmplitude, MaxAmplitude, "scanner amplitude");
    r.m_amplitudeY = readDoubleInRange(file, -MaxAmplitude, MaxAmplitude, MaxAmplitude, "scanner amplitude");
    // The amplitudes must be read first: at 12 V the offset may span -4 to 4 V, at 20 V only 0.
    const double limitX = offsetLimit(r.m_amplitudeX);
    const double limitY = offsetLimit(r.m_amplitudeY);
    r.m_offsetX = readDoubleInRange(file, -limitX, limitX, 0.0, "scanner offset");
    r.m_offsetY = readDoubleInRange(file, -limitY, limitY, 0.0, "scanner offset");
    if (version >= 4)
        r.m_pointsPerSecond =
            readInt32InRange(file, MinPagePointsPerSecond, MaxPagePointsPerSecond, "points per second");
    r.m_extraValueEnabled = file.readBool();
    r.m_extraValue = readUInt32InRange(file, 0, 180, "scanner extra value");
    if (version >= 2)
        r.m_returnToCenter = file.readBool();
    const int32_t n = file.readInt32();
    // A curve point takes 16 bytes, two doubles, so 1000 points need 16000 bytes left. Checking
    // before the reserve keeps a damaged count from asking for huge memory, and the 64-bit product
    // cannot overflow.
    if (file.failed() || n < 0 || static_cast<uint64_t>(n) * 16u > file.immediateLeft())
        return;
    r.m_curve.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const double x = readDoubleInRange(file, 0.0, 1.0, 0.0, "scanner curve");
        const double y = readDoubleInRange(file, 0.0, 1.0, 0.0, "scanner curve");
        r.m_curve.emplace_back(x, y);
    }
    // A body cut short leaves the settings as they were.
    if (file.failed())
        return;
    copyData(r);
}

ShowFileItem* ScannerSettings::clone() const
{
    auto* copy = new ScannerSettings;
    copy->assign(*this);
    return copy;
}

void ScannerSettings::copyData(const ShowFileItem& other)
{
    // An item of another class, or the object itself, changes nothing. readData also stores its
    // result through here, so a field missing from this list would be lost on loading.
    const auto* o = dynamic_cast<const ScannerSettings*>(&other);
    if (!o || o == this)
        return;
    m_curve = o->m_curve;
    m_label = o->m_label;
    m_pointsPerSecond = o->m_pointsPerSecond;
    m_extraValue = o->m_extraValue;
    m_extraValueEnabled = o->m_extraValueEnabled;
    m_swapXY = o->m_swapXY;
    m_amplitudeX = o->m_amplitudeX;
    m_amplitudeY = o->m_amplitudeY;
    m_offsetX = o->m_offsetX;
    m_offsetY = o->m_offsetY;
    m_returnToCenter = o->m_returnToCenter;
    m_invertX = o->m_invertX;
    m_invertY = o->m_invertY;
}

bool ScannerSettings::acceptsChild(int) const
{
    return false;
}

int ScannerSettings::typeId() const
{
    return kTypeId;
}

// --- Settings ----------------------------------------------------------------------------------

bool ScannerSettings::setAmplitudeX(const double& volts)
{
    // A refused value leaves the old one in place and sends no notification.
    if (!inRange(volts, MaxAmplitude))
        return false;
    {
        // The inner braces release the lock before changed(), so whatever that call triggers does
        // not run under this write lock. The setters below follow the same pattern.
        WriteLocker lock(this);
        m_amplitudeX = volts;
    }
    changed();
    return true;
}

bool ScannerSettings::setAmplitudeY(const double& volts)
{
    if (!inRange(volts, MaxAmplitude))
        return false;
    {
        WriteLocker lock(this);
        m_amplitudeY = volts;
    }
    changed();
    return true;
}

bool ScannerSettings::setOffsetX(const double& volts)
{
    // The present amplitude is not considered: at 12 V an offset of 8 V is stored, and
    // outputMatrix brings it within 4 V.
    if (!inRange(volts, MaxOffset))
        return false;
    {
        WriteLocker lock(this);
        m_offsetX = volts;
    }
    changed();
    return true;
}

bool ScannerSettings::setOffsetY(const double& volts)
{
    if (!inRange(volts, MaxOffset))
        return false;
    {
        WriteLocker lock(this);
        m_offsetY = volts;
    }
    changed();
    return true;
}

void ScannerSettings::setInvertX(bool on)
{
    {
        WriteLocker lock(this);
        m_invertX = on;
    }
    changed();
}

void ScannerSettings::setInvertY(bool on)
{
    {
        WriteLocker lock(this);
        m_invertY = on;
    }
    changed();
}

void ScannerSettings::setSwapXY(bool on)
{
    {
        WriteLocker lock(this);
        m_swapXY = on;
    }
    changed();
}

void ScannerSettings::setReturnToCenter(bool on)
{
    {
        WriteLocker lock(this);
        m_returnToCenter = on;
    }
    changed();
}

bool ScannerSettings::setPointsPerSecond(uint32_t rate)
{
    // Without a projector as parent there is no device maximum, and only the limits below apply.
    // Rates out of range are adjusted, not refused, so the result is true in either case.
    if (const auto* projector = dynamic_cast<const Projector*>(parent())) {
        const uint32_t maximum = projector->deviceInfo().maxPointsPerSecond;
        if (rate > maximum)
            rate = maximum;
    }
    // Coming after the device limit, this still gives 1 when the device maximum is 0. The next
    // line keeps the rate within the signed field.
    rate = std::max<uint32_t>(rate, 1u);
    rate = std::min<uint32_t>(rate, static_cast<uint32_t>(std::numeric_limits<int32_t>::max()));
    {
        WriteLocker lock(this);
        m_pointsPerSecond = static_cast<int32_t>(rate);
    }
    changed();
    return true;
}

void ScannerSettings::setExtraValue(int& value)
{
    // The caller's variable receives the limited value: 200 becomes 180 and enables it, -5 becomes
    // 0 and disables it.
    value = std::max(0, std::min(180, value));
    m_extraValue = static_cast<uint32_t>(value);
    m_extraValueEnabled = value != 0;
}

void ScannerSettings::setCurve(const CurvePointList& curve)
{
    // The work is done on a copy, so the lock is held only for the final move.
    CurvePointList sorted = curve;
    for (auto& p : sorted) {
        p.first = clamped(p.first, 0.0, 1.0, 0.0);
        p.second = clamped(p.second, 0.0, 1.0, 0.0);
    }
    // Sorting must follow the limiting, because a NaN x has no place in an order until it has
    // become 0.
    sortCurve(sorted);
    {
        WriteLocker lock(this);
        m_curve = std::move(sorted);
    }
    changed();
}

double ScannerSettings::curveValue(double x) const
{
    // The KX:: prefix is needed, as the plain name would find this member instead of the free
    // function.
    return KX::curveValue(m_curve, x);
}

double ScannerSettings::offsetLimit(double amplitude)
{
    const double a = std::fabs(amplitude);
    // The sign only mirrors, so -12 V allows 4 V just like 12 V. The first case keeps the limit
    // from going negative: 30 V would otherwise give -5.
    return a >= MaxAmplitude ? 0.0 : MaxOffset - 0.5 * a;
}

Matrix4 ScannerSettings::outputMatrix() const
{
    bool ignored = false;
    // The amplitudes are limited first because the offset limits below are computed from them.
    const double ax = storedInRange(m_amplitudeX, -MaxAmplitude, MaxAmplitude, MaxAmplitude, ignored);
    const double ay = storedInRange(m_amplitudeY, -MaxAmplitude, MaxAmplitude, MaxAmplitude, ignored);
    const double ox = storedInRange(m_offsetX, -offsetLimit(ax), offsetLimit(ax), 0.0, ignored);
    const double oy = storedInRange(m_offsetY, -offsetLimit(ay), offsetLimit(ay), 0.0, ignored);
    Matrix4 m;
    if (m_swapXY) {
        // Only the first two rows are replaced, so x takes y and y takes x.
        const double rows[8] = {0, 1, 0, 0, 1, 0, 0, 0};
        std::copy(rows, rows + 8, m.m);
    }
    // Shifting by half a unit makes the range -32768..32767 symmetric about 0. Mirroring then maps
    // -32768 to 32767 exactly, once the shift is undone below.
    m = Matrix4::multiply(Matrix4::translation(Vector(0.5, 0.5, 0.0)), m);
    const double sx = (m_invertX ? -ax : ax) / MaxAmplitude;
    const double sy = (m_invertY ? -ay : ay) / MaxAmplitude;
    m = Matrix4::multiply(Matrix4::scaling(Vector(sx, sy, 0.0)), m);
    // One volt is 3276.75 units, and the -0.5 undoes the shift above. At 12 V amplitude and 4 V
    // offset the top point becomes 32767.5 * 0.6 + 13107 - 0.5 = 32767, just inside the range.
    const double tx = ox * 32767.5 / MaxOffset - 0.5;
    const double ty = oy * 32767.5 / MaxOffset - 0.5;
    m = Matrix4::multiply(Matrix4::translation(Vector(tx, ty, 0.0)), m);
    return m;
}

}  // namespace KX
