#include "framework/utils/Downloads.h"

#include "engine/net/Http.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Utils {
namespace {

std::shared_ptr<Engine::HttpRequest> Get(const std::string& uri, AddressKind kind) {
  return Engine::Http::Get(uri, {.allowLocalFile = kind == AddressKind::WebOrLocalFile});
}

}  // namespace

Engine::Routine DownloadTexture(std::string uri, std::function<void(Engine::TexturePtr)> assign,
                                std::function<void(const std::string&)> assignData, AddressKind kind) {
  if (!assign && !assignData) {
    SystemLogError("assign and assignData are null! use at least one of them.");
    co_return;
  }
  const auto request = Get(uri, kind);
  co_await Engine::Until([&request] { return request->IsDone(); });

  const Engine::TexturePtr texture = request->Failed() ? nullptr : Engine::Texture::Decode(request->Body());
  if (!texture) {
    SystemLogError("DownloadTexture: error[{}] uri[{}]", request->Failed() ? request->Error() : "Not an image", uri);
    co_return;
  }
  if (assign) assign(texture);
  if (assignData) assignData(request->Body());
}

Engine::Routine DownloadAudioClip(std::string uri,
                                  std::function<void(Engine::AudioClipPtr, const std::string&)> assignClip,
                                  std::function<void()> onFailure, AddressKind kind) {
  const auto request = Get(uri, kind);
  co_await Engine::Until([&request] { return request->IsDone(); });

  const Engine::AudioClipPtr clip = request->Failed() ? nullptr : Engine::AudioClip::Decode(request->Body());
  if (clip) {
    assignClip(clip, request->Body());
    co_return;
  }
  SystemLogError("DownloadAudioClip: error[{}] uri[{}]", request->Failed() ? request->Error() : "Not a sound", uri);
  if (onFailure) onFailure();
}

}  // namespace OrvikCore::Utils
