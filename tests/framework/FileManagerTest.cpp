/*
 * Runs the framework's file manager on a temporary device folder and checks private textures,
 * shared files and the choice of the app that stores the shared files for all. A test makes one
 * FrameworkApp after another on the same folder to act out restarts and several installed apps,
 * then looks at the store's answers, the files on disk and the logged errors. Platform and earlier
 * runs have to be set up before an app is made, because its start depends on them. The
 * parameterized tests at the end repeat the same checks for three places of the shared folder.
 */
#include <unistd.h>

#include "device/Platform.h"
#include "framework/keychain/AndroidKeycainManager.h"
#include "tests/framework/FrameworkApp.h"

namespace Testing {
namespace {

namespace Files = Engine::Files;
using Engine::TexturePtr;
using OrvikCore::AndroidFileManager;
using testing::ElementsAre;
using testing::StartsWith;

struct FileManagerTest : testing::Test {
  static OrvikCore::FileManager& Store() { return FrameworkApp::Store(); }
  // Reads the settings that a running FrameworkApp has opened and that its destructor closes, so
  // an app must be alive.
  static std::string SavingApp() { return Engine::Settings::GetString("OrvikCore_AndroidFile_SavePackage"); }

  // Belongs to the fixture and not to a run, so what one run leaves here is found by the next.
  TemporaryFolder device;
};

// The first run saves a 3 x 2 texture and is refused when it saves a 9 pixel wide one under the
// same name. The second run must therefore read 3 x 2 from disk. Only after the deletion can the
// wide one take the name.
TEST_F(FileManagerTest, PrivateTexturesOutliveTheRunAndAreNeverOverwritten) {
  {
    FrameworkApp app(device, FIRST_APP);
    app.Step();
    Store().SaveTexture("Room", Engine::Texture::Create(3, 2));
    Store().SaveTexture("Room", Png(9));
    EXPECT_THAT(app.Errors(), ElementsAre("Texture Room already exists!"));
    EXPECT_EQ(Engine::Settings::GetString("OrvikCore_FilesList"), R"({"list":["Room"]})");
  }
  FrameworkApp app(device, FIRST_APP);
  app.Step();
  EXPECT_EQ(Store().GetSprite("Room")->size, Engine::Vec2(3, 2));
  EXPECT_TRUE(Store().DeleteTexture(Store().GetFilesList().at(0), true));
  // Nothing is left to delete, which gives false but logs no error.
  EXPECT_FALSE(Store().DeleteTexture("Room", false));
  Store().SaveTexture("Room", Png(9));
  EXPECT_EQ(Store().GetSprite("Room")->size.x, 9);
  EXPECT_THAT(app.Errors(), ElementsAre());
}

// The list and the folder disagree in two ways: Lost has an entry but no file, and Found has a
// file but no entry. Broken has both, so neither message names it, yet it is gone from the list
// once its load has failed.
TEST_F(FileManagerTest, TheListOfNamesRepairsItself) {
  FrameworkApp app(device, FIRST_APP);
  // Has to come after the app is made, which opens the settings, and before its first frame.
  Engine::Settings::SetString("OrvikCore_FilesList", R"({"list":["Lost","Broken"]})");
  Files::Write(app.phone.DataFolder() + "/Found.png", Png(1));
  // A PNG's signature and header chunk take 33 bytes, so a cut at 40 keeps the header but no pixel
  // data.
  Files::Write(app.phone.DataFolder() + "/Broken.png", Png(1).substr(0, 40));
  app.Step();

  TexturePtr texture;
  EXPECT_FALSE(Store().TryLoadTexture("Lost", texture));
  EXPECT_FALSE(Store().TryLoadTexture("Broken", texture));
  EXPECT_TRUE(Store().TryLoadTexture("Found", texture));
  EXPECT_THAT(Store().GetFilesList(), ElementsAre("Found"));
  EXPECT_THAT(app.Errors(), ElementsAre("Name Lost is in the list but not actually exists!",
                                        "Name Found is NOT in the list but actually exists!"));
}

// The first app to run is elected and stays so when a second one starts and resumes. Removing it
// takes the shared files along, and the next resume elects the remaining app, which starts with an
// empty store.
TEST_F(FileManagerTest, AppsElectOneSavingAppAndElectAgainWhenItIsRemoved) {
  // An app of another maker is present before the election and has the same file in its shared
  // folder, yet it must not be chosen.
  InstallApp(device.Path(), "com.another.maker");
  Files::Write(SharedFolderOf(device, "com.another.maker") + "/exists.txt", "");
  {
    FrameworkApp first(device, FIRST_APP);
    EXPECT_EQ(SavingApp(), FIRST_APP);
    Store().SaveSharedTexture("Icon", Png(4));
  }
  int changes = 0;
  const Engine::Object listener;
  // Subscribed before the second app is made, so that a change during its start would be counted
  // as well.
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Subscribe(&listener, [&changes] { ++changes; });

  FrameworkApp second(device, SECOND_APP);
  second.Resume();
  EXPECT_EQ(SavingApp(), FIRST_APP);
  EXPECT_TRUE(Store().SharedTextureExists("Icon"));
  EXPECT_EQ(changes, 0);

  Uninstall(device, FIRST_APP);
  // No resume has followed the removal yet, so the elected app is gone and the save has to report
  // failure.
  EXPECT_FALSE(Store().SaveSharedTextFile("Notes", "lost"));
  second.Resume();
  // The second resume finds nothing new, so the count below stays at one change.
  second.Resume();
  EXPECT_EQ(SavingApp(), SECOND_APP);
  EXPECT_FALSE(Store().SharedTextureExists("Icon"));
  EXPECT_THAT(Files::List(SharedFolderOf(device, SECOND_APP)), ElementsAre("exists.txt"));
  EXPECT_EQ(changes, 1);
}

// Stopping must free the names Old and New for new operations, although the native side still
// answers the stopped ones later.
TEST_F(FileManagerTest, StoppedNativeOperationsDoNotBlockTheirNames) {
  // This unnamed app ends with the statement. It leaves the first app elected, so the second one
  // has to work through another app's folder.
  FrameworkApp{device, FIRST_APP};
  FrameworkApp app(device, SECOND_APP);
  Store().SaveSharedTexture("Old", Png(4));
  Store().TryLoadSharedTextureAsync("Old", [](TexturePtr) { ADD_FAILURE() << "A stopped load was answered."; });
  Store().StartRoutine(Store().SaveSharedTextureAsync("New", Png(1)));
  Store().StopAndDiscardAllAsyncOperations();

  Store().StartRoutine(Store().SaveSharedTextureAsync("New", Png(2)));
  EXPECT_EQ(app.LoadShared("Old")->Width(), 4);
  EXPECT_EQ(app.LoadShared("New")->Width(), 2);
  // Two native answers arrive for each name but one is waited for, so the surplus one is logged
  // and otherwise ignored.
  EXPECT_THAT(app.Errors(), ElementsAre("OnAsyncTextureLoaded: Got textureName[Old.png] but not waiting for it!",
                                        "OnAsyncFileSaved: Got fileName[New.png] but not waiting for it!"));
}

// When the folder refuses changes, the list must go on matching the files: New is not added and
// Old is not dropped.
TEST_F(FileManagerTest, AReadOnlyFolderKeepsItsTexturesAndTheirList) {
  FrameworkApp app(device, FIRST_APP);
  Store().SaveTexture("Old", Png(1));
  // Declared after the app and so destroyed before it, which matters because the app's settings
  // file lies in this same folder.
  const ReadOnlyFolder readOnly(app.phone.DataFolder());
  Store().SaveTexture("New", Png(2));
  EXPECT_FALSE(Store().DeleteTexture("Old", true));
  EXPECT_THAT(Store().GetFilesList(), ElementsAre("Old"));
  EXPECT_TRUE(Store().GetSprite("Old"));
  EXPECT_THAT(app.Errors(), ElementsAre(StartsWith("SaveTexture: Failed!"), StartsWith("DeleteTexture: Failed!")));
}

// A link that points to itself makes the existence test end in an error instead of a yes or no.
// The caller gets false, but that answer must not be kept, since a real file may appear later.
TEST_F(FileManagerTest, AFailingExistenceTestIsLoggedAndNotRemembered) {
  FrameworkApp app(device, FIRST_APP);
  const std::string path = app.phone.DataFolder() + "/Room.png";
  for (const std::string& loop : {path, SharedFolderOf(device, FIRST_APP) + "/Room.png"}) {
    // The target is relative and resolves beside the link, so each link leads back to itself. Both
    // folders must already exist at this point, or the call fails and the test stops here.
    ASSERT_EQ(symlink("Room.png", loop.c_str()), 0);
  }
  EXPECT_FALSE(Store().TextureExists("Room"));
  EXPECT_FALSE(Store().SharedTextureExists("Room"));
  EXPECT_THAT(app.Errors(), ElementsAre(StartsWith("FileExists: Failed!"), StartsWith("TextureExists: Failed!")));
  Files::Write(path, Png(1));
  EXPECT_TRUE(Store().TextureExists("Room"));
}

// The first app has run and would be the elected one, but without the package list the second
// cannot see it and elects itself. The keychain must not wait for other apps either and is ready
// after one frame.
TEST_F(FileManagerTest, WithoutThePackageListTheAppIsAlone) {
  FrameworkApp{device, FIRST_APP};
  FrameworkApp app(device, SECOND_APP, Fault::PackageList);
  app.Step();
  EXPECT_EQ(SavingApp(), SECOND_APP);
  EXPECT_TRUE(OrvikCore::AndroidKeycainManager::Instance->IsReady());
  EXPECT_EQ(app.CountLogged("The phone refused."), 1);
}

TEST_F(FileManagerTest, WithoutItsFolderNothingIsSavedAnywhere) {
  FrameworkApp app(device, FIRST_APP, Fault::FilesFolder);
  app.Step();
  EXPECT_EQ(app.CountLogged("FilesFolder: Failed!"), 2);
  Store().SaveTexture("Room", Png(1));
  Store().SaveSharedTexture("Room", Png(1));
  EXPECT_FALSE(Store().SaveSharedTextFile("Notes", "lost"));
  EXPECT_THAT(Store().GetFilesList(), ElementsAre());
  EXPECT_FALSE(app.LoadShared("Room"));
  // A missing folder taken as an empty path would turn the file name into one at the root of the
  // file system.
  EXPECT_FALSE(Files::Exists("/Room.png"));
}

// With the provider failing, an asynchronous save and load must still come to an end, or their
// routine and callback would wait for ever. The failure must not block the name either: Old loads
// again once the fault is lifted.
TEST_F(FileManagerTest, NativeOperationsThatCannotStartStillEnd) {
  FrameworkApp{device, FIRST_APP};
  FrameworkApp app(device, SECOND_APP);
  Store().SaveSharedTexture("Old", Png(4));
  // Proves that the texture is reachable before the fault is set, so the empty answer below comes
  // from the fault alone.
  ASSERT_TRUE(Store().SharedTextureExists("Old"));

  app.front.fault = Fault::Provider;
  const Engine::RoutineHandle save = Store().StartRoutine(Store().SaveSharedTextureAsync("New", Png(1)));
  EXPECT_FALSE(app.LoadShared("Old"));
  app.Step();
  EXPECT_FALSE(save.IsRunning());
  EXPECT_EQ(app.CountLogged(" async! Exception: The phone refused."), 2);
  app.front.fault = Fault::None;
  EXPECT_TRUE(app.LoadShared("Old"));
}

TEST_F(FileManagerTest, SharedAudioWorksOnlyOffAndroid) {
  {
    FrameworkApp app(device, FIRST_APP);
    EXPECT_FALSE(Store().SaveSharedAudioClip("Tune", "bytes"));
    EXPECT_THAT(app.Errors(), ElementsAre("SaveSharedAudioClip: ANDROID NOT SUPPORTED!"));
  }
  // The app's constructor picks its managers by platform, so the change has to come before the
  // next app is made.
  Device::SetPlatform(Device::EDITOR_BUILD);
  FrameworkApp app(device, FIRST_APP);
  EXPECT_TRUE(Store().SaveSharedAudioClip("Tune", "not a sound"));
  int answers = 0;
  // Adds one for an answer without a clip and nothing for one with a clip. The text was stored
  // without complaint and is found not to be audio only on loading.
  Store().StartRoutine(Store().TryLoadSharedAudioClip("Tune", [&](Engine::AudioClipPtr clip) { answers += !clip; }));
  app.Settle();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(app.CountLogged("content is null for fileName[Tune]"), 1);
  EXPECT_TRUE(Store().DeleteSharedAudioClip("Tune", true));
}

// Says who keeps the shared folder: the app under test, an app that ran before it, or a folder
// beside the data folder in the editor.
enum class Holder { ThisApp, AnotherApp, EditorFolder };

/// The shared folder behaves alike whoever holds it.
struct SharedFolderTest : FileManagerTest, testing::WithParamInterface<Holder> {
  // The earlier run and the platform must be in place before the app is made, since its start
  // settles where shared files go. With AnotherApp the first app has run already, so the folder to
  // look in is that of the first app and not of the second.
  SharedFolderTest() {
    if (GetParam() == Holder::AnotherApp) FrameworkApp{device, FIRST_APP};
    if (GetParam() == Holder::EditorFolder) Device::SetPlatform(Device::EDITOR_BUILD);
    app.emplace(device, SECOND_APP);
    folder = GetParam() == Holder::EditorFolder
                 ? app->phone.DataFolder() + "/../SharedFiles"
                 : SharedFolderOf(device, GetParam() == Holder::ThisApp ? SECOND_APP : FIRST_APP);
  }

