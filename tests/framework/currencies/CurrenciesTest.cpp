/*
 * Covers the short text of amounts, then the controller's path from a change through the save flag
 * to the change event, and on to the file and back. Most controller tests first call
 * MakeController and then use the static interface, which shares one state per process. The
 * remaining cases pin the int limits, duplicate entries and use before initialisation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/currencies/CurrenciesHelper.h"
#include "framework/save/LegacyStringHash.h"
#include "tests/framework/currencies/CurrenciesFixture.h"

namespace Orvane::Testing {
namespace {

using Type = Currency::Type;

// Halves round away from zero on the shortest decimal form of the scaled amount.
TEST(CurrenciesHelperTest, FormatGivesTheShortTextOfAnAmount) {
    // Below 10 units two decimals are kept, below 100 one, and from 100 none: 1234 gives 1.23K,
    // 12345 gives 12.3K and 123456 gives 123K. Trailing zeros are dropped. Negative amounts are
    // written in full, whatever their size.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {-2500, "-2500"},
        {std::numeric_limits<int>::min(), "-2147483648"},
        {1000, "1K"},
        {1005, "1.01K"},  // 1.005: a half, rounded up
        {1050, "1.05K"},
        {1125, "1.13K"},  // 1.125: a half, rounded up
        {1234, "1.23K"},
        {1500, "1.5K"},
        {1995, "2K"},  // rounds up to 2.00: both zeros and the point go
        {9999, "10K"},
        {10000, "10K"},
        {10500, "10.5K"},
        {12345, "12.3K"},
        {99999, "100K"},
        {123456, "123K"},
        {999999, "999K"},  // three figures before the point: truncated, never rounded up
        {1000000, "1M"},
        {2500000, "2.5M"},
        {2147483647, "2.15B"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrenciesHelper::Format(c.value), c.text) << c.value;
}

TEST_F(CurrenciesTest, ChangesMarkTheSaveThenRedrawThenReportTheDifference) {
    MakeController();
    std::vector<std::tuple<int, int, bool>> events;  // new amount, difference, save flagged at the time
    // The handler samples the save flag during the call, which proves that the flag is raised
    // before listeners hear of the change.
    auto c = CurrenciesController::OnCurrencyAmountChanged().Connect([&](Type type, int amount, int difference) {
        EXPECT_EQ(type, Type::Money);
        events.emplace_back(amount, difference, SaveController::isSaveRequired());
    });
    EXPECT_FALSE(SaveController::isSaveRequired());
    CurrenciesController::Add(Type::Money, 150, true);
    CurrenciesController::Substract(Type::Money, 200, true);  // below zero is allowed
    CurrenciesController::Set(Type::Money, 75, true);
    EXPECT_EQ(CurrenciesController::Get(Type::Money), 75);
    // 0 + 150 = 150, then 150 - 200 = -50. Set reports a difference of 0 even though the amount
    // moves from -50 to 75, so listeners can't rely on the differences adding up to the amount.
    EXPECT_EQ(events, (std::vector<std::tuple<int, int, bool>>{{150, 150, true}, {-50, -200, true}, {75, 0, true}}));
    // The comparison is inclusive: holding exactly 75 is enough for 75.
    EXPECT_TRUE(CurrenciesController::HasAmount(Type::Money, 75));
    EXPECT_FALSE(CurrenciesController::HasAmount(Type::Money, 76));
}

TEST_F(CurrenciesTest, AmountsSaturateAtTheLimitsInsteadOfWrapping) {
    MakeController();
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    CurrenciesController::Set(Type::Money, max - 5);
    CurrenciesController::Add(Type::Money, 100);
    // max - 5 + 100 would pass the top of int, so the amount stops at max.
    EXPECT_EQ(CurrenciesController::Get(Type::Money), max);
    CurrenciesController::Set(Type::Money, min + 5);
    CurrenciesController::Substract(Type::Money, 100);
    EXPECT_EQ(CurrenciesController::Get(Type::Money), min);
    int difference = 0;
    auto c = CurrenciesController::OnCurrencyAmountChanged().Connect([&](Type, int, int d) { difference = d; });
    CurrenciesController::Set(Type::Money, 0);
    // Negating min gives 2147483648, one more than an int can hold. The reported difference is
    // therefore cut to max, and 0 + max is the new amount.
    CurrenciesController::Substract(Type::Money, min);
    EXPECT_EQ(difference, max);
    EXPECT_EQ(CurrenciesController::Get(Type::Money), max);
}

TEST_F(CurrenciesTest, TheMoneyIsWrittenUnderItsKeyHash) {
    // The hash is what identifies the record in the file, so a different value would leave the
    // money in existing saves unfound.
    EXPECT_EQ(LegacyStringHash::Compute(std::string_view(CurrenciesController::SaveKey(Type::Money))), -1172237503);
    MakeController();
    CurrenciesController::Add(Type::Money, 1234);
    ASSERT_TRUE(SaveController::Save());
    EXPECT_FALSE(SaveController::isSaveRequired());

    // A new run reads the file: the record is there under the hash, with the amount.
    CurrenciesController::Reset();
    // The temporary folder outlives the reset, so Initialise with the same slot reads back the
    // file just written.
    SaveController::Reset();
    SaveController::Initialise(0, false);
    bool found = false;
    for (const auto& entry : SaveController::globalSave()->saveObjectsList) {
        if (entry->Hash() != -1172237503) continue;
        found = true;
        auto record = std::dynamic_pointer_cast<Currency::Save>(entry->SaveObject());
        // The cast gives null if the entry was not restored as a currency record; the assert stops
        // the test before the amount is read.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->amount, 1234);
    }
    EXPECT_TRUE(found);
    // A new controller takes up the loaded amount instead of starting from zero.
    MakeController();
    EXPECT_EQ(CurrenciesController::Get(Type::Money), 1234);
}

TEST_F(CurrenciesTest, ADuplicateTypeIsReportedAndTheFirstEntryServes) {
    Currency first, second;
    // The flag is set on the first entry alone, so the lookup below shows which of the two is in
    // use.
    first.displayAlways = true;
    MakeController({first, second});
    EXPECT_EQ(log.Count("[Currency Syste]: Currency with type Money added to database twice!"), 1);
    EXPECT_TRUE(CurrenciesController::GetCurrency(Type::Money)->DisplayAlways());
    CurrenciesController::Add(Type::Money, 5);
    EXPECT_EQ(CurrenciesController::Get(Type::Money), 5);
}

TEST_F(CurrenciesTest, LookUpsBeforeInitialisationAreReportedNotFatal) {
    // MakeController is deliberately not called: the lookup finds no currency, Get falls back to
    // 0, and Add returns normally with the problem left in the log.
    EXPECT_EQ(CurrenciesController::Get(Type::Money), 0);
    CurrenciesController::Add(Type::Money, 10);
    EXPECT_TRUE(log.Contains("is missing from the database"));
}

}  // namespace
}  // namespace Orvane::Testing
