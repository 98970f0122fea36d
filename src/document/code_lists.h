#pragma once
// Code lists held in memory: the land-type conversion table and the land-type names.

struct KodoveZoznamy {};
