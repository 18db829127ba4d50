/*
 * Hands out the show tree's key provider and sets its program key from the settings, with the
 * built-in key as the fallback.
 */
#include "app/shell/containerkeys.h"

#include "app/showtree/showfileitembytes.h"
#include "engine/model/container/defaultkeyprovider.h"

#include <QByteArray>
#include <QSettings>

#include <cstring>

KX::BlockFileKeyProvider* ContainerKeys::provider()
{
    // The show tree's payloads and loader take the same key from the same place.
    return ShowFileItemBytes::containerKeys();
}

void ContainerKeys::applyKeySetting(const QSettings& settings)
{
    std::array<uint8_t, 32> key = KX::DefaultKeyProvider::builtInProgramKey();
    const QByteArray builtIn(reinterpret_cast<const char*>(key.data()), int(key.size()));
    const QString text = settings.value(QStringLiteral("Files/DocumentKey"), QString::fromLatin1(builtIn.toHex()))
                             .toString();
    QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    // fromHex() skips characters that are not hex digits, so the text's length is checked too: 32
    // bytes from exactly 64 characters, or the built-in key stays.
    if (bytes.size() == int(key.size()) && text.size() == 2 * int(key.size()))
        std::memcpy(key.data(), bytes.constData(), key.size());
    bytes.fill('\0');
    ShowFileItemBytes::setContainerProgramKey(key);
}
