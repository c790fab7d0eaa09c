/*
 * Checks loading by path without extension, sharing of loaded objects, errors that name the
 * resource, and loading over frames. Small types with a static FromJson stand in for game data:
 * the loader parses the file and hands them the JSON, and they may call the loader again for what
 * they refer to. That nesting is what the sharing, dangling reference and cycle tests rely on.
 * Files are written to a temporary assets folder before they are asked for.
 */
#include "engine/resources/Resources.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

struct Deck {
    std::string Title;
    static std::shared_ptr<Deck> FromJson(const nlohmann::json& json, const std::string&) {
        return std::make_shared<Deck>(Deck{json.at("Title").get<std::string>()});
    }
};

struct Table {
    std::vector<std::shared_ptr<Deck>> Rows;
    static std::shared_ptr<Table> FromJson(const nlohmann::json& json, const std::string& path) {
        auto table = std::make_shared<Table>();
        for (const auto& ref : json.at("Rows")) {
            // A missing file comes back as null, not as an exception, so the table has to turn it
            // into an error itself. It passes its own path, so the message names the resource
            // holding the bad reference.
            auto deck = Resources::Load<Deck>(ref.get<std::string>());
            if (!deck) throw ResourceError(path, "Rows: no resource '" + ref.get<std::string>() + "'");
            table->Rows.push_back(deck);
        }
        return table;
    }
};

struct Loop {
    static std::shared_ptr<Loop> FromJson(const nlohmann::json& json, const std::string&) {
        // The result is dropped on purpose: only the nested load matters, as it leads back to the
        // resource still being read.
        Resources::Load<Loop>(json.at("Next").get<std::string>());
        return std::make_shared<Loop>();
    }
};

class ResourcesTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = _assets.Path();
    }
    QuarvelTest::TempDir _assets;
};

TEST_F(ResourcesTest, FindsByPathWithoutExtension) {
    _assets.Write("Configs/Defs.xml", "<defs/>");
    EXPECT_EQ(Resources::LoadText("Configs/Defs"), std::optional<std::string>("<defs/>"));
    EXPECT_FALSE(Resources::LoadText("Configs/Missing"));
    EXPECT_TRUE(Resources::Exists("Configs/Defs"));
}

TEST_F(ResourcesTest, PathsOutsideTheAssetsFolderFindNothing) {
    // Written one level above the assets folder, so a refusal below cannot be explained by the
    // file not being there.
    _assets.Write("../outside.json", "{}");
    for (const char* path : {"../outside", "/etc/passwd", "Configs/../../outside", ""}) {
        EXPECT_FALSE(Resources::Find(path)) << path;
    }
}

TEST_F(ResourcesTest, ReferencesShareOneObject) {
    _assets.Write("Decks/A.json", R"({"Title": "a"})");
    _assets.Write("Configs/Table.json", R"({"Rows": ["Decks/A", "Decks/A"]})");
    auto table = Resources::Load<Table>("Configs/Table");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Rows.size(), 2u);
    // Comparing shared pointers compares addresses, so these checks ask for the same object, not
    // for equal titles. A later direct load must give that object too.
    EXPECT_EQ(table->Rows[0], table->Rows[1]);
    EXPECT_EQ(Resources::Load<Deck>("Decks/A"), table->Rows[0]);
    EXPECT_EQ(Resources::Load<Table>("Configs/Table"), table);
}

TEST_F(ResourcesTest, BadContentIsAnErrorNamingTheResource) {
    struct Case {
        const char* File;
        const char* Content;
        const char* Fragment;
    };
    // The cases fail at different depths: in the parser, in at() for a missing field, and in a
    // nested load. All have to surface as ResourceError, since another exception type would pass
    // the catch below and fail the test.
    const Case cases[] = {
        {"Configs/Broken.json", R"({"Rows": [)", "Resource 'Configs/Broken': malformed JSON"},
        // A number too large to read once escaped as the parser's own exception.
        {"Configs/Huge.json", R"({"Rows": [], "Count": 1e400})",
         "Resource 'Configs/Huge': malformed JSON: [json.exception.out_of_range.406] number overflow"},
        {"Configs/NoField.json", R"({"Other": 1})", "Resource 'Configs/NoField'"},
        {"Configs/Dangling.json", R"({"Rows": ["Decks/Nowhere"]})", "Rows: no resource 'Decks/Nowhere'"},
    };
    for (const auto& c : cases) {
        _assets.Write(c.File, c.Content);
        std::string path(c.File);
        // Cuts the five characters of ".json": "Configs/Huge.json" becomes "Configs/Huge", the
        // form Load expects.
        path.resize(path.size() - 5);
        try {
            Resources::Load<Table>(path);
            ADD_FAILURE() << c.File;
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Fragment), std::string::npos) << e.what();
        }
    }
    // A resource that does not exist is no error for the caller, unlike one that exists and cannot
    // be read.
    EXPECT_EQ(Resources::Load<Table>("Configs/Missing"), nullptr);
}

TEST_F(ResourcesTest, ACycleOfReferencesIsAnError) {
    // Loading A reads B, which asks for A before A is finished. Without a check for loads in
    // progress this would recurse without end.
    _assets.Write("A.json", R"({"Next": "B"})");
    _assets.Write("B.json", R"({"Next": "A"})");
    EXPECT_THROW(Resources::Load<Loop>("A"), ResourceError);
}

TEST_F(ResourcesTest, AsynchronousLoadCompletesOnALaterFrame) {
    _assets.Write("Decks/A.json", R"({"Title": "a"})");
    auto request = Resources::LoadAsync<Deck>("Decks/A");
    auto missing = Resources::LoadAsync<Deck>("Decks/None");
    // Even a small file must not be ready at once, so callers can rely on the result arriving in a
    // later frame.
    EXPECT_FALSE(request->IsDone());
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset->Title, "a");
    // A failed request also becomes done, with no asset and a filled error text, so code waiting
    // on IsDone does not hang.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Asset);
    EXPECT_FALSE(missing->Error.empty());
}

} // namespace
