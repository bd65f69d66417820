/*
 * Runs the game in a desktop window: it reads the options, builds the program, opens the window
 * and hands the runtime to it. Exceptions on the way become one line on stderr and exit code 1.
 */
#include <cstdio>

#include "app/Program.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/runtime/Window.h"

int main(int argc, char** argv) try {
  const App::Options options = App::ParseOptions(argc, argv, "Orvik Pizzeria, a cooking game for small children", true);
  App::Program program(options);
  // Asked before the window is made, so a second copy shows none.
  if (program.HandOverToRunningCopy()) return 0;

  Engine::Window window(App::PRODUCT_NAME, options.width, options.height, options.isFullscreen);
  window.SetIcon(Engine::Resources::FileOf("files/icon.png"));
  const Engine::Object listener;
  Engine::Application::OnDeepLink.Subscribe(&listener, [&window](const std::string&) { window.Raise(); });

  program.Start(window.LogicalSize().x, window.LogicalSize().y);
  window.Run(program.GetRuntime());
} catch (const std::exception& error) {
  std::fprintf(stderr, "pizzeria: %s\n", error.what());
  return 1;
}
