/*
 * Checks that a save through KX::BlockFile either replaces its target completely or leaves the
 * previous file as it was. The fixture puts an old document at the target first; the tests then
 * break off the save by an injected write error, a missing close(), or a path or permission that
 * stops it. Comparing the folder listing as well as the document makes a leftover temporary file
 * show up.
 */
#include "engine/model/container/blockfile.h"

#include "tests/model/container/support/blockfiletesthelpers.h"
#include "tests/support/capturedlog.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

using KXTest::FixedKeyProvider;

namespace {

const std::string kOld = "the previous document, which must survive";

class BlockFileSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        target = dir.filePath("show.kxc").toStdString();
        KXTest::writeFile(target, kOld);
    }
    // Everything in the folder, hidden temporary files included.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    static void writeContent(KX::BlockFile& f)
    {
        f.beginBlock(0xB47985, 1);
        f.writeString("show");
        const std::string bulk(200000, 'x');  // several file buffers, so some were flushed already
        f.writeBytes(bulk.data(), bulk.size());
        f.beginBlock(0xB47986, 1);
        f.writeInt32(1);
        f.endBlock();
        f.endBlock();
    }

    QTemporaryDir dir;
    std::string target;
    FixedKeyProvider provider;
};

TEST_F(BlockFileSave, FailedWriteKeepsThePreviousFile)
{
    struct Case
    {
        uint64_t failAfter;
        int createResult;
    };
    // In the header, at its end, in the first block header, mid-data, past a flushed buffer,
    // and just before the last byte.
    std::string whole;
    {
        // An unlimited save into a buffer gives the full length. A file is just as long, since the
        // four magic bytes are there even when the magic is empty.
        KX::BlockFile f;
        ASSERT_EQ(f.createBuffer("", &provider), 1);
        writeContent(f);
        ASSERT_EQ(f.closeBuffer(whole), 0);
    }
    // create() writes the 132 header bytes itself, so a limit of 131 fails there with -3, while
    // 132 lets it succeed and the error comes in the block data. The limit of 140 falls eight
    // bytes into the first block header, which covers 132 to 151.
    const Case cases[] = {{0, -3},    {131, -3},         {132, 0},
                          {140, 0},   {5000, 0},         {65536 + 100, 0},
                          {whole.size() - 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failAfter);
        KX::BlockFile f;
        f.injectWriteFailureAfter(c.failAfter);
        KXTest::CapturedLog log;
        EXPECT_EQ(f.create(target, "KXCO", &provider), c.createResult);
        const std::string messages = log.take();
        if (c.createResult == -3) {
            EXPECT_EQ(messages, "Error writing file header!\n");
            EXPECT_FALSE(f.isWriting());
        } else {
            writeContent(f);
            // The write calls report nothing where they are made. The failure is remembered for
            // writeFailed() and close(), which must then not put the new file in place.
            EXPECT_TRUE(f.writeFailed());
            EXPECT_LT(f.close(), 0);
        }
        EXPECT_EQ(KXTest::readFile(target), kOld);
        EXPECT_EQ(entries(), QStringList{"show.kxc"});
    }
    // With room for the last byte it saves.
    KX::BlockFile f;
    // The allowance equals the full length, so going back to fill in the block headers must not
    // use up any of it.
    f.injectWriteFailureAfter(whole.size());
    ASSERT_EQ(f.create(target, "KXCO", &provider), 0);
    writeContent(f);
    ASSERT_EQ(f.close(), 0);
    EXPECT_EQ(KXTest::readFile(target).size(), whole.size());
    EXPECT_EQ(entries(), QStringList{"show.kxc"});
}