  // Optional, so that it can be made in the constructor's body after the preparations. It ends
  // before the device folder, which belongs to the base.
  std::optional<FrameworkApp> app;
  std::string folder;
};

// The text must reach the disk byte for byte, line ends included, under the bare name without an
// extension. A missing file is an ordinary answer and logs nothing, while a refused write logs one
// error.
TEST_P(SharedFolderTest, KeepsTextsAsStoredAndReportsAFailedWrite) {
  std::string text;
  EXPECT_FALSE(Store().TryLoadSharedTextFile("Notes", text));
  EXPECT_TRUE(Store().SaveSharedTextFile("Notes", "one\ntwo\n"));
  EXPECT_EQ(Files::Read(folder + "/Notes"), "one\ntwo\n");
  EXPECT_TRUE(Store().TryLoadSharedTextFile("Notes", text));
  EXPECT_EQ(text, "one\ntwo\n");
  EXPECT_TRUE(Store().DeleteSharedTextFile("Notes", true));
  EXPECT_FALSE(Store().DeleteSharedTextFile("Notes", false));
  EXPECT_THAT(app->Errors(), ElementsAre());

  const ReadOnlyFolder readOnly(folder);
  EXPECT_FALSE(Store().SaveSharedTextFile("Notes", "three"));
  EXPECT_EQ(app->Errors().size(), 1u);
}

// The second load is asked for before a frame has run for the first, and both must end with the
// same texture object. After the texture is dropped from memory, a direct load makes a new object
// with equal pixels.
TEST_P(SharedFolderTest, LoadsOfOneTextureShareOneRead) {
  // Png puts 128 into all four channels, so the comparison of pixels below covers partial
  // transparency too.
  Store().StartRoutine(Store().SaveSharedTextureAsync("Icon", Png(5, 128)));
  app->Step(2);
  TexturePtr first;
  Store().TryLoadSharedTextureAsync("Icon", [&first](TexturePtr texture) { first = texture; });
  const TexturePtr second = app->LoadShared("Icon");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);

