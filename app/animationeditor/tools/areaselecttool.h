#pragma once

#include "app/animationeditor/tools/selectingtool.h"

#include <QCoreApplication>

namespace AnimationEditor {

// Drags the editor's area selection: the rectangle later changes cut the selected objects at,
// and the objects it meets become the selection.
class ToolSelectArea : public SelectingTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolSelectArea)

  public:
    explicit ToolSelectArea(ToolHost& host);
    ~ToolSelectArea() override;
    ToolId type() const override { return ToolId::SelectArea; }
    void reset() override;

  private:
    void applyBand() override;
    void showPrompt() override;
    void dragStarted() override;
};

} // namespace AnimationEditor
