#pragma once

#include <memory>

namespace tarnwick {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* resource) const {
    Release(resource);
  }
};

/// Owns something of a C library, which is given back through the function Release.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace tarnwick
