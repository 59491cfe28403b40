#include <gmock/gmock.h>

#include <QBuffer>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "capture/archive/HistoryExport.h"
#include "capture/archive/HistoryImport.h"
#include "storage/ContentHash.h"
#include "storage/SQLiteConnection.h"
#include "storage/StorageDirectory.h"
#include "support/Fakes.h"
#include "support/LogRecorder.h"
#include "support/StoreFixture.h"

namespace nimbrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::textClip;
using Type = ArchiveRecord::Type;

constexpr archive::Cost kCheap{4, 1, 1};

/// A user's history, with a key of its own.
struct Home {
  QTemporaryDir folder;
  QString directory = makeStorageDirectory(folder.path());
  testing::FakeSecretStore secrets;
  SystemRandom random;
  HistoryCipher cipher{secrets, random};
  testing::ManualClock clock;
  SettingsValues settings;
  std::unique_ptr<ClipDatabase> database = std::make_unique<ClipDatabase>(databasePath(directory), cipher);
  BlobFiles files{directory, cipher, clock};

  void save(const QList<ClipItem>& clips) { ASSERT_TRUE(database->saveMany(clips)); }
  [[nodiscard]] QList<ClipItem> clips() {
    QList<ClipItem> found;
    for (const ClipRef& clip : database->loadAll().clips)
      found.append(clip->clip);
    return found;
  }
  [[nodiscard]] qsizetype fileCount() const {
    return QDir(directory + u"/Images"_s).entryList(QDir::Files).size() +
           QDir(directory + u"/Rich"_s).entryList(QDir::Files).size();
  }
};

class HistoryArchiveTest : public ::testing::Test {
 protected:
  QByteArray exported(ExportedSecrets secrets = ExportedSecrets::leftOut) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ArchiveWriter writer(buffer, from.random);
    EXPECT_TRUE(writer.begin("palabra", kCheap));
    const auto done = exportHistory(from.database->loadAll().clips, secrets, from.files, from.clock, writer);
    EXPECT_TRUE(done);
    written = done.value_or(ExportCount{});
    return buffer.data();
  }
  /// An archive of records that nobody's history has.
  QByteArray made(const QList<ArchiveRecord>& records) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ArchiveWriter writer(buffer, from.random);
    EXPECT_TRUE(writer.begin("palabra", kCheap));
    for (const ArchiveRecord& record : records)
      EXPECT_TRUE(writer.write(record));
    EXPECT_TRUE(writer.finish());
    return buffer.data();
  }
  static QByteArray json(const ClipItem& clip) { return QJsonDocument(clipToJson(clip)).toJson(); }
  std::variant<ImportCount, ArchiveError, ImportError> imported(QByteArray archive) {
    QBuffer buffer(&archive);
    buffer.open(QIODevice::ReadOnly);
    ArchiveReader reader(buffer);
    EXPECT_EQ(reader.begin("palabra"), std::nullopt);
    return HistoryImport(
               {.database = *to.database, .files = to.files, .clock = to.clock, .settings = to.settings})
        .run(reader);
  }
  ImportCount count(const QByteArray& archive) { return std::get<ImportCount>(imported(archive)); }

  [[nodiscard]] ClipItem picture(const QByteArray& bytes) {
    ClipItem clip = textClip(u""_s);
    clip.textHash.reset();
    clip.imageFile = clipIdText(clip.id) + u".png"_s;
    clip.imageHash = sha256Hex(bytes);
    EXPECT_TRUE(from.files.saveImage(bytes, *clip.imageFile));
    return clip;
  }
  [[nodiscard]] ClipItem formatted(const QString& text, const QByteArray& rtf, const QString& extension) {
    ClipItem clip = textClip(text);
    clip.richFile = clipIdText(clip.id) + u'.' + extension;
    clip.richHash = sha256Hex(rtf);
    EXPECT_TRUE(from.files.saveRich(rtf, *clip.richFile));
    return clip;
  }
  static ClipItem secret(const QString& text) {
    ClipItem clip = textClip(text);
    clip.sensitive = true;
    return clip;
  }

  testing::LogRecorder log;
  Home from;
  Home to;
  ExportCount written;
};

