/*
 * Turns separated text into rows through libcsv, whose callbacks append fields to one current row
 * and move that row into the result when it ends.
 */
#include "engine/localization/CsvReader.h"

#include <csv.h>

namespace engine {

namespace {
struct Collector {
    CsvReader::Rows rows;
    std::vector<std::string> row;
};

void OnField(void* s, size_t len, void* data) {
    auto* c = static_cast<Collector*>(data);
    c->row.emplace_back(s ? static_cast<const char*>(s) : "", s ? len : 0);
}

void OnRow(int, void* data) {
    auto* c = static_cast<Collector*>(data);
    c->rows.push_back(std::move(c->row));
    // A moved-from vector has unspecified contents, so clearing it makes the next row start empty.
    c->row.clear();
}
}  // namespace

CsvReader::Rows CsvReader::Parse(const std::string& text, char separator, std::string* error) {
    csv_parser parser;
    Collector out;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        if (error) *error = "CSV reader could not start";
        return {};
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    const size_t read = csv_parse(&parser, text.data(), text.size(), OnField, OnRow, &out);
    int rc = read == text.size() ? 0 : csv_error(&parser);
    // Delivers a last row that has no line break after it; under CSV_STRICT_FINI a quote still
    // open here is an error. An earlier parse error keeps its code.
    if (csv_fini(&parser, OnField, OnRow, &out) != 0 && rc == 0) rc = csv_error(&parser);
    if (rc != 0 && error) *error = std::string("malformed CSV: ") + csv_strerror(rc);
    csv_free(&parser);
    return out.rows;
}

}  // namespace engine
