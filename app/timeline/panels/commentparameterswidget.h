#pragma once

#include "app/timeline/panels/parameterswidget.h"

#include <QPointer>

#include <memory>

class QTextEdit;
class ShowFileModel;

namespace TimeLine {

class PanelHost;

// The panel of a comment clip: one rich-text editor. The note is written into the clip as the
// user types; everything typed until the editor loses the focus, the panel is filled again or
// closed, or an undo, redo or save comes, is one undo step.
class CommentParametersWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    CommentParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent = nullptr);
    // Records what was typed since the last step.
    ~CommentParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QTextEdit* textEdit() const { return m_textEdit; }

  public slots:
    void commentChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void commitPending();

    QPointer<ShowFileModel> m_model;
    const PanelHost* m_editor;
    bool m_updating = false;
    std::unique_ptr<KX::ShowFileItem> m_backup;
    // Tells whether the item the pending copy belongs to is still in the tree.
    std::shared_ptr<const bool> m_itemPresent;
    QTextEdit* m_textEdit = nullptr;
};

} // namespace TimeLine
