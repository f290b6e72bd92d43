// Server answers, the restored build and pasted text are walked recursively once parsed: text
// nested deeper than the parser's bound is refused like any text that is not JSON, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "components/buff_panel/buff_panel.h"
#include "platform/http_client.h"

namespace qm::app {
namespace {

QByteArray nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

TEST(OutsideJson, AnswersNestedTooDeepOrNotJsonAreDiscarded) {
    const QByteArray bodies[] = {nested(100000), "not json", "{\"a\":", ""};
    for (const QByteArray& body : bodies) EXPECT_TRUE(parseAnswer(body).is_discarded()) << body.left(20).toStdString();
    EXPECT_TRUE(parseAnswer<nlohmann::ordered_json>(nested(100000)).is_discarded());
    EXPECT_EQ(parseAnswer(nested(100)).size(), 1u);
    EXPECT_EQ(parseAnswer(R"({"id": 12})").at("id"), 12);
}

TEST(OutsideJson, PastedTextNestedTooDeepIsRefusedAsNotJson) {
    BuffPanel panel;
    try {
        panel.setBuild(QString::fromLatin1(nested(100000)));
        FAIL() << "a deeply nested paste was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "The build is not valid JSON");
    }
}

}  // namespace
}  // namespace qm::app
