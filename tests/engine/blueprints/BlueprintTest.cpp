/*
 * Builds object trees from XML and checks what comes out: field values, references between
 * components, wake order, error texts, nesting and asynchronous loading. The component types here
 * are registered once for the suite under XML tag names, with one binding per attribute or child
 * element. Parsing and instantiating are separate steps, and a fault may surface in either. Awake
 * calls write to a log owned by the running test, reached through a static pointer that SetUp sets
 * and TearDown clears.
 */
#include "engine/blueprints/Blueprint.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

enum class Mood { Calm, Angry };

// Stands in as the target of references. Its Awake logs the text it holds at that moment, so the
// log shows both the order of waking and that fields were filled beforehand.
struct Label : Component {
    std::string Text;
    Color Tint;
    // Points at the running test's log and is null between tests. Awake checks it, so a Label
    // woken while no log is set writes nowhere.
    static std::vector<std::string>* Woken;
    void Awake() override {
        if (Woken) Woken->push_back("Label:" + Text);
    }
};
std::vector<std::string>* Label::Woken = nullptr;

struct Button : Component {
    bool Interactable = true;
};

// Has a member for each kind of binding the suite registers: plain fields, a parsed enum, single
// references to components and to an object, a list of references, and child elements.
struct Panel : Component {
    int Count = 0;
    float Speed = 0;
    Vector2 Offset;
    Mood Temper = Mood::Calm;
    std::shared_ptr<Label> Title;
    std::shared_ptr<Button> Close;
    std::shared_ptr<GameObject> Content;
    std::vector<std::shared_ptr<Label>> Rows;
    std::vector<std::pair<std::string, int>> Prices;
    bool Injected = false;
    bool TitleSetWhenAwake = false;
    void Awake() override {
        // True only if the reference was bound and the Label's own text was already set. The Label
        // sits deeper in the tree and wakes later, so this fails if binding and waking were done
        // object by object.
        TitleSetWhenAwake = Title && Title->Text == "Hello";
        if (Label::Woken) Label::Woken->push_back("Panel");
    }
};

class BlueprintTest : public QuarvelTest::TestWorld {
protected:
    // Runs once for the suite rather than per test, because the registry is a shared instance that
    // outlives the fixtures.
    static void SetUpTestSuite() {
        auto& registry = BlueprintRegistry::Instance();
        registry.Register<Label>("TestLabel").Field("text", &Label::Text).Field("tint", &Label::Tint);
        registry.Register<Button>("TestButton").Field("interactable", &Button::Interactable);
        // The trailing false marks a reference as optional: a panel without title is refused with
        // "a required field is missing", while close and content may be left out.
        registry.Register<Panel>("TestPanel")
            .Field("count", &Panel::Count)
            .Field("speed", &Panel::Speed)
            .Field("offset", &Panel::Offset)
            .Parsed("temper", &Panel::Temper,
                    [](const std::string& text) {
                        if (text == "Calm") return Mood::Calm;
                        if (text == "Angry") return Mood::Angry;
                        // The text thrown here reaches the caller inside a BlueprintError, after
                        // the blueprint, node and field names.
                        throw std::runtime_error("unknown Mood '" + text + "'");
                    })
            .Ref("title", &Panel::Title)
            .Ref("close", &Panel::Close, false)
            .ObjectRef("content", &Panel::Content, false)
            .RefList("rows", &Panel::Rows)
            .Children("Price", [](Panel& p, const pugi::xml_node& node, BlueprintResolver&) {
                // Called for Price elements in document order, so Prices keeps that order and
                // would keep duplicates.
                p.Prices.emplace_back(node.attribute("id").as_string(), node.attribute("value").as_int());
            });
    }
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
        Label::Woken = &_woken;
    }
    void TearDown() override {
        Label::Woken = nullptr;
        TestWorld::TearDown();
    }
    // Returns the message of a failed build. Parse and Instantiate share the try block because
    // malformed XML and a bad reference may fail at different stages. An exception of another type
    // is not caught and fails the test.
    static std::string ErrorOf(const std::string& xml) {
        try {
            Blueprint::Parse(xml, "Test/Bad")->Instantiate(nullptr);
        } catch (const BlueprintError& e) {
            return e.what();
        }
        // Contains none of the expected messages, so a blueprint that builds by mistake fails the
        // comparison.
        return "no error";
    }
    QuarvelTest::TempDir _assets;
    std::vector<std::string> _woken;
};

