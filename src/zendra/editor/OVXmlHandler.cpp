/*
 * Loads an Android manifest into a pugixml tree, edits elements found by path and writes the tree
 * back on request. Lookups and edits go through Locate, which walks the path one tag at a time
 * with Child; the Missing argument decides whether a gap ends the search or is filled. Set writes
 * the attributes and declares the namespace that their prefix needs.
 */
#include "zendra/editor/OVXmlHandler.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/platform/AssetError.h"

namespace Orvane::Zendra {
namespace {

using Namespace = OVXmlHandler::Namespace;

enum class Missing { GiveUp, Create };

void Set(pugi::xml_node element, const std::string& name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name.c_str());
    if (!attribute) attribute = element.append_attribute(name.c_str());
    attribute = value.c_str();
}

void Set(pugi::xml_node element, Namespace space, std::string_view name, const std::string& value) {
    const bool isAndroid = space == Namespace::Android;
    const char* prefix = isAndroid ? "android" : "tools";
    // The declaration goes on the document's root element, so that the prefix is in scope wherever
    // the attribute lands. Searching by node type skips comments and the XML declaration that may
    // stand before that element.
    Set(element.root().find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; }),
        fmt::format("xmlns:{}", prefix),
        isAndroid ? "http://schemas.android.com/apk/res/android" : "http://schemas.android.com/tools");
    Set(element, fmt::format("{}:{}", prefix, name), value);
}

// An empty androidName takes the first child with the tag; otherwise its android:name must match
// too.
pugi::xml_node Child(pugi::xml_node parent, const std::string& tag, const std::string& androidName,
                     Missing missing) {
    pugi::xml_node child = androidName.empty() ? parent.child(tag.c_str())
                                               : parent.find_child_by_attribute(tag.c_str(), "android:name",
                                                                                androidName.c_str());
    // A null pugixml node has only null children, so a GiveUp search can run on past a gap and
    // still end in null.
    if (child || missing == Missing::GiveUp) return child;
    child = parent.append_child(tag.c_str());
    if (!androidName.empty()) Set(child, Namespace::Android, "name", androidName);
    return child;
}

pugi::xml_node Locate(const pugi::xml_document& document, const OVXmlHandler::Node& node, Missing missing) {
    const std::string& path = node.rootPath;
    if (!path.starts_with('/')) throw std::invalid_argument("Root Path must start with a'/'");

    pugi::xml_node element = document.root();
    // For "/manifest/application", of size 21, the first turn takes "manifest" from 1 up to 9. The
    // second starts at 10, finds no further slash, and min turns npos into 21. Only this last tag
    // is matched by androidName, and a trailing slash adds no step.
    for (std::size_t begin = 1; begin < path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const bool isLast = end + 1 >= path.size();
        element = Child(element, path.substr(begin, end - begin), isLast ? node.androidName : "", missing);
        begin = end + 1;
    }
    return element;
}

}  // namespace

OVXmlHandler::OVXmlHandler(const std::string& assetsFolder)
    : _file(fmt::format("{}/{}", assetsFolder, ManifestPath)),
      _document(std::make_unique<pugi::xml_document>()) {
    // parse_full keeps comments, the declaration and the doctype, which Save would otherwise drop
    // from the file.
    const pugi::xml_parse_result result = _document->load_file(_file.c_str(), pugi::parse_full);
    if (!result && result.status != pugi::status_file_not_found) {
        throw Engine::AssetError(_file, result.description());
    }
}

OVXmlHandler::~OVXmlHandler() = default;

bool OVXmlHandler::HasNode(const Node& node) const {
    return !Locate(*_document, node, Missing::GiveUp).empty();
}

void OVXmlHandler::FindOrCreateNode(const Node& node) {
    Locate(*_document, node, Missing::Create);
}

void OVXmlHandler::SetAttribute(const Node& node, Namespace space, std::string_view name,
                                const std::string& value) {
    Set(Locate(*_document, node, Missing::Create), space, name, value);
}

void OVXmlHandler::DeleteNode(const Node& node) {
    const pugi::xml_node element = Locate(*_document, node, Missing::GiveUp);
    // For a missing node both the element and its parent are null, and remove_child then does
    // nothing.
    element.parent().remove_child(element);
}

void OVXmlHandler::AddHeaderBiddingEntries() {
    for (const char* activity : {"headerbidding.InterstitialActivity", "headerbidding.AdActivity"}) {
        FindOrCreateNode({"/manifest/application/activity", activity});
    }
    for (const char* permission :
         {"android.permission.ACCESS_COARSE_LOCATION", "android.permission.ACCESS_FINE_LOCATION"}) {
        FindOrCreateNode({"/manifest/uses-permission", permission});
    }
}

void OVXmlHandler::Save() const {
    std::error_code reportedBelow;
    // A failure here is not checked, because save_file then fails as well and raises the error.
    std::filesystem::create_directories(std::filesystem::path(_file).parent_path(), reportedBelow);
    if (!_document->save_file(_file.c_str(), "    ")) throw Engine::AssetError(_file, "cannot be written");
}

}  // namespace Orvane::Zendra
