#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "capture/ClipboardStore.h"
#include "capture/DetectingTextGrader.h"
#include "integration/X11PasteboardFixture.h"
#include "storage/HistoryCipher.h"
#include "storage/RandomSource.h"

namespace nimbrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::SelectionOwner;

/// Secrets that another program copies on a real X server, until they expire.
class X11SecretExpiryTest : public testing::X11PasteboardFixture {
 protected:
  [[nodiscard]] bool holds(qsizetype count) {
    return QTest::qWaitFor([&] {
      store.tick();
      return store.items().size() == count;
    });
  }

  SettingsValues settings;
  testing::FakeWorkspace workspace;
  testing::ManualClock clock;
  testing::FakeSecretStore secrets;
  SystemRandom random;
  QTemporaryDir folder;
  HistoryCipher cipher{secrets, random};
  ClipDatabase database{folder.filePath(u"brevin.sqlite"_s), cipher};
  DetectingTextGrader grader;
  testing::FakeSideFiles files;
  testing::FakeImageTextQueue imageTexts;
  ClipboardStore store{{.settings = settings,
                        .pasteboard = pasteboard,
                        .workspace = workspace,
                        .clock = clock,
                        .database = database,
                        .grader = grader,
                        .files = files,
                        .images = codec,
                        .imageTexts = imageTexts,
                        .makeId = &QUuid::createUuid}};
};

TEST_F(X11SecretExpiryTest, TakesTheCardNumberFromTheProgramThatCopiedIt) {
  const SelectionOwner owner({{u"UTF8_STRING"_s, "4111 1111 1111 1111"}, {u"text/rtf"_s, "{\\rtf1 4111}"}});
  ASSERT_TRUE(holds(1));
  EXPECT_TRUE(store.items().at(0)->clip.isSensitive());
  EXPECT_EQ(store.items().at(0)->clip.expiresAt, clock.now() + 300s);
  EXPECT_TRUE(files.rich.isEmpty());
  clock.advance(299s);
  store.sweepExpired();
  EXPECT_EQ(store.items().size(), 1);
  EXPECT_TRUE(requestor.hasOwner());
  clock.advance(1s);
  store.sweepExpired();
  EXPECT_EQ(store.items().size(), 0);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !requestor.hasOwner(); }));
  EXPECT_TRUE(holds(0)) << "the clearing is no copy";
}

TEST_F(X11SecretExpiryTest, TakesALetterWithAKeyInItToo) {
  const auto owner = copy("Hola:\nla clave (AKIAIOSFODNN7EXAMPLE), de ayer");
  ASSERT_TRUE(holds(1));
  EXPECT_TRUE(store.items().at(0)->clip.isSensitive());
  clock.advance(300s);
  store.sweepExpired();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !requestor.hasOwner(); }));
}

TEST_F(X11SecretExpiryTest, LeavesWhatSomebodyCopiedLater) {
  const auto card = copy("4111 1111 1111 1111");
  ASSERT_TRUE(holds(1));
  const auto later = copy("otra cosa");
  ASSERT_TRUE(holds(2));
  clock.advance(300s);
  store.sweepExpired();
  EXPECT_TRUE(holds(1));
  EXPECT_EQ(requestor.paste(u"UTF8_STRING"_s), QByteArray("otra cosa"));
}

}  // namespace
}  // namespace nimbrel
