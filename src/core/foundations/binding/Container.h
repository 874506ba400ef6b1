#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/binding/BindingValue.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

class BindableType;

/// A table asset made in the editor: typed columns and rows of cells, texts and engine objects by column.
/// Cell types by `typeString`: "Object" (an engine object), "Color" (HTML-style colour text), "Vector3"
/// (blank-separated numbers), "bool"; any other type reads the text unchanged.
class Container : public engine::DataAsset {
public:
    struct Column {
        std::string title;
        std::string typeString;
        bool primary = false;
        /// The cell type, resolved from `typeString` once; nullptr when no class has that name.
        const BindableType* type() const;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"title", &Column::title},
                                   std::pair{"typeString", &Column::typeString},
                                   std::pair{"primary", &Column::primary});
        }

    private:
        mutable bool m_resolved = false;
        mutable const BindableType* m_type = nullptr;
    };
    struct Row {
        std::vector<std::string> cells;
        std::vector<engine::Ref<engine::Object>> objectCells;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"cells", &Row::cells},
                                   std::pair{"objectCells", &Row::objectCells});
        }
    };

    std::vector<Column> columns;
    std::vector<Row> rows;

    int Count() const { return static_cast<int>(rows.size()); }
    bool Any() const { return !rows.empty() && !columns.empty(); }
    std::vector<std::string> columnsName() const;

    /// The cell read as its column's type; empty out of range or where the row has no such cell.
    BindingValue GetObject(int row, int column) const;
    /// Stores engine objects as they are and anything else as its text; nothing out of range.
    void SetObject(const BindingValue& value, int row, int column);
    /// The same through the first column titled `columnName` (ignoring letter case).
    BindingValue Get(int row, const std::string& columnName) const;
    void Set(const BindingValue& value, int row, const std::string& columnName);
    /// The first column titled `columnName` ignoring letter case; -1 when none.
    int ColumnIndex(const std::string& columnName) const;
};

/// A table asset with the path it was made from.
class ModelContainer : public Container {
public:
    std::string path;
};
