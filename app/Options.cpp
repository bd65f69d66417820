/*
 * Turns the command line into Options with the CLI11 parser. Values not given keep the defaults of
 * the struct, and the size passes through a check of its own.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace App {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;
constexpr int USAGE_ERROR = 2;

void ReadSize(const std::string& text, Options& options) {
  char rest = 0;
  const auto fits = [](int side) { return side >= SMALLEST_SIDE && side <= LARGEST_SIDE; };
  // The final %c catches trailing text: "1280x720" fills two fields and passes, "1280x720p" fills
  // three and is refused. Five digits at most keep each number within an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) != 2 || !fits(options.width) ||
      !fits(options.height)) {
    throw CLI::ValidationError("--size", "expected a width and a height like 1280x720");
  }
}

}  // namespace

Options ParseOptions(int argc, char** argv, const std::string& description, bool hasWindow) {
  Options options;
  CLI::App parser(description);
  parser.set_version_flag("--version", "pizzeria " PIZZERIA_VERSION);
  // Without a window the flag is not defined, so giving it is a usage error.
  if (hasWindow) parser.add_flag("--fullscreen", options.isFullscreen, "Cover the whole display");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen in pixels (1280x720)")
      ->type_name("WxH");
  parser.add_option("--device", options.device, "The folder that stands for the phone")->type_name("DIR");
  parser.add_option("--package", options.package, "The package id to run as")->type_name("ID");
  parser.add_option("--locale", options.locale, "The phone's language and country, like he-IL")->type_name("TAG");
  // The option may also stand without a URL.
  parser.add_option("--link", options.link, "The link that starts the app")->type_name("URL")->expected(0, 1);
  parser.add_option("--seed", options.seed, "Makes chance repeat")->type_name("N");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    std::exit(parser.exit(request));
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "pizzeria: %s (see --help)\n", error.what());
    std::exit(USAGE_ERROR);
  }
  return options;
}

}  // namespace App
