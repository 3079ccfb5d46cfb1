#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane {

/// A list as a bare JSON array.
namespace JsonUtilityArray {

template <class T>
struct ObjectJson {
    std::vector<T> data;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ObjectJson, data)
};

template <class T>
std::string ToJson(const std::vector<T>& data) {
    return nlohmann::json(ObjectJson<T>{data}).at("data").dump();
}

/// `str` is parsed on its own, so that it cannot close the wrapper and add members. Throws on bad JSON.
template <class T>
std::vector<T> FromJson(const std::string& str) {
    return nlohmann::json{{"data", nlohmann::json::parse(str)}}.get<ObjectJson<T>>().data;
}

}  // namespace JsonUtilityArray

}  // namespace Orvane
