/*
 * Defines the code that category switches set and search reloads read.
 */
#include "catalogue/CurrentCategory.h"

Text currentCategory;
