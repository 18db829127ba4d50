// The document of stored rich text: it reads no file and no network, decodes the pictures the
// text carries no larger than the text shows them, and holds no more than its pixel budget.
#include "app/showtree/storedrichtextdocument.h"

#include "tests/app/showtree/support/guienvironment.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextImageFormat>

#include <gtest/gtest.h>

namespace {

QString pngDataUrl(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QSize shownSize(StoredRichTextDocument& document, const QString& source)
{
    document.setTextWidth(600);
    (void)document.size(); // lays the text out: the image handler asks for its pictures
    const QImage image = document.resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
    return image.size();
}

TEST(StoredRichTextDocument, PicturesAreDecodedAtTheSizeTheTextShowsThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString local = QDir(folder.path()).filePath(QStringLiteral("local.png"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(local));
    struct Case
    {
        const char* name;
        QString source;
        QString size; // the img element's size attributes
        QSize expected;
    };
    const QString wide = pngDataUrl(3000, 1000);
    const Case cases[] = {
        {"small, own size", pngDataUrl(20, 10), QString(), QSize(20, 10)},
        {"larger than the view shows", wide, QString(), QSize(2048, 682)},
        {"shown at a given width", wide, QStringLiteral("width=\"300\""), QSize(300, 100)},
        {"shown at a given size", wide, QStringLiteral("width=\"90\" height=\"90\""), QSize(90, 30)},
        {"a given size larger than its own", pngDataUrl(20, 10), QStringLiteral("width=\"400\""), QSize(20, 10)},
        {"gigapixel", pngDataUrl(16000, 16000), QStringLiteral("width=\"50\""), QSize(1, 1)},
        {"file URL", QUrl::fromLocalFile(local).toString(), QString(), QSize(1, 1)},
        {"plain path", local, QString(), QSize(1, 1)},
        {"network", QStringLiteral("http://127.0.0.1:9/x.png"), QString(), QSize(1, 1)},
        {"a drawing, even the program's own", QStringLiteral(":/res/projector-off.svg"), QString(), QSize(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredRichTextDocument document;
        document.setHtml(QStringLiteral("<p>x<img src=\"%1\" %2></p>").arg(c.source, c.size));
        EXPECT_EQ(shownSize(document, c.source), c.expected);
        EXPECT_LE(document.picturePixels(), StoredRichTextDocument::kEditorBounds.pixels);
    }
}

TEST(StoredRichTextDocument, ManyPicturesStayWithinTheBudget)
{
    // Distinct pictures of the largest size a view shows, more than the budget holds.
    const StoredRichTextDocument::PictureBounds bounds{256, qint64(256) * 256 * 3};
    StoredRichTextDocument document(nullptr, bounds);
    QString html;
    std::vector<QString> sources;
    for (int i = 0; i < 8; ++i) {
        sources.push_back(pngDataUrl(256, 256 - i));
        html += QStringLiteral("<img src=\"%1\">").arg(sources.back());
    }
    document.setHtml(html);
    int decoded = 0;
    for (const QString& source : sources)
        decoded += shownSize(document, source).width() > 1;
    EXPECT_EQ(decoded, 3);
    EXPECT_LE(document.picturePixels(), bounds.pixels);

    // A new text starts afresh: the pictures of the old one are let go.
    const QString next = pngDataUrl(200, 100);
    document.setHtml(QStringLiteral("<img src=\"%1\">").arg(next));
    EXPECT_EQ(shownSize(document, next), QSize(200, 100));
    EXPECT_LE(document.picturePixels(), qint64(200) * 100 + 8);
}

TEST(StoredRichTextDocument, BackgroundsAndStyleSheetsAreNotFetched)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sheet = QDir(folder.path()).filePath(QStringLiteral("red.css"));
    {
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("p { color: #ff0000; }");
    }
    const QString background = pngDataUrl(4000, 4000);
    StoredRichTextDocument document;
    document.setHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
                                    "<body background=\"%2\"><p>text</p></body></html>")
                         .arg(QUrl::fromLocalFile(sheet).toString(), background));
    (void)document.size();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_LE(document.picturePixels(), 1);
}

// An image put in by editing (a paste) is asked for like one the text brought.
TEST(StoredRichTextDocument, InsertedPicturesTakeTheSameRoad)
{
    StoredRichTextDocument document;
    QTextCursor cursor(&document);
    QTextImageFormat image;
    const QString source = pngDataUrl(3000, 30);
    image.setName(source);
    image.setWidth(100);
    cursor.insertImage(image);
    EXPECT_EQ(shownSize(document, source), QSize(100, 1));
}

} // namespace
