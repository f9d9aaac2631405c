#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication qapp(argc, argv);
  // The program opens no window at start: it lives in its menu bar.
  return 0;
}
