/*
 * Splits the member lists that the macros in `record.h` turn into text.
 */
#include "server/store/record.h"

namespace server {

std::vector<std::string> splitNames(std::string_view list) {
  constexpr std::string_view kSeparators = ", ";
  std::vector<std::string> names;
  for (size_t start = list.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const size_t end = list.find_first_of(kSeparators, start);
    // "user, stage" gives "user" and "stage"; for the last name `end` is npos, and `substr` takes
    // the rest.
    names.emplace_back(list.substr(start, end - start));
    start = list.find_first_not_of(kSeparators, end);
  }
  return names;
}

}  // namespace server
