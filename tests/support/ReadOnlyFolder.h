#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace Testing {

/// While it lives, this thread can neither make nor remove a file in the folder, even when root runs the tests.
class ReadOnlyFolder final {
 public:
  explicit ReadOnlyFolder(std::string path) : _path(std::move(path)) {
    chmod(_path.c_str(), S_IRUSR | S_IXUSR);
    LetRootOverride(false);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    LetRootOverride(true);
    chmod(_path.c_str(), S_IRWXU);
  }

 private:
  static void LetRootOverride(bool mayOverride) {
    __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &thisThread, rights);
    const unsigned right = rights[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    rights[0].effective = mayOverride ? rights[0].effective | right : rights[0].effective & ~right;
    syscall(SYS_capset, &thisThread, rights);
  }

  std::string _path;
};

}  // namespace Testing
