#pragma once

#include <string_view>

namespace qm {

// One row of the built-in link table, "title|URL": the title is the text before the first bar,
// the URL all the text after it (later bars included). A row without a bar is all title.
struct LinkRow {
    std::string_view title;
    std::string_view url;
};

LinkRow SplitLinkRow(std::string_view row);

}  // namespace qm
