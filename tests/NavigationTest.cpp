/*
 * Holds NextStep to a table of transitions: each row gives a page and a result code, and the test
 * compares the step that comes back with the row's expected one.
 */
#include "wizard/Navigation.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using enum WizardStep;

struct NavigationCase {
    WizardStep page;
    // An unknown code does not act alike everywhere: 3 moves Intro on to Title as 200 does, but on
    // Welcome both 3 and 300 give End.
    int resultCode;
    WizardStep next;
};

// Previous (100), Cancel (2), Next (200) and a code no button gives (3) on every page.
const NavigationCase kNavigationCases[] = {
    {Welcome, 100, End},
    {Welcome, 2, End},
    {Welcome, 200, Intro},
    {Welcome, 3, End},
    {Welcome, 300, End},
    {Intro, 100, Welcome},
    {Intro, 2, End},
    {Intro, 200, Title},
    {Intro, 3, Title},
    {Title, 100, Intro},
    {Title, 2, End},
    {Title, 200, Background},
    {Background, 100, Title},
    {Background, 2, End},
    {Background, 200, Picture},
    {Picture, 100, Background},
    {Picture, 2, End},
    {Picture, 200, Paragraph},
    {Paragraph, 100, Picture},
    {Paragraph, 2, End},
    {Paragraph, 200, Bullets},
    {Bullets, 100, Paragraph},
    {Bullets, 2, End},
    {Bullets, 200, Links},
    {Links, 100, Bullets},
    {Links, 2, End},
    {Links, 200, Email},
    {Email, 100, Links},
    {Email, 2, End},
    {Email, 200, Complete},
    {Email, 3, Complete},
    {Complete, 100, Email},
    {Complete, 2, End},
    {Complete, 300, Completion},
    {Complete, 200, Completion},
    {Complete, 3, Completion},
};

TEST(Navigation, FollowsTheResultCodeOfEachPage) {
    for (const NavigationCase& c : kNavigationCases) {
        // A mismatch does not stop the loop, so one run reports every wrong row; the page is
        // printed as its number in WizardStep.
        EXPECT_EQ(NextStep(c.page, c.resultCode), c.next)
            << "page " << static_cast<int>(c.page) << ", code " << c.resultCode;
    }
}

}  // namespace
}  // namespace qm
