#pragma once

#include <string>
#include <string_view>

namespace Engine::Url {

/// Percent-encodes everything but letters, digits and "-._~".
std::string Encode(std::string_view text);

/// What stands before the first colon, in lower case. Empty when that is no scheme.
std::string Scheme(std::string_view url);

/// The host as a request would read it, in lower case and without user or port. Empty when there is none.
std::string Host(std::string_view url);

/// Whether this is a well-formed http or https address.
bool IsWeb(std::string_view url);

/// Whether the host is this machine: "localhost", 127.x.x.x or [::1].
bool IsLoopback(std::string_view url);

}  // namespace Engine::Url
