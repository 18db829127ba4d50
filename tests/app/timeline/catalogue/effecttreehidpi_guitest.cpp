// The catalogue on a display of device pixel ratio 2: a program of its own, since the scale is
// taken when the application starts.
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/catalogue/timelineeffectlist.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

#include <cstdlib>
#include <memory>

using TimeLine::TimeLineEffectList;

namespace {

// The comma expression sets the variable while the program's globals are initialised, before main
// can create the application. The last argument 1 replaces a value already present in the
// environment.
const bool kScaled = (setenv("QT_SCALE_FACTOR", "2", 1), true);

// Keeps the icon of the last row drawn.
class IconCatcher : public QProxyStyle
{
  public:
    // Records the icon and then lets the base style draw as usual. The delegate's finished option
    // only becomes visible at this point, on its way to the style.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem)
            if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                icon = row->icon;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const.
    mutable QIcon icon;
};

TEST(EffectTreeHiDpi, PreviewsAreRenderedAtTwiceTheIconSize)
{
    ASSERT_TRUE(kScaled);
    KXStageTest::registerStageTypes();
    std::unique_ptr<KX::ShowFileItem> catalogue(TimeLineEffectList::build());
    EffectTree tree;
    TimeLineEffectList::fillTreeItem(tree.invisibleRootItem(), catalogue.get());
    auto* catcher = new IconCatcher;
    tree.setStyle(catcher);
    tree.show();
    // Confirms that the scale took effect; at ratio 1 the size check below would mean nothing.
    ASSERT_EQ(tree.devicePixelRatio(), 2);
    const QModelIndex fadeOut = tree.model()->index(1, 0, tree.model()->index(5, 0));
    ASSERT_EQ(fadeOut.data().toString(), QStringLiteral("Fade Out"));
    QImage image(400, 120, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.widget = &tree;
    option.rect = QRect(0, 0, 200, 55);
    option.decorationSize = QSize(44, 44);
    tree.itemDelegate()->paint(&painter, option, fadeOut);
    ASSERT_FALSE(catcher->icon.isNull());
    // An icon size of 44 at ratio 2 needs 88 real pixels a side.
    EXPECT_TRUE(catcher->icon.availableSizes().contains(QSize(88, 88)));
    // A widget doesn't own the style it is given, so the test deletes it, but only after the tree
    // has let go of it.
    tree.setStyle(nullptr);
    delete catcher;
}

} // namespace
