#include "tests/monkey/Outing.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/state/GameData.h"
#include "library/scene/LibraryManager.h"
#include "shell/settings/SettingsManager.h"
#include "tests/monkey/Checks.h"
#include "tests/monkey/Guide.h"
#include "tests/monkey/Network.h"
#include "tests/monkey/Targets.h"
#include "tests/support/Cook.h"
#include "tests/support/Play.h"

namespace Testing {
namespace {

using namespace Engine;
using PrepLevel = PreparationPhaseTwoController::PrepLevel;

constexpr std::pair<int, int> SCREENS[] = {{1024, 768}, {1280, 720}, {1200, 540}};
constexpr const char* LOCALES[] = {"en-US", "en-US", "he-IL", "th-TH", "ja-JP", "ru-RU", "xx"};
constexpr int PACES[] = {1, 1, 1, 2, 4, 10};
/// In game time. A whole pizza by hand takes about three minutes.
constexpr double PATIENCE_SECONDS = 400;
/// Drawing is slow without a graphics card.
constexpr int FRAMES_PER_PICTURE = 4000;

/// The beginnings of error lines that the game writes on purpose while all is well.
constexpr std::string_view HARMLESS_LINES[] = {
    // It turns down a second request.
    "Library is already open!", "LibraryManager.Instance != null", "messageWindow is null!",
    // Two fingers asked for the library and for another scene, and the later one won.
    "Please use the method CloseScene to close the Library scene!",
    // The service promotes a bundle, and Android has none.
    "No game found for gameId[1000001]", "gameBundle is null",
    // The device has no store to rate in.
    "PlayStoreNotFound",
    // The cards are made for upright screens.
    "No case found for screenType"};

class Outing final {
 public:
  explicit Outing(const OutingOptions& options);

  OutingReport Run();

 private:
  struct Place {
    const char* name;
    void (*goThere)(Outing&);
  };
  static const std::vector<Place> PLACES;

  static constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325;

  void Hear(Log::Level level, const std::string& text);
  void Trace(std::string_view what);
  void BeforeFrame();
  void Note(const std::string& activity);
  void Fail(const std::string& fault);

  void Burst();
  void Recover();
  void Until(const std::string& goal, const Drive::Driver::Condition& isReached, const std::function<void()>& move);

  void ChooseChef();
  void CookFor(int moves);
  void EnterKitchenAt(PrepLevel level);

