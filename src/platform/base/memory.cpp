#include "platform/base/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plexo::platform {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // Besides the top of the heap, this releases the whole pages of the free blocks inside it.
    malloc_trim(0);
#endif
}

void ShareTheWorkersHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace plexo::platform
