#pragma once

#include <functional>
#include <string>

namespace OrvikCore::Utils {

/// Opens `url` in the app `package`. When that fails it opens `fallbackUrl` in the default handler or, without one,
/// runs `fallbackAction`. True when either address was opened.
bool OpenSpecialUrlAndroid(const std::string& url, const std::string& package, const std::string& fallbackUrl = "",
                           const std::function<void()>& fallbackAction = {});

}  // namespace OrvikCore::Utils
