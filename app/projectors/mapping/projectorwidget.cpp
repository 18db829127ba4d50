/*
 * Draws a projector's picture and turns a press on its middle into a test frame. Painting drives
 * the pictures: paintEvent compares the pixel ratio and the stage picture's bytes with those the
 * cached images were built from and calls updateImages on a mismatch. It then asks the dialog for
 * an output frame, which decides between the on picture with the frame over it and the off
 * picture. The three mouse handlers share the pressed flag, so a release ends the test frame only
 * after a press that began in the test area.
 */
#include "app/projectors/mapping/projectorwidget.h"

#include "app/projectors/mapping/mappingdialog.h"
#include "app/pictures/boundedpicture.h"
#include "app/showtree/showfileitempainter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/model/previewprojector.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Settings {

namespace {

// The stage picture of the projector's first preview, or nothing.
const std::string* stagePictureOf(const KX::Projector* projector)
{
    // The pointer leads into the preview item itself, so callers fetch it anew for each use and
    // keep a copy of the bytes, not the pointer.
    const KX::ShowFileItem* previews = projector ? projector->previews() : nullptr;
    const KX::ShowFileItem* first = previews ? previews->firstChildOfType(KX::TypeId::PreviewProjector) : nullptr;
    return first ? &static_cast<const KX::PreviewProjector*>(first)->icon : nullptr;
}

QImage renderedSvg(const QString& file, int side, float ratio)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing | QPainter::SmoothPixmapTransform);
    QSvgRenderer(file).render(&painter, QRectF(0, 0, side, side));
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

ProjectorWidget::ProjectorWidget(QWidget* parent) : QWidget(parent) {}

void ProjectorWidget::setProjector(KX::Projector* projector)
{
    // Zero matches no ratio, since paintEvent asks for at least 1, so the next paint rebuilds the
    // images.
    if (projector != m_projector)
        builtRatio = 0;
    m_projector = projector;
    update();
}

void ProjectorWidget::setDialog(MappingDialog* dialog)
{
    m_dialog = dialog;
}

void ProjectorWidget::updateImages(float ratio)
{
    // The side is in device pixels: a ratio of 2 gives 128, and the ratio set on the image brings
    // it back to 64 when drawn.
    const int side = int(PictureSize * ratio);
    const std::string* bytes = stagePictureOf(m_projector);
    if (bytes && !bytes->empty()) {
        // Size checked from the header and decoded straight at the picture's size: a stored
        // picture never costs more than the few pixels it is shown at.
        QByteArray data = QByteArray::fromRawData(bytes->data(), int(std::min<size_t>(bytes->size(), INT_MAX)));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImage picture = readBoundedPicture(&buffer, QSize(side, side));
        if (!picture.isNull()) {
            // Forces the exact square whatever size the reader returned; other proportions are
            // stretched.
            picture = picture.convertToFormat(QImage::Format_ARGB32)
                          .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            picture.setDevicePixelRatio(ratio);
            // A stage picture has one look, so the frame drawn on top is what shows that the
            // projector runs.
            offImage = picture;
            onImage = picture;
            builtRatio = ratio;
            builtFrom = *bytes;
            return;
        }
    }
    onImage = renderedSvg(QStringLiteral(":/res/projector.svg"), side, ratio);
    offImage = renderedSvg(QStringLiteral(":/res/projector-off.svg"), side, ratio);
    builtRatio = ratio;
    // Undecodable bytes are not tried again until they change.
    builtFrom = bytes ? *bytes : std::string();
}

void ProjectorWidget::paintEvent(QPaintEvent*)
{
    // Rounded to a whole number, so 1.25 builds at 1 and 1.5 at 2.
    const auto ratio = float(std::max(1, int(std::lround(devicePixelRatioF()))));
    const std::string* bytes = stagePictureOf(m_projector);
    const std::string& wanted = bytes ? *bytes : std::string();
    if (ratio != builtRatio || wanted != builtFrom)
        updateImages(ratio);
    QPainter painter(this);
    std::unique_ptr<KX::Frame> frame = m_dialog && m_projector ? m_dialog->outputFrame(m_projector) : nullptr;
    if (!frame) {
        painter.drawImage(pictureOrigin(), offImage);
        return;
    }
    painter.drawImage(pictureOrigin(), onImage);
    painter.setRenderHint(QPainter::Antialiasing);
    ShowFileItemPainter framePainter;
    framePainter.paintItem(frame.get(), &painter, contentsRect().adjusted(1, 1, -1, -1), 0.0);
}

void ProjectorWidget::mousePressEvent(QMouseEvent* event)
{
    if (!testArea().contains(event->pos())) {
        // The list underneath selects the row.
        event->ignore();
        return;
    }
    // Set even without a projector or dialog, so that the matching move and release are accepted
    // here too.
    pressed = true;
    event->accept();
    if (m_projector && m_dialog)
        m_dialog->showProjectorTestFrame(m_projector);
}

void ProjectorWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed)
        event->accept();
    else
        event->ignore();
}

void ProjectorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed) {
        event->ignore();
        return;
    }
    event->accept();
    pressed = false;
    if (m_dialog)
        m_dialog->clearTestFrame();
}

} // namespace Settings
