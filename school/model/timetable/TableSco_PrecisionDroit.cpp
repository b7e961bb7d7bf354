// The rights precisions.
#include "school/model/timetable/TableSco_PrecisionDroit.h"

namespace tessaron {

namespace {

// Stores which holder has which right on which target, and answers searches from either side. This
// helper builds the key record of the searches, in which the target is Sur and the holder is Pour.
// Each search picks the index whose leading fields are the ones it knows, then passes how many of
// them to compare. Key fields beyond that count are mere fillers and do not restrict the result.
// References to holders and targets are declared by kind, since their numbers come from several
// tables.
TypePrecisionDroit ClePrecisionDroit(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                                     TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                                     TypeGenrePrecisionDroit AGenre) {
  TypePrecisionDroit r;
  r.Sur.Genre = AGenreSur;
  r.Sur.NumeroSur = ANumeroSur;
  r.Pour.Genre = AGenrePour;
  r.Pour.NumeroPour = ANumeroPour;
  r.Genre = AGenre;
  return r;
}

}  // namespace

TXiPrecisionDroit_Base::TXiPrecisionDroit_Base() {
  // Uniqueness covers all five fields: a teacher may have two different rights on one room, but
  // not the same right twice.
  FIndexSur = CreerIndex(
      true, {u"Sur.Genre", u"Sur.NumeroSur", u"Pour.Genre", u"Pour.NumeroPour", u"Genre"});
  // The right comes straight after the holder, so this index serves a holder alone with 2 fields
  // and a holder with one right with 3. Moving Genre would break the second search.
  FIndexPour = CreerIndex(
      false, {u"Pour.Genre", u"Pour.NumeroPour", u"Genre", u"Sur.Genre", u"Sur.NumeroSur"});
  FIndexGenre = CreerIndex(
      false, {u"Genre", u"Pour.Genre", u"Pour.NumeroPour", u"Sur.Genre", u"Sur.NumeroSur"});
}

void TXiPrecisionDroit_Base::DeclarerReferencements() {
  TXiSco<TypePrecisionDroit>::DeclarerReferencements();
  // Holder 7 may be a user or a teacher; Pour.Genre tells which table the number belongs to. The
  // target below works the same way with Sur.Genre.
  DeclarerReferenceParGenre(InfoType<TypeGenrePrecisionDroitPour>(), false, false, u"Pour.Genre",
                            {u"Pour.NumeroPour"});
  DeclarerReferenceParGenre(InfoType<TypeGenrePrecisionDroitSur>(), false, false, u"Sur.Genre",
                            {u"Sur.NumeroSur"});
}

TXiPrecisionDroit::TXiPrecisionDroit(TXiClientServeur_* AAutorisationsProfesseur,
                                     TXiClientServeur_* ACopiesGroupeUtilisateur,
                                     TXiClientServeur_* ACopiesUtilisateur,
                                     TXiClientServeur_* ACours, TXiClientServeur_* AProfesseurs,
                                     TXiClientServeur_* ASalles)
    : FAutorisationsProfesseur(AAutorisationsProfesseur),
      FCopiesGroupeUtilisateur(ACopiesGroupeUtilisateur),
      FCopiesUtilisateur(ACopiesUtilisateur),
      FCours(ACours),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {}

uint32_t TXiPrecisionDroit::Chercher(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                                     TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                                     TypeGenrePrecisionDroit AGenre) {
  const TypePrecisionDroit LCle =
      ClePrecisionDroit(AGenreSur, ANumeroSur, AGenrePour, ANumeroPour, AGenre);
  // The 0 compares the whole key, and as the index is unique at most one row can match.
  return IndexSur()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiPrecisionDroit::ListerParSur(uint32_t ANumeroSur,
                                                      TypeGenrePrecisionDroitSur AGenreSur) {
  // The holder and the right are fillers: only Sur.Genre and Sur.NumeroSur are compared, so rows
  // of every holder kind and right are found.
  const TypePrecisionDroit LCle = ClePrecisionDroit(AGenreSur, ANumeroSur, GPDP_GroupeUtilisateur,
                                                    0, GPD_ReservationSalleHebdo);
  return IndexSur()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiPrecisionDroit::ListerParSurEtGenre(TypeGenrePrecisionDroit AGenre,
                                                             TypeGenrePrecisionDroitSur AGenreSur,
                                                             uint32_t ANumeroSur) {
  std::vector<uint32_t> r;
  // In this index the right comes after the holder, so target and right do not form a leading part
  // of the key. The rows of the target are therefore filtered one by one, which keeps their index
  // order.
  for (uint32_t n : ListerParSur(ANumeroSur, AGenreSur))
    if (Article(n).Genre == AGenre) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiPrecisionDroit::ListerParPour(uint32_t ANumeroPour,
                                                       TypeGenrePrecisionDroitPour AGenrePour) {
  // GPDS_Cours, 0 and the right lie beyond the 2 compared fields, so rows on rooms are returned as
  // well as rows on courses.
  const TypePrecisionDroit LCle =
      ClePrecisionDroit(GPDS_Cours, 0, AGenrePour, ANumeroPour, GPD_ReservationSalleHebdo);
  return IndexPour()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiPrecisionDroit::ListerParPourEtGenre(const TypePrecisionDroitPour& APour,
                                                              TypeGenrePrecisionDroit AGenre) {
  const TypePrecisionDroit LCle =
      ClePrecisionDroit(GPDS_Cours, 0, APour.Genre, APour.NumeroPour, AGenre);
  // The third field compared is the right; the target remains a filler.
  return IndexPour()->ChercherNumeros(&LCle, 3);
}

}  // namespace tessaron
