/*
 * Answers message boxes from a script and records each one shown. Expected boxes are used up in
 * their order, allowed ones may show any number of times or not at all, and anything else fails
 * the test. Expected boxes still left at destruction fail it too.
 */
#include "support/store/store_test.h"

namespace korvel::test {

ScriptedPrompts::~ScriptedPrompts()
{
    for (const Line& line : expected_)
        ADD_FAILURE() << "No message box showed: " << line.text.toStdString();
}

void ScriptedPrompts::expect(const QString& text, Answer answer)
{
    expected_.push_back({text, answer});
}

void ScriptedPrompts::allow(const QString& text, Answer answer)
{
    allowed_.push_back({text, answer});
}

Answer ScriptedPrompts::ask(const MessageBox& box)
{
    shown.push_back(box);
    // Only the front of the queue is compared, so a box that comes too early is not matched with
    // its later entry.
    if (!expected_.empty() && box.text.contains(expected_.front().text)) {
        const Answer answer = expected_.front().answer;
        expected_.erase(expected_.begin());
        return answer;
    }
    // Searched from the newest, so a later permission overrides an earlier one that matches the
    // same box.
    for (auto line = allowed_.rbegin(); line != allowed_.rend(); ++line)
        if (box.text.contains(line->text))
            return line->answer;

    ADD_FAILURE() << "Unexpected message box: " << QString{box.text}.replace('\r', '\n').toStdString()
                  << (expected_.empty() ? "" : "\nThe next one expected: " + expected_.front().text.toStdString());
    // A loop that asks until it gets the right answer would never end.
    if (++unexpected_ >= 20)
        throw std::runtime_error{"too many unexpected message boxes"};
    switch (box.buttons) {
    case MessageBox::Buttons::Ok: return Answer::Ok;
    case MessageBox::Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

} // namespace korvel::test
