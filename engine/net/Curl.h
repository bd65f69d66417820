#pragma once

#include <curl/curl.h>

/// libcurl, opened when it is first needed rather than at start. With the libraries it brings it is the largest part
/// of what the dynamic loader would otherwise resolve before the first picture.
namespace Engine::Curl {

/// The entry points in use. Each member has the type of the function it is named after.
struct Functions {
  decltype(&curl_free) free;
  decltype(&curl_url) url;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_mime_init) mime_init;
  decltype(&curl_mime_free) mime_free;
  decltype(&curl_mime_addpart) mime_addpart;
  decltype(&curl_mime_name) mime_name;
  decltype(&curl_mime_data) mime_data;
  decltype(&curl_mime_filename) mime_filename;
};

/// The library, opened and set up on first call; waits for an opening begun by OpenAhead(). None when it cannot be
/// opened, which is logged once.
const Functions* Get();

/// Begins opening the library on a thread of its own. Called once the first picture shows: opening it while the
/// graphics driver loads its own libraries would make both wait for the loader.
void OpenAhead();

}  // namespace Engine::Curl
