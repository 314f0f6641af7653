#pragma once

#include "foundation/dynamic_mono.h"

namespace plexo::managers {

/// Where a cell's template lives: in its module's packages, or with no module in the scene's.
using ConfigDynamicAB = AbDynamicSceneInfo;

/// The view of one cell of a Scroller. It is inactive while it waits to be reused.
class ScrollerCellView : public DynamicMono<ConfigDynamicAB> {
public:
    /// Counts the copies of a looping list too.
    int CellIndex() const { return _cellIndex; }
    int DataIndex() const { return _dataIndex; }
    /// It shows a cell now.
    bool IsShown() const { return _shown; }
    virtual void RefreshCellView() {}

private:
    friend class Scroller;

    /// The template that it was made from. Views of one template are interchangeable.
    std::string _cellIdentifier;
    int _cellIndex = 0;
    int _dataIndex = 0;
    bool _shown = false;
};

}  // namespace plexo::managers
