// Sends the monkey on one outing after another, each in a process of its own, and adds up what it did.
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tests/monkey/Outing.h"

namespace {

/// An outing that takes longer than this hangs.
constexpr int MAX_SECONDS_PER_BURST = 30;

// Lives in memory shared between processes, so it must stay plain numbers: a string or pointer
// would refer to the memory of one process.
struct Totals {
  int64_t inputs, touchEvents, frames;
  /// Of the last outing.
  uint64_t trace;
};

/// It ends by `exit`, so that the leak checker has its say.
[[noreturn]] void RunChild(const Testing::OutingOptions& options, Totals& totals) {
  // SIGALRM ends a hanging child, and the parent then reports that signal as the failure.
  alarm(MAX_SECONDS_PER_BURST * options.bursts);
  const Testing::OutingReport report = Testing::GoOnOuting(options);
  // Plain additions suffice because the parent waits for each child before it starts the next. A
  // child that dies earlier adds nothing.
  totals.inputs += report.count.inputs;
  totals.touchEvents += report.count.touchEvents;
  totals.frames += report.frames;
  totals.trace = report.trace;
  if (!report.failure.empty()) fmt::print("{}\n", report.failure);
  std::exit(report.failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool Passes(const Testing::OutingOptions& options, Totals& totals) {
  // Without this, text still in the buffer would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) RunChild(options, totals);
  // Not 0, so that a wait that fails is not taken for a pass.
  int status = -1;
  waitpid(child, &status, 0);
  // Only a normal exit with code 0 gives 0; a signal or a failing exit code does not.
  if (status == 0) return true;
  fmt::print("FAILED{}; to repeat: pizzeria-monkey --seed {} --bursts {}\n",
             WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "", options.seed,
             options.bursts);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Testing::OutingOptions options;
  int64_t inputs = 1;
  CLI::App app("Plays the game at random, and checks that nothing breaks it.");
  app.add_option("--seed", options.seed, "Of the first outing; the next ones count on");
  app.add_option("--inputs", inputs, "Go on outings until this many inputs are made; one outing by default");
  app.add_option("--bursts", options.bursts, "In each outing")->capture_default_str();
  app.add_option("--shot", options.shotPath, "A PNG file for the screen after a failure");
  app.add_option("--trace", options.tracePath, "A file for what goes into the trace of the first outing");
  app.add_flag("--verbose", options.isVerbose, "Print the bursts and the game's log");
  CLI11_PARSE(app, argc, argv);

  constexpr int MAX_FAILURES = 20;
  // The mapping is shared, so that what a child adds is seen here, and it starts out filled with
  // zeros.
  auto& totals =
      *static_cast<Totals*>(mmap(nullptr, sizeof(Totals), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  int failures = 0;
  do {
    failures += !Passes(options, totals);
    // Only the first outing writes the trace file; later ones would overwrite it.
    options.tracePath.clear();
    // Prints the seed just used and then moves on to the next. The trace is set back to 0, so that
    // an outing that crashes does not show the trace of the one before.
    fmt::print("Up to seed {}: {} inputs ({} touch events) in {} frames, {} failures; its trace {:016x}\n",
               options.seed++, totals.inputs, totals.touchEvents, totals.frames, failures,
               std::exchange(totals.trace, 0));
  } while (inputs > 1 && totals.inputs < inputs && failures < MAX_FAILURES);
  // Crashed outings add no inputs, so it is the limit on failures that ends the loop when every
  // outing crashes.
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
