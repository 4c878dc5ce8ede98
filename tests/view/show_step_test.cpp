// The engine drawing through the board view.
#include <gtest/gtest.h>

#include <QDir>

#include "engine/engine.h"
#include "tests/engine/puzzles.h"
#include "tests/view/pixels.h"
#include "view/board_screen.h"

namespace masume {
namespace {

using namespace color;
using testing::At;
using testing::Count;
using testing::Rgb;
using testing::TextAt;

// The engine draws through the screen into the view, so the three must be declared in this order.
struct ShowStepTest : ::testing::Test {
    BoardView view{Layout::ForScreenHeight(768), 522, 560};
    SurfaceScreen screen{view};
    Engine engine{screen};
};

TEST_F(ShowStepTest, PlacedDigitIsDrawnBoldInPickColorOnWhite) {
    testing::Load(engine, {StepTexts{}, StepTexts{}, testing::StepWith({{3, 4, "-17"}})});
    EXPECT_EQ(engine.board().at(3, 4), -17);
    // TextAt compares against "7" drawn alone on a fresh white surface, so a wrong weight, size,
    // colour or offset fails, not just a missing digit.
    EXPECT_TRUE(TextAt(view.image(), 170, 169, "7", TextStyle{16, true, clBlue}));
    EXPECT_EQ(At(view.image(), 160, 160), Rgb(clWhite));
}

TEST_F(ShowStepTest, MidSolutionStepIsWrittenToAPicture) {
    testing::Confirm(engine, testing::kEasy);
    engine.Step();
    engine.EditCell(3, 1, 2, EditAction::Strike);  // strike 2 from (3, 1)
    engine.EditCell(4, 1, 6, EditAction::Place);
    engine.Step();

    const QImage& img = view.image();
    // Count matches whole RGB values, so a pixel blended at a glyph's edge does not count; each
    // kind of content needs at least one pixel of its exact colour.
    EXPECT_GT(Count(img, img.rect(), view.colors().GivenColor), 0);
    EXPECT_GT(Count(img, img.rect(), view.colors().AnswerColor), 0);
    EXPECT_GT(Count(img, img.rect(), view.colors().PickColor), 0);
    EXPECT_GT(Count(img, img.rect(), view.colors().PairColor), 0);
    // Into the build folder, whence the README takes the picture.
    const QString path = QDir(QStringLiteral(MASUME_TEST_OUTPUT_DIR)).filePath("board.png");
    // QImage::save creates no folders, so the output directory must exist beforehand.
    ASSERT_TRUE(img.save(path)) << path.toStdString();
}

}  // namespace
}  // namespace masume
