// The programmer at its first size with the fixture library's moving head and colour par selected,
// in every shipped language: no two faders share a pixel, the fader area scrolls instead of
// squeezing them, and every key, tab and name shows its whole text.
#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/lighting/keys/attributekinds.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/programmer/presetprogrammer.h"
#include "app/shell/controllershellservices.h"
#include "app/shell/programstartup.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/app/lighting/programmer/support/programmerfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;

// Runs the programmer window once per shipped language and measures its laid-out widgets against
// font metrics and style rectangles. The tests that need a rig build it first through
// importFromLibrary(), which clones library personalities into the setup, then call openWindow()
// and select the fixtures to bring up their faders. The translators, the style sheet and the
// library are shared across the application, so SetUp() and TearDown() put them in place and take
// them away around each run. The text helpers work out what a key really draws, and the script
// helpers decide which languages must show no Latin letters.
class ProgrammerLayout : public KXProgrammerTest::ProgrammerFixture,
                         public ::testing::WithParamInterface<const char*>
{
  protected:
    // Translators and style sheet go in before the base class starts the controller, so whatever
    // is built from then on has the language and fonts that are measured.
    void SetUp() override
    {
        translators = ProgramStartup::installTranslators(QLatin1String(GetParam()));
        qApp->setStyleSheet(ProgramStartup::programStyleSheet());
        FixtureLibrarySelector::dropLibrary();
        ProgrammerFixture::SetUp();
    }

    // The base class deletes the window first, so it is gone before the style sheet and
    // translators are withdrawn. Both act on the whole application and would otherwise carry over
    // into the next test.
    void TearDown() override
    {
        ProgrammerFixture::TearDown();
        services.reset();
        FixtureLibrarySelector::dropLibrary();
        qApp->setStyleSheet(QString());
        translators = ProgramTranslators();
    }

    // A personality of the shipped library, copied into the setup and patched, as an import does.
    KX::ShowFileItem* importFromLibrary(const char* type, const char* personality, const std::string& name,
                                        KX::Lighting::Universe* universe, int address)
    {
        // Made on the first import because the controller does not exist before SetUp() has run.
        // Later imports and library lookups in the same test reuse it.
        if (!services)
            services = std::make_unique<ControllerShellServices>(*controller, WindowKind::Programmer);
        KX::ShowFileItem* generic = FixtureLibrarySelector::libraryRoot(services.get())->findChild("Generic");
        KX::ShowFileItem* definition = generic ? generic->findChild(type) : nullptr;
        KX::ShowFileItem* shipped = definition ? definition->findChild(personality) : nullptr;
        if (!shipped)
            return nullptr;
        // Only the clone is renamed and appended, which leaves the library's own item as shipped.
        // The cast is unchecked and relies on the children of a definition being fixtures.
        auto* fixture = static_cast<KX::Lighting::Fixture*>(shipped->clone());
        fixture->setName(name);
        section(T::Fixtures)->appendChild(fixture);
        auto* entry = new KX::Lighting::PatchEntry;
        // The entry takes its width from the fixture's channel span, so callers pick addresses
        // that leave room for the fixture before: the tests use 0 for the head and 9 for the par.
        entry->setFixture(fixture, address, fixture->channelSpan());
        universe->appendChild(entry);
        return fixture;
    }

    ProgramTranslators translators;
    std::unique_ptr<ControllerShellServices> services;
};

