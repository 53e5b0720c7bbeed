-- Where the game's links lead: "https://..." or a page under web/. Without a server ("https://host") the game makes no
-- request, and a banner for another game stays hidden until that game has an address.
return {
  m_Server = "",
  m_PrivacyPolicyPage = "web/privacy.html",
  m_GamePage = "web/game.html",
  m_MakerPage = "web/maker.html",
  m_OtherGamePage = "",
  m_SecondOtherGamePage = "",
}
