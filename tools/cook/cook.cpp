#include "cook/cook.h"

#include "cook/bake.h"
#include "cook/pictures.h"
#include "cook/portraits.h"

namespace tarnwick::cook {

// Each kind is made from those before it.
Work CookAssets(const Folders& folders) {
  const int pictures = CookPictures(folders);
  Stage stage({.content = folders.content, .assets = folders.assets, .size = Size(kLargestPortrait)});
  const int bakes = BakeLight(folders, stage);
  return {pictures, bakes, CookPortraits(folders, stage)};
}

}  // namespace tarnwick::cook
