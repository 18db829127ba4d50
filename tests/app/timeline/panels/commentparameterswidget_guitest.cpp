/*
 * Drives the comment panel against a real document and its undo stack, to pin down when typed text
 * becomes an undo step. Typing reaches the clip at once, but the step is recorded later, when the
 * panel is refilled, closed or loses focus, or when an undo or a save comes. The tests therefore
 * compare three things: the clip's serialised bytes, its comment text and the stack's count. The
 * last test covers a separate matter, which image URLs inside a note the editor agrees to load.
 */
#include "app/timeline/panels/commentparameterswidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "engine/model/timeline/commentclip.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;
using TimeLine::CommentParametersWidget;

namespace {

// Encodes a plain blue picture of the given size as PNG and then base64, ready to follow the
// "data:image/png;base64," prefix. The picture is built in memory, so the one case that must load
// needs no file.
QByteArray pngBase64(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

// One document with two comment clips, and a panel already showing the first. The second clip
// gives a test something else to switch to.
struct CommentFixture
{
    CommentFixture()
    {
        clip = document.addItem<KX::CommentClip>(20 * s, 30 * s);
        other = document.addItem<KX::CommentClip>(40 * s, 50 * s);
        // Set on the clip itself rather than through the panel, so the starting text leaves the
        // undo stack empty. The snapshot on the next line has to come after it, since undo is
        // expected to lead back to exactly these bytes.
        clip->setComment("<p>old</p>");
        before = PanelDocument::bytes(*clip);
        panel = std::make_unique<CommentParametersWidget>(document.model.get(), &host);
        panel->setItem(clip);
    }

    // Appends text through a cursor on the editor's document. No key events are sent, so the
    // editor needs neither a window nor the focus, and the document still reports the change as it
    // would for typing.
    void type(const QString& text)
    {
        QTextCursor cursor(panel->textEdit()->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    PanelDocument document;
    KXPanelTest::FakePanelHost host;
    KX::CommentClip* clip = nullptr;
    KX::CommentClip* other = nullptr;
    std::string before;
    // Declared last so that it is destroyed first: it was given raw pointers to the model and the
    // host, and closing it may still record a step in the document.
    std::unique_ptr<CommentParametersWidget> panel;
};

// Filling the editor changes its document just as typing does, so the panel has to tell the two
// apart. Qt's own HTML for a text is much longer than "<p>old</p>", so a write back on loading
// would show up in the bytes even though the visible text is the same.
TEST(CommentParametersWidget, LoadingAClipStoresNothing)
{
    CommentFixture f;
    f.panel->refresh();
    EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
    EXPECT_EQ(f.document.stack()->count(), 0);
    EXPECT_TRUE(f.panel->textEdit()->toPlainText().contains(QStringLiteral("old")));
}

// Everything typed until the panel is filled again or goes away is one step.
TEST(CommentParametersWidget, TypingIsOneStepWhenThePanelMovesOn)
{
    enum class End { OtherItem, Refresh, Closed };
    for (End end : {End::OtherItem, End::Refresh, End::Closed}) {
        CommentFixture f;
        f.type(QStringLiteral(" one"));
        f.type(QStringLiteral(" two"));
        // The clip already holds the typed text while the stack is still empty: storing the text
        // and recording the step are two separate moments.
        EXPECT_NE(f.clip->comment().find("one two"), std::string::npos);
        EXPECT_EQ(f.document.stack()->count(), 0);
        if (end == End::OtherItem)
            f.panel->setItem(f.other);
        else if (end == End::Refresh)
            f.panel->refresh();
        else
            f.panel.reset();
        // Two insertions give one step. In the Closed case the panel no longer exists here, so the
        // undo below also shows that the recorded step does not depend on the panel.
        ASSERT_EQ(f.document.stack()->count(), 1);
        EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change comment"));
        f.document.stack()->undo();
        EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
    }
}

// Text still being typed when an undo, a save or a focus change comes is a step of its own
// first: an undo then takes back the typing, not the step before it under the typed text, and
// redo brings the typing back. Nothing is recorded from inside the undo.
TEST(CommentParametersWidget, TypedTextIsItsOwnStepBeforeAnUndoASaveOrLeaving)
{
    enum class End { Undo, Save, FocusOut };
    for (End end : {End::Undo, End::Save, End::FocusOut}) {
        SCOPED_TRACE(int(end));
        CommentFixture f;
        // The window's refresh of its panels after every change of the clip, undo included.
        QObject::connect(f.document.model.get(), &QAbstractItemModel::dataChanged, f.panel.get(),
                         [&f] { f.panel->refresh(); });
        f.type(QStringLiteral(" one"));
        // Setting the same clip again counts as moving on: it closes " one" as the first step, so
        // that " two" starts a second one.
        f.panel->setItem(f.clip);
        ASSERT_EQ(f.document.stack()->count(), 1);
        const std::string afterOne = PanelDocument::bytes(*f.clip);
        f.type(QStringLiteral(" two"));
        EXPECT_EQ(f.document.stack()->count(), 1);
        if (end == End::Undo) {
            // The undo is asked of the model, not of the stack as in the test above. The model
            // first turns the pending text into step two and then undoes that step, which leaves
            // the index at 1 and the count at 2.
            f.document.model->undo(0);
        } else if (end == End::Save) {
            f.document.model->commitPendingEdits();
        } else {
            // Sent straight to the editor, so the case does not depend on a real window having the
            // focus.
            QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(f.panel->textEdit(), &out);
        }
        ASSERT_EQ(f.document.stack()->count(), 2);
        EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Change comment"));
        // The Undo case has already taken the typing back. The other two do it here, so that the
        // checks below start from the same state in every case.
        if (end != End::Undo)
            f.document.model->undo(0);
        EXPECT_EQ(f.document.stack()->index(), 1);
        EXPECT_EQ(PanelDocument::bytes(*f.clip), afterOne);
        f.document.model->redo(0);
        EXPECT_NE(f.clip->comment().find("one two"), std::string::npos);
        f.document.model->undo(0);
        f.document.model->undo(0);
        EXPECT_EQ(PanelDocument::bytes(*f.clip), f.before);
        // Undoing everything moves the index and keeps both steps. A refresh that recorded
        // something during the undo would have cut off the redo steps or added one, and the two
        // redos below would not bring "one two" back.
        EXPECT_EQ(f.document.stack()->count(), 2);
        f.document.model->redo(0);
        f.document.model->redo(0);
        EXPECT_NE(f.clip->comment().find("one two"), std::string::npos);
    }
}

// A clip with no comment must not receive the HTML skeleton that Qt produces for an empty
// document: the stored comment stays empty after the panel has shown it.
TEST(CommentParametersWidget, AnEmptyNoteShowsAnEmptyEditor)
{
    PanelDocument document;
    auto* clip = document.addItem<KX::CommentClip>(20 * s, 30 * s);
    KXPanelTest::FakePanelHost host;
    CommentParametersWidget panel(document.model.get(), &host);
    panel.setItem(clip);
    EXPECT_TRUE(panel.textEdit()->toPlainText().isEmpty());
    EXPECT_TRUE(clip->comment().empty());
}

// A note's HTML may name files; the editor shows only pictures the note carries (data: URLs) and
// the program's own.
TEST(CommentParametersWidget, ANoteLoadsNoOutsideResource)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = QDir(folder.path()).filePath(QStringLiteral("secret.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QUrl file = QUrl::fromLocalFile(picture);
    struct Case
    {
        QUrl url;
        bool loads;
    };
    // The same file is named twice, as a file URL and as a bare path without a scheme, because a
    // note's HTML may use either form. The picture carried in the data URL is the one entry that
    // must load.
    const Case cases[] = {
        {file, false},
        {QUrl(picture), false},
        {QUrl(QStringLiteral("http://127.0.0.1:9/x.png")), false},
        // A drawing may name files itself: refused, even the program's own.
        {QUrl(QStringLiteral("qrc:/res/comment.svg")), false},
        {QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBase64(QSize(2, 3)))), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        PanelDocument document;
        auto* clip = document.addItem<KX::CommentClip>(20 * s, 30 * s);
        clip->setComment(QStringLiteral("<p><img src=\"%1\"/></p>").arg(c.url.toString()).toStdString());
        KXPanelTest::FakePanelHost host;
        CommentParametersWidget panel(document.model.get(), &host);
        panel.setItem(clip);
        // The panel is never shown, so it gets a size here and is then painted into a pixmap;
        // without that the image might never be asked for.
        panel.resize(300, 200);
        (void)panel.grab(); // lays the note out and paints its image
        const QVariant resource = panel.textEdit()->document()->resource(QTextDocument::ImageResource, c.url);
        const QImage shown = resource.canConvert<QImage>() ? qvariant_cast<QImage>(resource) : QImage();
        // The resource can come back as raw bytes or as an image. Empty bytes, a null image or a 1
        // by 1 image count as refused; the 2 by 3 picture from the data URL counts as loaded.
        const bool real = resource.type() == QVariant::ByteArray ? !resource.toByteArray().isEmpty()
                                                                 : !shown.isNull() && shown.size() != QSize(1, 1);
        // The file on disk is 4 by 4, so an image of that size would mean the file was read after
        // all.
        if (c.url == file || c.url == QUrl(picture))
            EXPECT_NE(shown.size(), QSize(4, 4));
        EXPECT_EQ(real, c.loads);
    }
}

} // namespace
