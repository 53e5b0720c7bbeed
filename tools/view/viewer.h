#pragma once

#include <iosfwd>

#include "stage/stage.h"

namespace tarnwick::view {

/// Arranges a stage step by step, and keeps the pictures that the steps take.
class Viewer {
 public:
  /// The subject is the template if one is named, or else the Lua expression.
  Viewer(const Launch& launch, const Template& source, const std::string& node);

  /// One line for each kind of step.
  static std::string Help();
  /// Throws for a step that makes no sense.
  void Run(const std::string& step);
  const std::vector<Bitmap>& Shots() const { return m_Shots; }

 private:
  struct Step {
    std::string_view name;
    std::string_view parameters;
    std::string_view help;
    void (Viewer::*run)(std::istream& words);
  };
  static const Step kSteps[];

  void View(std::istream& words);
  void Look(std::istream& words);
  void Eye(std::istream& words);
  void Frame(std::istream& words);
  void Around(std::istream& words);
  void Again(std::istream&) { Shoot(); }
  void Show(std::istream& words) { ReadObject(words).SetActive(true); }
  void Hide(std::istream& words) { ReadObject(words).SetActive(false); }
  void Place(std::istream& words);
  void Turn(std::istream& words);
  void Add(std::istream& words);
  void Play(std::istream& words);
  void Wait(std::istream& words);
  void List(std::istream& words);

  Object& ReadObject(std::istream& words);
  Value Evaluate(const std::string& expression) const;
  void ShootRow(const Value& row);
  void Shoot();

  std::filesystem::path m_ContentFolder;
  Stage m_Stage;
  Object& m_Subject;
  Value m_Rows;
  std::string m_Step;
  std::vector<Bitmap> m_Shots;
};

}  // namespace tarnwick::view
