#include "capture/detection/SensitiveDetector.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace nimbrel {
namespace {

using namespace Qt::StringLiterals;
using enum SensitivityLevel;

const QString kAccessKey = u"AKIAIOSFODNN7EXAMPLE"_s;
const QString kIban = u"ES91 2100 0418 4502 0005 1332"_s;
const QString kCard = u"4111 1111 1111 1111"_s;

SensitivityLevel grade(const QString& text, const std::optional<QString>& source = std::nullopt) {
  return SensitiveDetector::classify(text, source, true);
}

SensitivityLevel gradeLines(const QString& text) {
  return SensitiveDetector::classifyText(text, std::nullopt);
}

TEST(SensitiveDetector, GradesACodeHardWhereCodesArrive) {
  for (const QString& source :
       {u"com.apple.MobileSMS"_s, u"com.apple.mail"_s, u"com.google.GoogleAuthenticator"_s,
        u"com.1password.1password"_s, u"com.agilebits.onepassword-osx"_s, u"com.bitwarden.desktop"_s,
        u"com.authy"_s})
    EXPECT_EQ(grade(u"123456"_s, source), hard) << qPrintable(source);
  EXPECT_EQ(SensitiveDetector::codeSourceApps().size(), 7);
}

TEST(SensitiveDetector, GradesACodeSoftAnywhereElse) {
  EXPECT_EQ(grade(u"123456"_s, u"org.mozilla.firefox"_s), soft);
  EXPECT_EQ(grade(u"123456"_s), soft);
  EXPECT_EQ(grade(u"123456"_s, u"com.Authy"_s), soft);
  EXPECT_EQ(grade(u"123456"_s, QString()), soft);
}

TEST(SensitiveDetector, TakesSixToEightDigitsForACode) {
  EXPECT_EQ(grade(u"12345"_s), none);
  EXPECT_EQ(grade(u"1234567"_s), soft);
  EXPECT_EQ(grade(u"12345678"_s), soft);
  EXPECT_EQ(grade(u"123456789"_s), none);
  EXPECT_EQ(grade(u" 123456\n"_s), soft);
}

TEST(SensitiveDetector, TakesADividedNumberForNoCode) {
  EXPECT_EQ(grade(u"12 3456"_s), none);
  EXPECT_EQ(grade(u"123-456"_s), none);
}

TEST(SensitiveDetector, TakesOnlyAsciiDigitsForACode) {
  EXPECT_EQ(grade(u"١٢٣٤٥٦"_s), none);
  EXPECT_EQ(grade(u"１２３４５６"_s), none);
  EXPECT_EQ(grade(u"12345\u06f6"_s), none);
  EXPECT_EQ(grade(u"12345\u0301"_s), none);
}

TEST(SensitiveDetector, LooksForCodesOnlyWhenAsked) {
  EXPECT_EQ(SensitiveDetector::classify(u"123456"_s, std::nullopt, false), none);
  EXPECT_EQ(SensitiveDetector::classify(u"123456"_s, u"com.authy"_s, false), none);
}

TEST(SensitiveDetector, GradesACardNumberHard) {
  EXPECT_EQ(grade(kCard), hard);
  EXPECT_EQ(grade(u"4111111111111111"_s), hard);
  EXPECT_EQ(grade(u"4111-1111-1111-1111"_s), hard);
  EXPECT_EQ(grade(u"4111 1111 1111 1112"_s), none);
}

TEST(SensitiveDetector, TakesAnyFirstDigitInACardNumberThatStandsAlone) {
  const QString card = u"1000000000009"_s;
  EXPECT_EQ(grade(card), hard);
  EXPECT_EQ(gradeLines(u"pedido "_s + card + u"\nenviado"_s), none);
  // A line of its own is a whole text too.
  EXPECT_EQ(gradeLines(card + u"\nenviado"_s), hard);
}

TEST(SensitiveDetector, ReadsTheDigitsOfEveryScriptInACardNumber) {
  EXPECT_EQ(grade(u"４１１１ １１１１ １１１１ １１１１"_s), hard);
  EXPECT_EQ(grade(u"٤١١١١١١١١١١١١١١١"_s), hard);
  EXPECT_EQ(grade(u"٤١١١١١١١١١١١١١١٢"_s), none);
  // A half is a number, but no digit.
  EXPECT_EQ(grade(u"411111111111111½"_s), none);
}

TEST(SensitiveDetector, TakesOnlyPlainSpacesAndHyphensInACardNumber) {
  EXPECT_EQ(grade(u"4111\u00a01111\u00a01111\u00a01111"_s), none);
  EXPECT_EQ(grade(u"4111–1111–1111–1111"_s), none);
  EXPECT_EQ(grade(u"4111 - 1111 - 1111 - 1111"_s), hard);
  EXPECT_EQ(grade(u"4111\n1111\n1111\n1111"_s), none);
}

TEST(SensitiveDetector, GradesAnIbanInAnyCaseHard) {
  EXPECT_EQ(grade(kIban), hard);
  EXPECT_EQ(grade(kIban.toLower()), hard);
  EXPECT_EQ(grade(u"ES91 2100 0418 4502 0005 1333"_s), none);
}

TEST(SensitiveDetector, FindsAnIbanInALineOnlyInUpperCase) {
  EXPECT_EQ(gradeLines(u"Mi cuenta: "_s + kIban + u"\nGracias"_s), hard);
  EXPECT_EQ(gradeLines(u"Mi cuenta: "_s + kIban.toLower() + u"\nGracias"_s), none);
  EXPECT_EQ(gradeLines(u"Mi cuenta: ES91 2100 0418 4502 0005 1333\nGracias"_s), none);
}

TEST(SensitiveDetector, LooksAtNoMoreThanEightKilobytesAtOnce) {
  const QString header = u"-----BEGIN RSA PRIVATE KEY-----"_s;
  const QString filler(8192 - header.size() - 1, u'x');
  EXPECT_EQ(grade(header + u'\n' + filler), hard);
  EXPECT_EQ(grade(header + u'\n' + filler + u'x'), none);
  EXPECT_EQ(gradeLines(header + u'\n' + filler + u'x'), hard);
}

TEST(SensitiveDetector, CountsTheBytesBeforeItTrims) {
  const QString token = u"glpat-abcdefghij0123456789"_s;
  EXPECT_EQ(grade(QString(8192 - token.size(), u' ') + token), hard);
  EXPECT_EQ(grade(QString(8193 - token.size(), u' ') + token), none);
}

TEST(SensitiveDetector, CountsBytesOfUtf8) {
  const QString header = u"-----BEGIN PRIVATE KEY-----"_s;
  const auto rest = 8192 - header.size();
  EXPECT_EQ(grade(header + QString(rest / 2, u'ñ')), hard);
  EXPECT_EQ(grade(header + QString(rest / 2 + 1, u'ñ')), none);
  EXPECT_EQ(grade(header + QString(rest / 3, u'字')), hard);
  EXPECT_EQ(grade(header + QString(rest / 3 + 1, u'字')), none);
  EXPECT_EQ(grade(header + u"😀"_s.repeated(rest / 4)), hard);
  EXPECT_EQ(grade(header + u"😀"_s.repeated(rest / 4 + 1)), none);
}

TEST(SensitiveDetector, GradesABearerCredentialHard) {
  EXPECT_EQ(grade(u"Bearer abcdefghijklmnopqrstuvwxyz"_s), hard);
  EXPECT_EQ(grade(u"Bearer abcdefghijklmnopqrs"_s), none);
}

TEST(SensitiveDetector, GradesALongMixedStringHard) {
  const QString mixed = u"aB3"_s + QString(37, u'x');
  EXPECT_EQ(grade(mixed), hard);
  EXPECT_EQ(grade(mixed.toLower()), none);
  EXPECT_EQ(grade(mixed.toUpper()), none);
  EXPECT_EQ(grade(u"aBc"_s + QString(37, u'x')), none);
  EXPECT_EQ(grade(u"aB3."_s + QString(36, u'x')), none);
}

TEST(SensitiveDetector, TakesThirtyTwoToSixtyFourCharactersForASecret) {
  for (const auto& [length, level] : {std::pair{31, none}, {32, hard}, {64, hard}, {65, none}})
    EXPECT_EQ(grade(u"aB3"_s + QString(length - 3, u'x')), level) << length;
}

TEST(SensitiveDetector, TakesTheSignsOfEncodersForPartOfASecret) {
  EXPECT_EQ(grade(u"aB3_-+/="_s + QString(24, u'x')), hard);
  for (const QChar other : u".,:;!*@#$%&()[]{} ñéª\u0301"_s)
    EXPECT_EQ(grade(u"aB3_-+/="_s + other + QString(24, u'x')), none) << int{other.unicode()};
}

TEST(SensitiveDetector, LeavesOutWhiteSpaceAroundATextOfEveryKind) {
  const QString spaces = u" \t\n\r\n\v\f\u00a0\u0085\u2003\u2028\u2029\u3000"_s;
  for (const QString& secret : {kAccessKey, kCard, kIban, u"aB3"_s + QString(37, u'x')})
    EXPECT_EQ(grade(spaces + secret + spaces), hard) << qPrintable(secret);
  // No white space, although it cannot be seen.
  EXPECT_EQ(grade(u"\u200b"_s + kAccessKey), none);
}

TEST(SensitiveDetector, FindsAKeyAfterAColon) {
  EXPECT_EQ(gradeLines(u"Estas son las claves\ntoken: "_s + kAccessKey + u"\nsaludos"_s), hard);
  EXPECT_EQ(gradeLines(u"Estas son las claves\ntoken:"_s + kAccessKey + u"\nsaludos"_s), none);
}

TEST(SensitiveDetector, FindsAKeyInPunctuation) {
  EXPECT_EQ(gradeLines(u"hola\nla clave ("_s + kAccessKey + u"), de ayer"_s), hard);
  EXPECT_EQ(gradeLines(u"hola\n\"'`,;:()[]{}<>"_s + kAccessKey + u"\"'`,;:()[]{}<>"_s), hard);
  EXPECT_EQ(gradeLines(u"hola\nla clave ¿"_s + kAccessKey + u"?"_s), none);
}

TEST(SensitiveDetector, GradesAnEmptyTextNone) {
  for (const QString& text : {u""_s, u" "_s, u"\n\r\n\t\u2003"_s}) {
    EXPECT_EQ(grade(text), none);
    EXPECT_EQ(gradeLines(text), none);
  }
}

TEST(SensitiveDetector, NeverTakesALineForACode) {
  EXPECT_EQ(gradeLines(u"Tu código es\n123456\nNo lo compartas"_s), none);
  EXPECT_EQ(gradeLines(u"123456\n654321"_s), none);
  EXPECT_EQ(gradeLines(u" 123456 \n"_s), soft);
}

TEST(SensitiveDetector, SplitsLinesAtEveryLineBreak) {
  for (const QString& lineBreak :
       {u"\n"_s, u"\r\n"_s, u"\r"_s, u"\v"_s, u"\f"_s, u"\u0085"_s, u"\u2028"_s, u"\u2029"_s})
    EXPECT_EQ(gradeLines(u"uno\nBearer es"_s + lineBreak + kCard + lineBreak + u"tres"_s), hard)
        << int{lineBreak.at(0).unicode()};
}

TEST(SensitiveDetector, TakesTextWithoutALineFeedAsAWhole) {
  EXPECT_EQ(gradeLines(u"clave: "_s + kAccessKey), none);
  EXPECT_EQ(gradeLines(u"clave:\r"_s + kAccessKey), none);
  EXPECT_EQ(gradeLines(u"clave:\r\n"_s + kAccessKey), hard);
  EXPECT_EQ(gradeLines(kAccessKey), hard);
}

TEST(SensitiveDetector, SplitsWordsAtEveryWhiteSpace) {
  for (const QString& space : {u" "_s, u"\t"_s, u"\u00a0"_s, u"\u2009"_s, u"\u3000"_s})
    EXPECT_EQ(gradeLines(u"uno\nla clave"_s + space + kAccessKey + space + u"de ayer"_s), hard)
        << int{space.at(0).unicode()};
  // With a mark on it a space still is one; the mark goes with it.
  EXPECT_EQ(gradeLines(u"uno\nla clave \u0301"_s + kAccessKey + u" de ayer"_s), hard);
  EXPECT_EQ(gradeLines(u"uno\nla clave \u200d"_s + kAccessKey + u" de ayer"_s), hard);
  EXPECT_EQ(gradeLines(u"uno\nla clave \u0903"_s + kAccessKey + u" de ayer"_s), hard);
  // Behind a sign that takes what follows along it is none.
  EXPECT_EQ(gradeLines(u"uno\nla clave\u0600 "_s + kAccessKey + u" de ayer"_s), none);
}

TEST(SensitiveDetector, LooksAtWordsOfTwentyToTwoHundredCharacters) {
  const auto word = [](qsizetype length) { return u"sk-"_s + QString(length - 3, u'x'); };
  EXPECT_EQ(gradeLines(u"uno\nes "_s + word(200) + u" de ayer"_s), hard);
  EXPECT_EQ(gradeLines(u"uno\nes "_s + word(201) + u" de ayer"_s), none);
  EXPECT_EQ(gradeLines(u"uno\nes xoxb-0123456789abcd de ayer"_s), none);
  EXPECT_EQ(gradeLines(u"uno\nes xoxb-0123456789abcde de ayer"_s), hard);
  // What is trimmed counts.
  EXPECT_EQ(gradeLines(u"uno\nes (xoxb-0123456789abc) de ayer"_s), hard);
}

TEST(SensitiveDetector, CountsCharactersAsAReaderSeesThem) {
  // Sixteen digits that take two units each, and hyphens: too few characters, although enough units.
  const QString digits = u"𝟒𝟏𝟏𝟏"_s + u"𝟏𝟏𝟏𝟏"_s.repeated(3);
  EXPECT_EQ(gradeLines(u"uno\nel "_s + digits + u" sí"_s), none) << "16 characters";
  EXPECT_EQ(gradeLines(u"uno\nel "_s + digits + u"--- sí"_s), none) << "19 characters";
  EXPECT_EQ(gradeLines(u"uno\nel "_s + digits + u"---- sí"_s), hard) << "20 characters";
  EXPECT_EQ(gradeLines(u"uno\nel "_s + digits + u"-"_s.repeated(184) + u" sí"_s), hard) << "200 characters";
  EXPECT_EQ(gradeLines(u"uno\nel "_s + digits + u"-"_s.repeated(185) + u" sí"_s), none) << "201 characters";
}

TEST(SensitiveDetector, LooksAtNoMoreThanEightKilobytesOfALineAtOnce) {
  const QString header = u"-----BEGIN PRIVATE KEY-----"_s;
  const auto filled = [&](qsizetype bytes) {
    return u"uno\n"_s + QString(bytes - header.size(), u'x') + header;
  };
  EXPECT_EQ(gradeLines(filled(8192)), hard);
  EXPECT_EQ(gradeLines(filled(8193)), none);
  // What is looked for in a whole line of any length is still found.
  EXPECT_EQ(gradeLines(u"uno\n"_s + QString(100'000, u'x') + u' ' + kCard), hard);
  EXPECT_EQ(gradeLines(u"uno\n"_s + QString(100'000, u'x') + u' ' + kAccessKey), hard);
  EXPECT_EQ(gradeLines(u"uno\n"_s + QString(8300, u' ') + kIban.toLower() + u"\ndos"_s), none);
}

TEST(SensitiveDetector, TakesALineOfItsOwnForAWholeText) {
  EXPECT_EQ(gradeLines(u"Mi cuenta:\n"_s + kIban.toLower() + u"\nGracias"_s), hard);
}

TEST(SensitiveDetector, FindsWhatStandsInALongText) {
  QString text;
  for (int i = 0; i < 5000; ++i)
    text += u"Una línea como otra cualquiera, con el número %1.\n"_s.arg(i);
  EXPECT_EQ(gradeLines(text), none);
  EXPECT_EQ(gradeLines(text + u"tarjeta "_s + kCard), hard);
}

TEST(SensitiveDetector, SurvivesTextsThatAreNone) {
  const QString single(QChar(0xd800));
  EXPECT_EQ(grade(single), none);
  EXPECT_EQ(grade(u"-----BEGIN PRIVATE KEY-----"_s + single), hard);
  EXPECT_EQ(gradeLines(single + u"\nla tarjeta "_s + kCard + single), hard);
  EXPECT_EQ(gradeLines(u"a\0b\nla cuenta "_s + kIban + QChar(0)), hard);
  EXPECT_EQ(grade(QString(8000, QChar(0))), none);
}

TEST(SensitiveDetector, GradesOnSeveralThreadsAtOnce) {
  std::vector<std::thread> threads;
  std::vector<int> found(8);
  for (std::size_t i = 0; i < found.size(); ++i) {
    threads.emplace_back([&found, i] {
      for (int round = 0; round < 100; ++round) {
        const bool all = grade(kAccessKey) == hard && gradeLines(u"a\nla tarjeta "_s + kCard) == hard &&
                         gradeLines(u"a\nla cuenta "_s + kIban) == hard && grade(u"nada"_s) == none;
        found[i] += all ? 1 : 0;
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_THAT(found, ::testing::Each(100));
}

}  // namespace
}  // namespace nimbrel
