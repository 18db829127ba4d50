// The preview options dialog: loading a placement into its controls, live edits, OK as one undo
// step, Cancel restoring, and the stored icon picture.

#include "app/timeline/stage/previewoptionsdialog.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"
#include "tests/support/recordingprompt.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectors.h"
#include "engine/output/projector/projector.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QUndoStack>
#include <QTemporaryDir>
#include <QFile>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class PreviewOptionsTest : public ::testing::Test
{
  protected:
    // The model is built on the document's tree, so the document has to be declared before it. The
    // placement under test is the first preview of the first projector.
    PreviewOptionsTest() : model(document.root.get())
    {
        KX::ShowFileItem* setup = document.root->firstChildOfType(KX::TypeId::Projectors);
        projector = dynamic_cast<KX::Projector*>(setup->child(0));
        placement = dynamic_cast<KX::PreviewProjector*>(projector->previews()->child(0));
        stack = model.undoStack(model.undoStackIndexFor(placement));
    }
    // Members are destroyed in reverse order, which would take the model before the tree it
    // follows. Resetting the root here lets the tree go first; projector and placement dangle from
    // then on.
    ~PreviewOptionsTest() override { document.root.reset(); }

    // Finds a control by its object name at any depth. The names are those set in the dialog; a
    // wrong name or type answers null, and the callers use the result unchecked, so a renamed
    // control crashes the test.
    template <typename T>
    T* control(PreviewOptionsDialog& dialog, const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }

    // A snapshot for exact comparison: the doubles go in as raw bytes, so even a change in the
    // last bit shows. A field not listed here can change without a test noticing, so a new one has
    // to be added.
    std::string bytesOf(const KX::ShowFileItem& item) const
    {
        const KX::PreviewProjector& p = dynamic_cast<const KX::PreviewProjector&>(item);
        std::string out;
        auto add = [&out](double v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
        for (double v : {p.position.x, p.position.y, p.position.z, p.target.x, p.target.y, p.target.z, p.scanX,
                         p.scanY, p.rotation, p.intensity})
            add(v);
        // The string in second place makes each plus append a character; with plain chars only,
        // they would be summed as integers. The icon comes last because its length varies.
        out += char(p.showScreen) + std::string(1, char(p.showBeams)) + char(p.flag3) + char(p.flag4);
        return out + p.icon;
    }

    KXStageTest::CircleDocument document;
    ShowFileModel model;
    KX::Projector* projector = nullptr;
    KX::PreviewProjector* placement = nullptr;
    QUndoStack* stack = nullptr;
};

// The sign of a scan factor becomes the mirror box and its size the full angle, 2 * atan(0.32768 *
// size) in degrees. For -1.0 this is 2 * 18.143, shown as 36.29 with mirroring on; for -2.56073 it
// is 80. Intensity 0.375 is shown as 37.5 percent.
TEST_F(PreviewOptionsTest, LoadingFillsTheControlsWithoutChangingThePlacement)
{
    struct Case
    {
        double scanX, scanY, rotation, intensity;
        bool mirrorX, mirrorY;
        double angleX, angleY, rotationShown, intensityShown;
    };
    const Case cases[] = {
        {-1.0, 1.0, 12.5, 0.375, true, false, 36.29, 36.29, 12.5, 37.5},
        // An angle under 1 degree shows the spin box's minimum and is kept as stored.
        {0.01, -2.56073, -90.0, 1.0, false, true, 1.0, 80.0, -90.0, 100.0},
    };
    for (const Case& c : cases) {
        placement->scanX = c.scanX;
        placement->scanY = c.scanY;
        placement->rotation = c.rotation;
        placement->intensity = c.intensity;
        // Taken before the dialog sees the placement. If filling the controls wrote back, rounding
        // would show: 0.01 is about 0.38 degrees, shown as 1.0, and 1.0 degree would be stored as
        // about 0.0266.
        const std::string before = bytesOf(*placement);
        PreviewOptionsDialog dialog;
        dialog.setModel(&model);
        dialog.setProjector(placement);
        EXPECT_EQ(control<QCheckBox>(dialog, "checkBoxMirrorX")->isChecked(), c.mirrorX);
        EXPECT_EQ(control<QCheckBox>(dialog, "checkBoxMirrorY")->isChecked(), c.mirrorY);
        EXPECT_NEAR(control<QDoubleSpinBox>(dialog, "doubleSpinBoxScanAngleX")->value(), c.angleX, 0.005);
        EXPECT_NEAR(control<QDoubleSpinBox>(dialog, "doubleSpinBoxScanAngleY")->value(), c.angleY, 0.005);
        EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(dialog, "doubleSpinBoxRotation")->value(), c.rotationShown);
        EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(dialog, "doubleSpinBoxIntensity")->value(), c.intensityShown);
        EXPECT_EQ(bytesOf(*placement), before);
        dialog.reject();
    }
}

