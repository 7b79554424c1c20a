// One application object for the whole test program, on Qt's offscreen platform unless the
// caller chose another one: the form tests need no X server.

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>

#include "toolkit/application.h"

namespace kalvo {
namespace {

class QtTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<TApplication>(argc_, argv_);
    application_->SetTitle("Kalvo");
    application_->Initialize();
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char program_name_[16] = "kalvo_tests";
  char* argv_[2] = {program_name_, nullptr};
  std::unique_ptr<TApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace
}  // namespace kalvo
