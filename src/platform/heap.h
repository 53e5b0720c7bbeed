#pragma once

namespace tarnwick {

/// Has all threads share one heap, and keeps large blocks out of it, so that little is lost between blocks.
/// Call it before any thread starts.
void KeepHeapTight();

/// Hands the memory that the program has freed back to the system, which otherwise counts it as in use.
void ReturnFreedMemory();

}  // namespace tarnwick
