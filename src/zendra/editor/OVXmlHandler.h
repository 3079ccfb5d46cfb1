#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace Orvane::Zendra {

/// Edits a build's Android manifest. Nothing reaches the file before `Save`.
class OVXmlHandler {
public:
    /// Relative to the project's assets.
    static constexpr std::string_view ManifestPath = "Plugins/Android/AndroidManifest.xml";

    enum class Namespace { Android, Tools };

    /// The element at `rootPath`, such as "/manifest/application". Where several share the path,
    /// `androidName` picks one. A path that does not start with "/" throws `std::invalid_argument`.
    struct Node {
        std::string rootPath;
        std::string androidName;
    };

    /// A missing file starts an empty manifest; one that is not XML throws an `AssetError`.
    explicit OVXmlHandler(const std::string& assetsFolder);
    ~OVXmlHandler();

    bool HasNode(const Node& node) const;

    /// Creates whatever is missing along the path.
    void FindOrCreateNode(const Node& node);

    /// Creates the node and declares the namespace if need be.
    void SetAttribute(const Node& node, Namespace space, std::string_view name, const std::string& value);

    void DeleteNode(const Node& node);

    /// Adds the header bidder's activities and the location permissions, once however often it runs.
    void AddHeaderBiddingEntries();

    /// Throws an `AssetError` if the file cannot be written.
    void Save() const;

private:
    std::string _file;
    std::unique_ptr<pugi::xml_document> _document;
};

}  // namespace Orvane::Zendra
