#pragma once

namespace tarnwick {

/// The items whose numbers the code has to know.
inline constexpr int kBookItem = 11;
inline constexpr int kMagicKeyItem = 16;
inline constexpr int kScrollItem = 31;
inline constexpr int kOpenScrollItem = 32;
inline constexpr int kFirstRingCoinItem = 34;
inline constexpr int kRingCoinCount = 3;
inline constexpr float kCoinRingStepDegrees = 45;

constexpr bool IsCrystal(int itemNo) { return itemNo >= 1 && itemNo <= 10; }
constexpr bool IsRingCoin(int itemNo) {
  return itemNo >= kFirstRingCoinItem && itemNo < kFirstRingCoinItem + kRingCoinCount;
}

/// The argument of "DispZoomItemBoard" and "DispItem".
struct ZoomItemInfo {
  int itemNo;
  int zoomType;  ///< Const::ZoomItemType
};

/// The argument of the messages by which one item turns into another.
struct ChangeItemInfo {
  int beforeItemNo;
  int afterItemNo;
};

}  // namespace tarnwick
