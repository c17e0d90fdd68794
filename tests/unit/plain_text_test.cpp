// A tip's text from outside, escaped for Qt's tip: what the tip shows is the text itself.
#include "platform/plain_text.h"
#include "shown_text.h"

#include <gtest/gtest.h>

namespace {

class PlainTipTextTest : public ::testing::TestWithParam<const char*> { };

TEST_P(PlainTipTextTest, ShowsExactlyTheText)
{
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_EQ(ShownText(PlainTipText(text), Qt::AutoText), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainTipTextTest,
                         ::testing::Values("当前时区： 北京", "<b>x</b>", "<img src=\"/dev/zero\">",
                                           "<!--", "a &amp; b &lt; c", "&lt;b&gt;", "<qt>x</qt>",
                                           "  two  blanks  ", "one line\nand the next", "\ttab",
                                           "<!doctype html><p>x"));

TEST(PlainTipText, AnEmptyTipStaysEmptySoThatItHides)
{
    EXPECT_EQ(PlainTipText(QString()), QString());
}

} // namespace
