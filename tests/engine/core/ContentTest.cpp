/*
 * Writes scene and template documents as text, loads them through SceneManager and Resources, and
 * checks the objects, fields and references that come out. The set-up supplies a small build list,
 * two scenes and one template, which single tests add to or overwrite. Later tests turn to faulty
 * input: wrong types, deep nesting, templates that contain themselves and loads that grow too
 * large must leave a log line while the readable part still loads. The rest covers rewritten
 * files, repeated loads and paths that lead out of Resources. The log gathers lines across loads
 * within a test, so several tests count from where it stood before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Has a field for each kind of value the scenes set: numbers, text, vector, list, object,
// component and template.
class Turret : public Behaviour {
public:
    // Content that gives no readable range leaves this default, which the test of bad content
    // looks for.
    float m_range = 10;
    int m_ammo = 0;
    std::string m_label;
    Vector3 m_offset;
    std::vector<float> m_steps;
    Ref<GameObject> m_barrel;
    Ref<Turret> m_buddy;
    Ref<GameObject> m_shotTemplate;
    // Not registered as a field, so content cannot set it; it counts the Awake calls this very
    // component received.
    int awakes = 0;
    void Awake() override { ++awakes; }
};
ENGINE_COMPONENT(Turret) {
    // These strings are the keys that documents use.
    type.Field("m_range", &Turret::m_range)
        .Field("m_ammo", &Turret::m_ammo)
        .Field("m_label", &Turret::m_label)
        .Field("m_offset", &Turret::m_offset)
        .Field("m_steps", &Turret::m_steps)
        .Field("m_barrel", &Turret::m_barrel)
        .Field("m_buddy", &Turret::m_buddy)
        .Field("m_shotTemplate", &Turret::m_shotTemplate);
}

class Keeper : public Behaviour {
public:
    // Marks the object during Awake, that is, while its scene loads and before another load can
    // sweep it away.
    void Awake() override { Object::DontDestroyOnLoad(gameObject()); }
};
ENGINE_COMPONENT(Keeper) {}

class ContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // "Tip" is looked up from the object that holds the component, so it names the template's
        // own child. The layer is given by name here and by number in the scene below.
        WriteContent("Resources/Prefabs/Shot.json", R"({"object": {"name": "Shot", "layer": "TeamHovrenProj",
            "components": [{"type": "Turret", "m_range": 3, "m_barrel": {"ref": "Tip"}}],
            "children": [{"name": "Tip", "position": [0, 0, 1]}]}})");
        // The order sets the build indexes: "first" is 0 and "second" is 1.
        WriteContent("scenes/build.json", R"({"scenes": ["first", "second"]})");
        // "Gun/Barrel" starts from Tower itself, while the leading slash of "/Other" starts from
        // the scene's roots. Other stands after Tower in the document, so references can only be
        // resolved once the later objects exist.
        WriteContent("scenes/first.json", R"({"name": "first", "objects": [
            {"name": "Manager", "components": [{"type": "Keeper"}]},
            {"name": "Tower", "tag": "Vehicle", "layer": 16, "position": [1, 2, 3], "rotation": [0, 90, 0],
             "components": [{"type": "Turret", "m_range": 55.5, "m_ammo": 7, "m_label": "north",
                             "m_offset": [0, 1, 0], "m_steps": [1, 2.5],
                             "m_barrel": {"ref": "Gun/Barrel"}, "m_buddy": {"ref": "/Other", "component": "Turret"},
                             "m_shotTemplate": {"asset": "Prefabs/Shot"}}],
             "children": [{"name": "Gun", "children": [{"name": "Barrel", "position": [0, 0, 2]}]}]},
            {"name": "Other", "components": [{"type": "Turret"}]}
        ]})");
        // Its one root, "Fresh", shows which scene is loaded. A later test rewrites this file with
        // a name of equal length.
        WriteContent("scenes/second.json", R"({"name": "second", "objects": [{"name": "Fresh"}]})");
    }
};

TEST_F(ContentTest, SceneBuildsObjectsFieldsAndReferences) {
    SceneManager::LoadScene("first");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    GameObject* tower = GameObject::Find("Tower");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->tag(), "Vehicle");
    EXPECT_EQ(tower->layer(), 16);
    auto* t = tower->GetComponent<Turret>();
    ASSERT_NE(t, nullptr);
    // Exactly one: a scene object is woken once by its load.
    EXPECT_EQ(t->awakes, 1);
    EXPECT_FLOAT_EQ(t->m_range, 55.5f);
    EXPECT_EQ(t->m_ammo, 7);
    EXPECT_EQ(t->m_label, "north");
    EXPECT_EQ(t->m_offset, Vector3(0, 1, 0));
    EXPECT_EQ(t->m_steps, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(t->m_barrel.get(), GameObject::Find("Tower/Gun/Barrel"));
    EXPECT_EQ(t->m_buddy.get(), GameObject::Find("Other")->GetComponent<Turret>());
    ASSERT_TRUE(t->m_shotTemplate);
    // An asset reference holds the template itself, not an instance made from it.
    EXPECT_TRUE(t->m_shotTemplate->isTemplate());
    // Rotated 90 degrees about up: the barrel's local +Z points along world +X.
    Vector3 barrel = t->m_barrel->transform()->position();
    // Tower stands at (1, 2, 3) and the barrel's local (0, 0, 2) turns into (2, 0, 0), which adds
    // up to (3, 2, 3).
    EXPECT_NEAR(barrel.x, 3.0f, 1e-4);
    EXPECT_NEAR(barrel.y, 2.0f, 1e-4);
    EXPECT_NEAR(barrel.z, 3.0f, 1e-4);
    EXPECT_TRUE(log().empty()) << log().front();
}

TEST_F(ContentTest, PersistentObjectsSurviveASceneLoadAndTheOthersDoNot) {
    SceneManager::LoadScene("first");
    // Held as Ref because it reads as empty once its object is destroyed; a plain pointer could
    // not be asked after the load.
    Ref<GameObject> manager(GameObject::Find("Manager"));
    Ref<GameObject> tower(GameObject::Find("Tower"));
    // Loads by build index, here "second".
    SceneManager::LoadScene(1);
    EXPECT_TRUE(manager);
    EXPECT_FALSE(tower);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "second");
}

TEST_F(ContentTest, SceneLoadDuringAFrameHappensAtItsEndAndAsyncLoadsReportProgress) {
    SceneManager::LoadScene("first");
    std::vector<std::string> loaded;
    struct L {
        std::vector<std::string>* out;
        void On(Scene s, LoadSceneMode) { out->push_back(s.name()); }
    } l{&loaded};
    // Subscribed after "first" has loaded, so the list below holds "second" alone.
    SceneManager::sceneLoaded.Subscribe(&l, &L::On);
    auto op = SceneManager::LoadSceneAsync("second");
    ASSERT_TRUE(op);
    // Must be cleared before a frame runs. The load then waits at 0.9, not done, however many
    // frames pass.
    op->allowSceneActivation = false;
    Frames(3);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    // One frame after the release is enough to finish the load and raise sceneLoaded.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loaded, (std::vector<std::string>{"second"}));
    // The event outlives this test while l is a local, so leaving it subscribed would let a later
    // load call into a dead object.
    SceneManager::sceneLoaded.Unsubscribe(&l, &L::On);
}

TEST_F(ContentTest, InstantiateCopiesATemplateRenamesItAndRepointsInnerReferences) {
    auto* shot = Resources::Load<GameObject>("Prefabs/Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetComponent<Turret>()->awakes, 0);  // templates get no callbacks
    GameObject* a = Instantiate(shot, Vector3(5, 0, 0), Quaternion::identity());
    EXPECT_EQ(a->name(), "Shot(Clone)");
    EXPECT_EQ(a->layer(), LayerMask::NameToLayer("TeamHovrenProj"));
    auto* t = a->GetComponent<Turret>();
    EXPECT_EQ(t->awakes, 1);
    EXPECT_FLOAT_EQ(t->m_range, 3.0f);
    // The reference must follow the copy: it names the new object's Tip, not the one inside the
    // template.
    EXPECT_EQ(t->m_barrel.get(), a->transform()->Find("Tip")->gameObject());
    // Tip lies 1 along z from its parent, and the copy stands at (5, 0, 0) unrotated, which makes
    // (5, 0, 1).
    EXPECT_NEAR(t->m_barrel->transform()->position().z, 1.0f, 1e-5);
    EXPECT_NEAR(t->m_barrel->transform()->position().x, 5.0f, 1e-5);
    // Instantiating a component copies the whole object it sits on and hands back the matching
    // component of the copy.
    Turret* copy = Instantiate(t);
    // The suffix is added to the name as it stands, so a copy of a copy carries it twice.
    EXPECT_EQ(copy->gameObject()->name(), "Shot(Clone)(Clone)");
    EXPECT_NE(copy->gameObject(), a);
    EXPECT_EQ(copy->m_barrel.get(), copy->transform()->Find("Tip")->gameObject());
}

TEST_F(ContentTest, BadContentLoadsWhatItCanAndLogsOneLinePerFault) {
    // Four faults in one scene: an unknown component type, a text for a number, a reference to
    // nothing and an unknown layer. None may stop the neighbouring fields, components or objects.
    WriteContent("scenes/bad.json", R"({"objects": [
        {"name": "A", "components": [{"type": "NoSuchType"}, {"type": "Turret", "m_range": "far", "m_ammo": 3,
                                       "m_barrel": {"ref": "Missing"}}]},
        {"name": "B", "layer": "NoSuchLayer"}
    ]})");
    // Ends in the middle of a value, so the text does not parse as a whole, unlike the scene
    // above.
    WriteContent("scenes/broken.json", R"({"objects": [ {"name": )");
    SceneManager::LoadScene("bad");
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    auto* t = a->GetComponent<Turret>();
    ASSERT_NE(t, nullptr);
    // The unreadable field keeps its default of 10, and the next field, m_ammo, is still read.
    EXPECT_FLOAT_EQ(t->m_range, 10.0f);
    EXPECT_EQ(t->m_ammo, 3);
    EXPECT_FALSE(t->m_barrel);
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_TRUE(Logged("bad.json: object 'A' component 'NoSuchType'"));
    EXPECT_TRUE(Logged("field 'm_range'"));
    EXPECT_TRUE(Logged("Missing"));
    EXPECT_TRUE(Logged("NoSuchLayer"));

    SceneManager::LoadScene("broken");
    EXPECT_TRUE(Logged("malformed JSON"));
    // No such scene exists at all, which gets a message of its own, apart from malformed text.
    SceneManager::LoadScene("absent");
    EXPECT_TRUE(Logged("'absent' couldn't be loaded"));
    EXPECT_EQ(Resources::Load("Nothing/Here"), nullptr);
    EXPECT_TRUE(Logged("nothing at 'Nothing/Here'"));
}

TEST_F(ContentTest, FindByNamePathTagAndType) {
    SceneManager::LoadScene("first");
    EXPECT_EQ(GameObject::Find("/Tower/Gun")->name(), "Gun");
    // A leading slash matches from the roots, and Gun is a child of Tower.
    EXPECT_EQ(GameObject::Find("/Gun"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Vehicle")->name(), "Tower");
    EXPECT_EQ(FindObjectsOfType<Turret>().size(), 2u);
    // An inactive object drops out of Find and of the search by type, unless that search is told
    // to include inactive ones.
    GameObject::Find("Other")->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Turret>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Turret>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
    EXPECT_NE(GameObject::Find("Tower")->GetComponentInChildren<Transform>(), nullptr);
}

TEST_F(ContentTest, ColoursAndRectsReadFromArraysAndHtml) {
    struct Painted : Behaviour {
        Color m_tint;
        Rect m_area;
    };
    // A static initialiser runs once in a process, so the type is not registered again if the test
    // is repeated. It is registered by hand under the name the scene uses.
    static bool registered = [] {
        TypeBuilder<Painted>("Painted").Field("m_tint", &Painted::m_tint).Field("m_area", &Painted::m_area);
        return true;
    }();
    (void)registered;
    WriteContent("scenes/paint.json", R"({"objects": [
        {"name": "P", "components": [{"type": "Painted", "m_tint": "#FF000080", "m_area": [1, 2, 30, 40]}]},
        {"name": "Q", "components": [{"type": "Painted", "m_tint": [0, 1, 0], "m_area": "wide"}]}]})");
    SceneManager::LoadScene("paint");
    auto* p = GameObject::Find("P")->GetComponent<Painted>();
    EXPECT_FLOAT_EQ(p->m_tint.r, 1.0f);
    // The last pair of digits is the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->m_tint.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(p->m_area.width, 30.0f);
    auto* q = GameObject::Find("Q")->GetComponent<Painted>();
    EXPECT_FLOAT_EQ(q->m_tint.g, 1.0f);
    // A colour given as three numbers is opaque: the alpha it lacks becomes 1.
    EXPECT_FLOAT_EQ(q->m_tint.a, 1.0f);
    EXPECT_TRUE(Logged("field 'm_area'"));
}

// Wraps the bottom object in the given number of parents. It joins text in loops, so building
// 10,000 levels takes no recursion here.
std::string Nested(int depth, const std::string& bottom = R"({"name": "Bottom"})") {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"name": "L", "children": [)";
    s += bottom;
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
}

// Templates D0..D<levels-1>, each naming the next twice: loading D0 makes 2^levels - 1 objects.
std::vector<std::string> Doubling(int levels) {
    std::vector<std::string> out;
    for (int i = 0; i < levels; ++i) {
        // The next template is named by number. The last level leaves it out, which ends the
        // chain, so no file is needed for D<levels>.
        const std::string next = R"({"template": "Prefabs/D)" + std::to_string(i + 1) + R"("})";
        out.push_back("D" + std::to_string(i) + R"(|{"object": {"name": "D)" + std::to_string(i) + "\"" +
                      (i + 1 < levels ? R"(, "children": [)" + next + ", " + next + "]" : "") + "}}");
    }
    return out;
}

// One faulty object with the templates it needs and the wording its log line must have.
struct BadDocument {
    const char* label;
    std::string object;                  // the bad object, loaded beside a good sibling
    std::vector<std::string> templates;  // Resources/Prefabs/<n>.json files, as "name|document"
    std::vector<std::string> lineParts;  // what the one logged line holds
};

TEST_F(ContentTest, HostileDocumentsLogOneLineAndTheRestLoads) {
    // The second nesting case stays under 256 in either document, but 200 levels in the scene and
    // 200 in the template make 400: depth is counted on through templates. The self-using cases
    // cover a template that holds itself as a child and two that build on each other.
    const std::vector<BadDocument> cases = {
        {"name not a text",
         R"({"name": 42, "components": [{"type": "Turret", "m_ammo": 2}]})",
         {},
         {"hostile.json: object 'GameObject' field 'name'", "expected a text"}},
        {"transform type not a text",
         R"({"name": "T", "transform": {"type": 7}})",
         {},
         {"object 'T' component 'transform' field 'type'", "expected a text"}},
        {"children nested 10,000 deep", Nested(10000), {}, {"field 'children'", "nested deeper than 256"}},
        {"nesting that goes on inside a template",
         Nested(200, R"({"template": "Prefabs/Tall"})"),
         {"Tall|{\"object\": " + Nested(200) + "}"},
         {"Tall.json", "nested deeper than 256"}},
        {"template that uses itself",
         R"({"name": "S", "template": "Prefabs/Self"})",
         {R"(Self|{"object": {"name": "Self", "children": [{"template": "Prefabs/Self"}]}})"},
         {"Self.json: object 'Self/GameObject' field 'template'", "'Prefabs/Self' uses itself"}},
        {"templates that use each other",
         R"({"name": "P", "template": "Prefabs/Ping"})",
         {R"(Ping|{"object": {"name": "Ping", "template": "Prefabs/Pong"}})",
          R"(Pong|{"object": {"name": "Pong", "template": "Prefabs/Ping"}})"},
         {"Pong.json: object 'Pong' field 'template'", "'Prefabs/Ping' uses itself"}},
        {"integer field far out of range",
         R"({"name": "R", "components": [{"type": "Turret", "m_ammo": 1e30}]})",
         {},
         {"object 'R' component 'Turret' field 'm_ammo'", "out of range"}},
        {"position not numbers", R"({"name": "V", "position": "up"})", {}, {"object 'V' field 'position'"}},
        {"asset reference not a text",
         R"({"name": "A", "components": [{"type": "Turret", "m_shotTemplate": {"asset": 5}}]})",
         {},
         {"object 'A' component 'Turret' field 'm_shotTemplate'", "asset reference must be a path"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (const auto& t : c.templates) {
            // Cuts at the first bar: the name comes before it and the rest is the document.
            const auto bar = t.find('|');
            WriteContent("Resources/Prefabs/" + t.substr(0, bar) + ".json", t.substr(bar + 1));
        }
        // The same scene file is rewritten for each case, so the load must pick up the new text.
        // The good object stands after the bad one and is reached only if the load carries on.
        WriteContent("scenes/hostile.json",
                     R"({"objects": [)" + c.object + R"(, {"name": "Good", "position": [1, 2, 3]}]})");
        const auto before = log().size();
        SceneManager::LoadSceneNow("hostile", LoadSceneMode::Single);
        auto lines = log();
        // Drops what earlier cases logged, leaving the lines of this load.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
        int matching = 0;
        for (const auto& line : lines) {
            bool all = true;
            // The parts must be found together in one line; spread over several lines they do not
            // count.
            for (const auto& part : c.lineParts) all = all && line.find(part) != std::string::npos;
            matching += all;
        }
        // Exactly one line may report the fault. A second match would mean it was logged twice.
        EXPECT_EQ(matching, 1) << ::testing::PrintToString(lines);
        GameObject* good = GameObject::Find("Good");
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->transform()->position(), Vector3(1, 2, 3));
    }
    // What could be read of the bad objects still loaded.
    SceneManager::LoadSceneNow("hostile", LoadSceneMode::Single);
    auto* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->GetComponent<Turret>(), nullptr);
}

std::size_t CountObjects(const Transform* t) {
    // Starts at 1 for the object itself and adds its children's counts, so a lone object gives 1.
    std::size_t n = 1;
    for (const Transform* c : t->children()) n += CountObjects(c);
    return n;
}

// Templates that double at each level would make 131,071 objects: the load stops at its bound with one line
// and nothing more of it is made; the next load has a bound of its own and a template of 127 comes whole.
TEST_F(ContentTest, ALoadStopsAtItsBoundOnObjectsWithOneLineAndTheNextLoadIsWhole) {
    // 17 levels give 2^17 - 1 = 131,071 objects, above the 100,000 allowed in one load.
    for (const auto& t : Doubling(17)) {
        const auto bar = t.find('|');
        WriteContent("Resources/Prefabs/" + t.substr(0, bar) + ".json", t.substr(bar + 1));
    }
    WriteContent("scenes/many.json",
                 R"({"objects": [{"name": "Many", "template": "Prefabs/D0"}, {"name": "After"}]})");
    WriteContent("scenes/few.json", R"({"objects": [{"name": "Few", "template": "Prefabs/D10"}]})");
    // Loads the scene and returns the lines that this load added to the log.
    auto linesOf = [&](const char* scene) {
        const auto before = log().size();
        SceneManager::LoadSceneNow(scene, LoadSceneMode::Single);
        auto lines = log();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
        return lines;
    };
    const auto many = linesOf("many");
    // One line for the whole refusal, not one for each object left out.
    ASSERT_EQ(many.size(), 1u) << ::testing::PrintToString(many);
    EXPECT_NE(many[0].find("would make more than 100000 objects; the rest of it is refused"),
              std::string::npos)
        << many[0];
    EXPECT_EQ(GameObject::Find("After"), nullptr) << "nothing after the bound is made";
    const auto few = linesOf("few");
    EXPECT_TRUE(few.empty()) << ::testing::PrintToString(few);
    GameObject* whole = GameObject::Find("Few");
    ASSERT_NE(whole, nullptr);
    // D10 to D16 are 7 levels and 2^7 - 1 is 127. The scene object "Few" is D10's own root under
    // another name, so it adds none.
    EXPECT_EQ(CountObjects(whole->transform()), 127u);
}

// Documents are parsed once while their text stays the same: a file rewritten during the run, even to the
// same length, loads as it now reads, and a file broken and mended again loads once mended.
TEST_F(ContentTest, ASceneOrTemplateLoadedAgainReadsItsFileAsItNowStands) {
    auto namesOf = [] {
        std::vector<std::string> names;
        for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects())
            names.push_back(go->name());
        return names;
    };
    struct Step {
        // Null leaves the file from the step before in place, which loads unchanged text a second
        // time.
        const char* text;  // nullptr: the file as it was
        bool loads;
        // The roots present after the step. When the load fails these are still the roots of the
        // scene before it.
        std::vector<std::string> roots;
    };
    // "Newer" has as many letters as "Fresh", so that rewrite cannot be noticed by file size. The
    // fifth text lacks its closing brackets: the load fails and "Newer" stays. The sixth mends it.
    const Step steps[] = {
        {nullptr, true, {"Fresh"}},
        {nullptr, true, {"Fresh"}},
        {R"({"name": "second", "objects": [{"name": "Newer"}]})", true, {"Newer"}},
        {R"({"name": "second", "objects": [{"name": "Newer"}]})", true, {"Newer"}},
        {R"({"name": "second", "objects": [{"name": "Newer"})", false, {"Newer"}},
        {R"({"name": "second", "objects": [{"name": "Fresh"}, {"name": "Two"}]})", true, {"Fresh", "Two"}},
    };
    for (const Step& step : steps) {
        if (step.text) WriteContent("scenes/second.json", step.text);
        const auto before = log().size();
        EXPECT_EQ(SceneManager::LoadSceneNow("second", LoadSceneMode::Single), step.loads)
            << (step.text ? step.text : "unchanged");
        EXPECT_EQ(namesOf(), step.roots) << (step.text ? step.text : "unchanged");
        // A failed load adds one line and a good one adds none, whether or not the text was read
        // before.
        EXPECT_EQ(log().size(), before + (step.loads ? 0 : 1)) << ::testing::PrintToString(log());
    }
    // The broken step's line is still the last, since the mended load after it logged nothing.
    EXPECT_NE(log().back().find("second.json: malformed JSON"), std::string::npos) << log().back();

    // Templates are kept until the world is reset; then a changed file is read again.
    for (const int range : {3, 4, 4}) {
        // Drops the kept template; without it the second pass would still get a range of 3. The
        // third pass writes the same text again and must read 4 as before.
        World::Reset();
        WriteContent("Resources/Prefabs/Shot.json", R"({"object": {"name": "Shot",
            "components": [{"type": "Turret", "m_range": )" +
                                                        std::to_string(range) + "}]}}");
        auto* shot = Resources::Load<GameObject>("Prefabs/Shot");
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(shot->GetComponent<Turret>()->m_range, static_cast<float>(range));
    }
}

// What a scene's roots hold, read back from the objects: hierarchy, placement, fields and what references
// reach.
std::string DescribeActiveScene() {
    std::string out;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const Transform*, int)> walk = [&](const Transform* t, int depth) {
        const GameObject* go = t->gameObject();
        const Vector3 p = t->localPosition();
        out += std::string(depth * 2, ' ') + go->name() + " tag=" + go->tag() +
               " layer=" + std::to_string(go->layer()) + " at=" + std::to_string(p.x) + "," +
               std::to_string(p.y) + "," + std::to_string(p.z) +
               " active=" + std::to_string(go->activeSelf());
        if (const auto* turret = go->GetComponent<Turret>()) {
            // The awake count is part of the text, so a component woken twice on a later load
            // would show as a difference.
            out += " range=" + std::to_string(turret->m_range) + " ammo=" + std::to_string(turret->m_ammo) +
                   " label=" + turret->m_label + " steps=" + std::to_string(turret->m_steps.size()) +
                   " awakes=" + std::to_string(turret->awakes);
            // An unset reference is written as "-". The barrel is given by its full path, so one
            // that reached an object elsewhere in the hierarchy would show.
            out += " barrel=" + (turret->m_barrel ? turret->m_barrel->transform()->HierarchyPath() : "-");
            out += " buddy=" + (turret->m_buddy ? turret->m_buddy->gameObject()->name() : "-");
            out += " shot=" + (turret->m_shotTemplate ? turret->m_shotTemplate->name() : "-");
        }
        out += "\n";
        for (const Transform* c : t->children()) walk(c, depth + 1);
    };
    for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects()) walk(go->transform(), 0);
    return out;
}

// A scene of the build list keeps its first read's document; a level outside it is parsed at each of its
// first two loads. Either way a load after others builds what a fresh load builds, and logs nothing.
TEST_F(ContentTest, ASceneLoadedAgainBuildsWhatItsFirstLoadBuilt) {
    // Not named in the build list. It adds what "first" lacks: an inactive root, and a component
    // reference that leads back to its own object.
    WriteContent("scenes/level.json", R"({"name": "level", "objects": [
        {"name": "Post", "position": [4, 0, -1], "active": false,
         "components": [{"type": "Turret", "m_ammo": 2, "m_barrel": {"ref": "Tip"},
                         "m_buddy": {"ref": "/Post", "component": "Turret"}}],
         "children": [{"name": "Tip", "layer": "TeamHovrenProj"}]}]})");
    for (const char* name : {"first", "level"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SceneManager::LoadSceneNow(name, LoadSceneMode::Single));
        const std::string fresh = DescribeActiveScene();
        // Makes sure the first description really holds a resolved reference; otherwise the
        // comparisons below could agree on two equally broken loads.
        ASSERT_NE(fresh.find(name == std::string("first") ? "barrel=Tower/Gun/Barrel" : "barrel=Post/Tip"),
                  std::string::npos)
            << fresh;
        for (int again = 0; again < 3; ++again) {
            // Loading another scene in between clears the objects away, so the next load has to
            // build them anew.
            ASSERT_TRUE(SceneManager::LoadSceneNow("second", LoadSceneMode::Single));
            ASSERT_TRUE(SceneManager::LoadSceneNow(name, LoadSceneMode::Single));
            // The first load was number 1, so pass 0 of this loop reports load 2.
            EXPECT_EQ(DescribeActiveScene(), fresh) << "load " << again + 2;
        }
    }
    EXPECT_TRUE(log().empty()) << ::testing::PrintToString(log());
}

TEST_F(ContentTest, ResourcesRefuseAbsolutePathsAndParentSteps) {
    // The file exists beside Resources, so following either kind of path would find it: a null
    // below comes from the refusal and not from a missing file.
    WriteContent("outside/Secret.json", R"({"object": {"name": "Secret"}})");
    const std::string absolute = content() + "/outside/Secret";
    EXPECT_EQ(Resources::Load<GameObject>(absolute), nullptr);
    EXPECT_FALSE(Resources::Exists(absolute));
    EXPECT_EQ(Resources::Load<GameObject>("../outside/Secret"), nullptr);
    EXPECT_TRUE(Resources::LoadAll(content() + "/outside").empty());
    WriteContent("Resources/Inside.json", R"({"object": {"name": "Inside"}})");
    // The counterpart: a plain relative name inside Resources still loads, so the refusals above
    // do not come from Load failing in general.
    EXPECT_NE(Resources::Load<GameObject>("Inside"), nullptr);
}

}  // namespace
