// Filling a field from the document skips only a field that has the focus and holds text the
// user has not confirmed yet; whatever the field's formatting (prefix, suffix, special text,
// group separators, time sections), the text it shows for its own value counts as confirmed.

#include "app/widgets/fieldrefresh.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "fieldrefresh";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
    return *qApp;
}

struct Case
{
    const char* name;
    // Makes the field with a value shown as `shown`.
    std::function<QWidget*(QWidget* parent)> make;
    // Typed over the field's text: `typedShown` is what it shows then.
    const char* typed;
    // Fills the field from the document with another value; `refilled` is its text then.
    std::function<void(QWidget*)> refill;
    const char* refilled;
    const char* typedShown;
};

const Case kCases[] = {
    {"double with suffix",
     [](QWidget* p) {
         auto* box = new QDoubleSpinBox(p);
         box->setRange(-1e6, 1e6);
         box->setDecimals(1);
         box->setSuffix(QStringLiteral(" %"));
         box->setKeyboardTracking(false);
         box->setValue(12.5);
         return box;
     },
     "40", [](QWidget* w) { FieldRefresh::setValue(static_cast<QDoubleSpinBox*>(w), 7.0); }, "7.0 %", "40 %"},
    {"integer with prefix and grouping",
     [](QWidget* p) {
         auto* box = new QSpinBox(p);
         box->setRange(0, 100000);
         box->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
         box->setPrefix(QStringLiteral("#"));
         box->setGroupSeparatorShown(true);
         box->setKeyboardTracking(false);
         box->setValue(12345);
         return box;
     },
     "77", [](QWidget* w) { FieldRefresh::setValue(static_cast<QSpinBox*>(w), 54321); }, "#54,321", "#77"},
    {"integer at its special value",
     [](QWidget* p) {
         auto* box = new QSpinBox(p);
         box->setRange(0, 255);
         box->setSpecialValueText(QStringLiteral("off"));
         box->setKeyboardTracking(false);
         box->setValue(0);
         return box;
     },
     "9", [](QWidget* w) { FieldRefresh::setValue(static_cast<QSpinBox*>(w), 200); }, "200", "9"},
    {"time",
     [](QWidget* p) {
         auto* edit = new QTimeEdit(p);
         edit->setDisplayFormat(QStringLiteral("hh:mm:ss:zzz"));
         edit->setTimeRange(QTime(0, 0), QTime(1, 0));
         edit->setKeyboardTracking(false);
         edit->setTime(QTime(0, 0, 2));
         return edit;
     },
     "05", [](QWidget* w) { FieldRefresh::setTime(static_cast<QTimeEdit*>(w), QTime(0, 0, 9)); }, "00:00:09:000",
     "00:00:05:000"},
    {"line",
     [](QWidget* p) {
         auto* line = new QLineEdit(p);
         line->setText(QStringLiteral("Intro"));
         return line;
     },
     "Outro", [](QWidget* w) { FieldRefresh::setText(static_cast<QLineEdit*>(w), QStringLiteral("Chorus")); },
     "Chorus", "Outro"},
};

QString textOf(QWidget* w)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w))
        return box->text();
    return static_cast<QLineEdit*>(w)->text();
}

void typeInto(QWidget* w, const char* text)
{
    if (auto* time = qobject_cast<QTimeEdit*>(w))
        time->setSelectedSection(QDateTimeEdit::SecondSection);
    else if (auto* box = qobject_cast<QAbstractSpinBox*>(w))
        box->selectAll();
    else
        static_cast<QLineEdit*>(w)->selectAll();
    QTest::keyClicks(w, QString::fromUtf8(text));
}

TEST(FieldRefresh, OnlyAFocusedFieldWithUnconfirmedTextIsLeftAlone)
{
    application();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* field = c.make(&window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        // Focused, nothing typed: the field shows its value and follows.
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        c.refill(field);
        EXPECT_EQ(textOf(field), QString::fromUtf8(c.refilled)) << "focused but confirmed";

        // Typed, not confirmed: kept.
        typeInto(field, c.typed);
        ASSERT_EQ(textOf(field), QString::fromUtf8(c.typedShown));
        c.refill(field);
        EXPECT_EQ(textOf(field), QString::fromUtf8(c.typedShown)) << "typing kept";

        // Leaving the field confirms the text; it follows again.
        other->setFocus();
        c.refill(field);
        EXPECT_EQ(textOf(field), QString::fromUtf8(c.refilled)) << "left, then filled";

        // Typed but unfocused (the window lost the field): filled.
        field->setFocus();
        typeInto(field, c.typed);
        other->setFocus();
        c.refill(field);
        EXPECT_EQ(textOf(field), QString::fromUtf8(c.refilled));
    }
}

} // namespace
