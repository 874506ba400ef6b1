/*
 * Spreads a small set of reused cell objects over a list of any length. SetDataSource and SetData
 * both end in ReloadData, which caches the count, sizes the content through Layout and lets
 * Refresh place and bind the cells. LateUpdate runs Refresh again, so scrolling is picked up by
 * reading the content's anchored position rather than through a callback. A cell sits either in
 * m_active, under the index it shows, or deactivated in m_pool.
 */
#include "engine/ui/BoundListView.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* BoundListView::scroll() const {
    return GetComponent<ScrollRect>();
}

// The source is held as a raw pointer and not owned, so it must outlive the list or be replaced
// first. A null source leaves the list empty, since the fixed count of -1 is raised to 0 in
// ReloadData.
void BoundListView::SetDataSource(IListViewDataSource* source) {
    m_source = source;
    m_bind = nullptr;
    m_fixedCount = -1;
    ReloadData();
}

void BoundListView::SetData(int count, std::function<void(GameObject*, int)> bind) {
    m_source = nullptr;
    m_bind = std::move(bind);
    m_fixedCount = std::max(0, count);
    ReloadData();
}

void BoundListView::ReloadData() {
    // The count is read only here. Items added to or removed from the source later don't show
    // until the next ReloadData.
    m_count = m_source ? std::max(0, m_source->GetItemCount()) : std::max(0, m_fixedCount);
    Layout();
    Refresh(true);
}

void BoundListView::Layout() {
    auto* sr = scroll();
    if (!sr || !sr->content) return;
    RectTransform* content = sr->content.get();
    // The last cell has no gap after it: 10 cells of 100 with spacing 10 give 10 * 110 - 10 =
    // 1090. An empty list is handled apart, or it would get a size of -spacing.
    const float total = m_count > 0 ? static_cast<float>(m_count) * Stride() - spacing : 0.0f;
    if (vertical) {
        // Anchors and pivot sit on the top edge, so anchoredPosition.y is 0 at the start and grows
        // as the list scrolls down. VisibleIndices and ScrollToIndex both rely on this origin.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, total});
    } else {
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({total, 0});
    }
}

std::vector<int> BoundListView::VisibleIndices() const {
    std::vector<int> out;
    auto* sr = scroll();
    // A stride of zero or less would break the divisions below, so such a list shows nothing.
    if (!sr || !sr->content || m_count == 0 || Stride() <= 0.0f) return out;
    RectTransform* view = sr->viewport ? sr->viewport.get() : rectTransform();
    const float viewSize = vertical ? view->rect().height : view->rect().width;
    // Horizontal content moves left as it scrolls, hence the negated x. Content pulled past its
    // start gives a negative offset, which counts as 0.
    const float offset =
        std::max(0.0f, vertical ? sr->content->anchoredPosition().y : -sr->content->anchoredPosition().x);
    // With stride 100, offset 250, a view of 300 and one spare cell, first is floor(2.5) - 1 = 1
    // and last is ceil(5.5) - 1 + 1 = 6, cut to the last item.
    const int first = std::max(0, static_cast<int>(std::floor(offset / Stride())) - spareCells);
    const int last =
        std::min(m_count - 1, static_cast<int>(std::ceil((offset + viewSize) / Stride())) - 1 + spareCells);
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

GameObject* BoundListView::GetCell(int index) const {
    auto it = m_active.find(index);
    return it == m_active.end() ? nullptr : it->second.get();
}

void BoundListView::Refresh(bool rebindAll) {
    auto* sr = scroll();
    if (!sr || !sr->content || !cellTemplate) return;
    const auto want = VisibleIndices();
    // Cells that left the view are retired before new ones are filled, so the same pass can reuse
    // them. The binary search needs the ascending order VisibleIndices produces. An entry whose
    // cell reference has gone empty is dropped, not pooled.
    for (auto it = m_active.begin(); it != m_active.end();) {
        if (!it->second || !std::binary_search(want.begin(), want.end(), it->first)) {
            if (it->second) {
                it->second->SetActive(false);
                m_pool.push_back(it->second);
            }
            it = m_active.erase(it);
        } else {
            ++it;
        }
    }
    for (int index : want) {
        GameObject* cell = GetCell(index);
        const bool fresh = !cell;
        if (fresh) {
            // Pooled references may have gone empty too, so popping goes on until a usable cell
            // turns up or the pool runs out.
            while (!m_pool.empty() && !cell) {
                cell = m_pool.back().get();
                m_pool.pop_back();
            }
            if (!cell) {
                cell = Instantiate(cellTemplate.get(), sr->content->transform());
                ++m_created;
            }
            if (!cell) return;
            cell->SetActive(true);
            m_active[index] = cell;
        }
        // The inset call sets place and size along the scroll axis: index 3 at stride 110 starts
        // 330 from the edge. The calls after it stretch the cell across the other axis, with
        // anchors at 0 and 1 and no extra size or offset.
        if (auto* rt = dynamic_cast<RectTransform*>(cell->transform())) {
            const float inset = static_cast<float>(index) * Stride();
            if (vertical) {
                rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, inset, cellSize);
                rt->SetAnchorMin({0, rt->anchorMin().y});
                rt->SetAnchorMax({1, rt->anchorMax().y});
                rt->SetSizeDelta({0, cellSize});
                rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
            } else {
                rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, inset, cellSize);
                rt->SetAnchorMin({rt->anchorMin().x, 0});
                rt->SetAnchorMax({rt->anchorMax().x, 1});
                rt->SetSizeDelta({cellSize, 0});
                rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
            }
        }
        // A cell is bound when it takes on an index, and otherwise only on a reload, so plain
        // scrolling leaves cells that stay in view alone. A reused cell still carries its former
        // item's content, which the bind has to overwrite.
        if (fresh || rebindAll) {
            if (m_source)
                m_source->BindCell(cell, index);
            else if (m_bind)
                m_bind(cell, index);
        }
    }
}

void BoundListView::ScrollToIndex(int index) {
    auto* sr = scroll();
    if (!sr || !sr->content) return;
    // The inner max keeps the upper bound at 0 for an empty list, because std::clamp needs its
    // bounds in order.
    const float offset = static_cast<float>(std::clamp(index, 0, std::max(0, m_count - 1))) * Stride();
    Vector2 p = sr->content->anchoredPosition();
    if (vertical)
        p.y = offset;
    else
        p.x = -offset;
    sr->content->SetAnchoredPosition(p);
    Refresh(false);
}

void BoundListView::LateUpdate() {
    Refresh(false);
}

ENGINE_COMPONENT(BoundListView) {
    type.Base<UIBehaviour>()
        .Field("cellTemplate", &BoundListView::cellTemplate)
        .Field("cellSize", &BoundListView::cellSize)
        .Field("spacing", &BoundListView::spacing)
        .Field("vertical", &BoundListView::vertical)
        .Field("spareCells", &BoundListView::spareCells);
}

}  // namespace engine
