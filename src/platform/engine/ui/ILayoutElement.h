#pragma once

namespace engine {

/// Something that reports sizes to layout groups and fitters; -1 means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    /// Among elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
