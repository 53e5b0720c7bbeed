#pragma once

#include "core/game_component.h"
#include "core/state/game_record.h"

namespace tarnwick {

/// Starts the game up, and owns the record of its state.
class ApplicationController : public GameComponent, public GameRecord {
 public:
  void Describe(Description& d) override;

  /// The wipe for a new game. Its sender then marks a saved game as present.
  void DeleteDataProc();
  void NoSaveGameDataInit() { shikakePass.clear(); }

 private:
  void Awake() override;
  void Start() override;

  void SetAspect();
  void DataLoadProc();
  void LoadVersionNo();
  void SaveVersionNo();
  void DataLoadLocalize();
  void InitAd();
  void ConsentCallback(bool gdpr, bool dispConsentForm);

  int setVersionNo = 0;  ///< Three digits: major, minor, patch.
  int setBuildNo = 0;
  bool m_OnDebug = false;
};

}  // namespace tarnwick
