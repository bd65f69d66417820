#include "tools/drive/Driver.h"
