/*
 * Hands the command line to App1::Run and returns its result as the exit status.
 */
#include "app/App1.h"

int main(int argc, char* argv[]) { return App1::Run(argc, argv); }
