/*
 * Runs the phones of several packages on one temporary device folder and checks what each can
 * reach of the others: shared files, keychain entries, links and launches. Making a DesktopPhone
 * records its package in that folder, so even a short-lived one installs an app that later phones
 * can find. Access hangs on the signature, and the fixture therefore prepares a sibling that has
 * ours and a stranger that has not. Much of the work is checked on disk, through DeviceFolder's
 * paths, rather than through the phone that did it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "device/desktop/DesktopPhone.h"
#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "tests/support/OtherApp.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/Stage.h"
#include "tests/support/TemporaryFolder.h"

namespace Device {
namespace {

namespace Files = Engine::Files;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string OWN = "com.orvikgames.own", SIBLING = "com.orvikgames.sibling", STRANGER = "com.orvikgames.stranger";

struct DesktopPhoneTest : testing::Test {
  DesktopPhoneTest() {
    Testing::InstallApp(device.Path(), SIBLING);
    DesktopPhoneOptions stranger = Options(STRANGER);
    stranger.signature = "someone else";
    // The braces matter: with parentheses this would declare a variable called stranger instead of
    // making a phone. The temporary is gone at once, but the package stays on the device.
    DesktopPhone{stranger};
  }

  DesktopPhoneOptions Options(const std::string& package) const {
    return Testing::PhoneOptions(device.Path(), package);
  }
  static ContentUri Uri(const std::string& package, const std::string& name) {
    return {package + FileProvider::AUTHORITY_SUFFIX, name};
  }

  // Must stay above folder, whose initializer uses its path; members are built in the order of
  // declaration.
  Testing::TemporaryFolder device;
  DeviceFolder folder{device.Path()};
  Testing::Stage stage;
};

TEST(LocaleTest, ReadsTagsAndPosixNames) {
  // Letter case is normalized, the encoding after the dot and the modifier after the @ are
  // dropped, and the C locale gives an empty one.
  const std::pair<const char*, Locale> cases[] = {{"he-IL", {"he", "", "IL"}},
                                                  {"pt_br.UTF-8", {"pt", "", "BR"}},
                                                  {"zh-hant-TW", {"zh", "Hant", "TW"}},
                                                  {"de_DE@euro", {"de", "", "DE"}},
                                                  {"FR", {"fr"}},
                                                  {"C.UTF-8", {}},
                                                  {"", {}}};
  for (const auto& [name, locale] : cases) EXPECT_EQ(Locale::Parse(name), locale) << name;
}

TEST_F(DesktopPhoneTest, RefusesAnUnusableFolderOrPackageWithOneClearError) {
  // A plain file stands where a parent folder is needed, so creating the phone's folder fails
  // whatever rights the user has.
  Files::Write(device / "file", "");
  EXPECT_THAT(
      [&] { DesktopPhone(Testing::PhoneOptions(device / "file/phone", OWN)); },
      testing::ThrowsMessage<DeviceError>(HasSubstr("Cannot write to the device folder " + device / "file/phone")));
  EXPECT_THROW(DesktopPhone(Options("../outside")), DeviceError);
  // Neither the fixture's finished phones nor the two failed ones may be left behind as the
  // current phone.
  EXPECT_THROW(Phone::Current(), DeviceError);
}

TEST_F(DesktopPhoneTest, FindsTheUsersFoldersWhenNoneIsNamed) {
  setenv("HOME", (device / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (device / "data").c_str(), 1);
  // Without this variable the configuration is looked for in .config under HOME, where the next
  // line puts it.
  unsetenv("XDG_CONFIG_HOME");
  // A folder name other than Pictures shows that the file is read, and $HOME in it has to be
  // expanded.
  Files::Write(device / "home/.config/user-dirs.dirs", "# Folders\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");

  DesktopPhone phone(Testing::PhoneOptions("", OWN));
  phone.GetGallery().SaveImageToGallery({1, 1, {1, 2, 3, 4}}, "Album", "1");
  EXPECT_THAT(phone.DataFolder(), testing::StartsWith(device / "data/"));
  EXPECT_TRUE(Files::Exists(device / "home/Bilder/Album/1.png"));
}

TEST_F(DesktopPhoneTest, ProviderServesOnlyBareNamesOfAppsWithOurSignature) {
  DesktopPhone phone(Options(OWN));
  FileProvider& provider = phone.GetFileProvider();
  provider.Write(Uri(SIBLING, "note"), "hello");
  // The file lands in the folder of the app that owns the address, not in that of the writer.
  EXPECT_EQ(Files::Read(folder.FilesFolder(SIBLING) + "/SharedFiles/note"), "hello");
  EXPECT_EQ(provider.Delete(Uri(SIBLING, "note")), 1);
  // Delete returns how many files it removed, so a missing one gives 0 and no exception.
  EXPECT_EQ(provider.Delete(Uri(SIBLING, "note")), 0);

  // In turn: a name that climbs out of the folder, the parent folder, no name, a package with
  // another signature, one that is not installed, and a package that is itself a path.
  for (const ContentUri& uri : {Uri(SIBLING, "../../package.json"), Uri(SIBLING, ".."), Uri(SIBLING, ""),
                                Uri(STRANGER, "note"), Uri("com.orvikgames.gone", "note"), Uri("..", "note")}) {
    EXPECT_THROW(provider.Write(uri, "x"), DeviceError) << uri.authority << " " << uri.fileName;
    EXPECT_THROW(provider.Read(uri), DeviceError) << uri.authority << " " << uri.fileName;
  }

  // The asynchronous call reports the refusal through its result instead of throwing, and not
  // before the next Poll.
  const auto refused = provider.SaveAsync(Uri(STRANGER, "note"), "x");
  EXPECT_FALSE(refused->isDone);
  phone.Poll();
  EXPECT_TRUE(refused->isDone && !refused->savingResult);
}

TEST_F(DesktopPhoneTest, KeychainIsSealedAndReachesOnlyAppsWithOurSignature) {
  DesktopPhone phone(Options(OWN));
  phone.GetKeychain().SetValue("password", "swordfish", {SIBLING, STRANGER});

  EXPECT_EQ(DesktopPhone(Options(SIBLING)).GetKeychain().GetValue("password"), "swordfish");
  // The stranger is skipped without an error, and not even an empty keychain folder is made for
  // it.
  EXPECT_FALSE(Files::Exists(folder.KeychainFolder(STRANGER)));
  const std::string entries = folder.KeychainFolder(OWN);
  EXPECT_THAT(*Files::Read(entries + "/" + Files::List(entries).at(0)), Not(HasSubstr("swordfish")));
  struct stat key{};
  ASSERT_EQ(stat(folder.KeychainKeyFile().c_str(), &key), 0);
  // The key file opens every entry on the device, so group and others get no rights to it.
  EXPECT_EQ(key.st_mode & (S_IRWXG | S_IRWXO), 0u);

  // Entries sealed with a lost key cannot be opened again. The keychain must then look empty, not
  // throw.
  Files::Remove(folder.KeychainKeyFile());
  EXPECT_FALSE(DesktopPhone(Options(SIBLING)).GetKeychain().CanGetFirstValue());
}

TEST_F(DesktopPhoneTest, ASecondStartHandsItsLinkToTheFirst) {
  std::vector<std::string> links;
  const Engine::Object listener;
  Engine::Application::OnDeepLink.Subscribe(&listener, [&links](const std::string& link) { links.push_back(link); });
  {
    DesktopPhone first(Options(OWN));
    // False means that no other copy is running and the caller has to deal with the link itself. A
    // running sibling does not count, as the next line shows.
    EXPECT_FALSE(first.HandOverToRunningCopy("own://launch"));
    EXPECT_FALSE(DesktopPhone(Options(SIBLING)).HandOverToRunningCopy("sibling://launch"));
    // A start without a link is still handed over, but it raises no event, so only two links
    // arrive.
    for (const char* link : {"own://?a", "", "own://?b"})
      EXPECT_TRUE(DesktopPhone(Options(OWN)).HandOverToRunningCopy(link));
    first.Poll();
    first.Poll();
  }
  EXPECT_THAT(links, ElementsAre("own://?a", "own://?b"));
  // The first phone went with its block, so a new start finds nobody to hand over to.
  EXPECT_FALSE(DesktopPhone(Options(OWN)).HandOverToRunningCopy(""));
}

TEST_F(DesktopPhoneTest, LinksGoOnlyToAppsThatTakeThem) {
  std::vector<std::string> opened;
  DesktopPhoneOptions options = Options(OWN);
  // Catches what would be opened, so that the test starts no browser or other program.
  options.onOpenLink = [&opened](const std::string& link) { opened.push_back(link); };
  DesktopPhone phone(options);
  // Written after the phone was made, so the settings have to be read when a link is opened.
  folder.WriteSettings({.storeApps = {"com.store"}});
  Intents& intents = phone.GetIntents();

  // Refused are a file address, a text that a program could take for an option, a store that is
  // not listed, a link that the sibling does not take, a web address for an unknown package, and
  // an empty one.
  const std::pair<std::string, std::string> refused[] = {{"file:///etc/passwd", ""},  {"--help", "com.store"},
                                                         {"market://a", "com.other"}, {"own://a", SIBLING},
                                                         {"https://a.example", "x"},  {"", ""}};
  for (const auto& [url, package] : refused) EXPECT_THROW(intents.StartView(url, package), DeviceError) << url;
  EXPECT_THROW(intents.Launch("com.orvikgames.gone"), DeviceError);

  intents.StartView("https://a.example/", "");
  intents.StartView("market://a", "com.store");
  intents.StartView("sibling://?t", SIBLING);
  intents.Launch(SIBLING);
  EXPECT_THAT(opened, ElementsAre("https://a.example/", "market://a", "sibling://?t", "package:" + SIBLING));
}

TEST_F(DesktopPhoneTest, StartsAnotherPackageWithTheLinkAsOneArgument) {
  // The space, quote, semicolon and $(...) would split the link or run a command if it passed
  // through a shell unquoted.
  const std::string link = "sibling://?a b;$(false)'";
  DesktopPhoneOptions sibling = Options(SIBLING);
  // The last element becomes $0, the file to write, and the arguments that follow are $@. Writing
  // to a second name and renaming it makes the file appear complete, so the waiting loop cannot
  // read half of it.
  sibling.launchCommand = {"sh", "-c", R"(printf '%s|' "$@" >"$0.new" && mv "$0.new" "$0")", device / "arguments"};
  DesktopPhone{sibling};

  DesktopPhone(Options(OWN)).GetIntents().StartView(link, SIBLING);
  // The launched program runs on its own, so the test looks every 5 ms, for about ten seconds at
  // most.
  for (int tries = 0; tries < 2000 && !Files::Exists(device / "arguments"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(Files::Read(device / "arguments"), "--link|" + link + "|");
}

TEST_F(DesktopPhoneTest, GalleryKeepsEveryPhotoAndReportsAFailure) {
  DesktopPhone phone(Options(OWN));
  const Engine::Pixels photo{1, 1, {10, 20, 30, 0}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(phone.GetGallery().SaveImageToGallery(photo, "Album", "7"), Gallery::Permission::Granted);
  }
  // The second photo has the same name and gets a number instead of replacing the first.
  EXPECT_THAT(Files::List(device / "Pictures/Album"), ElementsAre("7 (2).png", "7.png"));
  // The photo had alpha 0; it is stored opaque, with its colour unchanged.
  EXPECT_THAT(Engine::DecodeImage(*Files::Read(device / "Pictures/Album/7.png"))->rgba, ElementsAre(10, 20, 30, 255));

  // A file in place of the album is an error and throws, whereas a folder without write permission
  // is reported as Denied.
  Files::Write(device / "Pictures/Blocked", "");
  EXPECT_THROW(phone.GetGallery().SaveImageToGallery(photo, "Blocked", "7"), DeviceError);
  const Testing::ReadOnlyFolder readOnly(device / "Pictures/Album");
  EXPECT_EQ(phone.GetGallery().SaveImageToGallery(photo, "Album", "8"), Gallery::Permission::Denied);
}

}  // namespace
}  // namespace Device
