#pragma once
// kalvo-solve started by a bash script in a directory of its own, for what only a shell
// sets up easily: closed or full streams, pipelines, a foreign locale. The script calls the
// program as "$solve" and may read the file "input".

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kalvo {

struct ScriptOutcome {
  int exit_status;  // -1 when the script did not exit normally
  std::string out;
  std::string err;
};

class SolverScript : public ::testing::Test {
 protected:
  SolverScript()
      : directory_(std::filesystem::temp_directory_path() /
                   ("kalvo-solve-script-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(directory_);
  }
  ~SolverScript() override { std::filesystem::remove_all(directory_); }

  const std::filesystem::path& Directory() const { return directory_; }

  ScriptOutcome Run(const std::string& script, const std::string& input = "") const {
    std::ofstream(directory_ / "input", std::ios::binary) << input;
    std::ofstream(directory_ / "script", std::ios::binary) << "solve='" KALVO_SOLVE_PATH "'\n"
                                                           << script << '\n';
    const std::string command = "cd '" + directory_.string() + "' && bash ./script >out 2>err";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents("out"), Contents("err")};
  }

  std::string Contents(const std::string& name) const {
    std::ifstream file(directory_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path directory_;
};

// A text as one bash word that stands for exactly its bytes, whatever they are (but NUL).
inline std::string BashWord(const std::string& text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string word = "$'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    word += "\\x";
    word += kHexDigits[byte >> 4];
    word += kHexDigits[byte & 0xF];
  }
  return word + "'";
}

}  // namespace kalvo
