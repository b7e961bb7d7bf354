// The kinds of teaching and their labels.
#include <gtest/gtest.h>

#include "school/model/grading/Type_GenreEnseignement.h"

namespace tessaron {

// Checks the two-way mapping between labels and kinds of teaching: nine exact labels must convert
// both ways, and near misses must be refused without touching the output.
TEST(GenreEnseignement, FromItsExactLabel) {
  const struct {
    const char16_t* Libelle;
    TypeGenreEnseignement Genre;
  } LCas[] = {{u"Commun", EnsCommun},
              {u"Spécifique commun", EnsSpecifique},
              {u"Spécifique optionnel", EnsSpecifiqueOptionnel},
              {u"Spécialité", EnsSpecialite},
              {u"Facultatif", EnsFacultatif},
              {u"LV", EnsLV},
              {u"LV spécifique", EnsLvSpecifique},
              {u"LV facultative", EnsLVFacultative},
              {u"Autres enseignements", EnsAutres}};
  for (const auto& c : LCas) {
    // Starts from a different kind than the expected one, so a lookup returning true without
    // writing its result fails the next check.
    TypeGenreEnseignement r = c.Genre == EnsCommun ? EnsAutres : EnsCommun;
    EXPECT_TRUE(GenreEnseignementDeLibelle(c.Libelle, r)) << VersUtf8(c.Libelle);
    EXPECT_EQ(r, c.Genre);
    EXPECT_EQ(LibelleGenreEnseignement(c.Genre), c.Libelle);
  }
  TypeGenreEnseignement r = EnsLV;
  // Changed case, a lost accent, a partial label, a trailing space and empty text.
  for (UStringView l : {u"spécialité", u"Specialite", u"Spécifique", u"LV ", u""}) {
    r = EnsLV;
    EXPECT_FALSE(GenreEnseignementDeLibelle(l, r)) << VersUtf8(l);
    EXPECT_EQ(r, EnsLV);
  }
}

}  // namespace tessaron
