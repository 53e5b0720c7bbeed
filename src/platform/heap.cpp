#include "platform/heap.h"

#include <malloc.h>

namespace tarnwick {

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace tarnwick