// References are paths from the object that holds the component, with an optional ":Type" to pick
// the component and ";" between list entries. Panel comes first in the tree but points at objects
// declared after it, which forces references to be resolved after creation.
const char* const Window = R"(<Blueprint>
  <Object name="Window">
    <TestPanel count="3" speed="1.5" offset="10,-4" temper="Angry" title="Header/Title" close="Header/Close:TestButton"
               content="Body" rows="Body/A;Body/B">
      <Price id="coins" value="100"/>
      <Price id="crystals" value="5"/>
    </TestPanel>
    <Object name="Header">
      <Object name="Title"><TestLabel text="Hello" tint="#ff000080"/></Object>
      <Object name="Close" active="false"><TestButton interactable="false"/></Object>
    </Object>
    <Object name="Body">
      <Object name="A"><TestLabel text="a"/></Object>
      <Object name="B"><TestLabel text="b"/></Object>
    </Object>
  </Object>
</Blueprint>)";

TEST_F(BlueprintTest, InstantiatesWithFieldsAndReferencesBoundBeforeAnythingWakes) {
    auto blueprint = Blueprint::Parse(Window, "Test/Window");
    auto parent = GameObject::Create("Canvas");
    // The callback receives components of several types, so the cast picks out the panel.
    auto window = blueprint->Instantiate(parent.get(), [](Component& c) {
        if (auto* panel = dynamic_cast<Panel*>(&c)) panel->Injected = true;
    });
    ASSERT_EQ(window->Parent(), parent.get());
    auto panel = window->GetComponent<Panel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Count, 3);
    EXPECT_FLOAT_EQ(panel->Speed, 1.5f);
    EXPECT_EQ(panel->Offset, (Vector2{10, -4}));
    EXPECT_EQ(panel->Temper, Mood::Angry);
    EXPECT_EQ(panel->Title, window->Find("Header/Title")->GetComponent<Label>());
    // The reference resolves although its object is inactive.
    EXPECT_FALSE(panel->Close->Interactable);
    EXPECT_FALSE(window->Find("Header/Close")->ActiveSelf());
    EXPECT_EQ(panel->Content, window->Find("Body"));
    ASSERT_EQ(panel->Rows.size(), 2u);
    EXPECT_EQ(panel->Rows[1]->Text, "b");
    EXPECT_EQ(panel->Prices, (std::vector<std::pair<std::string, int>>{{"coins", 100}, {"crystals", 5}}));
    // The last two hex digits of #ff000080 are alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(panel->Title->Tint.a, 128 / 255.0f, 1e-6);
    EXPECT_TRUE(panel->Injected);
    EXPECT_TRUE(panel->TitleSetWhenAwake);
    // Creation in tree order; the inactive button never woke.
    EXPECT_EQ(_woken, (std::vector<std::string>{"Panel", "Label:Hello", "Label:a", "Label:b"}));
}

