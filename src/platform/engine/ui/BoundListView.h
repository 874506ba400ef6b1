#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect;

/// A scrolling list bound to a data source: it sizes the scroll rect's content for every item but keeps only
/// the cells in view (plus a spare row each side), rebinding them to other items as the list scrolls.
/// Lives on the object with the ScrollRect; cells are copies of `cellTemplate`.
class BoundListView : public UIBehaviour {
public:
    Ref<GameObject> cellTemplate;
    /// Extent of one cell along the scroll axis, and the gap between cells.
    float cellSize = 100.0f;
    float spacing = 0.0f;
    bool vertical = true;
    /// Cells kept beyond each edge of the view.
    int spareCells = 1;

    void SetDataSource(IListViewDataSource* source);
    /// A data source of a count and a bind function.
    void SetData(int count, std::function<void(GameObject* cell, int index)> bind);
    /// Re-reads the count and rebinds every cell in view.
    void ReloadData();
    /// Scrolls so that item `index` is at the top (left) edge.
    void ScrollToIndex(int index);

    int itemCount() const { return m_count; }
    /// The cell showing item `index`, or nullptr when it is not in view.
    GameObject* GetCell(int index) const;
    /// Items in view now (spares included), in order.
    std::vector<int> VisibleIndices() const;
    /// How many cell objects were ever made (stays small however long the list).
    int cellsCreated() const { return m_created; }

    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    void Layout();
    void Refresh(bool rebindAll);
    float Stride() const { return cellSize + spacing; }

    IListViewDataSource* m_source = nullptr;
    std::function<void(GameObject*, int)> m_bind;
    int m_fixedCount = -1;
    int m_count = 0;
    std::map<int, Ref<GameObject>> m_active;
    std::vector<Ref<GameObject>> m_pool;
    int m_created = 0;
};

}  // namespace engine
