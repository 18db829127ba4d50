// The document key is a setting whose default is the built-in key: documents written with one
// key open only with that key, and a value that is not a key leaves the built-in one.
#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/containerkeys.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/defaultkeyprovider.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string sealed(KX::BlockFileKeyProvider* keys)
{
    KX::BlockFile file;
    std::string bytes;
    EXPECT_EQ(file.createBuffer(std::string(), keys), 1);
    file.closeBuffer(bytes);
    return bytes;
}

bool opens(const std::string& bytes, KX::BlockFileKeyProvider* keys)
{
    KX::BlockFile file;
    return file.openBuffer(bytes, std::string(), keys) == 0;
}

TEST(ContainerKeys, TheDocumentKeySettingDefaultsToTheBuiltInKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath(QStringLiteral("keys.ini")), QSettings::IniFormat);
    KX::DefaultKeyProvider builtIn;
    struct Case
    {
        QString value;  // empty: no setting
        bool builtInKey;
    } cases[] = {{QString(), true},
                 {QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"), false},
                 {QStringLiteral("not a key"), true},
                 {QStringLiteral("0011"), true}};
    for (const Case& c : cases) {
        if (c.value.isEmpty())
            settings.remove(QStringLiteral("Files/DocumentKey"));
        else
            settings.setValue(QStringLiteral("Files/DocumentKey"), c.value);
        ContainerKeys::applyKeySetting(settings);
        const std::string bytes = sealed(ContainerKeys::provider());
        EXPECT_EQ(opens(bytes, &builtIn), c.builtInKey) << c.value.toStdString();
        EXPECT_TRUE(opens(bytes, ContainerKeys::provider()));
    }
    // The process goes on with the built-in key.
    settings.remove(QStringLiteral("Files/DocumentKey"));
    ContainerKeys::applyKeySetting(settings);
    EXPECT_TRUE(opens(sealed(ContainerKeys::provider()), &builtIn));
}

} // namespace
