/*
 * Checks the list of exclusive items, which is read from an XML resource and searched by item key
 * and kind, and the factory that spawns a lasting object once. The list cases write a file, load
 * it into a new manager and query that manager, so entries from an earlier load cannot leak into a
 * later one. Broken lists must end in no exclusives, and a bad entry must not take its neighbours
 * with it. The factory case loads the same scene twice and counts the copies.
 */
#include "ArsenalTest.h"
#include "arsenal/ExclusiveDataItem.h"
#include "arsenal/ExclusiveItemDataManager.h"
#include "arsenal/FactoryGameData.h"

namespace {

using I = TypeInfoScript::eItemType;
using E = ExclusiveItemDataManager::eExclusiveType;

class ExclusiveItemsTest : public arsenaltest::ArsenalTest {
protected:
    // Writes the text to the resource path that GetExclusiveItems reads, so it has to be called
    // before Load.
    void Ship(const std::string& xml) {
        WriteContent(
            "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/ExclusiveItemData/"
            "ExclusiveItemList.xml",
            xml);
    }
    // Each call returns a new manager that has read the file as it is now.
    ExclusiveItemDataManager Load() {
        ExclusiveItemDataManager m;
        m.GetExclusiveItems();
        return m;
    }
    static std::string List(const std::string& entries) {
        return R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfExclusiveDataItem xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)" +
               entries + "</ArrayOfExclusiveDataItem>";
    }
    // The values go into the XML unescaped, so they must not contain quotes, ampersands or angle
    // brackets.
    static std::string Entry(const std::string& key, const std::string& kind, const std::string& container,
                             const std::string& containerKey) {
        return "<ExclusiveDataItem m_itemKey=\"" + key + "\" m_itemType=\"" + kind +
               "\" m_exclusiveContainerType=\"" + container + "\" m_containerKey=\"" + containerKey + "\" />";
    }
};

TEST_F(ExclusiveItemsTest, EntriesAreFoundByKeyAndKindFirstInFileOrder) {
    // Two entries share key and kind to test which one wins. The third gives its kinds as digits,
    // adds an unknown attribute, and sets the container kind in a child element as well as in an
    // attribute.
    Ship(List(Entry("K", "Weapon", "PACKS", "pack_a") + Entry("K", "Weapon", "GATCHA", "crate_b") +
              "<ExclusiveDataItem m_itemKey=\"V\" m_itemType=\"1\" m_exclusiveContainerType=\"2\" "
              "m_containerKey=\"league\" "
              "other=\"x\"><m_exclusiveType>PACKS</m_exclusiveType></ExclusiveDataItem>"));
    const auto m = Load();
    EXPECT_TRUE(Logged("Read Data :<?xml"));
    // None as the kind matches any kind, so the first entry with this key is returned. Asking for
    // Weapon gives the same object, while Vehicle gives null.
    auto any = m.GetExclusiveItemData("K", I::None);
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->m_containerKey, "pack_a");
    EXPECT_EQ(any->m_exclusiveType, E::PACKS);
    EXPECT_EQ(m.GetExclusiveItemData("K", I::Weapon), any);
    EXPECT_EQ(m.GetExclusiveItemData("K", I::Vehicle), nullptr);
    // Keys are compared with their case: "k" does not find "K".
    EXPECT_EQ(m.GetExclusiveItemData("k", I::None), nullptr);
    auto v = m.GetExclusiveItemData("V", I::Vehicle);
    ASSERT_NE(v, nullptr) << "member values in digits convert too";
    EXPECT_EQ(v->m_exclusiveType, E::EVENTS) << "a child element is overwritten by the attribute";
}

