#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace KX {
class ProjectionBus;
}

namespace TimeLine {

class RulerHost;

// The playhead's per-row previews: for each row whose track has an item at the playhead's
// column, an image of what its track produces there composited with the tracks after it in its
// group. Kept until the column, the zoom, the bus or the host's tree generation changes, so a
// display tick that leaves the playhead on its column renders nothing. Each group is walked
// once by the group's own render walk, every row taking the frame as it stands after its own
// track, so the rows of a group cost one walk instead of one walk each.
class PlayheadPreviews
{
  public:
    struct Preview
    {
        int row;
        QImage image; // (rowHeight - 3) square, transparent where nothing is drawn
    };

    // The previews at content column p of the host's axis.
    const std::vector<Preview>& at(const RulerHost& host, int32_t p);
    // Forgets what was rendered; the next call renders again.
    void clear() { m_valid = false; }
    // How often the previews were rendered (not taken from the cache).
    uint64_t renderCount() const { return m_renders; }

  private:
    void render(const RulerHost& host, int32_t p);

    std::vector<Preview> m_previews;
    bool m_valid = false;
    int32_t m_column = 0;
    int64_t m_timeSpan = 0;
    uint32_t m_pixelSpan = 0;
    int m_rowHeight = 0;
    int m_rowCount = 0;
    uint64_t m_generation = 0;
    const KX::ProjectionBus* m_bus = nullptr;
    uint64_t m_renders = 0;
};

} // namespace TimeLine
