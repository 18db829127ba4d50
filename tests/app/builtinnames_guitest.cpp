// Names and labels the program makes or ships, in the user's language: a new animation's first
// layer, the built-in gradients as the lists show them, the test frames' mapping column, the
// timeline's status labels, the transparent swatch's label, and the file dialog's detail columns.

#include "app/animationeditor/lists/coloritemdelegate.h"
#include "app/projectors/mapping/regionsproxymodel.h"
#include "app/projectors/testframes/testframes.h"
#include "app/shell/programstartup.h"
#include "app/showtree/dialogprompt.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/transport/transport.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/model/layers.h"
#include "engine/model/palettecolor.h"
#include "engine/model/projectors.h"
#include "engine/output/projector/projector.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"
#include "tests/support/widgetapplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString screenshotPath(const QString& name)
{
    QDir dir(QDir::current());
    dir.mkpath(QStringLiteral("builtinnames-screenshots"));
    return dir.filePath(QStringLiteral("builtinnames-screenshots/") + name + QStringLiteral(".png"));
}

struct Language
{
    const char* code;
    const char* defaultLayer;
    const char* rainbow;
    const char* transparent;
    const char* testFrames;
    const char* remaining;  // the remaining time's label
    const char* freshCode;  // the mark of a timecode just received
};

const Language Languages[] = {
    {"en", "Default Layer", "Rainbow", "Transparent", "Test Frames", "Rem", "TCR"},
    {"de", "Standardebene", "Regenbogen", "Transparent", "Testbilder", "Rest", "TCE"},
    {"ko", "기본 레이어", "무지개", "투명", "테스트 프레임", "남음", "TC수신"},
    {"zh", "默认图层", "彩虹", "透明", "测试帧", "剩余", "TC收"},
};

void PrintTo(const Language& l, std::ostream* out)
{
    *out << l.code;
}

// The program's and the toolkit's texts of a language for the test's span; "en" installs none.
struct Translation
{
    ProgramTranslators translators;
    explicit Translation(const QString& language)
    {
        ProgramStartup::registerShowTypes();
        ProgramStartup::registerResources();
        if (language != QLatin1String("en"))
            translators = ProgramStartup::installTranslators(language);
    }
};

class BuiltInNames : public ::testing::TestWithParam<Language>
{};

TEST_P(BuiltInNames, NewLayersAndBuiltInGradientsReadInTheLanguage)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    std::unique_ptr<KX::ShowFileItem> layers(KX::ShowFileItem::create(KX::TypeId::Layers));
    ASSERT_TRUE(layers && layers->childCount() == 1);
    EXPECT_EQ(layers->child(0)->name(), l.defaultLayer);
    EXPECT_EQ(KX::Layers::defaultLayerName(), l.defaultLayer);
    // The gradient keeps its stored name; the list shows it translated, and a user's own as stored.
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("Rainbow", KX::TypeId::Gradient).toStdString(),
              l.rainbow);
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("My Rainbow", KX::TypeId::Gradient).toStdString(),
              "My Rainbow");
}

TEST_P(BuiltInNames, TheTestFramesColumnAndTheStatusLabelsReadInTheLanguage)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    KX::Projectors projectors;
    auto* projector = static_cast<KX::Projector*>(KX::ShowFileItem::create(KX::TypeId::Projector));
    projectors.appendChild(projector);
    for (const char* name : {"Main", Settings::TestFrames::DefaultTarget}) {
        KX::ShowFileItem* region = KX::ShowFileItem::create(KX::TypeId::ProjectionRegion);
        region->setName(name);
        projector->mappings()->appendChild(region);
    }
    std::unique_ptr<KX::ShowFileItem> busses(KX::ShowFileItem::create(KX::TypeId::ProjectionBusses));
    KX::ShowFileItem* main = KX::ShowFileItem::create(KX::TypeId::ProjectionBus);
    main->setName("Main");
    busses->appendChild(main);
    Settings::RegionsProxyModel table(nullptr, [&] { return &projectors; }, [&] { return busses.get(); });
    table.updateColumns();
    const int column = table.columnOfBus(Settings::TestFrames::DefaultTarget);
    ASSERT_GT(column, table.busCount());
    EXPECT_EQ(table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), l.testFrames);
    EXPECT_EQ(table.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "Main");
    // The mapping keeps the name the test frames' players look for.
    EXPECT_EQ(table.busName(column), Settings::TestFrames::DefaultTarget);

    const QString remaining = TimeLine::Transport::positionText(0, 1500000, true);
    EXPECT_TRUE(remaining.startsWith(QString::fromUtf8(l.remaining) + QLatin1Char(' '))) << remaining.toStdString();
    EXPECT_EQ(TimeLine::Transport::timeCodeText("TCR 01:02:03:04").toStdString(),
              std::string(l.freshCode) + " 01:02:03:04");
    // The labels are sized for the longest text they show in the language.
    QFont digits(QStringLiteral("Digital-7"));
    const QFontMetrics metrics(digits);
    EXPECT_GE(metrics.horizontalAdvance(TimeLine::Transport::widestPositionText()), metrics.horizontalAdvance(remaining));
}

TEST_P(BuiltInNames, TheTransparentSwatchNamesItselfOnAPlainBacking)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    KX::PaletteColor colour(0x00000000);
    colour.setName("Transparent");
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QVariant::fromValue<KX::ShowFileItem*>(&colour), Qt::UserRole);

    AnimationEditor::ColorItemDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 30);
    const QColor base(40, 60, 90), text(250, 250, 250);
    option.palette.setColor(QPalette::Base, base);
    option.palette.setColor(QPalette::Text, text);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    EXPECT_TRUE(image.save(screenshotPath(QStringLiteral("transparent-swatch-") +
                                                                 QLatin1String(l.code)),
                           "PNG"));
    // Under the name's first letters: the backing and the letters, no checkerboard black or white.
    int backing = 0, checkerboard = 0;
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
        file.write(QByteArray(123456, 'x'));
    }
    // The dialog reads and writes its header in the toolkit's settings: a store of the test's own.
    struct OwnToolkitSettings
    {
        QTemporaryDir store;
        OwnToolkitSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path()); }
        ~OwnToolkitSettings()
        {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } settings;
    QFileDialog dialog(nullptr, QStringLiteral("Open"), folder.path(), QStringLiteral("All files (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    DialogPrompt::fitFileDialogColumns(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.show();
    if (files->rowCount(files->index(folder.path())) < 2)
        loaded.wait(5000);
    QApplication::processEvents();
    // Each detail column as wide as its title and contents, and all of it inside the view.
    QHeaderView* header = view->header();
    for (int column = 1; column < header->count(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
        EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column));
        EXPECT_GE(header->sectionViewportPosition(column), 0);
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), view->viewport()->width());
    }
    dialog.grab().save(screenshotPath(QStringLiteral("file-dialog-") + QLatin1String(l.code)),
                       "PNG");
}

INSTANTIATE_TEST_SUITE_P(Languages, BuiltInNames, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

} // namespace
