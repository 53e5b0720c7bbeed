-- The object that plays the sound effects.
local C = require "lib.component"

-- Each plays the clip of its own name: m_LockKeySound is "lock_key".
local EFFECTS = {
  "Tap", "GetItem", "ButtonTap", "UnlockKey", "LockKey", "BookTurnPage", "OpenMemo", "OpenShikake", "OpenDoor",
  "OpenHikidashi", "OpenHirakido", "OpenBox", "OpenShoji", "SetParts", "Switch", "SetItem", "DialSwitch", "OpenSlide",
  "PutMetal", "FireHibachi", "NekoEye", "DetekuruCrystal", "OpenMakimono", "BreakWall", "Lever", "OpenWallHiraki",
  "TurnBlock", "OpenKamado", "HokiTondeiku", "OpenWallSlide", "KoottaTower", "Hashigo", "AntenaOnpa", "Kiran",
  "MagicPower", "DekitaHotcake", "KuzureruFloor", "MoveTsubo", "Hatena", "ShotMagic", "Odorokic", "HikaruSun",
  "RopeAgaru", "CrystalOku", "Tameiki", "YorokobuCake", "TenmetsuCake", "OpenWall", "UgokuIwa", "OpenGlassSlide",
  "Kaidan", "WareruWater", "PutCoin", "Rift",
}

local clips = { m_TapSystemButtonSound = "system_button_tap" }
for _, effect in ipairs(EFFECTS) do
  clips["m_" .. effect .. "Sound"] = effect:gsub("(%l)(%u)", "%1_%2"):lower()
end

return {
  mixer = {
    name = "AudioMixerController", tag = "AudioMixerController", C.AudioSource {}, C.AudioMixerController(clips),
  },
}
