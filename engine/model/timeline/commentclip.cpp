/*
 * Keeps one text as a timeline item, stored and read after the base item's data; render and
 * isOnBus answer false for every input.
 */
#include "engine/model/timeline/commentclip.h"

#include "engine/model/container/blockfile.h"

namespace KX {

CommentClip::CommentClip() : TrackItem(kClassVersion, true) {}

void CommentClip::setComment(const std::string& comment)
{
    {
        WriteLocker lock(this);
        m_comment = comment;
    }
    changed();
}

void CommentClip::writeData(BlockFile& file) const
{
    TrackItem::writeData(file);
    file.writeString(m_comment);
}

void CommentClip::readData(BlockFile& file)
{
    TrackItem::readData(file);
    m_comment = file.readString();
}

void CommentClip::copyData(const ShowFileItem& other)
{
    // An item of another type leaves this clip untouched, base data included, because the test
    // comes before TrackItem::copyData.
    const auto* clip = dynamic_cast<const CommentClip*>(&other);
    if (!clip)
        return;
    TrackItem::copyData(other);
    m_comment = clip->m_comment;
}

int CommentClip::typeId() const
{
    return kTypeId;
}

bool CommentClip::render(Frame&, const int64_t&, const RenderSettings&, const RenderContext&) const
{
    return false;
}

bool CommentClip::isOnBus(const ShowFileItem*) const
{
    return false;
}

} // namespace KX
