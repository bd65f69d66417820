#include "tools/drive/Harness.h"