// The text as it is drawn: a single ampersand only marks the mnemonic and takes no width, while a
// doubled one is drawn as one ampersand.
QString shownText(QString text)
{
    // Doubled ampersands are parked as \x01 so that removing the single ones cannot eat them: "A
    // && &B" becomes "A \x01 &B", then "A \x01 B", and finally "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Measures line by line, because horizontalAdvance() takes a string as one run and would add the
// lines of a two-line key together. Empty text gives 0.
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : shownText(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Where the style draws a key's text.
QRect textRect(const QAbstractButton* button)
{
    // initFrom() copies state, rectangle and font metrics from the widget but not its text, which
    // is set separately. Qt styles use this option type for check boxes too.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    return button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
}

// The class name comes first so that a failure still says something about a widget without an
// object name.
std::string nameOf(const QWidget* w)
{
    return (w->metaObject()->className() + std::string(" ") + w->objectName().toStdString());
}

TEST_P(ProgrammerLayout, FadersNeverOverlapAndShowTheirWholeTexts)
{
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Stage");
    section(T::VirtualUniverses)->appendChild(universe);
    KX::ShowFileItem* head = importFromLibrary("Moving Head", "16-bit", "Moving Head 1", universe, 0);
    KX::ShowFileItem* par = importFromLibrary("RGB Par", "Default", "RGB Par 1", universe, 9);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(par, nullptr);
    openWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    EXPECT_EQ(window->size(), QSize(1184, 706));
    QItemSelectionModel* selection = window->fixtureSelectionModel();
    selection->select(controller->model()->indexOfItem(head), QItemSelectionModel::Select);
    selection->select(controller->model()->indexOfItem(par), QItemSelectionModel::Select);
    // The second round leaves room for work that the first one queues, such as laying out newly
    // made faders.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    // Larger, smaller, as small as the window goes, and back at the first size for the picture.
    for (const QSize size : {QSize(1600, 1000), QSize(900, 560), QSize(400, 300), QSize(1184, 706)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        // resize() stays within the window's minimum size, so the trace gives the size really
        // taken, which for 400x300 may be larger than asked.
        SCOPED_TRACE(std::to_string(window->width()) + "x" + std::to_string(window->height()));
        const std::vector<QWidget*>& faders = window->faderWidgets();
        // Pan and tilt, colour, and one each for colour wheel, dimmer, focus, gobo wheel and shutter.
        ASSERT_EQ(faders.size(), 7u);
        // Starting j at i + 1 compares each pair once, 21 pairs for seven faders. geometry() is
        // relative to the parent, so the comparison relies on the faders sharing one.
        for (size_t i = 0; i < faders.size(); ++i) {
            EXPECT_GE(faders[i]->width(), faders[i]->minimumSizeHint().width()) << nameOf(faders[i]);
            for (size_t j = i + 1; j < faders.size(); ++j)
                EXPECT_FALSE(faders[i]->geometry().intersects(faders[j]->geometry()))
                    << nameOf(faders[i]) << " meets " << nameOf(faders[j]);
            // Nothing of a fader lies outside it, where the next one starts.
            for (QWidget* child : faders[i]->findChildren<QWidget*>()) {
                if (!child->isVisibleTo(faders[i]))
                    continue;
                // findChildren() also returns nested widgets, whose own position is relative to
                // their direct parent, so each is mapped to the fader before the comparison.
                const QRect inFader(child->mapTo(faders[i], QPoint(0, 0)), child->size());
                EXPECT_TRUE(faders[i]->rect().contains(inFader))
                    << nameOf(child) << " of " << nameOf(faders[i]);
            }
        }
        // Seven faders are wider than the area at this size: it scrolls rather than squeezing them.
        QScrollArea* area = window->scrollAreaAttributes;
        // Goes by the size asked for, so the scrolling checks run at 900, 400 and 1184 wide and
        // are left out at 1600, where the faders may fit.
        if (size.width() < 1500) {
            EXPECT_GT(area->widget()->width(), area->viewport()->width());
            EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
            EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
        }

        // The search below each root is recursive, so a key found under both a fader and the
        // central widget is simply checked twice.
        std::vector<QWidget*> checked(faders.begin(), faders.end());
        checked.push_back(window->centralWidget());
        for (QWidget* root : checked) {
            for (QAbstractButton* key : root->findChildren<QAbstractButton*>()) {
                // Other kinds of button are passed over because textRect() only knows the content
                // rectangles of push buttons and check boxes.
                if (!key->isVisibleTo(window) || key->text().isEmpty() ||
                    !(qobject_cast<QPushButton*>(key) || qobject_cast<QCheckBox*>(key)))
                    continue;
                EXPECT_LE(widestLine(key->fontMetrics(), key->text()), textRect(key).width())
                    << nameOf(key) << " \"" << key->text().toStdString() << "\"";
                // Line breaks plus one gives the number of lines: at a line spacing of 15 pixels,
                // a key with one break needs 30.
                EXPECT_LE(key->fontMetrics().lineSpacing() * (key->text().count(QLatin1Char('\n')) + 1),
                          textRect(key).height())
                    << nameOf(key);
            }
            for (QTabBar* tabs : root->findChildren<QTabBar*>()) {
                for (int t = 0; t < tabs->count(); ++t)
                    EXPECT_LE(tabs->fontMetrics().horizontalAdvance(tabs->tabText(t)),
                              tabs->tabRect(t).width())
                        << tabs->tabText(t).toStdString();
            }
            for (QLabel* label : root->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(window) || label->text().isEmpty() || label->width() < 30)
                    continue;
                const QRect inside = label->contentsRect();
                if (label->wordWrap()) {
                    // Wrapping breaks between words, so each single word has to fit the width by
                    // itself.
                    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        EXPECT_LE(label->fontMetrics().horizontalAdvance(word), inside.width())
                            << nameOf(label) << " \"" << label->text().toStdString() << "\"";
                    // Words that fit can still wrap into too many lines; heightForWidth() gives
                    // the height the whole text needs at the present width.
                    EXPECT_LE(label->heightForWidth(label->width()), label->height())
                        << nameOf(label) << " \"" << label->text().toStdString() << "\"";
                } else {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), inside.width())
                        << nameOf(label) << " \"" << label->text().toStdString() << "\"";
                }
            }
        }
    }
    const QString dir = QDir::temp().filePath(QStringLiteral("vantorel-programmer-tests"));
    QDir().mkpath(dir);
    // The loop ends at the first size, so the picture shows that one. The language in the name
    // keeps the runs from overwriting each other's picture.
    window->grab().save(
        QDir(dir).filePath(QStringLiteral("programmer-layout-%1.png").arg(QLatin1String(GetParam()))));
    // The rig as a file, for opening it in the program.
    prompt.names.push_back(QDir(dir).filePath(QStringLiteral("programmer-layout.kls")));
    // The name queued in prompt.names is there to answer the save dialog. It carries no language,
    // so the runs share one file name.
    EXPECT_TRUE(window->fileSaveAs());
}

