/*
 * Checks the parents' page and the windows opened from it: layouts, legal texts, the feedback and
 * contact forms, rating and translations. The first tests run without a CloudService, whereas the
 * ParentsArea fixture has one that can hold, delay or replace an answer. Its helpers are used in
 * order: WriteFeedback fills the form, Occupy keeps a request running, a tap then has to wait, and
 * Release lets everything finish. Results are read from the message shown and from the mails and
 * events that the service received.
 */
#include <gmock/gmock.h>

#include <set>

#include "cloud/Catalogue.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "cloud/windows/LegalWindows.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/CloudPlay.h"

namespace {

using Testing::CloudPlay;
using Testing::CloudService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string BUSY = "Error: Server is busy. Please try again in a few seconds.";

std::string SceneName() { return Engine::Scenes::Active().Name(); }

TEST(ParentsPage, SuitsTheScreenAndWorksOffline) {
  // Of the two upright screens only the 3:4 one gets the iPad page. Both wide ones share a page.
  const struct {
    int width, height;
    const char* page;
  } screens[] = {{1024, 768, "ForParents_Landscape_Android"},
                 {1200, 540, "ForParents_Landscape_Android"},
                 {768, 1024, "ForParents_Portrait_IPad_Android"},
                 {540, 1200, "ForParents_Portrait_Android"}};
  for (const auto& [width, height, page] : screens) {
    Testing::InOwnProcess([&] {
      CloudPlay game({.width = width, .height = height});
      game.EnterParentsArea();
      // Inside the lambda a failed ASSERT leaves only the lambda, so the other sizes are still
      // tried.
      ASSERT_TRUE(game.Find(page));

      const float aboutY = game.Find("About")->LocalPosition().y;
      game.Find<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0.9f);
      game.Step();
      // The same shift of 400 is expected on all four screens, whatever their height.
      EXPECT_NEAR(game.Find("About")->LocalPosition().y, aboutY + 400, 1);

      for (const char* window : {"PrivacyPolicy", "TermsOfUse"}) {
        game.TapOnPage(window);
        EXPECT_THAT(game.Find("Panel/Scroll/Text")->Get<Engine::Text>()->GetText(), HasSubstr("Orvik Pizzeria"));
        game.Back();
      }
      game.TapOnPage("Help/Buttons/LeaveFeedback");
      EXPECT_TRUE(game.IsBlocked());
      // No service answers here, so the action gives up and reports that the server is busy.
      game.Wait(3.2);
      EXPECT_EQ(game.TakeMessage(), BUSY);

      game.Back();
      game.Step();
      EXPECT_EQ(SceneName(), "Home");
    });
  }
}

struct Imprint final : OrvikCore::LegalWindow {
  Imprint() : LegalWindow("OrvikCore/Text/imprint") {}
};

TEST(ParentsPage, AMissingDocumentIsOnlyLogged) {
  CloudPlay game;
  // Entries from the start of the game would otherwise be counted, as exactly one error is
  // expected below.
  game.log.clear();
  // The template names Imprint as a component, so the type is registered before an instance is
  // made.
  Engine::Registry::Add<Imprint>();
  Engine::Template::Parse(R"({"components": {"Text": {}, "LocalizedText": {}, "Imprint": {"text": "."}}})", "Imprint")
      ->Instantiate();
  game.Step();
  EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("is null for path[OrvikCore/Text/imprint]")));
}

class ParentsArea : public testing::Test {
 protected:
  ParentsArea() { game.EnterParentsArea(); }

  /// Keeps the client busy until the service is healed.
  void Occupy() {
    // The hold must be set before the request goes out, or the request could be answered at once.
    cloud.Hold("subscribe_to_newsletter");
    OrvikCore::OrvikCloud::OrvikCloudManager::Instance->SubscribeToNewsletter("dana@example.org", {});
  }

  void Release() {
    cloud.Heal();
    game.Settle();
    game.Wait(0.6);
    // The first Settle finishes the held request. An action that waited for it may then send its
    // own, which the second one finishes.
    game.Settle();
    EXPECT_FALSE(game.IsBlocked());
  }

  // Leaves the address empty, which is why the mail is signed "Dana <>".
  void WriteFeedback() {
    game.TapOnPage("Help/Buttons/LeaveFeedback");
    game.Fill("Panel/Name", "Dana");
    game.Fill("Panel/Message", "More olives, per favore 🍕");
  }

  std::string Send() {
    game.Submit("Submit");
    return game.TakeMessage();
  }

  CloudService cloud;
  CloudPlay game;
};

TEST_F(ParentsArea, FeedbackNeedsNoAddressAndSurvivesAFailure) {
  WriteFeedback();
  // A reply that is not JSON gives the general error. The form keeps its contents, so the second
  // Send needs no new filling.
  cloud.Answer("send_feedback_email", "<html>Bad gateway</html>");
  EXPECT_EQ(Send(), "Error: Unknown Error");
  cloud.Delay("send_feedback_email", 200);
  EXPECT_EQ(Send(), "Success: Feedback sent!");
  EXPECT_FALSE(game.IsOpen("Feedback"));
  // A single mail shows that the failed attempt delivered nothing, and the emoji must arrive
  // unchanged.
  EXPECT_THAT(cloud.Mails(), ElementsAre(HasSubstr("More olives, per favore 🍕\n\n-- \nDana <>")));
}

