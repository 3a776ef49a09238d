/*
 * Tests that ReportRowTable gives back the rows added to it, field by field and in order,
 * including after Clear. The rows vary keys, descriptions, notes of any length and non-ASCII text,
 * and a large set checks that each key keeps its own description.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportRowTable.h"

namespace {

ReportRow Row(double date, const char* key, const std::string& description, double actual, const std::string& note)
{
    ReportRow row;
    row.date = date;
    row.actNum = TActivityKey(key);
    row.description = description;
    row.actual = actual;
    // Rounded is set to twice actual, so a mix-up of the two fields fails.
    row.rounded = actual * 2;
    row.note = note;
    return row;
}

void ExpectSameRows(const std::vector<ReportRow>& actual, const std::vector<ReportRow>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        // Names the row index in any failure below.
        SCOPED_TRACE("row " + std::to_string(index));
        EXPECT_EQ(actual[index].date, expected[index].date);
        EXPECT_EQ(actual[index].actNum, expected[index].actNum);
        EXPECT_EQ(actual[index].description, expected[index].description);
        EXPECT_EQ(actual[index].actual, expected[index].actual);
        EXPECT_EQ(actual[index].rounded, expected[index].rounded);
        EXPECT_EQ(actual[index].note, expected[index].note);
    }
}

TEST(ReportRowTable, GivesBackEveryRowAsAdded)
{
    const std::string longNote(300, 'n');
    const std::vector<ReportRow> rows = {
        Row(100, "K1", "Write minutes", 0.25, "first draft"),
        Row(100, "K2", "Customer calls", 0.5, ""),
        Row(101, "K1", "Write minutes", 0.125, longNote),
        // The same key under another description (renamed between two loads) keeps what each row said.
        Row(101, "K1", "Write minutes été", 0.0625, ""),
        Row(102, "K1", "Write minutes", 0, "ünïcode ✓"),
    };
    ReportRowTable table;
    for (const ReportRow& row : rows)
        table.Add(row);
    ExpectSameRows(table.Rows(), rows);
    // Row 3 shares K1 with rows 0 and 2, yet it must keep its own description.
    EXPECT_EQ(table.Row(3).description, "Write minutes été");

    table.Clear();
    EXPECT_TRUE(table.empty());
    // After Clear, the table must fill again from nothing.
    table.Add(rows[2]);
    ExpectSameRows(table.Rows(), {rows[2]});
}

// A large catalogue: every key keeps its own description while the table of keys grows, and again after a clear.
TEST(ReportRowTable, KeepsEachKeysDescriptionInALargeCatalogue)
{
    std::vector<ReportRow> rows;
    // 500 keys on each of 3 days, 1500 rows in all; only day 1 has notes, on every seventh key.
    for (int day = 0; day < 3; ++day)
        for (int key = 0; key < 500; ++key)
            rows.push_back(Row(100 + day, ("K" + std::to_string(key)).c_str(), "Activity " + std::to_string(key),
                               key / 1000.0, day == 1 && key % 7 == 0 ? "note " + std::to_string(key) : ""));
    ReportRowTable table;
    // A second round after Clear must give the same rows, so nothing of the first fill may remain.
    for (int round = 0; round < 2; ++round) {
        table.Clear();
        for (const ReportRow& row : rows)
            table.Add(row);
        ExpectSameRows(table.Rows(), rows);
    }
}

} // namespace
