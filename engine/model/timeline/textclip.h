#pragma once

#include "engine/model/timeline/randomkey.h"
#include "engine/model/timeline/trackitem.h"

#include <cstdint>
#include <string>

namespace KX {

class ProjectionBus;
class Sequence;

// Shows laser text scrolling from right to left across the output area over the clip's span.
// The timeline's text editor lays the text out with the text fields into the clip's first
// animation child (one or more frames); rendering uses only that animation.
class TextClip : public TrackItem
{
  public:
    static constexpr int kTypeId = 0xB479F8;
    static constexpr int kClassVersion = 1;

    TextClip();
    ~TextClip() override;

    // Carried; rendering does not use them.
    int32_t morphType = 0;
    int32_t morphTransition = 2;
    RandomKey randomKey{};
    // The text editor's fields.
    std::string text;
    std::string fontName;
    bool laserFont = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int32_t align = 0;
    // The text panel's ranges as factors: height 0..100 %, character spacing 50..500 %.
    static constexpr double MaxHeight = 1.0;
    static constexpr double MinSpacing = 0.5;
    static constexpr double MaxSpacing = 5.0;

    double height = 1.0;
    double spacing = 1.0;

    ProjectionBus* bus() const { return m_bus; }
    const std::string& busName() const { return m_busName; }
    // Replaces the link; one change.
    void setBus(ProjectionBus* bus);
    // The laid-out text: the first animation child, or null.
    Sequence* textAnimation() const;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    // A change of the bus is not the clip's change.
    void linkChanged(ShowFileItem* target) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Timeline operations ---
    bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                const RenderContext& context) const override;
    // False without a bus; else whether the bus has the name of the clip's bus.
    bool isOnBus(const ShowFileItem* bus) const override;

  private:
    ProjectionBus* m_bus = nullptr;
    std::string m_busName;
};

} // namespace KX
