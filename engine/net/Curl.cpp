/*
 * Loads libcurl at run time and gathers the addresses of its functions in one table. Get() and
 * OpenAhead() go through the same once_flag, so one thread runs Open() while others that arrive
 * meanwhile wait for it. Open() is the one place that writes the table, the flag and the reason of
 * failure; afterwards they are only read, which is why they need no lock.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace Engine::Curl {
namespace {

constexpr const char* LIBRARY = "libcurl.so.4";

std::once_flag opening;
Functions functions;
bool isOpen = false;
// The first reason why opening failed. Empty means that nothing has gone wrong so far, which
// Open() relies on.
std::string failure;
std::atomic<bool> isFailureLogged = false;

template <class Function>
void Find(void* library, const char* name, Function& function) {
  // The type comes from the variable that is filled, so a pointer cannot end up with another
  // function's signature.
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function && failure.empty()) failure = std::string("It lacks ") + name;
}

// Its own libraries are searched first: the program's hundred would make every lookup long. A sanitizer must see
// every allocation, which that would hide from it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIZZERIA_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PIZZERIA_ADDRESS_SANITIZER)
constexpr int OWN_LIBRARIES_FIRST = 0;
#else
constexpr int OWN_LIBRARIES_FIRST = RTLD_DEEPBIND;
#endif

void Open() {
  // RTLD_NOW resolves every function here, so that a missing one fails the opening and not some
  // later call. The handle is never closed, because the table points into the library.
  void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL | OWN_LIBRARIES_FIRST);
  if (!library) {
    failure = dlerror();
    return;
  }
  Find(library, "curl_free", functions.free);
  Find(library, "curl_url", functions.url);
  Find(library, "curl_url_set", functions.url_set);
  Find(library, "curl_url_get", functions.url_get);
  Find(library, "curl_url_cleanup", functions.url_cleanup);
  Find(library, "curl_easy_init", functions.easy_init);
  Find(library, "curl_easy_cleanup", functions.easy_cleanup);
  Find(library, "curl_easy_setopt", functions.easy_setopt);
  Find(library, "curl_easy_getinfo", functions.easy_getinfo);
  Find(library, "curl_easy_strerror", functions.easy_strerror);
  Find(library, "curl_multi_init", functions.multi_init);
  Find(library, "curl_multi_cleanup", functions.multi_cleanup);
  Find(library, "curl_multi_add_handle", functions.multi_add_handle);
  Find(library, "curl_multi_remove_handle", functions.multi_remove_handle);
  Find(library, "curl_multi_perform", functions.multi_perform);
  Find(library, "curl_multi_info_read", functions.multi_info_read);
  Find(library, "curl_mime_init", functions.mime_init);
  Find(library, "curl_mime_free", functions.mime_free);
  Find(library, "curl_mime_addpart", functions.mime_addpart);
  Find(library, "curl_mime_name", functions.mime_name);
  Find(library, "curl_mime_data", functions.mime_data);
  Find(library, "curl_mime_filename", functions.mime_filename);
  decltype(&curl_global_init) globalInit = nullptr;
  Find(library, "curl_global_init", globalInit);
  // One missing function rejects the whole library, so callers need not test single pointers, and
  // globalInit is not null below.
  if (!failure.empty()) return;
  // Set up here, once, rather than by whichever transfer comes first.
  if (const CURLcode result = globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
    failure = functions.easy_strerror(result);
    return;
  }
  isOpen = true;
}

}  // namespace

const Functions* Get() {
  std::call_once(opening, Open);
  if (isOpen) return &functions;
  // Several threads may get here at once; exchange() lets only the first of them log.
  if (!isFailureLogged.exchange(true))
    Log::Error("{} could not be opened, so the game stays offline: {}", LIBRARY, failure);
  return nullptr;
}

void OpenAhead() {
  // Being static, it starts one thread however often this is called, and joins it when the program
  // ends.
  static std::jthread opener([] { std::call_once(opening, Open); });
}

}  // namespace Engine::Curl
