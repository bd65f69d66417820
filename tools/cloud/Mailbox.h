#pragma once

#include <string>

namespace StandIn {

struct Mail {
  std::string to;
  std::string subject;
  std::string body;
};

/// Where mail goes instead of being sent: one numbered file a message.
class Mailbox final {
 public:
  explicit Mailbox(std::string folder) : _folder(std::move(folder)) {}

  /// Refuses the call in progress when the file cannot be written.
  void Send(const Mail& mail) const;

 private:
  std::string _folder;
};

/// A name, one "@" and a domain with a dot inside it, without blanks or control characters.
bool IsMailAddress(const std::string& text);

}  // namespace StandIn
