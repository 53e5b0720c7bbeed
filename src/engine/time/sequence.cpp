/*
 * Steps a coroutine to its next wait. An awaited inner sequence is run first, and its waits are
 * passed up until it ends and the outer one continues.
 */
#include "engine/time/sequence.h"

namespace tarnwick {

Sequence::~Sequence() {
  if (m_Handle) m_Handle.destroy();
}

const Wait* Sequence::Resume() {
  promise_type& promise = m_Handle.promise();
  do {
    if (promise.inner) {
      if (const Wait* wait = promise.inner->Resume()) return wait;
      promise.inner = nullptr;
    }
    m_Handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
  } while (promise.inner);
  return m_Handle.done() ? nullptr : &promise.wait;
}

}  // namespace tarnwick
