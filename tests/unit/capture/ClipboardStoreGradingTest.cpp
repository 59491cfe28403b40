#include <gmock/gmock.h>

#include <QSignalSpy>

#include "support/StoreFixture.h"

namespace nimbrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QString kLetter = u"Tu tarjeta es\n4111 1111 1111 1111\nSaludos"_s;

/// What becomes of texts that take time to grade: those of several lines, and those found in images.
class Grading : public testing::StoreFixture {
 protected:
  void gradeLines(const QString& text, SensitivityLevel level) { grader.lineGrades.insert(text, level); }
  /// Copies an image, in which a text is found.
  void copyImageWith(const QString& text) {
    copyImage("png");
    imageTexts.handler(clip(0).id, text);
  }
};

TEST_F(Grading, KeepsATextOfSeveralLinesOnlyOnceItIsGraded) {
  launch();
  grader.slow = true;
  copyRtf(kLetter, "{\\rtf1 carta}");
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(files.rich.isEmpty());
  grader.finish();
  EXPECT_EQ(texts(), QStringList{kLetter});
  EXPECT_FALSE(clip(0).sensitive);
  EXPECT_EQ(files.rich.size(), 1);
}

TEST_F(Grading, OfASecretInALineMasksTheWholeTextAndSetsItsExpiry) {
  gradeLines(kLetter, SensitivityLevel::hard);
  launch();
  copyRtf(kLetter, "{\\rtf1 carta}");
  ASSERT_EQ(texts(), QStringList{kLetter});
  EXPECT_TRUE(clip(0).isSensitive());
  EXPECT_EQ(clip(0).expiresAt, clip(0).date + 300s);
  EXPECT_FALSE(clip(0).richFile);
  EXPECT_TRUE(files.rich.isEmpty());
  EXPECT_TRUE(store().search(u"tarjeta"_s).isEmpty());
}

TEST_F(Grading, OfASecretInALineObeysTheUsersScale) {
  gradeLines(kLetter, SensitivityLevel::hard);
  settings.sensitiveExpiry = 0;
  launch();
  copyText(kLetter);
  EXPECT_TRUE(texts().isEmpty());
  settings.sensitiveExpiry = -1;
  copyText(kLetter);
  ASSERT_EQ(texts(), QStringList{kLetter});
  EXPECT_FALSE(clip(0).expiresAt);
  EXPECT_TRUE(clip(0).isSensitive());
}

TEST_F(Grading, CountsTheExpiryFromTheCopy) {
  gradeLines(kLetter, SensitivityLevel::hard);
  launch();
  grader.slow = true;
  copyText(kLetter);
  const Timestamp copied = clock.now();
  clock.advance(10s);
  grader.finish();
  ASSERT_EQ(texts().size(), 1);
  EXPECT_EQ(clip(0).date, copied);
  EXPECT_EQ(clip(0).expiresAt, copied + 300s);
}

TEST_F(Grading, PutsATextWhereItWasCopiedHoweverLongItTakes) {
  launch();
  grader.slow = true;
  copyText(u"uno"_s);
  copyText(u"dos\nlíneas"_s);
  copyText(u"tres"_s);
  EXPECT_EQ(texts(), (QStringList{u"tres"_s, u"uno"_s}));
  grader.finish();
  EXPECT_EQ(texts(), (QStringList{u"tres"_s, u"dos\nlíneas"_s, u"uno"_s}));
}

TEST_F(Grading, OfATextCopiedTwiceWhileItIsGradedKeepsOne) {
  launch();
  grader.slow = true;
  copyText(kLetter);
  copyText(u"otro"_s);
  copyText(kLetter);
  grader.finish();
  EXPECT_EQ(texts(), (QStringList{kLetter, u"otro"_s}));
}

TEST_F(Grading, AsksOnceForATextThatIsKnownOrHasOneLine) {
  launch();
  copySecret(u"-----BEGIN PRIVATE KEY-----\nabc"_s);
  copyText(u"una línea\n"_s);
  copyText(u"\n  otra  \n"_s);
  EXPECT_TRUE(grader.gradedTexts.isEmpty());
  EXPECT_EQ(texts().size(), 3);
}

TEST_F(Grading, OfATextFromAnotherDeviceLooksAtItsLinesToo) {
  gradeLines(kLetter, SensitivityLevel::hard);
  launch().addRemoteText(kLetter, RemoteDeviceType::iPhone);
  ASSERT_EQ(texts().size(), 1);
  EXPECT_TRUE(clip(0).isSensitive());
}

TEST_F(Grading, IsForgottenWhenTheHistoryIsCleared) {
  launch();
  grader.slow = true;
  files.slow = true;
  copyText(kLetter);
  copyImage("png");
  store().clearHistory();
  copyText(u"después\nde borrar"_s);
  grader.finish();
  files.finish();
  EXPECT_EQ(texts(), QStringList{u"después\nde borrar"_s});
  EXPECT_TRUE(files.images.isEmpty());
}

