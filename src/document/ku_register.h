#pragma once
// Register of cadastral territories, read at start from the scrambled setup.zqv.

struct KuRegister {};
