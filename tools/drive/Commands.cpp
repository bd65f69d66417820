/*
 * Turns one line of JSON into a call on the driver and gives back a JSON answer. Answer parses the
 * line, looks up its "do" in COMMANDS and hands the handler a Call, through which it reads the
 * request and fills in the answer. Handlers report trouble by throwing, which Answer turns into an
 * error reply. AddNews then adds the current scenes and empties the driver's lists of log lines,
 * sounds and opened links into the answer.
 */
#include "tools/drive/Commands.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Tween.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"

namespace Drive {
namespace {

using namespace Engine;

/// One command in progress.
struct Call {
  // These refer to locals of Answer, so a Call must not outlive the command. Answer fills them by
  // position, which fixes their order.
  Driver& driver;
  const Json& request;
  Json& answer;

  // Throws when the key is missing or holds no string, and so makes the command fail.
  std::string Text(const char* key) const { return request.at(key).get<std::string>(); }
  /// The protocol counts pixels from the top.
  Vec2 Point(const char* x = "x", const char* y = "y") const {
    // Flips y for the engine, which counts from the bottom: on a screen 600 high, y = 100 becomes
    // 500.
    return {request.at(x).get<float>(), Screen::Size().y - request.at(y).get<float>()};
  }
};

void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

void Step(const Call& call) {
  Json logic = Json::array(), draw = Json::array();
  // A quit ends the loop early, so the cost lists can be shorter than the number of frames asked
  // for.
  for (int left = call.request.value("frames", 1); left > 0 && !Application::IsQuitRequested; --left) {
    const auto cost = call.driver.RunFrame(call.request.value("draw", false));
    logic.push_back(cost.logicMs);
    draw.push_back(cost.drawMs);
  }
  call.answer["logicMs"] = std::move(logic);
  call.answer["drawMs"] = std::move(draw);
}

void SendTouch(const Call& call) {
  static const std::map<std::string, TouchPhase> PHASES = {
      {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
  const auto phase = PHASES.find(call.Text("phase"));
  Require(phase != PHASES.end(), "phase must be down, move or up");
  // Runs no frame, unlike Driver::Down and Driver::Up, so that touches of several fingers can be
  // sent before one step.
  Input::SendTouch(call.request.value("finger", 0), phase->second, call.Point());
}

Json Describe(const Node& node) {
  const Rect box = Driver::BoundsOf(node);
  // The box is measured from the bottom, so its upper edge gives the top: on a screen 600 high, a
  // box from 100 to 150 has its top at 450.
  Json object = {{"name", node.Name()},
                 {"path", node.Path()},
                 {"rect", {box.min.x, Screen::Size().y - box.max.y, box.Width(), box.Height()}}};
  if (const auto* text = node.Get<Text>()) object["text"] = text->GetText();
  if (const auto* image = node.Get<Image>(); image && image->GetSprite()) object["sprite"] = image->GetSprite()->path;
  if (const auto* renderer = node.Get<SpriteRenderer>(); renderer && renderer->GetSprite()) {
    object["sprite"] = renderer->GetSprite()->path;
  }
  if (const auto* selectable = node.Get<Selectable>()) object["interactable"] = selectable->IsInteractable();
  if (const auto* button = node.Get<Button>(); button && !button->BoundOperation().empty()) {
    object["onClick"] = button->BoundOperation();
  }
  return object;
}

void Find(const Call& call) {
  const bool isByName = call.request.contains("name");
  // A name wins when both are given, and with neither the missing "component" makes the command
  // fail.
  const std::string wanted = call.Text(isByName ? "name" : "component");
  const auto isWanted = [&wanted](const auto& component) { return Registry::IsA(*component, wanted); };
  call.answer["objects"] = Json::array();
  for (const Node* node : Driver::FindAll([&](const Node& candidate) {
         // The name must match in full and is not a path, whereas a tap by name goes through
         // Driver::Find and accepts "Message/OK".
         return isByName ? candidate.Name() == wanted : std::ranges::any_of(candidate.Components(), isWanted);
       })) {
    call.answer["objects"].push_back(Describe(*node));
  }
}

void Setting(const Call& call) {
  const std::string key = call.Text("key");
  // Without a value the command only reads, while an explicit null deletes the key.
  if (const auto value = call.request.find("value"); value != call.request.end()) {
    if (value->is_null()) {
      Settings::DeleteKey(key);
    } else if (value->is_string()) {
      Settings::SetString(key, *value);
    } else if (value->is_number_float()) {
      // The way the number is written picks the type: 1.0 is stored as a float, 1 as an integer.
      Settings::SetFloat(key, *value);
    } else {
      Settings::SetInt(key, *value);
    }
  }
  // Read back after any change, so the answer shows what is stored now, or null if there is
  // nothing.
  const auto stored = Settings::Get(key);
  call.answer["value"] = stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json();
}

void Stats(const Call& call) {
  call.answer.update({{"nodes", Driver::CountNodes()},
                      {"routines", Routines::Count()},
                      {"tweens", Tween::TotalCount()},
                      {"textures", Texture::Count()},
                      {"textureBytes", Texture::TotalBytes()},
                      {"drawCalls", Display::DrawCalls()}});
}

void Load(const Call& call) {
  Require(!Scenes::Load(call.Text("scene"))->hasFailed, "there is no such scene");
  Scenes::ApplyChanges();
}

// "step", "settle", "tap" and "drag" run frames themselves. "touch", "back" and "text" only send
// input, so a "step" should follow them.
const std::map<std::string, void (*)(const Call&)> COMMANDS = {
    {"step", Step},
    {"settle", [](const Call& c) { c.answer["settled"] = c.driver.Settle(c.request.value("seconds", 10.)); }},
    {"touch", SendTouch},
    {"tap", [](const Call& c) { c.request.contains("name") ? c.driver.Tap(c.Text("name")) : c.driver.Tap(c.Point()); }},
    {"drag", [](const Call& c) { c.driver.Drag(c.Point(), c.Point("toX", "toY"), c.request.value("frames", 15)); }},
    {"back", [](const Call&) { Input::SendBack(); }},
    {"text", [](const Call& c) { Input::SendText(c.Text("text")); }},
    {"focus", [](const Call& c) { c.driver.GetRuntime().SetFocus(c.request.at("value")); }},
    {"pause", [](const Call& c) { c.driver.GetRuntime().SetPaused(c.request.at("value")); }},
    {"link", [](const Call& c) { Application::OnDeepLink(c.Text("url")); }},
    {"skip", [](const Call& c) { Time::Skip(c.request.at("seconds")); }},
    {"load", Load},
    {"find", Find},
    {"setting", Setting},
    {"shot", [](const Call& c) { Require(c.driver.Shot(c.Text("path")), "the file cannot be written"); }},
    {"stats", Stats},
    {"quit", [](const Call&) { Application::Quit(); }},
};

void AddNews(Driver& driver, Json& answer) {
  // Indexed by the number of the level, so the order must follow Log::Level.
  constexpr const char* LEVELS[] = {"info", "warning", "error"};
  answer["frame"] = Time::Frame();
  for (const char* list : {"scenes", "log", "sounds"}) answer[list] = Json::array();
  for (const Scene* scene : Scenes::Loaded()) answer["scenes"].push_back(scene->Name());
  // The exchange leaves the driver's list empty, so each line is reported once.
  for (const LogLine& line : std::exchange(driver.log, {})) {
    answer["log"].push_back({{"level", LEVELS[static_cast<int>(line.level)]}, {"text", line.text}});
  }
  for (const PlayedSound& s : std::exchange(driver.sounds, {})) {
    answer["sounds"].push_back(
        {{"frame", s.frame}, {"clip", s.clip}, {"gain", s.gain}, {"pitch", s.pitch}, {"loop", s.loop}});
  }
  answer["opened"] = std::exchange(driver.opened, {});
}

}  // namespace

Json Answer(Driver& driver, const std::string& line) {
  Json answer = {{"ok", true}};
  try {
    // Stays as the message for valid JSON that is not an object, unless ParseJson writes its own.
    std::string error = "expected an object";
    const Json request = ParseJson(line, &error);
    Require(request.is_object(), error);
    const auto command = COMMANDS.find(request.value("do", ""));
    Require(command != COMMANDS.end(), "there is no such command");
    command->second({driver, request, answer});
  } catch (const std::exception& fault) {
    // Replaces the whole answer, so nothing a failed handler had already filled in gets out.
    answer = {{"ok", false}, {"error", fault.what()}};
  }
  // Stands after the try so that a failed command still delivers its log lines, which may tell
  // why.
  AddNews(driver, answer);
  return answer;
}

}  // namespace Drive
