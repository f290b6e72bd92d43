/*
 * Tests the buff pool's loading of a {"data":[...]} buff list: which records are kept, which are
 * logged as errors and dropped, and which make loading throw, plus how self-constellation buffs
 * are found and ordered per character. The fixture empties the static pool and sends log lines, in
 * development mode, into lines_ around each test, so logged() can search what loading wrote.
 * record() and list() build the input text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calculator/buff.h"
#include "utils/log.h"

namespace qm {
namespace {

class BuffPoolTest : public ::testing::Test {
protected:
    // The pool is static, so it is cleared before and after each test to keep one test's records
    // out of the next.
    void SetUp() override {
        BuffPool::clearForTests();
        wasDev_ = logger().development();
        logger().setDevelopment(true);
        // setSink returns the sink it replaces. That sink is kept in old_ so TearDown can put it
        // back.
        old_ = logger().setSink([this](const std::string& l) { lines_.push_back(l); });
    }
    void TearDown() override {
        logger().setSink(old_);
        logger().setDevelopment(wasDev_);
        BuffPool::clearForTests();
    }
    bool logged(const std::string& text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // params and order are spliced in without quotes. A test can therefore place any JSON there,
    // such as text or a fraction, to build a malformed record.
    static std::string record(const std::string& id, const std::string& source, const std::string& display,
                              const std::string& params, const std::string& order, const std::string& who = "10000002") {
        return R"({"id":")" + id + R"(","belongTo":")" + who + R"(","source":")" + source + R"(","display":")" +
               display + R"(","displayParams":)" + params + R"(,"order":)" + order + "}";
    }
    static std::string list(const std::vector<std::string>& records) {
        std::string s = R"({"data":[)";
        for (std::size_t i = 0; i < records.size(); ++i) s += (i ? "," : "") + records[i];
        return s + "]}";
    }
    std::vector<std::string> lines_;
    Logger::Sink old_;
    bool wasDev_ = true;
};

// Expected order is b, d, c, a: b and d share order 1 and keep their file order. e's source,
// spelled with a capital S, is not a self constellation, and f belongs to 10000037.
TEST_F(BuffPoolTest, ConstellationBuffsSortedByOrderThenFileOrder) {
    BuffPool::initFromText(list({
        record("a", "selfConstellation", "none", "{}", "3"),
        record("b", "selfConstellation", "none", "{}", "1"),
        record("c", "selfConstellation", "none", "{}", "2"),
        record("d", "selfConstellation", "none", "{}", "1"),
        record("e", "SelfConstellation", "none", "{}", "0"),  // wrong case: custom, never listed
        record("f", "selfConstellation", "none", "{}", "0", "10000037"),
    }));
    std::vector<std::string> ids;
    for (const auto& b : BuffPool::getSelfConstellationBuff("10000002")) ids.push_back(b.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_TRUE(BuffPool::getSelfConstellationBuff("diy").empty());
}

// x uses staticFilterChip without its message parameter and is logged as invalid. The second y
// repeats an id and is logged as already registered. Only the first y, a weapon buff, stays.
TEST_F(BuffPoolTest, InvalidAndRepeatedBuffsAreLoggedAndDropped) {
    BuffPool::initFromText(list({
        record("x", "weapon", "staticFilterChip", "{}", "1"),
        record("y", "weapon", "staticFilterChip", R"({"message":null})", "1"),
        record("y", "artifact", "none", "{}", "2"),
    }));
    ASSERT_EQ(BuffPool::all().size(), 1u);
    EXPECT_EQ(BuffPool::all()[0].source, BuffSource::weapon);
    EXPECT_TRUE(logged("[ERROR]\tinvalid buff: x, 10000002, weapon, staticFilterChip, [message], {}, 1"));
    EXPECT_TRUE(logged("[ERROR]\talready registered buff: y, 10000002, artifact, none, [], {}, 2"));
}

TEST_F(BuffPoolTest, MalformedInputStopsAtTheBadRecord) {
    const std::vector<std::string> bad = {
        record("2", "weapon", "none", "{}", "1.5"),
        record("2", "weapon", "none", "{}", R"("1")"),
        record("2", "weapon", "none", R"("text")", "1"),
        R"({"id":"2","belongTo":"1","source":"weapon","display":"none","order":1})",
        R"("not an object")",
    };
    for (const auto& b : bad) {
        BuffPool::clearForTests();
        // Record 1, before the bad record, is loaded. Record 3, after it, is never read.
        EXPECT_ANY_THROW(BuffPool::initFromText(list({record("1", "weapon", "none", "{}", "1"), b, record("3", "weapon", "none", "{}", "1")})))
            << b;
        ASSERT_EQ(BuffPool::all().size(), 1u) << b;  // the records before stay, the rest are not read
        EXPECT_EQ(BuffPool::all()[0].id, "1");
    }
    // Errors in the whole input (not JSON, not an object, data not an array, no data key) leave
    // the pool empty.
    for (const char* text : {"not json", "[]", R"({"data":{}})", R"({"nodata":[]})"}) {
        BuffPool::clearForTests();
        EXPECT_ANY_THROW(BuffPool::initFromText(text)) << text;
        EXPECT_TRUE(BuffPool::all().empty());
    }
}

// belongTo and order differ, yet equality and the hash look only at the id.
TEST_F(BuffPoolTest, EqualityAndHashFollowTheIdOnly) {
    Buff a("40001");
    Buff b("40001");
    b.belongTo = "10000052";
    b.order = 3;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Buff>{}(a), std::hash<Buff>{}(b));
    EXPECT_FALSE(a == Buff("40002"));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The committed buff list: loads without an error line and holds the buff the resistance
// computation tests for.
TEST_F(BuffPoolTest, CommittedBuffListLoads) {
    // Reads the committed buff list instead of test text, so any invalid or repeated record there
    // would show up as an error line.
    BuffPool::init();
    EXPECT_FALSE(logged("[ERROR]"));
    const auto ganyu = BuffPool::getSelfConstellationBuff("10000037");
    ASSERT_FALSE(ganyu.empty());
    EXPECT_EQ(ganyu.front(), Buff("40001"));
    EXPECT_EQ(ganyu.front().display, BuffDisplay::staticFilterChip);
    EXPECT_TRUE(BuffPool::isValid(ganyu.front()));
}

}  // namespace
}  // namespace qm
