/*
 * Reads typed fields from a call's payload and refuses the call when one does not fit.
 */
#include "tools/cloud/Call.h"

namespace StandIn {

const Json& Call::Field(const std::string& key, Json::value_t type) const {
  const auto field = fields.find(key);
  if (field == fields.end() || field->type() != type) throw Refusal("Missing or invalid field: " + key);
  return *field;
}

std::string Call::Text(const std::string& key) const { return Field(key, Json::value_t::string); }

// The parser marks only integers without a minus sign as unsigned, so -5 and 1.5 are refused.
int64_t Call::Number(const std::string& key) const { return Field(key, Json::value_t::number_unsigned); }

}  // namespace StandIn