TEST_F(HistoryArchiveTest, TakesEverythingAlong) {
  ClipItem collected = textClip(u"con todo"_s, 5000.25);
  collected.collection = u"trabajo"_s;
  collected.pinned = true;
  collected.sourceBundleID = u"org.example.App"_s;
  collected.sourceName = u"App"_s;
  ClipItem files = textClip(u"/tmp/a\n/tmp/b"_s, 4000);
  files.fileURLString = u"file:///tmp/a\nfile:///tmp/b"_s;
  ClipItem image = picture("pixeles");
  image.ocrText = u"leído"_s;
  from.save({collected, files, image, formatted(u"rico"_s, "{\\rtf1 rico}", u"rtf"_s),
             formatted(u"html"_s, "<b>html</b>", u"html"_s)});
  const QByteArray archive = exported();
  EXPECT_EQ(written, (ExportCount{.clips = 5}));
  EXPECT_EQ(count(archive).added, 5);
  const auto before = from.clips();
  const auto after = to.clips();
  ASSERT_EQ(after.size(), 5);
  for (const ClipItem& clip : before) {
    const auto same =
        std::find_if(after.begin(), after.end(), [&](const ClipItem& other) { return other.id == clip.id; });
    ASSERT_NE(same, after.end());
    ClipItem expected = clip;
    expected.imageFile = same->imageFile;
    expected.richFile = same->richFile;
    // Of pictures only the picture's own.
    expected.textHash = same->textHash;
    EXPECT_EQ(*same, expected) << qPrintable(clip.text);
    if (clip.imageFile) {
      EXPECT_EQ(to.files.loadImageData(*same->imageFile), "pixeles"_ba);
    }
    if (clip.richFile) {
      EXPECT_EQ(to.files.loadRichData(*same->richFile), from.files.loadRichData(*clip.richFile));
      EXPECT_EQ(same->richFile->section(u'.', -1), clip.richFile->section(u'.', -1));
    }
  }
}

TEST_F(HistoryArchiveTest, LeavesSecretsOutUnlessAskedFor) {
  from.save({textClip(u"a"_s), secret(u"clave"_s)});
  QByteArray archive = exported();
  EXPECT_EQ(written, (ExportCount{.clips = 1, .secrets = 1}));
  EXPECT_EQ(count(archive).added, 1);
  archive = exported(ExportedSecrets::included);
  EXPECT_EQ(written, (ExportCount{.clips = 2}));
  EXPECT_EQ(count(archive).added, 1);
  const auto clips = to.clips();
  EXPECT_TRUE(std::any_of(clips.begin(), clips.end(),
                          [](const ClipItem& clip) { return clip.text == u"clave" && clip.isSensitive(); }));
}

TEST_F(HistoryArchiveTest, LeavesOutWhatHasExpired) {
  ClipItem clip = secret(u"clave"_s);
  clip.expiresAt = from.clock.now() + 60s;
  from.save({clip});
  const QByteArray archive = exported(ExportedSecrets::included);
  to.clock.advance(61s);
  EXPECT_EQ(count(archive).unwanted, 1);
  from.clock.advance(61s);
  exported(ExportedSecrets::included);
  EXPECT_EQ(written.clips, 0);
}

TEST_F(HistoryArchiveTest, ImportingTwiceAddsNothing) {
  from.save({textClip(u"a"_s), picture("pixeles"), formatted(u"rico"_s, "{\\rtf1}", u"rtf"_s)});
  const QByteArray archive = exported();
  EXPECT_EQ(count(archive).added, 3);
  const auto clips = to.clips();
  const qsizetype files = to.fileCount();
  const ImportCount again = count(archive);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.known, 3);
  EXPECT_EQ(to.clips(), clips);
  EXPECT_EQ(to.fileCount(), files);
}

