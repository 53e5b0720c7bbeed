/*
 * Starts a windowless game for each size in kBandScreens, shows the title and clear layers, the
 * boards with their pages and the captions in each language, and reports what FindTextFaults
 * finds. Proofreader steers what is shown through GameRecord and the locale service, which it sets
 * before the object is switched on. The rule does nothing if earlier rules have found faults, so
 * its place in kRules matters.
 */
#include <fmt/core.h>

#include <set>

#include "app/windowless_game.h"
#include "check/rules.h"
#include "core/state/game_record.h"
#include "core/tags.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_faults.h"
#include "engine/services/services.h"

namespace tarnwick::check {
namespace {

/// Runs the game on one screen, and shows each layer and board in every language.
class Proofreader {
 public:
  Proofreader(Survey& survey, const Launch& launch) : m_Survey(survey), m_Game(launch) {
    m_Game.Settle();
    m_Interface = m_Game.GetWorld().FindWithTag(Tag::kCanvasUI);
  }

  void ReadLayers() {
    GameRecord::onDispConsentForm = true;
    // The title layer is read under both values of saveGameOn, each set before ShowAndRead
    // switches the layer on.
    for (int saved : {Const::SaveGame::DATA_NASHI, Const::SaveGame::DATA_ARI}) {
      GameRecord::saveGameOn = saved;
      ShowAndRead(*m_Interface->Find("TitleUIObj"));
    }
    ShowAndRead(*m_Interface->Find("ClearUIObj"));
  }

  void ReadBoard(const std::string& name) {
    Object& board = Create(name);
    ShowAndRead(board);
    // The board has been read as it was created; now all its pages are hidden, so that each can be
    // read without the others over it.
    for (const Ref<Object>& page : PagesOf(board)) page->SetActive(false);
    for (const Ref<Object>& page : PagesOf(board)) {
      page->SetActive(true);
      ShowAndRead(board);
      page->SetActive(false);
    }
  }

  /// Page sets share a small stock of captions, so each is read only where it first appears.
  void ReadCaptions(const BuiltTemplate& built) {
    for (const Ref<Object>& page : PagesOf(built.root)) {
      const Ref<Object> caption = page->TryFind("Caption/Text");
      if (!caption || !m_CaptionsRead.insert(caption->Get<Text>()->GetText()).second) continue;
      // The template's root belongs to the survey's world and only supplies texts and names. The
      // reading is done on a fresh copy in the running game.
      Object& pageSet = Create(built.name);
      pageSet.Find(page->Name())->SetActive(true);
      ShowAndRead(*pageSet.Find(page->Name() + "/Caption"));
      pageSet.SetActive(false);
    }
  }

 private:
  static std::vector<Ref<Object>> PagesOf(const Object& board) {
    std::vector<Ref<Object>> pages = board.Children();
    std::erase_if(pages, [](const Ref<Object>& child) { return !child->Name().starts_with("Page"); });
    return pages;
  }

  Object& Create(const std::string& name) {
    return *m_Game.GetWorld().Instantiate({name}, *m_Interface->Find("PanelCanvas"));
  }

  /// No frame runs, so boards lay themselves out but do nothing. It leaves the object hidden.
  void ShowAndRead(Object& object) {
    for (std::string_view language : kLanguages) {
      // The object is off while the language changes, so that it is switched on with the new one
      // already selected.
      object.SetActive(false);
      GameRecord::language = language;
      m_Game.GetWorld().GetServices().locale.Select(language);
      object.SetActive(true);
      const std::string place =
          fmt::format("{} at {}x{}", language, m_Game.ScreenSize().x, m_Game.ScreenSize().y);
      for (const std::string& fault : FindTextFaults(object)) m_Survey.Report(place, fault);
    }
    object.SetActive(false);
  }

  Survey& m_Survey;
  WindowlessGame m_Game;
  Ref<Object> m_Interface;
  std::set<std::string> m_CaptionsRead;
};

}  // namespace

void CheckTexts(Survey& survey) {
  // It takes a game that starts.
  if (!survey.GetWorld().TryFindWithTag(Tag::kUIController) || !survey.Faults().empty()) return;
  Launch launch = survey.GetLaunch();
  for (const Size& screen : kBandScreens) {
    launch.size = screen;
    Proofreader reader(survey, launch);
    reader.ReadLayers();
    for (const BuiltTemplate& built : survey.Templates()) {
      if (built.name.starts_with("Board/")) reader.ReadBoard(built.name);
      // The address matches only the first entry, 540 by 960, so captions are read at that size
      // alone.
      if (&screen == kBandScreens) reader.ReadCaptions(built);
    }
  }
}

}  // namespace tarnwick::check
