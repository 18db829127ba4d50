// The stage picture of the demo composition on the built-in projector setup, sampled over the
// whole show: it never blows out to white.

#include "tests/app/preview/support/glapplication.h"

#include "app/preview/previewimagerenderer.h"
#include "engine/model/composition/compositionfile.h"
#include "engine/model/container/defaultkeyprovider.h"
#include "engine/model/projectors.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "tests/app/showtree/support/alltypes.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace T = KX::TypeId;

// Pixels whose every channel is at least this bright count as blown out.
constexpr int kWhite = 250;

double whiteFraction(const QImage& image)
{
    long long white = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) >= kWhite && qGreen(line[x]) >= kWhite && qBlue(line[x]) >= kWhite)
                ++white;
    }
    return double(white) / double(image.width() * image.height());
}

// The setup a first start takes: one projector showing "Main" with one default placement.
std::unique_ptr<KX::ShowFileItem> builtInSetup()
{
    std::unique_ptr<KX::ShowFileItem> setup(KX::ShowFileItem::create(T::Projectors));
    auto* projector = static_cast<KX::Projector*>(KX::ShowFileItem::create(T::Projector));
    projector->setName("Projector 1");
    setup->appendChild(projector);
    projector->previews()->appendNewChild(T::PreviewProjector);
    for (const char* bus : {"Test Frames", "Main"}) {
        KX::ShowFileItem* region = KX::ShowFileItem::create(T::ProjectionRegion);
        region->setName(bus);
        projector->mappings()->appendChild(region);
    }
    return setup;
}

TEST(DemoStage, StaysInRangeOverTheWholeShow)
{
    KXShowTreeTest::registerShowTreeTypes();

    KX::DefaultKeyProvider keys;
    std::string error;
    std::unique_ptr<KX::Show> show =
        KX::CompositionFile::read(KX_RESOURCES_DIR "/Demo Show/Demo Show.kxc", &keys, error);
    ASSERT_TRUE(show) << error;
    KX::ShowFile root;
    KX::Show* demo = show.release();
    root.appendChild(demo);
    KX::ShowFileItem* setup = builtInSetup().release();
    root.appendChild(setup);
    root.resolveLinks();
    auto* act = static_cast<KX::Act*>(demo->firstChildOfType(T::Act));
    ASSERT_TRUE(act);

    PreviewImageRenderer renderer;
    renderer.setProjectors(static_cast<KX::Projectors*>(setup));
    if (!renderer.init(QSize(960, 540)))
        GTEST_SKIP() << "no OpenGL context: " << renderer.errorString().toStdString();
    // Every 100 ms through the title, which crosses the middle from 2 s to 14 s, and every
    // second after it.
    ASSERT_GE(act->endTime, 20000000);
    for (int64_t t = 0; t < act->endTime; t += t < 15000000 ? 100000 : 1000000) {
        const QImage image = renderer.render(act, t, t);
        ASSERT_FALSE(image.isNull());
        if (t == 6700000) {
            const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/demostage-6.7s.png");
            EXPECT_TRUE(image.save(path)) << path.toStdString();
        }
        EXPECT_LT(whiteFraction(image), 0.01) << "at " << t / 1000 << " ms";
    }
}

} // namespace

int main(int argc, char** argv)
{
    return KXPreviewTest::runGlTests(argc, argv);
}