  const OutingOptions& _options;
  uint64_t _trace = FNV_OFFSET;
  std::ofstream _traceFile;
  Dice _dice;
  Network _network;
  std::optional<Play> _game;
  Monkey _monkey;
  Guide _guide;
  std::optional<Monkey::Temper> _temper;
  std::string _activity, _failure;
};

/// A moment that the dice choose, and not the machine's clock, in one time zone everywhere, so that a seed does the
/// same on another day and machine. The years begin shortly before the chefs' rotation, and the parental gate asks for
/// an age in whichever year it is.
App::Options DrawOptions(Dice& dice, uint64_t seed) {
  constexpr int64_t FIRST_DAY_MILLISECONDS = 1'640'995'200'000;  // 1 January 2022
  constexpr int DAY_MILLISECONDS = 86'400'000;
  constexpr int DAYS = 8 * 365;
  setenv("TZ", "UTC", true);
  tzset();
  const auto [width, height] = dice.Pick(SCREENS);
  const int64_t moment = FIRST_DAY_MILLISECONDS + int64_t{dice.Between(0, DAYS)} * DAY_MILLISECONDS +
                         dice.Between(0, DAY_MILLISECONDS - 1);
  return {.width = width, .height = height, .locale = dice.Pick(LOCALES), .seed = seed, .utcMilliseconds = moment};
}

/// This game has a plain button there, but the framework's other games use the cards.
void ShowCardsAtSessionEnd() {
  FromJson(R"({"extraSettings": {"useNewEndSession": true}})", *OrvikCore::SettingsManager::Instance);
}

/// The service listens on another port in every run.
std::string WithoutPort(std::string text) {
  constexpr std::string_view HOST = "127.0.0.1:";
  const size_t at = text.find(HOST);
  if (at == std::string::npos) return text;
  const size_t digits = at + HOST.size();
  return text.erase(digits, text.find_first_not_of("0123456789", digits) - digits);
}

void PrintPress(const PointerEvent& press) {
  if (press.hit) fmt::print(stderr, "{:7} finger {} on {}\n", Time::Frame(), press.finger, press.hit->Path());
}

void ListControls() {
  for (const Node* node : Play::FindAll(Targets::Reacts)) {
    const Rect box = Play::BoundsOf(*node);
    fmt::print(stderr, "{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}){}\n", node->Path(), box.min.x, box.min.y,
               box.max.x, box.max.y, Targets::Reach(*node) ? "" : ", out of reach");
  }
}

/// Each is reached from the home screen.
const std::vector<Outing::Place> Outing::PLACES = {
    {"the home screen", [](Outing& o) { o._game->Load("Home"); }},
    {"the languages", [](Outing& o) { o._guide.TryTap("LanguagesButton"); }},
    {"the parents' area",
     [](Outing& o) {
       o._guide.TryTap("ForParentsButton");
       o._guide.PassGate();
     }},
    {"the carousel", [](Outing& o) { o._guide.TryTap("Screen/Play"); }},
    {"the library",
     [](Outing& o) {
       using namespace OrvikCore::Library;
       LibraryManager::OpenScene(LibraryType::Regular, o._dice.OneIn(2) ? LoadMode::Single : LoadMode::Additive);
     }},
    {"the room", [](Outing& o) { o._game->Load("BackgroundMaker"); }},
    {"the room's catalogue",
     [](Outing& o) {
       o._game->Load("BackgroundMaker");
       o._guide.TryTap("EditButton");
     }},
    {"the bowl",
     [](Outing& o) {
       o.ChooseChef();
       o._game->Load("PreparationPhaseOne");
       o.CookFor(o._dice.Between(0, 70));
     }},
    {"the dough", [](Outing& o) { o.EnterKitchenAt(PrepLevel::Prep2); }},
    {"the board", [](Outing& o) { o.EnterKitchenAt(PrepLevel::Prep3Cutting); }},
    {"the pot", [](Outing& o) { o.EnterKitchenAt(PrepLevel::Prep3Cooking); }},
    {"the sauce", [](Outing& o) { o.EnterKitchenAt(PrepLevel::Prep4); }},
    {"the toppings", [](Outing& o) { o.EnterKitchenAt(PrepLevel::Prep5); }},
    {"the session's end",
     [](Outing& o) {
       o.EnterKitchenAt(PrepLevel::prepOven);
       o.Until("the oven", std::not_fn(Guide::IsCooking), [&o] { o._game->Step(); });
     }},
};

Outing::Outing(const OutingOptions& options)
    : _options(options),
      _dice(options.seed),
      _network(Network::KINDS[options.seed % std::size(Network::KINDS)], _dice),
      _game(std::in_place, DrawOptions(_dice, options.seed)),
      _monkey(*_game, _dice),
      _guide(*_game, _dice) {
  if (!options.tracePath.empty()) _traceFile.open(options.tracePath);
  for (const Drive::LogLine& line : _game->log) Hear(line.level, line.text);
  Log::SetSink(std::bind_front(&Outing::Hear, this));
  if (options.isVerbose) Input::OnAnyPress.Subscribe(Callback<const PointerEvent&>::Unowned(PrintPress));
  _game->beforeFrame = [this] { BeforeFrame(); };
}

OutingReport Outing::Run() {
  try {
    Note("the start");
    if (_dice.OneIn(2)) ShowCardsAtSessionEnd();
    Burst();
    for (int i = 1; i < _options.bursts; ++i) {
      Recover();
      const Place place = _dice.Pick(PLACES);
      Note(fmt::format("burst {}, from {}", i + 1, place.name));
      place.goThere(*this);
      Burst();
    }
  } catch (const std::exception& fault) {
    Fail(fault.what());
    if (_options.isVerbose) ListControls();
    if (!_options.shotPath.empty()) _game->Shot(_options.shotPath);
  }
  Note("quitting");
  _game.reset();
  return {_monkey.Count(), Time::Frame(), _trace, _failure};
}

void Outing::Hear(Log::Level level, const std::string& text) {
  if (_options.isVerbose) fmt::print(stderr, "{:7} {}\n", Time::Frame(), text);
  const auto begins = [&text](std::string_view line) { return text.starts_with(line); };
  const bool isUnexpected =
      level == Log::Level::Error && !_network.Explains(text) && std::ranges::none_of(HARMLESS_LINES, begins);
  if (isUnexpected || begins("Exception:")) Fail("Logged: " + text);
}

void Outing::Trace(std::string_view what) {
  constexpr uint64_t FNV_PRIME = 0x100000001b3;
  for (const char byte : what) _trace = (_trace ^ static_cast<uint8_t>(byte)) * FNV_PRIME;
  if (_traceFile.is_open()) _traceFile << what;
}

void Outing::BeforeFrame() {
  if (!_failure.empty()) throw std::runtime_error(_failure);
  _network.BeforeFrame();
  const int64_t frame = Time::Frame();
  if (_temper) _monkey.Act(*_temper);
  // The monkey's stall is a frame of its own.
  if (Time::Frame() != frame) _network.Settle();
  if (_dice.OneIn(FRAMES_PER_PICTURE)) _game->Shot();
  Trace(fmt::format("{} {} {} {}\n", Time::Frame(), Scenes::Active().Name(), Http::InFlight(),
                    _monkey.Count().touchEvents));
  for (const Drive::PlayedSound& sound : _game->sounds) Trace(WithoutPort(sound.clip) + "\n");
  _game->sounds.clear();
  // Saying yes to the exit dialog would cut the outing short.
  Application::IsQuitRequested = false;
}

void Outing::Note(const std::string& activity) {
  _activity = activity;
  if (_options.isVerbose) fmt::print(stderr, "{:7} --- {}\n", Time::Frame(), activity);
}

void Outing::Fail(const std::string& fault) {
  if (!_failure.empty()) return;
  _failure = fmt::format("Seed {} (service {}), {}, frame {}: {}", _options.seed, _network.Name(), _activity,
                         Time::Frame(), fault);
}

void Outing::Burst() {
  _temper = {
      .fingers = _dice.Between(1, 4), .pace = _dice.Pick(PACES), .stays = !_dice.OneIn(3), .drums = _dice.OneIn(2)};
  // The steps follow one another only for someone who does them properly, so the guide may play on meanwhile.
  const bool hasCompany = _dice.OneIn(2);
  const int64_t end = Time::Frame() + _dice.Between(30, 2400);
  while (Time::Frame() < end) {
    if (hasCompany && Guide::IsCooking()) {
      _guide.CookOn(false);
    } else if (hasCompany && Guide::IsDecorating()) {
      _guide.Decorate();
    } else if (Play::Find("Key1") && _dice.OneIn(3)) {
      // Left to itself the monkey would spend its life at the parental gate.
      const auto temper = std::exchange(_temper, std::nullopt);
      _monkey.LetGo();
      _guide.PassGate();
      _temper = temper;
    } else {
      _game->Step(10);
    }
    Checks::EveryNodeIsSomewhere();
  }
}

void Outing::Recover() {
  _temper.reset();
  _monkey.LetGo();
  _network.SetKind(true);
  _game->Step(3);

  if (Guide::IsCooking() && _dice.OneIn(2)) {
    const bool skips = _dice.OneIn(2);
    Until(skips ? "skipping to the end" : "finishing by hand", std::not_fn(Guide::IsCooking),
          [&] { _guide.CookOn(skips); });
  }
  if (Guide::IsDecorating() && _dice.OneIn(2)) {
    const size_t items = Guide::CountItems();
    Until(
        "adding an item", [items] { return !Guide::IsDecorating() || Guide::CountItems() > items; },
        [this] { _guide.Decorate(); });
  }
  const auto staysAtHome = [this] {
    if (!Guide::IsAtHome()) return false;
    _game->Wait(1);
    return Guide::IsAtHome();
  };
  Until("going home", staysAtHome, [this] { _guide.HeadHome(); });
  Checks::NothingIsLeftOver();
  _network.SetKind(false);
}

void Outing::Until(const std::string& goal, const Drive::Driver::Condition& isReached,
                   const std::function<void()>& move) {
  for (const double deadline = Time::Now() + PATIENCE_SECONDS; !isReached(); move()) {
    if (Time::Now() > deadline) throw std::runtime_error("Stuck in " + Scenes::Active().Name() + " while " + goal);
  }
}

void Outing::ChooseChef() { GameData::CharacterIndex = _dice.Between(0, static_cast<int>(CharacterKind::Random)); }

void Outing::CookFor(int moves) {
  for (int i = 0; i < moves && Guide::IsCooking(); ++i) _guide.CookOn(false);
}

void Outing::EnterKitchenAt(PrepLevel level) {
  ChooseChef();
  Cook(*_game).EnterKitchen(GameData::Character());
  const auto isThere = [level] { return Play::Find<PreparationPhaseTwoController>()->CurrentPrepLevel() >= level; };
  Until("skipping ahead", isThere, [this] { _guide.CookOn(true); });
  if (_dice.OneIn(2)) CookFor(_dice.Between(0, 20));
}

}  // namespace

OutingReport GoOnOuting(const OutingOptions& options) { return Outing(options).Run(); }

}  // namespace Testing