  Store().RemoveSharedTextureFromMemory("Icon");
  EXPECT_TRUE(Store().TryLoadSharedTexture("Icon", first));
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetPixels().rgba, second->GetPixels().rgba);
  EXPECT_TRUE(Store().DeleteSharedTexture("Icon", true));
  EXPECT_FALSE(app->LoadShared("Icon"));
  EXPECT_THAT(app->Errors(), ElementsAre());
}

// The file is removed behind the store's back after the store has confirmed it. The load must
// still answer, with no texture, and must leave the name free, so that a new file of width 6 can
// be loaded.
TEST_P(SharedFolderTest, ALoadWhoseFileVanishedAnswersNoneAndCanRunAgain) {
  Store().SaveSharedTexture("Icon", Png(5));
  ASSERT_TRUE(Store().SharedTextureExists("Icon"));
  Files::Remove(folder + "/Icon.png");
  EXPECT_FALSE(app->LoadShared("Icon"));
  Files::Write(folder + "/Icon.png", Png(6));
  EXPECT_EQ(app->LoadShared("Icon")->Width(), 6);
}

// Names each instance after its enum value, so a failure shows the holder and not a bare index.
INSTANTIATE_TEST_SUITE_P(, SharedFolderTest, testing::Values(Holder::ThisApp, Holder::AnotherApp, Holder::EditorFolder),
                         [](const auto& info) { return Engine::EnumName(info.param); });

}  // namespace
}  // namespace Testing
