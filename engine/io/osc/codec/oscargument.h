#pragma once

#include <QMetaType>
#include <QVariant>

#include <vector>

namespace KX {
namespace OSC {

// One received OSC argument: its type tag character and its value (int for i, qlonglong for h,
// qulonglong for t, float for f, double for d, unsigned int for c, m and r, QByteArray for s, S and
// b). Tags that carry no data (T, F, N, I, [, ]), tags the reader does not know, arguments whose
// data was missing and f or d values that are not finite all have an invalid QVariant.
struct OscArgument
{
    char type = 0;
    QVariant value;
};

} // namespace OSC
} // namespace KX

Q_DECLARE_METATYPE(KX::OSC::OscArgument)
Q_DECLARE_METATYPE(std::vector<KX::OSC::OscArgument>)
