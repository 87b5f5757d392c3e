#pragma once
// The text of brouwlab-reken --help: every command and option, with examples.
// The option lists come from the same tables the commands read.

#include <string>

std::string hulptekst();
