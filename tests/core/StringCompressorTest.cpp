/*
 * Tests the compressor that turns text into base64 of a zlib stream and back, then the profile
 * tool that packs and unpacks a player's saved data. Unpacking gives no value for damaged, foreign
 * or oversized input, so callers must check the result before using it. The tool's test runs one
 * component several times, changing its input and mode between runs, and each step relies on the
 * output the step before it left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/persistence/StringCompressor.h"

namespace {

std::string Repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

}  // namespace

TEST(StringCompressorTest, RoundTripsEmptyAsciiAndMultiByteTexts) {
    const std::string texts[] = {
        "",
        "hello, world",
        Repeat("\xE2\x82\xAC", 5000),  // euro signs: inflated chunks split characters
        Repeat("Zo\xC3\xAB und \xC3\x9F\xC3\xA4\xC3\xB6 \xD0\x96 ", 5000 / 13 + 1),
    };
    // The long texts mix characters of one, two and three bytes. Decoding each inflated chunk by
    // itself would damage a character that lies across a chunk's edge.
    for (const auto& t : texts) {
        auto back = StringCompressor::DeCompress(StringCompressor::Compress(t));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, t);
    }
}

TEST(StringCompressorTest, PackedTextIsBase64OfAZlibStream) {
    const std::string packed = StringCompressor::Compress(Repeat("profile ", 100));
    // The cast matters: passing a negative char to isalnum is undefined behaviour.
    EXPECT_TRUE(std::all_of(packed.begin(), packed.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    }));
    auto z = StringCompressor::FromBase64(packed);
    ASSERT_TRUE(z && z->size() > 2);
    const auto cmf = static_cast<unsigned char>((*z)[0]), flg = static_cast<unsigned char>((*z)[1]);
    EXPECT_EQ(cmf & 0x0F, 8);  // deflate
    // The two header bytes, read as one big-endian number, must divide by 31. For example 0x78
    // 0x9C is 30876 = 31 * 996.
    EXPECT_EQ((cmf * 256 + flg) % 31, 0);
}

TEST(StringCompressorTest, BadOrOversizedTextIsAbsent) {
    const std::string big = StringCompressor::Compress(std::string(100000, 'a'));
    // The limit is on the unpacked size and is inclusive: 100000 characters pass at a limit of
    // 100000 and are refused at 50000.
    EXPECT_FALSE(StringCompressor::DeCompress(big, 50000));
    EXPECT_TRUE(StringCompressor::DeCompress(big, 100000));
    EXPECT_FALSE(StringCompressor::DeCompress("not base64!"));
    // These letters belong to the base64 alphabet, but three of them do not fill a group of four.
    EXPECT_FALSE(StringCompressor::DeCompress("abc"));
    EXPECT_FALSE(StringCompressor::DeCompress(StringCompressor::ToBase64("plain bytes, no zlib")));
    // A stream cut short is not a text.
    auto z = *StringCompressor::FromBase64(StringCompressor::Compress(std::string(5000, 'q')));
    // The first half has a sound header and would inflate in part. Without its end it must give
    // nothing, not a shortened text.
    EXPECT_FALSE(StringCompressor::DeCompress(StringCompressor::ToBase64(z.substr(0, z.size() / 2))));
}

TEST(StringCompressorTest, InvalidUtf8DecodesToReplacementCharacters) {
    // The literals are split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    auto back =
        StringCompressor::DeCompress(StringCompressor::Compress("a\xFF"
                                                                "b\xE2\x82"));
    ASSERT_TRUE(back);
    // The stray byte gives one replacement character, and the unfinished three-byte sequence gives
    // one for its two bytes together.
    EXPECT_EQ(*back,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

#include "pvp_screens/PlayerProfileEncryptor.h"
#include "support/EngineTest.h"

namespace {

class PlayerProfileEncryptorTest : public testsupport::EngineTest {};

// A template because the four row types are separate but share these three fields.
template <class Row>
Row MakeRow(const char* key, int level, int threatRating) {
    Row r;
    r.m_key = key;
    r.m_upgradeLevel = level;
    r.m_threatRating = threatRating;
    return r;
}

UpgradeTierData Tier(int index) {
    UpgradeTierData t;
    t.m_tierIndex = index;
    for (int level = 0; level < 3; ++level) {
        // The carrier's rating grows with the tier, 10 for tier 1 and 20 for tier 2, so the total
        // shows which tier was used.
        t.m_carrierUpgradeData.push_back(MakeRow<CarrierProgressionData>("c", level, 10 * index));
        t.m_shieldUpgradeData.push_back(MakeRow<ShieldProgressionData>("s", level, 1));
        t.m_destroyerUpgradeData.push_back(MakeRow<DestroyerProgressionData>("d", level, 2));
        t.m_economyUpgradeData.push_back(MakeRow<EconomyProgressionData>("e", level, 100));
    }
    return t;
}

TEST_F(PlayerProfileEncryptorTest, PacksUnpacksAndRatesTheBaseOfTheCarriersTier) {
    auto* tool = engine::GameObject::Create("tool")->AddComponent<PlayerProfileEncryptor>();
    tool->m_dataWarehouse = std::make_shared<PVPProgressionManager>();
    tool->m_dataWarehouse->m_upgradeData = {Tier(1), Tier(2)};
    PlayerProfile profile;
    // Tier 2 at level 1. Ratings add up from level 0 to the level reached, so two carrier rows
    // count.
    profile.SetCarrierData(2, 1, "c");
    profile.SetShieldData(1, 0, "s");
    profile.SetDestroyerData(1, 2, "d");
    profile.SetEconomyData(1, 0, "e");
    tool->input = DataSaveUtility::ToJson(profile);
    tool->Execute();
    // Copied out because the next run overwrites output. The first run packs, as the tool does
    // until its mode is changed.
    const std::string packed = tool->output;
    tool->input = packed;
    tool->cryptograph = PlayerProfileEncryptor::typeEnum::decrypt;
    tool->Execute();
    EXPECT_EQ(tool->output, DataSaveUtility::ToJson(profile));
    // Tier 2 (the carrier's) for every part: carrier 20+20, shield 1, destroyer 2+2+2, economy 100.
    EXPECT_EQ(tool->baseTR, 40 + 1 + 6 + 100);

    // Empty input ends the run early: the output and the rating of the earlier run both stay.
    tool->input.clear();
    tool->output = "kept";
    tool->Execute();
    EXPECT_EQ(tool->output, "kept");
    EXPECT_EQ(tool->baseTR, 147);
    // The mode is still decrypt, so this text fails to unpack and the old output is left alone.
    tool->input = "garbage";
    tool->Execute();
    EXPECT_EQ(tool->output, "kept");

    // A missing profile gives -1, while a profile whose carrier tier is not in the table gives 0.
    EXPECT_EQ(PlayerProfileEncryptor::TotalUserBaseTR({Tier(1)}, nullptr), -1);
    EXPECT_EQ(PlayerProfileEncryptor::TotalUserBaseTR({Tier(5)}, std::make_shared<PlayerProfile>()), 0);
}

}  // namespace
