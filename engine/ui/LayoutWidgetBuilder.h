#pragma once
// Turns the parsed JSON of one layout file into widgets (see LayoutReader.h
// for the schema). Wrong fields are logged and skipped; it throws nothing of
// its own, but callers still guard against the JSON library's exceptions.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class Layout;

class LayoutWidgetBuilder {
public:
    explicit LayoutWidgetBuilder(std::string path) : path_(std::move(path)) {}

    // The tree of the root object; null (logged) when the root is unusable.
    Widget* buildRoot(const nlohmann::json& root);

private:
    Widget* build(const nlohmann::json& node, int depth, const std::string& parentName);
    Widget* create(const nlohmann::json& node, const std::string& type, const std::string& name);
    void applyImages(Widget* widget, const nlohmann::json& node, const std::string& name);
    void applyGeometry(Widget* widget, const nlohmann::json& node, const std::string& name);
    void applyLook(Widget* widget, const nlohmann::json& node, const std::string& name);
    void applyPanel(Layout* panel, const nlohmann::json& node, const std::string& name);
    void applyKindExtras(Widget* widget, const nlohmann::json& node, const std::string& name);
    void addChildren(Widget* widget, const nlohmann::json& node, int depth, const std::string& name);
    void loadSpriteSheets(const nlohmann::json& root);

    // Field readers: true when the field is present and good; a field that
    // is present but wrong is logged.
    const nlohmann::json* field(const nlohmann::json& node, const char* key) const;
    bool readBool(const nlohmann::json& node, const char* key, const std::string& name, bool& out);
    bool readString(const nlohmann::json& node, const char* key, const std::string& name, std::string& out);
    bool readNumber(const nlohmann::json& node, const char* key, const std::string& name, float low,
                    float high, float& out);
    bool readInteger(const nlohmann::json& node, const char* key, const std::string& name, long long low,
                     long long high, int& out);
    bool readPair(const nlohmann::json& node, const char* key, const std::string& name, float low, float high,
                  Vec2& out);
    bool readColour(const nlohmann::json& node, const char* key, const std::string& name, Color3B& out);
    bool readImage(const nlohmann::json& node, const char* key, const char* typeKey, const std::string& name,
                   std::string& image, Widget::TextureResType& type);

    void warn(const std::string& name, const std::string& what) const;

    std::string path_;
};

}  // namespace engine::ui
