// Stored bytes shown as text: UTF-8 as it decodes, anything else escaped so that two different
// names never look alike.

#include "app/showtree/storedtext.h"

#include <gtest/gtest.h>

#include <string>

TEST(StoredText, ShowsUtf8AsItIsAndEscapesEveryOtherName)
{
    struct Case
    {
        std::string bytes;
        bool utf8;
        QString shown;
    };
    const Case cases[] = {
        {"Laser", true, QStringLiteral("Laser")},
        {"", true, QString()},
        {"Sc\xc3\xa8ne", true, QString::fromUtf8("Sc\xc3\xa8ne")},
        {"Laser \xff", false, QStringLiteral("Laser \\xff")},
        {"Laser \xfe", false, QStringLiteral("Laser \\xfe")},
        // A sequence cut short at the end, an overlong form, and a control byte beside them.
        {"A\xc3", false, QStringLiteral("A\\xc3")},
        {"\xc0\xaf", false, QStringLiteral("\\xc0\\xaf")},
        {std::string("\x01\\\xff", 3), false, QStringLiteral("\\x01\\x5c\\xff")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(StoredText::isUtf8(c.bytes), c.utf8);
        EXPECT_EQ(StoredText::shown(c.bytes), c.shown);
    }
}