TEST_F(ParentsArea, TheContactFormAsksForEachFieldInTurn) {
  game.TapOnPage("Help/Buttons/ContantSupport");
  const auto* caption = game.Find("Topic/Caption")->Get<Engine::Text>();
  EXPECT_EQ(caption->GetText(), "SELECT TOPIC");
  // The prompt is partly transparent until a topic is chosen; then the caption's alpha becomes 1.
  EXPECT_LT(caption->GetColor().a, 1);

  // Spaces alone count as an empty message. The name and topic are missing too, but one problem is
  // reported at a time: message, address, name, topic.
  game.Fill("Panel/Message", "  ");
  game.Fill("Panel/Email", "dana@example");
  EXPECT_THAT(Send(), HasSubstr("(Your message is empty)"));
  game.Fill("Panel/Message", "No sound");
  EXPECT_EQ(Send(), "Error: Please enter a valid email address.");
  game.Fill("Panel/Email", ".org");
  EXPECT_EQ(Send(), "Error: Please enter your name.");
  game.Fill("Panel/Name", "Dana");
  EXPECT_EQ(Send(), "Error: Please choose a topic.");

  game.Tap("Panel/Topic");
  game.Step();
  game.Tap("Technical problem");
  EXPECT_EQ(caption->GetColor().a, 1);
  EXPECT_THAT(Send(), HasSubstr("Success: We've received your message"));
  EXPECT_THAT(cloud.Mails(), ElementsAre(HasSubstr("Subject: Contact: Technical problem")));
}

TEST_F(ParentsArea, AnActionWaitsForARunningRequestButNotForEver) {
  WriteFeedback();
  Occupy();
  game.Tap("Submit");
  // Still blocked after 2.8 seconds and given up by 3.2, so the limit lies between the two.
  game.Wait(2.8);
  EXPECT_TRUE(game.IsBlocked());
  game.Wait(0.4);
  EXPECT_EQ(game.TakeMessage(), BUSY);

  game.Tap("Submit");
  Release();
  EXPECT_EQ(game.TakeMessage(), "Success: Feedback sent!");
  // Submit was tapped twice, but the attempt that timed out must not be sent later.
  EXPECT_EQ(cloud.Mails().size(), 1u);
}

TEST_F(ParentsArea, TheBackKeyDropsAnActionThatIsStillWaiting) {
  WriteFeedback();
  Occupy();
  game.Tap("Submit");
  game.Back();
  Release();
  // The held request has ended by now, so a Submit that was merely postponed would have arrived.
  EXPECT_THAT(cloud.Received("send_feedback_email"), IsEmpty());
  EXPECT_EQ(SceneName(), "ForParents");

  Occupy();
  game.TapOnPage("Help/Buttons/ContantSupport");
  // The contact form has not opened yet, so Back leaves the page itself, and the form must not
  // appear afterwards at Home.
  game.Back();
  Release();
  EXPECT_EQ(SceneName(), "Home");
  EXPECT_FALSE(game.IsOpen("ContactUs") || game.IsOpen("Message"));
}

TEST_F(ParentsArea, RatingLeadsToTheStoreAndIsReported) {
  // Both answers are fixed before the tap, so that the test does not depend on a catalogue.
  OrvikCore::OrvikCloud::Catalogue::IsGameInReview = [] { return false; };
  OrvikCore::OrvikCloud::Catalogue::ShouldSendAnalyticsEvents = [] { return true; };
  game.TapOnPage("Rate/Buttons/RateApp");
  game.Wait(0.6);
  game.Submit("Submit");
  game.Wait(1);
  game.Settle();
  EXPECT_THAT(game.opened, ElementsAre(HasSubstr("id=com.orvikgames.pizzeria")));
  EXPECT_EQ(cloud.Events("RateApp").at(0)["source_window"], "OrvikCore.RateUs");
  EXPECT_FALSE(game.IsOpen("RateUs"));
}

TEST_F(ParentsArea, EveryTextIsTranslatedAndReadableInEveryLanguage) {
  auto& localization = *OrvikCore::LocalizationManager::Instance;
  std::set<std::string> languages, documents;
  for (const auto& language : localization.GetSupportedLanguages()) {
    // A language may be listed more than once; insert reports a key already seen, and it is
    // skipped.
    if (!language.isLocalaized || !languages.insert(language.languageKey).second) continue;
    localization.SetLanguage(localization.currentCountry, language);
    game.Load("ForParents");
    // All ten windows are opened together, so one pass over the texts covers them and the page.
    for (const char* name : {"SignIn", "SignUp", "ForgotPassword", "ConnectDevices", "ManageDevices", "Feedback",
                             "ContactUs", "RateUs", "PrivacyPolicy", "TermsOfUse"}) {
      OrvikCore::WindowManager::Instance->OpenWindow(name);
    }
    game.Wait(0.6);
    for (const auto* text : Engine::Scenes::FindAll<Engine::Text>()) {
      SCOPED_TRACE(language.languageKey + " " + text->GetNode().Path());
      // An underscore or a tilde in a shown text is taken as a sign that it was not translated.
      EXPECT_THAT(text->GetText(), testing::Not(testing::ContainsRegex("[_~]")));
      // Text may shrink to fit, but not below 55 percent: a size of 40 must be shown at 22 or
      // more.
      EXPECT_GE(text->ShownFontSize(), text->FontSize() * 0.55);
      if (text->GetNode().Path().ends_with("Panel/Scroll/Text")) documents.insert(text->GetText());
    }
    // The windows are closed before the next language opens them again.
    for (auto* window : Engine::Scenes::FindAll<OrvikCore::Window>()) window->CloseWindowEnd();
  }
  // The set drops equal texts, so two per language remain only if no document repeats: three
  // languages need six. A language that fell back to another's text would lower the count.
  EXPECT_EQ(documents.size(), 2 * languages.size());
}

}  // namespace
