#include "shell/qt/QtUi.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct FilterCase {
    const char* filter;
    const char* qtFilter;
};

// Patterns match either case, as they did on the system the filters come from.
const FilterCase kFilterCases[] = {
    {"GIF images (*.GIF)|*.gif||", "GIF images (*.gif *.GIF)"},
    {"HTML Files (*.HTM)|*.htm||", "HTML Files (*.htm *.HTM)"},
    {"Text Files (*.TXT)|*.txt||", "Text Files (*.txt *.TXT)"},
    {"Pictures|*.gif;*.jpg|All files|*||", "Pictures (*.gif *.GIF *.jpg *.JPG);;All files (*)"},
    {"", ""},
};

TEST(QtUi, TurnsBarSeparatedFiltersIntoQtFilters) {
    for (const FilterCase& c : kFilterCases) {
        EXPECT_EQ(ToQtFilter(c.filter).toStdString(), c.qtFilter) << c.filter;
    }
}

}  // namespace
}  // namespace qm