// The passes build on each other: the OK pass ends with a redo, so the Cancel pass starts from the
// edited placement and must add no step of its own. One undo at the end therefore leads back to
// the very first state.
TEST_F(PreviewOptionsTest, EditsAreLiveOkIsOneUndoStepAndCancelRestores)
{
    ASSERT_NE(stack, nullptr) << "the projector setup has an undo stack";
    placement->scanX = -1.0;
    const std::string before = bytesOf(*placement);
    const int count = stack->count();

    struct Case
    {
        const char* what;
        bool ok;
    };
    for (const Case& c : {Case{"OK", true}, Case{"Cancel", false}}) {
        SCOPED_TRACE(c.what);
        const std::string start = bytesOf(*placement);
        PreviewOptionsDialog dialog;
        dialog.setModel(&model);
        dialog.setProjector(placement);
        // The slider counts thousandths of a degree, so 90000 is 90.0, and it moves the spin box
        // along with it.
        control<QSlider>(dialog, "sliderRotation")->setValue(90000);
        EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(dialog, "doubleSpinBoxRotation")->value(), 90.0);
        EXPECT_DOUBLE_EQ(placement->rotation, 90.0) << "the preview follows at once";
        control<QDoubleSpinBox>(dialog, "doubleSpinBoxIntensity")->setValue(37.5);
        EXPECT_DOUBLE_EQ(placement->intensity, 0.375);
        control<QCheckBox>(dialog, "checkBoxMirrorX")->setChecked(false);
        // Switching mirroring off makes the factor positive, and its size is worked out again from
        // the shown angle. As 36.29 is a rounded value, the result is about 1.0001 and not exactly
        // 1.
        EXPECT_NEAR(placement->scanX, std::tan(36.29 * M_PI / 360.0) / 0.32768, 1e-9);
        QImage picture(1000, 500, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        dialog.setIconImage(picture);
        EXPECT_FALSE(placement->icon.empty());
        if (c.ok) {
            dialog.accept();
            // Rotation, intensity, mirroring and icon were changed one after another, yet OK adds
            // a single step for all of them.
            ASSERT_EQ(stack->count(), count + 1);
            EXPECT_EQ(stack->text(stack->count() - 1),
                      QStringLiteral("Change Preview Settings for Projector %1").arg(QString::fromStdString(projector->name())));
            const std::string edited = bytesOf(*placement);
            EXPECT_NE(edited, start);
            stack->undo();
            EXPECT_EQ(bytesOf(*placement), start);
            // Leaves the edits in place for the next pass.
            stack->redo();
            EXPECT_EQ(bytesOf(*placement), edited);
        } else {
            dialog.reject();
            EXPECT_EQ(bytesOf(*placement), start);
            // Still only the step of the OK pass.
            EXPECT_EQ(stack->count(), count + 1);
        }
    }
    stack->undo();
    EXPECT_EQ(bytesOf(*placement), before);
}

