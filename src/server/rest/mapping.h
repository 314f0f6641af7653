// What map functions share.
#pragma once

#include <vector>

#include "foundation/exceptions.h"
#include "plexo.h"

namespace plexo::server {

/// A part of an answer that must be there. Throws DtoToVoMapperException for an empty optional or pointer.
template <class Maybe>
const auto& Required(const Maybe& part) {
    if (!part) throw DtoToVoMapperException(MapperException::kDtoIsNull);
    return *part;
}

/// Maps each item of a list.
template <class Item, class Map>
auto MapEach(const std::vector<Item>& items, const Map& map) {
    std::vector<decltype(map(items.front()))> mapped;
    mapped.reserve(items.size());
    for (const Item& item : items) mapped.push_back(map(item));
    return mapped;
}

}  // namespace plexo::server
