// Tessaron: the school-timetabling data server.
#include <cstdio>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/MetaInfo.h"

int main() {
  using namespace tessaron;
  std::printf("Tessaron\n");
  return 0;
}
