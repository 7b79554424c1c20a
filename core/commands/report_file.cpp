/*
 * Holds one C stream and turns a failed open, write or close into an Exception with the text of
 * errno; the destructor closes silently when Close was not reached.
 */
#include "core/commands/report_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "errors/exceptions.h"

namespace kalvo {

ReportFile::ReportFile(const std::filesystem::path& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) Fail("Cannot create", errno);
}

ReportFile::~ReportFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ReportFile::Write(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail("Cannot write", errno);
}

void ReportFile::Close() {
  std::FILE* file = file_;
  // Cleared before fclose, which ends the stream even on failure, so the destructor cannot close
  // it twice.
  file_ = nullptr;
  if (std::fclose(file) != 0) Fail("Cannot write", errno);
}

void ReportFile::Fail(const char* what, int error) const {
  throw Exception(std::string(what) + " the report file '" + path_.string() +
                  "': " + std::strerror(error));
}

}  // namespace kalvo
