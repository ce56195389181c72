/*
 * Passes only the first argument, the program's own name, to `AppDelegate::main` and exits with
 * its result.
 */
#include "app/AppDelegate.h"

int main(int, char** arguments) {
    return AppDelegate::main(arguments[0]);
}
