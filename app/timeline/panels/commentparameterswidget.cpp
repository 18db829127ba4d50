#include "app/timeline/panels/commentparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/showtree/storedrichtextdocument.h"
#include "engine/model/timeline/commentclip.h"

#include <QEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace TimeLine {

CommentParametersWidget::CommentParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent)
    : ParametersWidget(parent), m_model(model), m_editor(editor)
{
    setObjectName(QStringLiteral("CommentParametersWidget"));
    resize(624, 553);
    auto* layout = new QVBoxLayout(this);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setDocument(new StoredRichTextDocument(m_textEdit));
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
