/*
 * Shows one medium as a graphics item stretched over the laser square and keeps it in step with
 * the show. An update rebuilds the layer when its medium changes, corrects the player, then places
 * the item by the base transform followed by the raster's placement. Images are decoded at once,
 * while a video leaves a player, and for embedded data a buffer, that outlive release until the
 * event loop deletes them.
 */
#include "app/preview/video/medialayer.h"

#include "app/pictures/boundedpicture.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/model/mediaobject.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsVideoItem>
#include <QImage>
#include <QMediaPlayer>
#include <QUrl>

#include <limits>

MediaLayer::~MediaLayer()
{
    release();
}

// Overwrites the item, player and stream pointers without freeing them, so release must run first,
// as update does.
void MediaLayer::build(const KX::MediaObject* media, QGraphicsScene* scene)
{
    mediaObject = media;
    mediaDuration = media ? media->duration : 0;
    if (!media)
        return;
    if (media->kind == KX::MediaObject::Image)
        buildImage(*media);
    else if (media->kind == KX::MediaObject::Video)
        buildVideo(*media);
    if (item && scene)
        scene->addItem(item);
}

void MediaLayer::buildImage(const KX::MediaObject& media)
{
    // The picture's size is checked from its header before it is decoded.
    QImage image;
    if (!media.path.empty()) {
        QFile file(QString::fromStdString(media.path));
        if (file.open(QIODevice::ReadOnly))
            image = readBoundedPicture(&file, QSize());
    } else if (media.embeddedData.size() <= size_t(std::numeric_limits<int>::max())) {
        // Wraps the medium's bytes without copying them, which holds because decoding ends before
        // this function returns.
        QByteArray bytes = QByteArray::fromRawData(media.embeddedData.data(), int(media.embeddedData.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        image = readBoundedPicture(&buffer, QSize());
    }
    // A failed decode leaves the item null, which update tolerates, and zero sizes are kept out of
    // the divisions below.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    item = new QGraphicsPixmapItem(QPixmap::fromImage(image));
    // Whatever its aspect ratio, the image covers the whole laser square, upright on screen.
    baseTransform = QTransform::fromScale(65535.0 / image.width(), -65535.0 / image.height()) *
                    QTransform::fromTranslate(-32768, 32768);
}

void MediaLayer::buildVideo(const KX::MediaObject& media)
{
    player = new QMediaPlayer(nullptr, QMediaPlayer::LowLatency);
    if (!media.path.empty()) {
        player->setMedia(QUrl::fromLocalFile(QString::fromStdString(media.path)));
    } else {
        // The player goes on reading after build, so it needs a copy that survives the medium's
        // removal.
        streamBytes = std::make_unique<QByteArray>(media.embeddedData.data(), int(media.embeddedData.size()));
        streamBuffer = new QBuffer(streamBytes.get());
        streamBuffer->open(QIODevice::ReadOnly);
        player->setMedia(QMediaContent(), streamBuffer);
    }
    auto* video = new QGraphicsVideoItem;
    video->setSize(QSizeF(65535, 65535));
    // Spans y from -32768 to 32767, which the flip turns into 32768 to -32767, the same edges an
    // image gets.
    video->setOffset(QPointF(-32768, -32768));
    video->setVisible(true);
    player->setVideoOutput(video);
    item = video;
    // The show's audio is played by the engine, not here.
    player->setVolume(0);
    player->play();
    baseTransform = QTransform::fromScale(1, -1);
}

void MediaLayer::release()
{
    if (player)
        player->stop();
    if (item) {
        if (QGraphicsScene* scene = item->scene())
            scene->removeItem(item);
        delete item;
        item = nullptr;
    }
    // Posted for deletion ahead of the buffer, so that the player goes before the stream it reads.
    if (player) {
        player->deleteLater();
        player = nullptr;
    }
    if (streamBuffer) {
        // The buffer reads the bytes until it goes: it takes them along.
        QByteArray* bytes = streamBytes.release();
        QObject::connect(streamBuffer, &QObject::destroyed, [bytes] { delete bytes; });
        streamBuffer->deleteLater();
        streamBuffer = nullptr;
    }
    streamBytes.reset();
}

void MediaLayer::update(const KX::RasterObject& raster, const KX::MediaObject* media, bool seek, bool playing,
                        int z, QGraphicsScene* scene)
{
    alive = true;
    if (media != mediaObject) {
        release();
        baseTransform = QTransform();
        build(media, scene);
    }
    const double* m = raster.placement().m;
    // Takes the x and y parts of a row-major matrix four wide: x' = m0 x + m1 y + m3 and y' = m4 x
    // + m5 y + m7, with z dropped.
    const QTransform rasterTransform(m[0], m[4], m[1], m[5], m[3], m[7]);
    if (player)
        synchronisePlayer(raster, seek, playing);
    if (item) {
        item->setOpacity(raster.alpha());
        // Qt applies the left factor first: medium to laser square, then square to the raster's
        // place.
        item->setTransform(baseTransform * rasterTransform);
        item->setZValue(z);
    }
}

void MediaLayer::synchronisePlayer(const KX::RasterObject& raster, bool seek, bool playing)
{
    const int64_t t = raster.mediaTime();
    if (seek) {
        player->setPosition(t / 1000);
        if (playing)
            player->play();
        else
            player->pause();
        return;
    }
    if (!playing) {
        player->pause();
        return;
    }
    // The player counts milliseconds, the show microseconds: position 5000 against a time of
    // 5050000 gives -50000, within tolerance, so the player is left alone.
    const int64_t drift = int64_t(player->position()) * 1000 - t;
    if (drift >= -driftTolerance && drift <= driftTolerance)
        return;
    const int64_t duration = mediaDuration;
    if (t > duration) {
        // Past the end the last picture stays up.
        player->pause();
        player->setPosition(duration / 1000);
    } else {
        player->setPosition(t / 1000);
        player->play();
    }
}
