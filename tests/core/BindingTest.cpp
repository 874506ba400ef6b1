/*
 * Drives the data-binding components through small types declared here: a record, an interface
 * with one class, and a component. The registration blocks give members and methods text names,
 * which paths such as "BindingProbe/m_count" resolve at run time. Tests point references at probe
 * objects, activate the component under test, run frames and then look at the target members or
 * child objects. Components that act on enabling are filled in while their object is inactive. The
 * fixture gives each test its own data folder and empty preferences, because the stores write
 * files and digests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/ComponentActivator.h"
#include "core/foundations/binding/ComponentAssignment.h"
#include "core/foundations/binding/ComponentConstructor.h"
#include "core/foundations/binding/ComponentCoupler.h"
#include "core/foundations/binding/ComponentTrigger.h"
#include "core/foundations/binding/ConditionalMessager.h"
#include "core/foundations/binding/Container.h"
#include "core/foundations/binding/GroupConstructor.h"
#include "core/foundations/binding/MemberInfoExtension.h"
#include "core/foundations/binding/ObjectExtensions.h"
#include "core/foundations/binding/ReferenceIterator.h"
#include "core/foundations/binding/ReferenceProperty.h"
#include "core/foundations/binding/SceneObjectExtension.h"
#include "core/foundations/binding/SyncProtocol.h"
#include "core/foundations/binding/XmlObjectSerializer.h"
#include "core/foundations/binding/iCDN.h"
#include "core/foundations/binding/iCache.h"
#include "core/foundations/binding/iDocument.h"
#include "core/foundations/binding/iResource.h"
#include "core/foundations/binding/iWeb.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "services/HttpClient.h"
#include "support/EngineTest.h"

using RuntarEngine::ControlSystem::PrimitiveType;
using RuntarEngine::ControlSystem::ReferenceIterator;
using RuntarEngine::ControlSystem::ReferenceProperty;

/// A bindable record of the tests.
struct ProbeRecord {
    std::string m_key;
    int m_amount = 0;
};

// These texts are the names used in attribute paths and also the element names in the XML files,
// so renaming one changes both.
BINDABLE_TYPE(ProbeRecord) {
    type.Field("m_key", &ProbeRecord::m_key).Field("m_amount", &ProbeRecord::m_amount);
}

/// An interface of the tests' list elements, and a class of them with a member of its own.
struct ProbeItem {
    // Makes the type polymorphic, so the real class of an element held as a ProbeItem can be found
    // at run time.
    virtual ~ProbeItem() = default;
};
struct ProbeGift : ProbeItem {
    std::string m_note;
};

// Registered without members: whatever is read from a ProbeItem element has to come from the
// element's own class.
BINDABLE_TYPE(ProbeItem) {}
BINDABLE_TYPE(ProbeGift) {
    type.Implements<ProbeItem>().Field("m_note", &ProbeGift::m_note);
}

/// A bindable component of the tests: fields, a counting property, a list of records and a by-name method.
class BindingProbe : public engine::Behaviour {
public:
    int m_count = 0;
    std::string m_label;
    std::vector<std::shared_ptr<ProbeRecord>> m_records;
    std::shared_ptr<ProbeRecord> m_record;
    std::vector<std::shared_ptr<ProbeItem>> m_items;
    // Counts calls of the "Label" setter. The m_label field reaches the same string without
    // counting, so a test that needs to tell one write from several equal ones must bind to Label.
    int writes = 0;
    // Calls of Poke and Ping in the order they arrive. Ping adds the fixed text "ping", so one
    // list shows both which method ran and with what.
    std::vector<std::string> received;

    void Poke(std::string text) { received.push_back(text); }
    void Ping() { received.push_back("ping"); }
};

// Callers such as ComponentTrigger know a method only by its text name, so it must be registered
// here to be found. Poke takes a text and Ping nothing, which covers both kinds of call.
ENGINE_COMPONENT(BindingProbe) {
    type.Method("Poke", &BindingProbe::Poke).Method("Ping", &BindingProbe::Ping);
}

BINDABLE_TYPE(BindingProbe) {
    type.Field("m_count", &BindingProbe::m_count)
        .Field("m_label", &BindingProbe::m_label)
        .Field("m_records", &BindingProbe::m_records)
        .Field("m_record", &BindingProbe::m_record)
        .Field("m_items", &BindingProbe::m_items)
        .Property<std::string>(
            "Label", [](const BindingProbe& p) { return p.m_label; },
            [](BindingProbe& p, const std::string& v) {
                p.m_label = v;
                ++p.writes;
            });
}

namespace {

class BindingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Application::SetDataFolder(m_data.str());
        // Digests of cached files live in the preferences; one left by an earlier test would make
        // the cache test skip its first write.
        engine::PlayerPrefs::DeleteAll();
    }
    // The object is active from the start. A component that needs its fields set before it is
    // enabled is built on an inactive object in the test itself.
    BindingProbe* Probe(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<BindingProbe>();
    }
    // For a scene object the path is component, slash, member; for a table it is just the column's
    // title.
    static ReferenceProperty Member(engine::Object* obj, const std::string& path) {
        ReferenceProperty p;
        p.m_Object = obj;
        p.attributePath = path;
        return p;
    }
    static std::shared_ptr<ProbeRecord> Record(const std::string& key, int amount) {
        auto r = std::make_shared<ProbeRecord>();
        r->m_key = key;
        r->m_amount = amount;
        return r;
    }
    // The type is spelled out so that the shared pointer is bound, which lets the value refer to
    // the record and keep it alive.
    static BindingValue Bind(const std::shared_ptr<ProbeRecord>& r) {
        return binding::Bind<std::shared_ptr<ProbeRecord>>::ToValue(r);
    }
    // Lists direct children only, in sibling order, so a test can check where the separators stand
    // between the cells.
    std::vector<std::string> ChildNames(engine::GameObject* go) {
        std::vector<std::string> names;
        for (int i = 0; i < go->transform()->childCount(); ++i)
            names.push_back(go->transform()->GetChild(i)->gameObject()->name());
        return names;
    }

    testsupport::TempDir m_data{"binding-data"};
};

TEST_F(BindingTest, AMemberPathResolvesAndABrokenOneMakesTheReferenceInvalid) {
    auto* probe = Probe("Holder");
    probe->m_count = 3;
    probe->m_label = "alpha";
    auto count = Member(probe->gameObject(), "BindingProbe/m_count");
    ASSERT_TRUE(count.isValid());
    // This read also fills the reference's cache with 3, which the hasUpdated calls at the end of
    // the test start from.
    EXPECT_EQ(count.Value(), BindingValue(3));
    auto label = Member(probe->gameObject(), "BindingProbe/Label");  // a property, reached after the fields
    EXPECT_EQ(label.Value(), BindingValue("alpha"));
    // In turn an unknown member, an unknown component, a path without a component and an empty
    // path.
    for (const char* broken : {"BindingProbe/m_missing", "NoSuchComponent/m_count", "m_count", ""})
        EXPECT_FALSE(Member(probe->gameObject(), broken).isValid()) << broken;
    ReferenceProperty nothing = Member(nullptr, "BindingProbe/m_count");
    EXPECT_FALSE(nothing.isValid());

    // Found lazily by the scene object's name; the text "7" is converted for the whole-number member.
    ReferenceProperty lazy;
    lazy.lazyLoad = true;
    lazy.m_ObjectPath = "Holder";
    lazy.attributePath = "BindingProbe/m_count";
    ASSERT_TRUE(lazy.isValid());
    lazy.SetValue(BindingValue("7"));
    EXPECT_EQ(probe->m_count, 7);
    lazy.SetValue(BindingValue("seven"));  // not a number: nothing is written
    EXPECT_EQ(probe->m_count, 7);

    // The cache changes only when the member does: 3 was read, 7 was written.
    EXPECT_TRUE(count.hasUpdated());
    // The call before has already taken 7 into the cache, so with no write in between there is
    // nothing new to report.
    EXPECT_FALSE(count.hasUpdated());
    probe->m_count = 9;
    EXPECT_TRUE(count.hasUpdated());
    EXPECT_EQ(count.Value(), BindingValue(9));
}

TEST_F(BindingTest, ConstantsNeedNoObject) {
    // Each text has to come out as a value of the named type: "2.5" as a float, "True" as a bool
    // despite its capital letter.
    struct Case {
        PrimitiveType type;
        const char* text;
        BindingValue expected;
    } cases[] = {{PrimitiveType::INT, "5", 5},
                 {PrimitiveType::BOOL, "True", true},
                 {PrimitiveType::FLOAT, "2.5", 2.5f},
                 {PrimitiveType::STRING, "text", "text"}};
    for (const auto& c : cases) {
        ReferenceProperty p;
        p.type = c.type;
        p.primitiveValue = c.text;
        EXPECT_TRUE(p.isValid()) << c.text;
        EXPECT_EQ(p.Value(), c.expected) << c.text;
    }
}

TEST_F(BindingTest, ATableAssetReadsItsRowsByTypedColumns) {
    // Row 1 has a single cell, so its other columns have nothing to read. Object references are
    // kept apart in objectCells at the index of their column, which is 4 for Icon; the nulls
    // before it only hold the places.
    WriteContent("Resources/Tables/Ranks.json", R"({"type": "Container",
        "columns": [{"title": "Name", "typeString": "string"}, {"title": "Tint", "typeString": "Color"},
                    {"title": "Offset", "typeString": "Vector3"}, {"title": "Locked", "typeString": "bool"},
                    {"title": "Icon", "typeString": "Object"}],
        "rows": [{"cells": ["Cadet", "#FF0000FF", "1 2 3", "True"], "objectCells": [null, null, null, null, {"asset": "Tables/Icon"}]},
                 {"cells": ["Major"]},
                 {"cells": ["Colonel", "#00FF00FF", "0 0 1", "false"]}]})");
    // Written before the table is loaded, because the table's Icon cell refers to it by path.
    WriteContent("Resources/Tables/Icon.json", R"({"type": "Container"})");
    auto* table = engine::Resources::Load<Container>("Tables/Ranks");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 3);
    EXPECT_TRUE(table->Any());
    EXPECT_EQ(table->columnsName(), (std::vector<std::string>{"Name", "Tint", "Offset", "Locked", "Icon"}));
    // The colour text is read as red, green, blue, alpha, two hex digits each, so #FF0000FF is
    // opaque red.
    EXPECT_EQ(table->GetObject(0, 1), BindingValue(engine::Color(1, 0, 0, 1)));
    EXPECT_EQ(table->GetObject(0, 2), BindingValue(engine::Vector3(1, 2, 3)));
    EXPECT_EQ(table->GetObject(0, 3), BindingValue(true));
    // Compared by pointer: the cell must hold the same object that a load by path returns, not a
    // second copy.
    EXPECT_EQ(table->GetObject(0, 4).object(), engine::Resources::Load<Container>("Tables/Icon"));
    EXPECT_EQ(table->Get(2, "locked"), BindingValue(false));
    // Out of range, or a row without the cell: empty.
    for (auto [row, column] : {std::pair{3, 0}, {-1, 0}, {0, 5}, {1, 1}})
        EXPECT_FALSE(table->GetObject(row, column).present()) << row << "," << column;
    EXPECT_FALSE(table->Get(0, "Missing").present());
    // The arguments are value, row and column title. Cells hold text, so the number 12 is stored
    // as "12", and the title is matched whatever its letter case.
    table->Set(BindingValue(12), 1, "NAME");
    EXPECT_EQ(table->rows[1].cells[0], "12");

    // A reference on the table reads the row of `cIndex` in the column named in other letter case.
    auto cell = Member(table, "NAME");
    cell.cIndex = 2;
    ASSERT_TRUE(cell.isValid());
    EXPECT_EQ(cell.Value(), BindingValue("Colonel"));
    ReferenceIterator rows;
    rows.m_Object = table;
    EXPECT_EQ(rows.Count(), 3);
    std::vector<BindingValue> seen;
    // The items of a table are its row indices, not its cells, so three rows give 0, 1 and 2.
    rows.ForEachItem([&](const BindingValue& v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<BindingValue>{0, 1, 2}));
}

TEST_F(BindingTest, TheCacheFileIsRewrittenOnlyWhenItsObjectChanges) {
    const std::string file = engine::Application::temporaryCachePath() + "/FreeGolds.bin";
    auto reward = Record("gold", 300);
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(reward, "FreeGolds.bin");  // a fresh install writes
    ASSERT_TRUE(std::filesystem::exists(file));
    // The digest is kept in the preferences under the file's name and is what the later calls
    // compare with.
    const std::string digest = engine::PlayerPrefs::GetString("FreeGolds.bin");
    EXPECT_FALSE(digest.empty());
    auto back = iCache().GetObject("FreeGolds.bin", &BindableType::Of<ProbeRecord>());
    ASSERT_TRUE(back.record());
    EXPECT_EQ(static_cast<ProbeRecord*>(back.record()->ptr.get())->m_amount, 300);

    // With the file gone, a second write would show as its return. The record passed next is a new
    // object with equal values, so the content decides and not the object's identity; nor does the
    // missing file alone cause a write.
    std::filesystem::remove(file);
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(Record("gold", 300), "FreeGolds.bin");
    EXPECT_FALSE(std::filesystem::exists(file));  // same digest: not written
    EXPECT_TRUE(Logged("FreeGolds.bin is not updated"));

    // The same object with another amount: its digest differs from the stored one, so the file is
    // written and the stored digest replaced.
    reward->m_amount = 500;
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(reward, "FreeGolds.bin");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(engine::PlayerPrefs::GetString("FreeGolds.bin"), digest);
}

TEST_F(BindingTest, StoresReadWhatTheyWroteAndRefuseWhatTheyShouldNot) {
    const BindableType& type = BindableType::Of<ProbeRecord>();
    iDocument documents;
    documents.SetObject(Bind(Record("doc", 4)), "saves/probe.xml", &type);
    auto read = documents.GetObject("saves/probe.xml", &type);
    ASSERT_TRUE(read.record());
    EXPECT_EQ(static_cast<ProbeRecord*>(read.record()->ptr.get())->m_key, "doc");

    // Paths stay inside the store's folder.
    documents.SetObject(Bind(Record("out", 1)), "../escaped.xml", &type);
    // One step up from the store's folder is where "../escaped.xml" would land. The refusal is
    // logged, and the call itself returns normally.
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::path(engine::Application::persistentDataPath()).parent_path() / "escaped.xml"));
    EXPECT_TRUE(Logged("leaves its folder"));

    // No DTD, so no entity of one.
    const std::string dtd =
        R"(<!DOCTYPE ProbeRecord [<!ENTITY x SYSTEM "file:///etc/passwd">]><ProbeRecord><m_key>&x;</m_key></ProbeRecord>)";
    // A failed read gives an empty value and puts the reason in this string.
    std::string error;
    EXPECT_FALSE(XmlObjectSerializer::Read(dtd, type, &error).present());
    EXPECT_FALSE(error.empty());

    WriteContent("Resources/Data/probe.xml",
                 "<ProbeRecord><m_key>built-in</m_key><m_amount>2</m_amount></ProbeRecord>");
    // The path leaves out both the Resources folder and the extension: "Data/probe" finds
    // Resources/Data/probe.xml.
    auto builtIn = iResource().GetObject("Data/probe", &type);
    ASSERT_TRUE(builtIn.record());
    EXPECT_EQ(static_cast<ProbeRecord*>(builtIn.record()->ptr.get())->m_amount, 2);
    // Built-in content cannot be written; the call only logs a message.
    iResource().SetObject(builtIn, "Data/probe", &type);
    EXPECT_TRUE(Logged("Updating in Resource is Not Possible"));

    EXPECT_FALSE(iCDN().GetObject("NoSuchFile.xml", &type).present());
    auto* host = engine::GameObject::Create("Host")->AddComponent<BindingProbe>();
    bool called = false;
    // A missing file ends this coroutine without calling back, unlike the web store below, which
    // calls back with an empty value. Code that waits for the callback must not rely on it here.
    host->StartCoroutine(
        iCDN().GetObjectAsync("NoSuchFile.xml", &type, [&](const BindingValue&) { called = true; }));
    Frames(3);
    EXPECT_FALSE(called);
}

TEST_F(BindingTest, ACollectionGroupMakesACellPerElementWithSeparatorsBetween) {
    auto* source = Probe("Source");
    source->m_records = {Record("a", 1), Record("b", 2), Record("c", 3)};
    auto* templ = engine::GameObject::Create("Cell");
    templ->AddComponent<BindingProbe>();
    auto* coupler = templ->AddComponent<ComponentCoupler>();
    ComponentCoupler::LinkRecord link;
    // attributePath is the target on the cell, genericAttributePath the member read from the
    // cell's own element. The second cell thus gets "b" from the second record.
    link.attributePath = "BindingProbe/m_label";
    link.genericAttributePath = "m_key";
    coupler->linkRecords.push_back(link);
    auto* sep = engine::GameObject::Create("Sep");

    auto* groupObject = engine::GameObject::Create("Group");
    // The group builds its cells when it is activated, so the collection and the templates have to
    // be in place before that.
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<GroupConstructor>();
    group->collection.m_Object = source->gameObject();
    group->collection.attributePath = "BindingProbe/m_records";
    group->TemplateCell = templ;
    group->TemplateSeperator = sep;
    groupObject->SetActive(true);

    // Three elements take two separators, five children in all, with none after the last cell.
    EXPECT_EQ(ChildNames(groupObject), (std::vector<std::string>{"Cell", "Sep", "Cell", "Sep", "Cell"}));
    std::vector<std::string> labels;
    // collectionItems holds the cells without the separators, so each entry has a probe to read.
    for (auto& cell : group->collectionItems) labels.push_back(cell->GetComponent<BindingProbe>()->m_label);
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "b", "c"}));
    // This list is static and so shared by all groups; it must be empty after a build, or one
    // group's elements would carry over into the next.
    EXPECT_TRUE(GroupConstructor::parameters.empty());

    // A changed collection rebuilds the cells.
    source->m_records.pop_back();
    Frames(1);
    // The old children must be gone and not merely joined by new ones: two records leave exactly
    // two cells and one separator.
    EXPECT_EQ(ChildNames(groupObject), (std::vector<std::string>{"Cell", "Sep", "Cell"}));
}

TEST_F(BindingTest, CellsOfATableGroupReadTheirRowsAndAnUnknownTagKeepsThePanelsShown) {
    WriteContent("Resources/Tables/Names.json",
                 R"({"type": "Container", "columns": [{"title": "Name", "typeString": "string"}],
        "rows": [{"cells": ["r0"]}, {"cells": ["r1"]}, {"cells": ["r2"]}, {"cells": ["r3"]}]})");
    auto* table = engine::Resources::Load<Container>("Tables/Names");
    auto* templ = engine::GameObject::Create("Row");
    templ->AddComponent<BindingProbe>();
    ComponentCoupler::LinkRecord link;
    // The link names the table but no row. Each cell supplies the index of its own row, which is
    // how copies of one template read r0 to r3.
    link.property.m_Object = table;
    link.property.attributePath = "name";
    link.attributePath = "BindingProbe/m_label";
    templ->AddComponent<ComponentCoupler>()->linkRecords.push_back(link);
    auto* groupObject = engine::GameObject::Create("Table");
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<GroupConstructor>();
    group->collection.m_Object = table;
    group->collection.attributePath = "Name";  // a table collection has a value once its column is named
    group->TemplateCell = templ;
    groupObject->SetActive(true);
    std::vector<std::string> labels;
    for (auto& cell : group->collectionItems) labels.push_back(cell->GetComponent<BindingProbe>()->m_label);
    EXPECT_EQ(labels, (std::vector<std::string>{"r0", "r1", "r2", "r3"}));

    // A template group: the tag of the value picks the panels; a value naming no tag changes nothing.
    auto* state = Probe("State");
    state->m_label = "shop";
    auto* panel = engine::GameObject::Create("ShopPanel");
    auto* tabsObject = engine::GameObject::Create("Tabs");
    tabsObject->SetActive(false);
    auto* tabs = tabsObject->AddComponent<GroupConstructor>();
    tabs->collection.m_Object = state->gameObject();
    tabs->collection.attributePath = "BindingProbe/m_label";
    GroupConstructor::Record shop;
    // The source holds "shop" in small letters, so the panel appears only if tags are matched
    // without regard to case.
    shop.tag = "SHOP";
    RuntarEngine::ControlSystem::ReferenceObject panelRef;
    panelRef.m_Object = panel;
    shop.panels.push_back(panelRef);
    tabs->m_panels.push_back(shop);
    tabsObject->SetActive(true);
    EXPECT_EQ(ChildNames(tabsObject), (std::vector<std::string>{"ShopPanel"}));
    state->m_label = "nowhere";
    Frames(2);
    EXPECT_EQ(ChildNames(tabsObject), (std::vector<std::string>{"ShopPanel"}));
}

TEST_F(BindingTest, AConstructorFillsFromItsStoreAndWritesBackOnlyWritableRecords) {
    const BindableType& type = BindableType::Of<ProbeRecord>();
    // The file has to exist before the object is activated, since the read-only record loads from
    // it at that moment.
    iDocument().SetObject(Bind(Record("stored", 8)), "in.xml", &type);
    auto* go = engine::GameObject::Create("Built");
    go->SetActive(false);
    auto* probe = go->AddComponent<BindingProbe>();
    auto* constructor = go->AddComponent<ComponentConstructor>();
    // Both records bind the same member: the first reads in.xml and may not write, the second uses
    // out.xml and may.
    for (bool readOnly : {true, false}) {
        ComponentConstructor::ConstructRecord r;
        r.attributePath = "BindingProbe/m_record";
        r.dataPath = readOnly ? "in.xml" : "out.xml";
        r.protocol.typeName = "iDocument";
        r.readOnly = readOnly;
        constructor->constructRecords.push_back(r);
    }
    // Index 1 is the writable record. No frame is run in this test, so m_record is checked with
    // what in.xml supplied on enabling.
    constructor->constructRecords[1].occuringEvent = GameLoopEvent::FirstFrame;
    go->SetActive(true);
    ASSERT_TRUE(probe->m_record);
    EXPECT_EQ(probe->m_record->m_key, "stored");
    // The changed key makes an unwanted write-back visible, because in.xml would then no longer
    // say "stored".
    probe->m_record->m_key = "changed";
    const auto documents = std::filesystem::path(engine::Application::persistentDataPath());
    go->SetActive(false);  // writes back the enable records: the read-only one is not written
    EXPECT_EQ(static_cast<ProbeRecord*>(iDocument().GetObject("in.xml", &type).record()->ptr.get())->m_key,
              "stored");
    engine::Object::DestroyImmediate(go);  // writes back the first-frame record, which may write
    ASSERT_TRUE(std::filesystem::exists(documents / "out.xml"));
}

TEST_F(BindingTest, ACoupledLinkWritesWhenEnabledAndThenOnlyWhenItsSourceChanges) {
    auto* source = Probe("Src");
    source->m_label = "one";
    auto* go = engine::GameObject::Create("Dst");
    go->SetActive(false);
    auto* target = go->AddComponent<BindingProbe>();
    ComponentCoupler::LinkRecord link;
    link.property = Member(source->gameObject(), "BindingProbe/m_label");
    // Bound to the Label property and not to the field, so that the probe counts the writes.
    link.attributePath = "BindingProbe/Label";
    go->AddComponent<ComponentCoupler>()->linkRecords.push_back(link);
    go->SetActive(true);
    EXPECT_EQ(target->m_label, "one");
    Frames(3);
    // Still the single write made on enabling: three frames with an unchanged source must add
    // none.
    EXPECT_EQ(target->writes, 1);
    source->m_label = "two";
    Frames(2);
    EXPECT_EQ(target->m_label, "two");
    EXPECT_EQ(target->writes, 2);
}

// Elements held through their interface show their own class's members, and an engine label takes them as
// its text.
TEST_F(BindingTest, ACellShowsAMemberOfItsElementsOwnClassOnALabel) {
    auto* source = Probe("Gifts");
    for (const char* note : {"first", "second"}) {
        auto gift = std::make_shared<ProbeGift>();
        gift->m_note = note;
        // The gift is stored as a ProbeItem pointer, so the list's declared type no longer tells
        // that it has an m_note.
        source->m_items.push_back(gift);
    }
    auto* templ = engine::GameObject::Create("Row");
    templ->AddComponent<engine::Text>();
    ComponentCoupler::LinkRecord link;
    // A built-in component is addressed like the probe, by its type name and then its property.
    link.attributePath = "Text/text";
    // ProbeItem registers no such member, so the lookup succeeds only through the class of the
    // element itself.
    link.genericAttributePath = "m_note";
    templ->AddComponent<ComponentCoupler>()->linkRecords.push_back(link);
    auto* groupObject = engine::GameObject::Create("Rows");
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<GroupConstructor>();
    group->collection.m_Object = source->gameObject();
    group->collection.attributePath = "BindingProbe/m_items";
    group->TemplateCell = templ;
    groupObject->SetActive(true);
    std::vector<std::string> labels;
    for (auto& cell : group->collectionItems) labels.push_back(cell->GetComponent<engine::Text>()->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"first", "second"}));
}

TEST_F(BindingTest, AnActivatorAndATriggerActOnTheirReferencedObjects) {
    auto* state = Probe("Mode");
    state->m_label = "Night";
    auto* shown = engine::GameObject::Create("NightOnly");
    auto* go = engine::GameObject::Create("Switch");
    go->SetActive(false);
    ComponentActivator::Record r;
    r.referenceObject.m_Object = shown;
    r.property = Member(state->gameObject(), "BindingProbe/m_label");
    r.value.type = PrimitiveType::STRING;
    // The source says "Night", so the comparison must ignore letter case for the object to stay
    // shown.
    r.value.primitiveValue = "NIGHT";
    go->AddComponent<ComponentActivator>()->records.push_back(r);
    go->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    state->m_label = "Day";
    // One frame is enough for the activator to notice the new value and hide the object.
    Frames(1);
    EXPECT_FALSE(shown->activeSelf());

    auto* receiver = Probe("Receiver");
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<ComponentTrigger>();
    trigger->rObject.m_Object = receiver->gameObject();
    trigger->methodName = "Poke";
    trigger->parameter = "hello";
    trigger->TriggerMethod();
    trigger->methodName = "Ping";
    // An empty parameter calls the method without an argument, which is what Ping needs.
    trigger->parameter = "";
    // Together with the destruction on the next line this must give one "ping", not two.
    trigger->TriggerOnDestroy();
    engine::Object::DestroyImmediate(trigger->gameObject());
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"hello", "ping"}));
}

TEST_F(BindingTest, AChildCopyKeepsTheTemplatesName) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* templ = engine::GameObject::Create("Badge");
    auto* copy = RuntarEngine::Extension::SceneObjectExtension::InstantiateChild(parent, templ);
    ASSERT_NE(copy, nullptr);
    // Unity's own Instantiate adds "(Clone)" to the name; the helper must not, and the group tests
    // compare child names in the same way.
    EXPECT_EQ(copy->name(), "Badge");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
}

TEST_F(BindingTest, AnUnreachableWebAddressCallsBackEmpty) {
    KVPlugins::KVRuntarMainThreadHelper::CreateInstance();
    auto* host = Probe("WebHost");
    bool called = false;
    // Starts as a present value, so finding it empty at the end proves that the callback delivered
    // the empty result.
    BindingValue got("unset");
    // A port of the local machine on which normally nothing listens, so the request fails without
    // needing an outside network.
    host->StartCoroutine(iWeb().GetObjectAsync("http://127.0.0.1:1/reward.xml",
                                               &BindableType::Of<ProbeRecord>(), [&](const BindingValue& v) {
                                                   called = true;
                                                   got = v;
                                               }));
    // Frames alone would pass faster than a connection can fail, so each round also sleeps for 2
    // ms. That allows at least 4 seconds of real time, and the loop ends as soon as the callback
    // has run.
    for (int i = 0; i < 2000 && !called; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Placed before the assertion, which leaves the test when it fails: request threads are to be
    // finished by then, whatever the outcome.
    services::HttpClient::JoinAll();
    ASSERT_TRUE(called);
    EXPECT_FALSE(got.present());
}

TEST_F(BindingTest, AnAssignmentCopiesWhenItsFlagsSayAndAMessengerWithoutGroupSendsItsTexts) {
    auto* target = Probe("Target");
    auto* go = engine::GameObject::Create("Assign");
    go->SetActive(false);
    auto* assignment = go->AddComponent<ComponentAssignment>();
    // The flag names the moment of the copy, so activating the object below is what triggers it.
    assignment->loopEvent = LoopEvent::Enable;
    assignment->varible = Member(target->gameObject(), "BindingProbe/m_count");
    // The constant is a text while the member is a whole number, so the copy has to convert "42"
    // to 42.
    assignment->expression.type = PrimitiveType::STRING;
    assignment->expression.primitiveValue = "42";
    go->SetActive(true);
    EXPECT_EQ(target->m_count, 42);
    EXPECT_TRUE(Logged("Done"));

    auto* screen = engine::GameObject::Create("Screen");
    screen->SetActive(false);
    // The receiver sits on the messenger's own object, which is where a messenger without a group
    // finds the method.
    auto* receiver = screen->AddComponent<BindingProbe>();
    auto* messenger = screen->AddComponent<ConditionalMessager>();
    messenger->message = "Poke";
    messenger->paramA = "in";
    messenger->paramOutA = "out";
    screen->SetActive(true);
    // paramA went out when the screen was activated; this call sends paramOutA, hence "in" before
    // "out".
    messenger->ExitFromScreen();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"in", "out"}));
}

}  // namespace

namespace {

// A number read from outside converts only when the member's type can hold it; the boundaries convert.
TEST(MemberConversionTest, ANumberOutsideTheTypesRangeConvertsToNothing) {
    struct Case {
        BindingValue value;
        const BindableType& type;
        // Empty means that the conversion must give nothing, rather than a clamped number. A
        // double holds every 32-bit int exactly, so one column serves both types.
        std::optional<double> expected;
    };
    // 2147483647 is the largest 32-bit int, and one more must be refused although a double holds
    // it. A float reaches about 3.4e38, so 3e38 converts and 1e39 does not. A fraction is no range
    // error: "12.4" is cut to 12.
    const Case cases[] = {
        {BindingValue(std::string("7.8e53")), BindableType::Int(), std::nullopt},
        {BindingValue(std::string("-7.8e53")), BindableType::Int(), std::nullopt},
        {BindingValue(std::string("2147483647")), BindableType::Int(), 2147483647.0},
        {BindingValue(std::string("-2147483648")), BindableType::Int(), -2147483648.0},
        {BindingValue(std::string("2147483648")), BindableType::Int(), std::nullopt},
        {BindingValue(std::string("inf")), BindableType::Int(), std::nullopt},
        {BindingValue(2.5e38f), BindableType::Int(), std::nullopt},
        {BindingValue(std::string("1e39")), BindableType::Float(), std::nullopt},
        {BindingValue(std::string("3e38")), BindableType::Float(), 3e38},
        {BindingValue(std::string("12.4")), BindableType::Int(), 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToText());
        const BindingValue out = MemberInfoExtension::Convert(c.value, c.type);
        ASSERT_EQ(out.present(), c.expected.has_value());
        // Both sides are empty here, so there is no number left to compare.
        if (!c.expected) continue;
        // get gives null when the value holds another type, so the chain finds out which number
        // came back and fails if it is neither.
        if (auto* i = out.get<int>())
            EXPECT_EQ(*i, static_cast<int>(*c.expected));
        else if (auto* f = out.get<float>())
            EXPECT_FLOAT_EQ(*f, static_cast<float>(*c.expected));
        else
            ADD_FAILURE() << "not a number";
    }
}

}  // namespace
