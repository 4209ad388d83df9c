#include "foundation/crypto/StoredString.h"

#include "foundation/crypto/Base64.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace velmio;

TEST(StoredString, KnownAnswersPinTheFormat) {
    // AES-256-ECB under MD5(phrase 1) || MD5(phrase 2) of the built-in phrases, zero padded,
    // base64: values stored by earlier runs must stay readable.
    EXPECT_EQ(encryptStoredString(QStringLiteral("0123456789abcdef")), QStringLiteral("lhlhmO84pAKgMYXfW9ZAiA=="));
    EXPECT_EQ(encryptStoredString(QStringLiteral("0123456789abcdefg")),
              QStringLiteral("lhlhmO84pAKgMYXfW9ZAiMiOz65IWSY3AQPOM72lwB4="));
    EXPECT_EQ(decryptStoredString(QStringLiteral("lhlhmO84pAKgMYXfW9ZAiMiOz65IWSY3AQPOM72lwB4=")),
              QStringLiteral("0123456789abcdefg"));
    EXPECT_EQ(encryptStoredString(QString()), QString());
    EXPECT_EQ(decryptStoredString(QString()), QString());
}

TEST(StoredString, NonAsciiTextRoundTrips) {
    const QString text = QString::fromUtf8("Grüße, Ωμέγα ✓ 日本");
    QString stored = encryptStoredString(text);
    EXPECT_EQ(stored.size() % 4, 0);
    EXPECT_EQ(decryptStoredString(stored), text);
    // Pinned, so the UTF-8 choice cannot drift.
    EXPECT_EQ(encryptStoredString(QString::fromUtf8("Grüße, Ωμέγα ✓")),
              QStringLiteral("jL2Jc8H1RylE7x1kp/BF3A2FWBzdZaMJQARhdUB/f1I="));
}

TEST(StoredString, ValuesThatAreNotWholeBlocksDecryptToEmpty) {
    char twenty[20] = {1, 2, 3};
    String text;
    base64Encode(twenty, 20, text);
    EXPECT_EQ(decryptStoredString(QString::fromLatin1(text.c_str())), QString());
    EXPECT_EQ(decryptStoredString(QStringLiteral("====")), QString());
    EXPECT_EQ(decryptStoredString(QStringLiteral("not base64 at all!")), QString());
}

TEST(StoredString, PassPhrasesComeFromConfiguration) {
    const QString text = QStringLiteral("secret password");
    QString withDefaults = encryptStoredString(text);

    setStoredStringPassPhrases(QStringLiteral("another installation phrase"), QStringLiteral("and its second one"));
    QString withOthers = encryptStoredString(text);
    EXPECT_NE(withOthers, withDefaults);
    EXPECT_EQ(decryptStoredString(withOthers), text);
    EXPECT_NE(decryptStoredString(withDefaults), text);

    setStoredStringPassPhrases(QString(), QString()); // back to the built-in phrases
    EXPECT_EQ(encryptStoredString(text), withDefaults);
}

TEST(StoredString, ConcurrentUseAgrees) {
    const QString text = QStringLiteral("shared by threads");
    const QString expected = encryptStoredString(text);
    std::vector<std::thread> threads;
    std::vector<int> good(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                good[static_cast<size_t>(t)] += encryptStoredString(text) == expected &&
                                                decryptStoredString(expected) == text;
        });
    for (auto& thread : threads)
        thread.join();
    for (int g : good)
        EXPECT_EQ(g, 200);
}
