#include "app/timeline/panels/commentparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/timeline/commentclip.h"

#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

// The resource file a qrc: URL or a ":/" path names; empty for anything else.
QString programResource(const QUrl& name)
{
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + name.path();
    if (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")))
        return name.path();
    return QString();
}

} // namespace

bool CommentDocument::isAllowedResource(const QUrl& name)
{
    return name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0 || !programResource(name).isEmpty();
}

QVariant CommentDocument::loadResource(int type, const QUrl& name)
{
    const QString resource = programResource(name);
    if (!resource.isEmpty()) {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly))
            return QVariant();
        const QByteArray bytes = file.readAll();
        if (type != ImageResource)
            return bytes;
        return QImage::fromData(bytes);
    }
    if (isAllowedResource(name))
        return QTextDocument::loadResource(type, name);
    // An empty answer would make the image handler read the file itself.
    if (type == ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QVariant();
}

CommentParametersWidget::CommentParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent)
    : ParametersWidget(parent), m_model(model), m_editor(editor)
{
    setObjectName(QStringLiteral("CommentParametersWidget"));
    resize(624, 553);
    auto* layout = new QVBoxLayout(this);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setDocument(new CommentDocument(m_textEdit));
    m_textEdit->setAcceptRichText(true);
    m_textEdit->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    m_textEdit->setTextColor(Qt::white);
    m_textEdit->document()->setDefaultStyleSheet(QStringLiteral("color: white; "));
    layout->addWidget(m_textEdit);
    connect(m_textEdit, &QTextEdit::textChanged, this, &CommentParametersWidget::commentChanged);
    m_textEdit->installEventFilter(this);
    if (m_model) {
        m_model->addPendingEdit(this, [this] { commitPending(); });
        // Reached only by an undo that did not commit first: the copy would lie about the
        // state before, so it is dropped rather than recorded inside the undo.
        connect(m_model, &ShowFileModel::undoExecuted, this, [this] { m_backup.reset(); });
    }
}

bool CommentParametersWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the editor ends the typing.
    if (watched == m_textEdit && event->type() == QEvent::FocusOut)
        commitPending();
    return ParametersWidget::eventFilter(watched, event);
}

CommentParametersWidget::~CommentParametersWidget()
{
    m_textEdit->removeEventFilter(this);
    if (m_model)
        m_model->removePendingEdit(this);
    // The window may close after the document went; only a clip still in the tree is recorded.
    if (m_backup && m_model && m_itemPresent && *m_itemPresent)
        commitPending();
}

void CommentParametersWidget::commitPending()
{
    // Only a clip still in the tree is recorded.
    if (m_backup && m_item && m_itemPresent && *m_itemPresent)
        commitChange(m_model.data(), m_backup, m_item, tr("Change comment"));
    m_backup.reset();
}

void CommentParametersWidget::commentChanged()
{
    auto* clip = dynamic_cast<KX::CommentClip*>(m_item);
    if (m_updating || !clip)
        return;
    UpdatingScope updating(m_updating);
    const std::string html = m_textEdit->toHtml().toStdString();
    if (html == clip->comment())
        return;
    if (!m_backup) {
        m_backup.reset(clip->clone());
        m_itemPresent = m_model ? m_model->presenceToken(clip) : nullptr;
    }
    clip->setComment(html);
}

void CommentParametersWidget::setItem(KX::ShowFileItem* item)
{
    if (m_updating)
        return;
    commitPending();
    m_item = item;
    auto* clip = dynamic_cast<KX::CommentClip*>(item);
    UpdatingScope updating(m_updating);
    m_textEdit->setHtml(clip ? QString::fromStdString(clip->comment()) : QString());
}

void CommentParametersWidget::refresh()
{
    setItem(m_item);
}

} // namespace TimeLine
