#include <cstdio>

int main(int argc, char** argv) {
  std::puts("vantor-drive");
  return 0;
}
