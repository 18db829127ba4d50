#pragma once

#include <QList>

#include <cstdint>
#include <functional>
#include <unordered_map>

class ShowFileModel;

namespace KX {
class ShowFileItem;
}

namespace TimeLine {

class ParametersWidget;
class StageHost;

// The parameter panels of each clip and effect kind, found by the item's type id. Every row is
// added in registerParameterPanels; a clip or effect without a row of its own gets the read-only
// summary. Main thread.
class ParameterPanels
{
  public:
    // The ordered new panels for the item, without parent; the caller owns them.
    using Factory =
        std::function<QList<ParametersWidget*>(KX::ShowFileItem* item, const StageHost* host, ShowFileModel* model)>;

    void add(uint32_t typeId, Factory factory);
    // Empty for anything that is not a clip or an effect.
    QList<ParametersWidget*> create(KX::ShowFileItem* item, const StageHost* host, ShowFileModel* model) const;

    // The program's table, filled once.
    static const ParameterPanels& standard();

  private:
    std::unordered_map<uint32_t, Factory> m_rows;
};

// The one place where each kind's panels are registered.
void registerParameterPanels(ParameterPanels& panels);

} // namespace TimeLine