TEST_F(HistoryArchiveTest, MergesByContentAndAddsPinAndCollection) {
  ClipItem archived = textClip(u"igual"_s, 9000);
  archived.collection = u"casa"_s;
  archived.pinned = true;
  from.save({archived});
  const ClipItem mine = textClip(u"igual"_s, 500);
  to.save({mine});
  EXPECT_EQ(count(exported()).known, 1);
  const auto clips = to.clips();
  ASSERT_EQ(clips.size(), 1);
  EXPECT_EQ(clips.first().id, mine.id);
  EXPECT_EQ(clips.first().date, mine.date);
  EXPECT_EQ(clips.first().collection, u"casa"_s);
  EXPECT_TRUE(clips.first().pinned);
}

TEST_F(HistoryArchiveTest, WhatIsMineStays) {
  ClipItem archived = textClip(u"igual"_s);
  archived.collection = u"suya"_s;
  archived.pinned = true;
  from.save({archived});
  ClipItem mine = textClip(u"igual"_s);
  mine.collection = u"mía"_s;
  mine.pinned = true;
  to.save({mine});
  count(exported());
  EXPECT_EQ(to.clips(), QList<ClipItem>{mine});
}

TEST_F(HistoryArchiveTest, TheSameContentTwiceInAnArchiveIsOneClip) {
  const QByteArray archive =
      made({{Type::clip, json(textClip(u"a"_s))}, {Type::clip, json(textClip(u"a"_s))}});
  EXPECT_EQ(count(archive).added, 1);
  EXPECT_EQ(to.clips().size(), 1);
}

TEST_F(HistoryArchiveTest, AnIdThatIsTakenIsReplaced) {
  ClipItem theirs = textClip(u"suyo"_s);
  const ClipItem mine = textClip(u"mío"_s);
  theirs.id = mine.id;
  from.save({theirs});
  to.save({mine});
  EXPECT_EQ(count(exported()).added, 1);
  EXPECT_EQ(to.clips().size(), 2);
}

TEST_F(HistoryArchiveTest, GradesTextsThatNobodyHasGraded) {
  const QString token = u"ghp_"_s + u"aB3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5"_s;
  ClipItem clip = textClip(token);
  clip.richFile = u"x.rtf"_s;
  const QByteArray archive =
      made({{Type::clip, json(clip)}, {Type::rich, "{\\rtf1 " + token.toUtf8() + "}"}});
  EXPECT_EQ(count(archive).added, 1);
  EXPECT_TRUE(to.clips().first().isSensitive());
  EXPECT_TRUE(to.clips().first().expiresAt.has_value());
  EXPECT_EQ(to.clips().first().richFile, std::nullopt);
  EXPECT_EQ(to.fileCount(), 0);
}

TEST_F(HistoryArchiveTest, CredentialsAreUnwantedWhereNoneAreKept) {
  to.settings.sensitiveExpiry = 0;
  const ClipItem clip = textClip(u"ghp_aB3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5"_s);
  EXPECT_EQ(count(made({{Type::clip, json(clip)}})).unwanted, 1);
  EXPECT_TRUE(to.clips().isEmpty());
}

TEST_F(HistoryArchiveTest, DoesNotBelieveWhatAnArchiveSaysOfItsContent) {
  ClipItem clip = textClip(u"uno"_s);
  clip.textHash = sha256Hex("otro");
  clip.imageFile = u"../../fuera.png"_s;
  EXPECT_EQ(count(made({{Type::clip, json(clip)}, {Type::image, "pixeles"}})).added, 1);
  const ClipItem added = to.clips().first();
  EXPECT_EQ(added.imageHash, sha256Hex("pixeles"));
  EXPECT_FALSE(added.imageFile->contains(u'/'));
  EXPECT_EQ(to.fileCount(), 1);
}

