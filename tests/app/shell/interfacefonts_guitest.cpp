/*
 * Checks that the application's font, with the fallback fonts of the system, has glyphs for the
 * German, Korean and Chinese texts of the interface and for the circled letter in the title. Each
 * text is laid out and its glyphs are searched for index 0; then it is drawn into an image that is
 * saved in the current folder for viewing.
 */
#include "tests/app/shell/support/shellfixture.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>

namespace KXShellTest {
namespace {

// Glyph 0 is a font's "missing" box; fontconfig's fallback must find another font before that.
int missingGlyphs(const QString& text, const QFont& font)
{
    // Glyphs exist only once a line has been created. Fallback can split the text into several
    // runs with a font each, so all runs are searched.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    return missing;
}

TEST(InterfaceFonts, TheLanguageNamesAndTheTitleHaveGlyphs)
{
    const QString texts[] = {
        QLocale(QLocale::German).nativeLanguageName() + QStringLiteral(" (de)"),
        QLocale(QLocale::Korean).nativeLanguageName() + QStringLiteral(" (ko)"),
        QLocale(QLocale::Chinese).nativeLanguageName() + QStringLiteral(" (zh)"),
        // The timeline editor's title starts with a circled V.
        QString(QChar(0x24CB)) + QStringLiteral("antorel"),
        QString::fromUtf8("타임라인 편집기 时间线编辑器"),
    };
    const QFont font = QGuiApplication::font();
    // Each text has a row of 24 pixels, so five texts make the image 120 high; the first baseline
    // at 18 lies inside the first row.
    QImage image(480, 24 * int(std::size(texts)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    int y = 18;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(missingGlyphs(text, font), 0) << "no font has these characters: install fonts-noto-cjk";
        painter.drawText(8, y, text);
        y += 24;
    }
    painter.end();
    EXPECT_TRUE(image.save(QDir::current().filePath(QStringLiteral("shell_interface_fonts.png"))));
}

} // namespace
} // namespace KXShellTest
