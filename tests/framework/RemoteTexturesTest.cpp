/*
 * Follows remote pictures from download to display: a queue fetches them from a local server into
 * the shared folder, consumers ask for them by address, and a collector deletes those that are no
 * longer needed. Tests can hold the server's answers to look at the queue while it is full.
 * Callbacks add to one list of results, whose order shows who was answered and when. A request
 * succeeds only if the current run knows the texture, so a download for the same address comes
 * first.
 */
#include "engine/net/Http.h"
#include "framework/media/TextureComponent.h"
#include "framework/textures/RemoteTexturesGCManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "tests/framework/FrameworkApp.h"
#include "tests/support/LoopbackServer.h"

namespace Testing {
namespace {

using OrvikCore::RemoteTexturesManager;
using OrvikCore::MediaGeneric::TextureComponent;
using OrvikCore::RemoteTexturesGC::RemoteTexturesGCManager;
using testing::ElementsAre;
using Result = RemoteTexturesManager::ResultType;
using enum Result;

struct RemoteTexturesTest : testing::Test {
  static RemoteTexturesManager& Manager() { return *RemoteTexturesManager::Instance; }

  // The width is also the path, so asking twice for one width gives the same address and the
  // server's request count shows repeated downloads.
  std::string Picture(int width) { return server.Serve("/" + std::to_string(width), Png(width)); }
  // Returns the name under which the texture is stored; the outcome goes into the results.
  std::string Download(const std::string& url) {
    return Manager().DownloadTextureIfNeeded(url, [this](Result result) { results.push_back(result); }, true);
  }
  /// Asks as a consumer does; the answer goes into the results.
  void Request(const std::string& url) {
    Manager().RequestTexture(
        url, [this](const std::string&) { results.push_back(Success); }, [this] { results.push_back(Failure); });
  }

