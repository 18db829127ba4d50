#include "app/timeline/ruler/playheadpreviews.h"

#include "app/showtree/showfileitempainter.h"
#include "app/timeline/ruler/rulerhost.h"
#include "app/timeline/timeaxis.h"
#include "engine/geometry/frames/frame.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace TimeLine {

namespace {

// Paints the frame's objects from index `first` on over the painter's picture, as painting the
// whole frame would paint them after the ones before. The frame is left as it was.
void paintFrom(KX::Frame& frame, unsigned first, ShowFileItemPainter& framePainter, QPainter& painter,
               const QRect& picture)
{
    if (first >= frame.childCount())
        return;
    KX::Frame tail;
    std::vector<KX::ShowFileItem*> taken;
    for (unsigned i = frame.childCount(); i-- > first;)
        taken.push_back(frame.takeChildAt(i));
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        tail.appendChild(*it);
    framePainter.paintItem(&tail, &painter, picture, 0);
    frame.moveObjectsFrom(tail);
}

} // namespace

const std::vector<PlayheadPreviews::Preview>& PlayheadPreviews::at(const RulerHost& host, int32_t p)
{
    const TimeAxis& axis = host.timeAxis();
    if (!m_valid || m_column != p || m_timeSpan != axis.timeSpan() || m_pixelSpan != axis.pixelSpan() ||
        m_rowHeight != host.rowHeight() || m_rowCount != host.rowCount() ||
        m_generation != host.treeGeneration() || m_bus != host.currentBus())
        render(host, p);
    return m_previews;
}

void PlayheadPreviews::render(const RulerHost& host, int32_t p)
{
    ++m_renders;
    m_previews.clear();
    const TimeAxis& axis = host.timeAxis();
    m_valid = true;
    m_column = p;
    m_timeSpan = axis.timeSpan();
    m_pixelSpan = axis.pixelSpan();
    m_rowHeight = host.rowHeight();
    m_rowCount = host.rowCount();
    m_generation = host.treeGeneration();
    m_bus = host.currentBus();

    const int side = m_rowHeight - 3;
    if (side <= 0 || p == std::numeric_limits<int32_t>::max())
        return;
    const int64_t t = axis.pixelToTime(p + 1);
    const KX::RenderSettings settings;
    KX::RenderContext context;
    context.bus = host.currentBus();
    ShowFileItemPainter framePainter;
    const auto picture = [&](int row, const KX::Frame& frame) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        framePainter.paintItem(&frame, &painter, QRect(0, 0, side, side), 0);
        painter.end();
        m_previews.push_back({row, std::move(image)});
    };

    // The rows that get a preview, by track; and each group holding such a track.
    std::unordered_map<const KX::ShowFileItem*, int> wanted;
    std::vector<const KX::TrackGroup*> groups;
    std::unordered_set<const KX::TrackGroup*> seenGroups;
    for (int i = 0; i < m_rowCount; ++i) {
        const KX::Track* track = host.trackAtRow(i);
        if (!track || !host.hasItemAt(i, p))
            continue;
        const auto* group = dynamic_cast<const KX::TrackGroup*>(track->parent());
        if (!group) {
            // A track right under the act (older files) shows alone.
            KX::Frame frame;
            if (track->renderAt(frame, t, settings, context))
                picture(i, frame);
            continue;
        }
        wanted.emplace(track, i);
        if (seenGroups.insert(group).second)
            groups.push_back(group);
    }
    for (const KX::TrackGroup* group : groups) {
        // One walk of the group by its own render walk, from its last child back as far as its
        // first wanted track; each wanted row takes the frame as it stands after its own track.
        // The picture grows with the walk: items that only add objects add them after the ones
        // before, so only those are painted on top; after one that may change any object (an
        // effect), all of them. A nested group only appends its own objects.
        size_t left = 0;
        for (const KX::ShowFileItem* child : group->children())
            left += wanted.count(child);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // One painter for the whole walk (each paint leaves its state as it found it); the rows
        // take copies, so the picture is never shared while it is painted on.
        QPainter painter(&image);
        unsigned painted = 0;
        bool stale = false;
        KX::Frame frame;
        KX::TrackGroup::renderGroupInto(
            *group,
            [&](const KX::ShowFileItem& child, KX::Frame& sofar, bool rendered) {
                const auto* track = dynamic_cast<const KX::Track*>(&child);
                if (!track)
                    return true;
                const auto* playing = dynamic_cast<const KX::TrackItem*>(track->itemAt(t));
                if (playing && playing->changesFrameObjects())
                    stale = true;
                const auto it = wanted.find(track);
                if (it == wanted.end())
                    return true;
                if (rendered) {
                    if (stale) {
                        painter.end();
                        image.fill(Qt::transparent);
                        painter.begin(&image);
                        painted = 0;
                        stale = false;
                    }
                    paintFrom(sofar, painted, framePainter, painter, image.rect());
                    painted = sofar.childCount();
                    m_previews.push_back({it->second, image.copy()});
                }
                return --left > 0;
            },
            frame, t, settings, context);
    }
    std::sort(m_previews.begin(), m_previews.end(),
              [](const Preview& a, const Preview& b) { return a.row < b.row; });
}

} // namespace TimeLine
