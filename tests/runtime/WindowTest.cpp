/*
 * Checks how size changes raise the resize event, using a TestWindow whose resize handler snaps
 * the window back to 10005 by 7845 twips, as a fixed-size game window does. Each test sends a
 * resize, maximize, minimize or restore input, then reads the size, the window state, and how many
 * times and how deeply the handler ran. A Width or Height write from inside the handler can raise
 * the event again inside the write.
 */
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// A window that holds its outer size the way the game window does, and
// records how deep its resize handler nests.
class FixedSizeWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.on_resize_handler = [this] {
            ++runs;
            ++depth;
            deepest = std::max(deepest, depth);
            window.Width = 10005;
            window.Height = 7845;
            --depth;
        };
        program.start(window);
        // start already ran the handler on the first show; clearing the counts lets each test
        // count only its own runs.
        runs = deepest = 0;
    }

    TestProgram program;
    TestWindow window { program };
    int runs = 0;
    int depth = 0;
    int deepest = 0;
};

// A dragged size in twips and the number of handler runs it causes.
struct DragCase {
    float width;
    float height;
    int runs;
};

void PrintTo(DragCase const& c, std::ostream* os) { *os << c.width << " x " << c.height << ": " << c.runs << " runs"; }

class DraggedFrame : public FixedSizeWindowTest, public testing::WithParamInterface<DragCase> { };

// A write that changes the size raises the event inside the write; one that
// finds its value in place raises none, so the nesting stops at two levels.
TEST_P(DraggedFrame, SnapsBackWithTheResizeHandlerNestingAtMostTwoLevels)
{
    program.input(window, rt::InputEvent::resize(GetParam().width, GetParam().height));
    EXPECT_EQ(static_cast<double>(window.Width), 10005);
    EXPECT_EQ(static_cast<double>(window.Height), 7845);
    EXPECT_EQ(runs, GetParam().runs);
    EXPECT_LE(deepest, 3);
    EXPECT_TRUE(program.running());
}

// For 12000 by 9000 the input's run has its Width write nest a second run, whose Height write
// nests a third that finds both in place; 10005 by 7845 changes nothing yet still runs the handler
// once for the input.
INSTANTIATE_TEST_SUITE_P(Sizes, DraggedFrame,
    testing::Values(DragCase { 12000, 9000, 3 }, DragCase { 12000, 7845, 2 }, DragCase { 10005, 9000, 2 },
        DragCase { 10005, 7845, 1 }, DragCase { 100, 100, 3 }));

TEST_F(FixedSizeWindowTest, MaximizingReturnsToTheNormalStateAtTheFixedSize)
{
    // Whatever the maximize raises, the window must end in the normal state at the fixed size.
    program.input(window, rt::InputEvent::maximize(28800, 16200));
    EXPECT_EQ(window.state(), rt::WindowState::Normal);
    EXPECT_EQ(static_cast<double>(window.Width), 10005);
    EXPECT_EQ(static_cast<double>(window.Height), 7845);
    EXPECT_LE(deepest, 3);
}

TEST_F(FixedSizeWindowTest, AMinimizedWindowKeepsItsSizeForWhenItIsRestored)
{
    // Minimizing raises the resize event once; the drag that follows is dropped.
    program.input(window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Minimize));
    EXPECT_EQ(window.state(), rt::WindowState::Minimized);
    EXPECT_EQ(runs, 1);
    program.input(window, rt::InputEvent::resize(12000, 9000));
    EXPECT_EQ(runs, 1) << "a minimized frame cannot be dragged";
    // Restoring raises it again, and the size kept from before returns.
    program.input(window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Restore));
    EXPECT_EQ(window.state(), rt::WindowState::Normal);
    EXPECT_EQ(static_cast<double>(window.Width), 10005);
    EXPECT_EQ(runs, 2);
}

TEST_F(FixedSizeWindowTest, ASizeWrittenWhileMinimizedIsTheSizeRestored)
{
    program.input(window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Minimize));
    // Without the handler the write of 11000 is not snapped back, and it must not restore the
    // window.
    window.on_resize_handler = nullptr;
    window.Width = 11000;
    EXPECT_EQ(window.state(), rt::WindowState::Minimized);
    program.input(window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Restore));
    EXPECT_EQ(static_cast<double>(window.Width), 11000);
}

TEST_F(FixedSizeWindowTest, SizesAreStoredAtSinglePrecision)
{
    window.on_resize_handler = nullptr;
    // 10005.1 is stored as the nearest float, so it reads back as 10005.1f widened, not as the
    // double.
    window.Width = 10005.1;
    EXPECT_EQ(static_cast<double>(window.Width), static_cast<double>(10005.1f));
}

}