TEST_F(HistoryArchiveTest, CountsWhatMakesNoSense) {
  ClipItem lost = textClip(u""_s);
  lost.imageFile = u"a.png"_s;
  const ImportCount result = count(made({{Type::clip, "no es JSON"},
                                         {Type::image, "de nadie"},
                                         {Type::clip, json(lost)},
                                         {Type::clip, json(textClip(u"bien"_s))}}));
  EXPECT_EQ(result.failed, 2);
  EXPECT_EQ(result.added, 1);
  EXPECT_EQ(to.fileCount(), 0);
}

TEST_F(HistoryArchiveTest, ADamagedArchiveChangesNothing) {
  from.save({picture(QByteArray(3'000'000, 'p')), textClip(u"a"_s)});
  QByteArray archive = exported();
  archive.chop(1);
  EXPECT_EQ(std::get<ArchiveError>(imported(archive)), ArchiveError::damaged);
  EXPECT_TRUE(to.clips().isEmpty());
  EXPECT_EQ(to.fileCount(), 0);
}

TEST_F(HistoryArchiveTest, AnImportThatCannotBeStoredLeavesNoFiles) {
  from.save({picture("pixeles")});
  const QByteArray archive = exported();
  to.database.reset();
  QFile::remove(databasePath(to.directory));
  ASSERT_TRUE(QDir().mkpath(databasePath(to.directory)));
  to.database = std::make_unique<ClipDatabase>(databasePath(to.directory), to.cipher);
  EXPECT_EQ(std::get<ImportError>(imported(archive)), ImportError::database);
  EXPECT_EQ(to.fileCount(), 0);
}

TEST_F(HistoryArchiveTest, APictureThatCannotBeReadIsCountedAndLeftOut) {
  ClipItem clip = picture("pixeles");
  from.files.removeImage(*clip.imageFile);
  from.save({clip, textClip(u"a"_s)});
  exported();
  EXPECT_EQ(written, (ExportCount{.clips = 1, .unreadable = 1}));
}

TEST_F(HistoryArchiveTest, AReaderMeanwhileCostsNoPictures) {
  from.save({picture("pixeles")});
  const QByteArray archive = exported();
  SQLiteConnection reader(databasePath(to.directory).toUtf8());
  reader.execute("BEGIN; SELECT COUNT(*) FROM clips");
  EXPECT_EQ(count(archive).added, 1);
  EXPECT_EQ(to.files.loadImageData(*to.clips().first().imageFile), "pixeles"_ba);
}

TEST_F(HistoryArchiveTest, WhatHasLostItsFileGetsItBack) {
  from.save({picture("pixeles"), formatted(u"rico"_s, "{\\rtf1}", u"rtf"_s)});
  const QByteArray archive = exported();
  count(archive);
  QDir(to.directory + u"/Images"_s).removeRecursively();
  QDir().mkdir(to.directory + u"/Images"_s);
  for (const ClipItem& clip : to.clips()) {
    ClipItem bare = clip;
    bare.richFile.reset();
    bare.richHash.reset();
    to.save({bare});
  }
  EXPECT_EQ(count(archive).known, 2);
  for (const ClipItem& clip : to.clips()) {
    if (clip.isImage()) {
      EXPECT_EQ(to.files.loadImageData(*clip.imageFile), "pixeles"_ba);
    } else {
      EXPECT_EQ(to.files.loadRichData(clip.richFile.value_or(QString())), "{\\rtf1}"_ba);
    }
  }
}

TEST_F(HistoryArchiveTest, APictureThatBelongsToATextIsDropped) {
  ClipItem clip = textClip(u"uno"_s);
  clip.textHash.reset();
  clip.imageHash = u"x"_s;
  EXPECT_EQ(count(made({{Type::clip, json(clip)}, {Type::image, "pixeles"}})).added, 1);
  EXPECT_TRUE(to.clips().first().isText());
  EXPECT_EQ(to.clips().first().imageHash, std::nullopt);
  EXPECT_EQ(to.fileCount(), 0);
}

