/*
 * Delivers mail by writing each one to a numbered file in a folder, and checks the form of
 * addresses. When the folder or the file cannot be written, the call is refused.
 */
#include "tools/cloud/Mailbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/cloud/Call.h"

namespace StandIn {
namespace {

constexpr size_t MAX_ADDRESS_LENGTH = 254;

/// A line break in a header would let a form's text add headers of its own.
std::string OneLine(std::string text) {
  std::ranges::replace_if(text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

// Gaps are filled: with 00001.eml and 00003.eml there, the next is 00002.eml.
std::string FirstFreePath(const std::string& folder) {
  std::error_code ignored;
  for (int number = 1;; ++number) {
    std::string path = fmt::format("{}/{:05}.eml", folder, number);
    if (!std::filesystem::exists(path, ignored)) return path;
  }
}

}  // namespace

void Mailbox::Send(const Mail& mail) const {
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  if (error) throw Refusal("Failed to send email, please try again later or contact support #1");

  std::ofstream file(FirstFreePath(_folder));
  file << "From: Orvik Games <hello@orvikgames.example>\nTo: " << OneLine(mail.to)
       << "\nSubject: " << OneLine(mail.subject) << "\nContent-Type: text/plain; charset=utf-8\n\n"
       << mail.body << std::endl;
  // std::endl has flushed the file, so this catches failed writes as well as a failed opening.
  if (!file) throw Refusal("Failed to send email, please try again later or contact support #2");
}

bool IsMailAddress(const std::string& text) {
  if (text.size() > MAX_ADDRESS_LENGTH || std::ranges::count(text, '@') != 1) return false;
  // Unsigned, so that the bytes of non-ASCII letters do not count as negative and thus as control
  // characters.
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return false;
  const size_t at = text.find('@');
  const size_t dot = text.find('.', at);
  return at > 0 && dot != std::string::npos && dot > at + 1 && text.back() != '.';
}

}  // namespace StandIn
