// Every view of rich text a file stored, over a note naming a gigapixel picture: carried in the
// text, as a file, and as a small file whose reading would show. No view reads a file, and no
// view holds more of a picture than it shows.

#include "app/animationeditor/dialogs/sequencesettingsdialog.h"
#include "app/lighting/fixtures/fixtureeditor.h"
#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/projectors/pages/settingspageprojector.h"
#include "app/shell/programstartup.h"
#include "app/showtree/storedrichtextdocument.h"
#include "app/timeline/editor/showsettingsdialog.h"
#include "app/timeline/panels/commentparameterswidget.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixtures.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"

#include "tests/support/widgetapplication.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Draws and encodes in memory. A mono image needs one bit a pixel, so 16000 x 16000 takes 32 MB
// here where 32-bit colour would take about 1 GB, and a single flat colour compresses well enough
// to be carried inside a text.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    // A new QImage has uninitialised pixels. In a mono image 1 is a colour index, not a shade.
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One view showing a text: the objects it shows live as long as it does.
struct Shown
{
    // Declared before the widget because members are destroyed in reverse order: the view goes
    // first, then the item it points to. The fixture library entry leaves this empty.
    std::unique_ptr<KX::ShowFileItem> owner;
    std::unique_ptr<QWidget> widget;
    // Borrowed from the widget's children, and null when the view has no edit of the expected
    // name.
    QTextEdit* edit = nullptr;
};

struct View
{
    const char* name;
    // Builds a fresh view on each call, with the html already stored in the item it shows.
    std::function<Shown(const std::string& html)> show;
};

// Searches all descendants by object name and type. A renamed edit gives null, which the test
// reports through its first assertion.
QTextEdit* editNamed(QWidget* widget, const char* name)
{
    return widget->findChild<QTextEdit*>(QLatin1String(name));
}

// Each entry sets the html on a model item, never on the edit, so the text reaches the screen
// through the view's own loading. The lambdas run only when the test calls them, so building this
// table creates no widget before the application exists.
const View views[] = {
    {"projector page description",
     [](const std::string& html) {
         Shown s;
         auto* projector = new KX::Projector;
         s.owner.reset(projector);
         projector->setDescription(html);
         s.widget = std::make_unique<Settings::SettingsPageProjector>(nullptr, projector, nullptr,
                                                                      Settings::FirmwareSource());
         s.edit = editNamed(s.widget.get(), "editDescription");
         return s;
     }},
    {"comment panel",
     [](const std::string& html) {
         Shown s;
         auto* clip = new KX::CommentClip;
         s.owner.reset(clip);
         clip->setComment(html);
         auto panel = std::make_unique<TimeLine::CommentParametersWidget>(nullptr, nullptr);
         panel->setItem(clip);
         // Fetched before the move on the next line leaves panel null.
         s.edit = panel->textEdit();
         s.widget = std::move(panel);
         return s;
     }},
    {"animation settings info",
     [](const std::string& html) {
         Shown s;
         auto* animation = new KX::Sequence;
         s.owner.reset(animation);
         animation->setInfo(html);
         s.widget = std::make_unique<AnimationEditor::SequenceSettingsDialog>(nullptr, animation);
         s.edit = editNamed(s.widget.get(), "textEditInfo");
         return s;
     }},
    {"show settings info",
     [](const std::string& html) {
         Shown s;
         auto* root = new KX::ShowFile;
         s.owner.reset(root);
         auto* show = new KX::Show;
         // The text goes on the show while the dialog is given the act, so the act has to hang
         // below the show, inside a show file, before the dialog is built.
         root->firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
         auto* act = new KX::Act;
         show->appendChild(act);
         show->setInfo(html);
         s.widget = std::make_unique<TimeLine::ShowSettingsDialog>(nullptr, act);
         s.edit = editNamed(s.widget.get(), "textEditInfo");
         return s;
     }},
    {"fixture editor description",
     [](const std::string& html) {
         Shown s;
         auto* definition = new KX::Lighting::Fixtures;
         s.owner.reset(definition);
         auto* personality = new KX::Lighting::Fixture;
         personality->setName("Default");
         personality->setDescription(html);
         definition->appendChild(personality);
         auto editor = std::make_unique<FixtureEditor>(nullptr);
         // The editor takes the whole definition, though the description belongs to the
         // personality inside it, so the child is appended first.
         editor->setFixture(definition);
         s.edit = editNamed(editor.get(), "textEditDescription");
         s.widget = std::move(editor);
         return s;
     }},
    {"fixture library preview",
     [](const std::string& html) {
         Shown s;
         // Every picture stores a definition named "Spot" again, so the library is dropped before
         // each selector is built, and once more in TearDown.
         FixtureLibrarySelector::dropLibrary();
         auto selector = std::make_unique<FixtureLibrarySelector>(nullptr);
         auto* definition = new KX::Lighting::Fixtures;
         definition->setName("Spot");
         auto* personality = new KX::Lighting::Fixture;
         personality->setName("Default");
         personality->setManufacturer("Acme");
         personality->setType("Spot");
         personality->setDescription(html);
         definition->appendChild(personality);
         // From here on only the item returned by the store is used for the preview, through its
         // first child, not the two local pointers.
         KX::ShowFileItem* stored = selector->storeDefinition(definition);
         KX::ShowFileItem* shown = stored ? stored->child(0) : nullptr;
         selector->updatePreviewWidget(selector->libraryModel()->indexOfItem(shown));
         s.edit = selector->previewText;
         s.widget = std::move(selector);
         return s;
     }},
};

