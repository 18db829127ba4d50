#pragma once

#include <QByteArray>
#include <QTransform>

#include <cstdint>
#include <memory>

class QBuffer;
class QGraphicsItem;
class QGraphicsScene;
class QMediaPlayer;

namespace KX {
class MediaObject;
class RasterObject;
} // namespace KX

// One piece of media footage on the video surface: a still image or a video played by a media
// player, placed where the show's media clip puts its raster object. The window's layer table
// owns it. Main thread. The layer reads its medium only while it builds (the caller has checked
// that the medium is still in the show) and keeps copies of what it needs, so a medium removed
// later is never read.
class MediaLayer
{
  public:
    MediaLayer() = default;
    ~MediaLayer();
    MediaLayer(const MediaLayer&) = delete;
    MediaLayer& operator=(const MediaLayer&) = delete;

    // Builds item, player and stream by the media's kind (image or video; any other kind builds
    // nothing) and adds the item to the scene. `media` is null or a medium still in the show.
    void build(const KX::MediaObject* media, QGraphicsScene* scene);
    // Brings the layer up to date with one raster object of the current frame, whose medium is
    // `media` when it is still in the show and null otherwise (the raster's own pointer is not
    // read: the frame may be older than the show); z is its index among the frame's children.
    void update(const KX::RasterObject& raster, const KX::MediaObject* media, bool seek, bool playing, int z,
                QGraphicsScene* scene);
    // Stops the player, deletes the item, and schedules player and stream for deletion.
    void release();

    // A player is re-positioned only beyond this drift from the show's media time, in
    // microseconds, so that timing noise causes no stutter.
    static constexpr int64_t driftTolerance = 80000;

    QGraphicsItem* item = nullptr;
    QTransform baseTransform;
    QMediaPlayer* player = nullptr;
    QBuffer* streamBuffer = nullptr;
    std::unique_ptr<QByteArray> streamBytes;
    // The medium built from: compared, never read after build.
    const KX::MediaObject* mediaObject = nullptr;
    // The medium's duration in microseconds, copied at build.
    int64_t mediaDuration = 0;
    bool alive = false;

  private:
    void buildImage(const KX::MediaObject& media);
    void buildVideo(const KX::MediaObject& media);
    void synchronisePlayer(const KX::RasterObject& raster, bool seek, bool playing);
};
