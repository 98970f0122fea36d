#pragma once
// The chosen print font of the statement, copied from the print-font table.

struct TlacPismo {};
