/*
 * Looks up each asset that a built template names, and each picture that the materials of its
 * models use, and reports those not found. An AssetKind picks a row of kKinds, which supplies both
 * the lookup and the noun for the message. Templates are sought in the content library, phrases in
 * the locale, and pictures and sounds as files in the assets folder.
 */
#include <fmt/core.h>

#include "check/rules.h"
#include "engine/scene/renderer.h"
#include "engine/services/services.h"

namespace tarnwick::check {
namespace {

bool IsCooked(const Survey& survey, std::string_view folder, const std::string& file) {
  return std::filesystem::exists(survey.GetLaunch().assets / folder / file);
}

bool HasTemplate(Survey& survey, const std::string& name) {
  return survey.GetWorld().Content().Find(name) != nullptr;
}

bool HasPicture(Survey& survey, const std::string& name) {
  return IsCooked(survey, "pictures", name + ".png");
}

bool HasSound(Survey& survey, const std::string& name) {
  return IsCooked(survey, "sound", name + ".wav") || IsCooked(survey, "sound", name + ".ogg");
}

bool HasPhrase(Survey& survey, const std::string& name) {
  // Only the default language is asked here; CheckPhrases covers the others.
  return survey.GetWorld().GetServices().locale.Find(kDefaultLanguage, name).has_value();
}

struct Kind {
  std::string_view noun;
  bool (*exists)(Survey&, const std::string&);
};

// In the order of AssetKind.
constexpr std::array kKinds{Kind{"template", HasTemplate}, Kind{"picture", HasPicture},
                            Kind{"sound", HasSound}, Kind{"phrase", HasPhrase}};

void CheckAsset(Survey& survey, const BuiltTemplate& built, const AssetUse& asset) {
  // The enum value is the index, so a new AssetKind needs its row in kKinds at the same position.
  const Kind& kind = kKinds[static_cast<size_t>(asset.kind)];
  if (kind.exists(survey, asset.name)) return;
  survey.Report(built.file + ": " + built.name, fmt::format("there is no {} \"{}\"", kind.noun, asset.name));
}

// Materials are reached through the component's model, not through built.assets. Other components,
// renderers without a model and pieces without a picture are passed over.
void CheckMaterials(Survey& survey, const BuiltTemplate& built, const Component& component) {
  const auto* renderer = dynamic_cast<const Renderer*>(&component);
  if (!renderer || !renderer->GetModel()) return;
  for (const Piece& piece : renderer->GetModel()->pieces)
    if (!piece.material->picture.empty())
      CheckAsset(survey, built, {AssetKind::Picture, piece.material->picture});
}

}  // namespace

void CheckAssets(Survey& survey) {
  for (const BuiltTemplate& built : survey.Templates()) {
    for (const AssetUse& asset : built.assets) CheckAsset(survey, built, asset);
    for (const DescribedComponent& described : built.components)
      CheckMaterials(survey, built, described.component);
  }
}

}  // namespace tarnwick::check
