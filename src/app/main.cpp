// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/application.h"

int main(int argc, char* argv[]) {
    return sw::app::run(argc, argv);
}