TEST_F(HistoryArchiveTest, APictureThatCallsItselfAFileIsAPictureOnce) {
  ClipItem clip = textClip(u"uno"_s);
  clip.imageFile = u"a.png"_s;
  clip.fileURLString = u"file:///tmp/a"_s;
  const QByteArray archive = made({{Type::clip, json(clip)}, {Type::image, "pixeles"}});
  EXPECT_EQ(count(archive).added, 1);
  EXPECT_EQ(count(archive).known, 1);
}

TEST_F(HistoryArchiveTest, WhatAnArchiveCallsHarmlessIsGradedAllTheSame) {
  ClipItem clip = textClip(u"ghp_aB3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5"_s);
  clip.sensitive = false;
  count(made({{Type::clip, json(clip)}}));
  EXPECT_TRUE(to.clips().first().isSensitive());
}

TEST_F(HistoryArchiveTest, SecretsLiveAsLongAsTheReceiverWants) {
  to.settings.sensitiveExpiry = 60;
  ClipItem clip = secret(u"clave"_s);
  count(made({{Type::clip, json(clip)}}));
  EXPECT_EQ(to.clips().first().expiresAt, Timestamp(to.clock.now()) + 60s);
  to.settings.sensitiveExpiry = 0;
  EXPECT_EQ(count(made({{Type::clip, json(secret(u"otra"_s))}})).unwanted, 1);
}

TEST_F(HistoryArchiveTest, MergingNeverMakesASecretLessOfOne) {
  ClipItem mine = secret(u"clave"_s);
  mine.expiresAt = to.clock.now() + 60s;
  to.save({mine});
  ClipItem archived = textClip(u"clave"_s);
  archived.pinned = true;
  archived.collection = u"c"_s;
  count(made({{Type::clip, json(archived)}}));
  EXPECT_EQ(to.clips(), QList<ClipItem>{mine});
}

TEST_F(HistoryArchiveTest, MergingMakesASecretOfOneThatWasNone) {
  to.save({textClip(u"clave"_s)});
  count(made({{Type::clip, json(secret(u"clave"_s))}}));
  EXPECT_TRUE(to.clips().first().isSensitive());
  EXPECT_TRUE(to.clips().first().expiresAt.has_value());
}

TEST_F(HistoryArchiveTest, RefusesClipsThatNobodyCouldHaveCopied) {
  ClipItem late = textClip(u"tarde"_s);
  late.date = timestampFromUnixSeconds(1e300);
  const ClipItem huge = textClip(QString(2'000'000, u'x'));
  EXPECT_EQ(count(made({{Type::clip, json(late)}, {Type::clip, json(huge)}})).failed, 2);
  EXPECT_TRUE(to.clips().isEmpty());
}

TEST_F(HistoryArchiveTest, ABlankCollectionIsNone) {
  ClipItem clip = textClip(u"uno"_s);
  clip.collection = u" "_s;
  count(made({{Type::clip, json(clip)}}));
  EXPECT_EQ(to.clips().first().collection, std::nullopt);
  EXPECT_FALSE(to.clips().first().pinned);
}

TEST_F(HistoryArchiveTest, RowsThatCannotBeReadAreNotOverwritten) {
  ClipItem mine = textClip(u"mío"_s);
  to.save({mine});
  SQLiteConnection(databasePath(to.directory).toUtf8()).execute("UPDATE clips SET payload = x'4252564e3141'");
  ClipItem theirs = textClip(u"suyo"_s);
  theirs.id = mine.id;
  EXPECT_EQ(count(made({{Type::clip, json(theirs)}})).added, 1);
  EXPECT_EQ(to.database->count(), 2);
}

TEST_F(HistoryArchiveTest, TellsHowManyThereAreNow) {
  from.save({textClip(u"a"_s), textClip(u"b"_s)});
  to.save({textClip(u"c"_s)});
  EXPECT_EQ(count(exported()).unpinned, 3);
}

}  // namespace
}  // namespace nimbrel
