#pragma once
// A node that shows an armature of a registered export (see
// ArmatureDataManager.h) and plays its movements (see ArmatureAnimation.h).
//
// Its content size is the export's size; the pose is drawn as the current
// movement's picture over the content rectangle, or over the export's
// picture rectangle inside it (the first movement's first picture before
// anything plays), above the export's background colour when it has one. Armatures cascade opacity and colour
// to their children, so a fade or tint of the armature covers what it carries.
//
// An unknown name still gives an armature, an empty one (no movements, size
// 0, one log line), so callers that play it right away do not crash; plays
// on it are logged and do nothing.

#include <memory>
#include <string>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature : public Node {
public:
    static Armature* create();
    static Armature* create(const std::string& name);
    Armature();
    ~Armature() override;
    bool init() override;
    bool init(const std::string& name);

    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    const std::string& getArmatureName() const { return name_; }
    // False for the empty armature of an unknown name.
    bool hasData() const { return data_ != nullptr; }
    const ArmatureData* getArmatureData() const { return data_.get(); }

    void onEnter() override;
    std::string getDescriptionType() const override { return "Armature"; }
    std::string getDescriptionText() const override;
    void draw(RenderBackend& backend, const AffineTransform& toWorld, uint8_t displayedOpacity) override;

private:
    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
};

}  // namespace engine