// The picture is scaled to fit 256 by 256 with its proportions kept, and the rest stays
// transparent. 1000 x 500 becomes 256 x 128, leaving (256 - 128) / 2 = 64 rows above, so it fills
// rows 64 to 191. 100 x 400 becomes 64 x 256 and fills columns 96 to 159.
TEST_F(PreviewOptionsTest, AnIconIsStoredAsA256SquarePngCentred)
{
    struct Case
    {
        QSize size;
        int firstRow, lastRow, firstColumn, lastColumn;
    };
    const Case cases[] = {
        {{1000, 500}, 64, 191, 0, 255},
        {{100, 400}, 0, 255, 96, 159},
    };
    for (const Case& c : cases) {
        PreviewOptionsDialog dialog;
        dialog.setProjector(placement);
        QImage picture(c.size, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        dialog.setIconImage(picture);
        QImage stored;
        ASSERT_TRUE(stored.loadFromData(QByteArray::fromStdString(placement->icon), "PNG"));
        EXPECT_EQ(stored.size(), QSize(256, 256));
        auto opaque = [&stored](int x, int y) { return qAlpha(stored.pixel(x, y)) == 255; };
        EXPECT_TRUE(opaque(c.firstColumn, c.firstRow));
        EXPECT_TRUE(opaque(c.lastColumn, c.lastRow));
        // The pixel just outside each edge is looked at only where there is a margin; otherwise
        // the coordinate would lie outside the image.
        if (c.firstRow > 0)
            EXPECT_FALSE(opaque(128, c.firstRow - 1));
        if (c.lastRow < 255)
            EXPECT_FALSE(opaque(128, c.lastRow + 1));
        if (c.firstColumn > 0)
            EXPECT_FALSE(opaque(c.firstColumn - 1, 128));
        if (c.lastColumn < 255)
            EXPECT_FALSE(opaque(c.lastColumn + 1, 128));
        dialog.clearImage();
        EXPECT_TRUE(placement->icon.empty());
    }
}

// Bytes that start like a PNG but cannot be decoded: the label stays without a picture, and
// neither loading nor cancelling replaces the stored bytes.
TEST_F(PreviewOptionsTest, UndecodableIconBytesShowNothingAndStay)
{
    placement->icon = std::string("\x89PNG garbage", 12);
    PreviewOptionsDialog dialog;
    dialog.setProjector(placement);
    const QLabel* icon = dialog.findChild<QLabel*>(QStringLiteral("labelIcon"));
    ASSERT_NE(icon, nullptr);
    // A label that was never given a pixmap answers a null pointer, so that is asked first.
    EXPECT_TRUE(icon->pixmap() == nullptr || icon->pixmap()->isNull());
    dialog.reject();
    EXPECT_EQ(placement->icon, std::string("\x89PNG garbage", 12));
}


// A chosen file goes through the picture rule: one it refuses leaves the icon as it was. An icon
// file's directory does not bound the PNG inside it, a drawing reads the files it names.
TEST_F(PreviewOptionsTest, AChosenPictureTheRuleRefusesLeavesTheIcon)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString named = QDir(folder.path()).filePath(QStringLiteral("named.png"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(named));
    // One bit per pixel and two rows keep the file small, so it is the width that counts here and
    // not the amount of data.
    QImage wide(5000, 2, QImage::Format_Mono);
    wide.fill(1);
    const QString tooWide = QDir(folder.path()).filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(tooWide));
    const QString drawing = QDir(folder.path()).filePath(QStringLiteral("drawing.svg"));
    {
        // The block closes the file, so its contents are written out before the dialog reads it.
        QFile file(drawing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The drawing is small itself and names a small, readable PNG, so neither picture's size
        // is a reason to refuse it.
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                  "width='8' height='8'><image width='8' height='8' xlink:href='%1'/></svg>")
                       .arg(named)
                       .toUtf8());
    }
    const QString fine = QDir(folder.path()).filePath(QStringLiteral("fine.png"));
    ASSERT_TRUE(QImage(20, 10, QImage::Format_RGB32).save(fine));
    struct Case
    {
        QString path;
        bool stored;
    };
    const Case cases[] = {{tooWide, false}, {drawing, false}, {fine, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Starts each case without an icon, so an icon found afterwards can only come from this
        // file.
        placement->icon.clear();
        // Answers the question for a file name in place of a window that would wait for a user. It
        // is declared before the dialog, which holds a pointer to it, and so outlives it.
        KXTest::RecordingPrompt prompt;
        prompt.names.push_back(c.path);
        PreviewOptionsDialog dialog;
        dialog.setPrompt(&prompt);
        dialog.setProjector(placement);
        dialog.loadImage();
        EXPECT_EQ(!placement->icon.empty(), c.stored);
        dialog.reject();
    }
}

} // namespace
