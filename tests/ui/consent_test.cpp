/*
 * Tests how the game asks for consent to data use, in two parts. The first puts a scripted service
 * behind the controller and compares the flags that it reports for each course of events. The
 * second keeps the game's own service, changes its settings with a line of Lua, and follows the
 * form, the stored answer and the title's buttons.
 */
#include "interface_fixture.h"
#include "ui/consent/consent_controller.h"

namespace tarnwick {

/// Fails in the step that `failing` names, and moves on to the next status with each form that it shows.
class ScriptedConsent : public ConsentService {
 public:
  void Reset() override {}
  void UpdateInformation(const ConsentRequestParameters&, Completion done) override {
    done(ErrorIn("update"));
  }
  bool IsFormAvailable() const override { return failing != "available"; }
  // Like the other completions here, this one runs inside the call, so a whole sequence is over
  // when UpdateConsentInformation returns.
  void LoadForm(FormCompletion done) override { done({ErrorIn("load") ? "" : "Form"}, ErrorIn("load")); }
  // Throws when the script has run out, so a controller that asks once too often does not go
  // unnoticed.
  ConsentStatus Status() const override { return statuses.at(shown); }
  void ShowForm(const Template&, Completion done) override {
    // Moves on before reporting, so that a controller reading Status from the completion already
    // sees the next one.
    ++shown;
    done(ErrorIn("show"));
  }

  std::string failing = "available";
  std::vector<ConsentStatus> statuses;
  size_t shown = 0;

 private:
  // A default Error stands for success.
  Error ErrorIn(const std::string& step) const { return failing == step ? Error(step) : Error(); }
};

namespace {

class ConsentOutcomeTest : public InterfaceTest {
 protected:
  ConsentOutcomeTest() : InterfaceTest("consent[2] = C.ScriptedConsent {}") {
    scene.classes.Add<ScriptedConsent>();
  }
};

TEST_F(ConsentOutcomeTest, EachAnswerOfTheServiceGivesItsFlags) {
  using enum ConsentStatus;
  using Flags = std::vector<std::pair<bool, bool>>;
  // `reported` lists the (gdpr, form) pairs in the order in which the callback receives them.
  struct Case {
    std::string failing;
    std::vector<ConsentStatus> statuses;
    Flags reported;
  };
  Boot();
  // The rows without statuses must end before Status is read. In the last rows each form that is
  // shown brings one (true, true): Required, Required, Obtained shows two forms and reports twice,
  // while Required, NotRequired shows one and then adds (false, false).
  for (const auto& [failing, statuses, reported] : std::vector<Case>{
           {"update", {}, {{true, false}}},
           {"available", {}, {{false, false}}},
           {"load", {}, {{true, false}}},
           {"show", {Required}, {{true, false}}},
           {"", {Unknown}, {{true, false}}},
           {"", {NotRequired}, {{false, false}}},
           {"", {Obtained}, {{true, true}}},
           {"", {Required, Obtained}, {{true, true}}},
           {"", {Required, Required, Obtained}, {{true, true}, {true, true}}},
           {"", {Required, NotRequired}, {{true, true}, {false, false}}},
       }) {
    ScriptedConsent& service = *scene["AdController"].Get<ScriptedConsent>();
    service.failing = failing;
    service.statuses = statuses;
    // All rows share one booted scene, so the script has to start again at its first status.
    service.shown = 0;
    Flags flags;
    scene["AdController"].Get<ConsentController>()->UpdateConsentInformation(
        [&](bool gdpr, bool form) { flags.emplace_back(gdpr, form); });
    EXPECT_EQ(flags, reported) << failing << testing::PrintToString(statuses);
  }
}

class ConsentTest : public InterfaceTest {
 protected:
  using InterfaceTest::InterfaceTest;

  Object& OptionsButton() { return Title("TitleMenuButtonObj/GDPRConsentFormButton"); }
  float PolicyX() { return Title("TitleMenuButtonObj/PrivacyPolicyButton").LocalPosition().x; }
};

struct ConsentRegionTest : ConsentTest {
  ConsentRegionTest() : ConsentTest("consent[1].m_OnEEA = true") {}
};

struct ConsentResetTest : ConsentTest {
  // A Lua multiple assignment, which sets both fields to true.
  ConsentResetTest() : ConsentTest("consent[1].m_OnEEA, consent[1].m_OnReset = true, true") {}
};

TEST_F(ConsentTest, AsShippedNothingIsAsked) {
  Boot();
  EXPECT_EQ(BoardCount(), 0);
  EXPECT_FALSE(GameRecord::onGDPR || OptionsButton().IsActive());
  // The policy button stands at 200 while the options button is hidden, and at 75 when both are
  // shown.
  EXPECT_EQ(PolicyX(), 200);
}

TEST_F(ConsentRegionTest, TheFormComesAtTheStartAndAgainFromTheTitle) {
  Boot();
  // The form covers the title until it is answered.
  EXPECT_FALSE(CanReach(Title("TitleButtonObj/StartButton")));
  Press(Board("DeclineButton"));
  EXPECT_EQ(BoardCount(), 0);
  EXPECT_EQ(fakes.preferences.Load("Consent"), "declined");
  EXPECT_EQ(PolicyX(), 75);
  // Twice, to show that the form can be opened again after it has been answered from the title.
  for (int time = 0; time < 2; ++time) {
    Press(OptionsButton());
    Press(Board("AcceptButton"));
  }
  EXPECT_EQ(fakes.preferences.Load("Consent"), "accepted");
}

TEST_F(ConsentRegionTest, AnEarlierChoiceStands) {
  fakes.preferences.values["Consent"] = "declined";
  Boot();
  // The options button can be reached only if no form lies over it, so nothing was asked.
  EXPECT_TRUE(GameRecord::onGDPR && CanReach(OptionsButton()));
}

TEST_F(ConsentResetTest, AResetAsksAgain) {
  fakes.preferences.values["Consent"] = "accepted";
  Boot();
  // The form is up although an answer was stored before the start.
  EXPECT_EQ(BoardCount(), 1);
}

}  // namespace
}  // namespace tarnwick