TEST_F(BlueprintTest, BadBlueprintsNameTheBlueprintTheNodeAndTheField) {
    struct Case {
        std::string Xml;
        // A part of the message, not the whole of it; most cases leave out the leading blueprint
        // name.
        std::string Expected;
    };
    // The cases meant to fail on a later field give title='.' and put a Label on the same object,
    // so that the required reference resolves and does not fail first.
    const Case cases[] = {
        {"<Blueprint><Object name='W'><TestLabel txt='x'/></Object></Blueprint>",
         "Blueprint 'Test/Bad' node 'W:TestLabel' field 'txt': no such field"},
        {"<Blueprint><Object name='W'><Nope/></Object></Blueprint>", "Blueprint 'Test/Bad' node 'W': unknown component type 'Nope'"},
        {"<Blueprint><Object name='W'><TestPanel rows=''/></Object></Blueprint>", "node 'W:TestPanel' field 'title': a required field is missing"},
        {"<Blueprint><Object name='W'><TestPanel title='Missing'/></Object></Blueprint>", "node 'W:TestPanel' field 'title': no object at 'Missing'"},
        {"<Blueprint><Object name='W'><TestPanel title='.:TestButton'/><TestLabel/></Object></Blueprint>", "field 'title': no TestButton on '.'"},
        {"<Blueprint><Object name='W'><TestPanel title='.' count='many'/><TestLabel/></Object></Blueprint>", "field 'count': cannot read 'many'"},
        {"<Blueprint><Object name='W'><TestPanel title='.' temper='Sleepy'/><TestLabel/></Object></Blueprint>",
         "field 'temper': unknown Mood 'Sleepy'"},
        {"<Blueprint><Object name='W'><TestPanel title='.'><Cost/></TestPanel><TestLabel/></Object></Blueprint>",
         "field 'Cost': no such child element"},
        {"<Blueprint><Object name='W'><Instance blueprint='Nowhere'/></Object></Blueprint>", "node 'W' field 'blueprint': no blueprint at 'Nowhere'"},
        {"<Blueprint><Object><TestLabel/></Object></Blueprint>", "field 'name': an object needs a name"},
        {"<Blueprint><Object name='W'>", "not well-formed XML"},
        {"<Layout/>", "the root element is not <Blueprint>"},
    };
    for (const auto& c : cases) {
        const auto error = ErrorOf(c.Xml);
        EXPECT_NE(error.find(c.Expected), std::string::npos) << c.Xml << "\n  gave: " << error;
    }
    // A failed build leaves nothing behind.
    EXPECT_TRUE(App().Scenes().ActiveScene().RootObjects().empty());
}

TEST_F(BlueprintTest, PlacesOtherBlueprintsByResourcePathAndRefusesCycles) {
    _assets.Write("UserInterface/Widgets/Row.xml", "<Blueprint><Object name='Row'><TestLabel text='row'/></Object></Blueprint>");
    _assets.Write("UserInterface/Widgets/Loop.xml",
                  "<Blueprint><Object name='Loop'><Instance blueprint='UserInterface/Widgets/Loop'/></Object></Blueprint>");
    // Places the same blueprint twice: the first Instance overrides the root's name, the second
    // keeps the name from its own file.
    auto list = Blueprint::Parse(R"(<Blueprint><Object name="List">
        <Instance blueprint="UserInterface/Widgets/Row" name="First"/>
        <Instance blueprint="UserInterface/Widgets/Row"/>
      </Object></Blueprint>)",
                                 "Test/List");
    auto built = list->Instantiate(nullptr);
    ASSERT_EQ(built->ChildCount(), 2u);
    EXPECT_EQ(built->Child(0)->Name(), "First");
    EXPECT_EQ(built->Child(1)->Name(), "Row");
    EXPECT_EQ(built->Child(1)->GetComponent<Label>()->Text, "row");
    // Duplicates stay in the list, in document order.
    EXPECT_EQ(list->NestedBlueprints(), (std::vector<std::string>{"UserInterface/Widgets/Row", "UserInterface/Widgets/Row"}));

    // Loading a blueprint that places itself succeeds, since nested blueprints are not expanded at
    // that point. The cycle shows up when Instantiate follows the Instance.
    auto loop = Blueprint::Load("UserInterface/Widgets/Loop");
    ASSERT_TRUE(loop);
    EXPECT_THROW(loop->Instantiate(nullptr), BlueprintError);
}

TEST_F(BlueprintTest, LoadsAsynchronouslyOnALaterFrame) {
    _assets.Write("UserInterface/Blueprints/WindowsBlueprints/TestWindow.xml", Window);
    auto request = Blueprint::LoadAsync("UserInterface/Blueprints/WindowsBlueprints/TestWindow");
    EXPECT_FALSE(request->IsDone());
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Asset) << request->Error;
    // Both ways of loading share one cached blueprint; the request still holds it here.
    EXPECT_EQ(request->Asset, Blueprint::Load("UserInterface/Blueprints/WindowsBlueprints/TestWindow"));
}

} // namespace
