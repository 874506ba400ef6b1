#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/content/FieldCodec.h"
#include "engine/math/ColorUtility.h"

namespace engine {

namespace {

struct Tag {
    std::string name;
    std::optional<std::string> value;
    bool closing = false;
    std::size_t length = 0;
};

std::optional<Tag> ReadTag(const std::string& s, std::size_t at) {
    const auto end = s.find('>', at);
    if (end == std::string::npos) return std::nullopt;
    std::string body = s.substr(at + 1, end - at - 1);
    Tag tag;
    tag.length = end - at + 1;
    if (!body.empty() && body[0] == '/') tag.closing = true, body.erase(0, 1);
    const auto eq = body.find('=');
    tag.name = body.substr(0, eq);
    if (eq != std::string::npos) tag.value = body.substr(eq + 1);
    static const char* known[] = {"b", "i", "color", "size", "material", "quad"};
    if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return tag.name == k; }))
        return std::nullopt;
    if (tag.closing && tag.value) return std::nullopt;
    if (!tag.closing && (tag.name == "color" || tag.name == "size") && (!tag.value || tag.value->empty()))
        return std::nullopt;
    return tag;
}

int CodePoints(const std::string& s) {
    return static_cast<int>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<Text::Run> Text::ParseRichText() const {
    Run base;
    base.size = fontSize;
    base.color = color;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (!supportRichText) {
        base.text = m_Text;
        return {base};
    }
    std::vector<Run> out;
    std::vector<int> sizes{fontSize};
    std::vector<Color> colors{color};
    int bold = 0, italic = 0;
    Run cur = base;
    auto flush = [&] {
        if (!cur.text.empty()) out.push_back(cur);
        cur.text.clear();
        cur.size = sizes.back();
        cur.color = colors.back();
        cur.bold = base.bold || bold > 0;
        cur.italic = base.italic || italic > 0;
    };
    for (std::size_t i = 0; i < m_Text.size();) {
        if (m_Text[i] == '<') {
            if (auto tag = ReadTag(m_Text, i)) {
                bool ok = true;
                if (tag->name == "size" && !tag->closing) {
                    int n = 0;
                    const auto& v = *tag->value;
                    ok = std::from_chars(v.data(), v.data() + v.size(), n).ec == std::errc{} && n > 0;
                    if (ok) flush(), sizes.push_back(n);
                } else if (tag->name == "color" && !tag->closing) {
                    Color c;
                    ok = ColorUtility::TryParseHtmlString(*tag->value, c);
                    if (ok) flush(), colors.push_back(c);
                } else if (tag->closing) {
                    flush();
                    if (tag->name == "size" && sizes.size() > 1) sizes.pop_back();
                    if (tag->name == "color" && colors.size() > 1) colors.pop_back();
                    if (tag->name == "b" && bold > 0) --bold;
                    if (tag->name == "i" && italic > 0) --italic;
                } else {
                    flush();
                    if (tag->name == "b") ++bold;
                    if (tag->name == "i") ++italic;
                }
                if (ok) {
                    flush();
                    i += tag->length;
                    continue;
                }
            }
        }
        cur.text += m_Text[i++];
    }
    flush();
    return out;
}

std::string Text::GetParsedText() const {
    std::string s;
    for (const auto& r : ParseRichText()) s += r.text;
    return s;
}

std::string Text::StripRichText(const std::string& text) {
    Text t;
    t.m_Text = text;
    return t.GetParsedText();
}

const Text::Measured& Text::Measure() const {
    Measured& m = m_measured;
    if (m.valid && m.fontSize == fontSize && m.rich == supportRichText && m.lineSpacing == lineSpacing &&
        m.text == m_Text)
        return m;
    const std::vector<Run> runs = ParseRichText();
    m.width = MeasureWidth(runs);
    m.height = MeasureHeight(runs);
    m.text = m_Text;
    m.fontSize = fontSize;
    m.rich = supportRichText;
    m.lineSpacing = lineSpacing;
    m.valid = true;
    return m;
}

float Text::preferredWidth() const {
    return Measure().width;
}

float Text::preferredHeight() const {
    return Measure().height;
}

float Text::MeasureWidth(const std::vector<Run>& runs) const {
    float widest = 0.0f, line = 0.0f;
    for (const auto& r : runs) {
        std::size_t start = 0;
        for (;;) {
            const auto nl = r.text.find('\n', start);
            line += 0.5f * static_cast<float>(r.size) * CodePoints(r.text.substr(start, nl - start));
            if (nl == std::string::npos) break;
            widest = std::max(widest, line);
            line = 0.0f;
            start = nl + 1;
        }
    }
    return std::max(widest, line);
}

float Text::MeasureHeight(const std::vector<Run>& runs) const {
    float total = 0.0f;
    int lineSize = 0;
    for (const auto& r : runs) {
        std::size_t start = 0;
        for (;;) {
            const auto nl = r.text.find('\n', start);
            if (nl > start || nl == std::string::npos) lineSize = std::max(lineSize, r.size);
            if (nl == std::string::npos) break;
            total += static_cast<float>(lineSize > 0 ? lineSize : fontSize) * lineSpacing;
            lineSize = 0;
            start = nl + 1;
        }
    }
    total += static_cast<float>(lineSize > 0 ? lineSize : fontSize) * lineSpacing;
    return total;
}

ENGINE_COMPONENT(Text) {
    type.Base<Graphic>()
        .Field("text", &Text::m_Text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("alignment", &Text::alignment)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
}

}  // namespace engine
