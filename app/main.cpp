#include "app/fnotes.h"

int main() { platform::LoadForm(Fnotes); }
