#pragma once

// "修改" pressed on a memo editor that shows a stored memo the user did not touch.
#include "fake_services.h"
#include "memo_record.h"
#include "memo_save_case.h"
#include "platform/memo_editor_dialog.h"
#include "platform/text_spin_box.h"
#include "record_file.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The boxes show the stored texts whole, the save succeeds, and `file` (another handle)
// finds the memo of `record` byte for byte as it was.
inline void ExpectAnUntouchedSaveKeepsTheMemo(MemoEditorDialog& editor,
                                              FakeServices::Messages& messages, RecordFile& file,
                                              int record, const StoredMemoTexts& memo)
{
    messages.shown.clear();
    EXPECT_EQ(editor.findChild<TextSpinBox*>(QStringLiteral("编辑框3"))->text(), memo.hour);
    EXPECT_EQ(editor.findChild<TextSpinBox*>(QStringLiteral("编辑框4"))->text(), memo.minute);
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("按钮1")), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].first, QStringLiteral("备忘信息修改成功！"));
    ASSERT_TRUE(file.GoTo(record));
    EXPECT_EQ(file.ReadText(MemoField::kDate), memo.date);
    EXPECT_EQ(file.ReadText(MemoField::kHour), memo.hour);
    EXPECT_EQ(file.ReadText(MemoField::kMinute), memo.minute);
    EXPECT_EQ(file.ReadText(MemoField::kText), memo.text);
    EXPECT_EQ(file.ReadFlag(MemoField::kEveryDay), memo.everyDay);
}
