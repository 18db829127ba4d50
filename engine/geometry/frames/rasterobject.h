#pragma once

#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/matrix4.h"

#include <cstdint>
#include "engine/model/typeids.h"

namespace KX {

class MediaObject;

// Stands for a picture of a media object at a media time, placed by a 2D transform and faded
// by an alpha; media clips put one into the frames they render and the video surface shows it.
// It has no laser points and stores nothing but the layer id. The media references are plain
// pointers, neither linked nor owned: such objects live only in frames rendered while the clip
// exists.
class RasterObject : public LaserObject
{
public:
    static constexpr int kTypeId = TypeId::RasterObject;
    static constexpr int kClassVersion = 1;

    RasterObject();
    RasterObject(const RasterObject& other);
    ~RasterObject() override;

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { m_alpha = alpha; }
    const Matrix4& placement() const { return m_transform; }
    void setPlacement(const Matrix4& m) { m_transform = m; }
    const MediaObject* mediaObject() const { return m_mediaObject; }
    void setMediaObject(const MediaObject* media) { m_mediaObject = media; }
    // Identifies the picture across frames (the video surface keeps one item per clip).
    const ShowFileItem* mediaClip() const { return m_mediaClip; }
    void setMediaClip(const ShowFileItem* clip) { m_mediaClip = clip; }
    // Microseconds into the footage.
    int64_t mediaTime() const { return m_mediaTime; }
    void setMediaTime(int64_t time) { m_mediaTime = time; }
    int32_t playMode() const { return m_playMode; }
    void setPlayMode(int32_t mode) { m_playMode = mode; }

    // --- Item operations ---
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    // The base's layer id is written at this class version, which the base does not read back:
    // it is passed over here, so a load does not count it as data left unread.
    void readData(BlockFile& file) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Frame-object operations ---
    // The copy carries layer id 0.
    std::unique_ptr<LaserObject> copy() const override;
    void render(const RenderSettings& settings, OutputPartList& parts) const override;
    void paint(const RenderSettings& settings, Paintable& painter, const BoundingBox& clip) const override;
    // The move applies after the existing placement.
    void translate(const Vector& offset) override;
    BoundingBox boundingBox() const override;
    void transform(const Matrix4& m) override;
    void warp(const WarpFunction& w) override;
    void recolor(ColorOperation& op) override;
    // Fades the picture: alpha scaled by (255 - colour alpha) / 255.
    void applyColor(const uint32_t& colour, const BoundingBox& box, bool inside) override;
    void applyAccentColor(const uint32_t& colour, const BoundingBox& box, bool inside) override;
    double depth() const override;
    void applyGradientFill(const GradientFill& fill) override;
    void applyGradientFillToAccents(const GradientFill& fill, const BoundingBox& box, bool inside) override;
    Vector centroid() const override;
    size_t nodeCount() const override;

private:
    void copyMediaFrom(const RasterObject& source);

    double m_alpha = 1.0;
    Matrix4 m_transform;
    const MediaObject* m_mediaObject = nullptr;
    const ShowFileItem* m_mediaClip = nullptr;
    int64_t m_mediaTime = 0;
    int32_t m_playMode = 0;
};

}  // namespace KX
