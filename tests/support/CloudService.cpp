/*
 * Runs the cloud service as a child process and controls it over HTTP. The constructor prepares a
 * folder and keys, starts the program, and reads its address from the first line of its output.
 * Queries and faults then go through the service's control paths, and an answer other than status
 * 200 becomes an exception. Destruction ends the process before it deletes the folder.
 */
#include "tests/support/CloudService.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

namespace Testing {
namespace {

namespace fs = std::filesystem;

std::string MakeFolder() {
  // mkdtemp replaces the six X in place, so the string holds the real path afterwards.
  std::string path = fs::temp_directory_path() / "pizzeria-cloud-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  return path;
}

void DrawKey(const char* variable) {
  std::random_device chance;
  setenv(variable, ("key" + std::to_string(chance()) + std::to_string(chance())).c_str(), true);
}

/// Starts a program with its standard output on `output`. It dies with the test, also when that crashes.
pid_t Spawn(std::vector<std::string> command, int output) {
  // The pointers refer to the strings in `command`, which live until this function returns, and
  // execv needs the null at the end. The list is built before the fork, so that the child has
  // nothing to allocate.
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("cannot start " + command.front());
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The pipe's own descriptors close on exec, but the copy made by dup2 does not, so the program
    // keeps just its standard output.
    dup2(output, STDOUT_FILENO);
    execv(arguments.front(), arguments.data());
    // Reached only if execv fails. _exit skips the exit handlers and buffered output inherited
    // from the test.
    _exit(EXIT_FAILURE);
  }
  return process;
}

std::string ReadLine(int input) {
  std::string line;
  for (char c = 0; read(input, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

std::string BodyOf(const httplib::Result& result) {
  if (!result || result->status != 200) throw std::runtime_error("the cloud service's controls do not answer");
  return result->body;
}

}  // namespace

CloudService::CloudService(const std::vector<std::string>& arguments) : _folder(MakeFolder()) {
  // The child inherits the environment at the fork, so the keys must be set before Spawn.
  DrawKey("PIZZERIA_PUBLIC_JWT_PASSPHRASE");
  DrawKey("PIZZERIA_DEVICE_JWT_PASSPHRASE");

  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("pizzeria-cloud");
  std::vector<std::string> command = {program, "--controls", "--data", _folder};
  command.insert(command.end(), arguments.begin(), arguments.end());

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  _process = Spawn(command, ends[1]);
  // While the parent held this end open, ReadLine would wait forever for a program that died
  // without printing. With it closed, the read ends and gives an empty address.
  close(ends[1]);
  _url = ReadLine(ends[0]);
  close(ends[0]);
  if (_url.empty()) throw std::runtime_error(program.string() + " did not start");
  setenv("PIZZERIA_CLOUD_URL", _url.c_str(), true);
}

CloudService::~CloudService() {
  Stop();
  unsetenv("PIZZERIA_CLOUD_URL");
  // With an error code, remove_all reports failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(_folder, ignored);
}

void CloudService::Stop() {
  // Makes a second call harmless: kill with process 0 would signal the test's entire process
  // group. The waitpid below also makes sure that the program has ended on return.
  if (_process == 0) return;
  kill(_process, SIGTERM);
  waitpid(std::exchange(_process, 0), nullptr, 0);
}

std::vector<CloudService::Request> CloudService::Received(const std::string& operation) const {
  std::vector<Request> requests;
  for (const Json& entry : Json::parse(BodyOf(httplib::Client(_url).Get("/controls/received")))) {
    if (operation != ANY && entry["operation"] != operation) continue;
    // A request without a reply gets a null Json.
    requests.push_back({.operation = entry["operation"],
                        .payload = entry["payload"],
                        .reply = entry["reply"].is_null() ? Json() : entry["reply"]["data"],
                        .tokenLength = entry["tokenLength"],
                        .multipart = entry["multipart"],
                        .hasEmptyFile = entry["hasEmptyFile"]});
  }
  return requests;
}

std::vector<CloudService::Json> CloudService::Events(const std::string& eventName) const {
  std::vector<Json> events;
  for (const Request& request : Received("analytics_event")) {
    const Json& event = request.payload.at("analytics_data");
    if (event.at("event_name") == eventName) events.push_back(event);
  }
  return events;
}

int CloudService::Held() const { return Json::parse(BodyOf(httplib::Client(_url).Get("/controls/held"))).at("held"); }

std::vector<std::string> CloudService::Mails() const {
  std::error_code noMailYet;
  // The error code turns a missing mail folder into an empty range. Directory order is
  // unspecified, so the set sorts by path; oldest first therefore relies on file names that sort
  // by age.
  const std::set<fs::path> files(fs::directory_iterator(_folder + "/mail", noMailYet), {});
  std::vector<std::string> mails;
  for (const fs::path& path : files) {
    std::ifstream file(path);
    mails.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return mails;
}

void CloudService::Answer(const std::string& operation, const std::string& body, int status) {
  SetFault(operation, {{"status", status}, {"body", body}});
}

void CloudService::Refuse(const std::string& operation, const std::string& error) {
  // The HTTP status stays 200; the failure is told only in the body.
  Answer(operation,
         Json{{"data", {{"result", "0"}, {"status", "failure"}, {"message", error}, {"error", error}}}}.dump());
}

void CloudService::Heal() { BodyOf(httplib::Client(_url).Delete("/controls/faults")); }

void CloudService::SetFault(const std::string& operation, const Json& fault) {
  BodyOf(httplib::Client(_url).Post("/controls/faults/" + operation, fault.dump(), "application/json"));
}

}  // namespace Testing
