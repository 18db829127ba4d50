#pragma once

#include <QList>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class ShowFileModel;

namespace KX {
class ShowFileItem;
}

namespace TimeLine {

class PanelHost;
class ParametersWidget;

// One row of the kind panels: the type id, the panel class that edits the kind, the tab's title
// (untranslated, context "TimeLine::ParametersWidget") and icon, and how the panel is made. A
// row without `make` has no panel built yet and shows the read-only summary meanwhile.
struct KindPanel
{
    uint32_t typeId;
    const char* panelClass;
    const char* title;
    const char* icon;
    ParametersWidget* (*make)(ShowFileModel* model, const PanelHost* host);
};

// The kind panels of the clips and effects, found by the item's type id. Main thread.
class ParameterPanels
{
  public:
    // The ordered new panels for the item, without parent; the caller owns them.
    using Factory =
        std::function<QList<ParametersWidget*>(KX::ShowFileItem* item, const PanelHost* host, ShowFileModel* model)>;

    void add(uint32_t typeId, Factory factory);
    // The row's panels; empty for an item whose kind has no row (its parameters and its times
    // are still edited on the other tabs).
    QList<ParametersWidget*> create(KX::ShowFileItem* item, const PanelHost* host, ShowFileModel* model) const;

    // The program's table, filled once from kindPanels().
    static const ParameterPanels& standard();
    // Every kind that has a panel of its own, by type id.
    static const std::vector<KindPanel>& kindPanels();

  private:
    std::unordered_map<uint32_t, Factory> m_rows;
};

} // namespace TimeLine