// Counts plain a to z in either case only; digits, signs and accented letters do not count, and
// empty text gives false.
bool hasLatinLetters(const QString& text)
{
    for (QChar ch : text)
        if ((ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ||
            (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')))
            return true;
    return false;
}

// A further language in Latin script added to the suite has to be added here too, or its names
// fail the letter checks.
bool writtenInLatin(const char* language)
{
    return QLatin1String(language) == QLatin1String("en") || QLatin1String(language) == QLatin1String("de");
}

// The shipped library's attribute names are the program's own: shown in the interface language
// on the faders, while the setup keeps them as they are stored.
TEST_P(ProgrammerLayout, LibraryAttributeNamesAreShownTranslatedAndStoredAsShipped)
{
    auto* universe = new KX::Lighting::Universe;
    section(T::VirtualUniverses)->appendChild(universe);
    KX::ShowFileItem* head = importFromLibrary("Moving Head", "16-bit", "Moving Head 1", universe, 0);
    KX::ShowFileItem* par = importFromLibrary("RGBW Par", "Default", "RGBW Par 1", universe, 9);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(par, nullptr);
    // Takes the attribute names of every Generic personality, not just of the two imported, so a
    // name without a translation is found wherever it is used.
    std::vector<std::string> names;
    KX::ShowFileItem* generic = FixtureLibrarySelector::libraryRoot(services.get())->findChild("Generic");
    for (const KX::ShowFileItem* definition : generic->children())
        for (const KX::ShowFileItem* personality : definition->children())
            for (const KX::Lighting::Attribute* a :
                 static_cast<const KX::Lighting::Fixture*>(personality)->attributes())
                names.push_back(a->name());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const QString shown = attributeDisplayName(name);
        // Checked by itself because an empty name would pass the letter check below.
        EXPECT_FALSE(shown.isEmpty()) << name;
        if (!writtenInLatin(GetParam())) {
            EXPECT_FALSE(hasLatinLetters(shown)) << name << " -> " << shown.toStdString();
        }
    }
    // German shares its letters with English, so only a known word can show that a translation
    // took place.
    if (QLatin1String(GetParam()) == QLatin1String("de")) {
        EXPECT_EQ(attributeDisplayName("Color Wheel"), QStringLiteral("Farbrad"));
    }
    // A name of the user's own stays as it is.
    EXPECT_EQ(attributeDisplayName("Strobe Speed"), QStringLiteral("Strobe Speed"));
    // Case matters: in lower case this counts as a name of the user's own and comes back unchanged
    // in every language.
    EXPECT_EQ(attributeDisplayName("dimmer"), QStringLiteral("dimmer"));

    openWindow();
    ASSERT_NE(window, nullptr);
    QItemSelectionModel* selection = window->fixtureSelectionModel();
    selection->select(controller->model()->indexOfItem(head), QItemSelectionModel::Select);
    selection->select(controller->model()->indexOfItem(par), QItemSelectionModel::Select);
    QCoreApplication::processEvents();
    int labels = 0;
    for (QWidget* fader : window->faderWidgets()) {
        for (QLabel* label : fader->findChildren<QLabel*>()) {
            // Faders hold other labels too; the object name prefix picks out those that carry an
            // attribute's name.
            if (!label->objectName().startsWith(QLatin1String("labelName")))
                continue;
            ++labels;
            if (!writtenInLatin(GetParam())) {
                EXPECT_FALSE(hasLatinLetters(label->text())) << label->text().toStdString();
            }
        }
    }
    // Pan, tilt, red, green, blue, colour wheel, dimmer, focus, gobo wheel, shutter, white.
    EXPECT_EQ(labels, 11);
    // Looked up by the shipped English name after the faders were shown, so a translation written
    // back into the setup would make this fail.
    const KX::ShowFileItem* stored = head->findChild("Color Wheel");
    EXPECT_NE(stored, nullptr);
}

// The output state in the status bar names the Live key as the key reads.
TEST_P(ProgrammerLayout, TheOutputStateNamesTheLiveKeyAsItReads)
{
    openWindow();
    ASSERT_NE(window, nullptr);
    auto* state = window->findChild<QLabel*>(QStringLiteral("labelOutputState"));
    ASSERT_NE(state, nullptr);
    for (bool live : {false, true}) {
        // The label is read straight after this call with no events processed between, so it has
        // to be updated within the toggle itself.
        window->buttonLive->setChecked(live);
        // The key's name is required only while Live is off; with it on, only the script of the
        // text is checked.
        if (!live) {
            EXPECT_TRUE(state->text().contains(window->buttonLive->text())) << state->text().toStdString();
        }
        if (!writtenInLatin(GetParam())) {
            EXPECT_FALSE(hasLatinLetters(state->text())) << state->text().toStdString();
        }
    }
}

// Each test above runs once per code, and the code also selects the translators and names the
// picture.
INSTANTIATE_TEST_SUITE_P(Languages, ProgrammerLayout, ::testing::Values("en", "de", "ko", "zh"));

} // namespace
