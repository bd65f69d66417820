#pragma once

namespace OrvikCore::OrvikCloud {

/// Each environment has an identity of its own in the keychain. A device build is always `Prod`.
enum class EnvType { LocalHost, Dev, Prod, Staging };

}  // namespace OrvikCore::OrvikCloud
