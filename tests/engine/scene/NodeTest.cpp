/*
 * Builds small node trees and checks child order, lookup, lifetime, hooks, transforms, displayed
 * colour and drawing. Results are compared with values worked out by hand or with a second source:
 * the draw walk against the nodes' own queries, and a changed tree against a freshly built one.
 * Drawing is observed through small backends that record what visit sends them, so no window is
 * needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"

namespace {

using scenetest::DirectorTest;
using scenetest::RecordingNode;

class NodeTest : public DirectorTest {};

std::vector<int> tagsInOrder(const engine::Node* parent) {
    std::vector<int> tags;
    for (const engine::Node* child : parent->getChildren())
        tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    engine::Node* parent = engine::Node::create();
    parent->addChild(engine::Node::create(), 5, 1);
    parent->addChild(engine::Node::create(), -3, 2);
    parent->addChild(engine::Node::create(), 5, 3);
    parent->addChild(engine::Node::create(), 0, 4);
    parent->addChild(engine::Node::create(), -3, 5);
    // z -3 holds 2 and 5, z 0 holds 4, and z 5 holds 1 and 3, by arrival within the group.
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 4, 1, 3}));
    // A changed z places the child after its new peers.
    parent->getChildByTag(1)->setLocalZOrder(0);
    parent->getChildByTag(3)->setLocalZOrder(-3);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 3, 4, 1}));
}

TEST_F(NodeTest, GetChildByTagReturnsTheOldestOfDuplicates) {
    engine::Node* button = engine::Node::create();
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    button->addChild(first, 0, 4160);
    button->addChild(second, 0, 4160);
    EXPECT_EQ(button->getChildByTag(4160), first);
    // Removal by tag takes one match, the oldest, so the second child with the same tag becomes
    // the one found.
    button->removeChildByTag(4160);
    EXPECT_EQ(button->getChildByTag(4160), second);
    EXPECT_EQ(button->getChildByTag(12345), nullptr);
}

TEST_F(NodeTest, RemovingWhatIsNotThereIsHarmless) {
    engine::Node* parent = engine::Node::create();
    engine::Node* stranger = engine::Node::create();
    parent->addChild(engine::Node::create(), 0, 1);
    parent->removeChildByTag(2005);
    parent->removeChildByName("nothing");
    parent->removeChild(stranger);
    parent->removeChild(nullptr);
    stranger->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, NameLookupsDirectAndDepthFirst) {
    engine::Node* root = engine::Node::create();
    engine::Node* a = engine::Node::create();
    engine::Node* deep = engine::Node::create();
    engine::Node* b = engine::Node::create();
    root->addChild(a, 0, "a");
    a->addChild(deep, 0, "btnYes");
    root->addChild(b, 1, "btnYes");
    // The direct lookup does not descend, so it misses the button below a and finds b.
    EXPECT_EQ(root->getChildByName("btnYes"), b);
    EXPECT_EQ(root->findChildByName("btnYes"), deep);  // pre-order: a's subtree before b
    EXPECT_EQ(root->findChildByName("missing"), nullptr);
}

TEST_F(NodeTest, RemovedChildWithNoOtherOwnerIsDestroyed) {
    engine::Node* parent = engine::Node::create();
    // Clearing the pool drops the creation references of parent and child. The parent lives on
    // through this retain and the child through its parent, so removal from the parent drops the
    // child's last reference.
    parent->retain();
    auto* child = RecordingNode::create("child", &journal);
    parent->addChild(child);
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_TRUE(journal.empty());
    parent->removeChild(child);
    // No exit hooks appear, because the parent was never entered; cleanup still runs before
    // destruction.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.cleanup", "child.destroyed"}));
    parent->release();
}

TEST_F(NodeTest, HooksCascadeParentFirstAndLateChildrenEnterAtOnce) {
    auto* scene = scenetest::RecordingScene::create("scene", &journal);
    auto* layer = RecordingNode::create("layer", &journal);
    scene->addChild(layer);
    director()->runWithScene(scene);
    auto* late = RecordingNode::create("late", &journal);
    // The layer is already running with its entry finished, so the child gets both entry hooks
    // during addChild.
    layer->addChild(late);
    // Removal runs the exit hooks and the cleanup right away. The journal has no late.destroyed,
    // as the pool has not been drained and still holds a reference.
    late->removeFromParent();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"scene.onEnter", "layer.onEnter", "scene.onEnterTransitionDidFinish",
                                        "layer.onEnterTransitionDidFinish", "late.onEnter",
                                        "late.onEnterTransitionDidFinish", "late.onExitTransitionDidStart",
                                        "late.onExit", "late.cleanup"}));
    EXPECT_TRUE(layer->isRunning());
}

TEST_F(NodeTest, WorldTransformsThroughARotatedScaledParent) {
    engine::Node* parent = engine::Node::create();
    parent->setContentSize({100, 50});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(200, 300);
    parent->setScale(2);
    parent->setRotation(90);  // clockwise
    engine::Node* child = engine::Node::create();
    child->setPosition(60, 25);  // 10 right of the parent's centre
    parent->addChild(child);
    // The parent's local x axis points down after a clockwise quarter turn, twice as long.
    engine::Vec2 world = child->convertToWorldSpace({0, 0});
    // The child sits at (60, 25) and the parent's centre at (50, 25): 10 along x, doubled to 20
    // and turned downwards, gives (200, 300 - 20).
    EXPECT_NEAR(world.x, 200, 1e-3);
    EXPECT_NEAR(world.y, 280, 1e-3);
    engine::Vec2 back = child->convertToNodeSpace({200, 280});
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // World left is local down after the turn: 50 / 2 = 25 below the centre (50, 25) gives (50,
    // 0).
    engine::Vec2 local = parent->convertToNodeSpace({150, 300});  // 50 left of the centre in the world
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // The 100 x 50 box becomes 200 x 100 when scaled and 100 x 200 once turned. It is centred on
    // (200, 300), so its corner is at (150, 200).
    engine::Rect box = parent->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 150, 1e-3);
    EXPECT_NEAR(box.origin.y, 200, 1e-3);
    EXPECT_NEAR(box.size.width, 100, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
}

TEST_F(NodeTest, ChangingTheAnchorKeepsThePosition) {
    engine::Node* panel = engine::Node::create();
    panel->setContentSize({400, 300});
    panel->setPosition(100, 100);
    panel->setAnchorPoint({0.5f, 0.5f});
    EXPECT_EQ(panel->getPosition(), engine::Vec2(100, 100));
    // The position marks where the anchor sits, so the corner moves to 100 - 400 / 2 = -100 and
    // 100 - 300 / 2 = -50.
    EXPECT_EQ(panel->getBoundingBox(), engine::Rect(-100, -50, 400, 300));
}

TEST_F(NodeTest, DisplayedOpacityAndColourFollowCascadingParents) {
    engine::Node* root = engine::Node::create();
    engine::Node* panel = engine::Node::create();
    engine::Node* text = engine::Node::create();
    root->addChild(panel);
    panel->addChild(text);
    root->setOpacity(0);
    panel->setOpacity(128);
    EXPECT_EQ(text->getDisplayedOpacity(), 255);  // plain nodes do not cascade
    // The flag belongs to the parent and governs what its children inherit: with it set on the
    // root, the panel shows 128 * 0 / 255 = 0, and the text below takes that on through the
    // panel's flag.
    root->setCascadeOpacityEnabled(true);
    panel->setCascadeOpacityEnabled(true);
    EXPECT_EQ(panel->getDisplayedOpacity(), 0);
    EXPECT_EQ(text->getDisplayedOpacity(), 0);
    root->setCascadeOpacityEnabled(false);  // the modal pattern: the root fades alone
    // With the root's flag off, the panel shows its own 128 again and still passes it on: 255 *
    // 128 / 255 = 128.
    EXPECT_EQ(text->getDisplayedOpacity(), 128);
    panel->setColor({100, 100, 100});
    panel->setCascadeColorEnabled(true);
    text->setColor({255, 0, 0});
    EXPECT_EQ(text->getDisplayedColor(), engine::Color3B(100, 0, 0));
}

TEST_F(NodeTest, SceneAndLayerCoverTheWindow) {
    auto* view = engine::GLView::createWithFrameSize("test", {1080, 1920});
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    director()->setOpenGLView(view);
    // Both take their size from the director's window when created, so the view has to be
    // installed first. SHOW_ALL keeps the design size although the frame is 1080 x 1920.
    EXPECT_EQ(engine::Scene::create()->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(engine::Layer::create()->getContentSize(), engine::Size(640, 1136));
}

// Keeps the red channel of the quads, which the swatches use as their number, so the list shows
// the draw order.
class CountingBackend : public engine::RenderBackend {
public:
    void beginFrame(const engine::Size&) override {}
    void drawQuad(const engine::Quad& quad) override { colours.push_back(quad.color.r); }
    void endFrame() override {}
    std::vector<int> colours;
};

class Swatch : public engine::Node {
public:
    static Swatch* create(uint8_t red) {
        auto* swatch = new Swatch();
        swatch->setColor({red, 0, 0});
        swatch->setContentSize({10, 10});
        swatch->autorelease();
        return swatch;
    }
    void draw(engine::RenderBackend& backend, const engine::AffineTransform& toWorld,
              uint8_t opacity) override {
        backend.drawRect(toWorld, {0, 0, 10, 10}, getColor(), opacity);
    }
};

TEST_F(NodeTest, VisitDrawsNegativeZFirstAndSkipsHiddenSubtrees) {
    Swatch* parent = Swatch::create(1);
    parent->addChild(Swatch::create(2), 3);
    parent->addChild(Swatch::create(3), -1);
    Swatch* hidden = Swatch::create(4);
    hidden->addChild(Swatch::create(5));
    hidden->setVisible(false);
    parent->addChild(hidden, 1);
    CountingBackend backend;
    parent->visit(backend, engine::AffineTransform::identity());
    // The child at z -1 comes before its parent and the one at z 3 after it. Number 4 is hidden,
    // and 5 goes with it although its own flag was not changed.
    EXPECT_EQ(backend.colours, (std::vector<int>{3, 1, 2}));
}

// Draws its content rectangle in the colour and opacity it is displayed with.
class ShownSwatch : public engine::Node {
public:
    static ShownSwatch* create(engine::Color3B color, uint8_t opacity, bool cascade) {
        auto* swatch = new ShownSwatch();
        swatch->setColor(color);
        swatch->setOpacity(opacity);
        swatch->setCascadeColorEnabled(cascade);
        swatch->setCascadeOpacityEnabled(cascade);
        swatch->setContentSize({10, 10});
        swatch->autorelease();
        return swatch;
    }
    void draw(engine::RenderBackend& backend, const engine::AffineTransform& toWorld,
              uint8_t opacity) override {
        // The colour is queried from the node in mid-walk, while the opacity is the value handed
        // down by the walk. The test below compares both with queries made afterwards.
        backend.drawRect(toWorld, {0, 0, 10, 10}, getDisplayedColor(), opacity);
    }
};

class QuadBackend : public engine::RenderBackend {
public:
    void beginFrame(const engine::Size&) override { quads.clear(); }
    void drawQuad(const engine::Quad& quad) override { quads.push_back(quad); }
    void endFrame() override {}
    std::vector<engine::Quad> quads;
};

TEST_F(NodeTest, TheDrawWalkShowsTheColoursAndOpacitiesTheQueriesGive) {
    // Cascading and plain nodes mixed over four levels, two children each.
    ShownSwatch* root = ShownSwatch::create({200, 100, 50}, 128, true);
    ShownSwatch* plain = ShownSwatch::create({10, 20, 30}, 200, false);
    ShownSwatch* cascading = ShownSwatch::create({128, 255, 64}, 100, true);
    root->addChild(plain);
    root->addChild(cascading);
    std::vector<ShownSwatch*> drawn{root, plain, cascading};
    // Both parents get a plain and a cascading child, and each of those gets one leaf, which makes
    // 3 + 4 * 2 = 11 nodes. They are collected in drawn as the expected side.
    for (ShownSwatch* parent : {plain, cascading}) {
        for (bool cascade : {false, true}) {
            ShownSwatch* child = ShownSwatch::create({255, 128, 0}, 255, cascade);
            child->addChild(ShownSwatch::create({100, 200, 255}, 51, false));
            parent->addChild(child);
            drawn.push_back(child);
            drawn.push_back(static_cast<ShownSwatch*>(child->getChildren().front()));
        }
    }
    // A walk entered in the middle of the tree still inherits from above it.
    for (engine::Node* start : {static_cast<engine::Node*>(root), static_cast<engine::Node*>(cascading)}) {
        QuadBackend backend;
        start->visit(backend, engine::AffineTransform::identity());
        std::vector<std::pair<engine::Color3B, int>> expected, actual;
        for (ShownSwatch* node : drawn) {
            // Climbs towards the root and keeps the node if start is met, start itself included.
            // Starting from cascading leaves 5 of the 11 nodes, with the root's values still
            // applied to them.
            for (const engine::Node* n = node; n; n = n->getParent()) {
                if (n == start) {
                    expected.emplace_back(node->getDisplayedColor(), node->getDisplayedOpacity());
                    break;
                }
            }
        }
        for (const engine::Quad& quad : backend.quads)
            actual.emplace_back(quad.color, quad.opacity);
        // The nodes in drawn are not listed in draw order, so both sides are sorted by value.
        // Nodes with equal colour and opacity may swap places without changing the outcome.
        auto byValue = [](const auto& a, const auto& b) {
            return std::tie(a.first.r, a.first.g, a.first.b, a.second) <
                   std::tie(b.first.r, b.first.g, b.first.b, b.second);
        };
        std::sort(expected.begin(), expected.end(), byValue);
        std::sort(actual.begin(), actual.end(), byValue);
        EXPECT_EQ(actual, expected) << "walk from " << (start == root ? "the root" : "the middle");
    }
    // Values asked between frames follow a change at once.
    root->setOpacity(255);
    // The root had lowered this to about 50 (100 * 128 / 255); at full opacity the node's own 100
    // is left.
    EXPECT_EQ(cascading->getDisplayedOpacity(), 100);
}

TEST_F(NodeTest, TransformsFollowEveryGeometryChange) {
    using Change = void (*)(engine::Node*);
    // An entry calls one setter, so the trace names the change that left an outdated transform.
    // The lambdas capture nothing, which lets them convert to plain function pointers.
    const std::vector<std::pair<const char*, Change>> changes{
        {"position", [](engine::Node* n) { n->setPosition(30, -12); }},
        {"anchor",
         [](engine::Node* n) {
             n->setAnchorPoint({0.25f, 1});
         }},
        {"content size",
         [](engine::Node* n) {
             n->setContentSize({7, 90});
         }},
        {"scale", [](engine::Node* n) { n->setScale(3); }},
        {"scale x", [](engine::Node* n) { n->setScaleX(-1); }},
        {"scale y", [](engine::Node* n) { n->setScaleY(0.5f); }},
        {"rotation", [](engine::Node* n) { n->setRotation(33); }},
    };
    auto build = [](engine::Node* parent, engine::Node* child) {
        parent->setPosition(100, 200);
        parent->setContentSize({40, 20});
        parent->setAnchorPoint({0.5f, 0.5f});
        parent->setRotation(10);
        child->setPosition(5, 6);
        child->setContentSize({10, 10});
        parent->addChild(child);
    };
    for (const auto& [name, change] : changes) {
        for (bool onParent : {false, true}) {
            engine::Node* parent = Swatch::create(1);
            engine::Node* child = Swatch::create(2);
            build(parent, child);
            // Asked once before the change, so any kept transform is filled in.
            child->convertToWorldSpace({0, 0});
            parent->getBoundingBox();
            change(onParent ? parent : child);
            // The fresh pair gets the same change before its first query, so it has no earlier
            // result to keep and serves as the reference. A change to the parent must reach the
            // child's world transform too, although the child's own geometry stays the same.
            engine::Node* freshParent = Swatch::create(1);
            engine::Node* freshChild = Swatch::create(2);
            build(freshParent, freshChild);
            change(onParent ? freshParent : freshChild);
            SCOPED_TRACE(std::string(name) + (onParent ? " of the parent" : " of the child"));
            // A point away from the origin also shows scale and rotation, which could leave (0, 0)
            // in place.
            const engine::Vec2 probe(3, 4);
            EXPECT_EQ(child->convertToWorldSpace(probe), freshChild->convertToWorldSpace(probe));
            EXPECT_EQ(child->convertToNodeSpace(probe), freshChild->convertToNodeSpace(probe));
            EXPECT_EQ(child->getBoundingBox(), freshChild->getBoundingBox());
            EXPECT_EQ(parent->getBoundingBox(), freshParent->getBoundingBox());
            QuadBackend drawn, fresh;
            parent->visit(drawn, engine::AffineTransform::identity());
            freshParent->visit(fresh, engine::AffineTransform::identity());
            ASSERT_EQ(drawn.quads.size(), 2u);
            ASSERT_EQ(fresh.quads.size(), 2u);
            for (size_t q = 0; q < 2; ++q) {
                for (int corner = 0; corner < 4; ++corner)
                    EXPECT_EQ(drawn.quads[q].corners[corner], fresh.quads[q].corners[corner]);
            }
        }
    }
}

}  // namespace
