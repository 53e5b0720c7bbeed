-- The RoomController's settings that belong to no one area: the cast, the story's effects and the floor guide.
return {
  m_CharaNezumiPinkPrefab = "Chara/NezumiPink",
  m_CharaMahoPrefab = "Chara/Maho",
  m_NezumiIcePrefab = "Prop/NezumiIce",
  m_TabekakePancakePrefab = "Prop/TabekakePancake",
  m_TabekakePancakeIcePrefab = "Prop/TabekakePancakeIce",
  m_NakunattaPancakePrefab = "Prop/NakunattaPancake",

  m_EffNezumiHappyPrefab = "Effect/NezumiHappy",
  m_EffMahoSmokePrefab = "Effect/MahoSmoke",
  m_EffHatenaPrefab = "Effect/Hatena",
  m_EffBikkuriPrefab = "Effect/Bikkuri",
  m_EffIkariPrefab = "Effect/Ikari",
  m_EffMagicIceBallPrefab = "Effect/MagicIceBall",
  m_EffMagicIceBallHitPrefab = "Effect/MagicIceBallHit",
  m_EffFreezePrefab = "Effect/Freeze",
  m_EffDoyoDoyoPrefab = "Effect/DoyoDoyo",
  m_EffYorokobuPrefab = "Effect/Yorokobu",
  m_EffMagicKaidanPrefab = "Effect/MagicKaidan",

  m_NezumiAshiotoAudioSource = "Footsteps",
  m_FloorImageObj = "@FloorGuide",
  m_FloorSprite = { "ui/floor/4f", "ui/floor/3f", "ui/floor/2f", "ui/floor/1f", "ui/floor/b1f" },
}
