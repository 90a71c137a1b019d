#include "high/High.h"
#include "low/Low.h"
#include "app/Nowhere.h"
int main() { return 0; }
