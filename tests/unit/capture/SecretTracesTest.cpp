#include <gmock/gmock.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "capture/ClipFiles.h"
#include "capture/ClipboardStore.h"
#include "capture/DetectingTextGrader.h"
#include "platform/PasteboardTypes.h"
#include "storage/BlobFiles.h"
#include "storage/StorageDirectory.h"
#include "support/Fakes.h"
#include "support/LogRecorder.h"

namespace nimbrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/// The history with real files and a real database, which seals what it stores or, without a key, does not.
class SecretTraces : public ::testing::TestWithParam<bool> {
 protected:
  SecretTraces() { secrets.findStatus = GetParam() ? 0 : 1; }

  ClipboardStore& launch() {
    cipher = std::make_unique<HistoryCipher>(secrets, random);
    blobs = std::make_unique<BlobFiles>(directory, *cipher, clock);
    files = std::make_unique<ClipFiles>(*blobs, codec);
    database = std::make_unique<ClipDatabase>(databasePath(directory), *cipher);
    store = std::make_unique<ClipboardStore>(ClipboardStoreParts{.settings = settings,
                                                                 .pasteboard = pasteboard,
                                                                 .workspace = workspace,
                                                                 .clock = clock,
                                                                 .database = *database,
                                                                 .grader = grader,
                                                                 .files = *files,
                                                                 .images = codec,
                                                                 .imageTexts = imageTexts,
                                                                 .makeId = &QUuid::createUuid});
    return *store;
  }
  ~SecretTraces() override { quit(); }

  void quit() {
    store.reset();
    if (files) files->finish();
    database.reset();
    files.reset();
  }

  /// Copies a text with its formatting, and lets everything that follows happen.
  void copy(const QString& text) {
    PasteboardSnapshot snapshot;
    snapshot.types = {pasteboardType::plainText.toString(), pasteboardType::rtf.toString()};
    snapshot.text = text;
    snapshot.rtf = "{\\rtf1 " + text.toUtf8() + "}";
    pasteboard.copy(snapshot);
    store->tick();
    settle();
  }
  void settle() {
    grader.finish();
    files->finish();
    database->checkpoint();
  }
  void expire() {
    clock.advance(std::chrono::seconds(settings.sensitiveExpiry));
    store->tick();
    settle();
  }

  /// The names of the files in which a text can be read.
  [[nodiscard]] QStringList tracesOf(const QString& text) const {
    const QList<QByteArray> forms{text.toUtf8(),
                                  QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
                                  text.toUtf8().toBase64(), text.toUtf8().toHex()};
    QStringList found;
    QDirIterator all(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
      QFile file(all.next());
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      for (const QByteArray& form : forms) {
        if (bytes.contains(form)) found.append(file.fileName());
      }
    }
    return found;
  }
  [[nodiscard]] qsizetype richFiles() const {
    return QDir(directory + u"/Rich"_s).entryList(QDir::Files).size();
  }

  testing::LogRecorder log;
  QTemporaryDir home;
  QString directory = makeStorageDirectory(home.path());
  SettingsValues settings;
  testing::FakePasteboard pasteboard;
  testing::FakeWorkspace workspace;
  testing::ManualClock clock;
  testing::FakeSecretStore secrets;
  testing::FakeImageCodec codec;
  testing::FakeImageTextQueue imageTexts;
  SystemRandom random;
  DetectingTextGrader grader;
  std::unique_ptr<HistoryCipher> cipher;
  std::unique_ptr<BlobFiles> blobs;
  std::unique_ptr<ClipFiles> files;
  std::unique_ptr<ClipDatabase> database;
  std::unique_ptr<ClipboardStore> store;
};

TEST_P(SecretTraces, OfACardNumberAreGoneWhenItExpires) {
  const QString card = u"4111 1111 1111 1111"_s;
  launch();
  copy(u"antes"_s);
  copy(card);
  ASSERT_EQ(store->items().size(), 2);
  EXPECT_TRUE(store->items().at(0)->clip.isSensitive());
  EXPECT_EQ(store->items().at(0)->clip.expiresAt, clock.now() + 300s);
  EXPECT_TRUE(store->search(u"4111"_s).isEmpty());
  EXPECT_EQ(richFiles(), 1) << "of the text before";
  EXPECT_EQ(tracesOf(card).isEmpty(), GetParam());
  EXPECT_EQ(pasteboard.currentText(), card);
  expire();
  EXPECT_EQ(store->items().size(), 1);
  EXPECT_EQ(pasteboard.currentText(), std::nullopt);
  EXPECT_THAT(tracesOf(card), ::testing::IsEmpty());
  quit();
  EXPECT_THAT(tracesOf(card), ::testing::IsEmpty());
  EXPECT_FALSE(log.lines().join(u'\n').contains(u"4111"));
}

TEST_P(SecretTraces, OfALetterWithAKeyInItAreGoneWhenItExpires) {
  const QString letter =
      u"Hola, Ana:\nla clave es AKIAIOSFODNN7EXAMPLE.\nClave: AKIAIOSFODNN7EXAMPLE\nUn saludo"_s;
  launch();
  copy(letter);
  ASSERT_EQ(store->items().size(), 1);
  EXPECT_TRUE(store->items().at(0)->clip.isSensitive());
  EXPECT_TRUE(store->search(u"saludo"_s).isEmpty());
  EXPECT_EQ(richFiles(), 0);
  EXPECT_EQ(tracesOf(u"AKIAIOSFODNN7EXAMPLE"_s).isEmpty(), GetParam());
  expire();
  EXPECT_EQ(store->items().size(), 0);
  EXPECT_THAT(tracesOf(u"AKIAIOSFODNN7EXAMPLE"_s), ::testing::IsEmpty());
  quit();
  EXPECT_THAT(tracesOf(u"AKIAIOSFODNN7EXAMPLE"_s), ::testing::IsEmpty());
  EXPECT_FALSE(log.lines().join(u'\n').contains(u"AKIA"));
}

TEST_P(SecretTraces, OfWhatTheUserDoesNotWantAreNeverThere) {
  settings.sensitiveExpiry = 0;
  settings.softSensitiveExpiry = 0;
  launch();
  copy(u"4111 1111 1111 1111"_s);
  copy(u"carta\nde 4111 1111 1111 1111\nde ayer"_s);
  copy(u"483920"_s);
  EXPECT_EQ(store->items().size(), 0);
  EXPECT_THAT(tracesOf(u"4111 1111 1111 1111"_s), ::testing::IsEmpty());
  EXPECT_THAT(tracesOf(u"483920"_s), ::testing::IsEmpty());
  EXPECT_EQ(richFiles(), 0);
}

TEST_P(SecretTraces, LeaveThePasteboardAloneWhenSomethingElseIsThere) {
  launch();
  copy(u"4111 1111 1111 1111"_s);
  copy(u"otra cosa"_s);
  expire();
  EXPECT_EQ(store->items().size(), 1);
  EXPECT_EQ(pasteboard.currentText(), u"otra cosa"_s);
}

INSTANTIATE_TEST_SUITE_P(Keys, SecretTraces, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Sealed" : "WithoutAKey"; });

}  // namespace
}  // namespace nimbrel
