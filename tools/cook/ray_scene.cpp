/*
 * Wraps an Embree scene that holds at most one triangle geometry. The constructor copies the
 * positions and indices in and commits the scene. Queries then only read it and keep their ray and
 * context on the stack, so threads can share it.
 */
#include "cook/ray_scene.h"

#include <embree3/rtcore.h>

#include <algorithm>
#include <stdexcept>

namespace tarnwick::cook {
namespace {

RTCDevice Device() {
  // Callers bring their own threads.
  static const std::unique_ptr<RTCDeviceTy, void (*)(RTCDevice)> device(rtcNewDevice("threads=1"),
                                                                        rtcReleaseDevice);
  // The device is made once, at the first call, and a failed start is reported at every call.
  if (!device) throw std::runtime_error("Embree cannot start");
  return device.get();
}

template <class T>
T* NewTriples(RTCGeometry geometry, RTCBufferType type, RTCFormat format, size_t count) {
  // Embree owns this memory and frees it with the geometry. One item is three 4-byte values, so
  // 100 items take 1200 bytes.
  return static_cast<T*>(rtcSetNewGeometryBuffer(geometry, type, 0, format, 3 * sizeof(float), count));
}

void Attach(RTCScene scene, const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
  std::ranges::transform(
      vertices, NewTriples<Vec3>(geometry, RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, vertices.size()),
      &Vertex::position);
  std::ranges::copy(
      indices, NewTriples<uint32_t>(geometry, RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, indices.size() / 3));
  rtcCommitGeometry(geometry);
  rtcAttachGeometry(scene, geometry);
  // The scene holds its own reference by now, so the geometry lives as long as the scene does.
  rtcReleaseGeometry(geometry);
}

// Embree measures reach in lengths of the direction, so it is a true distance only for a unit
// direction.
RTCRay Ray(Vec3 from, Vec3 direction, float reach) {
  return {.org_x = from.x,
          .org_y = from.y,
          .org_z = from.z,
          .dir_x = direction.x,
          .dir_y = direction.y,
          .dir_z = direction.z,
          .tfar = reach,
          .mask = ~0u};
}

}  // namespace

RayScene::RayScene(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices)
    : m_Scene(rtcNewScene(Device()), rtcReleaseScene) {
  // Without triangles the scene is committed empty, and every ray misses.
  if (!indices.empty()) Attach(m_Scene.get(), vertices, indices);
  rtcCommitScene(m_Scene.get());
}

std::optional<RayScene::Hit> RayScene::Shoot(Vec3 from, Vec3 direction, float reach) const {
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  // A miss leaves the geometry ID untouched, so it must start out invalid to tell a miss from a
  // hit.
  RTCRayHit query{Ray(from, direction, reach), {.geomID = RTC_INVALID_GEOMETRY_ID}};
  rtcIntersect1(m_Scene.get(), &context, &query);
  const RTCHit& hit = query.hit;
  if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
  // Embree counts triangles, so triangle 5 starts at index 15. Its normal is not of unit length,
  // but only the sign matters: a ray that runs along with it hits the back.
  return Hit{query.ray.tfar, size_t{hit.primID} * 3,
             glm::dot(direction, Vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z)) > 0};
}

bool RayScene::IsBlocked(Vec3 from, Vec3 direction, float reach) const {
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  RTCRay ray = Ray(from, direction, reach);
  rtcOccluded1(m_Scene.get(), &context, &ray);
  // Embree marks a blocked ray by setting tfar to minus infinity.
  return ray.tfar < 0;
}

}  // namespace tarnwick::cook
