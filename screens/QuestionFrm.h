// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"
#include "forms/Screen.h"

#include <QList>
#include <QPointer>
#include <optional>

// One question of the assessment at a time, in the asking state (answer and move on) or the
// reviewing state (read what each response reveals). In layout authoring mode the same screen lets
// the author nudge every item of a question with the keyboard and save the layout.
class QuestionFrm : public Forms::Screen {
    Q_OBJECT
public:
    QuestionFrm();
    void Load() override;
    void Activate() override;
    void KeyDown(int &keyCode, int shift, bool repeat) override;
    // Handed over to, the screen starts at the first question of the order.
    void TakeOver() override;
    void Prepare() override;

    // Fills the screen for a position of the order (0 wraps to the last, past the last to the
    // first), makes it the current one and shows the screen.
    void DisplayQuestion(Integer quest);
    // The stem of question q as its label shows it: an empty line, then the stem's two lines.
    static QString StemCaption(int q);
    // Keeps the summary line inside the bottom of the explanation box.
    void SetExplanationSummaryPosition();
    // Adds the code of response ans (1..3) of the question on screen into the tallies.
    void SetYourScores(int ans);
    // A layout nudge key for the selected item (authoring mode).
    void ResizeIt(int keyCode);

    // The kinds of item the nudge keys act on.
    enum class SizingItems { None, Image, Answer, Explanation };
    // The item last clicked, for the nudge keys: its kind and its index.
    SizingItems Sizing = SizingItems::None;
    std::optional<Integer> WhichOne;

    Forms::Label *QuestionNumber, *ChooseResp, *TheQuestion, *YourAnswer, *AnswerLetter;
    Forms::Label *Answer[3];
    Forms::TextPanel *Explanation, *Summary;
    Forms::PictureBox *Img[8];
    Forms::Button *GoToResults, *NextQuestion, *ExitBut, *SavePositions, *Back;

private:
    // The stem, the responses, the explanation box and the pictures of question q, in place.
    void LayOutQuestion(int q);
    void DrawOffScreen(QList<QPointer<QWidget>> controls, qreal ratio);
    void ChooseResponse(int index);
    void ImgClick(int index);
    void NextPosition();
    void PreviousPosition();
    void ShowResults();
    void ExplanationClick();
    void SetAnswerBorders(int style);
    void ShowAnswerLetter(int response);

    // The steps of DisplayQuestion for question q, in the order it takes them.
    void ShowQuestionNumber(int quest, int count);
    void SetQuestionCaptions(int q);
    void PlaceExplanation(int q);
    void ShowRecordedResponse(int q);
    void ShowPicture(int q, int i);
    void SetSpokenNames(int q);

    // The item the nudge keys act on and its row in its position table (coordinates 1..4); no
    // item when nothing fitting is selected.
    struct Selected {
        Forms::Placement *item = nullptr;
        Integer *entry = nullptr;
    };
    Selected SelectedItem(int q);
};
