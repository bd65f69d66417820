#pragma once

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

/// Routines that the caller runs on a component of its choice. Nothing is retried, and nothing times out.
namespace OrvikCore::Utils {

/// An address that came from outside must never reach a local file, so only the file store asks for `WebOrLocalFile`.
enum class AddressKind { Web, WebOrLocalFile };

/// On success calls `assign` with the picture and `assignData` with the answer's bytes, each when given. A failure is
/// logged and calls neither.
Engine::Routine DownloadTexture(std::string uri, std::function<void(Engine::TexturePtr)> assign,
                                std::function<void(const std::string& bytes)> assignData = {},
                                AddressKind kind = AddressKind::Web);

/// Calls exactly one of the two.
Engine::Routine DownloadAudioClip(std::string uri,
                                  std::function<void(Engine::AudioClipPtr, const std::string& bytes)> assignClip,
                                  std::function<void()> onFailure = {}, AddressKind kind = AddressKind::Web);

}  // namespace OrvikCore::Utils
