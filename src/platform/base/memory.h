#pragma once

namespace plexo::platform {

/// Hands back to the system the memory that has been freed, which the allocator would otherwise keep for itself. Worth
/// its cost after much has been let go at once, such as the pictures and sounds of a scene that has closed.
void ReturnFreedMemory();

/// Has the threads besides the first share a heap, instead of the allocator giving each one its own as it comes. Each
/// heap keeps what was freed in it for its own next use, so that a worker's big buffers, a package or a picture on its
/// way, would add that much to the memory held at the peak. Two heaps then serve every thread: the first one's, and
/// one more. It is for the start of the process, before any other thread: the allocator settles its count of heaps
/// once a few threads have theirs.
void ShareTheWorkersHeap();

}  // namespace plexo::platform
