#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Engine {

namespace AssetCache {
std::shared_ptr<void> FindOrMake(const std::type_info& type, std::string_view key,
                                 const std::function<std::shared_ptr<void>()>& make);
}

/// The run's one `T` under `key`, made on first use, so that all copies of a template share a mesh or a clip.
/// `make` returns a `T` or a shared pointer to one.
template <class T, class Make>
std::shared_ptr<T> Cached(std::string_view key, Make&& make) {
    using Stored = std::remove_const_t<T>;
    return std::static_pointer_cast<T>(AssetCache::FindOrMake(typeid(T), key, [&]() -> std::shared_ptr<void> {
        if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
            return std::const_pointer_cast<Stored>(std::shared_ptr<T>(make()));
        } else {
            return std::make_shared<Stored>(make());
        }
    }));
}

}  // namespace Engine
