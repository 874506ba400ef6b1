#pragma once

namespace engine {

class GameObject;

/// What a BoundListView shows: how many items, and how one fills a cell.
class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetItemCount() = 0;
    /// Fills `cell` (a copy of the list's cell template) with item `index`; cells are reused for other items.
    virtual void BindCell(GameObject* cell, int index) = 0;
};

}  // namespace engine
