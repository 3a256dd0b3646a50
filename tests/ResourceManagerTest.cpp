/*
 * Checks how a resource registry finds, creates, counts, loads and deletes resources through the
 * managers registered with it. Most tests build their own registry and a counting manager that
 * joins it by key, so ids and counts start afresh and the game's registry is untouched. A request
 * goes from the registry to the manager serving the key, which creates a resource; its load,
 * unload and delete counters then show what the registry did. The last two tests use the game's
 * shared registry instead, so they depend on keys being removed again and on names not used
 * before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResManagerBase.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "support/Captured.h"
#include "support/Registry.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// A resource that counts its loads; names starting with "bad" fail to load.
class CountingResource : public Resource {
public:
    explicit CountingResource(char const* type) : Resource(type) {}
    // Counts stack objects too, so a test must read the counter before its own local resources go
    // out of scope.
    ~CountingResource() override { ++sDeleted; }
    bool reset() override { return true; }
    bool load() override {
        ++loads;
        // rfind with position 0 can match only at the start: "bad one" gives 0 and fails to load,
        // while "a" gives npos and succeeds.
        return mName.rfind("bad", 0) != 0;
    }
    void unload() override { ++unloads; }
    int loads = 0, unloads = 0;
    // Shared by all tests in the process, and managers of earlier tests add to it when they are
    // destroyed, so a test that reads it sets it to 0 first.
    static inline int sDeleted = 0;
};

// Serves "COUNT" (stored as "COUNT") and "FRESH" (stored as "STORED", so never found again).
class CountingManager : public ResManagerBase {
public:
    Resource* createResource(char const* type) override {
        const std::string key(type);
        if (key == "COUNT") return new CountingResource("COUNT");
        if (key == "FRESH") return new CountingResource("STORED");
        return nullptr;
    }
    ~CountingManager() override {
        // The manager owns what is in its list. A resource deleted earlier through the registry
        // must therefore have left the list, or it would be deleted twice here.
        for (Resource* r : mResources) delete r;
    }
    // Joins a registry of the test's own, leaving the game's one alone.
    void joinRegistry(ResourceManager& registry, std::vector<const char*> keys) {
        // Both steps are needed: the registry learns who serves the key, and the manager's own key
        // list is filled by hand because addResourceType would register with the game's registry.
        for (const char* key : keys) {
            registry.registerResManagerType(key, this);
            mResourceTypes.push_back(key);
        }
    }
    size_t keyCount() const { return mResourceTypes.size(); }
    size_t resourceCount() const { return mResources.size(); }
};

// The cast is unchecked, so it may be used only on resources that a CountingManager created.
CountingResource* counted(Resource* r) { return static_cast<CountingResource*>(r); }

const std::string LOAD_FAILED_BLOCK =
    "======== getResource() ERROR :: could't load the image\n===> Resource Type: COUNT\n"
    "===> Resource Name: bad one\n===================\n";

}  // namespace

TEST(ResourceManager, NumbersFromTenHundredAndOneAndSharesByKeyAndName) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT", "FRESH"});

    Resource* first = registry.getResource("COUNT", "a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mId, 1001);
    EXPECT_EQ(first->mName, "a");
    EXPECT_EQ(registry.getResource("COUNT", "a"), first);
    // The second request by name adds a reference but no load: two references, one load.
    EXPECT_EQ(first->mRefCount, 2);
    EXPECT_EQ(counted(first)->loads, 1);
    EXPECT_TRUE(first->mLoaded);

    Resource* second = registry.getResource("COUNT", "b");
    EXPECT_EQ(second->mId, 1002);
    EXPECT_EQ(registry.getResource("COUNT", 1002), second);  // by id, counted again
    EXPECT_EQ(second->mRefCount, 2);
    // A lookup by id never creates a resource, so an unknown id gives null and uses up no number.
    EXPECT_EQ(registry.getResource("COUNT", 4711), nullptr);
    // The field holds the last id handed out, not the next one: after 1001 and 1002 it is 1002.
    EXPECT_EQ(registry.mNextId, 1002);
}

TEST(ResourceManager, StoredKeyOtherThanTheRequestedOneMakesANewResourcePerRequest) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT", "FRESH"});
    Resource* a = registry.getResource("FRESH", "same");
    Resource* b = registry.getResource("FRESH", "same");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a->mId, b->mId);
    EXPECT_EQ(a->mType, "STORED");
    // Each copy was loaded once by its own request; a shared one would give 1 + 1 for the same
    // object and fail the pointer check above.
    EXPECT_EQ(counted(a)->loads + counted(b)->loads, 2);
}

// A fresh copy in place of an older one deletes the older one, however often it is asked for; a
// resource the registry does not keep, and one that the request shares, stay.
TEST(ResourceManager, AFreshCopyAskedForInPlaceOfAnotherDeletesTheOther) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT", "FRESH"});
    CountingResource::sDeleted = 0;
    // With null there is nothing to replace, so this only creates the first copy.
    Resource* copy = registry.getResourceAnew("FRESH", "same", nullptr);
    ASSERT_NE(copy, nullptr);
    // Kept as a number because the first copy is deleted in the first round of the loop and can't
    // be read afterwards.
    const int firstId = copy->mId;
    for (int i = 0; i < 50; ++i) {
        Resource* fresh = registry.getResourceAnew("FRESH", "same", copy);
        // This relies on the new copy being created before the old one is freed; otherwise the
        // allocator could return the same address.
        ASSERT_NE(fresh, copy);
        copy = fresh;
    }
    EXPECT_EQ(counted(copy)->loads, 1);
    // One deletion per round: the copy made before the loop and the first 49 made in it. The
    // fiftieth survives and is the one resource left in the manager.
    EXPECT_EQ(CountingResource::sDeleted, 50);
    EXPECT_EQ(manager.resourceCount(), 1u);
    EXPECT_EQ(registry.getResource("FRESH", firstId), nullptr);

    // Lives on the stack and is in no manager's list, so deleting it would be undefined behaviour.
    // The request still creates its new copy, which raises the manager's count to 2.
    CountingResource elsewhere("STORED");
    registry.getResourceAnew("FRESH", "same", &elsewhere);
    EXPECT_EQ(CountingResource::sDeleted, 50);
    EXPECT_EQ(manager.resourceCount(), 2u);

    Resource* shared = registry.getResource("COUNT", "a");
    // The request finds the very object passed as the old one. Deleting it would return a dangling
    // pointer.
    EXPECT_EQ(registry.getResourceAnew("COUNT", "a", shared), shared);
    EXPECT_EQ(CountingResource::sDeleted, 50);
    EXPECT_EQ(registry.getResource("COUNT", "a"), shared);
}

// A copy its owner is done with is deleted and gone from its manager; null and a resource that no
// manager keeps are left alone.
TEST(ResourceManager, ACopyItsOwnerIsDoneWithIsDeletedAndNothingElse) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT", "FRESH"});
    CountingResource::sDeleted = 0;
    Resource* shared = registry.getResource("COUNT", "a");
    Resource* copy = registry.getResource("FRESH", "same");
    // Read before the deletion, since the pointer is no longer valid after it.
    const int copyId = copy->mId;
    EXPECT_TRUE(registry.deleteResource(copy));
    EXPECT_EQ(CountingResource::sDeleted, 1);
    EXPECT_EQ(registry.getResource("FRESH", copyId), nullptr);
    EXPECT_EQ(manager.resourceCount(), 1u);

    CountingResource elsewhere("STORED");
    EXPECT_FALSE(registry.deleteResource(&elsewhere));
    EXPECT_FALSE(registry.deleteResource(nullptr));
    EXPECT_EQ(CountingResource::sDeleted, 1);
    EXPECT_EQ(registry.getResource("COUNT", "a"), shared);
}

// A failed load still returns the registered resource, with mLoaded false, so callers can't take a
// non-null result as proof of a load. Each further request tries again and adds a reference, hence
// two loads and two references.
TEST(ResourceManager, FailedLoadIsReportedReturnedAndRetried) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT"});
    Resource* bad = nullptr;
    EXPECT_EQ(stdoutOf([&] { bad = registry.getResource("COUNT", "bad one"); }), LOAD_FAILED_BLOCK);
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->mLoaded);
    EXPECT_EQ(stdoutOf([&] { EXPECT_EQ(registry.getResource("COUNT", "bad one"), bad); }), LOAD_FAILED_BLOCK);
    EXPECT_EQ(counted(bad)->loads, 2);
    EXPECT_EQ(bad->mRefCount, 2);
}

TEST(ResourceManager, UnservedKeysAndBadStrategiesAreLogged) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT"});
    const struct {
        std::function<void()> run;
        std::string log;
    } cases[] = {
        {[&] { EXPECT_EQ(registry.getResource("NOPE", "thing"), nullptr); },
         "======== getResource() ERROR :: no manager serves type NOPE (resource thing)\n"},
        {[&] { EXPECT_EQ(registry.getResource("NOPE", 1001), nullptr); },
         "===> getResource() ERROR :: Unable to get Resource: 1001 of type (NOPE)\n"},
        {[&] { registry.registerResource(5, "NOPE", "x"); },
         "ResourceManager ERROR :: No manager defined for resource type NOPE\n"},
        {[&] { registry.registerResManagerType("COUNT", &manager); },
         "ResourceManager ERROR :: Resource type duplicated!! (COUNT)\n"},
        {[&] { registry.setLoadingStrategy(2); },
         "======== WARNING :: setLoadStrategy(): bad value\n===> Load Strategy: 2\n"
         "===> nStrategy must be lower than 2.\n===================\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(stdoutOf(c.run), c.log);
    // The refused value 2 left the strategy at its initial 0.
    EXPECT_EQ(registry.mLoadStrategy, 0);
    EXPECT_EQ(registry.mResManagers.size(), 1u);
}

TEST(ResourceManager, CountingStrategyCountsWithoutLoading) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT"});
    registry.setLoadingStrategy(1);
    Resource* r = nullptr;
    // The output is captured only to keep it out of the test log; its text is not checked.
    stdoutOf([&] { r = registry.getResource("COUNT", "later"); });
    EXPECT_EQ(counted(r)->loads, 0);
    EXPECT_EQ(r->mRefCount, 1);
    // Only the upper bound is enforced, so a negative value is stored unchanged.
    registry.setLoadingStrategy(-3);
    EXPECT_EQ(registry.mLoadStrategy, -3);

    // Registering under an id chosen by the caller takes no reference: the count is 1 only after
    // the lookup that follows.
    registry.registerResource(77, "COUNT", "given");
    Resource* given = registry.getResource("COUNT", 77);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->mName, "given");
    EXPECT_EQ(given->mRefCount, 1);
}

TEST(ResourceManager, ReleaseUnloadsAtTheLastReferenceAndListsResources) {
    ResourceManager registry;
    CountingManager manager;
    manager.joinRegistry(registry, {"COUNT"});
    Resource* r = registry.getResource("COUNT", "r");
    registry.getResource("COUNT", "r");
    EXPECT_EQ(stdoutOf([&] { r->release(); }), "Releasing resource \"r\" ... 1 references left\n");
    EXPECT_EQ(stdoutOf([&] { r->release(); }), "Unloading resource \"r\" \n");
    EXPECT_FALSE(r->mLoaded);
    EXPECT_EQ(counted(r)->unloads, 1);
    // Unloading at zero references keeps the object in its manager, so the same pointer comes back
    // with one reference and a second load.
    EXPECT_EQ(registry.getResource("COUNT", "r"), r);  // still registered: loaded anew
    EXPECT_EQ(counted(r)->loads, 2);
    // Here one reference is still held; forcing drops it to 0 and unloads without a release.
    EXPECT_EQ(stdoutOf([&] { r->forceUnload(); }), "Forcing unload resource \"r\" \n");
    EXPECT_EQ(r->mRefCount, 0);
    EXPECT_FALSE(r->mLoaded);

    // The listing includes a registered resource even when it is unloaded and has no references.
    EXPECT_EQ(stdoutOf([&] { registry.printResourcesLoaded("now"); }),
              "===>>> now <<<===\n:::::: Resource r (COUNT) >> num Querys left: 0\n" + std::string(45, '=') + "\n");
}

// Unlike joinRegistry, addResourceType and removeResourceType act on the game's registry. That
// registry outlives the local manager, so both keys must be removed before the test ends, or it
// would keep a pointer to a destroyed object.
TEST(ResManagerBase, KeysComeAndGoWithTheGameRegistry) {
    ResourceManager* registry = ResourceManager::getInstance();
    struct AudioLike : CountingManager {
        AudioLike() {
            addResourceType("TEST_SOUND");
            addResourceType("TEST_MUSIC");
        }
    } audio;
    EXPECT_EQ(registry->findResManager("TEST_SOUND"), &audio);
    EXPECT_TRUE(audio.isValidResourceType("TEST_MUSIC"));
    audio.removeResourceType("TEST_MUSIC");
    EXPECT_EQ(registry->findResManager("TEST_SOUND"), &audio);  // still registered for the other key
    EXPECT_FALSE(audio.isValidResourceType("TEST_MUSIC"));
    audio.removeResourceType("TEST_SOUND");
    EXPECT_EQ(audio.keyCount(), 0u);
    for (ResManagerBase* m : registry->mResManagers) EXPECT_NE(m, &audio);
}

TEST(RenderManager, ServesTheGraphicKeys) {
    RunFolder folder;  // no assets: images fail to load, which does not matter here
    // Called for its effect: the render manager must exist before its keys are requested.
    RenderManager::getInstance();
    ResourceManager* registry = ResourceManager::getInstance();
    const struct {
        // SPRITEFL is stored as SPRITE, so a later SPRITEFL request doesn't find it and creates
        // another, as FRESH does above.
        const char* key;
        const char* stored;
    } cases[] = {{"FONT", "FONT"}, {"IMAGE", "IMAGE"}, {"SPRITE", "SPRITE"}, {"SPRITEFL", "SPRITE"}};
    for (const auto& c : cases) {
        Resource* r = nullptr;
        printedBy([&] { r = registry->getResource(c.key, "Keys/Served"); });
        ASSERT_NE(r, nullptr) << c.key;
        EXPECT_EQ(r->mType, c.stored) << c.key;
        EXPECT_EQ(registry->findResManager(c.key), registry->findResManager("IMAGE"));
    }
    Resource *first = nullptr, *second = nullptr;
    // The registry is shared with other tests; with a name already used, the image could exist
    // beforehand and the ids below would not be consecutive.
    const std::string fresh = freshName("Keys/");
    printedBy([&] {
        first = registry->getResource("SPRITEFL", fresh);
        second = registry->getResource("SPRITEFL", fresh);
    });
    EXPECT_NE(first, second);
    // The first load made the image both share, with the id between theirs.
    EXPECT_EQ(second->mId, first->mId + 2);
    Image* image = static_cast<SpriteFL*>(first)->getImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->mId, first->mId + 1);
    EXPECT_EQ(static_cast<SpriteFL*>(second)->getImage(), image);
    // A sprite counts as loaded even though its image found no file here.
    EXPECT_TRUE(first->mLoaded);
    EXPECT_TRUE(second->mLoaded);
}