  TemporaryFolder device;
  LoopbackServer server;
  std::vector<Result> results;
  // Declared last and so destroyed first, because its callbacks write to the results and its
  // downloads use the server.
  std::optional<FrameworkApp> app{std::in_place, device, FIRST_APP};
};

// Twelve pictures are asked for while the server holds its answers: ten are in flight and two
// wait. Asking for the first again is answered at once as already in progress and costs no further
// request, so the server sees twelve in the end.
TEST_F(RemoteTexturesTest, TenDownloadsRunAtOnceAndAnUrgentOneJumpsTheQueue) {
  server.Hold();
  std::vector<std::string> names;
  for (int width = 1; width <= 12; ++width) names.push_back(Download(Picture(width)));
  Download(Picture(1));
  EXPECT_THAT(results, ElementsAre(AlreadyInProgress));
  app->Step(5);
  EXPECT_EQ(Engine::Http::InFlight(), 10);

  // These two end as soon as their turn comes, which shows the order of the queue.
  std::string order;
  for (const char* url : {"a", "b"}) {
    names.push_back(Manager().DownloadTextureIfNeeded(url, [&order, url](Result) { order += url; }, true));
  }
  // The last name is that of b, which was queued after a. Moving it to the front gives the order
  // ba.
  Manager().PutOnTopOfTheDownloadRequestsQueueIfInQueue(names.back());
  server.Release();
  app->Settle();
  EXPECT_EQ(order, "ba");
  EXPECT_EQ(std::ranges::count(results, Success), 12);
  EXPECT_EQ(server.Requests().size(), 12u);
}

// Each address must give exactly one failure and one log entry that names it. The list covers an
// error status, a page in place of a picture, broken and cut-off pictures, and local files,
// reached directly or through a redirect.
TEST_F(RemoteTexturesTest, ABadAnswerOrAddressFailsAndLeavesNoFile) {
  // A real picture, so that reading it would succeed. The failures for local addresses must come
  // from refusing the address.
  Engine::Files::Write(device / "private.png", Png(1));
  // The slash operator binds more tightly than the plus, so the path is joined first and then gets
  // its scheme.
  const std::string local = "file://" + device / "private.png";
  const std::string urls[] = {
      server.Url("/missing"),
      server.Serve("/page", "<html>Sign in to the network</html>"),
      server.Serve("/half", Png(50).substr(0, 45)),
      server.Handle("/cut", [](const auto&) { return LoopbackServer::Reply{.body = Png(50), .isCut = true}; }),
      server.Handle("/moved", [local](const auto&) { return LoopbackServer::Reply{"", 302, {{"Location", local}}}; }),
      local,
      device / "private.png"};
  for (const std::string& url : urls) {
    results.clear();
    Download(url);
    app->Settle();
    EXPECT_THAT(results, ElementsAre(Failure)) << url;
    EXPECT_EQ(app->CountLogged("uri[" + url + "]"), 1) << url;
  }
  EXPECT_THAT(Engine::Files::List(SharedFolderOf(device, FIRST_APP)), ElementsAre("exists.txt"));
}

// While the folder is read-only, both the download and the request that follows it get a failure.
// The address must not stay marked as failed or in progress, so the same download succeeds once
// the folder can be written.
TEST_F(RemoteTexturesTest, ADownloadThatCannotBeSavedFailsAndCanBeTriedAgain) {
  {
    const ReadOnlyFolder readOnly(SharedFolderOf(device, FIRST_APP));
    Download(Picture(1));
    Request(Picture(1));
    app->Settle();
  }
  Download(Picture(1));
  app->Settle();
  EXPECT_THAT(results, ElementsAre(Failure, Failure, Success));
}

// The first app's earlier run makes it the keeper of shared files, so the second app's download
// lands there. In the new run the first request fails because its manager has not met the address
// yet. The download then finds the file and answers at once, and the next request succeeds, all
// with a single request to the server.
TEST_F(RemoteTexturesTest, WhatOneAppDownloadsAnotherFindsOnDisk) {
  // Emplace destroys the old app before it makes the new one, so two runs never overlap.
  app.emplace(device, SECOND_APP);
  const std::string name = Download(Picture(7));
  app->Settle();

  app.emplace(device, FIRST_APP);
  Request(Picture(7));
  Download(Picture(7));
  Request(Picture(7));
  EXPECT_THAT(results, ElementsAre(Success, Failure, Success, Success));
  EXPECT_EQ(app->LoadShared(name)->Width(), 7);
  EXPECT_EQ(server.Requests().size(), 1u);
}

// After a discard neither the download nor the waiting request may call back, so the one Success
// comes from the later download. The request object itself is marked as done without success, so
// that code which watches it does not wait on.
TEST_F(RemoteTexturesTest, DiscardedRequestsEndWithoutACallback) {
  server.Hold();
  RemoteTexturesManager::RequestPtr request;
  ASSERT_TRUE(Manager().TryGetTextureDownloadRequestnProgress(Download(Picture(1)), request));
  Request(Picture(1));
  Manager().StopAndDiscardAllDownloads();
  EXPECT_TRUE(request->isDone && !request->isSuccess);

  server.Release();
  Download(Picture(1));
  app->Settle();
  EXPECT_THAT(results, ElementsAre(Success));
}

// Texture a has two consumers, b has one and loose has none. When Library drops a, EndSession
// still needs it; when that lets go too, the file is deleted. The third stays, because it never
// had a consumer to lose.
TEST_F(RemoteTexturesTest, ATextureIsDeletedWhenItsLastConsumerDropsIt) {
  const std::string a = Download(Picture(1)), b = Download(Picture(2)), loose = Download(Picture(3));
  app->Settle();
  RemoteTexturesGCManager::SetRequeredTextues("Library", {a, b}, true);
  RemoteTexturesGCManager::SetRequeredTextues("EndSession", {a}, true);

  // A new run, which shows that the lists of consumers outlast the app.
  app.emplace(device, FIRST_APP);
  Download(Picture(1));
  RemoteTexturesGCManager::SetRequeredTextues("Library", {b}, true);
  EXPECT_TRUE(app->Store().SharedTextureExists(a));
  RemoteTexturesGCManager::SetRequeredTextues("EndSession", {}, true);
  EXPECT_THAT(Engine::Files::List(SharedFolderOf(device, FIRST_APP)),
              testing::UnorderedElementsAre("exists.txt", b + ".png", loose + ".png"));
  Request(Picture(1));
  // The manager must forget a deleted texture, or it would report success for a file that is gone.
  EXPECT_EQ(results.back(), Failure);
}

struct TextureComponentTest : RemoteTexturesTest {
  bool ShowsPlaceholder() const { return app->Find("TextureLoading") != nullptr; }
  // The download is asked for first, because the component relies on the manager knowing the
  // address.
  void Load(const std::string& url) {
    Download(url);
    view->LoadTexture(url);
  }

