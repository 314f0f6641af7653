#pragma once

#include <functional>

namespace plexo::packer {

/// Runs `work(0)` to `work(count - 1)` on all cores. What they throw is gathered, in order, into one PackError.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace plexo::packer
