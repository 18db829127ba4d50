#pragma once

#include "engine/model/showfileitem.h"

#include <memory>
#include <string>

class QIODevice;

namespace KX {

class AudioBuffer;

// Media footage of a show: a file referred to by path or embedded as bytes, plus, at run time,
// its decoded audio. The decoded audio is immutable once handed over and shared by copies, so a
// render thread that holds it keeps it alive while the editor replaces it.
class MediaObject : public ShowFileItem
{
public:
    enum Kind : uint32_t { NoKind = 0, Audio = 1, Image = 2, Video = 3 };

    MediaObject();

    // Plain fields; whoever edits them holds the item's WriteLocker meanwhile and reports the
    // change with changed().
    std::string path;
    std::string thumbnail;  // PNG bytes
    int64_t duration = 0;   // microseconds
    uint32_t kind = NoKind;
    std::string embeddedData;

    std::shared_ptr<const AudioBuffer> mediaData() const;
    // Replaces the decoded audio (or drops it with null) under the write lock; one change.
    void setMediaData(std::shared_ptr<const AudioBuffer> audio);

    // The media file to decode: `path` when it names a readable file, else the file of the same
    // base name in the composition's folder (never anything outside it), else "".
    std::string mediaFilePath(const std::string& compositionFolder) const;
    // That file opened read-only, else the embedded bytes as a read-only device, else null.
    std::unique_ptr<QIODevice> openMedia(const std::string& compositionFolder) const;

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    std::shared_ptr<const AudioBuffer> m_audio;
};

}  // namespace KX
