/*
 * Holds one piece of footage as stored fields plus decoded audio, which is handed in through
 * setMediaData and is not written to the block. A reader asks openMedia for a device; it tries the
 * file found by mediaFilePath, then the embedded bytes. writeData and readData must keep the same
 * field order, since only bare values are written.
 */
#include "engine/model/mediaobject.h"

#include "engine/base/storedrange.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/typeids.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace KX {

MediaObject::MediaObject() : ShowFileItem(1, false) {}

std::shared_ptr<const AudioBuffer> MediaObject::mediaData() const
{
    return m_audio;
}

void MediaObject::setMediaData(std::shared_ptr<const AudioBuffer> audio)
{
    {
        WriteLocker lock(this);
        m_audio = std::move(audio);
    }
    // Runs after the inner block has released the write lock.
    changed();
}

std::string MediaObject::mediaFilePath(const std::string& compositionFolder) const
{
    if (path.empty())
        return std::string();
    const QString stored = QString::fromStdString(path);
    const QFileInfo direct(stored);
    if (direct.isFile() && direct.isReadable())
        return path;
    if (compositionFolder.empty())
        return std::string();
    // Only the base name is taken from the document, so a stored "../x" cannot leave the folder.
    const QString base = QFileInfo(QString(stored).replace('\\', '/')).fileName();
    // Backslashes have become slashes, so "D:\clips\a.wav" gives "a.wav" on every platform. A path
    // ending in a slash gives an empty name, and "." or ".." would name a folder.
    if (base.isEmpty() || base == "." || base == "..")
        return std::string();
    const QFileInfo fallback(QDir(QString::fromStdString(compositionFolder)).filePath(base));
    if (fallback.isFile() && fallback.isReadable())
        return fallback.filePath().toStdString();
    return std::string();
}

std::unique_ptr<QIODevice> MediaObject::openMedia(const std::string& compositionFolder) const
{
    const std::string file = mediaFilePath(compositionFolder);
    if (!file.empty()) {
        auto device = std::make_unique<QFile>(QString::fromStdString(file));
        // If the open fails, control goes on to the embedded bytes.
        if (device->open(QIODevice::ReadOnly))
            return device;
    }
    // The size check keeps the cast to int from overflowing. QBuffer copies the bytes, so the
    // device does not depend on this item.
    if (!embeddedData.empty() && embeddedData.size() <= size_t(std::numeric_limits<int>::max())) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(embeddedData.data(), static_cast<int>(embeddedData.size()));
        if (buffer->open(QIODevice::ReadOnly))
            return buffer;
    }
    return nullptr;
}

void MediaObject::writeData(BlockFile& file) const
{
    file.writeString(path);
    file.writeUInt32(kind);
    file.writeInt64(duration);
    file.writeString(thumbnail);
    file.writeString(embeddedData);
}

void MediaObject::readData(BlockFile& file)
{
    // The decoded audio belonged to the old path or bytes, so it must not survive a read.
    m_audio.reset();
    path = file.readString();
    kind = file.readUInt32();
    duration = checkedStored(file, file.readInt64(), 0, MaxStoredTime, "medium duration");
    thumbnail = file.readString();
    embeddedData = file.readString();
}

void MediaObject::copyData(const ShowFileItem& other)
{
    const auto* media = dynamic_cast<const MediaObject*>(&other);
    if (!media)
        return;
    path = media->path;
    thumbnail = media->thumbnail;
    duration = media->duration;
    kind = media->kind;
    embeddedData = media->embeddedData;
    m_audio = media->m_audio;
}

bool MediaObject::acceptsChild(int) const
{
    return false;
}

int MediaObject::typeId() const
{
    return TypeId::MediaObject;
}

}  // namespace KX
