#pragma once

namespace tarnwick {

/// Hands the memory that the program has freed back to the system, which otherwise counts it as in use.
void ReturnFreedMemory();

}  // namespace tarnwick