class StoredRichTextViews : public ::testing::Test
{
  protected:
    // Runs once, before any test body creates a show item.
    static void SetUpTestSuite() { ProgramStartup::registerShowTypes(); }
    void TearDown() override { FixtureLibrarySelector::dropLibrary(); }
};

// Goes through 6 views with 5 pictures each, 30 pairs. A failed ASSERT ends the whole test at that
// pair, while a failed EXPECT lets the remaining pairs run.
TEST_F(StoredRichTextViews, NoViewReadsAFileOrHoldsAGigapixelPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray huge = pngOf(16000, 16000);
    const QString hugeFile = QDir(folder.path()).filePath(QStringLiteral("huge.png"));
    const QString smallFile = QDir(folder.path()).filePath(QStringLiteral("small.png"));
    // Both files really exist, so a view that did read them would succeed and exceed its limit.
    // Each QFile closes at the end of its turn, which puts the bytes on disk before a view is
    // built.
    for (const auto& [path, bytes] : {std::pair(hugeFile, huge), std::pair(smallFile, pngOf(40, 30))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString inText = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(huge.toBase64());
    const QString shownSmall = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngOf(3000, 1500).toBase64());
    struct Picture
    {
        const char* name;
        QString source;
        QSize largest; // the most the view may hold of it
    };
    // A limit of 1 x 1 means the picture itself must not be held. The last one may be held scaled
    // down: 3000 x 1500 shown 200 wide is 100 high.
    const Picture pictures[] = {
        {"gigapixel in the text", inText, QSize(1, 1)},
        {"gigapixel file", QUrl::fromLocalFile(hugeFile).toString(), QSize(1, 1)},
        // Read, it would show at its own 40 x 30.
        {"small file", QUrl::fromLocalFile(smallFile).toString(), QSize(1, 1)},
        {"small file by path", smallFile, QSize(1, 1)},
        {"large picture shown small", shownSmall, QSize(200, 100)},
    };
    for (const View& view : views) {
        for (const Picture& picture : pictures) {
            SCOPED_TRACE(std::string(view.name) + ", " + picture.name);
            const std::string html =
                QStringLiteral("<p>Note <img src=\"%1\" width=\"200\"></p>").arg(picture.source).toStdString();
            // Destroyed at the end of each turn, so one pair's picture cannot count in the
            // document of the next.
            Shown shown = view.show(html);
            ASSERT_NE(shown.edit, nullptr);
            // A view using a plain QTextDocument gives null here and fails.
            auto* document = dynamic_cast<StoredRichTextDocument*>(shown.edit->document());
            ASSERT_NE(document, nullptr);
            shown.widget->resize(640, 480);
            shown.edit->resize(400, 300);
            (void)shown.edit->grab(); // lays the text out and paints it: the pictures are asked for
            // Asking for the size makes the document finish its layout, including parts outside
            // the grabbed area.
            document->setTextWidth(400);
            (void)document->size();
            // The key must be the same address as in the img tag.
            const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(picture.source));
            // A resource may be a decoded image or raw bytes. Bytes give a null image here and are
            // decoded below, so a document that kept the encoded picture is measured by its full
            // size.
            QImage held = resource.value<QImage>();
            if (held.isNull())
                held.loadFromData(resource.toByteArray());
            // Together with a 1 x 1 limit this demands exactly one pixel, as an empty resource
            // fails too.
            ASSERT_FALSE(held.isNull());
            EXPECT_LE(held.width(), picture.largest.width());
            EXPECT_LE(held.height(), picture.largest.height());
            // Limits the document's own count as well: 20000 pixels for the picture shown small, 1
            // for the others. The cast makes the product 64-bit.
            EXPECT_LE(document->picturePixels(), qint64(picture.largest.width()) * picture.largest.height());
        }
    }
}

} // namespace
