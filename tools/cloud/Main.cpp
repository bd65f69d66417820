/*
 * Runs the service as a process: it takes options from the command line and two keys from the
 * environment, then answers HTTP on one thread while the main thread waits for SIGINT or SIGTERM.
 * The signals are blocked before the server exists, so the threads started later inherit the mask.
 * An exception on the way up reaches `main` and becomes one line on stderr and exit code 1.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <thread>

#include "tools/cloud/Server.h"
#include "tools/cloud/operations/Operations.h"

namespace {

/// The keys come from the environment, since a command line is there for every user of the machine to read.
std::string KeyFrom(const char* variable) {
  const char* key = std::getenv(variable);
  if (!key || !*key) throw std::runtime_error(fmt::format("{} is not set", variable));
  return key;
}

/// Call before any thread starts, so that they all leave these signals to `sigwait`.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(StandIn::Options options) {
  options.publicKey = KeyFrom("PIZZERIA_PUBLIC_JWT_PASSPHRASE");
  options.deviceKey = KeyFrom("PIZZERIA_DEVICE_JWT_PASSPHRASE");
  // Comes before anything is created, so new files and folders are open to their owner alone: a
  // requested mode of 0666 becomes 0600.
  umask(S_IRWXG | S_IRWXO);
  std::filesystem::create_directories(options.dataFolder);

  const sigset_t stopSignals = BlockStopSignals();
  StandIn::Service service(std::move(options));
  // Must come before the server is built, since its constructor goes through the pages and folders
  // registered so far.
  StandIn::AddOperations(service);
  StandIn::Server server(service);
  // Declared last, so that it is joined before the server and the service it uses are destroyed.
  const std::jthread listener([&] { server.Run(); });
  fmt::print("{}\n", service.address);
  // Output to a pipe is buffered, so without this a parent process waiting for the address would
  // not see it yet.
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
}

}  // namespace

int main(int argc, char** argv) {
  StandIn::Options options;
  CLI::App app(
      "A stand-in for the Orvik cloud service. It listens on loopback, prints its address and runs until it is "
      "interrupted.\nIts two signing keys come from PIZZERIA_PUBLIC_JWT_PASSPHRASE and PIZZERIA_DEVICE_JWT_PASSPHRASE.");
  app.add_option("--data", options.dataFolder, "Folder for the database and the mail")->required();
  app.add_option("--port", options.port, "Port to listen on (default: any free one)")->check(CLI::Range(0, 65535));
  app.add_flag("--in-review", options.inReview, "Tell games that they are in store review");
  app.add_flag("--no-analytics", options.refuseAnalytics, "Tell games to send no analytics events");
  app.add_flag("--all-promotions", options.allPromotions, "Send every kind of creative and card, not just one widget");
  app.add_flag("--controls", options.controls, "Let tests read what arrived and spoil the replies");
  CLI11_PARSE(app, argc, argv);

  try {
    Serve(std::move(options));
  } catch (const std::exception& error) {
    fmt::print(stderr, "pizzeria-cloud: {}\n", error.what());
    return 1;
  }
}
