/*
 * Program entry point: forwards the arguments and returns run's exit code.
 */
#include "app/application.h"

int main(int argc, char* argv[]) {
    return sw::app::run(argc, argv);
}
