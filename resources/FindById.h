#pragma once

#include <algorithm>

// The resource with this id among resources, or nullptr.
template <class Resources, class Id>
const typename Resources::value_type* FindById(const Resources& resources, Id id) {
    auto found = std::find_if(resources.begin(), resources.end(), [id](const auto& r) { return r.id == id; });
    return found == resources.end() ? nullptr : &*found;
}
