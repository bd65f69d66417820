#include "framework/Components.h"

#include "engine/scene/Registry.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/AndroidOrvikGamesOnDeviceGetter.h"
#include "framework/files/FileManager.h"
#include "framework/keychain/AndroidKeycainManager.h"
#include "framework/lifecycle/NativeEventsReceiver.h"
#include "framework/media/TextureComponent.h"
#include "framework/media/VideoComponent.h"
#include "framework/textures/RemoteTexturesManager.h"

namespace OrvikCore {

void RegisterFrameworkComponents() {
  Engine::Registry::Add<FileManager, NativeEventsReceiver, AndroidOrvikGamesOnDeviceGetter, AndroidFileManager,
                        AndroidKeycainManager, RemoteTexturesManager, TextureLoading, MediaGeneric::TextureComponent,
                        MediaGeneric::VideoComponent>();
}

}  // namespace OrvikCore
