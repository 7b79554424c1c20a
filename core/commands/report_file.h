#pragma once
// The test run's report: a file written piece by piece, whose every failure, from creation
// to the final close, ends the run with a message naming the file and the system's reason.
// What was written before a failure or an error stays in the file.

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kalvo {

class ReportFile {
 public:
  // Creates the file, replacing an existing one by an empty file.
  explicit ReportFile(const std::filesystem::path& path);
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  void Write(std::string_view text);
  // Flushes and closes; reports a failure that only shows at the end (a full disk, say).
  void Close();

 private:
  [[noreturn]] void Fail(const char* what, int error) const;

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

}  // namespace kalvo
