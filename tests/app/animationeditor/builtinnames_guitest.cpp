// Names the program makes or ships, in the user's language: a new animation's first layer, the
// built-in gradients as the lists show them, the transparent swatch's label, and the file
// dialog's detail columns.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/lists/coloritemdelegate.h"
#include "app/shell/programstartup.h"
#include "app/showtree/dialogprompt.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/model/layers.h"
#include "engine/model/palettecolor.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One row of expected texts in UTF-8, matching what toStdString() returns. The rows are the test
// parameters too, so a new row runs all three tests in that language.
struct Language
{
    // Also the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and part of the screenshot names.
    const char* code;
    const char* defaultLayer;
    const char* rainbow;
    const char* transparent;
};

const Language Languages[] = {
    {"en", "Default Layer", "Rainbow", "Transparent"},
    {"de", "Standardebene", "Regenbogen", "Transparent"},
    {"ko", "기본 레이어", "무지개", "투명"},
    {"zh", "默认图层", "彩虹", "透明"},
};

// The program's and the toolkit's texts of a language for the test's span; "en" installs none.
struct Translation
{
    // Held as a member so that the translators stay for as long as this object; each test
    // therefore keeps it in a named local.
    ProgramTranslators translators;
    explicit Translation(const QString& language)
    {
        // Runs for English too, before any translator is installed.
        ProgramStartup::registerResources();
        if (language != QLatin1String("en"))
            translators = ProgramStartup::installTranslators(language);
    }
};

// Has no state of its own; it hands each test its Language row through GetParam().
class BuiltInNames : public ::testing::TestWithParam<Language>
{};

TEST_P(BuiltInNames, NewLayersAndBuiltInGradientsReadInTheLanguage)
{
    const Language& l = GetParam();
    // The translators go in before the layers are created, because create() already yields a named
    // first layer.
    Translation language(QString::fromLatin1(l.code));
    std::unique_ptr<KX::ShowFileItem> layers(KX::ShowFileItem::create(KX::TypeId::Layers));
    ASSERT_TRUE(layers && layers->childCount() == 1);
    EXPECT_EQ(layers->child(0)->name(), l.defaultLayer);
    EXPECT_EQ(KX::Layers::defaultLayerName(), l.defaultLayer);
    // The gradient keeps its stored name; the list shows it translated, and a user's own as stored.
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("Rainbow", KX::TypeId::Gradient).toStdString(),
              l.rainbow);
    // The whole name has to match: this one contains a built-in name and still stays untranslated.
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("My Rainbow", KX::TypeId::Gradient).toStdString(),
              "My Rainbow");
}

TEST_P(BuiltInNames, TheTransparentSwatchNamesItselfOnAPlainBacking)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    KX::PaletteColor colour(0x00000000);
    colour.setName("Transparent");
    QStandardItemModel model(1, 1);
    // The model stores a bare pointer to a colour on the stack. The colour is declared before the
    // model and so outlives it.
    model.setData(model.index(0, 0), QVariant::fromValue<KX::ShowFileItem*>(&colour), Qt::UserRole);

    AnimationEditor::ColorItemDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 30);
    // Neither colour is pure black or white, so the pixel counts below can tell the backing and
    // the letters from a checkerboard.
    const QColor base(40, 60, 90), text(250, 250, 250);
    option.palette.setColor(QPalette::Base, base);
    option.palette.setColor(QPalette::Text, text);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // Whatever the delegate leaves unpainted stays red and does not count as backing.
    image.fill(Qt::red);
    {
        // The scope ends the painter before the image is saved and its pixels are read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    EXPECT_TRUE(image.save(KXAnimationEditorTest::screenshotPath(QStringLiteral("transparent-swatch-") +
                                                                 QLatin1String(l.code)),
                           "PNG"));
    // Under the name's first letters: the backing and the letters, no checkerboard black or white.
    int backing = 0, checkerboard = 0;
    // The sample is 16 by 8 pixels, 128 in all. Asking for more than 16 of plain backing leaves
    // ample room for letters and their smoothed edges.
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 20; ++x) {
            const QRgb p = image.pixel(x, y);
            backing += QColor(p) == base;
            checkerboard += p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(backing, 16);
    EXPECT_EQ(checkerboard, 0);
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("Transparent", KX::TypeId::PaletteColor).toStdString(),
              l.transparent);
}

TEST_P(BuiltInNames, TheFileDialogShowsItsDetailColumnsWhole)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"show.kxc", "a rather long animation name.kxa"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Gives the size column a six-digit file size to show, next to two different file types.
        file.write(QByteArray(123456, 'x'));
    }
    QFileDialog dialog(nullptr, QStringLiteral("Open"), folder.path(), QStringLiteral("All files (*)"));
    // Qt's own dialog has the file model and the tree view that findChild() looks up below; a
    // native one would offer no such widgets to measure.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    // Called before the dialog is shown, while the widths are measured after the folder has loaded
    // and the pending events have run.
    DialogPrompt::fitFileDialogColumns(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.show();
    // Waits only while the two files are not both listed, so a folder that has already loaded does
    // not cost the five seconds. The spy exists before show() and misses no signal from it.
    if (files->rowCount(files->index(folder.path())) < 2)
        loaded.wait(5000);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    dialog.grab().save(KXAnimationEditorTest::screenshotPath(QStringLiteral("file-dialog-") + QLatin1String(l.code)),
                       "PNG");
    QHeaderView* header = view->header();
    // Starts at 1, as the name column in front need not show its text whole.
    for (int column = 1; column < header->count(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
        // QTreeView declares its override of sizeHintForColumn() protected, while the base class
        // has it public. The call is virtual, so it still reaches the tree view's version.
        EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column));
    }
}

// Names each run by its language code, so a failure reads as, for example,
// Languages/BuiltInNames.TheFileDialogShowsItsDetailColumnsWhole/de.
INSTANTIATE_TEST_SUITE_P(Languages, BuiltInNames, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

} // namespace
