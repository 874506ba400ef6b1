/*
 * Loads the list of exclusive items from XML and answers lookups on it. GetExclusiveItems has to
 * run first: it hands the file's text to Parse and then keeps just the entries whose InitData
 * succeeds. GetExclusiveItemData searches the result in file order.
 */
#include "arsenal/ExclusiveItemDataManager.h"

#include <pugixml.hpp>

#include "arsenal/ExclusiveDataItem.h"
#include "engine/Engine.h"
#include "plugins/PluginsManager.h"

std::optional<ExclusiveItemDataManager::List> ExclusiveItemDataManager::Parse(const std::string& text) {
    pugi::xml_document doc;
    // Doctype nodes are kept only so that a document carrying one is refused; no entity is expanded.
    const auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype,
                                        pugi::encoding_utf8);
    if (!parsed) {
        engine::Debug::LogError(std::string("ExclusiveItemDataManager: unreadable list: ") +
                                parsed.description());
        return std::nullopt;
    }
    pugi::xml_node root;
    // The loop runs on after the root is found, so a doctype is refused even when it follows the
    // root. Of several top-level elements the first counts as the root.
    for (auto n : doc.children()) {
        if (n.type() == pugi::node_doctype) {
            engine::Debug::LogError("ExclusiveItemDataManager: a list with a DTD is not read");
            return std::nullopt;
        }
        if (n.type() == pugi::node_element && !root) root = n;
    }
    if (!root || std::string(root.name()) != "ArrayOfExclusiveDataItem" || root.attribute("xmlns")) {
        engine::Debug::LogError("ExclusiveItemDataManager: the list's root is not ArrayOfExclusiveDataItem");
        return std::nullopt;
    }
    List items;
    // A missing attribute reads as an empty text in pugixml, so an entry without a kind still
    // enters the list here and is dropped later, when InitData finds no member for it.
    for (auto e : root.children("ExclusiveDataItem")) {
        auto item = std::make_shared<ExclusiveDataItem>();
        item->m_itemKey = e.attribute("m_itemKey").value();
        item->m_itemType = e.attribute("m_itemType").value();
        item->m_exclusiveContainerType = e.attribute("m_exclusiveContainerType").value();
        item->m_containerKey = e.attribute("m_containerKey").value();
        items.push_back(item);
    }
    return items;
}

void ExclusiveItemDataManager::GetExclusiveItems() {
    const auto text = PluginsManager::GetFileData(kFileName);
    engine::Debug::Log("Read Data :" + text.value_or(""));
    // An empty file counts like a missing one: the list becomes absent, which differs from a valid
    // list with no entries.
    m_exclusiveItems = text && !text->empty() ? Parse(*text) : std::nullopt;
    if (!m_exclusiveItems) return;
    List kept;
    for (const auto& item : *m_exclusiveItems) {
        if (item->InitData()) {
            kept.push_back(item);
        } else {
            // Start-up goes on without the entry rather than stopping on one bad line.
            engine::Debug::LogError("ExclusiveItemDataManager: entry '" + item->m_itemKey + "' of kind '" +
                                    item->m_itemType + "' in '" + item->m_exclusiveContainerType +
                                    "' names no member; skipped");
        }
    }
    m_exclusiveItems = std::move(kept);
}

std::shared_ptr<ExclusiveDataItem> ExclusiveItemDataManager::GetExclusiveItemData(
    const std::string& key, TypeInfoScript::eItemType kind) const {
    if (!m_exclusiveItems) return nullptr;
    // Of several entries with the same key and kind, the first one wins.
    for (const auto& item : *m_exclusiveItems)
        if (item->m_itemKey == key &&
            (kind == TypeInfoScript::eItemType::None || item->m_itemTypeEnum == kind))
            return item;
    return nullptr;
}