  // Initialized after the base, whose app must exist before a node can be made. The dot names the
  // node's own image, and the other reference names the child that serves as placeholder.
  Engine::Ref<Engine::Node> node = app->MakeOnCanvas(R"({"size": [300, 200],
    "components": {"Image": {}, "TextureComponent": {"image": ".", "textureLoading": "TextureLoading"}},
    "children": [{"name": "TextureLoading", "base": "OrvikCore/Media/TextureLoading"}]})");
  Engine::Ref<TextureComponent> view = node->Get<TextureComponent>();
};

// At 0.05 seconds there is no placeholder yet, so quick pictures cause no flicker. At 0.35 its
// shine is right of the center and at 0.85 left of it, so the sweep has started again. The picture
// stays invisible until it arrives and fades in.
TEST_F(TextureComponentTest, ALatePictureHasASweepingPlaceholderUntilItFadesIn) {
  server.Hold();
  Load(Picture(8));
  app->Wait(0.05);
  EXPECT_FALSE(ShowsPlaceholder());
  app->Wait(0.3);
  ASSERT_TRUE(ShowsPlaceholder());
  EXPECT_GT(app->Find("Shine")->AnchoredPosition().x, 0);
  app->Wait(0.5);
  EXPECT_LT(app->Find("Shine")->AnchoredPosition().x, 0);
  EXPECT_EQ(view->GetAlpha(), 0);

  server.Release();
  EXPECT_TRUE(app->SettleUntil([this] { return view->GetAlpha() == 1; }));
  EXPECT_FALSE(ShowsPlaceholder());
  EXPECT_EQ(node->Get<Engine::Image>()->NativeSize().x, 8);
}

// There is no picture to show, so the placeholder has to stay after the failure, which is logged
// once.
TEST_F(TextureComponentTest, ALateFailureLeavesThePlaceholder) {
  server.Hold();
  Load(server.Url("/missing"));
  app->Wait(0.5);
  server.Release();
  app->Settle();
  EXPECT_TRUE(ShowsPlaceholder());
  EXPECT_EQ(app->CountLogged("TextureComponent AssignTextureToImage Error info"), 1);
}

// Showing the second picture must release the first, or the collector would keep it for ever.
// Destroying the node during the third load must release what it shows and let the late answer
// pass without an error.
TEST_F(TextureComponentTest, HoldsOnlyTheTextureItShowsAndMayGoWhileOneLoads) {
  // Keeps duplicates, so a texture held twice without a release would show up.
  std::multiset<std::string> held;
  const Engine::Object library;
  TextureComponent::OnTextureHeld.Subscribe(&library, [&held](const std::string& name) { held.insert(name); });
  TextureComponent::OnTextureReleased.Subscribe(&library, [&held](const std::string& name) { held.erase(name); });
  for (const int width : {1, 2}) {
    Load(Picture(width));
    app->Settle();
  }
  EXPECT_THAT(held, ElementsAre(Manager().GetTextureNameForUrl(Picture(2))));

  Load(Picture(3));
  node->Destroy();
  app->Settle();
  EXPECT_THAT(held, ElementsAre());
  EXPECT_THAT(app->Errors(), ElementsAre());
}

}  // namespace
}  // namespace Testing
