#include "device/desktop/LinkInbox.h"

#include "device/DeviceError.h"

namespace Device {

void LinkInbox::Send(const std::string& link) const {
  if (!_pipe.Write(link + TERMINATOR)) throw DeviceError("The running game did not take the link.");
}

std::vector<std::string> LinkInbox::Receive() {
  if (!_isOwner) return {};
  _unfinished += _pipe.ReadAvailable();
  std::vector<std::string> links;
  for (size_t end; (end = _unfinished.find(TERMINATOR)) != std::string::npos; _unfinished.erase(0, end + 1)) {
    links.push_back(_unfinished.substr(0, end));
  }
  return links;
}

}  // namespace Device
