#pragma once

#include <QHash>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

// The document of every view of rich text a file stored (notes, descriptions, info texts). Its
// HTML may name anything; nothing it names is fetched: no file, no network. Pictures carried in
// the text (data: URLs) and the program's own resources are decoded by the bounded picture rule,
// no larger than the text shows them and all of them together within a pixel budget. Every other
// picture, and every background picture, is a blank stand-in: an empty answer would make the
// toolkit's image handler read the named file itself.
class StoredRichTextDocument : public QTextDocument
{
  public:
    // The most one view of the text holds of its pictures: the largest side of one, and the
    // pixels of all of them together.
    struct PictureBounds
    {
        int side;
        qint64 pixels;
    };
    // An editor or a dialog: a few pictures at screen size.
    static constexpr PictureBounds kEditorBounds{2048, qint64(4096) * 4096};

    explicit StoredRichTextDocument(QObject* parent = nullptr, PictureBounds bounds = kEditorBounds);

    // The pixels the decoded pictures of the text hold.
    qint64 picturePixels() const { return m_pixels; }

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    // The picture `name` gives in the text, decoded for the largest size an image of the text
    // asks for it; the blank stand-in when no image names it or the rule refuses it.
    QImage decodePicture(const QUrl& name);
    // The largest width and height the images naming `name` ask for (0: not given); invalid when
    // no image names it.
    QSize requestedSize(const QUrl& name) const;
    // Forgets the pictures no image of the text names any longer (after the text was replaced).
    void dropUnusedPictures();

    PictureBounds m_bounds;
    QHash<QUrl, QImage> m_pictures;
    qint64 m_pixels = 0;
};
