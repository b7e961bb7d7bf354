// The pupil memberships.
#include "school/model/life/TableSco_RelationRessourceEleve.h"

#include <algorithm>

namespace tessaron {

namespace {

// The leading fields of the key of the index of pupils by resource and end
// (or of resources by pupil and end): kind, then resource or pupil.
bool MemeRessourceEleve(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
  return A.GenreRessource == B.GenreRessource && A.NumeroRessource == B.NumeroRessource;
}
// Pupil and kind lead the index by pupil and end, so the first row that differs here marks the end
// of the useful range.
bool MemeEleveGenre(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
  return A.NumeroEleve == B.NumeroEleve && A.GenreRessource == B.GenreRessource;
}

// The sort must come first, since unique removes only neighbouring duplicates: 7, 3, 7 becomes 3,
// 7, 7 and then 3, 7.
void TrierSansDoublonsAppartenances(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

}  // namespace

// --- TXiRelationRessourceEleve_Base

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClientServeur_* AEleves)
    : FEleves(AEleves) {
  // DateFin is part of the unique key, so a pupil can belong to the same resource several times
  // provided the end dates differ. Two memberships with the same end collide even if their starts
  // differ.
  FIndexRessourceEleve =
      CreerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroEleve", u"DateFin"});
  FIndexEleveRessource =
      CreerIndex(false, {u"NumeroEleve", u"GenreRessource", u"NumeroRessource", u"DateFin"});
  FIndexGenreEleve = CreerIndex(false, {u"GenreRessource", u"NumeroEleve"});
  // DateFin comes before the pupil here, so that a walk over one resource can begin at a given end
  // date. The unique index cannot do this, as its dates are sorted only within each pupil.
  FIndexRessourceFin =
      CreerIndex(false, {u"GenreRessource", u"NumeroRessource", u"DateFin", u"NumeroEleve"});
  FIndexEleveFin =
      CreerIndex(false, {u"NumeroEleve", u"GenreRessource", u"DateFin", u"NumeroRessource"});
}

void TXiRelationRessourceEleve_Base::DeclarerReferencements() {
  TXiSco<TypeRelationRessourceEleve>::DeclarerReferencements();
  // The pupil reference depends on the table being given, while the resource reference below is
  // declared in every case.
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

// --- TXiRelationRessourceEleve

TXiRelationRessourceEleve::TXiRelationRessourceEleve(TXiClientServeur_* /*AClasses*/,
                                                     TXiClientServeur_* AEleves,
                                                     TXiClientServeur_* /*AGroupes*/,
                                                     TXiClientServeur_* /*AParties*/)
    : TXiRelationRessourceEleve_Base(AEleves) {}

void TXiRelationRessourceEleve::ValeursParDefaut(TypeRelationRessourceEleve& AEnregistrement) {
  // The inherited defaults are applied first so that the two values set here have the last word.
  // The record's own default kind is Professeur, not Classe.
  TXiRelationRessourceEleve_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
  AEnregistrement.DateFin = CDateSansFin;
}

bool TXiRelationRessourceEleve::RencontrePeriode(const TypeRelationRessourceEleve& AEnregistrement,
                                                 TDateTime ADebut, TDateTime AFin) {
  // Both bounds are closed. A membership from 10 to 20 meets the period 20 to 30, since 10 <= 30
  // and 20 >= 20, but not the period 21 to 30.
  return AEnregistrement.DateDebut <= AFin && AEnregistrement.DateFin >= ADebut;
}

// The two levels play different roles: ANiveauDepart places the start of the walk, ANiveauEgal
// decides how long it lasts. A start level one higher than the equal level adds the end date to
// the search without requiring later rows to have that same date.
std::vector<uint32_t> TXiRelationRessourceEleve::ListerSurPeriode(
    TIndexComparaison_* AIndex, const TypeRelationRessourceEleve& ACle, int ANiveauEgal,
    int ANiveauDepart, TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> r;
  bool LTrouve = false;
  // LTrouve is ignored because an inexact match is just as good a starting point. The loop has no
  // condition of its own and ends through the break below.
  for (int32_t LRang = AIndex->ChercherPosition(&ACle, ANiveauDepart, LTrouve);; ++LRang) {
    const uint32_t n = AIndex->NumeroDeRang(LRang);
    // Number 0 means there is no row at this rank, and it must be tested before the row is fetched
    // and compared.
    if (n == 0 || AIndex->Comparer(TrouverArticle(n), &ACle, ANiveauEgal) != 0) break;
    // The full test is still needed: the start date is in none of the indexes, and a caller that
    // starts on the kind alone also meets memberships that ended before the period.
    if (RencontrePeriode(Article(n), ADebut, AFin)) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListerRelationsDeRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  TypeRelationRessourceEleve LCle;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  // Level 2 stops before the dates, so the whole history of the resource comes back, ordered by
  // end date and then pupil.
  return IndexRessourceFin()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListerRelationsDeRessourceSurPeriode(
    uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) {
  TypeRelationRessourceEleve LCle;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  // The period's start goes into the key's end date. With memberships ending on 5, 12 and 30 and a
  // period starting on 10, the walk begins at the one ending on 12.
  LCle.DateFin = ADebut;
  return ListerSurPeriode(IndexRessourceFin(), LCle, 2, 3, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListerRelationsDEleveParGenre(
    TypeGenreRessource AGenre, uint32_t AEleve) {
  TypeRelationRessourceEleve LCle;
  LCle.GenreRessource = AGenre;
  LCle.NumeroEleve = AEleve;
  return IndexGenreEleve()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListerRelationsDEleveSurPeriode(
    uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) {
  TypeRelationRessourceEleve LCle;
  LCle.NumeroEleve = AEleve;
  LCle.GenreRessource = AGenre;
  LCle.DateFin = ADebut;
  return ListerSurPeriode(IndexEleveFin(), LCle, 2, 3, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListerRelationsDeGenreSurPeriode(
    TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) {
  TypeRelationRessourceEleve LCle;
  LCle.GenreRessource = AGenre;
  // End dates are sorted only within each resource, so no single position skips the ended
  // memberships of a whole kind. The walk covers every row of the kind and RencontrePeriode
  // filters them.
  return ListerSurPeriode(IndexRessourceFin(), LCle, 1, 1, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListerRelationsEleveRessourceSurPeriode(
    uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin,
    uint32_t ARessource) {
  TypeRelationRessourceEleve LCle;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  LCle.NumeroEleve = AEleve;
  LCle.DateFin = ADebut;
  // With kind, resource and pupil all fixed, the unique index has DateFin as its next field, hence
  // three equal fields and a start on the fourth.
  return ListerSurPeriode(IndexRessourceEleve(), LCle, 3, 4, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve::EnsembleElevesDeRessourceSurPeriode(
    uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> r;
  TypeRelationRessourceEleve LCle;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  LCle.DateFin = ADebut;
  TIndexComparaison_* LIndex = IndexRessourceFin();
  bool LTrouve = false;
  // From the first membership of the resource that ends on or after S.
  for (int32_t LRang = LIndex->ChercherPosition(&LCle, 3, LTrouve);; ++LRang) {
    const TypeRelationRessourceEleve* x = TrouverArticle(LIndex->NumeroDeRang(LRang));
    if (!x || !MemeRessourceEleve(*x, LCle)) break;
    // Only the start is tested: within the resource, rows follow in order of end date from ADebut,
    // so each one already satisfies DateFin >= ADebut.
    if (x->DateDebut <= AFin) r.push_back(x->NumeroEleve);
  }
  // A pupil who left and came back within the period has two rows here and must be counted once.
  // The sort also replaces the order by end date with increasing numbers.
  TrierSansDoublonsAppartenances(r);
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::EnsembleElevesDeRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  // The widest period used here, from 0 to the date without end, lets the bounded version serve
  // for the whole history.
  return EnsembleElevesDeRessourceSurPeriode(ARessource, AGenre, 0.0, CDateSansFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve::EnsembleRessourcesDEleveSurPeriode(
    TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> r;
  TypeRelationRessourceEleve LCle;
  LCle.NumeroEleve = AEleve;
  LCle.GenreRessource = AGenre;
  LCle.DateFin = ADebut;
  TIndexComparaison_* LIndex = IndexEleveFin();
  bool LTrouve = false;
  for (int32_t LRang = LIndex->ChercherPosition(&LCle, 3, LTrouve);; ++LRang) {
    const TypeRelationRessourceEleve* x = TrouverArticle(LIndex->NumeroDeRang(LRang));
    // Past the last row, or at another pupil or kind, the walk ends. The null test must come first
    // because the comparison dereferences the row.
    if (!x || !MemeEleveGenre(*x, LCle)) break;
    if (x->DateDebut <= AFin) r.push_back(x->NumeroRessource);
  }
  TrierSansDoublonsAppartenances(r);
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::ListerRelationsIncoherentes(
    TypeGenreRessource AGenre) {
  std::vector<uint32_t> r;
  TypeRelationRessourceEleve LCle;
  LCle.GenreRessource = AGenre;
  // No index holds the start date, so every membership of the kind is read. One from 12 to 10 is
  // listed, one from 10 to 10 is not.
  for (const uint32_t n : IndexRessourceEleve()->ChercherNumeros(&LCle, 1)) {
    const TypeRelationRessourceEleve& x = Article(n);
    if (x.DateDebut > x.DateFin) r.push_back(n);
  }
  return r;
}

}  // namespace tessaron
