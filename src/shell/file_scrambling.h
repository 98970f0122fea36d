#pragma once
// The settings window's tool that scrambles a text file of the program folder
// line by line: "SEX.TXT" in, "SEX2.TXT" out, both in the program folder,
// each line scrambled by zasifruj_riadok (the form of the program's scrambled
// data files, such as the territory register).

class ProgramFolder;
class RandomSource;

// Writes the scrambled copy. A missing "SEX.TXT" raises error 53, a failed
// write the file error of the run time; "SEX2.TXT" is then left as it was.
void zasifruj_textovy_subor(const ProgramFolder& priecinok, RandomSource& nahoda);
