#pragma once

#include "core/pressable.h"
#include "engine/canvas/image.h"
#include "ui/links/links.h"

namespace tarnwick {

/// Opens the privacy policy.
class PrivacyPolicyButton : public Component {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnPrivacyPolicyButton)); }

 private:
  void OnPrivacyPolicyButton() { Links::Of(GetWorld()).Open(Links::Page::PrivacyPolicy); }
};

/// The maker's mark, which opens the maker's page.
class OrvaneButton : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void OnOrvaneButton();
};

/// The maker's banner. It shows the picture that the server has, or else its own.
class OrvaneBannerButton : public Component {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnOrvaneBannerButton)); }

 private:
  void Start() override;
  void ShowDownload(const std::string& bytes);
  void OnOrvaneBannerButton();

  Ref<Image> rawImage;
};

/// A banner for another game of the maker. It hides itself while that game has no address.
class OtherGameBanner : public Component {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnMyAdsBannerButton)); }

 protected:
  explicit OtherGameBanner(Links::Page page) : m_Page(page) {}

 private:
  void Start() override { Self().SetActive(Links::Of(GetWorld()).Has(m_Page)); }
  void OnMyAdsBannerButton() { Links::Of(GetWorld()).Open(m_Page); }

  Links::Page m_Page;
};

/// The one on the title.
class MyAdsBannerButton : public OtherGameBanner {
 public:
  MyAdsBannerButton() : OtherGameBanner(Links::Page::OtherGame) {}
};

/// The one on the clear screen.
class MyAdsBannerButtonClear : public OtherGameBanner {
 public:
  MyAdsBannerButtonClear() : OtherGameBanner(Links::Page::SecondOtherGame) {}
};

}  // namespace tarnwick
