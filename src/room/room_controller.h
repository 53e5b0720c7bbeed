#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "room/room_component.h"
#include "ui/hints/floor_sprites.h"

namespace tarnwick {

/// What belongs to the building as a whole: the restore, the characters, the floor guide and the story.
/// Its scenes are in story/.
class RoomController : public RoomComponent, public FloorSprites {
 public:
  void Describe(Description& d) override;

  /// Rebuilds the whole room from the game's record.
  void InitRoom();

  /// The mice's footsteps, at a share of the effect volume.
  void PlayNezumiAshiotoSound(float factor);
  void StopNezumiAshiotoSound() { m_NezumiAshiotoAudioSource->Stop(); }
  void FadeOutNezumiAshiotoSound();

 private:
  void DescribeFloorGuide(Description& d);
  void DispFloorGuide(int floor);
  Sequence CoFadeOutNezumiAshiotoSound();

  // story/cast.cpp: who and what is in the room.
  void DescribeCast(Description& d);
  void InitNezumi();
  void InitMahoTsukai();
  void DispTsubo2AndRakugaki(bool shown);
  void DispFreezeCharaNezumiPink();
  void DispLeverMachiNezumiPink();
  void UnDispNezumiIce();
  void DeleteCharaNezumiPinkAndPancake();
  void PlayAnimeLeverWatashitaNezumi();
  void DispCharaMaho(std::string_view animation);
  void DispCharaMahoOchikomu();
  void DispCharaMahoTaberuHotcake();
  void CheckDispCharaMahoTaberuHotcake();
  void DeleteCharaMaho();
  void DeleteEffDoyoDoyo();

  // story/opening.cpp: the theft, and the freezing of the tower.
  void DescribeOpening(Description& d);
  void PlayAnimeRunNezumiCake();
  void KaettekuruMahoTsukai();
  void ModosuEndOpening();
  Sequence CoPlayAnimeRunNezumiCake(Object& mouse);
  Sequence CoMiageruNezumi();
  Sequence CoKaettekuruMahoTsukai(Object& magician);
  Sequence CoCakeGaNai();
  Sequence CoBlinkVanishedPancake();
  Sequence CoKoriTower();

  // story/later_scenes.cpp: the thawed mouse, and the magician's thanks.
  void DescribeLaterScenes(Description& d);
  Sequence CoPlayAnimeToketaNezumi();
  Sequence CoWatashitaCake();
  Sequence CoTsukuruIceKaidan();
  Sequence CoCastIceBall(Vec3 from, Vec3 to);
  void SwingMahoMado(float degrees);
  void PlaySoundIceKaidan();

  // story/floor_moves.cpp
  void DescribeFloorMoves(Description& d);
  Sequence CoMove3F();
  Sequence CoMove2F();
  Sequence CoAgaru3F();
  Sequence CoClimbDown(int eventNo, int screenNo, const char* sound);

  static constexpr float kMadoOpenAngle = 110;

  Template m_CharaNezumiPinkPrefab, m_NezumiIcePrefab, m_TabekakePancakePrefab, m_TabekakePancakeIcePrefab;
  Template m_CharaMahoPrefab, m_NakunattaPancakePrefab;
  Template m_EffMahoSmokePrefab, m_EffHatenaPrefab, m_EffBikkuriPrefab, m_EffIkariPrefab;
  Template m_EffMagicIceBallPrefab, m_EffMagicIceBallHitPrefab, m_EffFreezePrefab, m_EffMagicKaidanPrefab;
  Template m_EffYorokobuPrefab, m_EffDoyoDoyoPrefab, m_EffNezumiHappyPrefab;
  Ref<Object> m_Tsubo2Obj, m_RakugakiObj, m_MahoMadoLObj, m_MahoMadoRObj;
  Ref<Object> m_RodTableObj, m_HotcakeTableObj, m_IceKaidanObj, m_FloorImageObj;
  Ref<AudioSource> m_NezumiAshiotoAudioSource;

  Ref<Object> m_CharaNezumiPinkObj, m_NezumiIceObj, m_TabekakePancakeObj, m_TabekakePancakeIceObj;
  Ref<Object> m_CharaMahoObj;
  std::array<Ref<Object>, 2> m_EffDoyoDoyoObj;
  bool m_OnTaberuHotcake = false;
};

}  // namespace tarnwick
