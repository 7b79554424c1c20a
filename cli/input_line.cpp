#include "cli/input_line.h"

namespace kalvo {

bool ReadInputLine(std::istream& in, InputLine& line) {
  line.text.clear();
  line.too_long = false;
  std::streambuf& buffer = *in.rdbuf();
  bool read_any = false;
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    read_any = true;
    if (c == '\n') return true;
    if (line.text.size() < kMaxLineLength) {
      line.text.push_back(static_cast<char>(c));
    } else {
      line.too_long = true;
    }
  }
  in.setstate(std::ios::eofbit);
  return read_any;
}

std::vector<std::string> SplitFields(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string> fields;
  if (line.find('\t') != std::string_view::npos) {
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
      fields.emplace_back(line.substr(start, tab - start));
    }
    fields.emplace_back(line.substr(start));
    return fields;
  }
  std::size_t start = line.find_first_not_of(' ');
  while (start != std::string_view::npos) {
    const std::size_t end = line.find(' ', start);
    fields.emplace_back(line.substr(start, end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(' ', end);
  }
  return fields;
}

}  // namespace kalvo
