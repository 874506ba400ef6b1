#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A label. Rich-text tags <color=#RRGGBB(AA)|name>, <size=n>, <b>, <i> (and their closings) style runs of
/// the text; unknown or malformed tags stay as text.
///
/// Headless metric: every character (UTF-8 code point) advances half its font size, and a line is as high as
/// its largest font size times lineSpacing. Preferred width is the widest line, preferred height all lines.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    /// A stretch of text with one style.
    struct Run {
        std::string text;
        int size = 14;
        Color color;
        bool bold = false;
        bool italic = false;
    };

    const std::string& text() const { return m_Text; }
    virtual void SetText(const std::string& value) { m_Text = value; }

    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;

    /// The text split into styled runs (one run of the whole text when rich text is off).
    std::vector<Run> ParseRichText() const;
    /// The text without its tags.
    std::string GetParsedText() const;
    static std::string StripRichText(const std::string& text);

    float preferredWidth() const override;
    float preferredHeight() const override;

    std::string m_Text;  // content field "text"

private:
    /// Both preferred sizes as last measured, with what they were measured from: layout groups ask for
    /// them every pass, and the text seldom changes.
    struct Measured {
        std::string text;
        int fontSize = 0;
        bool rich = false;
        float lineSpacing = 0.0f;
        float width = 0.0f, height = 0.0f;
        bool valid = false;
    };
    const Measured& Measure() const;
    float MeasureWidth(const std::vector<Run>& runs) const;
    float MeasureHeight(const std::vector<Run>& runs) const;
    mutable Measured m_measured;
};

}  // namespace engine