TEST_F(Grading, RemovesTheSameTextWhenTheUserWantsNoneAnyMore) {
  settings.sensitiveExpiry = -1;
  launch();
  copySecret(u"sk-secreto"_s);
  copyText(u"otro"_s);
  settings.sensitiveExpiry = 0;
  copyText(u"sk-secreto"_s);
  EXPECT_EQ(texts(), QStringList{u"otro"_s});
}

TEST_F(Grading, OfAPinnedTextThatTheUserWantsNoMoreMasksIt) {
  launch();
  copyText(u"sk-antes"_s);
  store().togglePin(clip(0).id);
  settings.sensitiveExpiry = 0;
  copySecret(u"sk-antes"_s);
  ASSERT_EQ(store().items().size(), 1);
  EXPECT_TRUE(clip(0).isSensitive());
  EXPECT_TRUE(clip(0).pinned);
}

TEST_F(Grading, EndsWithoutWaitingForGrades) {
  launch();
  grader.slow = true;
  copyText(kLetter);
  copyImageWith(u"texto"_s);
  quit();
  grader.finish();
}

TEST_F(Grading, OfAnImageWithACredentialMasksItAndSetsItsExpiry) {
  gradeLines(kLetter, SensitivityLevel::hard);
  launch();
  copyImageWith(kLetter);
  ASSERT_EQ(store().items().size(), 1);
  EXPECT_TRUE(clip(0).isSensitive());
  EXPECT_EQ(clip(0).ocrText, kLetter);
  EXPECT_EQ(clip(0).expiresAt, clock.now() + 300s);
  EXPECT_TRUE(store().search(u"tarjeta"_s).isEmpty());
}

TEST_F(Grading, OfAnImageWithoutSecretsMakesItsTextSearchable) {
  launch();
  copyImageWith(kLetter);
  EXPECT_FALSE(clip(0).sensitive);
  EXPECT_EQ(store().search(u"tarjeta"_s).size(), 1);
}

TEST_F(Grading, SearchesTheTextOfAnImageOnlyOnceItIsGraded) {
  gradeLines(kLetter, SensitivityLevel::hard);
  launch();
  grader.slow = true;
  copyImageWith(kLetter);
  EXPECT_TRUE(store().search(u"tarjeta"_s).isEmpty());
  grader.finish();
  EXPECT_TRUE(store().search(u"tarjeta"_s).isEmpty());
  EXPECT_TRUE(clip(0).isSensitive());
}

TEST_F(Grading, OfAnImageWithACredentialRemovesItWhenTheUserWantsNone) {
  gradeLines(kLetter, SensitivityLevel::hard);
  settings.sensitiveExpiry = 0;
  launch();
  const QSignalSpy removed(&store(), &ClipboardStore::clipsRemoved);
  copyImageWith(kLetter);
  EXPECT_EQ(store().items().size(), 0);
  EXPECT_EQ(removed.size(), 1);
  database().checkpoint();
  EXPECT_TRUE(files.images.isEmpty());
}

TEST_F(Grading, OfAPinnedImageWithACredentialMasksItAndKeepsIt) {
  gradeLines(kLetter, SensitivityLevel::hard);
  for (const int expiry : {300, 0}) {
    settings.sensitiveExpiry = expiry;
    launch();
    copyImage("png");
    store().togglePin(clip(0).id);
    imageTexts.handler(clip(0).id, kLetter);
    ASSERT_EQ(store().items().size(), 1);
    EXPECT_TRUE(clip(0).isSensitive());
    EXPECT_FALSE(clip(0).expiresAt);
    store().removeClip(clip(0).id);
    quit();
  }
}

TEST_F(Grading, TakesANumberInAnImageForNoCode) {
  gradeLines(u"123456"_s, SensitivityLevel::soft);
  settings.softSensitiveExpiry = 0;
  launch();
  copyImageWith(u"123456"_s);
  ASSERT_EQ(store().items().size(), 1);
  EXPECT_FALSE(clip(0).sensitive);
  EXPECT_FALSE(clip(0).expiresAt);
}

TEST_F(Grading, OfAnImageThatIsGoneMeanwhileDoesNothing) {
  launch();
  grader.slow = true;
  copyImageWith(kLetter);
  store().removeClip(clip(0).id);
  grader.finish();
  EXPECT_EQ(store().items().size(), 0);
}

TEST_F(Grading, OfAPinnedTextCopiedAgainMasksItAndKeepsIt) {
  launch();
  copyText(u"sk-antes"_s);
  store().togglePin(clip(0).id);
  copySecret(u"sk-antes"_s);
  ASSERT_EQ(store().items().size(), 1);
  EXPECT_TRUE(clip(0).isSensitive());
  EXPECT_TRUE(clip(0).pinned);
  EXPECT_FALSE(clip(0).expiresAt);
  EXPECT_TRUE(store().search(u"antes"_s).isEmpty());
}

}  // namespace
}  // namespace nimbrel