TEST_F(ExclusiveItemsTest, MissingOrMalformedListsLeaveNoExclusives) {
    // Several of these hold an entry that would be valid in a proper list, so what rejects them is
    // the document around it: a wrong root name, a document type with an entity, or a foreign
    // namespace.
    const std::string cases[] = {
        "",                            // no file
        "<ArrayOfExclusiveDataItem>",  // not XML
        "<List><ExclusiveDataItem m_itemKey=\"K\" m_itemType=\"Weapon\" "
        "m_exclusiveContainerType=\"PACKS\"/></List>",
        "<!DOCTYPE a [<!ENTITY x \"K\">]><ArrayOfExclusiveDataItem><ExclusiveDataItem m_itemKey=\"&x;\" "
        "m_itemType=\"Weapon\" m_exclusiveContainerType=\"PACKS\"/></ArrayOfExclusiveDataItem>",
        "<ArrayOfExclusiveDataItem xmlns=\"urn:other\"><ExclusiveDataItem m_itemKey=\"K\" "
        "m_itemType=\"Weapon\" "
        "m_exclusiveContainerType=\"PACKS\"/></ArrayOfExclusiveDataItem>",
        List(""),  // an empty root
    };
    for (const auto& text : cases) {
        // The case without a file has to come first, because a file written by a later round would
        // still be there.
        if (!text.empty()) Ship(text);
        const auto m = Load();
        EXPECT_EQ(m.GetExclusiveItemData("K", I::None), nullptr) << text;
    }
}

TEST_F(ExclusiveItemsTest, AnEntryWhoseKindsNameNoMemberIsSkippedAndTheRestLoad) {
    // Four entries fail in different ways: a kind in the wrong case, a container in the wrong
    // case, a number that is no member's value, and attribute names in capitals. The valid one
    // stands last, so it loads only if reading continues after each failure.
    Ship(
        List(Entry("bad1", "weapon", "PACKS", "p") + Entry("bad2", "Weapon", "Packs", "p") +
             Entry("bad3", "Weapon", "7", "p") +
             "<ExclusiveDataItem M_ITEMKEY=\"K\" M_ITEMTYPE=\"Weapon\" M_EXCLUSIVECONTAINERTYPE=\"PACKS\"/>" +
             Entry("good", "Vehicle", "GATCHA", "crate")));
    const auto m = Load();
    // The list is optional, so it is checked for a value before its size is read.
    ASSERT_TRUE(m.m_exclusiveItems.has_value());
    ASSERT_EQ(m.m_exclusiveItems->size(), 1u);
    EXPECT_NE(m.GetExclusiveItemData("good", I::Vehicle), nullptr);
    EXPECT_EQ(m.GetExclusiveItemData("bad1", I::None), nullptr);
    EXPECT_EQ(m.GetExclusiveItemData("K", I::None), nullptr);
    EXPECT_TRUE(Logged("entry 'bad2' of kind 'Weapon' in 'Packs' names no member; skipped"));
}

TEST_F(ExclusiveItemsTest, TheShippedListHasOneEntryPerContainerKind) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    const auto m = Load();
    ASSERT_TRUE(m.m_exclusiveItems.has_value());
    std::vector<E> kinds;
    for (const auto& item : *m.m_exclusiveItems) kinds.push_back(item->m_exclusiveType);
    EXPECT_EQ(kinds, (std::vector<E>{E::PACKS, E::GATCHA, E::EVENTS}));
}

TEST_F(ExclusiveItemsTest, AFactoryMakesOneCopyOfItsTemplateAndRemovesItself) {
    WriteContent("Resources/Prefabs/Keeper.json", R"({"object": {"name": "Keeper"}})");
    // Two scenes carry the factory; the second load finds the first copy and makes none.
    WriteContent("scenes/WithFactory.json",
                 R"({"objects": [{"name": "Factory", "components": [{"type": "FactoryGameData",
                     "m_objectToSpawn": {"asset": "Prefabs/Keeper"}}]}]})");
    // Additive loading keeps what the first round spawned, so the second factory can find the
    // existing copy.
    for (int i = 0; i < 2; ++i) {
        engine::SceneManager::LoadScene("WithFactory", engine::LoadSceneMode::Additive);
        Frames(2);
    }
    int copies = 0;
    for (auto* go : engine::GameObject::AllInScenes(true)) {
        // The exact comparison also requires the copy to carry its template's plain name; one with
        // a suffix would not be counted.
        if (go->name() == "Keeper") ++copies;
        // Neither factory may remain, including the second one, which made no copy.
        EXPECT_EQ(go->name().find("Factory"), std::string::npos);
    }
    EXPECT_EQ(copies, 1);
}

}  // namespace