TEST_F(BlockFileSave, ASaveRemovesTheStaleTemporaryFilesOfItsTarget)
{
    struct Left
    {
        const char* name;
        bool old;      // untouched for longer than a minute
        bool removed;  // by the next save of show.kxc
    };
    // The form that is cleaned up is a dot, the target's name, a dot, 16 lowercase hex digits and
    // .tmp. Each entry that stays breaks one condition: age, target name, digits, letter case or
    // ending.
    const Left left[] = {
        {".show.kxc.0123456789abcdef.tmp", true, true},
        {".show.kxc.00000000000000ff.tmp", true, true},
        {".show.kxc.fedcba9876543210.tmp", false, false},  // a save still running elsewhere
        {".other.kxc.0123456789abcdef.tmp", true, false},  // another target's
        {".show.kxc.not-our-own-form.tmp", true, false},
        {".show.kxc.0123456789ABCDEF.tmp", true, false},
        {".show.kxc.0123456789abcdef.tmp.keep", true, false},
    };
    const timespec twoMinutesAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    for (const Left& l : left) {
        const std::string path = dir.filePath(l.name).toStdString();
        KXTest::writeFile(path, "half a save");
        // The time is set after writing, since writing would make the file new again.
        if (l.old)
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), twoMinutesAgo, 0), 0);
    }
    // A folder of that form is not a file of ours.
    const std::string folder = dir.filePath(".show.kxc.aaaaaaaaaaaaaaaa.tmp").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), twoMinutesAgo, 0), 0);

    for (bool plain : {false, true}) {
        KX::BlockFile f;
        ASSERT_EQ(plain ? f.createPlain(target) : f.create(target, "KXCO", &provider), 0);
        writeContent(f);
        ASSERT_EQ(f.close(), 0);
        QStringList expected{"show.kxc", ".show.kxc.aaaaaaaaaaaaaaaa.tmp"};
        for (const Left& l : left) {
            if (!l.removed)
                expected << l.name;
        }
        expected.sort();
        QStringList found = entries();
        found.sort();
        EXPECT_EQ(found.join(' ').toStdString(), expected.join(' ').toStdString()) << (plain ? "plain" : "enciphered");
    }
}

TEST_F(BlockFileSave, FailedWriteIntoABuffer)
{
    KX::BlockFile f;
    // 100 lies inside the 132 header bytes, so createBuffer fails with 0, where create() gives -3
    // for a file. 200 is past them, so the error comes in the bulk data and closeBuffer has to
    // report it.
    f.injectWriteFailureAfter(100);
    KXTest::CapturedLog log;
    EXPECT_EQ(f.createBuffer("", &provider), 0);
    EXPECT_EQ(log.take(), "Error writing file header!\n");
    f.injectWriteFailureAfter(200);
    ASSERT_EQ(f.createBuffer("", &provider), 1);
    writeContent(f);
    std::string bytes = "x";
    EXPECT_EQ(f.closeBuffer(bytes), -1);
    // A failed save empties the caller's string, so half a container cannot be taken for a whole
    // one.
    EXPECT_TRUE(bytes.empty());
}

TEST_F(BlockFileSave, DestroyedWithoutCloseLeavesTheTarget)
{
    for (bool plain : {false, true}) {
        {
            // The inner braces end the object's life before the checks, so its destructor has to
            // drop the temporary file without touching the target.
            KX::BlockFile f;
            ASSERT_EQ(plain ? f.createPlain(target) : f.create(target, "KXCO", &provider), 0);
            writeContent(f);
        }
        EXPECT_EQ(KXTest::readFile(target), kOld);
        EXPECT_EQ(entries(), QStringList{"show.kxc"});
    }
}

TEST_F(BlockFileSave, UnopenableTargets)
{
    const std::string missingFolder = dir.filePath("no/such/folder/show.kxc").toStdString();
    KX::BlockFile f;
    EXPECT_EQ(f.create(missingFolder, "KXCO", &provider), -2);
    EXPECT_EQ(f.createPlain(missingFolder), -2);
    EXPECT_FALSE(f.isWriting());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_EQ(f.create(dir.filePath("folder").toStdString(), "KXCO", &provider), -2) << "a folder as target";
    EXPECT_EQ(f.createPlain(dir.path().toStdString() + "/"), -2);
}

TEST_F(BlockFileSave, ReadOnlyFolderOrFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which ignores permissions; the injected failures cover this";
    // Renaming over a file needs write permission on the folder only, so the target's own mode has
    // to be looked at for this to be refused.
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    KX::BlockFile f;
    EXPECT_EQ(f.create(target, "KXCO", &provider), -2) << "a read-only file is not replaced";
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    // Now the file is writable but the folder takes no new entry. The checks before the mode is
    // restored use EXPECT, not ASSERT, so the test cannot return while QTemporaryDir is still
    // unable to delete the contents.
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
    EXPECT_EQ(f.create(target, "KXCO", &provider), -2);
    EXPECT_EQ(f.createPlain(target), -2);
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    EXPECT_EQ(KXTest::readFile(target), kOld);
    EXPECT_EQ(entries(), QStringList{"show.kxc"});
}

TEST_F(BlockFileSave, ReplacingKeepsPermissionsAndLinks)
{
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string link = dir.filePath("link.kxc").toStdString();
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    KX::BlockFile f;
    // Saving through the link has to replace the file it points to. Renaming over the link itself
    // would leave the target old and turn the link into an ordinary file.
    ASSERT_EQ(f.createPlain(link), 0);
    f.writeBytes("new", 3);
    ASSERT_EQ(f.close(), 0);
    EXPECT_EQ(KXTest::readFile(target), "new");
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
