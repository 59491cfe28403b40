#include "capture/detection/TokenPatterns.h"

#include <gmock/gmock.h>

#include "capture/detection/SensitiveDetector.h"

namespace nimbrel {
namespace {

using namespace Qt::StringLiterals;

/// The shortest texts that a pattern matches, and what they are made of.
struct Sample {
  const char* kind;
  QString prefix;
  /// The shortest run after the prefix.
  qsizetype shortest;
  /// Whether a longer run is the same kind of credential still.
  bool open;
  /// Characters that the run may hold besides "a0Z".
  QString extras;
  /// What else it can begin with.
  QStringList others = {};
};

void PrintTo(const Sample& sample, std::ostream* out) {
  *out << sample.kind;
}

const std::vector<Sample> kSamples{
    {"hyphenKey", u"sk-"_s, 20, true, u"_-"_s, {u"pk-"_s, u"rk-"_s}},
    {"paymentKey",
     u"sk_live_"_s,
     16,
     true,
     u""_s,
     {u"pk_live_"_s, u"rk_live_"_s, u"sk_test_"_s, u"pk_test_"_s, u"rk_test_"_s}},
    {"webhookSecret", u"whsec_"_s, 20, true, u""_s},
    {"hostingToken", u"ghp_"_s, 30, true, u""_s, {u"gho_"_s, u"ghu_"_s, u"ghs_"_s, u"ghr_"_s}},
    {"hostingPersonalToken", u"github_pat_"_s, 40, true, u"_"_s},
    {"otherHostToken", u"glpat-"_s, 20, true, u"_-"_s},
    {"registryToken", u"npm_"_s, 36, false, u""_s},
    {"modelHubToken", u"hf_"_s, 30, true, u""_s},
    {"chatToken", u"xoxb-"_s, 10, true, u"-"_s, {u"xoxa-"_s, u"xoxp-"_s, u"xoxr-"_s, u"xoxs-"_s}},
    {"cloudKeyId", u"AKIA"_s, 16, false, u""_s},
    {"cloudApiKey", u"AIza"_s, 35, false, u"_-"_s},
    {"bearer",
     u"Bearer "_s,
     20,
     true,
     u"._~+/=-"_s,
     {u"Bearer\t"_s, u"Bearer  "_s, u"Bearer\u00a0"_s, u"Bearer\n"_s, u"Bearer\u2028"_s}},
    {"jsonWebTokenHeader", u"eyJ"_s, 5, true, u"_-"_s},
    {"mailKey", u"SG."_s, 16, true, u"_-"_s},
};

bool isHard(const QString& text) {
  return SensitiveDetector::classify(text, std::nullopt, true) == SensitivityLevel::hard;
}

class TokenTable : public ::testing::TestWithParam<Sample> {
 protected:
  /// A credential with so long a run. Its characters never look like a secret of another kind.
  [[nodiscard]] QString token(qsizetype length) const {
    return tokenWith(GetParam().prefix, QString(length, u'A'));
  }
  [[nodiscard]] QString tokenWith(const QString& prefix, const QString& run) const {
    if (GetParam().prefix == u"eyJ") return prefix + run + u".eyJAAAAA."_s;
    if (GetParam().prefix == u"SG.") return prefix + run + u"."_s + QString(16, u'A');
    return prefix + run;
  }
};

TEST_P(TokenTable, MatchesTheShortest) {
  EXPECT_TRUE(isHard(token(GetParam().shortest)));
}

TEST_P(TokenTable, RefusesOneCharacterTooFew) {
  EXPECT_FALSE(isHard(token(GetParam().shortest - 1)));
}

TEST_P(TokenTable, MatchesALongerOneOnlyWhereTheLengthIsOpen) {
  EXPECT_EQ(isHard(token(GetParam().shortest + 1)), GetParam().open);
  EXPECT_EQ(isHard(token(GetParam().shortest + 500)), GetParam().open);
}

TEST_P(TokenTable, MatchesEveryBeginning) {
  const QString run(GetParam().shortest, u'A');
  for (const QString& other : GetParam().others)
    EXPECT_TRUE(isHard(tokenWith(other, run))) << qPrintable(other);
}

TEST_P(TokenTable, RefusesAnotherCaseOfTheBeginning) {
  const QString& prefix = GetParam().prefix;
  const QString other = prefix == prefix.toUpper() ? prefix.toLower() : prefix.toUpper();
  EXPECT_FALSE(isHard(tokenWith(other, QString(GetParam().shortest, u'A'))));
}

TEST_P(TokenTable, MatchesItsAlphabetAndNoOther) {
  const auto shortest = GetParam().shortest;
  for (const QChar c : u"_-+/=.~,:;!*@ñª٣字\u0301"_s) {
    // What ends one of the two parts of such a token is no wrong character.
    if (c == u'.' && (GetParam().prefix == u"SG." || GetParam().prefix == u"eyJ")) continue;
    QString run(shortest, u'A');
    run[shortest / 2] = c;
    EXPECT_EQ(isHard(tokenWith(GetParam().prefix, run)), GetParam().extras.contains(c)) << int{c.unicode()};
  }
  QString digits(shortest, u'A');
  digits[0] = u'7';
  EXPECT_TRUE(isHard(tokenWith(GetParam().prefix, digits)));
}

TEST_P(TokenTable, AllowsSpaceAndLineBreaksAround) {
  const QString whole = token(GetParam().shortest);
  EXPECT_TRUE(isHard(u" \t"_s + whole + u"\n"_s));
  EXPECT_TRUE(isHard(u"\r\n\u00a0"_s + whole + u"\u2029 "_s));
}

TEST_P(TokenTable, RefusesALongerLine) {
  const QString whole = token(GetParam().shortest);
  EXPECT_FALSE(isHard(u"x "_s + whole));
  EXPECT_FALSE(isHard(u"x"_s + whole));
  EXPECT_FALSE(isHard(whole + u" x"_s));
  EXPECT_FALSE(isHard(whole + u"\nx"_s));
  EXPECT_FALSE(isHard(u"x\n"_s + whole));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TokenTable, ::testing::ValuesIn(kSamples),
                         [](const auto& test) { return test.param.kind; });

TEST(TokenPatterns, AreFifteenAndAllCompile) {
  ASSERT_EQ(tokenPatterns().size(), 15);
  for (const TokenPattern& token : tokenPatterns())
    EXPECT_TRUE(BoundedPattern(token.expression).isValid()) << qPrintable(token.expression);
}

TEST(TokenPatterns, FindAPrivateKeyAnywhere) {
  EXPECT_TRUE(isHard(u"-----BEGIN PRIVATE KEY-----"_s));
  EXPECT_TRUE(isHard(u"-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNz"_s));
  EXPECT_TRUE(isHard(u"mi clave: -----BEGIN RSA PRIVATE KEY-----MIIE"_s));
  EXPECT_TRUE(isHard(u"x-----BEGIN    PRIVATE KEY------"_s));
  EXPECT_TRUE(isHard(u"-----BEGIN -----BEGIN EC PRIVATE KEY-----"_s));
}

TEST(TokenPatterns, TakeNothingElseForAPrivateKey) {
  EXPECT_FALSE(isHard(u"-----BEGIN PRIVATE KEY----"_s));
  EXPECT_FALSE(isHard(u"----BEGIN PRIVATE KEY-----"_s));
  EXPECT_FALSE(isHard(u"-----BEGIN PUBLIC KEY-----"_s));
  EXPECT_FALSE(isHard(u"-----BEGIN Rsa PRIVATE KEY-----"_s));
  EXPECT_FALSE(isHard(u"-----BEGIN RSA2 PRIVATE KEY-----"_s));
  EXPECT_FALSE(isHard(u"-----BEGIN\nPRIVATE KEY-----"_s));
  EXPECT_FALSE(isHard(u"-----begin private key-----"_s));
}

TEST(TokenPatterns, WantThreePartsInAWebToken) {
  const QString part = u"eyJhbGci"_s;
  EXPECT_TRUE(isHard(part + u'.' + part + u".firma"_s));
  EXPECT_TRUE(isHard(part + u'.' + part + u'.'));
  EXPECT_FALSE(isHard(part + u'.' + part));
  EXPECT_FALSE(isHard(part + u".xyJhbGci.firma"_s));
  EXPECT_FALSE(isHard(part + u".eyJhbGc.firma"_s));
  EXPECT_FALSE(isHard(part + u'.' + part + u".firma.otra"_s));
  EXPECT_FALSE(isHard(part + u'.' + part + u".fir=ma"_s));
}

TEST(TokenPatterns, WantTwoLongPartsInAMailKey) {
  const QString part(16, u'A');
  EXPECT_TRUE(isHard(u"SG."_s + part + u'.' + part));
  EXPECT_FALSE(isHard(u"SG."_s + part + u'.' + part.first(15)));
  EXPECT_FALSE(isHard(u"SG."_s + part));
  EXPECT_FALSE(isHard(u"SGx"_s + part + u'.' + part));
}

TEST(TokenPatterns, WantTheSecondWordOfAPaymentKey) {
  EXPECT_FALSE(isHard(u"sk_prod_"_s + QString(16, u'A')));
  EXPECT_FALSE(isHard(u"sk_"_s + QString(24, u'A')));
  EXPECT_FALSE(isHard(u"ak_live_"_s + QString(16, u'A')));
  EXPECT_FALSE(isHard(u"ghx_"_s + QString(30, u'A')));
  EXPECT_FALSE(isHard(u"xoxc-"_s + QString(10, u'A')));
}

TEST(TokenPatterns, WantWhiteSpaceAfterBearer) {
  const QString credential(20, u'A');
  EXPECT_FALSE(isHard(u"Bearer"_s + credential));
  EXPECT_FALSE(isHard(u"Bearer:"_s + credential));
  for (const char16_t space :
       u"\t\n\v\f\r\u0085\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000"_s.toStdU16String())
    EXPECT_TRUE(isHard(u"Bearer"_s + QChar(space) + credential)) << static_cast<int>(space);
  for (const char16_t other : u"\u180e\u200b\ufeff"_s.toStdU16String())
    EXPECT_FALSE(isHard(u"Bearer"_s + QChar(other) + credential)) << static_cast<int>(other);
}

}  // namespace
}  // namespace nimbrel
