#pragma once

// The formats that this build understands. They travel in every request.
namespace OrvikCore::OrvikCloud {

inline constexpr int CMS_VERSION = 2;
inline constexpr int CREATIVE_VERSION = 1;
inline constexpr int ORVIKCORE_VERSION = 34;
inline constexpr int SNAPSHOT_VERSION = 1;

}  // namespace OrvikCore::OrvikCloud
