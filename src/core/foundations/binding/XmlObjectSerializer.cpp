#include "core/foundations/binding/XmlObjectSerializer.h"

#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/MemberInfoExtension.h"

namespace {

std::string ElementName(const BindableType& type) {
    if (type.IsList()) return "List";
    std::string name;
    for (char c : type.name) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '.';
    return name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) ? "_" + name : name;
}

bool WriteInto(pugi::xml_node node, const BindingValue& value, const BindableType& type) {
    switch (type.kind) {
        case BindableType::Kind::Primitive: {
            const BindingValue converted = MemberInfoExtension::Convert(value, type);
            if (!converted.present()) return false;
            node.text().set(converted.ToText().c_str());
            return true;
        }
        case BindableType::Kind::EngineObject:
            return true;  // engine objects are content, not data: written as an empty element
        case BindableType::Kind::List: {
            const auto* list = value.list();
            if (!list || !type.elementType) return false;
            for (const auto& e : *list)
                if (!WriteInto(node.append_child("Item"), e, *type.elementType)) return false;
            return true;
        }
        case BindableType::Kind::Record: {
            const auto* r = value.record();
            if (!r || r->type != &type) return false;
            for (const auto& m : type.members) {
                if (!m.set || !m.type) continue;
                const BindingValue v = m.get(value);
                if (!v.present()) continue;  // absent members are left out and keep their defaults on reading
                if (!WriteInto(node.append_child(m.name.c_str()), v, *m.type)) return false;
            }
            return true;
        }
    }
    return false;
}

BindingValue ReadFrom(pugi::xml_node node, const BindableType& type, std::string& error) {
    switch (type.kind) {
        case BindableType::Kind::Primitive: {
            BindingValue v = MemberInfoExtension::Convert(std::string(node.text().get()), type);
            if (!v.present()) error = "\"" + std::string(node.text().get()) + "\" is not a " + type.name;
            return v;
        }
        case BindableType::Kind::EngineObject:
            return {};
        case BindableType::Kind::List: {
            // Items are "Item" elements, or, in the standard serialiser's layout, named after their class.
            const std::string itemName = ElementName(*type.elementType);
            BindingValue::List list;
            for (auto item : node.children()) {
                if (item.type() != pugi::node_element ||
                    (std::string_view(item.name()) != "Item" && item.name() != itemName))
                    continue;
                list.push_back(ReadFrom(item, *type.elementType, error));
                if (!error.empty()) return {};
            }
            return list;
        }
        case BindableType::Kind::Record: {
            if (!type.create) {
                error = type.name + " cannot be made";
                return {};
            }
            BindingValue made = type.create();
            // Members written as attributes (the standard serialiser's choice for simple fields) first.
            for (auto attr : node.attributes()) {
                const MemberInfo* m = type.FindField(attr.name());
                if (!m) m = type.FindProperty(attr.name());
                if (!m || !m->set || !m->type || m->type->kind != BindableType::Kind::Primitive) continue;
                BindingValue v = MemberInfoExtension::Convert(std::string(attr.value()), *m->type);
                if (!v.present()) {
                    error = "\"" + std::string(attr.value()) + "\" is not a " + m->type->name;
                    return {};
                }
                m->set(made, v);
            }
            for (auto child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                const MemberInfo* m = type.FindField(child.name());
                if (!m) m = type.FindProperty(child.name());
                if (!m || !m->set || !m->type) continue;  // unknown members are ignored
                BindingValue v = ReadFrom(child, *m->type, error);
                if (!error.empty()) return {};
                if (v.present()) m->set(made, v);
            }
            return made;
        }
    }
    return {};
}

}  // namespace

std::optional<std::string> XmlObjectSerializer::Write(const BindingValue& value, const BindableType& type) {
    if (!value.present()) return std::nullopt;
    pugi::xml_document doc;
    auto root = doc.append_child(ElementName(type).c_str());
    if (!WriteInto(root, value, type)) return std::nullopt;
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

BindingValue XmlObjectSerializer::Read(const std::string& text, const BindableType& type,
                                       std::string* error) {
    std::string why;
    BindingValue result;
    pugi::xml_document doc;
    // Doctype nodes are kept only so that a document carrying one can be refused.
    const auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype,
                                        pugi::encoding_utf8);
    if (!parsed) {
        why = std::string("unreadable XML: ") + parsed.description();
    } else {
        pugi::xml_node root;
        for (auto n : doc.children()) {
            if (n.type() == pugi::node_doctype) {
                why = "documents with a DTD are not read";
                break;
            }
            if (n.type() == pugi::node_element && !root) root = n;
        }
        if (why.empty() && !root) why = "no root element";
        // A list's root is "List", or "ArrayOf" + its item's class in the standard serialiser's layout.
        const bool standardList =
            type.IsList() && type.elementType && root.name() == "ArrayOf" + ElementName(*type.elementType);
        if (why.empty() && !standardList && ElementName(type) != root.name())
            why = std::string("a ") + root.name() + " where a " + ElementName(type) + " was expected";
        if (why.empty()) result = ReadFrom(root, type, why);
    }
    if (!why.empty()) result = {};
    if (error) *error = why;
    return result;
}
