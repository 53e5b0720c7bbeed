#pragma once

#include "core/items/item_info.h"
#include "core/options.h"
#include "core/pressable.h"

namespace tarnwick {

class Image;

/// A board that shows one thing large, while the menu, the move buttons and the screen's puzzle are away.
class ZoomBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 protected:
  void Awake() override;
  void Start() override { SendToUI("UnDispMenuButtonForZoomBoard"); }
  virtual void CloseProc() { SendToUI("DispMenuButtonForZoomBoard"); }

 private:
  void OnCloseButton();

  Ref<Object> m_CloseImageObj;
};

/// Shows a fixed page of a book.
class ZoomBookBoard : public ZoomBoard {
 private:
  void Start() override;
};

/// Shows a fixed memo, which may count as an event.
class ZoomMemoBoard : public ZoomBoard {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override;

  EventOption m_Event;
};

/// A zoom board for an item of the inventory. Closing it hands the item back, and cancels any selection.
class InventoryZoomBoard : public ZoomBoard {
 public:
  void Describe(Description& d) override;

 protected:
  virtual void DispItem(const ZoomItemInfo& info) = 0;
  virtual void OnItemButton() {}
  void CloseProc() override;
  /// Gives the image the item's picture.
  void ShowPicture(Image& image) const;

  int m_ItemNo = 0;
};

/// Shows an item's picture.
class ZoomItemBoard : public InventoryZoomBoard {
 public:
  void Describe(Description& d) override;

 private:
  void DispItem(const ZoomItemInfo& info) override;

  Ref<Image> m_ItemImage;
};

/// Shows an item's model, through the inventory's own camera.
class ModelZoomBoard : public InventoryZoomBoard {
 protected:
  void Awake() override;
  void CloseProc() override;
  /// In place of any that was shown.
  void ShowModel();

  Ref<Object> m_ItemObj;
  Ref<Object> m_CloseButtonObj;
};

}  // namespace tarnwick
