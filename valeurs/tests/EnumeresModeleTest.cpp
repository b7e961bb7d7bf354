// The school model's small enumerations: their conversions as tables, the
// range checks of ordinals, the meeting priority ranks, the question kinds,
// the unavailable-place bit layout and the grading-period order.
#include <gtest/gtest.h>

#include <cstdint>

#include "valeurs/EnumeresModele.h"

namespace tessaron {
namespace enumeres_modele_test {

// Pins the values of the model's enumerations and the small functions over them, mostly as tables
// of input and expected result run through a single loop. Ordinals matter as much as names here:
// casts from raw integers probe the last valid value and the one after it. The functions do not
// treat bad input alike: some throw ERangeError, some leave their output alone and some return a
// neutral value, and the tests fix which does what.
TEST(EnumeresModele, GenresPeriodeEtFrequences) {
  using G = TypeGenrePeriode;
  struct Cas {
    G genre;
    TypeFrequencePlace frequence;
    G retour;
    const char16_t* texte;
  } LCas[] = {
      {G::SemaineA, TypeFrequencePlace::QZ1, G::SemaineA, u"SemaineA"},
      {G::SemaineB, TypeFrequencePlace::QZ2, G::SemaineB, u"SemaineB"},
      {G::SemaineAB, TypeFrequencePlace::H, G::SemaineAB, u"SemaineAB"},
      {G::SemaineQ, TypeFrequencePlace::H, G::SemaineAB, u"SemaineQ"},
  };
  // The round trip loses information for one kind: SemaineQ shares frequency H with SemaineAB and
  // comes back as SemaineAB. The other three return to themselves.
  for (const Cas& k : LCas) {
    EXPECT_EQ(FrequencePlaceDeGenrePeriode(k.genre), k.frequence);
    EXPECT_EQ(GenrePeriodeDeFrequencePlace(FrequencePlaceDeGenrePeriode(k.genre)), k.retour);
    // Starting from a non-empty string shows that the text is replaced, not appended to.
    UString s = u"x";
    GenrePeriodeEnChaine(k.genre, s);
    EXPECT_EQ(s, k.texte);
  }
  UString s = u"inchangé";
  // An ordinal outside the enumeration writes nothing and throws nothing, so a caller keeps
  // whatever the string held before.
  GenrePeriodeEnChaine(static_cast<G>(9), s);
  EXPECT_EQ(s, u"inchangé");
}

TEST(EnumeresModele, OrdinauxVerifies) {
  // CM_Cours, 25, is the last valid ordinal and the next one throws. Adding a value at the end of
  // an enumeration moves this limit, here as for 8 and 44 below.
  EXPECT_EQ(CategorieMessageEnCardinal(CM_Cours), 25u);
  EXPECT_EQ(CategorieMessageEnCardinal(CM_AbsenceEtRetard), 0u);
  EXPECT_THROW(CategorieMessageEnCardinal(static_cast<TypeCategorieMessage>(CM_Cours + 1)),
               ERangeError);
  EXPECT_EQ(GenreIndividuEnCardinal(GI_Academie), 8u);
  EXPECT_THROW(GenreIndividuEnCardinal(static_cast<TypeGenreIndividu>(9)), ERangeError);
  EXPECT_EQ(OrigineCreationLettreTypeEnCardinal(OCLT_Pre_ProfMotDePasseKIV), 44u);
  EXPECT_THROW(OrigineCreationLettreTypeEnCardinal(static_cast<TypeOrigineCreationLettreType>(45)),
               ERangeError);
  // EXPECT_THROW cannot look at the message, hence the explicit try; ADD_FAILURE catches the case
  // where nothing is thrown.
  try {
    CategorieMessageEnCardinal(static_cast<TypeCategorieMessage>(200));
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Valeur hors limites");
  }
  // With int as the element type even 1 is refused, and the expected exception is EConvertError
  // instead of ERangeError.
  EXPECT_THROW(TMethodesSetOf<int>::CheckValue(1), EConvertError);
}

TEST(EnumeresModele, TextesDesGenres) {
  EXPECT_EQ(PrefixeGenreIndividu(GI_Professeur), u"PROF_");
  EXPECT_EQ(PrefixeGenreIndividu(GI_PersonnelEntreprise), u"PRSENT_");
  EXPECT_EQ(PrefixeGenreIndividu(GI_Academie), u"ACAD_");
  EXPECT_EQ(OrigineCreationFonctionPersonnelEnChaine(OCFP_AssistanteSociale),
            u"Assistante sociale");
  // The label is not derived from the enumerator's name: FP_Encadrement reads "Surveillance".
  EXPECT_EQ(GenreFonctionPersonnelEnChaine(FP_Encadrement), u"Surveillance");
  EXPECT_EQ(GenreFonctionPersonnelEnChaine(FP_Aucune), u"Aucun");
  EXPECT_THROW(GenreFonctionPersonnelEnChaine(static_cast<TypeGenreFonctionPersonnel>(6)),
               ERangeError);
  // The whole string must match. "++" is not read as a rise but falls back to Vide, like the empty
  // string.
  struct Cas {
    const char16_t* texte;
    TypeEvolution attendu;
  } LCas[] = {{u"=", TypeEvolution::sTable},
              {u"+", TypeEvolution::Hausse},
              {u"-", TypeEvolution::Baisse},
              {u"", TypeEvolution::Vide},
              {u"++", TypeEvolution::Vide}};
  for (const Cas& k : LCas) EXPECT_EQ(EvolutionDeChaine(k.texte), k.attendu);
}

TEST(EnumeresModele, GenreIndividuDesLettresTypes) {
  // The table takes raw ordinals around the points where the answer changes: 21 is still
  // GI_Responsable and 22 is GI_Professeur, 41 is GI_Responsable and 42 GI_Academie. Inserting a
  // value in the middle of the enumeration would shift these points.
  struct Cas {
    int ordinal;
    TypeGenreIndividu attendu;
  } LCas[] = {{0, GI_Professeur},   {1, GI_Responsable},    {21, GI_Responsable},
              {22, GI_Professeur},  {27, GI_MaitreDeStage}, {30, GI_IPR},
              {32, GI_Eleve},       {36, GI_Personnel},     {37, GI_PersonnelEntreprise},
              {38, GI_Responsable}, {41, GI_Responsable},   {42, GI_Academie},
              {44, GI_Professeur}};
  for (const Cas& k : LCas)
    EXPECT_EQ(GenreIndividuDeOrigineCreationLettreType(
                  static_cast<TypeOrigineCreationLettreType>(k.ordinal)),
              k.attendu)
        << k.ordinal;
}

TEST(EnumeresModele, RangPrioriteRencontre) {
  using V = TypeVoeuRencontre;
  // Rank 0 is the most urgent. The pair is not symmetric: with one Indispensable and one Souhaite,
  // the rank is 1 when prof holds the Indispensable and 2 when eleve does. Rank 7 gathers the
  // weakest pairs, including a PasRencontre facing an Indispensable.
  struct Cas {
    V prof, eleve;
    int rang;
  } LCas[] = {{V::Indispensable, V::Indispensable, 0}, {V::Indispensable, V::Souhaite, 1},
              {V::Souhaite, V::Indispensable, 2},      {V::Indispensable, V::Facultatif, 3},
              {V::Facultatif, V::Indispensable, 4},    {V::Souhaite, V::Souhaite, 5},
              {V::Souhaite, V::Facultatif, 6},         {V::Facultatif, V::Souhaite, 7},
              {V::PasRencontre, V::Indispensable, 7},  {V::Facultatif, V::Facultatif, 7}};
  for (const Cas& k : LCas) EXPECT_EQ(RangPrioriteRencontre(k.prof, k.eleve), k.rang);
}

TEST(EnumeresModele, GenreExerciceDeQuestionnaire) {
  // The subtype counts only for "cloze", where an empty one gives GEQ_ClozeField; "multichoice"
  // yields GEQ_SingleChoice with or without "fixed". Matching is case-sensitive, so "Cloze" is
  // unknown.
  struct Cas {
    const char16_t* type;
    const char16_t* sousType;
    TypeGenreExerciceDeQuestionnaire attendu;
  } LCas[] = {{u"cloze", u"fixed", GEQ_ClozeFixed},
              {u"cloze", u"variable", GEQ_ClozeVariable},
              {u"cloze", u"", GEQ_ClozeField},
              {u"multichoice", u"fixed", GEQ_SingleChoice},
              {u"multichoice", u"", GEQ_SingleChoice},
              {u"truefalse", u"", GEQ_TrueFalse},
              {u"numerical", u"", GEQ_NumericalAnswer},
              {u"shortanswer", u"", GEQ_ShortAnswer},
              {u"matching", u"", GEQ_Matching},
              {u"description", u"", GEQ_Essay},
              {u"essay", u"", GEQ_Essay},
              {u"", u"", GEQ_Inconnu},
              {u"Cloze", u"fixed", GEQ_Inconnu}};
  for (const Cas& k : LCas) EXPECT_EQ(GenreExerciceDeQuestionnaire(k.type, k.sousType), k.attendu);
}

TEST(EnumeresModele, PlacesIndisponibles) {
  // Place p lives in word p / 32 at bit p % 32, lowest bit first. Place 33 is word 1, bit 1; place
  // 1439 is word 44, bit 31, since 44 * 32 + 31 = 1439.
  TypeIndisponibiliteRencontre r;
  r.Mots[1] = 1u << 1;    // place 33
  r.Mots[0] = 1u;         // place 0
  r.Mots[44] = 1u << 31;  // place 1439
  struct Cas {
    int32_t place;
    bool attendu;
  } LCas[] = {{33, true},   {32, false},   {0, true},  {1, false},
              {1439, true}, {1440, false}, {-1, false}};
  for (const Cas& k : LCas) EXPECT_EQ(EstPlaceIndisponible(r, k.place), k.attendu) << k.place;
  TypeIndisponibiliteRencontre LPleine;
  // With all bits set, a false answer for 1440 can come only from the range check, not from a
  // clear bit.
  LPleine.Mots.fill(0xFFFFFFFFu);
  EXPECT_FALSE(EstPlaceIndisponible(LPleine, 1440));
}

TEST(EnumeresModele, PeriodesEtLiens) {
  using GN = TypeGenreNotation;
  TypePeriodeDeNotation a, b;
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(a, b), 0);
  // a holds the second semester, yet still sorts before b: GenreNotation is compared first and
  // settles the order.
  a.NotationSemestrielle = TypeNotationSemestrielle::Semestre2;
  b.GenreNotation = GN::Trimestrielle;
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(a, b), -1);
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(b, a), 1);
  // After the copy only the trimester differs, which shows that it takes part in the order too.
  b = a;
  b.NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre3;
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(a, b), -1);

  TypeLienExterne l;
  l.NatureDocument = DJ_URL;
  l.LibellePublie = u"x";
  l.NumeroFichierExterne = 4;
  EXPECT_TRUE(l.EstUneURL());
  // Initialiser must reset all three fields set above; the nature goes back to a file, not to a
  // URL.
  l.Initialiser();
  EXPECT_TRUE(l.EstUnFichier());
  EXPECT_TRUE(l.LibellePublie.empty());
  EXPECT_EQ(l.NumeroFichierExterne, 0u);
}

}  // namespace enumeres_modele_test
}  // namespace tessaron
