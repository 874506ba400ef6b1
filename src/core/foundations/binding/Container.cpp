/*
 * Reads and writes table cells by row and column, turning stored text into typed values on
 * reading. Each row has two arrays, one for texts and one for engine objects, both indexed by
 * column and possibly shorter than the column list. Get and Set find the column by title and pass
 * on to GetObject and SetObject, which do the range checks.
 */
#include "core/foundations/binding/Container.h"

#include <cctype>

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/BindingTarget.h"
#include "core/foundations/binding/TypeExtension.h"
#include "core/foundations/stringExtension.h"
#include "engine/content/FieldCodec.h"

namespace {

// The engine object cell type.
[[maybe_unused]] const bool kObjectCellType = [] {
    // Runs during static initialisation, so that the type name "Object" can be looked up when a
    // column is first read.
    binding::Register("Object", &BindableType::Of<engine::Object>());
    return true;
}();

}  // namespace

const BindableType* Container::Column::type() const {
    if (!m_resolved) {
        // m_resolved is kept apart from m_type so that a failed lookup, which leaves nullptr, is
        // not repeated. A change to typeString after the first call has no effect on this column.
        m_type = TypeExtension::GetType(typeString);
        m_resolved = true;
    }
    return m_type;
}

std::vector<std::string> Container::columnsName() const {
    std::vector<std::string> names;
    for (const auto& c : columns) names.push_back(c.title);
    return names;
}

int Container::ColumnIndex(const std::string& columnName) const {
    // When titles repeat, the leftmost column wins.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (BindingTextsMatch(columns[i].title, columnName)) return static_cast<int>(i);
    return -1;
}

BindingValue Container::GetObject(int row, int column) const {
    if (row < 0 || column < 0 || row >= Count() || column >= static_cast<int>(columns.size())) return {};
    const Row& r = rows[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(column);
    const BindableType* type = columns[c].type();
    // Column types are compared by address, since each bindable type has a single descriptor. An
    // object column reads from objectCells and never looks at the text.
    if (type == &BindableType::Of<engine::Object>())
        return c < r.objectCells.size() ? BindingValue(r.objectCells[c].get()) : BindingValue();
    if (c >= r.cells.size()) return {};
    const std::string& text = r.cells[c];
    if (type == &BindableType::Color()) return stringExtension::ToColor(text);
    if (type == &BindableType::Vector3()) return stringExtension::ToVector(text);
    if (type == &BindableType::Bool()) return stringExtension::ToBool(text);
    // Columns of other types, including those whose type name was not found, give the raw text.
    return text;
}

void Container::SetObject(const BindingValue& value, int row, int column) {
    if (row < 0 || column < 0 || row >= Count() || column >= static_cast<int>(columns.size())) return;
    Row& r = rows[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(column);
    // The kind of the value, not the type of the column, picks the array to write.
    if (value.get<engine::Ref<engine::Object>>()) {
        if (r.objectCells.size() <= c) r.objectCells.resize(c + 1);
        r.objectCells[c] = value.object();
    } else {
        // The array grows just far enough: writing column 2 of a row with one cell makes three
        // cells, with the middle one empty.
        if (r.cells.size() <= c) r.cells.resize(c + 1);
        r.cells[c] = value.ToText();
    }
}

BindingValue Container::Get(int row, const std::string& columnName) const {
    const int column = ColumnIndex(columnName);
    return column < 0 ? BindingValue() : GetObject(row, column);
}

void Container::Set(const BindingValue& value, int row, const std::string& columnName) {
    const int column = ColumnIndex(columnName);
    if (column >= 0) SetObject(value, row, column);
}

ENGINE_COMPONENT(Container) {
    type.Field("columns", &Container::columns).Field("rows", &Container::rows);
}

ENGINE_COMPONENT(ModelContainer) {
    type.Base<Container>()
        .Field("columns", &ModelContainer::columns)
        .Field("rows", &ModelContainer::rows)
        .Field("path", &ModelContainer::path);
}
