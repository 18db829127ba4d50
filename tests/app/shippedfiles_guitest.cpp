// Every document the build ships loads whole through the program's own loader: the setups,
// collections and fixture library compiled into the program and the demo show and laser font
// beside it. A correction or a skipped block there would blame the program's own file on every
// start.

#include "app/shell/programstartup.h"
#include "app/showtree/showfileloader.h"
#include "engine/model/showfileitem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// Outside any namespace, as the resource initialisers are declared there.
static void initResources()
{
    // The static libraries' resources are registered by the windows that use them.
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(timelineeditor);
}

namespace {

struct Shipped
{
    QString name;  // as shipped: a resource path or a path below the Resources folder
    QString path;  // where the loader reads it
};

} // namespace

TEST(ShippedFiles, EveryShippedDocumentLoadsWithoutCorrectionOrLoss)
{
    ProgramStartup::registerShowTypes();
    initResources();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<Shipped> files;
    // The loader reads files from disk: the compiled-in bytes are copied out under their own names.
    QDirIterator compiled(QStringLiteral(":/res/defaults_demo"), QDir::Files, QDirIterator::Subdirectories);
    while (compiled.hasNext()) {
        const QString resource = compiled.next();
        const QString copy = dir.filePath(QFileInfo(resource).fileName());
        ASSERT_TRUE(QFile::copy(resource, copy)) << resource.toStdString();
        files.push_back({resource, copy});
    }
    const QDir resources(QStringLiteral(KX_RESOURCES_DIR));
    QDirIterator beside(resources.path(), QDir::Files, QDirIterator::Subdirectories);
    while (beside.hasNext()) {
        const QString path = beside.next();
        const QString name = resources.relativeFilePath(path);
        // The manual's pages and pictures are shown by the help browser, not loaded.
        if (name.startsWith(QLatin1String("manual/")))
            continue;
        files.push_back({name, path});
    }

    QStringList names;
    for (const Shipped& file : files)
        names << QFileInfo(file.name).fileName();
    for (const char* expected : {"sysdefault.kxpm", "sysdefault_de.kxpm", "sysdefault.kdl", "sysdefault.kac",
                                 "sysdefault_de.kac", "sysdefault.kpc", "sysdefault_de.kpc", "Vantorel Simplex.kxf",
                                 "Demo Show.kxc"})
        EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected << " is not shipped";

    for (const Shipped& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const ShowFileLoad load = ShowFileLoader::load(file.path);
        EXPECT_NE(load.item, nullptr);
        EXPECT_EQ(load.skippedBlocks, 0u);
        EXPECT_EQ(load.correctedValues, 0u) << load.correctedFields.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(load.refusals.isEmpty()) << load.refusals.join(QStringLiteral("; ")).toStdString();
        for (const ShowFileLoad::Message& message : load.messages)
            ADD_FAILURE() << message.title.toStdString() << ": " << message.text.toStdString();
    }
}
