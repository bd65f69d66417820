#include <unistd.h>

#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Harness.h"

namespace {

/// A signal to end interrupts the wait for a line, which then looks like the end of input.
void QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { close(STDIN_FILENO); };
  for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) try {
  QuitOnSignals();
  Drive::Harness harness(App::ParseOptions(argc, argv, "Plays Orvik Pizzeria by JSON lines, with no display", false));
  for (std::string line; !Engine::Application::IsQuitRequested && std::getline(std::cin, line);) {
    if (!line.empty()) std::cout << Engine::DumpJson(Drive::Answer(harness, line)) << std::endl;
  }
} catch (const Drive::HandedOver&) {
  return 0;
} catch (const std::exception& error) {
  std::cerr << "pizzeria-drive: " << error.what() << '\n';
  return 1;
}
