#pragma once

#include "engine/model/timeline/trackitem.h"

#include <string>

namespace KX {

// A text on the timeline; plays nothing.
class CommentClip : public TrackItem
{
  public:
    static constexpr int kTypeId = 0xB479E5;
    static constexpr int kClassVersion = 1;

    CommentClip();

    const std::string& comment() const { return m_comment; }
    // One change.
    void setComment(const std::string& comment);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    int typeId() const override;

    // Renders nothing and plays on no bus: both false.
    bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                const RenderContext& context) const override;
    bool isOnBus(const ShowFileItem* bus) const override;

  private:
    std::string m_comment;
};

} // namespace KX
