#pragma once

namespace plexo::platform {

/// Hands back to the system the memory that has been freed, which the allocator would otherwise keep for itself. Worth
/// its cost after much has been let go at once, such as the pictures and sounds of a scene that has closed.
void ReturnFreedMemory();

}  // namespace plexo::platform
